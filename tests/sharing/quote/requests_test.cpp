/*
 * Checks what the client sends to the quote service and how it takes each kind of answer, from
 * lenient XML to faults, silence and dropped connections. A quote takes up to three calls in a
 * row: the login doUSeeMe, then NewQuote, then GetQuoteData. A test scripts the answer to one of
 * them by the name of its operation and lets the service give its normal answers to the others.
 * The outcome is read from the status, the overlay, the login state and the list of recorded
 * calls. Several tests act while a request is in flight, since the client must tell a late answer
 * from a current one.
 */
#include "fixture.h"

namespace mirelta::test {
namespace {

using namespace std::chrono_literals;
using Answer = HttpServer::Answer;
using QuoteRequests = QuoteTest;

/// A result that holds elements, where the service usually sends them as text.
Answer Elements(const QString& operation, const QString& xml)
{
    // For GetQuoteData this gives a GetQuoteDataResponse around a GetQuoteDataResult around the
    // xml. Both arguments are replaced in one pass, so a percent sign in the xml stays as it is.
    return QuoteService::Envelope(
        QString("<%1Response><%1Result>%2</%1Result></%1Response>").arg(operation, xml));
}

TEST_F(QuoteRequests, AQuoteWaitsForTheLoginAndTakesTheRowsAsTheyAreThen)
{
    Open();
    client->CreateQuote(rows);
    EXPECT_EQ(loginWarnings, 1);
    // Assigned after the call, and still these rows are expected in the cart: the client reads
    // them from this same object once the login is through.
    rows = {Row("A&B", std::nullopt)};
    LogIn();
    // The login, the new quote and the request for its lines. The cart is thus in the second call,
    // at index 1.
    ASSERT_EQ(service.calls.size(), 3);
    // The ampersand is escaped once inside the cart, and a row without a quantity gives an empty
    // element rather than a zero.
    EXPECT_EQ(service.calls[1].arguments,
              (QStringList{"ada#Norvale", PASSWORD, "ada",
                           R"(<?xml version="1.0" encoding="UTF-8"?><Cart>)"
                           "<ShippingMethod>Standard Ground</ShippingMethod>"
                           "<CartComment>Created by Mirelta</CartComment><Items><Item>"
                           "<Quantity></Quantity><CatalogueCode>A&amp;B</CatalogueCode>"
                           "</Item></Items></Cart>"}));

    screen.Tap("_btnLogOut");
    client->CreateQuote(rows);
    EXPECT_EQ(loginWarnings, 2);
    // Going offline logs out, and with that the quote from the line before the last is forgotten.
    // The next login therefore adds one call to the three, not three.
    Report(false);
    Connect();
    LogIn();
    EXPECT_EQ(service.calls.size(), 4) << "a log-out drops the waiting quote";
}

TEST_F(QuoteRequests, ReadsLenientlyWhatTheServiceSends)
{
    // The elements mix prefixes, and the link has text that looks like a namespace declaration,
    // which must come through unchanged. The number contains an escaped tag that has to be shown
    // as plain text.
    service.scripted["NewQuote"] = QuoteService::Result(
        "NewQuote", "<x:Result xmlns:x='urn:x'><x:QuotationNumber>&lt;b>7</x:QuotationNumber>"
                    "<QuoteLink>http://q.example/?xmlns=\"1\"</QuoteLink></x:Result>");
    QString items;
    // 3.7 is cut to 3. The others become 0: many is no number at all, and nan and 1e99 can be read
    // as floating point but fit no integer.
    for (const char* quantity : {"3.7", "many", "nan", "1e99"}) {
        items += QString("<MainItem><PartNumber>é</PartNumber><Quantity>%1</Quantity></MainItem>")
                     .arg(quantity);
    }
    // The declaration names another encoding than the one the envelope was sent in. The text is
    // already decoded by then, so the é has to survive.
    service.scripted["GetQuoteData"] = QuoteService::Result(
        "GetQuoteData", "<?xml version='1.0' encoding='ISO-8859-1'?><Q xmlns='urn:y'><MainItems>" +
                            items + "</MainItems></Q>");
    Open();
    LogIn();
    CreateQuote();
    ExpectStatus("CPQCreateQuoteSuccessfulMessage");
    EXPECT_THAT(screen.Texts(), HasText("Details of quote <b>7\n"));
    EXPECT_EQ(client->_strQuoteLink, "http://q.example/?xmlns=\"1\"");
    EXPECT_EQ(client->_aryData, (std::vector<QuoteLine>{{"é", 3}, {"é", 0}, {"é", 0}, {"é", 0}}));
}

TEST_F(QuoteRequests, AFailedQuoteCannotBeViewedButKeepsTheLogin)
{
    // A NOK outweighs a number and a link that came with it, and an OK without a number fails as
    // well. An empty detail still demands the alert icon. Rows without a form are sent as text.
    const struct {
        const char *operation, *result, *status, *detail;
        Answer (*form)(const QString&, const QString&) = QuoteService::Result;
    } cases[] = {
        {"NewQuote",
         "<Result><Status>NOK</Status><QuotationNumber>1</QuotationNumber><QuoteLink>x</QuoteLink>"
         "<Error><Description>No &lt;i>stock</Description></Error></Result>",
         "CPQCreateQuoteFailedMessage", "No <i>stock"},
        {"NewQuote", "<Result><Status>OK</Status><QuoteLink>x</QuoteLink></Result>",
         "CPQCreateQuoteFailedMessage", ""},
        {"GetQuoteData", "<Q><Status>NOK</Status><Message>Expired</Message></Q>",
         "CPQQuoteNotFoundMessage", "Expired"},
        {"GetQuoteData", "<Message>Expired</Message><Status>NOK</Status>",
         "CPQQuoteNotFoundMessage", "Expired", Elements},
        {"GetQuoteData", "<Status><Status>NOK</Status></Status>", "CPQQuoteNotFoundMessage", ""},
        {"GetQuoteData", "<Status>NOK</Status>", "CPQQuoteNotFoundMessage", "", Elements},
    };
    Open();
    LogIn();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.result);
        service.scripted.clear();
        // A good quote comes first, so that the failing one has lines and a link to clear away.
        CreateQuote();
        ExpectStatus("CPQCreateQuoteSuccessfulMessage");
        service.scripted[each.operation] = each.form(each.operation, each.result);
        CreateQuote();
        ExpectStatus(each.status, each.detail);
        screen.Tap("_btnViewQuote");
        // The tap must open nothing, although the earlier quote could have been viewed.
        EXPECT_TRUE(browsed.isEmpty() && client->_aryData.empty() && client->_blnLoggedIn);
    }
}

TEST_F(QuoteRequests, AFaultOfAnyRequestLogsOutAndLowersTheOverlay)
{
    // The large answer is 17 shifted by 20 bits, or 17,825,792 bytes of spaces, which the client
    // must give up on.
    const std::pair<Answer, const char*> faults[] = {
        {QuoteService::Envelope("<e:Fault><faultstring>Out of order</faultstring></e:Fault>", 500),
         "Out of order"},
        {{503, "<html>Busy</html>"}, "server replied"},
        {{200, "\x01garbage<"}, SoapEvent::UNREADABLE},
        {QuoteService::Envelope("<SomethingElse/>"), SoapEvent::UNREADABLE},
        {{200, QByteArray(17 << 20, ' ')}, "too large"},
        {{Answer::DROP}, "closed"},
    };
    Open();
    for (const QString operation : {"doUSeeMe", "NewQuote", "GetQuoteData"}) {
        for (const auto& [answer, detail] : faults) {
            SCOPED_TRACE(qPrintable(operation + ": " + detail));
            service.scripted = {{operation, answer}};
            service.calls.clear();
            // The quote waits for the login, so a single LogIn runs through the operations in turn
            // until it meets the scripted fault. Each round can start this way because the fault
            // before it logged the client out.
            client->CreateQuote(rows);
            LogIn();
            ExpectStatus("CPQWebServiceErrorMessage", detail);
            EXPECT_TRUE(Login().isVisible() && !client->_blnLoggedIn);
            EXPECT_EQ(Login()._txtPassword.Text(), PASSWORD);
            // One call and no more: a request that failed is not repeated by itself.
            EXPECT_EQ(std::ranges::count(service.calls, operation, &QuoteService::Call::operation),
                      1);
        }
    }
}

TEST_F(QuoteRequests, OnlyAReadableAnswerWithoutAReasonIsALogin)
{
    constexpr auto Text = QuoteService::Result;
    constexpr const char* REFUSED = "CPQLoginFailedMessage";
    constexpr const char* FAULT = "CPQWebServiceErrorMessage";
    // A detail marks a failure, and its absence a login. An empty one stands for a refusal without
    // words, as with the Locked element, which has no text yet still fills the reason. Bare
    // elements may be either one wrapper or a flat list with the REASON in it; a wrapper next to
    // another element is unreadable, even if it holds a reason.
    const struct {
        Answer (*form)(const QString&, const QString&);
        const char *result, *status;
        std::optional<QString> detail;
    } cases[] = {
        {Text, "", FAULT, SoapEvent::UNREADABLE},
        {Text, "Welcome", FAULT, SoapEvent::UNREADABLE},
        {Text, "<LOGIN>", FAULT, SoapEvent::UNREADABLE},
        {Elements, "<Head/><R><REASON>Bad password</REASON></R>", FAULT, SoapEvent::UNREADABLE},
        {Elements, "<REASON>Bad password</REASON>", REFUSED, "Bad password"},
        {Elements, "<STATUS>NOK</STATUS><REASON>Bad password</REASON>", REFUSED, "Bad password"},
        {Elements, "<R><REASON>Bad password</REASON></R>", REFUSED, "Bad password"},
        {Text, "<REASON>Bad password</REASON>", REFUSED, "Bad password"},
        {Text, "<R><REASON><Text>Bad password</Text></REASON></R>", REFUSED, "Bad password"},
        {Text, "<R><REASON><Locked/></REASON></R>", REFUSED, ""},
        {Elements, "<R><REASON/></R>", "CPQLoggedInMessage"},
        {Elements, "<STATUS>OK</STATUS><REASON/>", "CPQLoggedInMessage"},
    };
    Open();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.result);
        service.scripted = {{"doUSeeMe", each.form("doUSeeMe", each.result)}};
        LogIn();
        ExpectStatus(each.status, each.detail);
        EXPECT_EQ(client->_blnLoggedIn, !each.detail);
        // Brings the login form back after the rounds that logged in, since the next one types
        // into it.
        client->LogOut();
    }
}

TEST_F(QuoteRequests, SilenceEndsInAFault)
{
    // The client gets the timeout when it is built, so this has to come before Open.
    timeout = 3s;
    service.scripted["doUSeeMe"] = {Answer::SILENCE};
    Open();
    LogIn();
    ExpectStatus("CPQWebServiceErrorMessage", "in time");
}

TEST_F(QuoteRequests, WithoutADescriptionARequestIsAFaultAndTheSlideAsksAgain)
{
    service.scripted[QuoteService::DESCRIPTION] = {404};
    Start();
    // Connect would not do here: it waits for a load that succeeds.
    Report(true);
    ASSERT_TRUE(WaitUntil([&] { return !service.server.requests.empty(); }));
    // The panel has not slid in, so the fields are set directly instead of being tapped and typed
    // into.
    Login()._txtUsername.SetText("ada");
    Login()._txtPassword.SetText(PASSWORD);
    client->LogIn();
    AwaitAnswers();
    ExpectStatus("CPQWebServiceErrorMessage", "has not loaded");

    service.scripted.clear();
    // Disabled by hand, so that the button can only come back through the load that the slide
    // starts.
    Login()._btnLogin.SetEnabled(false);
    SlideIn();
    ASSERT_TRUE(WaitUntil([&] { return Login()._btnLogin.isEnabled(); }));
    LogIn();
    ExpectStatus("CPQLoggedInMessage");
}

TEST_F(QuoteRequests, GoingOfflineLogsOutUnlessAQuoteIsShown)
{
    Open();
    SendLogin();
    // Cuts off the login in flight. The overlay must be gone at once, without waiting for the
    // answer.
    Report(false);
    EXPECT_FALSE(overlay);
    ExpectStatus("CPQWebServiceNotAvailableMessage");
    EXPECT_FALSE(Login()._txtUsername.isEnabled());
    Connect();
    EXPECT_FALSE(client->_blnLoggedIn) << "the answer came after a log-out";

    LogIn();
    CreateQuote();
    Report(false);
    ExpectStatus("CPQWebServiceNotAvailableMessage");
    // While a quote is shown, going offline changes the status but leaves the login and the lines
    // in place.
    EXPECT_TRUE(client->_blnLoggedIn);
    EXPECT_THAT(screen.Texts(), HasText("KD50-4T-0100"));
}

TEST_F(QuoteRequests, AnAnswerBelongsToItsRequestAcrossAReloadOfTheDescription)
{
    Open();
    LogIn();
    CreateQuote();
    Report(false);
    service.scripted["GetQuoteData"] =
        QuoteService::Result("GetQuoteData", "<Q><Status>NOK</Status><Message>Gone</Message></Q>");
    Connect(); // returns to the login state, yet the next answer is no login's
    // Scripted as not found, the answer shows by its status which request the client took it for.
    client->FindQuote();
    AwaitAnswers();
    ExpectStatus("CPQQuoteNotFoundMessage", "Gone");
}

TEST_F(QuoteRequests, TheClientMayGoWhileARequestIsInFlight)
{
    service.scripted["doUSeeMe"] = {Answer::SILENCE};
    Open();
    SendLogin();
    ASSERT_TRUE(WaitUntil([&] { return !service.calls.empty(); }));
    // The client goes before the panel that it refers to, and Settle then gives leftover callbacks
    // the chance to run without either.
    client.reset();
    panel.reset();
    Settle();

    service.scripted.clear();
    // The client was gone before it could lower the overlay, and the next login would otherwise
    // count as raising it twice.
    overlay.reset();
    Open();
    SendLogin();
    Listeners listeners;
    // Destroys the client from inside its own event, so it must not touch its members once the
    // listeners have returned.
    listeners.On(*client, clsOverlayEvent::REMOVE_DIALOG_OVERLAY, [&] { client.reset(); });
    ASSERT_TRUE(WaitUntil([&] { return !client; }));
    Settle();
}

TEST_F(QuoteRequests, TheTokenNamesTheUserWhomTheServiceAccepted)
{
    // Just the first @USER is replaced; the second has to stay in the address as it is.
    settings.changed["CPQLoginURL"] = "https://q.example/?u=@USER&v=@USER";
    Open();
    SendLogin();
    // Typed after the login was sent, so the token must still be made for ada.
    Login()._txtUsername.SetText("mallory");
    AwaitAnswers();
    CreateQuote();
    screen.Tap("_btnViewQuote");
    const QStringList expected{
        "https://q.example/?u=" + clsCPQ::EncryptUsername("47ada", "SampleKey-7Qm2Xv", "SampleIV") +
        "&v=@USER"};
    EXPECT_EQ(browsed, expected);

    for (const char* key : {"", "clé"}) {
        settings.changed["CPQEncyptionKey"] = key;
        screen.Tap("_btnViewQuote");
        ExpectStatus("CPQWebServiceErrorMessage");
        // For these keys the tap ends in an error and opens nothing: the list still holds the one
        // address from before.
        EXPECT_EQ(browsed, expected);
    }
}

} // namespace
} // namespace mirelta::test
