#include "platform/core/xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <string>

namespace mirelta {

namespace {

/// Readers recurse as the document nests, so the depth is bounded here.
constexpr int MAX_DEPTH = 200;

/// Calls `visit` with the elements on `path` below `parent` until it returns true.
template <class Visitor>
bool VisitPath(pugi::xml_node parent, std::string_view path, const Visitor& visit)
{
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || child.name() != step)
            continue;
        if (slash == std::string_view::npos ? visit(child)
                                            : VisitPath(child, path.substr(slash + 1), visit))
            return true;
    }
    return false;
}

struct DepthCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override
    {
        last = node;
        return depth() < MAX_DEPTH;
    }
    pugi::xml_node last;
};

struct NamespaceRemover : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override
    {
        if (const char* colon = std::strchr(node.name(), ':'))
            node.set_name(std::string(colon + 1).c_str());
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;) {
            const pugi::xml_attribute next = attribute.next_attribute();
            const QByteArray name = QByteArray(attribute.name()).toLower();
            if (name == "xmlns" || name.startsWith("xmlns:"))
                node.remove_attribute(attribute);
            attribute = next;
        }
        return true;
    }
};

QString Describe(const QString& name, const QByteArray& bytes, qsizetype offset,
                 const char* problem)
{
    const QByteArray before = bytes.left(std::max<qsizetype>(offset, 0));
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = before.size() - before.lastIndexOf('\n');
    return name + QString(", line %1, column %2: %3").arg(line).arg(column).arg(problem);
}

} // namespace

QString XmlElement::Name() const
{
    return QString::fromUtf8(pugi::xml_node(_node).name());
}

QString XmlElement::Attribute(const char* name) const
{
    return QString::fromUtf8(pugi::xml_node(_node).attribute(name).value());
}

XmlElement XmlElement::Parent() const
{
    const pugi::xml_node parent = pugi::xml_node(_node).parent();
    return XmlElement(parent.type() == pugi::node_element ? parent.internal_object() : nullptr);
}

XmlList XmlElement::Children() const
{
    XmlList children;
    for (const pugi::xml_node child : pugi::xml_node(_node)) {
        if (child.type() == pugi::node_element)
            children.push_back(XmlElement(child.internal_object()));
    }
    return children;
}

XmlList XmlElement::All(std::string_view path) const
{
    XmlList found;
    VisitPath(pugi::xml_node(_node), path, [&](pugi::xml_node node) {
        found.push_back(XmlElement(node.internal_object()));
        return false;
    });
    return found;
}

XmlElement XmlElement::First(std::string_view path) const
{
    XmlElement found;
    VisitPath(pugi::xml_node(_node), path, [&](pugi::xml_node node) {
        found._node = node.internal_object();
        return true;
    });
    return found;
}

QString XmlElement::Text() const
{
    // Blanks go from the two ends only, and never from a CDATA section.
    constexpr const char* BLANKS = " \t\r\n";
    std::string text;
    std::size_t kept = 0;
    for (const pugi::xml_node child : pugi::xml_node(_node)) {
        const char* piece = child.value();
        if (child.type() == pugi::node_cdata)
            kept = text.append(piece).size();
        else if (child.type() == pugi::node_pcdata)
            text.append(text.empty() ? piece + std::strspn(piece, BLANKS) : piece);
    }
    text.resize(std::max(kept, text.find_last_not_of(BLANKS) + 1));
    return QString::fromStdString(text);
}

XmlList All(const XmlList& elements, std::string_view path)
{
    XmlList found;
    for (const XmlElement& element : elements) {
        const XmlList below = element.All(path);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

XmlDocument XmlDocument::Parse(const QByteArray& bytes, const QString& name)
{
    // Read as a fragment, or text outside the root element would pass unnoticed.
    auto parsed = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result =
        parsed->load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                            pugi::parse_default | pugi::parse_fragment);

    XmlDocument document;
    if (!result)
        document._error = Describe(name, bytes, result.offset, result.description());
    else if (parsed->first_child().type() != pugi::node_element)
        document._error = Describe(name, bytes, parsed->first_child().offset_debug(),
                                   "The root element is expected");
    else if (const pugi::xml_node second = parsed->first_child().next_sibling())
        document._error =
            Describe(name, bytes, second.offset_debug(), "Content after the root element");
    else if (DepthCheck check; !parsed->traverse(check))
        document._error = Describe(name, bytes, check.last.offset_debug(), "Nested too deeply");
    else
        document._document = std::move(parsed);
    return document;
}

XmlElement XmlDocument::Root() const
{
    return XmlElement(_document ? _document->document_element().internal_object() : nullptr);
}

XmlDocument XmlDocument::WithoutNamespaces() const
{
    XmlDocument stripped = *this;
    if (_document) {
        auto copy = std::make_shared<pugi::xml_document>();
        copy->reset(*_document);
        NamespaceRemover remover;
        copy->traverse(remover);
        stripped._document = std::move(copy);
    }
    return stripped;
}

} // namespace mirelta
