/*
 * Runs the client against a real keyring daemon on the session bus instead of the store in memory.
 * The single test leads the daemon through its states in a fixed order: not running, running
 * without an entry, holding a password, and locked. In each state it starts the client and
 * compares the file in the storage with what a direct read of the keyring returns. The order
 * matters, since each step builds on what the one before left in the keyring.
 */
#include "fixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QProcess>

namespace mirelta::test {
namespace {

constexpr const char* SECRETS = "org.freedesktop.secrets";

/// One story, since a process keeps its connection to the keyring.
struct QuoteKeyring : QuoteTest {
    using Outcome = SecureStore::Outcome;

    ~QuoteKeyring() override
    {
        daemon.terminate();
        daemon.waitForFinished();
    }

    void StartKeyring()
    {
        qunsetenv("GNOME_KEYRING_CONTROL"); // would lead to the user's own keyring
        daemon.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        daemon.write("keyring password");
        // The daemon reads the password from its standard input up to the end, so the channel has
        // to be closed.
        daemon.closeWriteChannel();
        // A started process does not yet answer. Only once its name is registered on the bus can a
        // request reach it.
        ASSERT_TRUE(WaitUntil([] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(SECRETS).value();
        }));
    }

    static void LockKeyring()
    {
        QDBusMessage lock = QDBusMessage::createMethodCall(
            SECRETS, "/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "Lock");
        // The method takes a list of object paths; the alias stands for whichever collection is
        // the default one.
        lock << QVariant::fromValue(
            QList{QDBusObjectPath("/org/freedesktop/secrets/aliases/default")});
        ASSERT_EQ(QDBusConnection::sessionBus().call(lock).errorMessage(), "");
    }

    /// Also waits for the requests before it.
    std::pair<Outcome, QString> Stored()
    {
        QObject receiver;
        std::optional<std::pair<Outcome, QString>> stored;
        keychain.Read(ENTRY, receiver, [&](Outcome outcome, const QString& secret) {
            stored = {outcome, secret};
        });
        EXPECT_TRUE(WaitUntil([&] { return stored.has_value(); }));
        // If the wait has failed, this throws and ends the test instead of returning a made-up
        // outcome.
        return stored.value();
    }

    void ExpectAutomaticLogin()
    {
        Open();
        // The password arrives from the keyring some time after the start, when an overlay may not
        // be up yet, so the login itself is awaited.
        ASSERT_TRUE(WaitUntil([&] { return client->_blnLoggedIn; }));
        EXPECT_EQ(Stored(), std::pair(Outcome::Done, QString(PASSWORD)));
        EXPECT_EQ(storage.Read(FILE_NAME), CredentialsFile("ada"));
    }

    void ExpectAStartToKeepTheFile(Outcome outcome, bool kept)
    {
        // The file names a user but has no password, so its fate depends on the keyring alone.
        // Stored is called before the check because the client has to get its own answer first.
        ASSERT_TRUE(storage.Write(FILE_NAME, CredentialsFile("ada")));
        Start();
        EXPECT_EQ(Stored().first, outcome);
        EXPECT_EQ(storage.Exists(FILE_NAME), kept);
    }

    KeychainStore keychain;
    QProcess daemon;
};

TEST_F(QuoteKeyring, KeepsThePasswordAcrossStarts)
{
    if (!qEnvironmentVariableIsSet("MIRELTA_PRIVATE_BUS"))
        GTEST_SKIP() << "Run it through ctest, which gives it a session bus of its own.";
    store = &keychain;
    // No daemon runs yet. A store that cannot be asked proves nothing about the password, so the
    // file stays, whereas the Missing below deletes it.
    ExpectAStartToKeepTheFile(Outcome::Unavailable, true);

    StartKeyring();
    ExpectAStartToKeepTheFile(Outcome::Missing, false);

    Open();
    screen.Tap("_chkSaveLogin");
    LogIn();
    ExpectAutomaticLogin();
    screen.Tap("_btnLogOut");
    EXPECT_EQ(Stored().first, Outcome::Missing);

    // The log-out has emptied the keyring, so the password can come only from this file. The login
    // must move it into the keyring and leave the bare name behind.
    ASSERT_TRUE(storage.Write(FILE_NAME, CredentialsFile("ada", PASSWORD)));
    ExpectAutomaticLogin();

    LockKeyring();
    // The password is still there but cannot be read while locked, so the file must survive.
    ExpectAStartToKeepTheFile(Outcome::Unavailable, true);
}

} // namespace
} // namespace mirelta::test
