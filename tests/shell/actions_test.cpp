/*
 * Taps the main screen's buttons in a complete App and checks what leaves it: pages opened in a
 * browser, mails handed to a composer or saved as drafts, and parts sent to a quote service. Most
 * steps open a dialog over an overlay, so the tests also check that no overlay stays behind, which
 * would block the next tap. What App records adds up over a test unless it is cleared, so exact
 * counts also prove that earlier taps sent nothing.
 */
#include "support/app.h"
#include "support/assets_copy.h"
#include "support/quote_service.h"
#include "support/settings.h"

#include <QDate>

namespace mirelta::test {
namespace {

using testing::ElementsAre;

TEST(Buttons, EachPageOpensUnderTheLockAndReleasesIt)
{
    App app;
    for (const auto& [button, text] : {std::pair{"_btnAbout", "About Mirelta"},
                                       {"_btnDisclaimer", "Liability"},
                                       {"_btnInstructions", "Legend:"}}) {
        app.Tap(button);
        EXPECT_THAT(app.screen->Texts(), HasText(text));
        // The logo lies under the overlay here, so this tap must do nothing. The single address
        // expected after the loop proves it for all three pages.
        app.Tap("_mveLogo");
        app.Tap("_btnCloseButton");
        EXPECT_FALSE(app.HasOverlay());
    }
    app.Tap("_mveLogo");
    EXPECT_THAT(app.browser.opened, ElementsAre(Settings().Text("LogoURL")));

    app.screen->stage.Dispatch(StageEvent::ACTIVATE);
    EXPECT_GT(app.screenSaver.asked, 0);
}

TEST(Buttons, TheOnlineOnesWaitForTheNetwork)
{
    const Settings settings;
    App app;
    for (const char* button : {"_btnActivity", "_btnDistributor"}) {
        // No report of the network has come yet, and that counts as offline: both buttons lead to
        // the connection notice.
        app.Tap(button);
        app.Tap("_btnConnectionOK");
    }
    app.reachability.Report(settings.Text("MonitorURL"), true);
    // The first round is cancelled and the second confirmed, so exactly one address may be opened.
    for (const char* button : {"_btnActivity", "_btnAlertCancel", "_btnActivity", "_btnAlertOK"})
        app.Tap(button);
    EXPECT_THAT(app.browser.opened, ElementsAre(settings.Text("AndroidActivityURL")));

    app.Tap("_btnDistributor");
    ASSERT_TRUE(app.webEngine.page);
    EXPECT_EQ(app.webEngine.page->address, settings.Text("DistributorURL"));
    // Back asks before it closes the browser. The page is hidden meanwhile, and Cancel brings it
    // back.
    app.screen->Key(Qt::Key_Back);
    EXPECT_FALSE(app.webEngine.page->visible);
    app.Tap("_btnCancel");
    EXPECT_TRUE(app.webEngine.page->visible);
    EXPECT_FALSE(app.HasOverlay());
}

TEST(ConfigurationEmail, ListsEveryPartOnceWithTheLinksLastTicked)
{
    const AssetsCopy assets;
    assets.Set("EmailSubject", "Stückliste – 部品");
    // Only the first @DATA is filled in; the second one has to appear literally at the end of the
    // body.
    assets.Set("AndroidEmailTemplate", "@DATA © @YEAR @DATA");
    App app({.assets = assets.Folder(), .realDrafts = true});
    // With an empty list the button sends nothing. The count of 1 further down relies on that.
    app.Tap("_btnEmailConfiguration");
    EXPECT_TRUE(app.drafts.opened.empty());

    app.Configure("Kendro50", {"460 V", "10 HP"});
    app.AddAccessory("Keypads", {"Graphic keypad"});
    app.AddOperator();
    // The same drive a second time raises the quantity to 2 and adds no second entry.
    app.Configure("Kendro50", {"460 V", "10 HP"});
    app.Tap(*app.screen->Get<Grid>().CellAt(0, clsPartsList::DESCRIP_COL_ID));
    app.Tap("_btnEmailConfiguration");

    // The part number, %1, stands in the address and in the visible text; %2 is the quantity and
    // %3 the description.
    const QString link = "<p><strong><a "
                         "href='https://www.example.com/norvale/m/products/%1'><u>%1</u></a></"
                         "strong>&nbsp;&nbsp;(%2)<br />%3<br />";
    const QString bullet = "&nbsp;&nbsp;&bull;&nbsp;<em>%1:</em>&nbsp;%2<br />";
    const QString body = link.arg("KD50-4T-0100", "2", "Drive - Kendro 50") +
                         bullet.arg("Input Voltage", "460 V") +
                         bullet.arg("Input Phase", "3-Phase") +
                         bullet.arg("Power Rating", "10 HP") + bullet.arg("IP Rating", "IP21") +
                         bullet.arg("Ampere Rating", app.Rows().at(0).Details.back().data) +
                         "</p>" + link.arg("NA-KP-210", "1", "Graphic keypad") + "</p> © " +
                         QString::number(QDate::currentDate().year()) + " @DATA";
    ASSERT_EQ(app.drafts.opened.size(), 1);
    EXPECT_EQ(app.drafts.opened[0].subject, "Stückliste – 部品");
    EXPECT_EQ(app.drafts.opened[0].htmlBody, body);

    app.Tap("_btnSendInfo");
    app.Tap("txtEmailBody");
    app.screen->Type("R&D");
    for (const char* name : {"_btnNext", "Handout", "_btnCreate", "_btnEmailConfiguration"})
        app.Tap(name);
    ASSERT_EQ(app.drafts.opened.size(), 3);
    EXPECT_THAT(app.drafts.opened[1].htmlBody, HasText("R&amp;D"));
    // The ticks from the send-info flow are still set, so the next configuration mail carries
    // them, placed after the whole filled template.
    EXPECT_THAT(app.drafts.opened[2].htmlBody,
                testing::AllOf(HasText(body + "<br /><br /><p>"), HasText("All Drive")));
}

TEST(ConfigurationEmail, TheLinkStepComesFirstWhenItIsSwitchedOn)
{
    // Cancel at the question still sends the mail, without links. Cancel in the picker stops the
    // mail altogether.
    const struct {
        QStringList taps;
        bool sent;
        bool withLinks;
    } cases[] = {
        {{"_btnCancel"}, true, false},
        {{"_btnOK", "Handout", "_btnCreate"}, true, true},
        {{"_btnOK", "Handout", "_btnCancel"}, false, false},
    };
    App app({.enableSendInfo = true});
    app.Configure("Kendro70");
    for (const auto& each : cases) {
        app.composer.composed.clear();
        for (const QString& name : QStringList{"_btnEmailConfiguration"} + each.taps)
            app.Tap(name);
        ASSERT_EQ(app.composer.composed.size(), each.sent ? 1 : 0);
        // Testing sent first keeps composed[0] from being read when nothing was composed.
        EXPECT_EQ(each.sent && app.composer.composed[0].htmlBody.contains("All Drive"),
                  each.withLinks);
        EXPECT_FALSE(app.HasOverlay());
    }
}

TEST(Quote, WithoutMarkedRowsThereIsOnlyAWarning)
{
    App app;
    app.Tap("_btnAddToQuote");
    EXPECT_FALSE(app.HasOverlay());
    app.Configure("Kendro70");
    // A new row comes marked, so this tap takes the mark away.
    app.Tap("_chkSelectAll");
    app.Tap("_btnAddToQuote");
    EXPECT_THAT(app.screen->Texts(), HasText("No items in the Parts List are marked"));
    app.Tap("_btnOK");
    EXPECT_FALSE(app.HasOverlay());
}

TEST(Quote, MarkedRowsGoThroughTheLoginToTheQuotesPage)
{
    QuoteService service;
    const AssetsCopy assets;
    assets.Set("CPQWebServiceURL", service.Address());
    App app({.assets = assets.Folder(), .enableCpq = true});
    // Disabled while the service is out of reach, and until its description has loaded.
    const View& login = app.screen->Get("_btnLogin");
    // Reported as offline first, then as online, so the login has to recover from a failed check.
    for (const bool reachable : {false, true})
        app.reachability.Report(Settings().Text("CPQMonitorURL"), reachable);
    app.Configure("Kendro50", {"460 V", "10 HP"});
    app.AddAccessory("Keypads");
    // Changes the mark of the first row. Of drive and keypad, just the drive with quantity 1 may
    // then reach the quote.
    app.Tap(*app.screen->Get<Grid>().CellAt(0, clsPartsList::ADD_TO_QUOTE_COL_ID));

    app.Tap("_btnAddToQuote");
    app.Tap("_btnOK"); // the log-in warning
    auto& panel = app.screen->Get<mveCPQ>();
    // The panel slides in, and the login button waits for the service, so typing has to wait for
    // both.
    ASSERT_TRUE(WaitUntil([&] { return panel.x() == 0 && login.isEnabled(); }));
    app.Tap("_txtUsername");
    app.screen->Type("ada");
    app.Tap("_txtPassword");
    // The line break submits the form.
    app.screen->Type(QString(QuoteService::PASSWORD) + '\n');
    const auto& lines = panel._mveCPQQuoteDetails._grdLines.Data();
    ASSERT_TRUE(WaitUntil([&] { return !lines.empty(); }));
    EXPECT_EQ(lines, (std::vector<QuoteLine>{{"KD50-4T-0100", 1}}));
    EXPECT_FALSE(app.HasOverlay());
    app.screen->Shoot("main-quote");

    // A login page that fails is not followed by the quote's page, then or later.
    app.Tap("_btnViewQuote");
    const QString loginPage = app.webEngine.page->address;
    app.webEngine.page->Fail();
    // This completion belongs to a login that has already failed. If it still counted, the address
    // would move on to the quote.
    app.webEngine.page->Complete();
    EXPECT_EQ(app.webEngine.page->address, loginPage);
    app.Tap("_btnClose");

    app.Tap("_btnViewQuote");
    // Viewing a quote takes two steps: the login page loads first, and its completion leads to the
    // quote's address.
    app.webEngine.page->Complete();
    EXPECT_EQ(app.webEngine.page->address, service.QuoteLink());
}

} // namespace
} // namespace mirelta::test
