/*
 * Brings the app up in stages behind a splash. The constructor starts loading the data, and a
 * timer then polls until the data and the pictures of the product menu are there. After that the
 * splash goes, the components are made and the saved state is read. The menu loader is also used
 * later, when the menu changes from products to accessories.
 */
#include "shell/main_android.h"

#include "options/dialog_placement.h"
#include "platform/ui/stage.h"
#include "theme/message_box.h"

namespace mirelta {

namespace {

// Returns the view so that the call can stand in the constructor's initialiser list, where the app
// has to be on the stage before the controller is made.
View& PutOn(Stage& stage, View& view)
{
    stage.Root().AddChild(view);
    return view;
}

} // namespace

// The initialisers run in the order in which the members are declared, and the controller relies
// on it: its arguments put this view on the stage. The timers are only set up here. DrawSplash
// starts the poll, and the save timer waits for a change of the list.
clsMainAndroid::clsMainAndroid(Stage& stage, const Services& services, const ShellOptions& options)
    : _stage(stage), _services(services), _options(options),
      _mveAppContainer(Part<mveAppContainer>("_mveAppContainer", {})),
      _clsController(Profiles::PROFILE_ANDROID, DATA_CONFIG_FILE, PRODUCT_FILE, "", VERSION_FILE,
                     PutOn(stage, *this), services.systemBrowser),
      _tmrLoadCheck(options.TIMER_REFRESH_PERIOD, [this] { HandleDataCheckTimer(); }),
      _tmrSave(options.SAVE_DELAY, [this] { SaveState(); })
{
    // Connected ahead of LoadData, so that a request for an overlay made during the load is
    // already served.
    ServeDialogOverlay(_clsController);
    _listeners.On(stage, StageEvent::BACK_KEY, [this] { HandleBackKey(); });
    _listeners.On(stage, StageEvent::ACTIVATE, [this] { _services.screenSaver.KeepAwake(); });
    _listeners.On(stage, StageEvent::EXITING, [this] { SaveState(); });

    ScaleToStage(_mveAppContainer, stage);
    DrawSplash();
    _clsController.LoadData();
}

void clsMainAndroid::DrawSplash()
{
    _mveAppContainer.hide();
    _shpSplash = MakeOwned<Shape>(_stage.Size(), ShapeStyle{.fill = Palette::WHITE});
    ScaleToStage(_shpSplash->Part<mveLoadingImage>("_mveLoadingImage", {}), _stage);
    AddChild(*_shpSplash);
    _tmrLoadCheck.Start();
}

// Takes at most one step per tick. The first tick after the data has arrived starts the product
// menu, the following ones wait for its pictures, and the last one finishes the start-up. The menu
// pointer and _blnMenuLoaded tell these stages apart.
void clsMainAndroid::HandleDataCheckTimer()
{
    if (!_clsController._blnDataLoaded)
        return;
    // The start-up ends here and the splash stays. As IsInitialized remains false, the Back key
    // leaves without asking and SaveState doesn't touch the file.
    if (_clsController._intErrorType != clsController::ERROR_NONE) {
        _tmrLoadCheck.Stop();
        clsMessageBox::Show("Error " + _clsController._strErrorMessage, *this);
    } else if (!_clsScrollingMenu) {
        LoadProductMenu();
    } else if (_blnMenuLoaded) {
        // Stopped first, so that the steps below run once. LoadState has to come last, because it
        // fills the parts list and the configuration area that Initialization makes.
        _tmrLoadCheck.Stop();
        _shpSplash.reset();
        Initialization();
        LoadState();
    }
}

// The components come before the buttons, whose handlers use them unchecked. The logo is hooked
// through _listeners instead of _buttons, so taking the lock doesn't disconnect it.
void clsMainAndroid::Initialization()
{
    FillTexts();
    CreateComponents();
    HookButtons();
    _listeners.On(_mveAppContainer._mveLogo, PointerEvent::PRESS,
                  [this] { _clsController.NavigateToLogoURL(); });
    _mveAppContainer.show();
}

void clsMainAndroid::FillTexts()
{
    mveAppContainer& screen = _mveAppContainer;
    // The pairs hold references, so the loop below writes to the fields on the screen and not to
    // copies.
    const std::pair<TextField&, const char*> richTexts[] = {
        {screen.lblTitle, "Title"},
        {screen.lblSubTitle, "SubTitle"},
        {screen._mveConfigurationArea.lblHeaderText, "ConfigurationAreaTitle"},
        {screen._mvePartList.lblHeaderText, "PartListTitle"},
        {screen._btnDisclaimer.lblButtonText, "DisclaimerButtonText"},
        {screen._btnReset.lblButtonText, "ResetButtonText"},
        {screen._btnInstructions.lblButtonText, "InstructionButtonText"},
        {screen._mveAddOperatorLabel, "AddOperatorLabelText"},
        {screen._mveEmailConfigurationLabel, "EmailConfigurationLabelText"},
        {screen._btnAbout.lblButtonText, "AboutButtonText"},
        {screen._btnSendInfo.lblButtonText, "SendInfoLabelText"},
        {screen._btnDistributor.lblButtonText, "LocateDistributorButtonText"},
        {screen._btnActivity.lblButtonText, "AndroidActivityButtonText"},
    };
    for (const auto& [field, key] : richTexts)
        field.SetHtml(_clsController.Text(key));
    screen._mvePartList._chkSelectAll.SetLabel(_clsController.Text("PartListSelectAll"));
    screen._mveVersionNumber._txtVersionNumber.SetText(_clsController.VersionLine());
}

void clsMainAndroid::CreateComponents()
{
    _clsConfigurationArea = MakeOwned<clsConfigurationArea>(_mveAppContainer._mveConfigurationArea,
                                                            _clsController, *this);
    clsConfigurationArea& area = *_clsConfigurationArea;
    _listeners.On(area, clsConfigurationAreaLoadEvent::LOADED,
                  [this] { HandleLoadConfigurationArea(); });
    _listeners.On(area, clsConfigurationAreaLoadEvent::FAILED, [this] {
        // A restore goes on without the picture, or the app would come up locked at every start.
        if (SettledState() == States::RESTORE_STATE)
            AdvanceRestore();
    });
    _listeners.On(area, clsConfigurationAreaItemOptionsEvent::ITEM_OPTIONS,
                  [this] { HandleItemOptions(); });
    _listeners.On(area, clsConfigurationAreaItemRemoveEvent::ITEM_REMOVE,
                  [this](const clsConfigurationAreaItemRemoveEvent& event) {
                      // A tap on remove is ignored while another dialog holds the lock.
                      if (DisplayOverlay())
                          OpenAccessoryOptions(event._strName,
                                               clsController::ACCESSORY_STATE_REMOVE);
                  });

    // From here on IsInitialized is true, so the Back key asks before leaving and SaveState may
    // write or delete the file.
    _clsPartsList.emplace(_mveAppContainer._mvePartList, _clsController, nullptr, *this,
                          _services.systemBrowser, _services.saveDialog, _options.ENABLE_CPQ);
    _clsBrowser =
        MakeOwned<clsBrowser>(*this, _clsController, _services.reachability, _services.webEngine);

    _clsCPQ = MakeOwned<clsCPQ>(
        *this, _mveAppContainer._mveCPQ, _clsController,
        QuoteServices{_services.reachability, _services.secureStore, _services.storage});
    _listeners.On(*_clsCPQ, clsCPQEvent::BROWSE,
                  [this](const clsCPQEvent& event) { HandleCPQBrowseEvent(event); });
    _listeners.On(*_clsCPQ, clsCPQEvent::LOGIN, [this] { _clsController.DisplayLogInWarning(); });
    // Its dialogs use the same overlay as those of the controller.
    ServeDialogOverlay(*_clsCPQ);

    _clsSendInfo =
        MakeOwned<clsSendInfo>(*this, _clsController, _services.storage, _services.mailComposer);
}

void clsMainAndroid::LoadProductMenu()
{
    LoadMenu(_clsController.BuildProductMenu(), "MenuTypePrimaryTitle");
}

void clsMainAndroid::LoadAccessoryMenu()
{
    LoadMenu(_clsController.BuildAccessoryMenu(), "MenuTypeSecondaryTitle");
}

// Replaces whatever menu is up. The old one goes even if there are no tiles, and then no menu is
// left.
void clsMainAndroid::LoadMenu(MenuItems tiles, const char* titleKey)
{
    _clsScrollingMenu.reset();
    if (tiles.empty())
        return;

    mveScrollingMenu& strip = _mveAppContainer._mveScrollingMenu;
    strip.lblHeaderText.SetHtml(_clsController.Text(titleKey));
    _clsScrollingMenu =
        MakeOwned<clsScrollingMenu>(strip, std::move(tiles), _clsController._intProfile);
    clsScrollingMenu& menu = *_clsScrollingMenu;
    // Hooked before LoadMenu is called, so that LOADED is not missed however soon it comes. The
    // menu is drawn only at that point, and the flag lets the start-up poll move on.
    _listeners.On(menu, clsScrollingMenuScrollEvent::LOADED, [this, &menu] {
        menu.DrawMenu();
        _blnMenuLoaded = true;
    });
    _listeners.On(menu, clsScrollingMenuItemAddEvent::ITEM_ADD,
                  [this](const clsScrollingMenuItemAddEvent& event) { AddItem(event._strName); });
    _listeners.On(menu, clsScrollMenuDragEvent::DRAG_ITEM,
                  [this](const clsScrollMenuDragEvent& event) { HandleDragItem(event); });
    menu.LoadMenu();
}

} // namespace mirelta
