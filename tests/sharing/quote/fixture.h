/*
 * Sets up the client with its panel, a scripted quote service, and storage, secrets and
 * reachability that live in the test. Start builds a fresh client on top of them, Connect makes it
 * load the description of the service, and SlideIn brings the panel into view; Open does the three
 * in this order. From then on the helpers type and tap as a user would. The overlay is the shared
 * signal for work in progress: the listeners create and remove it on the events of the client, and
 * AwaitAnswers waits until it is gone.
 */
#pragma once

#include "platform/core/byte_stream.h"
#include "sharing/quote_client.h"
#include "support/manual_reachability.h"
#include "support/memory_secure_store.h"
#include "support/quote_service.h"
#include "support/screen.h"
#include "support/settings.h"
#include "theme/overlay_event.h"

namespace mirelta::test {

inline PartsRow Row(const QString& number, std::optional<qint64> quantity, bool marked = true)
{
    // The number sits inside link markup, while the tests expect the bare number in the cart and
    // in the list. It is inserted unescaped.
    return {.Catalog = "<a href='https://parts.example/'><u>" + number + "</u></a>",
            .Quantity = quantity,
            .AddToQuote = marked};
}

inline QByteArray CredentialsFile(const QString& username, const QString& clearPassword = {})
{
    ByteWriter file;
    // Both strings are written even without a clear password; the second is then empty.
    file(username, clearPassword);
    return file.Bytes();
}

/// The client and its panel on a screen, with the overlay that the shell would raise.
class QuoteTest : public testing::Test {
protected:
    static constexpr const char* FILE_NAME = SavedCredentials::SAVED_CREDENTIALS;
    static constexpr const char* ENTRY = SavedCredentials::PASSWORD_ENTRY;
    static constexpr const char* PASSWORD = QuoteService::PASSWORD;

    QuoteTest() { settings.changed["CPQWebServiceURL"] = service.Address(); }

    /// As a new run of the app does.
    void Start()
    {
        // The client holds a reference to the panel, so it has to go before the assignment below
        // destroys the old panel.
        client.reset();
        panel = MakeOwned<mveCPQ>();
        screen.root.AddChild(*panel);
        client = MakeOwned<clsCPQ>(screen.root, *panel, settings,
                                   QuoteServices{reachability, *store, storage, timeout});
        // Raising and lowering must alternate. The count of raised overlays is not reset by a new
        // start.
        _listeners.On(*client, clsOverlayEvent::DISPLAY_DIALOG_OVERLAY, [this] {
            EXPECT_FALSE(overlay) << "raised twice";
            overlay = MakeOwned<mveOverlay>(screen.stage.Size());
            screen.root.AddChild(*overlay);
            ++requests;
        });
        _listeners.On(*client, clsOverlayEvent::REMOVE_DIALOG_OVERLAY, [this] {
            EXPECT_TRUE(overlay) << "lowered twice";
            overlay.reset();
        });
        _listeners.On(*client, clsCPQEvent::LOGIN, [this] { ++loginWarnings; });
        _listeners.On(*client, clsCPQEvent::BROWSE,
                      [this](const clsCPQEvent& event) { browsed << event._strData; });
    }

    void Report(bool reachable) { reachability.Report(settings.Text("CPQMonitorURL"), reachable); }

    /// Reports the service as reachable, and waits for its description.
    void Connect()
    {
        // A load enables the inputs, and shows in nothing else.
        Login()._btnLogin.SetEnabled(false);
        // If the button were still enabled from an earlier load, the wait would end before the new
        // description has arrived.
        Report(true);
        ASSERT_TRUE(WaitUntil([this] { return Login()._btnLogin.isEnabled(); }));
    }

    void SlideIn()
    {
        client->ShowDialog();
        ASSERT_TRUE(WaitUntil([this] { return panel->x() == 0; }));
    }

    void Open()
    {
        Start();
        Connect();
        SlideIn();
    }

    void Fill(TextInput& field, const QString& text)
    {
        // Typing adds to what a field holds, so the old text is removed first.
        field.SetText({});
        screen.Tap(field);
        screen.Type(text);
    }

    void SendLogin(const QString& username = "ada", const QString& password = PASSWORD)
    {
        Fill(Login()._txtUsername, username);
        Fill(Login()._txtPassword, password);
        screen.Tap("_btnLogin");
    }

    void AwaitAnswers()
    {
        // Returns at once when no overlay is up, so the request has to be under way before this
        // call.
        ASSERT_TRUE(WaitUntil([this] { return !overlay; }));
    }

    void LogIn(const QString& username = "ada", const QString& password = PASSWORD)
    {
        SendLogin(username, password);
        AwaitAnswers();
    }

    void CreateQuote()
    {
        client->CreateQuote(rows);
        AwaitAnswers();
    }

    /// `detail` is a part of the error text, which comes with the alert icon.
    void ExpectStatus(const QString& key, const std::optional<QString>& detail = std::nullopt)
    {
        // An empty detail is not the same as none: it demands a visible alert icon, whereas
        // without a detail the icon must be hidden and the error text empty.
        EXPECT_EQ(panel->_txtStatusMessage.Text(), settings.Text(key));
        EXPECT_EQ(panel->_mveAlertIcon.isVisible(), detail.has_value());
        if (detail)
            EXPECT_THAT(panel->_txtErrorMessage.Text(), HasText(*detail));
        else
            EXPECT_EQ(panel->_txtErrorMessage.Text(), "");
    }

    mveCPQLogin& Login() { return panel->_mveCPQLogin; }

    Screen screen;
    Settings settings;
    QuoteService service;
    ManualReachability reachability;
    MemorySecureStore secrets;
    // A pointer, so that a test can put another store in place. Like the timeout, it is handed
    // over in Start and has to be set before that.
    SecureStore* store = &secrets;
    QTemporaryDir folder;
    PrivateStorage storage{folder.path()};
    std::chrono::milliseconds timeout = std::chrono::seconds(50);
    // The middle row is not marked, so a quote has just the first and the last one, with the
    // quantities 2 and 12.
    PartsRows rows{Row("KD50-4T-0100", 2), Row("NA-MK-502", 1, false), Row("NA-KP-210", 12)};

    // Members are destroyed in reverse order, so the client goes before the panel that it refers
    // to.
    Owned<mveCPQ> panel;
    Owned<clsCPQ> client;
    Owned<mveOverlay> overlay;
    int requests = 0;
    int loginWarnings = 0;
    QStringList browsed;

private:
    // Declared last and so destroyed first: no callback can run while the client, the overlay or
    // the counters are being destroyed.
    Listeners _listeners;
};

} // namespace mirelta::test
