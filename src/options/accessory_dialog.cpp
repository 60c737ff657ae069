/*
 * Lists a category's fitting accessories as check boxes and turns the ticks back into accessory
 * flags. AddAccessories has to run first, since it stores the category and builds the box that the
 * other methods read. An event from a check box loads its picture, ProposedAccessories puts the
 * ticks into a copy, and GetSelectedAccessories writes that copy over the catalogue's category.
 */
#include "options/accessory_dialog.h"

namespace mirelta {

void clsAccessoryOptionsDialog::AddAccessories(int type, clsAccessoryCategory& category)
{
    _intType = type;
    _category = &category;
    MergeTitle("AccessoryOptionTitle", category._strCategory, Merge::After);
    _view._mvePrimaryBorder.hide(); // until a tap gives it a picture

    clsGroupBox& box = AppendGroupBox("gbxUserInterfaceOptions", "AvailableAccessoryText");
    for (const clsAccessory& accessory : category._aryAccessories) {
        if (!accessory._blnCompatible)
            continue;
        box.AddCheckBox("chk" + AppSettings::RemoveSpaces(accessory._strDescription),
                        accessory._strDescription, accessory._blnAdded);
        // Appended only for accessories that get a check box, so both share one index: if the
        // first of three does not fit, the second has index 0.
        _pictures.append(accessory._strImage);
    }
    if (type == Categories::CATEGORY_OPTION_CARDS)
        box.AddMoreInfoLink(_clsController.Text("ConfigurationInformationButtonText"));

    const bool roomy = type == Categories::CATEGORY_USER_INTERFACE_OPTIONS;
    EndLayout(roomy ? 2 * CONTROL_START_Y : CONTROL_START_Y, MIN_HEIGHT);
}

void clsAccessoryOptionsDialog::HandleGroupBoxControlEvent(const clsGroupBoxControlEvent& event)
{
    LoadPrimaryImage(_pictures.at(static_cast<qsizetype>(event._intIndex)));
}

clsAccessoryCategory clsAccessoryOptionsDialog::ProposedAccessories() const
{
    const QStringList ticked = _aryControls.front()->GetSelectedCheckBoxes();
    clsAccessoryCategory proposed = *_category;
    proposed._blnAdded = !ticked.isEmpty();
    // Ticks are matched by description, so fitting accessories with the same description get the
    // same flag. One that does not fit is cleared even if it was added before.
    for (clsAccessory& accessory : proposed._aryAccessories)
        accessory._blnAdded =
            accessory._blnCompatible && ticked.contains(accessory._strDescription);
    return proposed;
}

clsAccessoryCategory& clsAccessoryOptionsDialog::GetSelectedAccessories()
{
    return *_category = ProposedAccessories();
}

} // namespace mirelta
