/*
 * Translates font settings, given as a TextFormat or as markup, into terms Qt understands. Both
 * ways look the face up in EmbeddedWeight, because the embedded faces are weights of a single
 * family. ToQtMarkup copies the text between `font` tags unchanged and turns the tags into spans,
 * with a stack of weights that tells each span what it inherits.
 */
#include "platform/ui/rich_text.h"

#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace mirelta {

namespace {

constexpr const char* EMBEDDED_FAMILY = "Lato";
constexpr int MAX_TEXT_SIZE = 127;

std::optional<QFont::Weight> EmbeddedWeight(const QString& face)
{
    if (face == LumoraEmbed)
        return QFont::Normal;
    if (face == LumoraLightEmbed)
        return QFont::Light;
    if (face == LumoraBlackEmbed)
        return QFont::Black;
    return std::nullopt;
}

/// The style of one `font` element. `weight` is that of the enclosing face, and becomes its own.
QString StyleOf(const QString& attributes, QFont::Weight& weight)
{
    // Both alternatives, quoted and bare, capture into group 2. A value ends at the first
    // character that is not a word character, a hash or, within quotes, a space, so no quote or
    // semicolon gets into the style.
    static const QRegularExpression attribute(R"((\w+)\s*=\s*(?|['"]([#\w ]*)|([#\w]+)))");
    QString style;
    for (const QRegularExpressionMatch& match : attribute.globalMatch(attributes)) {
        const QString name = match.captured(1).toLower();
        const QString value = match.captured(2);
        if (name == "size" && value.toInt() > 0) {
            // A size of 200 becomes 127px. Zero, signed or non-numeric sizes give no number above
            // 0 and leave the inherited size alone.
            style += QString("font-size:%1px;").arg(std::min(value.toInt(), MAX_TEXT_SIZE));
        } else if (name == "color") {
            style += QString("color:%1;").arg(value);
        } else if (name == "face") {
            const std::optional<QFont::Weight> embedded = EmbeddedWeight(value);
            // An unknown face is tried first under its own name, with the embedded family as the
            // fallback.
            style += QString("font-family:'%1','%2';")
                         .arg(embedded ? EMBEDDED_FAMILY : value, EMBEDDED_FAMILY);
            // Stated only where it changes, or the regular face would undo an enclosing <b>.
            if (const QFont::Weight own = embedded.value_or(QFont::Normal);
                std::exchange(weight, own) != own)
                style += QString("font-weight:%1;").arg(own);
        }
    }
    return style;
}

} // namespace

QFont TextFormat::Font() const
{
    const std::optional<QFont::Weight> embedded = EmbeddedWeight(face);
    QFont font(embedded ? QStringList{EMBEDDED_FAMILY} : QStringList{face, EMBEDDED_FAMILY});
    font.setPixelSize(size);
    // Bold replaces the weight of the face, so bold text in the black face comes out as Bold,
    // which is lighter than Black.
    font.setWeight(bold ? QFont::Bold : embedded.value_or(QFont::Normal));
    // Unhinted text keeps its proportions at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

void RegisterEmbeddedFonts()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(file.filePath());
}

QString ToQtMarkup(const QString& html)
{
    static const QRegularExpression tag(R"(<(/?)font\b([^>]*)>)",
                                        QRegularExpression::CaseInsensitiveOption);
    QString markup;
    // The bottom entry stands for text outside any `font` element and is never removed, so a stray
    // closing tag is dropped. A regular face inside a black one makes the stack Normal, Black,
    // Normal, and the inner span states weight 400.
    QList<QFont::Weight> weights{QFont::Normal};
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        markup += QStringView(html).sliced(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (match.capturedLength(1) == 0) {
            // Starts as a copy of the enclosing weight, which StyleOf compares with and then
            // overwrites in place.
            weights.append(weights.last());
            markup +=
                QString("<span style=\"%1\">").arg(StyleOf(match.captured(2), weights.last()));
        } else if (weights.size() > 1) {
            weights.removeLast();
            markup += "</span>";
        }
    }
    return markup + html.sliced(copied);
}

} // namespace mirelta
