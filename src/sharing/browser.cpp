/*
 * Opens a web view below a toolbar, keeps the toolbar in step with its loading and history, and
 * records whether the app is online. The two are created together on the first display and dropped
 * together on closing, and the handlers between rely on both being there. The end of a load, a
 * failure to open and a closing are all reported as events.
 */
#include "sharing/browser.h"

#include "platform/ui/stage.h"
#include "theme/message_box.h"

namespace mirelta {

namespace {
constexpr DropShadow TOOLBAR_SHADOW{
    .colour = QColor(0, 0, 0, 128), .blur = 10, .degrees = 90, .distance = 10};
}

clsBrowser::clsBrowser(View& containerObject, const AppSettings& settings,
                       Reachability& reachability, WebEngine& webEngine)
    : _containerObject(containerObject), _settings(settings), _webEngine(webEngine),
      _monitor(reachability.Watch(settings.Text("MonitorURL")))
{
    _listeners.On(*_monitor, ReachabilityEvent::STATUS,
                  [this](const ReachabilityEvent& event) { _blnHTTPAvailable = event.available; });
}

void clsBrowser::DisplayBrowserDialog(const QString& strURL)
{
    // An open browser is used again, and just loads the new address.
    if (!_webView && !Open()) {
        Dispatch(clsBrowserEvent::LOAD_ABANDONED);
        return;
    }
    RefreshHistoryButtons();
    _webView->Load(strURL);
}

void clsBrowser::HandleBrowserView(bool blnVisible)
{
    // The toolbar stays in its container while the web view is hidden.
    if (_webView)
        _webView->SetVisible(blnVisible);
}

void clsBrowser::RemoveBrowserDialog()
{
    // Both are gone before the event goes out, so a listener that displays a page again starts
    // from a closed browser. The event is dispatched even if nothing was open.
    _mveBrowserToolbar.reset();
    _webView.reset();
    Dispatch(clsBrowserEvent::LOAD_ABANDONED);
}

void clsBrowser::Destroy()
{
    EventDispatcher::Destroy();
    RemoveBrowserDialog();
    _monitor.reset();
}

bool clsBrowser::Open()
{
    // The container must be on a stage by now, as the pointer is used unchecked.
    Stage& stage = *_containerObject.GetStage();
    // On a stage of 800 by 600 the page gets 800 by 544, starting at y 56.
    const QRect viewport = QRect({0, 0}, stage.Size()).adjusted(0, mveBrowserToolbar::HEIGHT, 0, 0);
    WebEngine::Result made = _webEngine.MakeView(stage.Window(), viewport);
    if (!made.view) {
        clsMessageBox::Show("The browser cannot be opened. " + made.error, _containerObject);
        return false;
    }
    // Keys that the page does not use must not work a control that it covers.
    stage.SetFocus(nullptr);

    _webView = std::move(made.view);
    // These handlers use the toolbar, which is made further down. That is in time, because
    // `DisplayBrowserDialog` starts the load after `Open` has returned.
    _listeners.On(*_webView, WebViewEvent::LOCATION_CHANGING,
                  [this] { _mveBrowserToolbar->_mveBusy.show(); });
    _listeners.On(*_webView, WebViewEvent::LOAD_COMPLETE,
                  [this] { HandleLoadEnded(clsBrowserEvent::LOAD_COMPLETE); });
    _listeners.On(*_webView, WebViewEvent::LOAD_ERROR,
                  [this] { HandleLoadEnded(clsBrowserEvent::LOAD_ABANDONED); });
    DisplayToolbar();
    return true;
}

void clsBrowser::DisplayToolbar()
{
    _mveBrowserToolbar = MakeOwned<mveBrowserToolbar>();
    mveBrowserToolbar& toolbar = *_mveBrowserToolbar;
    toolbar.lblHeaderText.SetHtml(_settings.Text("BrowserHeaderText"));
    // Other profiles keep the width that the toolbar's constructor sets.
    if (_settings._intProfile == Profiles::PROFILE_ANDROID)
        toolbar.SetWidth(_containerObject.GetStage()->Size().width());
    toolbar.SetDropShadow(TOOLBAR_SHADOW);
    _containerObject.AddChild(toolbar);

    _listeners.On(toolbar._btnClose, PointerEvent::PRESS, [this] { RemoveBrowserDialog(); });
    _listeners.On(toolbar._btnBack, PointerEvent::PRESS, [this] { HandleBackButton(); });
    _listeners.On(toolbar._btnForward, PointerEvent::PRESS, [this] { HandleForwardButton(); });
}

void clsBrowser::RefreshHistoryButtons()
{
    const auto frame = [](bool enabled) {
        return enabled ? View::NORMAL_FRAME : btnHistory::DISABLED_FRAME;
    };
    _mveBrowserToolbar->_btnBack.GotoFrame(frame(_webView->CanGoBack()));
    _mveBrowserToolbar->_btnForward.GotoFrame(frame(_webView->CanGoForward()));
}

void clsBrowser::HandleBackButton()
{
    // The disabled frame changes the button's look but does not stop presses, so the check is
    // needed here.
    if (!_webView->CanGoBack())
        return;
    _mveBrowserToolbar->_mveBusy.show();
    _webView->GoBack();
}

void clsBrowser::HandleForwardButton()
{
    if (!_webView->CanGoForward())
        return;
    _mveBrowserToolbar->_mveBusy.show();
    _webView->GoForward();
}

void clsBrowser::HandleLoadEnded(EventType<clsBrowserEvent> outcome)
{
    // Dispatching comes last, since a listener may close the browser and so destroy the toolbar
    // and web view used here.
    _mveBrowserToolbar->_mveBusy.hide();
    RefreshHistoryButtons();
    Dispatch(outcome);
}

} // namespace mirelta
