/*
 * Opens the controller's dialogs on a test screen and checks what comes of them: the events their
 * buttons send, which removal closes which dialog, the size of the header font, and what the
 * profile changes. The tests that need a controller create the Screen first and load the
 * controller onto it, then read the result from the screen's root or from recorded events. Two of
 * them are driven by tables, so a new dialog is mostly a matter of a new row.
 */
#include "controller/info_pager.h"
#include "controller/message_views.h"
#include "controller/page_views.h"
#include "support/loaded_controller.h"

#include <QDate>

namespace mirelta::test {
namespace {

TEST(GeneralDialogs, EachButtonReportsOnceAfterItsViewHasGone)
{
    Screen screen;
    LoadedController loaded(screen);
    clsController& controller = loaded.controller;
    Listeners listeners;
    QStringList heard;
    // Listens for all twelve events and not just the one a row expects, so that a stray event
    // lands in the record and spoils the comparison.
    for (const char* type : {"closeDialog", "dialogOK", "dialogCancel", "currentReset", "allReset",
                             "cancelReset", "addOperator", "cancelOperator", "ok", "cancel",
                             "displayDialogOverlay", "removeDialogOverlay"}) {
        // The type is captured by value because the loop variable is gone by the time an event
        // arrives. The check sits inside the listener since it must hold at the moment of the
        // event: the view has already left the root.
        listeners.On(controller, EventType<int>{type}, [&, type] {
            EXPECT_TRUE(screen.root.Children().isEmpty()) << type;
            heard << type;
        });
    }

    // This message needs a text argument, so a lambda gives it the same shape as the member
    // functions in the table.
    const auto question = [](clsController& c) {
        c.DisplayTwoButtonMessage(c.Text("SelectLinksMessagePromptText"));
    };
    // One row per button, as a tap closes the dialog and the next button needs a fresh one. The
    // last column holds the expected events in order, separated by spaces.
    const struct {
        const char* name;
        std::function<void(clsController&)> display;
        const char* button;
        const char* events;
    } cases[] = {
        {"about", &clsController::DisplayAboutDialog, "_btnCloseButton", "closeDialog"},
        {"disclaimer", &clsController::DisplayDisclaimer, "_btnCloseButton", "closeDialog"},
        {"instructions", &clsController::DisplayInstructions, "_btnCloseButton", "closeDialog"},
        {"activity", &clsController::DisplayActivityAlertDialog, "_btnAlertOK", "dialogOK"},
        {"activity", &clsController::DisplayActivityAlertDialog, "_btnAlertCancel", "dialogCancel"},
        {"connection", &clsController::DisplayConnectionDialog, "_btnConnectionOK", "dialogOK"},
        {"reset", &clsController::DisplayReset, "_btnResetCurrent", "currentReset"},
        {"reset", &clsController::DisplayReset, "_btnResetAll", "allReset"},
        {"reset", &clsController::DisplayReset, "_btnResetCancel", "cancelReset"},
        {"add-operator", &clsController::DisplayAddOperator, "_btnOK", "addOperator"},
        {"add-operator", &clsController::DisplayAddOperator, "_btnCancel", "cancelOperator"},
        {"warning", &clsController::DisplayWarning, "_btnOK", "ok"},
        {"warning", &clsController::DisplayWarning, "_btnCancel", "cancel"},
        {"question", question, "_btnOK", "dialogOK"},
        {"question", question, "_btnCancel", "dialogCancel"},
        {"quote-warning", &clsController::DisplayQuoteWarning, "_btnOK",
         "displayDialogOverlay removeDialogOverlay"},
        {"login-warning", &clsController::DisplayLogInWarning, "_btnOK",
         "displayDialogOverlay removeDialogOverlay"},
    };
    for (const auto& each : cases) {
        // Cleared before the dialog opens and not just before the tap, so events sent while
        // opening count as well.
        heard.clear();
        each.display(controller);
        screen.Shoot(QString("dialog-") + each.name);
        screen.Tap(each.button);
        // The whole record is compared, so an event sent twice, giving "closeDialog closeDialog",
        // fails just as a missing one does.
        EXPECT_EQ(heard.join(' '), each.events) << each.name;
    }
}

TEST(GeneralDialogs, EachRemovalTakesOnlyItsOwnDialog)
{
    using Operation = void (clsController::*)();
    const std::pair<Operation, Operation> dialogs[] = {
        {&clsController::DisplayAboutDialog, &clsController::RemoveAboutDialog},
        {&clsController::DisplayDisclaimer, &clsController::RemoveDisclaimer},
        {&clsController::DisplayInstructions, &clsController::RemoveInstructions},
        {&clsController::DisplayActivityAlertDialog, &clsController::RemoveActivityAlertDialog},
        {&clsController::DisplayConnectionDialog, &clsController::RemoveConnectionDialog},
    };
    Screen screen;
    LoadedController loaded(screen);
    // Runs all 25 pairings. A removal that doesn't match leaves its dialog open, and the equal
    // order of both loops clears it in time: the about dialog left by the first round is removed
    // in the first step of the second round, before that round reaches its own pair and expects an
    // empty root. Reordering one loop alone would break this.
    for (const auto& shown : dialogs) {
        for (const auto& removed : dialogs) {
            std::invoke(shown.first, loaded.controller);
            std::invoke(removed.second, loaded.controller);
            // Both references point into the same array, so equal addresses mean the same row.
            EXPECT_EQ(screen.root.Children().isEmpty(), &shown == &removed);
        }
    }
}

TEST(GeneralDialogs, AHeaderWithoutMarkupHasItsPagesSize)
{
    // Reads the document's default font, which applies to text that brings no markup of its own.
    // The pages are temporaries that live until the end of each check, and need neither screen nor
    // controller.
    const auto size = [](const PageView& page) {
        return page.lblHeaderText.Document().defaultFont().pixelSize();
    };
    EXPECT_EQ(size(mveAboutDialog()), 24);
    EXPECT_EQ(size(mveMoreInfo()), 24);
    EXPECT_EQ(size(mveDisclaimerDialog()), 26);
    EXPECT_EQ(size(mveInstructionsDialog()), 26);
}

TEST(GeneralDialogs, TheProfileDecidesScaleGestureAndVideoPage)
{
    // Larger than the 1280 by 800 used in other tests, and by a different factor on each axis:
    // 1920 / 1280 = 1.5 and 1000 / 800 = 1.25. A mix-up of the axes would therefore show.
    Screen screen({1920, 1000});
    for (const int profile :
         {Profiles::PROFILE_ANDROID, Profiles::PROFILE_IOS, Profiles::PROFILE_WEB}) {
        LoadedController loaded(screen, profile);
        clsController& controller = loaded.controller;
        controller.DisplayAboutDialog();
        auto& about = screen.Get<mveAboutDialog>();
        EXPECT_EQ(about.StageRect().center(), QPointF(960, 500));
        EXPECT_EQ(about.transform(), profile == Profiles::PROFILE_ANDROID
                                         ? QTransform::fromScale(1.5, 1.25)
                                         : QTransform());
        EXPECT_THAT(about.lblAboutText.Text(),
                    HasText("© " + QString::number(QDate::currentDate().year())));

        // Taken before the press, because on a mobile profile the press alone removes the dialog
        // and the reference to it can't be used afterwards.
        const QPointF close = about._btnCloseButton.StageRect().center();
        screen.Press(close);
        // Mobile profiles close on the press, the web profile on the release. After the release
        // the dialog has to be gone in either case.
        EXPECT_EQ(screen.Find<mveAboutDialog>() == nullptr, controller.IsMobile());
        screen.Release(close);
        EXPECT_FALSE(screen.Find<mveAboutDialog>());

        controller.DisplayOneButtonMessage("Never scaled");
        // Holds for the Android profile too, whose about dialog was stretched above.
        EXPECT_EQ(screen.Get<mveOneButtonGeneralDialog>().transform(), QTransform());

        controller.HandleActivity();
        // Keeps what follows the first equals sign of the opened address, which names the
        // platform. For the web profile the expected text is empty, and that also matches when no
        // page was opened.
        EXPECT_EQ(loaded.browser.opened.join("").section('=', 1),
                  controller.ByProfile<QString>("android", "ios", ""));
    }
}

} // namespace
} // namespace mirelta::test
