#pragma once

#include "catalogue/app_settings.h"
#include "platform/core/timer.h"
#include "platform/services/reachability.h"
#include "platform/services/soap_client.h"
#include "sharing/quote_credentials.h"
#include "sharing/quote_views.h"
#include "workspace/parts_row.h"

namespace mirelta {

struct clsCPQEvent {
    /// Open the address in `_strData`.
    static constexpr EventType<clsCPQEvent> BROWSE{"browse"};
    /// A quote was asked for while logged out.
    static constexpr EventType<clsCPQEvent> LOGIN{"login"};
    QString _strData;
};

struct QuoteServices {
    Reachability& reachability;
    SecureStore& secureStore;
    const PrivateStorage& storage;
    /// For each request.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

/// The client of the quote service, and the driver of its panel. It sends `clsCPQEvent`s, and a
/// pair of `clsOverlayEvent`s around each request. While one request is in flight, another is
/// ignored.
class clsCPQ : public EventDispatcher {
public:
    clsCPQ(View& container, mveCPQ& panel, const AppSettings& settings,
           const QuoteServices& services);

    /// Stops the slide, the monitor and any request. Nothing more is sent, not even the lowering
    /// of the overlay.
    void Dispose();
    void Destroy() override { Dispose(); }

    bool ConnectionAvailable() const { return _blnHTTPAvailable; }
    void LoadWebService();
    /// Refreshes the panel for the present state and reachability.
    void HandleControls();
    /// Slides the panel in.
    void ShowDialog();

    /// With the texts of the login fields.
    void LogIn();
    /// Also deletes the saved credentials, and empties the password field.
    void LogOut();
    /// True if some are saved. The automatic login is armed when their password arrives.
    bool LoadCredentials();
    void SaveCredentials();

    /// While logged out, `rows` is kept until the next login or log-out, and read only then.
    void CreateQuote(const PartsRows& rows);
    QByteArray CreateNewQuoteXML(const PartsRows& rows) const;
    /// Asks for the lines of the quote just created.
    void FindQuote();
    void DisplayQuoteDetails(XmlElement result);

    /// Empty unless the key and vector texts are ASCII and not empty.
    static QString EncryptUsername(const QString& data, const QString& key, const QString& vector);

    bool _blnLoggedIn = false;
    /// The rows of the quote that waits for a login, if one does.
    const PartsRows* _aryItems = nullptr;
    /// As the service gave it.
    QString _strQuoteLink;
    std::vector<QuoteLine> _aryData;

private:
    enum State { STATE_LOGIN = 1, STATE_CREATE_QUOTE, STATE_QUOTE_DETAILS };
    enum Move { MOVE_NONE, MOVE_HIDE, MOVE_SHOW };
    enum Visibility { STATE_HIDDEN, STATE_VISIBLE };

    struct Operation {
        const char* name;
        /// Where the result is a document inside the response, the field that tells of a refusal.
        /// Null where it is the response itself.
        const char* verdict;
        void (clsCPQ::*read)(XmlElement result);
    };

    // quote_client.cpp
    void HandleReachability(bool available);
    void HandleDescriptionLoaded();
    /// The account and the password go before `arguments`.
    void Send(const Operation& operation, std::vector<SoapArgument> arguments = {});
    void HandleResponse(XmlElement response);
    void HandleFault(const QString& faultString);
    /// A field of a result, which may be all that the result is.
    static XmlElement FieldOf(XmlElement result, const char* name);

    // quote_login.cpp
    void LogInAutomatically();
    void HandleLoginResult(XmlElement result);
    /// A log-out that leaves the saved credentials.
    void EndSession();

    // quote_creation.cpp
    static bool IsRefusal(XmlElement result);
    void HandleQuoteResult(XmlElement response);
    void HandleLinesResult(XmlElement result);
    void ForgetQuote();
    void ShowQuoteTitle();
    void ListLines(std::vector<QuoteLine> lines);
    void ViewQuote();

    // quote_panel.cpp
    void SetUpPanel();
    void SetStatus(const QString& key);
    void ShowError(const QString& key, const QString& detail);
    void ClearMessages();
    /// Gives the field the keyboard and selects its text, unless the panel is hidden.
    void Focus(TextInput& field);
    void StartSlide(Visibility from, Move direction);
    void StepSlide();

    View& _container;
    mveCPQ& _panel;
    mveCPQLogin& _login = _panel._mveCPQLogin;
    mveCPQQuoteDetails& _details = _panel._mveCPQQuoteDetails;
    const AppSettings& _settings;
    SavedCredentials _saved;
    const Owned<SoapClient> _service;
    const Owned<ReachabilityMonitor> _monitor;

    State _intState = STATE_LOGIN;
    /// That of the request in flight.
    std::optional<Operation> _operation;
    bool _blnHTTPAvailable = false;
    bool _blnWebServiceLoaded = false;
    bool _blnAutoLogin = false;
    /// The saved ones until the automatic login, then those of the last login request.
    QString _strUsername;
    QString _strPassword;
    QString _strQuoteNumber;

    Visibility _intVisibleStatus = STATE_HIDDEN;
    Move _intMoveDirection = MOVE_NONE;
    Timer _tmrMoveDialogTimer;
};

} // namespace mirelta
