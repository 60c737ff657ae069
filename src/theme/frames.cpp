/*
 * Draws the surfaces that other views are laid on: a shadowed sheet, a coloured bar and a
 * darkening layer. Panel is a Card that builds a HeaderBar and a title field as its parts.
 */
#include "theme/frames.h"

#include "platform/ui/drawings.h"

#include <array>

namespace mirelta {

namespace {
/// The shadow's opacity in rings of one pixel, from the card outwards.
constexpr std::array SHADOW_RINGS{30, 16, 8, 3};
} // namespace

Card::Card(QSizeF size, QColor fill) : View(size), _fill(fill)
{
    MakeSolid();
    // The outermost ring reaches 3.5 pixels sideways and 4 downwards before its line's own width
    // counts, so four rings ask for a bleed of 5.
    SetBleed(SHADOW_RINGS.size() + 1);
    setCacheMode(DeviceCoordinateCache); // it is repainted with everything that lies on it
}

void Card::Paint(QPainter& painter)
{
    qreal spread = 0;
    for (const int alpha : SHADOW_RINGS) {
        const QRectF ring = Rect().adjusted(-spread - 0.5, -spread, spread + 0.5, spread + 1);
        // The radius takes spread before the increment, so the rings' radii run 6, 7, 8, 9.
        DrawShape(painter, ring, {.line = QColor(0, 0, 0, alpha), .radius = RADIUS + spread++});
    }
    DrawShape(painter, Rect(), {.fill = _fill, .radius = RADIUS});
}

void HeaderBar::Paint(QPainter& painter)
{
    DrawShape(painter, Rect(), {.fill = Palette::GREEN, .radius = Card::RADIUS});
    // Squares off the lower corners: this unrounded fill starts 6 below the top and leaves only
    // the upper corners round.
    DrawShape(painter, Rect().adjusted(0, Card::RADIUS, 0, 0), {.fill = Palette::GREEN});
}

Panel::Panel(QSizeF size, qreal titleWidth, qreal headerHeight, int titleSize)
    : Card(size), _mveHeader(Part<HeaderBar>("_mveHeader", {}, QSizeF(size.width(), headerHeight))),
      lblHeaderText(Part<TextField>(
          "lblHeaderText", {12, 0}, QSizeF(titleWidth, headerHeight),
          TextFormat{.size = titleSize, .colour = Palette::WHITE, .align = Qt::AlignVCenter}))
{
}

mveOverlay::mveOverlay(QSizeF size) : View(size)
{
    setObjectName("mveOverlay");
    MakeSolid();
}

void mveOverlay::Paint(QPainter& painter)
{
    DrawShape(painter, Rect(), {.fill = Palette::OVERLAY});
}

} // namespace mirelta
