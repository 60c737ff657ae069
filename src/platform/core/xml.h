#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace mirelta {

class XmlElement;
using XmlList = std::vector<XmlElement>;

/// A view of one element, valid while its document lives. An absent element is null and reads as
/// empty. Names are matched exactly, prefix included.
class XmlElement {
public:
    XmlElement() = default;
    explicit operator bool() const { return _node != nullptr; }

    QString Name() const;
    QString Attribute(const char* name) const;
    XmlElement Parent() const;
    XmlList Children() const;

    /// The elements on a path such as "Drives/Process", through every match of each step, in
    /// document order.
    XmlList All(std::string_view path) const;
    XmlElement First(std::string_view path) const;

    /// The element's own text: entities resolved, white space at either end dropped, CDATA as
    /// written.
    QString Text() const;
    QString Text(std::string_view path) const { return First(path).Text(); }

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : _node(node) {}

    pugi::xml_node_struct* _node = nullptr;
};

/// `XmlElement::All` over each element of a list.
XmlList All(const XmlList& elements, std::string_view path);

/// A parsed document. Copies share it, and it never changes.
class XmlDocument {
public:
    /// A byte-order mark and a bare "&" are accepted. `name` is for the error text.
    static XmlDocument Parse(const QByteArray& bytes, const QString& name);

    bool Ok() const { return _document != nullptr; }
    /// Names the document, the line and the column.
    const QString& Error() const { return _error; }

    XmlElement Root() const;

    /// A copy without namespace declarations, and without prefixes on its element names.
    XmlDocument WithoutNamespaces() const;

private:
    std::shared_ptr<const pugi::xml_document> _document;
    QString _error;
};

} // namespace mirelta
