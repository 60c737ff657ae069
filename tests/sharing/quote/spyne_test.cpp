/*
 * Compares the client with software that does not share its code: the openssl tool for the login
 * token, and a SOAP server in Python for the requests. The token test encrypts the same input both
 * ways. The server tests start the script as a child process, learn its port from its first line
 * of output, and point the client to it through the settings or a doctored description. The same
 * quote is then made with both forms of the cart, and a last test offers a self-signed
 * certificate.
 */
#include "fixture.h"

#include <QProcess>

namespace mirelta::test {
namespace {

QByteArray OpenSsl(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess openssl;
    openssl.start("openssl", arguments);
    openssl.write(input);
    // Marks the end of the input; openssl would otherwise go on waiting for more of it.
    openssl.closeWriteChannel();
    EXPECT_TRUE(openssl.waitForFinished() && openssl.exitCode() == 0);
    return openssl.readAllStandardOutput();
}

QString Token(const QString& data, const QByteArray& key, const QByteArray& vector)
{
    // The cipher takes a key of 16 bytes and a vector of 8, both passed as hex. The -A option
    // keeps the Base64 on one line, however long the token is.
    return OpenSsl(
               {"enc", "-des-ede-cbc", "-base64", "-A", "-K", key.toHex(), "-iv", vector.toHex()},
               data.toUtf8())
        .trimmed();
}

TEST(QuoteToken, IsWhatOpenSslGives)
{
    // 90 characters of two bytes each make 180 bytes in UTF-8. Padded to 184, they give 248
    // characters of Base64, well past the length at which encoders like to break lines.
    const QString longName(90, u'ë');
    // A short key is repeated to 16 bytes and a short vector to 8: abcde fits three times and
    // gives one more letter, xyz fits twice and gives two.
    EXPECT_EQ(clsCPQ::EncryptUsername("47ada", "abcde", "xyz"),
              Token("47ada", "abcdeabcdeabcdea", "xyzxyzxy"));
    // The data fills one block exactly, so the padding adds a whole second one.
    EXPECT_EQ(clsCPQ::EncryptUsername("8 bytes.", "0123456789abcdef", "01234567"),
              Token("8 bytes.", "0123456789abcdef", "01234567"));
    // What exceeds 16 bytes of key or 8 of vector is cut off.
    EXPECT_EQ(clsCPQ::EncryptUsername(longName, "0123456789abcdefghij", "0123456789"),
              Token(longName, "0123456789abcdef", "01234567"));
    EXPECT_EQ(clsCPQ::EncryptUsername("47ada", "key", ""), "");
}

/// Against a SOAP server that is not ours.
struct QuoteSpyne : QuoteTest {
    ~QuoteSpyne() override
    {
        server.kill();
        server.waitForFinished();
    }

    /// Returns the host and the port.
    QString Serve(const QStringList& arguments)
    {
        server.start("/usr/bin/python3",
                     QStringList{MIRELTA_SOURCE_DIR "/tests/sharing/quote/spyne_service.py"} +
                         arguments);
        // Also ends when the process dies, so that a script that cannot start fails with its own
        // error output instead of a timeout.
        EXPECT_TRUE(WaitUntil(
            [&] { return server.canReadLine() || server.state() == QProcess::NotRunning; }));
        EXPECT_TRUE(server.canReadLine()) << server.readAllStandardError().constData();
        return "127.0.0.1:" + server.readLine().trimmed();
    }

    void ExpectAQuoteWithTheCartAs(const QString& form)
    {
        // Set before Open, as the client looks for the service from its start on.
        settings.changed["CPQWebServiceURL"] = "http://" + Serve({form}) + "/?wsdl";
        Open();
        LogIn("zoë", "wrong");
        ExpectStatus("CPQLoginFailedMessage", "Unknown user");
        // The name goes beyond ASCII and the password has markup characters, so the login works
        // only if both are encoded and escaped correctly.
        LogIn("zoë", "<s&cret>");
        CreateQuote();
        ExpectStatus("CPQCreateQuoteSuccessfulMessage");
        EXPECT_THAT(screen.Texts(), HasText("KD50-4T-0100\n2\nNA-KP-210\n12\n"));

        screen.Tap("_btnViewQuote");
        EXPECT_EQ(browsed, QStringList("https://quotes.norvale.example/login?user=" +
                                       Token("47zoë", "SampleKey-7Qm2Xv", "SampleIV")));
        EXPECT_EQ(client->_strQuoteLink, "https://quotes.example/S-1");

        // An empty cart makes the server itself report a fault, whose text has to reach the panel.
        rows.clear();
        CreateQuote();
        ExpectStatus("CPQWebServiceErrorMessage", "The cart is empty");
    }

    QProcess server;
};

TEST_F(QuoteSpyne, TakesTheCartAsAnElement)
{
    ExpectAQuoteWithTheCartAs("element");
}

TEST_F(QuoteSpyne, TakesTheCartAsText)
{
    ExpectAQuoteWithTheCartAs("text");
}

TEST_F(QuoteSpyne, GetsNoPasswordWithACertificateThatNobodyVouchesFor)
{
    const QString certificate = folder.filePath("server.pem");
    // With the key written to the standard output as well, a single file holds both the key and
    // the certificate.
    WriteFile(certificate, OpenSsl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "-",
                                    "-subj", "/CN=127.0.0.1"}));
    const QByteArray endpoint = "https://" + Serve({"text", certificate}).toUtf8();
    // The description still comes from the scripted service, but names the HTTPS server as the
    // place for the requests. The connection for the login is therefore the first to meet the
    // certificate.
    service.scripted[QuoteService::DESCRIPTION] = {
        .body = service.Description().replace(service.server.Address("").toUtf8(), endpoint)};
    Open();
    LogIn();
    ExpectStatus("CPQWebServiceErrorMessage", "certificate");
}

} // namespace
} // namespace mirelta::test
