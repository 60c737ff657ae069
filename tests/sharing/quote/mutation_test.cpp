#include "fixture.h"

#include <QRandomGenerator>

namespace mirelta::test {
namespace {

int Rounds()
{
    const int asked = qEnvironmentVariableIntValue("MIRELTA_FUZZ_ROUNDS");
    return asked > 0 ? asked : 200;
}

/// Half of the changes keep the text well-formed, so that they get past the parser.
QByteArray Mutated(QByteArray text, QRandomGenerator& random)
{
    const QByteArrayList words{"",
                               "NOK",
                               "-1e400",
                               "nan",
                               "q:",
                               ":",
                               "&#0;",
                               "&#10;",
                               "\xFF",
                               "xmlns",
                               "s:anyType",
                               "<Fault/>",
                               "<![CDATA[<]]>",
                               QByteArray(3000, '9')};
    for (int changes = random.bounded(1, 4); changes > 0 && !text.isEmpty(); --changes) {
        const qsizetype at = random.bounded(text.size());
        const QByteArray& word = words[random.bounded(words.size())];
        const auto replaceBetween = [&](char open, char close) {
            const qsizetype from = text.indexOf(open, at) + 1;
            if (const qsizetype to = text.indexOf(close, from); from > 0 && to >= 0)
                text.replace(from, to - from, word);
        };
        switch (random.bounded(6)) {
        case 0:
            text[at] = static_cast<char>(random.bounded(256));
            break;
        case 1:
            text.remove(at, random.bounded(200));
            break;
        case 2:
            text.insert(random.bounded(text.size()), text.mid(at, 80));
            break;
        case 3:
            replaceBetween('\'', '\'');
            break;
        default:
            replaceBetween('>', '<');
        }
    }
    return text;
}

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
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        QRandomGenerator random(round);
        const auto& [operation, xml] = results[round % std::size(results)];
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
    for (int round = 0; round < Rounds() && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        QRandomGenerator random(round);
        const QByteArray description = Mutated(service.Description(), random);
        const auto read = ServiceDescription::Read(XmlDocument::Parse(description, {}), endpoint);
        if (!read || read->endpoint != endpoint)
            continue;
        service.scripted[QuoteService::DESCRIPTION] = {.body = description};

        client->LogOut();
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
