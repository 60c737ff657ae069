#pragma once

#include "platform/ui/combo_box.h"
#include "platform/ui/drawings.h"
#include "theme/buttons.h"

namespace mirelta {

/// A combo box whose list follows a finger.
class clsMobileComboBox : public ComboBox {
public:
    using ComboBox::ComboBox;

private:
    FingerScroller _scroller{List()};
};

/// The link beside a group's title, on a patch that hides the frame's line.
class mveGroupBoxMoreInfo : public View {
public:
    explicit mveGroupBoxMoreInfo(const QString& html);

    Shape& _background;
    TextField& lblButtonText;
};

struct mveStepper : View {
    mveStepper();

    RoundButton& _btnDecrement;
    TextField& _lblCount;
    RoundButton& _btnIncrement;
};

/// A count between two bounds. A press on either button sends `ControlEvent::CHANGE`, also when the
/// count is at its bound.
class clsStepper : public mveStepper {
public:
    clsStepper();

    int minimum = 0;
    int maximum = 0;

    int value() const { return _value; }
    void setValue(int count);

private:
    void Step(int by, bool allowed);

    int _value = 0;
};

} // namespace mirelta
