/*
 * Draws the pill and disc buttons and picks their colours. The constructors make a view pressable
 * and give it hover frames; `Paint` then derives the style from the current frame, so no colours
 * are stored per frame. A pill's label is a child text field whose format is fixed at construction
 * and does not change on hover.
 */
#include "theme/buttons.h"

#include "platform/ui/drawings.h"

namespace mirelta {

namespace {

// A percentage for `QColor::darker`, which divides the brightness by 1.14: a value of 200 becomes
// about 175.
constexpr int HOVER_DARKNESS = 114;

ShapeStyle StyleOf(Button::Look look, bool hover)
{
    const QColor pale = hover ? Palette::BAND : Palette::WHITE;
    switch (look) {
    case Button::Look::Filled:
        return {.fill = hover ? Palette::GREEN.darker(HOVER_DARKNESS) : Palette::GREEN};
    case Button::Look::Outlined:
        return {.fill = pale, .line = Palette::CONTROL_LINE};
    case Button::Look::Light:
        return {.fill = pale, .line = Palette::LINE};
    case Button::Look::Quiet:
        return {.fill = hover ? Palette::BAND : Palette::PAGE, .line = Palette::LINE};
    // Falls through to the empty style, so neither a fill nor a line is set in either frame.
    case Button::Look::Bare:
        break;
    }
    return {};
}

TextFormat LabelFormat(Button::Look look, int size)
{
    const bool filled = look == Button::Look::Filled;
    return {.size = size,
            .colour = filled ? Palette::WHITE : Palette::QUIET_TEXT,
            .bold = filled,
            .align =
                Qt::AlignVCenter | (look == Button::Look::Bare ? Qt::AlignLeft : Qt::AlignHCenter)};
}

} // namespace

Button::Button(QSizeF size, Look look, int textSize)
    : View(size),
      lblButtonText(Part<TextField>("lblButtonText", {}, size, LabelFormat(look, textSize),
                                    TextField::Flow::Wrap)),
      _look(look)
{
    MakeTouchTarget();
    ShowHoverFrames();
}

void Button::Paint(QPainter& painter)
{
    ShapeStyle style = StyleOf(_look, CurrentFrame() == HOVER_FRAME);
    // More than a pill can use; the ends become half circles because the radius is limited to what
    // fits.
    style.radius = Height();
    DrawShape(painter, Rect().adjusted(0, _inset, 0, -_inset), style);
}

RoundButton::RoundButton(qreal diameter, const QString& glyph, QColor fill, QColor line)
    : View({diameter, diameter}), _glyph(IconResource(glyph)), _fill(fill), _line(line)
{
    MakeTouchTarget();
    ShowHoverFrames();
}

void RoundButton::Paint(QPainter& painter)
{
    const QColor fill = CurrentFrame() == HOVER_FRAME ? _fill.darker(HOVER_DARKNESS) : _fill;
    DrawShape(painter, Rect(), {.fill = fill, .line = _line, .radius = Height()});
    // Drawn after the disc, which would otherwise cover it.
    DrawIcon(painter, Rect(), _glyph);
}

QString IconResource(const QString& name)
{
    // The leading ":/" is Qt's prefix for embedded resources: "close" becomes ":/icons/close.svg".
    return ":/icons/" + name + ".svg";
}

} // namespace mirelta
