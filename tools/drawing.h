#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace mirelta::sample {

using Colour = const char*;

inline constexpr Colour BLACK = "#23262A";
inline constexpr Colour CHARCOAL = "#3B3F45";
inline constexpr Colour SLATE = "#555A62";
inline constexpr Colour STEEL = "#8C9196";
inline constexpr Colour SILVER = "#B9BEC2";
inline constexpr Colour PALE = "#DDE0E1";
inline constexpr Colour WHITE = "#FFFFFF";
inline constexpr Colour GREEN = "#009530";
inline constexpr Colour LEAF = "#59AA47";
inline constexpr Colour BOARD = "#1E7A46";
inline constexpr Colour SCREEN = "#BFE5C3";
inline constexpr Colour RED = "#D9453D";
inline constexpr Colour GOLD = "#E3B93C";
inline constexpr Colour COPPER = "#CC8348";

/// A flat vector picture in SVG Tiny. Later shapes cover earlier ones.
class Drawing {
public:
    Drawing(double width, double height);

    [[nodiscard]] QSizeF Size() const;
    [[nodiscard]] QByteArray ToSvg() const;

    Drawing& Box(const QRectF& box, Colour colour, double radius = 1);
    Drawing& Disc(QPointF centre, double radius, Colour colour);
    /// `path` is SVG path data, measured from `origin`.
    Drawing& Stroke(QPointF origin, const QString& path, Colour colour, double width);
    Drawing& Fill(const QPainterPath& outline, Colour colour);

    /// Boxes side by side across `area`, each taking the share `fill` of its column.
    Drawing& Slots(const QRectF& area, int count, Colour colour, double fill = 0.6);
    /// A row of screw heads across `area`, as large as it is high.
    Drawing& Screws(const QRectF& area, int count, Colour colour = SILVER);
    Drawing& Dial(QPointF centre, double radius);
    /// A display showing "60.0".
    Drawing& Readout(const QRectF& area);
    /// A display showing a start ramp.
    Drawing& Chart(const QRectF& area);
    Drawing& RunStopKeys(const QRectF& area);

    /// Draws `other` centred in `area`, as large as fits.
    Drawing& Place(const Drawing& other, const QRectF& area);

private:
    QSizeF _size;
    QString _shapes;
};

} // namespace mirelta::sample
