#pragma once

#include "platform/core/xml.h"

#include <QStringList>

#include <array>
#include <tuple>

namespace mirelta {

// The one reader of the data files' lists. A kind of item is a plain struct that describes itself:
//
//   PATH    "Wrapper/Item": where its elements stand below their parent.
//   Fields  references to its fields. A vector of another kind is read from that kind's PATH.
//   TEXTS   the elements of the other fields, in their order.
//
// What is absent reads as empty, what is unknown is passed over, and the document's order is kept.

template <class Item>
std::vector<Item> ReadItems(const XmlList& elements);

class FieldReader {
public:
    FieldReader(XmlElement element, const char* const* names) : _element(element), _name(names) {}

    void Read(QString& text) { text = _element.Text(*_name++); }

    void Read(QStringList& values)
    {
        for (const XmlElement& entry : _element.All(*_name++))
            values.append(entry.Text("Value"));
    }

    template <class Item>
    void Read(std::vector<Item>& items)
    {
        items = ReadItems<Item>(_element.All(Item::PATH));
    }

private:
    XmlElement _element;
    const char* const* _name;
};

template <class Item>
std::vector<Item> ReadItems(const XmlList& elements)
{
    std::vector<Item> items(elements.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        FieldReader reader(elements[index], Item::TEXTS.data());
        std::apply([&](auto&... fields) { (reader.Read(fields), ...); },
                   Item::Fields(items[index]));
    }
    return items;
}

/// The items of a kind below any of `parents`.
template <class Item>
std::vector<Item> ReadList(const XmlList& parents)
{
    return ReadItems<Item>(All(parents, Item::PATH));
}

/// Reads a kind's items from its wrapper elements, anew at every call.
template <class Item>
struct ListReader {
    XmlList _xmlData;

    std::vector<Item> Read() const
    {
        const std::string_view path = Item::PATH;
        return ReadItems<Item>(All(_xmlData, path.substr(path.find('/') + 1)));
    }
};

} // namespace mirelta
