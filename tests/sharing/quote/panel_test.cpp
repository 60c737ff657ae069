/*
 * Drives the panel as a user sees it: its slide, its keyboard focus, its list and its pixels.
 * Input goes through the screen, so that focus and hit testing take part, and the results are read
 * from the rendered texts, from grabbed images and from the fields of the panel. Where a test
 * needs a moment in the middle of a slide, it acts straight after the call that starts it.
 */
#include "fixture.h"

namespace mirelta::test {
namespace {

using QuotePanel = QuoteTest;

TEST_F(QuotePanel, SlidesInAndOutWithoutTurningBackAndLeavesNoTrace)
{
    const QImage empty = screen.Grab();
    Start();
    Connect();
    EXPECT_EQ(screen.Grab(), empty);

    int steps = 0;
    // Counts every change of position; a slide that turned back or started over would need more of
    // them.
    QObject::connect(panel.get(), &View::xChanged, [&] { ++steps; });
    client->ShowDialog();
    // The press falls into the slide-in and must be ignored: the panel still arrives at 0.
    panel->_btnCloseButton.Dispatch(PointerEvent::PRESS);
    ASSERT_TRUE(WaitUntil([&] { return panel->x() == 0; }));
    EXPECT_EQ(steps, 34);

    screen.Tap("_btnCloseButton");
    client->ShowDialog();
    ASSERT_TRUE(WaitUntil([&] { return panel->x() == -675.85; }));
    // 34 steps in and 34 out. The ShowDialog in the middle of the way out has not added any.
    EXPECT_EQ(steps, 68);
    EXPECT_EQ(screen.Grab(), empty);
    // A hidden panel that kept the focus would go on swallowing keys.
    EXPECT_EQ(screen.stage.Focus(), nullptr);
}

TEST_F(QuotePanel, LeavesTheKeyboardAloneWhileHiddenOrCovered)
{
    Start();
    auto& dialog = screen.root.Part<mveOverlay>("dialog", {}, screen.stage.Size());
    auto& message = dialog.Part<TextInput>("message", {700, 100}, QSizeF(200, 44));
    screen.Tap(message);
    // Loading a description enables the inputs, which must not draw the focus to a hidden panel.
    // The second Connect checks the same for a panel in view under the dialog.
    Connect();
    screen.Type("a");
    SlideIn();
    Report(false);
    Connect();
    screen.Type("b");
    EXPECT_EQ(message.Text(), "ab");
}

TEST_F(QuotePanel, LogsInFromTheKeyboard)
{
    Open();
    screen.Shoot("quote-login");
    screen.Key(Qt::Key_Tab);
    // The text lands in the password while the user name is empty, so the focus has to move to the
    // empty field.
    screen.Type("wrong\n");
    ExpectStatus("CPQNoCredentialsErrorMessage");
    EXPECT_EQ(screen.stage.Focus(), &Login()._txtUsername);
    Login()._txtPassword.SetText({});
    screen.Type("ada\n");
    EXPECT_EQ(screen.stage.Focus(), &Login()._txtPassword);
    EXPECT_EQ(requests, 0);

    // The second line break comes while the login is under way and must not send another; requests
    // stays at 1.
    screen.Type("wrong\n\n");
    AwaitAnswers();
    EXPECT_EQ(requests, 1);
    ExpectStatus("CPQLoginFailedMessage", QuoteService::REFUSAL);
    EXPECT_EQ(Login()._txtUsername.SelectedText(), "ada");
    screen.Shoot("quote-error");

    Fill(Login()._txtPassword, PASSWORD + QString('\n'));
    AwaitAnswers();
    ExpectStatus("CPQLoggedInMessage");
    EXPECT_FALSE(Login().isVisible());
}

TEST_F(QuotePanel, ListsTheLinesAndScrollsThemUnderTheFinger)
{
    // Six more rows make the list longer than its view, so that the last, NA-OC-335, needs the
    // drag below.
    for (int number = 330; number < 336; ++number)
        rows.push_back(Row("NA-OC-" + QString::number(number), 1));
    Open();
    LogIn("ada.marsh");
    CreateQuote();
    EXPECT_THAT(screen.Texts(), HasText("ada.marsh\n"));
    EXPECT_THAT(screen.Texts(), HasText("Details of quote Q-20417\n"));
    EXPECT_THAT(screen.Texts(), HasText("KD50-4T-0100\n2\nNA-KP-210\n12\n"));
    screen.Shoot("quote-lines");

    const QRectF grid = screen.Get<Grid>().Body().StageRect();
    screen.Drag(grid.center(), grid.topLeft());
    EXPECT_THAT(screen.Texts(), HasText("NA-OC-335"));

    screen.Tap("_btnLogOut");
    ExpectStatus("CPQLoggedOutMessage");
    EXPECT_TRUE(Login().isVisible());
    EXPECT_FALSE(screen.Find<Grid>());
    EXPECT_EQ(client->_strQuoteLink, "");
}

} // namespace
} // namespace mirelta::test
