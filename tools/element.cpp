#include "element.h"

#include <algorithm>
#include <utility>

namespace mirelta::sample {
namespace {

QString Plural(const QString& noun)
{
    return noun.endsWith('y') ? noun.chopped(1) + "ies" : noun + 's';
}

} // namespace

Element::Element(QString name, QString text) : _name(std::move(name)), _text(std::move(text)) {}

Element& Element::Add(const QString& name, const QString& text)
{
    return _children.emplace_back(name, text);
}

Element& Element::Add(Element child)
{
    return _children.emplace_back(std::move(child));
}

Element& Element::Child(const QString& name, const QString& text)
{
    const auto found = std::ranges::find(_children, name, &Element::_name);
    return found != _children.end() ? *found : Add(name, text);
}

Element& Element::Branch(const QString& kind, const QString& value)
{
    Element& list = Child(Plural(kind));
    // Child adds an empty Value to a node that lacks one, so this search can change the tree.
    for (Element& node : list._children)
        if (node.Child("Value")._text == value)
            return node;
    Element& node = list.Add(kind);
    node.Add("Value", value);
    return node;
}

QByteArray Element::ToDocument() const
{
    QString xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                  "<!-- Written by mirelta-sample-data: change the tables in tools/. -->\n";
    AppendTo(xml, 0);
    return xml.toUtf8();
}

void Element::AppendTo(QString& xml, qsizetype depth) const
{
    const QString indent(depth, '\t');
    // Only the text is escaped; names must already be valid in XML.
    xml += indent + '<' + _name + '>' + _text.toHtmlEscaped();
    // An element without children stays on one line, so no line breaks or tabs get into its text.
    if (!_children.empty()) {
        xml += '\n';
        for (const Element& child : _children)
            child.AppendTo(xml, depth + 1);
        xml += indent;
    }
    xml += "</" + _name + ">\n";
}

} // namespace mirelta::sample
