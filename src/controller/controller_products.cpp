/*
 * Takes the user from a product tile to a configured product in the workspace. DisplayOptions
 * matches the tile's name, OpenOptions builds and shows a fresh dialog, and after OK HandleOptions
 * reads it. Drives need one dialog and soft starts need two, with _intOptionsState telling which
 * is open. PlaceProduct files the confirmed selections in a record, sets the selected codes and
 * hands the product to the area and the parts list. SelectedModel and SelectedProduct work from
 * what was filed, and ResetObjects clears it. The catalogues must be loaded first, since results
 * of FindCategory are dereferenced.
 */
#include "controller/controller.h"

#include "options/dialog_placement.h"
#include "platform/ui/stage.h"
#include "theme/message_box.h"
#include "workspace/configuration_area.h"
#include "workspace/parts_list.h"

namespace mirelta {

namespace {

struct ProductTile {
    const char* name;
    int category;
};

// Both the menu and DisplayOptions go by this table. No name here is part of another, so a tile's
// name can match only one row.
constexpr ProductTile PRODUCT_TILES[] = {
    {"SoftStart", Categories::CATEGORY_SOFT_START},
    {"VariableTorqueDrives", Categories::CATEGORY_VARIABLE_TORQUE_DRIVES},
    {"ConstantTorqueDrives", Categories::CATEGORY_CONSTANT_TORQUE_DRIVES},
    {"ProcessDrives", Categories::CATEGORY_PROCESS_DRIVES},
};

constexpr DropShadow DRAG_SHADOW{
    .colour = QColor(0, 0, 0, 77), .blur = 5, .degrees = 45, .distance = 3};

} // namespace

Owned<clsMenuItem> clsController::MakeTile(const QString& name, const QString& text,
                                           const QString& image) const
{
    return MakeOwned<clsMenuItem>(name, text, image, _containerObject, IsMobile());
}

bool clsController::RefuseTile()
{
    clsMessageBox::Show("Error: Selected Item Not Valid", _containerObject);
    return false;
}

MenuItems clsController::BuildProductMenu() const
{
    MenuItems tiles;
    for (const auto& [name, category] : PRODUCT_TILES) {
        if (category != Categories::CATEGORY_PROCESS_DRIVES ||
            _intProfile != Profiles::PROFILE_VEXMOOR)
            tiles.push_back(MakeTile(name, GetProductData(category, PRODUCT_DATA_DISPLAY_TEXT),
                                     GetProductData(category, PRODUCT_DATA_IMAGE_PATH)));
    }
    return tiles;
}

// An unknown product code or data code gives an empty string.
QString clsController::GetProductData(int intProduct, int intData) const
{
    const Catalogue* category = FindCategory(intProduct);
    if (category && intData == PRODUCT_DATA_DISPLAY_TEXT)
        return category->_strDisplayText;
    if (category && intData == PRODUCT_DATA_IMAGE_PATH)
        return category->_strBaseImage;
    return {};
}

void clsController::CreateOptions()
{
    using Event = clsControllerOptionsDialogEvent;
    // The old dialog was built on the old view, so it has to go before the view is replaced.
    _clsOptionsDialog.reset();
    _mveOptionsDialog = MakeOwned<mveOptionsDialog>();
    _clsOptionsDialog = MakeOwned<clsOptionsDialog>(*_mveOptionsDialog, *this, _containerObject);

    // After OK the dialog stays on screen until HandleOptions has read it.
    _listeners.On(_mveOptionsDialog->_btnOK, PointerEvent::CLICK,
                  [this] { Dispatch(Event::DIALOG_OK); });
    _listeners.On(_mveOptionsDialog->_btnCancel, PointerEvent::CLICK, [this] {
        // Cancelled selections are not read, so the dialog is cleared before the event goes out.
        _clsOptionsDialog->ClearDialog();
        Dispatch(Event::DIALOG_CANCEL);
    });
    _listeners.On(*_clsOptionsDialog, clsOptionDialogMoreInfoDialogEvent::SHOW_DIALOG,
                  [this] { DisplayCategoryInformation(_clsOptionsDialog->GetCatalogue()); });
}

bool clsController::DisplayOptions(const QString& strName)
{
    for (const auto& [name, category] : PRODUCT_TILES) {
        if (strName.contains(name)) {
            OpenOptions(*FindCategory(category));
            return true;
        }
    }
    return RefuseTile();
}

void clsController::OpenOptions(const Catalogue& catalogue)
{
    CreateOptions();
    _clsOptionsDialog->AddOptions(catalogue);
    RedisplayOptions();
}

void clsController::RedisplayOptions()
{
    // The soft start category dialog only leads to a model's own dialog, so OK there must open the
    // second one instead of placing a product.
    const bool firstOfTwo = _clsOptionsDialog->_intType == Categories::CATEGORY_SOFT_START;
    _intOptionsState =
        firstOfTwo ? OptionStates::OPTION_STATE_CATEGORY : OptionStates::OPTION_STATE_PRODUCT;
    _clsOptionsDialog->RedrawDialog();
    CentreOnStage(*_mveOptionsDialog, _stage, Centring::KeepTopVisible);
}

void clsController::HandleOptions(clsConfigurationArea& clsConfigArea, clsPartsList& clsPList)
{
    if (_intOptionsState == OptionStates::OPTION_STATE_PRODUCT) {
        PlaceProduct(clsConfigArea, clsPList);
        _clsOptionsDialog->ClearDialog();
    } else if (_intOptionsState == OptionStates::OPTION_STATE_CATEGORY) {
        // Kept in a member before OpenOptions, because CreateOptions destroys the dialog they come
        // from.
        _clsSoftStartSelections = _clsOptionsDialog->GetSoftStartSelections();
        if (!_clsSoftStartSelections)
            return;
        _intSelectedCategory = Categories::CATEGORY_SOFT_START;
        OpenOptions(
            *_clsSoftStarts->FindModel(_clsSoftStartSelections->_clsSoftStartOptions->_intProduct));
    }
}

void clsController::PlaceProduct(clsConfigurationArea& area, clsPartsList& list)
{
    // The confirmed dialog's own kind decides, whatever was selected or cancelled before it.
    std::optional<ConfiguredProduct> product;
    // WithRecordOf hands over the catalogue and the record for that kind, and the catalogue's type
    // picks the matching GetSelections.
    WithRecordOf(_clsOptionsDialog->_intType,
                 [&]<class Source>(const Source& catalogue, auto& record) {
                     if (auto confirmed = _clsOptionsDialog->GetSelections<Source>()) {
                         // Describe needs the selections, so it runs before they are moved into
                         // the record.
                         product = catalogue.Describe(*confirmed);
                         record = std::move(confirmed);
                     }
                 });
    // Without confirmed selections the record, the selected codes and the workspace keep their
    // earlier state.
    if (!product)
        return;

    _intSelectedProduct = product->model->Code();
    // A soft starter's dialog does not carry the category code, since that kind would have made it
    // the first of the two dialogs.
    _intSelectedCategory = product->model->IsSoftStarter() ? Categories::CATEGORY_SOFT_START
                                                           : _clsOptionsDialog->_intType;
    FindCategory(_intSelectedCategory)->ResetAccessories();
    area.AddProduct(*product);
    area.LoadItem();
    list.AddProduct(*product);
}

ModelCatalogue* clsController::SelectedModel() const
{
    const Catalogue* category = FindCategory(_intSelectedCategory);
    return category ? category->FindModel(_intSelectedProduct) : nullptr;
}

// Describes the product afresh from its record at each call. Empty when the selection has no
// record.
std::optional<ConfiguredProduct> clsController::SelectedProduct()
{
    std::optional<ConfiguredProduct> product;
    WithSelection([&](const auto& catalogue, const auto& record) {
        if (record)
            product = catalogue.Describe(*record);
    });
    return product;
}

void clsController::ResetObjects()
{
    _clsOptionsDialog.reset();
    _mveOptionsDialog.reset();
    CloseAccessoryOptions();
    _intAccesoryState = ACCESSORY_STATE_NONE;
    _intOptionsState = OptionStates::OPTION_STATE_NONE;
    _intSelectedCategory = Categories::CATEGORY_NONE;
    _intSelectedProduct = Products::PRODUCT_NONE;

    _clsSoftStartSelections.reset();
    const auto forget = [](const auto&, auto& record) { record.reset(); };
    // A record may be filed under a category's code or under a model's code, so both are cleared.
    for (const ProductTile& tile : PRODUCT_TILES) {
        CategoryCatalogue& category = *FindCategory(tile.category);
        category.ResetAccessories();
        WithRecordOf(category.Code(), forget);
        for (const ModelCatalogue* model : category.Models())
            WithRecordOf(model->Code(), forget);
    }
}

void clsController::DisplayDragItem(Owned<mveMenuItem> mveDragItem, int intX, int intY)
{
    // The member keeps the item alive after this call, while it is being dragged.
    _mveDragItem = std::move(mveDragItem);
    ScaleDialog(*_mveDragItem, _stage, *this);
    _mveDragItem->setPos(intX, intY);
    _mveDragItem->SetDropShadow(DRAG_SHADOW);
    _containerObject.AddChild(*_mveDragItem);
    _stage.StartDrag(*_mveDragItem);
}

} // namespace mirelta
