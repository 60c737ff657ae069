#pragma once

#include "catalogue/app_settings.h"
#include "platform/services/reachability.h"
#include "platform/services/web_view.h"
#include "sharing/browser_toolbar.h"

namespace mirelta {

struct clsBrowserEvent {
    /// After every page that has loaded, however it was reached.
    static constexpr EventType<clsBrowserEvent> LOAD_COMPLETE{"loadComplete"};
    /// Whoever waits for a page waits in vain: it failed to load, there is no web view to show it,
    /// or the browser has closed. `DisplayBrowserDialog` may send this before it returns.
    static constexpr EventType<clsBrowserEvent> LOAD_ABANDONED{"loadAbandoned"};
};

/// The in-app browser, a toolbar above a web view, and the app's knowledge of being online.
class clsBrowser : public EventDispatcher {
public:
    clsBrowser(View& containerObject, const AppSettings& settings, Reachability& reachability,
               WebEngine& webEngine);

    /// As last reported; false before the first report.
    bool ConnectionAvailable() const { return _blnHTTPAvailable; }

    /// Opens the browser unless it is open. If that fails, a message box says why.
    void DisplayBrowserDialog(const QString& strURL);
    /// The web view covers every other view, so it must be hidden while a dialog is up.
    void HandleBrowserView(bool blnVisible);
    void RemoveBrowserDialog();

    void Dispose() { Destroy(); }
    void Destroy() override;

private:
    bool Open();
    void DisplayToolbar();
    void RefreshHistoryButtons();
    void HandleBackButton();
    void HandleForwardButton();
    void HandleLoadEnded(EventType<clsBrowserEvent> outcome);

    View& _containerObject;
    const AppSettings& _settings;
    WebEngine& _webEngine;
    Owned<ReachabilityMonitor> _monitor;
    bool _blnHTTPAvailable = false;
    // Both or neither.
    Owned<mveBrowserToolbar> _mveBrowserToolbar;
    Owned<WebView> _webView;
};

} // namespace mirelta
