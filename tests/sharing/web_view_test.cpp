/*
 * Runs clsBrowser with a real web engine against a local HTTP server and judges the result from
 * outside: by the pixels on the display, the requests that reach the server and the counted load
 * events. Each page is one big link on a plain colour, so a tap at a fixed point follows it and
 * one pixel tells which page is showing. Engine and display work asynchronously, so the helpers
 * poll with WaitUntil instead of checking once.
 */
#include "sharing/browser.h"
#include "support/http_server.h"
#include "support/manual_reachability.h"
#include "support/screen.h"
#include "support/settings.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QWidget>

#include <unistd.h>

namespace mirelta::test {
namespace {

constexpr QColor FIRST{0xF4, 0xF0, 0xE0};
constexpr QColor SECOND{0xE0, 0xEC, 0xF8};
// Used both as the place to tap and as the pixel to sample. It lies far below the link's text at
// the top, so the sample is plain background.
constexpr QPoint ON_THE_PAGE(640, 700);

/// One link from edge to edge. The page reports the keys it gets, and keeps them all to itself.
QByteArray Page(QColor colour, const QString& link)
{
    return QString(R"(
        <body style='margin: 0; background: %1; font: 32px Lato'>
        <a %2 style='display: block; box-sizing: border-box; height: 100vh; padding: 48px'>
            Find a distributor</a>
        <script>onkeydown = e => { e.preventDefault(); fetch('/key/' + e.key) }</script>)")
        .arg(colour.name(), link)
        .toUtf8();
}

class Desktop : public QObject {
    Q_OBJECT

public:
    // setUrlHandler finds this method by its name through the meta-object, hence Q_INVOKABLE and
    // the moc include at the end.
    Q_INVOKABLE void Open(const QUrl& url) { opened << url.toString(); }

    QStringList opened;
};

class RealWebView : public testing::Test {
protected:
    RealWebView()
    {
        // Chromium refuses to run as root with its sandbox on. The variable is set for each test
        // anew because one of them unsets it.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        server.answer = [](const HttpServer::Request& request) -> HttpServer::Answer {
            if (request.target == "/broken")
                return {HttpServer::Answer::DROP};
            if (request.target == "/endless")
                return {HttpServer::Answer::SILENCE};
            if (request.target == "/second")
                return {.body = Page(SECOND, "href='#below'")};
            // Other paths, the reported keys among them, get the first page. Its link asks for a
            // new window, which the browser has to open in the same view.
            return {.body = Page(FIRST, "href='/second' target='_blank'")};
        };
        listeners.On(*browser, clsBrowserEvent::LOAD_COMPLETE, [this] { ++completed; });
        listeners.On(*browser, clsBrowserEvent::LOAD_ABANDONED, [this] { ++abandoned; });
        listeners.On(screen.stage, StageEvent::BACK_KEY, [this] { ++backKeys; });
    }

    /// What the X server shows.
    static QImage Display() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

    static bool Shows(QColor colour)
    {
        return WaitUntil([&] { return Display().pixelColor(ON_THE_PAGE) == colour; });
    }

    bool Loaded(int count, QColor colour)
    {
        // The count is the exact total since completed was last zero, so one load event too many
        // fails just as one too few does.
        return WaitUntil([&] { return completed == count; }) && Shows(colour);
    }

    bool Asked(const QByteArray& target)
    {
        return WaitUntil([&] {
            return std::ranges::count(server.requests, target, &HttpServer::Request::target);
        });
    }

    HttpServer server;
    Screen screen{{1280, 800}, ShippedAssets(), Screen::Input::Touch};
    Settings settings;
    ManualReachability reachability;
    DesktopWebEngine engine{MIRELTA_BINARY_DIR};
    // Built after the settings, reachability and engine that it is given, and so destroyed before
    // them.
    Owned<clsBrowser> browser = MakeOwned<clsBrowser>(screen.root, settings, reachability, engine);
    int completed = 0;
    int abandoned = 0;
    int backKeys = 0;
    Listeners listeners;
};

TEST_F(RealWebView, FollowsLinksAndHistoryAndSurvivesAFailedLoad)
{
    listeners.On(screen.stage, PointerEvent::PRESS, [this] {
        // Taken off at once, or the later taps on the page could open the first address again. The
        // browser thus opens in the middle of a tap, between press and release.
        listeners.Off(screen.stage, PointerEvent::PRESS);
        browser->DisplayBrowserDialog(server.Address());
    });
    const WId window = screen.stage.Window().winId();
    screen.Tap(ON_THE_PAGE);
    ASSERT_TRUE(Loaded(1, FIRST));
    // Showing the web view must not make the toolkit replace the native window.
    EXPECT_EQ(screen.stage.Window().winId(), window);
    screen.Tap(ON_THE_PAGE);
    ASSERT_TRUE(Loaded(2, SECOND));
    Display().save(ArtifactPath("browser.png"));
    screen.Tap("_btnBack");
    ASSERT_TRUE(Loaded(3, FIRST));
    screen.Tap("_btnForward");
    ASSERT_TRUE(Loaded(4, SECOND));

    // A step within a page must not leave the indicator turning.
    screen.Tap(ON_THE_PAGE);
    ASSERT_TRUE(Loaded(5, SECOND));
    screen.Tap("_btnBack");
    ASSERT_TRUE(Loaded(6, SECOND));
    EXPECT_FALSE(screen.Find("_mveBusy"));

    browser->DisplayBrowserDialog(server.Address("/broken"));
    ASSERT_TRUE(WaitUntil([&] { return abandoned == 1; }));
    EXPECT_FALSE(screen.Find("_mveBusy"));
    screen.Tap("_btnBack");
    // The dropped load was not counted as complete, so the total goes from 6 to 7, and Back
    // returns to the page before it.
    ASSERT_TRUE(Loaded(7, SECOND));

    screen.Tap("_btnClose");
    EXPECT_TRUE(Shows(Palette::PAGE));
}

TEST_F(RealWebView, OnlyMailAndTelephoneLinksReachTheDesktop)
{
    // The engine's way to the desktop leads through these handlers.
    Desktop desktop;
    // smb and ssh get handlers too, so that a link slipping through would be recorded in opened
    // and fail the comparison at the end.
    const QStringList schemes{"smb", "ssh", "mailto", "tel"};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &desktop, "Open");
    // The handlers point to the local desktop. The guard is declared after it and so removes them
    // first, even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([&] {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    });

    for (const char* link : {"href='smb://127.0.0.1/share'", "href='smb:a' target='_blank'",
                             R"(onclick="location = 'ssh://127.0.0.1'")", "href='/redirect'",
                             "href='mailto:sales@example.com'", "href='tel:123'"}) {
        SCOPED_TRACE(link);
        server.answer = [link](const HttpServer::Request& request) -> HttpServer::Answer {
            // The Location header travels inside the content type, split off by the line break.
            if (request.target == "/redirect")
                return {.status = 302, .contentType = "text/html\r\nLocation: smb://127.0.0.1/b"};
            return {.body = Page(FIRST, link)};
        };
        completed = 0;
        abandoned = 0;
        browser->DisplayBrowserDialog(server.Address());
        ASSERT_TRUE(Loaded(1, FIRST));
        screen.Tap(ON_THE_PAGE);
        // Links handed to the desktop end as an abandoned load as well, so one wait serves all six
        // cases.
        ASSERT_TRUE(WaitUntil([&] { return abandoned > 0; }));
        screen.Tap("_btnClose");
        ASSERT_TRUE(Shows(Palette::PAGE));
    }
    EXPECT_EQ(desktop.opened, (QStringList{"mailto:sales@example.com", "tel:123"}));
}

TEST_F(RealWebView, LeavesTheBackKeyToTheStageAndHidesForADialog)
{
    browser->DisplayBrowserDialog(server.Address());
    ASSERT_TRUE(Loaded(1, FIRST));
    screen.Key(Qt::Key_A);
    ASSERT_TRUE(Asked("/key/a"));
    screen.Key(Qt::Key_Escape);
    screen.Key(Qt::Key_Back);
    // The page would have swallowed both keys, so they must be caught before it sees them.
    EXPECT_EQ(backKeys, 2);

    browser->HandleBrowserView(false);
    EXPECT_TRUE(Shows(Palette::PAGE));
    screen.Key(Qt::Key_Escape);
    EXPECT_EQ(backKeys, 3);
    browser->HandleBrowserView(true);
    EXPECT_TRUE(Shows(FIRST));
    // The page gets keys again once it is shown, so the focus has to return with it.
    screen.Key(Qt::Key_B);
    EXPECT_TRUE(Asked("/key/b"));
}

TEST_F(RealWebView, AnEngineThatCannotRunIsReported)
{
    const QTemporaryDir empty;
    EXPECT_THAT(DesktopWebEngine(empty.path()).MakeView(screen.stage.Window(), {}).error,
                HasText("mirelta_web_view"));

    // The second half needs root, since that is what makes the engine refuse to start without the
    // variable.
    if (geteuid() != 0)
        return;
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    browser->DisplayBrowserDialog(server.Address());
    EXPECT_THAT(screen.Messages(), testing::ElementsAre(HasText("root")));
}

// The last case, so that the program's exit code speaks for it.
TEST_F(RealWebView, TheAppEndsCleanlyInTheMiddleOfALoad)
{
    browser->DisplayBrowserDialog(server.Address());
    ASSERT_TRUE(Loaded(1, FIRST));
    browser->DisplayBrowserDialog(server.Address("/endless"));
    // Waits until the request has arrived, so that the exit really falls into a running load.
    ASSERT_TRUE(Asked("/endless"));
    screen.stage.Exit();
}

} // namespace
} // namespace mirelta::test

#include "web_view_test.moc"

// The engine deletes an object of its own by the wrong size, and frees neither all of its own
// memory nor that of the fonts it looks up.

extern "C" const char* __asan_default_options()
{
    // The sanitizer's runtime looks this function up by name at start, which is why it needs C
    // linkage. This turns off one check and leaves the others on.
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so";
}
