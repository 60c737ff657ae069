#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace mirelta {

inline constexpr const char* LumoraEmbed = "Lumora";
inline constexpr const char* LumoraLightEmbed = "LumoraLight";
inline constexpr const char* LumoraBlackEmbed = "LumoraBlack";

/// How text looks where its markup says nothing.
struct TextFormat {
    int size = 12; ///< In design pixels.
    QColor colour = Qt::black;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    /// A face that is neither embedded nor installed falls back to `LumoraEmbed`.
    const char* face = LumoraEmbed;

    QFont Font() const;
};

/// Later calls do nothing.
void RegisterEmbeddedFonts();

/// Rewrites the `font` elements of configured markup so that Qt shows them as meant: `size` in
/// pixels rather than on its scale of 1 to 7, and `face` as one of the embedded fonts.
QString ToQtMarkup(const QString& html);

} // namespace mirelta
