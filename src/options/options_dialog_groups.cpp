/*
 * Builds the dialog's groups from the rows of its `DialogKind`, and refills them when an answer
 * above changes. `AddOptions` appends a box and fills it before the next, so each fill sees the
 * answers already laid out above it. `FillGroup` serves both cases: it picks a tree, asks it for
 * the entries that fit the choices, replaces the controls, and settles height and visibility.
 */
#include "options/options_dialog.h"

namespace mirelta {

namespace {
constexpr int INFORMATION_WIDTH = 520;
constexpr int OPTION_GROUP_WIDTH_MOBILE = 550;
constexpr int OPTION_GROUP_WIDTH = 450;
} // namespace

void clsOptionsDialog::AddOptions(const Catalogue& catalogue)
{
    // The catalogue and the kind must be set before the loop, as `FillGroup` reads both.
    _catalogue = &catalogue;
    _intType = catalogue.Code();
    _kind = DialogKind::Find(_intType);
    Q_ASSERT(_kind && _aryControls.empty());
    MergeTitle("OptionTitle", catalogue._strDisplayText, Merge::Before);

    for (const GroupRow& row : _kind->groups) {
        clsGroupBox& box = AppendGroupBox(row.names.box, row.names.headerKey);
        if (row.names.group == Group::Option) {
            box.SetWidth(_clsController.IsMobile() ? OPTION_GROUP_WIDTH_MOBILE
                                                   : OPTION_GROUP_WIDTH);
            // Starts hidden, because `FillGroup` leaves the visibility of this group alone while
            // no functionality is chosen.
            box._blnVisible = false;
        }
        if (row.names.group == Group::SelectionType)
            AddSelectionTypes(box, row);
        else if (row.control == GroupRow::Text)
            box.AddTextArea(row.names.control, _clsController.Text(_kind->informationKey),
                            INFORMATION_WIDTH, _kind->informationHeight);
        else
            FillGroup(_aryControls.size() - 1, Fill::Layout);
    }
    EndLayout();
}

void clsOptionsDialog::AddSelectionTypes(clsGroupBox& box, const GroupRow& row)
{
    // A single model is selected from the start and gets no help entry. With three, none of them
    // is selected, and a fourth button for help is.
    const bool offersHelp = _catalogue->Models().size() > 1;
    for (const ModelCatalogue* model : _catalogue->Models())
        box.AddRadioButton("opt" + model->Name(), model->_strDisplayText, row.names.radioGroup,
                           !offersHelp);
    if (offersHelp)
        box.AddRadioButton("optHelpMeChoose", _clsController.Text("HelpMeChooseText"),
                           row.names.radioGroup, true, true);
    box.AddMoreInfoLink(_clsController.Text("ProductInformationButtonText"));
}

void clsOptionsDialog::FillGroup(std::size_t index, Fill fill)
{
    clsGroupBox& box = *_aryControls[index];
    const GroupRow& row = _kind->groups[index];
    const Group level = row.names.group;
    // Read before the controls are cleared, so the group's own old answer is still among the
    // choices.
    const Choices choices = ReadChoices();
    // While the first group names no model, the tree of the whole catalogue applies.
    const ModelCatalogue* model = _catalogue->FindModel(choices[Group::SelectionType].value);
    const OptionTree& tree = model ? model->Tree() : _catalogue->Tree();

    // A layout follows the first branch alone. A rebuild follows every equal node, except that a
    // soft starter's power ranges are those of the first equal unit.
    std::vector<Group> firstOnly;
    if (fill == Fill::Layout)
        firstOnly = tree.Levels();
    else if (_intType == Categories::CATEGORY_SOFT_START)
        firstOnly = {Group::MotorPower};

    box.ClearControls();
    // A level that the chosen tree lacks gets no entries, and its box is hidden below.
    const bool inTree = tree.HasLevel(level);
    const QStringList entries = inTree ? tree.Entries(level, choices, firstOnly) : QStringList();
    AddEntries(box, row, entries);
    // Zero rows leave the height as it is. A rebuild counts `modelRows` under a named model and
    // `rebuiltRows` otherwise; a layout takes `rows` in either case.
    const int rebuiltRows = model ? row.modelRows : row.rebuiltRows;
    if (const int rows = fill == Fill::Layout ? row.rows : rebuiltRows; rows > 0)
        box.SetHeight(rows * clsGroupBox::RADIO_BUTTON_HEIGHT);

    // Options show only below a functionality that has some; without one they stay as they were.
    if (!inTree || level != Group::Option)
        HandleGroupboxVisibility(box, inTree);
    else if (!choices[Group::Functionality].value.isEmpty())
        HandleGroupboxVisibility(box, !entries.isEmpty());
    // A box already drawn has to show its new controls now. During the layout the boxes are drawn
    // later, with the dialog.
    if (box._blnDrawn)
        box.DrawControls(_view);
}

void clsOptionsDialog::AddEntries(clsGroupBox& box, const GroupRow& row,
                                  const QStringList& entries) const
{
    if (row.control == GroupRow::Combo) {
        box.AddComboBox(row.names.control, entries, 0);
        return;
    }
    // Only the first entry starts selected, so a refilled group falls back to it whatever was
    // chosen before.
    bool first = true;
    for (const QString& value : entries) {
        // With `namesKeepBlanks`, a value "A B" gives "optA B", otherwise "optAB". `ValueOf` looks
        // for a keyword in this name.
        const QString name =
            "opt" + (row.names.namesKeepBlanks ? value : AppSettings::RemoveSpaces(value));
        box.AddRadioButton(name, LabelOf(row.names.group, value), row.names.radioGroup,
                           std::exchange(first, false));
    }
}

void clsOptionsDialog::HandleGroupboxVisibility(clsGroupBox& box, bool visible)
{
    box._blnVisible = visible;
    if (!visible)
        box.ClearGroupBox();
    else if (_view.Parent()) // otherwise it is drawn with the others, at their common width
        box.DrawGroupBox(_view);
}

} // namespace mirelta
