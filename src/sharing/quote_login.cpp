/*
 * Moves the quote client between logged out and logged in. LogIn sends the typed or saved login,
 * and HandleLoginResult either shows the refusal or opens the session, settles whether the login
 * is kept, and resumes a quote that was waiting for it. EndSession undoes all this and also stops
 * a request in progress.
 */
#include "sharing/quote_client.h"

#include "theme/overlay_event.h"

#include <utility>

namespace mirelta {

namespace {

constexpr const char* REASON = "REASON";

/// Its own text and that of every element within it.
QString WholeText(XmlElement element)
{
    QStringList texts{element.Text()};
    for (const XmlElement child : element.Children())
        texts << WholeText(child);
    // Empty texts would leave stray spaces: "", "Bad" and "login" give "Bad login".
    texts.removeAll(QString());
    return texts.join(' ');
}

} // namespace

bool clsCPQ::LoadCredentials()
{
    return _saved.Load([this](const QString& username, const QString& password) {
        _strUsername = username;
        _strPassword = password;
        _blnAutoLogin = true;
        // Before the service is loaded, only _blnAutoLogin records that a login is due.
        if (_blnWebServiceLoaded) {
            HandleControls();
            // LogIn reads the text fields, not the two members set above, so the fields must be
            // filled by now.
            LogInAutomatically();
        }
    });
}

void clsCPQ::SaveCredentials()
{
    _saved.Save(_strUsername, _strPassword);
}

void clsCPQ::LogInAutomatically()
{
    // A user who is logged in has made the choice, and cannot see the box.
    if (!_blnLoggedIn)
        _login._chkSaveLogin.SetSelected(true);
    LogIn();
}

void clsCPQ::LogIn()
{
    _login._btnLogin.GotoFrame(View::NORMAL_FRAME);
    if (_operation)
        return;
    for (TextInput* field : {&_login._txtUsername, &_login._txtPassword}) {
        if (field->Text().isEmpty()) {
            SetStatus("CPQNoCredentialsErrorMessage");
            return Focus(*field);
        }
    }

    // A saved login arriving later would overwrite the name and password taken from the fields
    // below.
    _saved.AbandonLoad();
    _strUsername = _login._txtUsername.Text();
    _strPassword = _login._txtPassword.Text();
    ClearMessages();
    Send({.name = "doUSeeMe", .verdict = REASON, .read = &clsCPQ::HandleLoginResult});
}

void clsCPQ::HandleLoginResult(XmlElement result)
{
    const XmlElement reason = FieldOf(result, REASON);
    // The service gives a reason only when it refuses, either as text or as nested elements.
    if (!reason.Text().isEmpty() || !reason.Children().empty()) {
        ShowError("CPQLoginFailedMessage", WholeText(reason));
        return Focus(_login._txtUsername);
    }

    _blnLoggedIn = true;
    SetStatus("CPQLoggedInMessage");
    _panel._mveCPQLoggedIn._txtUsername.SetText(_strUsername);
    if (_login._chkSaveLogin.IsSelected())
        SaveCredentials();
    else
        _saved.Delete();
    _intState = STATE_CREATE_QUOTE;
    HandleControls();
    if (_aryItems)
        CreateQuote(*_aryItems);
}

void clsCPQ::LogOut()
{
    _saved.Delete();
    _login._txtPassword.SetText({});
    EndSession();
}

void clsCPQ::EndSession()
{
    _intState = STATE_LOGIN;
    _blnLoggedIn = false;
    _aryItems = nullptr;
    _strPassword.clear();
    ForgetQuote();
    ListLines({});
    _panel._mveCPQLoggedIn._txtUsername.SetText({});
    _panel.ShowLogin(true);
    // This empties the status field too, so it has to come before the new status.
    ClearMessages();
    SetStatus("CPQLoggedOutMessage");

    _service->Abandon();
    // _operation is emptied before the event goes out, so listeners find no request in progress.
    // With no request there is no overlay to remove.
    if (std::exchange(_operation, std::nullopt))
        Dispatch(clsOverlayEvent::REMOVE_DIALOG_OVERLAY);
}

} // namespace mirelta
