/*
 * Takes the user through choosing accessories for the selected product. BuildAccessoryMenu makes a
 * tile for each category on offer, DisplayAccessoryOptions opens the dialog of one category, and
 * the OK button runs the checks here before DIALOG_OK is dispatched. HandleAccessoryOptions
 * belongs after that event: it passes the result to the area and the parts list, and closes the
 * dialog. _intAccesoryState keeps how the dialog was opened, since the check of an empty choice
 * depends on it.
 */
#include "controller/controller.h"

#include "options/dialog_placement.h"
#include "workspace/configuration_area.h"
#include "workspace/parts_list.h"

#include <algorithm>

namespace mirelta {

namespace {

// Pairs the key of a configured keyword, not the keyword itself, with the category code that is
// handed to the dialog.
struct AccessoryKind {
    const char* keywordKey;
    int type;
};

/// A tile opens the dialog of the first keyword that its name contains.
constexpr AccessoryKind ACCESSORY_KINDS[] = {
    {"KeypadText", Categories::CATEGORY_USER_INTERFACE_OPTIONS},
    {"ConfigurationToolText", Categories::CATEGORY_CONFIGURATION_TOOLS},
    {"MountingText", Categories::CATEGORY_CONDUIT_KITS},
    {"CommunicationOptionText", Categories::CATEGORY_COMMUNICATION_OPTIONS},
    {"PowerConnectorText", Categories::CATEGORY_POWER_CONNECTORS},
    {"IOAdapterText", Categories::CATEGORY_IO_ADAPTERS},
    {"OptionCardText", Categories::CATEGORY_OPTION_CARDS},
};

constexpr int MAX_OPTION_CARDS = 4;
constexpr int MAX_CONTROLLER_CARDS = 1;

bool HasCardSlots(int product)
{
    return product == Products::PRODUCT_KENDRO_50 || product == Products::PRODUCT_KENDRO_60;
}

} // namespace

MenuItems clsController::BuildAccessoryMenu()
{
    MenuItems tiles;
    if (const auto product = SelectedProduct()) {
        for (const clsAccessoryCategory* category :
             product->model->GetAccessoryCategories(product->catalogNumber))
            tiles.push_back(
                MakeTile(category->TileName(), category->_strCategory, category->_strImage));
    }
    return tiles;
}

clsAccessoryCategory* clsController::GetAccessories(const QString& strName)
{
    // Without a selected product the result is null, which callers have to expect.
    const auto product = SelectedProduct();
    return product ? SelectedModel()->GetAccessories(strName, product->catalogNumber) : nullptr;
}

bool clsController::DisplayAccessoryOptions(const QString& strName, int intState)
{
    _intAccesoryState = intState;
    clsAccessoryCategory* category = GetAccessories(strName);
    const AccessoryKind* kind =
        std::ranges::find_if(ACCESSORY_KINDS, [&](const AccessoryKind& each) {
            return NameHasKeyword(strName, each.keywordKey);
        });
    // Both the category and its kind have to be found before a dialog that is already open gets
    // replaced.
    if (!category || kind == std::end(ACCESSORY_KINDS))
        return RefuseTile();

    CreateAccessoryOptions();
    _clsAccessoryOptionsDialog->AddAccessories(kind->type, *category);
    _clsAccessoryOptionsDialog->DrawDialog();
    CentreOnStage(*_mveAccessoryOptionsDialog, _stage, Centring::KeepTopVisible);
    return true;
}

void clsController::CreateAccessoryOptions()
{
    CloseAccessoryOptions();
    _mveAccessoryOptionsDialog = MakeOwned<mveAccessoryOptionsDialog>();
    _clsAccessoryOptionsDialog =
        MakeOwned<clsAccessoryOptionsDialog>(*_mveAccessoryOptionsDialog, *this, _containerObject);

    // OK leaves the dialog up, because HandleAccessoryOptions still reads from it and a refused
    // choice can be corrected. Cancel closes it before reporting.
    _listeners.On(_mveAccessoryOptionsDialog->_btnOK, PointerEvent::CLICK,
                  [this] { HandleAccessoryOptionsDialogOKButton(); });
    _listeners.On(_mveAccessoryOptionsDialog->_btnCancel, PointerEvent::CLICK, [this] {
        CloseAccessoryOptions();
        Dispatch(clsControllerOptionsDialogEvent::DIALOG_CANCEL);
    });
    _listeners.On(*_clsAccessoryOptionsDialog, clsOptionDialogMoreInfoDialogEvent::SHOW_DIALOG,
                  [this] { DisplayConfigurationInformation(); });
}

void clsController::CloseAccessoryOptions()
{
    // This object was built with a reference to the view, so it goes before the view does.
    _clsAccessoryOptionsDialog.reset();
    _mveAccessoryOptionsDialog.reset();
}

void clsController::HandleAccessoryOptionsDialogOKButton()
{
    // The rules judge a copy: ticks that are refused never reach the catalogue, and so never get
    // saved.
    const clsAccessoryCategory proposed = _clsAccessoryOptionsDialog->ProposedAccessories();
    // The card limits apply to option cards of the two products in HasCardSlots; other choices
    // skip the count.
    const bool counted =
        HasCardSlots(_intSelectedProduct) && HasKeyword(proposed._strCategory, "OptionCardText");
    // When the dialog was opened from a tile, a category not marked as added goes through, so that
    // accessories can be taken off.
    if (!proposed._blnAdded && _intAccesoryState == ACCESSORY_STATE_SELECT)
        DisplayStop();
    else if (counted && !CheckOptionCardConfiguration(proposed))
        DisplayConfigurationViolation();
    else
        Dispatch(clsControllerOptionsDialogEvent::DIALOG_OK);
}

bool clsController::CheckOptionCardConfiguration(const clsAccessoryCategory& clsAC) const
{
    int otherCards = 0;
    int controllerCards = 0;
    for (const clsAccessory& card : clsAC._aryAccessories) {
        if (!card._blnAdded)
            continue;
        // Ticked cards that match none of the three keywords are not counted.
        if (HasKeyword(card._strCategory, "IOExtentionText") ||
            HasKeyword(card._strCategory, "CommunicationText"))
            ++otherCards;
        else if (HasKeyword(card._strCategory, "ControllerInsideText"))
            ++controllerCards;
    }
    // Three other cards and one controller card pass with a total of 4. Four others and one
    // controller card fail with 5, and two controller cards fail even alone.
    return otherCards + controllerCards <= MAX_OPTION_CARDS &&
           controllerCards <= MAX_CONTROLLER_CARDS;
}

void clsController::HandleAccessoryOptions(clsConfigurationArea& clsConfigArea,
                                           clsPartsList& clsPList)
{
    const clsAccessoryCategory& category = _clsAccessoryOptionsDialog->GetSelectedAccessories();
    if (clsConfigArea.HandleAccessories(category))
        clsConfigArea.LoadAccessory();
    clsPList.HandleAccessories(category);
    // The dialog closes last, since the category used above was obtained from it.
    CloseAccessoryOptions();
}

} // namespace mirelta
