#pragma once

#include "controller/controller.h"
#include "sharing/browser.h"
#include "sharing/quote_client.h"
#include "sharing/send_info.h"
#include "shell/main_screen.h"
#include "shell/services.h"

namespace mirelta {

class ByteReader;

struct ShellOptions {
    /// Parts-list rows can be marked for a quote.
    bool ENABLE_CPQ = false;
    /// The configuration e-mail first offers to add document links.
    bool ENABLE_SEND_INFO = false;
    /// The period of the start-up poll.
    std::chrono::milliseconds TIMER_REFRESH_PERIOD{100};
    /// From a change of the list to its save: the frame that answers the tap comes first.
    std::chrono::milliseconds SAVE_DELAY = FRAME_PERIOD;
};

/// The app: the root view, which makes the components, wires them together and keeps the workflow's
/// state. It puts itself on the stage and starts at once.
class clsMainAndroid : public View {
public:
    static constexpr const char* DATA_CONFIG_FILE = "Data.xml";
    static constexpr const char* PRODUCT_FILE = "Norvale - Drives Products.xml";
    static constexpr const char* VERSION_FILE = "application.xml";
    static constexpr const char* SAVED_DATA_FILE = "ZOLTRAN.dat";

    clsMainAndroid(Stage& stage, const Services& services, const ShellOptions& options);

private:
    // Start-up and the menus: main_android_start_up.cpp
    void DrawSplash();
    void HandleDataCheckTimer();
    void Initialization();
    void FillTexts();
    void CreateComponents();
    bool IsInitialized() const { return _clsPartsList.has_value(); }
    void LoadProductMenu();
    void LoadAccessoryMenu();
    void LoadMenu(MenuItems tiles, const char* titleKey);

    // The three overlays and the exit dialog: main_android_overlays.cpp
    /// Takes the modal lock, which lets one dialog open at a time. False if it is taken already.
    bool DisplayOverlay();
    void RemoveOverlay();
    Owned<mveOverlay> RaiseOverlay();
    void ServeDialogOverlay(EventDispatcher& source);
    void HandleBackKey();
    void DisplayExit();
    void RemoveExit();

    /// Adds a result to the set of the open dialog. Whichever arrives drops the whole set.
    template <class Event>
    void Await(EventDispatcher& source, EventType<Event> result, std::function<void()> handler)
    {
        _dialogResults.On(source, result, [this, handler = std::move(handler)] {
            _dialogResults.Clear();
            handler();
        });
    }

    /// A result that releases the lock, and then perhaps does more.
    template <class Event>
    void AwaitClose(
        EventDispatcher& source, EventType<Event> result, std::function<void()> then = [] {})
    {
        Await(source, result, [this, then = std::move(then)] {
            RemoveOverlay();
            then();
        });
    }

    // Products, accessories and resets: main_android_workflow.cpp
    void AddItem(const QString& strName);
    void HandleDragItem(const clsScrollMenuDragEvent& event);
    void EndDrag();
    void AwaitOptions();
    void HandleControllerOptionsDialogOKEvent();
    void OpenAccessoryOptions(const QString& name, int accessoryState);
    void HandleLoadConfigurationArea();
    void HandleItemOptions();
    void EditProduct();
    void Reset();
    void ResetCurrent();
    void ResetApplication();
    void AddOperator();
    void StartNextConfiguration();
    /// The state that a Cancel would leave: while a placed product is edited, the one before.
    int& SettledState();

    // The other buttons: main_android_actions.cpp
    void HookButtons();
    template <class Event>
    void OpenDialog(void (clsController::*display)(), EventType<Event> closed);
    void HandleActivityMouseDownEvent();
    void HandleDistributorMouseDownEvent();
    void HandleSendInfoMouseDownEvent();
    void HandleEmailConfigurationMouseDownEvent();
    void BuildEmail();
    void HandleAddToQuoteMouseDownEvent();
    void HandleCPQBrowseEvent(const clsCPQEvent& event);

    // The saved-state file: main_android_saved_state.cpp
    void SaveState();
    void LoadState();
    bool RestoreConfiguration(ByteReader& stream);
    void AdvanceRestore();

    Stage& _stage;
    const Services _services;
    const ShellOptions _options;
    mveAppContainer& _mveAppContainer;
    clsController _clsController;

    // Made by Initialization, for the rest of the run.
    Owned<clsConfigurationArea> _clsConfigurationArea;
    std::optional<clsPartsList> _clsPartsList;
    Owned<clsBrowser> _clsBrowser;
    Owned<clsCPQ> _clsCPQ;
    Owned<clsSendInfo> _clsSendInfo;

    Owned<clsScrollingMenu> _clsScrollingMenu;
    bool _blnMenuLoaded = false;
    Owned<Shape> _shpSplash;
    Timer _tmrLoadCheck;

    int _intState = States::SELECTOR_STATE;
    /// Where a cancelled dialog returns to.
    int _intPreviousState = States::SELECTOR_STATE;
    /// The picture chains of the restore that have ended, and that it started.
    int _intRestoreCount = 0;
    int _intRestoreMaxCount = 0;
    /// Started whenever the user has changed the list, since a run may end without notice.
    Timer _tmrSave;
    /// The file could not be opened. It may be whole, so an empty list does not delete it.
    bool _blnSavedFileUnread = false;

    Owned<mveOverlay> _mveOverlay;
    Owned<mveOverlay> _mveDialogOverlay;
    Owned<mveOverlay> _mveExitDialogOverlay;
    Owned<mveExitDialog> _mveExitDialog;

    /// Unhooked while the lock is taken.
    Listeners _buttons;
    Listeners _dialogResults;
    Listeners _drag;
    Listeners _quotePage;
};

} // namespace mirelta
