#include "platform/core/text.h"

namespace mirelta {

QString FillTemplate(QString text, std::initializer_list<Placeholder> placeholders)
{
    for (const auto& [name, value] : placeholders) {
        if (const qsizetype at = text.indexOf(name); at >= 0)
            text.replace(at, name.size(), value);
    }
    return text;
}

std::optional<QString> TextBetween(const QString& text, const QString& open, const QString& close)
{
    const qsizetype opened = text.indexOf(open);
    if (opened < 0)
        return std::nullopt;
    const qsizetype start = opened + open.size();
    const qsizetype end = text.indexOf(close, start);
    if (end < 0)
        return std::nullopt;
    return text.sliced(start, end - start);
}

} // namespace mirelta
