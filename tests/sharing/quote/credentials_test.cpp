/*
 * Runs the client through saves, restarts, refusals and log-outs, and checks what is left of a
 * saved login. Such a login has two halves: a file in the private storage that names the user, and
 * an entry in the secure store that holds the password. The tests seed or produce these halves,
 * start the client through the fixture, and look at the storage and the store directly. Both
 * outlive the client, which is what makes a second start see the results of the first.
 */
#include "fixture.h"

namespace mirelta::test {
namespace {

struct QuoteCredentials : QuoteTest {
    void Save(const QString& password = PASSWORD)
    {
        ASSERT_TRUE(storage.Write(FILE_NAME, CredentialsFile("ada")));
        secrets.entries[ENTRY] = password;
    }

    bool AreSaved() const { return storage.Exists(FILE_NAME) && secrets.entries.contains(ENTRY); }
    // Not the opposite of AreSaved: with one half left over, both are false, so a test of either
    // notices a half-finished save or deletion.
    bool AreGone() const { return !storage.Exists(FILE_NAME) && secrets.entries.isEmpty(); }
};

TEST_F(QuoteCredentials, TheAcceptedOnesAreSavedForTheNextStartUntilTheLogOut)
{
    Open();
    screen.Tap("_chkSaveLogin");
    SendLogin();
    // The fields change while the login is under way, so the pair that gets saved has to be the
    // one that was sent.
    Login()._txtUsername.SetText("edited");
    Login()._txtPassword.SetText("meanwhile");
    AwaitAnswers();
    // The length is given because the literal starts with a zero byte, where a QByteArray made
    // from the pointer alone would end.
    EXPECT_EQ(storage.Read(FILE_NAME), QByteArray("\0\3ada\0\0", 7));
    EXPECT_EQ(secrets.entries.value(ENTRY), PASSWORD);

    Open();
    AwaitAnswers();
    ExpectStatus("CPQLoggedInMessage");
    // The counter runs on across starts: one overlay for the login by hand and one for the
    // automatic login.
    EXPECT_EQ(requests, 2);
    EXPECT_TRUE(AreSaved());
    screen.Tap("_btnLogOut");
    EXPECT_TRUE(AreGone());
    screen.Tap("_btnLogin");
    ExpectStatus("CPQNoCredentialsErrorMessage");
}

TEST_F(QuoteCredentials, SurviveARefusalAFaultAndGoingOfflineButNotAnUntickedLogin)
{
    Save("outdated");
    Open();
    AwaitAnswers();
    ExpectStatus("CPQLoginFailedMessage", QuoteService::REFUSAL);
    service.scripted["doUSeeMe"] = {500};
    LogIn();
    Report(false);
    Connect();
    ExpectStatus("CPQNoCredentialsErrorMessage");
    EXPECT_TRUE(AreSaved());

    service.scripted.clear();
    screen.Tap("_chkSaveLogin");
    LogIn();
    EXPECT_TRUE(AreGone());

    // The automatic login that follows a break in the connection respects that choice.
    CreateQuote();
    Report(false);
    Connect();
    AwaitAnswers();
    ExpectStatus("CPQLoggedInMessage");
    EXPECT_TRUE(AreGone());
}

TEST_F(QuoteCredentials, ALatePasswordLogsInUnlessTheUserHasActed)
{
    const std::pair<std::function<void()>, bool> cases[] = {
        {[] {}, true},
        {[&] { LogIn("bob", "wrong"); }, false},
        {[&] { client->LogOut(); }, false},
    };
    for (const auto& [act, logsIn] : cases) {
        Save();
        // Holds back the answer of the store, so that each act comes before the password does.
        secrets.Hold();
        Open();
        act();
        secrets.Release();
        // Lets the released password reach the client first. Without an overlay, AwaitAnswers
        // would return at once, before the automatic login has begun.
        Settle();
        AwaitAnswers();
        EXPECT_EQ(client->_blnLoggedIn, logsIn);
    }
}

TEST_F(QuoteCredentials, ADamagedFileIsDeletedWithItsPassword)
{
    const QByteArray whole = CredentialsFile("ada", "secret");
    // Tries every proper prefix, from the empty file to the one that lacks just its last byte. A
    // cut behind a complete user name counts as damage too.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        Save();
        ASSERT_TRUE(storage.Write(FILE_NAME, whole.first(length)));
        Start();
        EXPECT_TRUE(AreGone()) << length;
    }
}

TEST_F(QuoteCredentials, WithoutAStoreAClearPasswordIsUsedOnceAndASaveFails)
{
    secrets.available = false;
    ASSERT_TRUE(storage.Write(FILE_NAME, CredentialsFile("ada", PASSWORD)));
    Start();
    Settle();
    // The start alone takes the clear password out of the file, before there is any connection.
    // The client has to keep it in memory for the login below.
    EXPECT_EQ(storage.Read(FILE_NAME), CredentialsFile("ada"));
    Connect();
    AwaitAnswers();
    Settle();
    ExpectStatus("CPQLoggedInMessage");
    // The login succeeds, but its password cannot be stored, so the file with the name must go as
    // well.
    EXPECT_TRUE(AreGone());
}

} // namespace
} // namespace mirelta::test
