/*
 * Looks after the overlays that cover the screen and the dialog that asks before leaving. The
 * first overlay is also the modal lock: while it exists the page is blurred and its buttons are
 * unhooked. The exit dialog has an overlay of its own and leaves the lock alone, so it can come up
 * over another dialog and go again without disturbing it.
 */
#include "shell/main_android.h"

#include "options/dialog_placement.h"
#include "platform/ui/stage.h"

namespace mirelta {

namespace {
constexpr qreal BLUR = 10;
}

// The caller must keep the result, since the overlay lasts only as long as its owner.
Owned<mveOverlay> clsMainAndroid::RaiseOverlay()
{
    auto overlay = MakeOwned<mveOverlay>(_stage.Size());
    AddChild(*overlay);
    return overlay;
}

bool clsMainAndroid::DisplayOverlay()
{
    if (_mveOverlay)
        return false;
    _mveOverlay = RaiseOverlay();
    _mveAppContainer._page.SetBlur(BLUR, 3);
    _buttons.Clear();
    return true;
}

void clsMainAndroid::RemoveOverlay()
{
    _mveOverlay.reset();
    _mveAppContainer._page.ClearFilters();
    HookButtons();
}

void clsMainAndroid::ServeDialogOverlay(EventDispatcher& source)
{
    // Requests are not counted. The controller and the quote component share one overlay, a second
    // request changes nothing, and a single removal takes it away.
    _listeners.On(source, clsOverlayEvent::DISPLAY_DIALOG_OVERLAY, [this] {
        if (!_mveDialogOverlay)
            _mveDialogOverlay = RaiseOverlay();
    });
    _listeners.On(source, clsOverlayEvent::REMOVE_DIALOG_OVERLAY,
                  [this] { _mveDialogOverlay.reset(); });
}

void clsMainAndroid::HandleBackKey()
{
    if (!IsInitialized())
        _stage.Exit(); // there are no texts to ask with, and there is nothing to lose
    else if (!_mveExitDialog)
        DisplayExit();
}

void clsMainAndroid::DisplayExit()
{
    EndDrag();
    _mveExitDialogOverlay = RaiseOverlay();
    _mveExitDialogOverlay->SetBlur(BLUR, 1);
    // Must be matched by the call with true in RemoveExit, which both buttons go through.
    _clsBrowser->HandleBrowserView(false);

    _mveExitDialog = MakeOwned<mveExitDialog>();
    mveExitDialog& dialog = *_mveExitDialog;
    dialog.lblHeaderText.SetHtml(_clsController.Text("ExitDialogText"));
    dialog._btnOK.lblButtonText.SetHtml(_clsController.Text("OKButtonText"));
    dialog._btnCancel.lblButtonText.SetHtml(_clsController.Text("CancelButtonText"));
    ScaleToStage(dialog, _stage);
    CentreOnStage(dialog, _stage, Centring::WholePixels);
    AddChild(dialog);

    _listeners.On(dialog._btnCancel, PointerEvent::CLICK, [this] { RemoveExit(); });
    _listeners.On(dialog._btnOK, PointerEvent::CLICK, [this] {
        RemoveExit();
        _stage.Exit(); // its notification saves the state
    });
}

void clsMainAndroid::RemoveExit()
{
    _mveExitDialog.reset();
    _mveExitDialogOverlay.reset();
    _clsBrowser->HandleBrowserView(true);
}

} // namespace mirelta
