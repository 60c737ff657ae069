#include "sharing/browser.h"
#include "support/fake_web_engine.h"
#include "support/manual_reachability.h"
#include "support/screen.h"
#include "support/settings.h"

namespace mirelta::test {
namespace {

class Browser : public testing::Test {
protected:
    Browser()
    {
        listeners.On(*browser, clsBrowserEvent::LOAD_COMPLETE, [this] { events << "complete"; });
        listeners.On(*browser, clsBrowserEvent::LOAD_ABANDONED, [this] { events << "abandoned"; });
    }

    /// What the toolbar has lit.
    QString Lit()
    {
        const auto& toolbar = screen.Get<mveBrowserToolbar>();
        QStringList lit;
        if (toolbar._btnBack.CurrentFrame() == View::NORMAL_FRAME)
            lit << "back";
        if (toolbar._btnForward.CurrentFrame() == View::NORMAL_FRAME)
            lit << "forward";
        if (toolbar._mveBusy.isVisible())
            lit << "busy";
        return lit.join(' ');
    }

    Screen screen{{1000, 600}};
    Settings settings;
    ManualReachability reachability;
    FakeWebEngine engine;
    Owned<clsBrowser> browser = MakeOwned<clsBrowser>(screen.root, settings, reachability, engine);
    QStringList events;
    Listeners listeners;
};

TEST_F(Browser, IsOfflineUntilToldOtherwiseAndFollowsEveryReport)
{
    EXPECT_FALSE(browser->ConnectionAvailable());
    for (const bool available : {true, false, true}) {
        reachability.Report(settings.Text("MonitorURL"), available);
        EXPECT_EQ(browser->ConnectionAvailable(), available);
    }
}

TEST_F(Browser, CoversTheStageAndItsToolbarFollowsTheHistory)
{
    browser->DisplayBrowserDialog("https://example.com/1");
    EXPECT_EQ(screen.Get<mveBrowserToolbar>().StageRect(), QRectF(0, 0, 1000, 56));
    EXPECT_EQ(screen.Get("_btnClose").x(), 958);
    EXPECT_EQ(screen.Get("lblHeaderText").x(), 250);
    EXPECT_EQ(engine.page->viewport, QRect(0, 56, 1000, 544));
    EXPECT_EQ(Lit(), "busy");
    engine.page->Complete();
    screen.Tap("_btnBack");
    screen.Tap("_btnForward");
    EXPECT_EQ(Lit(), "");

    browser->DisplayBrowserDialog("https://example.com/2");
    EXPECT_EQ(Lit(), "busy");
    engine.page->Complete();
    screen.Tap("_btnBack");
    EXPECT_EQ(Lit(), "back busy");
    screen.Shoot("browser-loading");
    engine.page->Complete();
    EXPECT_EQ(Lit(), "forward");
    screen.Tap("_btnForward");
    EXPECT_EQ(Lit(), "forward busy");
    EXPECT_EQ(engine.page->address, "https://example.com/2");
    EXPECT_EQ(events, QStringList(3, "complete"));
}

TEST_F(Browser, AFailedOrRefusedLoadLeavesItOpenWithoutAMessage)
{
    browser->DisplayBrowserDialog("file:///etc/passwd");
    EXPECT_EQ(engine.page->address, "");
    EXPECT_EQ(Lit(), "");
    browser->DisplayBrowserDialog("https://example.com/");
    engine.page->Fail();
    EXPECT_EQ(Lit(), "");
    EXPECT_EQ(events, QStringList(2, "abandoned"));
    EXPECT_EQ(screen.Messages(), QStringList());
}

TEST_F(Browser, StaysHiddenWhileLoadingAndClosesOnAPress)
{
    browser->HandleBrowserView(false);
    browser->DisplayBrowserDialog("https://example.com/1");
    EXPECT_TRUE(engine.page->visible);
    browser->HandleBrowserView(false);
    browser->DisplayBrowserDialog("https://example.com/2");
    EXPECT_FALSE(engine.page->visible);

    screen.Press(screen.Get("_btnClose").StageRect().center());
    EXPECT_FALSE(screen.Find<mveBrowserToolbar>());
    EXPECT_FALSE(engine.page);
    EXPECT_EQ(events, QStringList{"abandoned"});
}

TEST_F(Browser, WithoutAWebViewThereIsAMessageAndNoToolbar)
{
    engine.error = "No plug-in.";
    browser->DisplayBrowserDialog("https://example.com/");
    EXPECT_THAT(screen.Messages(), testing::ElementsAre(HasText("No plug-in.")));
    EXPECT_FALSE(screen.Find<mveBrowserToolbar>());
    EXPECT_EQ(events, QStringList{"abandoned"});
}

} // namespace
} // namespace mirelta::test
