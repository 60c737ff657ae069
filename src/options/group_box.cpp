/*
 * Builds a column of controls under a titled frame and draws it into a container. The adding
 * methods create a control at the next free place, forward its change event as the box's own and
 * then move that place down. Drawing creates the frame, sizes it from the accumulated height and
 * adds the controls to the same container, so they are siblings of the frame and not its children.
 * Taking the box off the screen discards the frame but keeps the controls with their state, while
 * clearing the controls leaves the frame for a refill.
 */
#include "options/group_box.h"

#include <algorithm>

namespace mirelta {

namespace {

constexpr TextFormat CONTROL_TEXT{.size = 12, .colour = Palette::TEXT};
constexpr int CONTROL_WIDTH = 100;
/// One line of `CONTROL_TEXT`.
constexpr int LABEL_HEIGHT = 16;
constexpr int COMBO_HEIGHT = 26;
constexpr int COMBO_INSET = 5;
constexpr ComboBox::Rows COMBO_ROWS{.height = 33, .maxVisible = 10};
constexpr int STEPPER_ROW = 44;

constexpr ShapeStyle FRAME{.fill = Palette::WHITE, .line = QColor(0xB0, 0xB0, 0xB0), .radius = 2.5};
// The title is 20 high and starts 10 above the frame, so the frame's top line runs through its
// middle.
constexpr QPointF TITLE_POSITION(5, -10);
constexpr qreal TITLE_HEIGHT = 20;
constexpr qreal TITLE_PADDING = 4;
constexpr qreal LINK_GAP = 8;

} // namespace

clsGroupBox::clsGroupBox(QString strHeaderText, int X, int Y, bool blnVisible)
    : _strHeaderText(std::move(strHeaderText)), _intX(X), _intY(Y), _blnVisible(blnVisible)
{
}

void clsGroupBox::Destroy()
{
    _controls.clear();
    _link.reset();
    _frame.reset();
    EventDispatcher::Destroy();
}

template <class Control, class... Arguments>
Control& clsGroupBox::Add(const QString& controlName, QPointF offset, Arguments&&... arguments)
{
    // The box owns the control from here on. Its position is in the container's coordinates, which
    // is why the box's own origin is added.
    auto made = MakeOwned<Control>(std::forward<Arguments>(arguments)...);
    Control& control = *made;
    control.setObjectName(controlName);
    control.setPos(QPointF(_intX + SPACING, _intY + _nextY) + offset);
    // The index is taken before the control is stored, so it equals the control's place in the
    // list. Labels count too: in a box with a single plain stepper, the label has index 0 and the
    // stepper index 1.
    _listeners.On(control, ControlEvent::CHANGE, [this, controlName, index = _controls.size()] {
        _blnSelected = true;
        Dispatch(clsGroupBoxControlEvent::CHANGED, {controlName, index});
    });
    _controls.push_back(std::move(made));
    return control;
}

// The place of the next control and the height of the box are counted separately, because combo
// boxes and text areas add more to the height than they move the next control. A height set by
// SetHeight must come after the filling, or later additions would increase it.
void clsGroupBox::Advance(int offset, int height)
{
    _nextY += offset;
    _intHeight += height;
}

RadioButton& clsGroupBox::AddRadio(const QString& controlName, const QString& group, int height)
{
    // An existing entry is reused, so radio buttons with the same group name share one RadioGroup.
    // The map belongs to this box, so an equal name in another box is a different group. It also
    // outlives ClearControls, and a refill joins the same groups.
    const auto shared = _radioGroups.try_emplace(group, std::make_shared<RadioGroup>()).first;
    return Add<RadioButton>(controlName, {}, QSizeF(CONTROL_WIDTH, height), shared->second);
}

void clsGroupBox::AddRadioButton(const QString& strName, const QString& strText,
                                 const QString& strGroupName, bool blnSelected, bool blnBold)
{
    RadioButton& radio = AddRadio(strName, strGroupName, RADIO_BUTTON_HEIGHT);
    radio.SetLabelFormat(
        {.size = CONTROL_TEXT.size, .colour = CONTROL_TEXT.colour, .bold = blnBold});
    radio.SetLabel(strText);
    radio.SetSelected(blnSelected);
    Advance(RADIO_BUTTON_HEIGHT, RADIO_BUTTON_HEIGHT);
}

void clsGroupBox::AddCheckBox(const QString& strName, const QString& strText, bool blnSelected)
{
    // The spacing on both sides of the label takes taps too.
    const int row = LABEL_HEIGHT + SPACING;
    // The tap area starts 5 above the label and is 26 high, the same as the step to the next row,
    // so neighbouring check boxes adjoin without overlapping.
    auto& box = Add<CheckBox>("chk" + strName, {0, -SPACING / 2.0}, QSizeF(CONTROL_WIDTH, row));
    box.SetLabel(strText);
    box.SetSelected(blnSelected);
    Advance(row, row);
}

void clsGroupBox::AddComboBox(const QString& strName, const QStringList& aryItems, int intSelected)
{
    auto& combo = Add<clsMobileComboBox>(
        strName, {0, COMBO_INSET}, QSizeF(CONTROL_WIDTH, COMBO_HEIGHT), CONTROL_TEXT, COMBO_ROWS);
    combo.SetItems(aryItems);
    // The items must be set before they are measured. A widest item of 150 gives a combo box of
    // 250, and one of 450 gives 650; anything under 100 counts as 100.
    const int natural = std::max(CONTROL_WIDTH, qCeil(combo.WidestItem()));
    combo.SetWidth(natural + (natural > 400 ? 200 : 100));
    combo.SetSelectedIndex(intSelected);
    Advance(COMBO_HEIGHT - COMBO_INSET, COMBO_HEIGHT + 2 * SPACING);
}

void clsGroupBox::AddTextArea(const QString& strName, const QString& strText, int intWidth,
                              int intHeight)
{
    Add<TextPane>(strName, {}, QSizeF(intWidth, intHeight), CONTROL_TEXT).SetHtml(strText);
    Advance(intHeight, intHeight + SPACING);
}

clsStepper& clsGroupBox::AddStepper(const QString& strName, const QString& strText)
{
    // The label starts with no width and grows to fit its text, so its width can be read only
    // after the text is set.
    TextFormat format = CONTROL_TEXT;
    format.align = Qt::AlignVCenter;
    auto& label = Add<TextField>("lbl" + strName, {}, QSizeF(0, STEPPER_ROW), format,
                                 TextField::Flow::FitWidth);
    label.SetText(strText);
    return EndStepperRow(strName, label.Width());
}

clsStepper& clsGroupBox::AddRadioButtonStepper(const QString& strName, const QString& strText,
                                               const QString& strGroupName, bool blnSelected)
{
    // The radio button is as high as the stepper's row, 44 instead of the usual 24, so both share
    // one line.
    RadioButton& radio = AddRadio(strName, strGroupName, STEPPER_ROW);
    radio.SetLabel(strText);
    radio.SetSelected(blnSelected);
    return EndStepperRow(strName, Toggle::LABEL_INDENT + radio.LabelWidth());
}

clsStepper& clsGroupBox::EndStepperRow(const QString& controlName, qreal labelEnd)
{
    // Steppers line up at 110 from the column's left edge as long as the label ends within 100; a
    // label that ends at 130 pushes its stepper to 140. The row is advanced only after this, so
    // that label and stepper get the same top.
    auto& stepper = Add<clsStepper>("stp" + controlName,
                                    {std::max<qreal>(labelEnd, CONTROL_WIDTH) + SPACING, 0});
    Advance(STEPPER_ROW, STEPPER_ROW);
    return stepper;
}

// Has to be called before the box is drawn, since drawing widens the title's patch for the link
// and places it. A second call replaces the first link.
void clsGroupBox::AddMoreInfoLink(const QString& strText)
{
    _link = MakeOwned<mveGroupBoxMoreInfo>(strText);
    _listeners.On(*_link, PointerEvent::PRESS,
                  [this] { Dispatch(clsGroupBoxMoreInfoDialogEvent::SHOW_DIALOG); });
}

void clsGroupBox::DrawGroupBox(View& container)
{
    if (!_blnVisible || _blnDrawn)
        return;
    _intWidth = std::max(_intWidth, _minimumWidth);
    _frame = MakeOwned<Shape>(QSizeF(), FRAME);
    _frame->setObjectName(name);
    _frame->setPos(_intX, _intY);
    container.AddChild(*_frame);

    auto& patch = _frame->Part<Shape>("titlePatch", TITLE_POSITION + QPointF(0, 3), QSizeF(),
                                      ShapeStyle{.fill = Palette::WHITE});
    auto& title = _frame->Part<TextField>(
        "title", TITLE_POSITION + QPointF(TITLE_PADDING, 0), QSizeF(0, TITLE_HEIGHT),
        TextFormat{.bold = true, .align = Qt::AlignVCenter}, TextField::Flow::FitWidth);
    title.SetHtml(_strHeaderText);
    // Measured after the title has its text. A title 120 wide gets a patch of 128, or 136 with a
    // link, and the link then begins where the patch ends.
    patch.SetSize({title.Width() + 2 * TITLE_PADDING + (_link ? LINK_GAP : 0), TITLE_HEIGHT - 6});

    DrawControls(container);
    if (_link) {
        _link->setPos(_frame->pos() + TITLE_POSITION + QPointF(patch.Width(), 1));
        container.AddChild(*_link);
    }
    _blnDrawn = true;
}

void clsGroupBox::DrawControls(View& container)
{
    if (!_blnVisible)
        return;
    // The extra 10 is the space above the first control: three radio buttons take 72, the frame is
    // 82 high, and the last button ends at 10 + 72.
    if (_frame)
        _frame->SetSize(QSize(_intWidth, _intHeight + SPACING));
    for (const Owned<View>& control : _controls)
        container.AddChild(*control);
}

void clsGroupBox::ClearControls()
{
    // The place and the height must be reset along with the controls, or a refill would continue
    // below the old ones.
    _controls.clear();
    _nextY = SPACING;
    _intHeight = 0;
}

void clsGroupBox::ClearGroupBox()
{
    for (const Owned<View>& control : _controls)
        control->RemoveFromParent();
    if (_link)
        _link->RemoveFromParent();
    // The frame is made anew by the next drawing, which the cleared flag lets through again.
    _frame.reset();
    _blnDrawn = false;
}

void clsGroupBox::Close()
{
    for (ComboBox* combo : Controls<ComboBox>())
        combo->Close();
}

// Only radio buttons and combo boxes count; check boxes, text areas and steppers do not widen the
// box. A lone combo box of 650 gives 670, and one of 250 stays at the minimum, 540 by default.
int clsGroupBox::CalculateWidth() const
{
    int width = 0;
    for (const View* control : Controls<View>()) {
        if (const auto* radio = dynamic_cast<const RadioButton*>(control))
            width = std::max(width, static_cast<int>(radio->Width() / 2 + radio->LabelWidth()));
        else if (dynamic_cast<const ComboBox*>(control) && control->Width() > width)
            width = static_cast<int>(control->Width()) + 2 * SPACING;
    }
    return std::max(width, _minimumWidth);
}

} // namespace mirelta
