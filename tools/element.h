#pragma once

#include <QByteArray>
#include <QString>

#include <list>

namespace mirelta::sample {

/// An XML element under construction. References to its children stay valid as it grows.
class Element {
public:
    explicit Element(QString name, QString text = {});

    Element& Add(const QString& name, const QString& text = {});
    Element& Add(Element child);

    /// The first child of that name, added with that text if there is none.
    Element& Child(const QString& name, const QString& text = {});

    /// The option node of that kind and value in this element's list of such nodes (a
    /// `PowerRating` in `PowerRatings`). Both are added if missing, so paths can share branches.
    Element& Branch(const QString& kind, const QString& value);

    /// A whole UTF-8 document with this element as its root.
    [[nodiscard]] QByteArray ToDocument() const;

private:
    void AppendTo(QString& xml, qsizetype depth) const;

    QString _name;
    QString _text;
    std::list<Element> _children;
};

} // namespace mirelta::sample
