/*
 * Turns an answer in one group into new contents for the groups below it, then shows whether the
 * answers resolve. The event handler finds the changed group, rebuilds or hides later ones, and
 * ends in `FindImage`, which reads the groups afresh. Reading and restoring walk `_aryControls`
 * and `_kind->groups` by one index, so the two lists must stay parallel. `LabelOf` and `ValueOf`
 * translate between what an entry shows and what the choices hold.
 */
#include "options/options_dialog.h"

namespace mirelta {

void clsOptionsDialog::DrawDialog()
{
    GroupDialog::DrawDialog();
    FindImage();
}

void clsOptionsDialog::HandleGroupBoxControlEvent(const clsGroupBoxControlEvent&)
{
    // Finds the first group whose flag is set and clears it, so that the next event does not find
    // it again. The search relies on one being set.
    std::size_t changed = 0;
    while (!std::exchange(_aryControls.at(changed)->_blnSelected, false))
        ++changed;

    if (_intType == Categories::CATEGORY_SOFT_START) {
        UpdateSoftStart(changed);
    } else {
        // Goes from the top down, because each `FillGroup` reads the answers above it as they now
        // stand.
        for (std::size_t below = changed + 1; below < _aryControls.size(); ++below) {
            if (_kind->groups[below].control != GroupRow::Text)
                FillGroup(below, Fill::Rebuild);
        }
    }
    FindImage();
}

/// Naming a model hides the other questions as they stand, and only the last is ever rebuilt.
void clsOptionsDialog::UpdateSoftStart(std::size_t changed)
{
    // With five groups this is 4: a change in 1 to 3 refills group 4, and a change in 4 itself
    // refills nothing.
    const std::size_t powerRange = _aryControls.size() - 1;
    if (changed == 0) {
        const bool helping = !_catalogue->FindModel(_aryControls.front()->GetSelectedValue());
        for (std::size_t below = 1; below <= powerRange; ++below)
            HandleGroupboxVisibility(*_aryControls[below], helping);
    } else if (changed != powerRange) {
        FillGroup(powerRange, Fill::Rebuild);
    }
}

void clsOptionsDialog::FindImage()
{
    // Before `AddOptions` there is no catalogue, which counts as no picture: OK goes off and the
    // substitute image shows.
    const std::optional<QString> picture =
        _catalogue ? _catalogue->FindPicture(ReadChoices()) : std::nullopt;
    _view._btnOK.SetEnabled(picture.has_value());
    LoadPrimaryImage(picture.value_or(_clsController.Text("UnknownImagePath")));
}

Choices clsOptionsDialog::ReadChoices() const
{
    Choices choices;
    for (std::size_t index = 0; index < _aryControls.size(); ++index) {
        const clsGroupBox& box = *_aryControls[index];
        const GroupRow& row = _kind->groups[index];
        choices[row.names.group] = {ValueOf(box, row), NameFromHtml(box._strHeaderText)};
    }
    return choices;
}

void clsOptionsDialog::RestoreChoices(const Choices& choices)
{
    for (std::size_t index = 0; index < _aryControls.size(); ++index) {
        const GroupRow& row = _kind->groups[index];
        if (row.control == GroupRow::Text)
            continue;
        // The entries must be rebuilt before one is selected, since they depend on the answers
        // restored so far.
        if (index > 0)
            FillGroup(index, Fill::Rebuild);
        const QString label = LabelOf(row.names.group, choices[row.names.group].value);
        if (row.control == GroupRow::Combo)
            _aryControls[index]->SetSelectedItem(label);
        else
            _aryControls[index]->SetSelectedValue(label);
    }
}

// An entry is labelled with its value, except for the line support that means "none": it reads
// "No".

QString clsOptionsDialog::LabelOf(Group group, const QString& value) const
{
    const bool none =
        group == Group::CorvanULineSupport && _clsController.IsKeyword(value, "CompatibleText");
    return none ? _clsController.Text("NoText") : value;
}

QString clsOptionsDialog::ValueOf(const clsGroupBox& box, const GroupRow& row) const
{
    const QString label =
        row.control == GroupRow::Combo ? box.GetSelectedItem() : box.GetSelectedValue();
    // The label alone does not decide. The control's name, which `AddEntries` builds from the
    // value, must hold the keyword too.
    const bool none = row.names.group == Group::CorvanULineSupport &&
                      label == _clsController.Text("NoText") &&
                      _clsController.HasKeyword(box.GetSelectedControlName(), "CompatibleText");
    return none ? _clsController.Text("CompatibleText") : label;
}

} // namespace mirelta
