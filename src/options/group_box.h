#pragma once

#include "options/group_controls.h"
#include "platform/ui/toggles.h"

#include <map>

namespace mirelta {

struct clsGroupBoxControlEvent {
    /// The user has operated a control, which already holds its new state.
    static constexpr EventType<clsGroupBoxControlEvent> CHANGED{"controlChanged"};
    QString _strName;
    /// The control's place in its box; names need not be unique.
    std::size_t _intIndex = 0;
};

struct clsGroupBoxMoreInfoDialogEvent {
    static constexpr EventType<clsGroupBoxMoreInfoDialogEvent> SHOW_DIALOG{"showDialog"};
    static constexpr EventType<clsGroupBoxMoreInfoDialogEvent> HIDE_DIALOG{"hideDialog"};
};

/// A titled frame around a column of controls. It is no view itself: it draws into the one it is
/// given, and its controls can be filled and read whether it is drawn or not.
class clsGroupBox : public EventDispatcher {
public:
    static constexpr int RADIO_BUTTON_HEIGHT = 24;

    clsGroupBox(QString strHeaderText, int X, int Y, bool blnVisible = true);
    void Destroy() override;

    QString name;
    /// Markup.
    const QString _strHeaderText;
    const int _intX;
    const int _intY;
    /// While false, drawing does nothing.
    bool _blnVisible;
    bool _blnDrawn = false;
    /// Set when the user operates a control; only the dialog clears it.
    bool _blnSelected = false;
    /// The room of the controls. The frame is 10 higher.
    int _intHeight = 0;
    int _intWidth = 0;

    // Filling and drawing: group_box.cpp

    void AddRadioButton(const QString& strName, const QString& strText, const QString& strGroupName,
                        bool blnSelected, bool blnBold = false);
    /// The control is named "chk" and `strName`.
    void AddCheckBox(const QString& strName, const QString& strText, bool blnSelected);
    void AddComboBox(const QString& strName, const QStringList& aryItems, int intSelected);
    void AddTextArea(const QString& strName, const QString& strText, int intWidth, int intHeight);
    clsStepper& AddStepper(const QString& strName, const QString& strText);
    clsStepper& AddRadioButtonStepper(const QString& strName, const QString& strText,
                                      const QString& strGroupName, bool blnSelected);
    void AddMoreInfoLink(const QString& strText);

    /// Draws frame, title, controls and link, unless they are drawn.
    void DrawGroupBox(View& container);
    /// After a refill: draws the controls, and fits a drawn frame to them.
    void DrawControls(View& container);
    /// Drops the controls. The frame stays.
    void ClearControls();
    /// Takes everything off the screen, and keeps it for the next drawing.
    void ClearGroupBox();
    /// Closes an open drop-down list.
    void Close();

    /// The width that the controls need, at least the minimum.
    int CalculateWidth() const;
    void SetHeight(int intHeight) { _intHeight = intHeight; }
    /// Replaces the minimum width.
    void SetWidth(int intWidth) { _minimumWidth = intWidth; }

    // The choices: group_box_choices.cpp. Labels are compared exactly; a setter sends no event.

    QString GetSelectedValue() const;
    QString GetSelectedControlName() const;
    QString GetSelectedItem() const;
    QStringList GetSelectedCheckBoxes() const;
    void SetSelectedValue(const QString& strValue);
    void SetSelectedItem(const QString& strValue);

    template <class Control>
    std::vector<Control*> Controls() const
    {
        std::vector<Control*> found;
        for (const Owned<View>& control : _controls) {
            if (auto* typed = dynamic_cast<Control*>(control.get()))
                found.push_back(typed);
        }
        return found;
    }

private:
    static constexpr int SPACING = 10;
    static constexpr int WIDTH_MIN = 540;

    template <class Control, class... Arguments>
    Control& Add(const QString& controlName, QPointF offset, Arguments&&... arguments);
    RadioButton& AddRadio(const QString& controlName, const QString& group, int height);
    clsStepper& EndStepperRow(const QString& controlName, qreal labelEnd);
    void Advance(int offset, int height);
    const RadioButton* SelectedRadio() const;

    std::vector<Owned<View>> _controls;
    std::map<QString, std::shared_ptr<RadioGroup>> _radioGroups;
    int _nextY = SPACING;
    int _minimumWidth = WIDTH_MIN;
    Owned<Shape> _frame;
    Owned<mveGroupBoxMoreInfo> _link;
};

} // namespace mirelta
