/*
 * Reads and sets the choices of a box by going through its controls in the order they were added,
 * whether or not the box is drawn. With nothing chosen the getters return an empty string or list,
 * and a setter that finds no matching label leaves the choice as it was.
 */
#include "options/group_box.h"

namespace mirelta {

// In a box with several radio groups, the selected button that was added last wins.
const RadioButton* clsGroupBox::SelectedRadio() const
{
    const RadioButton* selected = nullptr;
    for (const RadioButton* radio : Controls<RadioButton>()) {
        if (radio->IsSelected())
            selected = radio;
    }
    return selected;
}

QString clsGroupBox::GetSelectedValue() const
{
    const RadioButton* radio = SelectedRadio();
    return radio ? radio->Label() : QString();
}

QString clsGroupBox::GetSelectedControlName() const
{
    const RadioButton* radio = SelectedRadio();
    return radio ? radio->objectName() : QString();
}

QString clsGroupBox::GetSelectedItem() const
{
    const std::vector<ComboBox*> combos = Controls<ComboBox>();
    // The last combo box answers here, whereas SetSelectedItem changes the first one that contains
    // the label.
    return combos.empty() ? QString() : combos.back()->SelectedLabel();
}

QStringList clsGroupBox::GetSelectedCheckBoxes() const
{
    QStringList labels;
    for (const CheckBox* box : Controls<CheckBox>()) {
        if (box->IsSelected())
            labels.append(box->Label());
    }
    return labels;
}

void clsGroupBox::SetSelectedValue(const QString& strValue)
{
    for (RadioButton* radio : Controls<RadioButton>()) {
        if (radio->Label() == strValue) {
            radio->SetSelected(true);
            return;
        }
    }
}

void clsGroupBox::SetSelectedItem(const QString& strValue)
{
    for (ComboBox* combo : Controls<ComboBox>()) {
        if (const qsizetype index = combo->Items().indexOf(strValue); index >= 0) {
            combo->SetSelectedIndex(index);
            return;
        }
    }
}

} // namespace mirelta
