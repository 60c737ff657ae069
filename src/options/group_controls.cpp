/*
 * Builds the small controls that group boxes use: the link beside a title and the stepper with its
 * two buttons and count. The stepper's view lays out the parts, and the derived class adds the
 * value, its bounds and the reaction to presses.
 */
#include "options/group_controls.h"

namespace mirelta {

namespace {
constexpr QSizeF LINK_SIZE(0, 18);
constexpr qreal LINK_PADDING = 5;
constexpr qreal LINK_TOUCH_HEIGHT = 26; // any higher and it would cover the first control

constexpr qreal STEP_BUTTON = 28;
constexpr QSizeF COUNT(25, 21);
constexpr QSizeF STEPPER(2 * View::FINGER_SIZE + COUNT.width(), View::FINGER_SIZE);
// Centres a round button of 28 within a square of finger size.
constexpr qreal STEP_INSET = (View::FINGER_SIZE - STEP_BUTTON) / 2;
} // namespace

mveGroupBoxMoreInfo::mveGroupBoxMoreInfo(const QString& html)
    : _background(Part<Shape>("_background", {}, LINK_SIZE, ShapeStyle{.fill = Palette::WHITE})),
      lblButtonText(Part<TextField>("lblButtonText", {}, LINK_SIZE,
                                    TextFormat{.align = Qt::AlignVCenter},
                                    TextField::Flow::FitWidth))
{
    lblButtonText.SetHtml(html);
    // The background follows the measured text, so the text has to be set first: a text 60 wide
    // gives a link 65 wide.
    _background.SetWidth(lblButtonText.Width() + LINK_PADDING);
    SetSize(_background.Size());
    MakeTouchTarget({FINGER_SIZE, LINK_TOUCH_HEIGHT});
}

mveStepper::mveStepper()
    : View(STEPPER), _btnDecrement(Part<RoundButton>("_btnDecrement", {STEP_INSET, STEP_INSET},
                                                     STEP_BUTTON, "minus")),
      _lblCount(Part<TextField>("_lblCount", {FINGER_SIZE, (FINGER_SIZE - COUNT.height()) / 2},
                                COUNT, TextFormat{.size = 14, .align = Qt::AlignCenter})),
      _btnIncrement(Part<RoundButton>(
          "_btnIncrement", {Width() - STEP_BUTTON - STEP_INSET, STEP_INSET}, STEP_BUTTON, "plus"))
{
}

clsStepper::clsStepper()
{
    setValue(0);
    // The bounds are read at the time of the press, so they may be set after construction. Until
    // then both are 0 and the count stays at 0.
    _listeners.On(_btnIncrement, PointerEvent::PRESS, [this] { Step(1, _value < maximum); });
    _listeners.On(_btnDecrement, PointerEvent::PRESS, [this] { Step(-1, _value > minimum); });
}

// Does not clamp to the bounds and sends no event; staying in range is up to the caller.
void clsStepper::setValue(int count)
{
    _value = count;
    _lblCount.SetText(QString::number(count));
}

void clsStepper::Step(int by, bool allowed)
{
    if (allowed)
        setValue(_value + by);
    Dispatch(ControlEvent::CHANGE);
}

} // namespace mirelta
