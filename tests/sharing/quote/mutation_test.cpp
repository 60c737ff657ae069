/*
 * Feeds randomly damaged answers and descriptions to the client and demands that it comes to rest
 * each time, with the overlay lowered and some status shown. One client lives through all the
 * rounds of a test, so a round also shows whether the one before left it in a usable state. Every
 * round logs out, asks for a quote and then logs in, which sends the waiting quote after the login
 * and so reaches all the operations in one go.
 */
#include "fixture.h"
#include "support/mutation.h"

namespace mirelta::test {
namespace {

using QuoteMutation = QuoteTest;

TEST_F(QuoteMutation, NoAnswerLeavesTheOverlayUp)
{
    const std::pair<QString, QByteArray> results[] = {
        {"doUSeeMe", "<LOGIN xmlns='urn:a'><REASON></REASON></LOGIN>"},
        {"NewQuote", "<Result><Status>OK</Status><Error><Description>None</Description></Error>"
                     "<QuotationNumber>1</QuotationNumber><QuoteLink>x</QuoteLink></Result>"},
        {"GetQuoteData", "<Q><Status>OK</Status><MainItems><MainItem><PartNumber>A</PartNumber>"
                         "<Quantity>1</Quantity></MainItem></MainItems></Q>"}};
    Start();
    Connect();
    Login()._txtUsername.SetText("ada");
    Login()._txtPassword.SetText(PASSWORD);
    // Stops at the first failing round, whose number is in the trace.
    for (int round = 0; round < Rounds(200) && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // Seeded with the round, so a failing round can be repeated with the same damage.
        QRandomGenerator random(round);
        const auto& [operation, xml] = results[round % std::size(results)];
        // Damage to the inner XML leaves the envelope around it intact and so gets past the SOAP
        // layer. Otherwise the whole body is damaged, envelope included.
        const bool inner = random.bounded(2);
        auto answer = QuoteService::Result(operation, inner ? Mutated(xml, random) : xml);
        if (!inner)
            answer.body = Mutated(answer.body, random);
        service.scripted = {{operation, answer}};

        client->LogOut();
        client->CreateQuote(rows);
        client->LogIn();
        AwaitAnswers();
        EXPECT_NE(panel->_txtStatusMessage.Text(), "");
        // The login form must be visible exactly when nobody is logged in, whatever the damage
        // was.
        EXPECT_NE(client->_blnLoggedIn, Login().isVisible());
    }
}

// A description that fails to load reports nothing, so there would be nothing to wait for: only
// those that can be read go on to the client.
TEST_F(QuoteMutation, NoDescriptionLeavesTheOverlayUp)
{
    const QUrl endpoint(service.server.Address("/service"));
    Start();
    Login()._txtUsername.SetText("ada");
    Login()._txtPassword.SetText(PASSWORD);
    for (int round = 0; round < Rounds(200) && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        QRandomGenerator random(round);
        const QByteArray description = Mutated(service.Description(), random);
        const auto read = ServiceDescription::Read(XmlDocument::Parse(description, {}), endpoint);
        // A description whose address was damaged is skipped as well, since its requests would go
        // somewhere other than the test server.
        if (!read || read->endpoint != endpoint)
            continue;
        service.scripted[QuoteService::DESCRIPTION] = {.body = description};

        client->LogOut();
        // Going offline and back makes the client load the description anew; without this it would
        // keep the one from the round before.
        Report(false);
        Connect();
        client->CreateQuote(rows);
        client->LogIn();
        AwaitAnswers();
        EXPECT_NE(panel->_txtStatusMessage.Text(), "");
    }
}

} // namespace
} // namespace mirelta::test
