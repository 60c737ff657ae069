/*
 * Connects to the quote service and carries its requests from call to result. Being reachable
 * leads to loading the service's description, and that load opens the login. `Send` records an
 * operation, raises the overlay and calls the service. The response is unwrapped and passed to the
 * reader that the recorded operation names, while a fault or an unreadable response ends the
 * session. As one member holds the operation, it can describe a single request at a time.
 */
#include "sharing/quote_client.h"

#include "theme/overlay_event.h"

#include <utility>

namespace mirelta {

namespace {

// The interval between two steps of the panel's slide.
constexpr std::chrono::milliseconds MOVE_TIMER_VALUE{10};

/// The document that a response's value holds as text.
XmlDocument ParseValue(XmlElement value)
{
    // The byte-order mark overrules whatever encoding the text declares.
    return XmlDocument::Parse("\xEF\xBB\xBF" + value.Text().toUtf8(), {}).WithoutNamespaces();
}

XmlElement FirstChild(XmlElement parent)
{
    const XmlList children = parent.Children();
    return children.empty() ? XmlElement() : children.front();
}

/// The root of a document that came as elements: the one element, or the value that holds its
/// fields. Null if it is neither.
XmlElement RootIn(XmlElement value, const char* verdict)
{
    // A lone child is taken as the root, even if it is itself the verdict field; `FieldOf` allows
    // for that.
    if (value.Children().size() == 1)
        return FirstChild(value);
    return value.First(verdict) ? value : XmlElement();
}

} // namespace

clsCPQ::clsCPQ(View& container, mveCPQ& panel, const AppSettings& settings,
               const QuoteServices& services)
    : _container(container), _panel(panel), _settings(settings),
      _saved(services.storage, services.secureStore),
      _service(MakeOwned<SoapClient>(settings.Text("CPQWebServiceURL"), services.timeout)),
      _monitor(services.reachability.Watch(settings.Text("CPQMonitorURL"))),
      _tmrMoveDialogTimer(MOVE_TIMER_VALUE, [this] { StepSlide(); })
{
    SetUpPanel();
    _listeners.On(*_service, SoapEvent::LOAD, [this] { HandleDescriptionLoaded(); });
    _listeners.On(*_service, SoapEvent::RESULT,
                  [this](const SoapEvent& event) { HandleResponse(event.response); });
    _listeners.On(*_service, SoapEvent::FAULT,
                  [this](const SoapEvent& event) { HandleFault(event.faultString); });
    _listeners.On(*_monitor, ReachabilityEvent::STATUS,
                  [this](const ReachabilityEvent& event) { HandleReachability(event.available); });
    LoadCredentials();
}

void clsCPQ::Dispose()
{
    _tmrMoveDialogTimer.Stop();
    _saved.AbandonLoad();
    // These two are shut down but stay allocated until the client itself is deleted.
    _monitor->Destroy();
    _service->Destroy();
    EventDispatcher::Destroy();
}

void clsCPQ::HandleReachability(bool available)
{
    _blnHTTPAvailable = available;
    if (available)
        return LoadWebService();
    _blnWebServiceLoaded = false;
    HandleControls();
}

void clsCPQ::LoadWebService()
{
    // Once the description is loaded, further reports of being online change nothing here.
    if (!_service->CanLoad())
        HandleControls();
    else if (!_blnWebServiceLoaded)
        _service->LoadDescription();
}

void clsCPQ::HandleDescriptionLoaded()
{
    // Only a load enables the login inputs, so the next reachable report must lead to another.
    if (!_blnHTTPAvailable)
        return;
    _blnWebServiceLoaded = true;
    _intState = STATE_LOGIN;
    HandleControls();
    if (_blnAutoLogin)
        LogInAutomatically();
}

void clsCPQ::HandleControls()
{
    if (!_blnHTTPAvailable) {
        // Losing the connection ends the session, except while quote details are shown: then just
        // the status text changes.
        if (_intState != STATE_QUOTE_DETAILS) {
            EndSession();
            for (View* input : _login.Inputs())
                input->SetEnabled(false);
        }
        SetStatus("CPQWebServiceNotAvailableMessage");
    } else if (_intState == STATE_LOGIN) {
        _panel.show();
        for (View* input : _login.Inputs())
            input->SetEnabled(true);
        Focus(_login._txtUsername);
        if (_blnAutoLogin) {
            _login._txtUsername.SetText(_strUsername);
            _login._txtPassword.SetText(_strPassword);
        }
    } else if (_intState == STATE_CREATE_QUOTE) {
        _panel.ShowLogin(false);
        _details._txtTitle.SetText({});
    }
}

void clsCPQ::Send(const Operation& operation, std::vector<SoapArgument> arguments)
{
    // User "user" in domain "shop" is sent as "user#shop".
    const QString account = _strUsername + '#' + _settings.Text("CPQDomain");
    arguments.insert(arguments.begin(), {account, _strPassword});
    // This replaces any operation still recorded, so callers must not get here while a request is
    // in flight. It is set before the call because the response is read by it.
    _operation = operation;
    Dispatch(clsOverlayEvent::DISPLAY_DIALOG_OVERLAY);
    _service->Call(operation.name, arguments);
}

void clsCPQ::HandleResponse(XmlElement response)
{
    // Declared out here so that the document outlives the reader's call, as `result` may be its
    // root.
    XmlDocument parsed;
    XmlElement result = response;
    if (_operation->verdict) {
        const XmlElement value = FirstChild(response);
        parsed = ParseValue(value);
        // The value may hold its document as text or as elements. Text is tried first, and
        // elements are the fallback when it does not parse.
        result = parsed.Ok() ? parsed.Root() : RootIn(value, _operation->verdict);
    }
    if (!result)
        return HandleFault(SoapEvent::UNREADABLE);

    // The operation is cleared and the overlay lowered before the reader runs. A reader may send
    // the next request, whose operation and overlay would otherwise be wiped out here.
    const auto read = std::exchange(_operation, std::nullopt)->read;
    Dispatch(clsOverlayEvent::REMOVE_DIALOG_OVERLAY);
    (this->*read)(result);
}

XmlElement clsCPQ::FieldOf(XmlElement result, const char* name)
{
    const XmlElement field = result.First(name);
    // For a field "id", both a result that contains "id" and a result that is "id" give that
    // element. If neither fits, the null from the search is returned.
    return !field && result.Name() == name ? result : field;
}

void clsCPQ::HandleFault(const QString& faultString)
{
    // The saved credentials survive this, unlike with `LogOut`.
    EndSession();
    ShowError("CPQWebServiceErrorMessage", faultString);
}

} // namespace mirelta
