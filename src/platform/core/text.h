#pragma once

#include <QString>

#include <initializer_list>
#include <optional>

namespace mirelta {

struct Placeholder {
    QString name;
    QString value;
};

/// Fills each placeholder in turn at its first occurrence, without escaping. A placeholder that
/// the text lacks is passed over.
QString FillTemplate(QString text, std::initializer_list<Placeholder> placeholders);

/// The text from just after the first `open` up to the next `close`, if there are both.
std::optional<QString> TextBetween(const QString& text, const QString& open, const QString& close);

} // namespace mirelta
