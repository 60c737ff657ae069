/*
 * Plays user journeys through the application and checks the order, the tiles and the overlay
 * after the steps that matter. Most tests drive an App by tapping controls by name; the first goes
 * to the controller directly, since it needs a particular profile. Within a test the steps build
 * on each other: a tap relies on the dialog that the previous one left open, so steps can't be
 * moved or dropped singly.
 */
#include "controller/info_pager.h"
#include "support/app.h"
#include "support/assets_copy.h"
#include "support/loaded_controller.h"

namespace mirelta::test {
namespace {

using testing::ElementsAre;

TEST(Tiles, TheEditionHasNoProcessDrivesAndUnknownNamesAreRefused)
{
    Screen screen;
    LoadedController loaded(screen, Profiles::PROFILE_VEXMOOR);
    clsController& controller = loaded.controller;
    // The last entry of the menu is constant torque, so no process tile follows it.
    EXPECT_EQ(controller.BuildProductMenu().back()->_strName, "ConstantTorqueDrives");
    EXPECT_TRUE(controller.BuildAccessoryMenu().empty());
    EXPECT_FALSE(controller.DisplayOptions("Toasters"));
    EXPECT_FALSE(
        controller.DisplayAccessoryOptions("Keypads", clsController::ACCESSORY_STATE_SELECT));
    // Exactly two messages with the same wording, one for the refused product and one for the
    // refused accessory.
    EXPECT_EQ(screen.Messages(), QStringList(2, "Error: Selected Item Not Valid"));
}

TEST(ProductFlow, ADriveConfirmedAfterACancelledSoftStarterIsPlacedAsADrive)
{
    App app;
    // Goes one step into the soft starter and backs out again. What it had begun must not colour
    // the drive configured next, which has to land in the order and in the area as a drive.
    for (const char* name : {"SoftStart", "_btnOK", "_btnCancel"})
        app.Tap(name);
    EXPECT_FALSE(app.HasOverlay());
    app.Configure("Kendro50", {"460 V", "10 HP"});
    EXPECT_THAT(app.Order(), ElementsAre("KD50-4T-0100*1"));
    EXPECT_THAT(app.AreaTiles(), ElementsAre("Kendro50"));
}

TEST(ProductFlow, EditingReplacesTheProductAndWarnsOfItsAccessories)
{
    App app;
    app.Configure("Pellum05");
    QStringList labels;
    for (const PartsRow::Detail& detail : app.Rows().at(0).Details)
        labels << detail.label;
    // Joined into one string so that the wording, the number and the order of the labels are all
    // pinned.
    EXPECT_EQ(labels.join('|'),
              "Start Type|Input Phase|Corvan U-Line Support|Control Voltage|Input Voltage|Power "
              "Rating|IP Rating|Ampere Rating|Start/Stop Time|Starts per Hour");

    // A first edit, changed and then cancelled. The order read below still has to show the
    // original product.
    for (const char* name : {"_btnEdit", "optSoftStartOnly", "_btnCancel"})
        app.Tap(name);
    app.AddAccessory("PowerConnectors");
    const QStringList before = app.Order();
    EXPECT_THAT(before, ElementsAre("PL05-D-006A*1", HasText("NA-")));

    // Now the product has an accessory, so editing starts with a warning. Its OK leads on to the
    // options and changes nothing in the order yet.
    app.Tap("_btnEdit");
    EXPECT_THAT(app.screen->Texts(), HasText("removes its accessories"));
    app.Tap("_btnOK");
    // The option tapped in the cancelled edit is expected to be selected when the dialog opens
    // again, although the order still holds the old product. The next OK is what applies it.
    EXPECT_TRUE(app.screen->Get<RadioButton>("optSoftStartOnly").IsSelected());
    EXPECT_EQ(app.Order(), before);
    app.Tap("_btnOK");
    // A list with a single matcher also demands a single line, so this proves both that the
    // product changed and that its accessory went with it.
    EXPECT_THAT(app.Order(), ElementsAre(testing::Ne(before[0])));
    EXPECT_THAT(app.AreaTiles(), ElementsAre("Pellum05"));
    EXPECT_THAT(app.MenuTiles(), ElementsAre("PowerConnectors", "I/OAdapters"));
}

TEST(AccessoryFlow, NothingTickedIsRefusedWhenAddingAndRemovesOtherwise)
{
    App app;
    app.Configure("Kendro10");
    app.Tap("Keypads");
    // Nothing is ticked and nothing was added before, so the dialog answers with a message. The OK
    // after the screenshot dismisses it and leaves the accessory dialog open for the tick.
    app.Tap("_btnOK");
    EXPECT_THAT(app.screen->Texts(), HasText("Select at least one"));
    app.screen->Shoot("dialog-stop");
    app.Tap("_btnOK");
    app.Tick();
    EXPECT_EQ(app.Order().size(), 2);
    EXPECT_FALSE(app.MenuTiles().contains("Keypads"));

    // Opens the accessory that is already in the order. Clearing its tick leaves an empty
    // selection again, but this time that is accepted and takes the accessory out.
    app.Tap("_btnMinus");
    app.Tick();
    EXPECT_EQ(app.Order().size(), 1);
    EXPECT_THAT(app.AreaTiles(), ElementsAre("Kendro10"));
    EXPECT_TRUE(app.MenuTiles().contains("Keypads"));
    EXPECT_FALSE(app.HasOverlay());
}

TEST(AccessoryFlow, RefusedCardsStayTickedButAreNeverSaved)
{
    // The first six of the shipped cards are I/O and communication cards, the last two controllers.
    const std::tuple<const char*, QList<int>, bool> cases[] = {
        {"Kendro60", {0, 1, 3, 4}, true},
        {"Kendro60", {0, 1, 3, 6}, true},
        {"Kendro60", {0, 1, 2, 3, 4}, false},
        {"Kendro60", {6, 7}, false},
        {"Kendro50", {0, 1, 2, 3, 4}, false}};
    for (const auto& [model, cards, allowed] : cases) {
        App app;
        app.Configure(model);
        app.Tap("OptionCards");
        // Limited to the boxes inside the dialog. The pointers are used again after the refusal,
        // which works as long as the message doesn't cause the dialog to be rebuilt.
        const auto boxes = app.screen->All<CheckBox>(&app.screen->Get<GroupDialogView>());
        for (const int card : cards)
            app.Tap(*boxes.at(card));
        app.screen->Shoot("accessory-dialog");
        app.Tap("_btnOK");
        EXPECT_EQ(app.screen->Texts().contains("up to four option cards"), !allowed);
        if (!allowed) {
            app.screen->Shoot("dialog-violation");
            app.Tap("_btnOK");
            EXPECT_TRUE(boxes.at(cards[0])->IsSelected());
        }
        // Restarting shows what was really stored, and not just what the screen held.
        app.Restart();
        // Five lines are the drive and its four cards; one line is the drive alone.
        EXPECT_EQ(app.Order().size(), allowed ? 5 : 1);
    }
}

TEST(InformationPages, PageThroughTheModelsAndLowerTheirOverlay)
{
    App app;
    const std::pair<QString, QStringList> pagers[] = {
        {"SoftStart", {"Pellum 25", "Pellum 15", "Pellum 05"}},
        {"VariableTorqueDrives", {"Kendro 50", "Kendro 20"}},
        {"ConstantTorqueDrives", {"Kendro 40", "Kendro 60", "Kendro 30", "Kendro 10"}},
        {"ProcessDrives", {"Kendro 70"}},
    };
    for (const auto& [tile, captions] : pagers) {
        app.Tap(tile);
        app.Tap(app.screen->Get<mveGroupBoxMoreInfo>());
        auto& pager = app.screen->Get<InfoPager>();
        // Going back from the opening page has to stay there: the first step forward below must
        // still arrive at the first model.
        app.Tap("_btnPrevious");
        EXPECT_THAT(app.screen->Texts(&pager), HasText(captions.first()));
        app.screen->Shoot("information-" + tile);
        // The last caption is appended once more because a step beyond the end must stay on the
        // last page. For SoftStart the four taps show Pellum 25, 15, 05 and 05 again.
        for (const QString& caption : captions + QStringList{captions.last()}) {
            app.Tap("_btnNext");
            EXPECT_EQ(app.screen->Texts(&pager), caption + '\n');
            EXPECT_EQ(app.screen->Get<PictureView>({}, &pager).Width(), 400);
        }
        app.screen->Shoot("information-model");
        // Two layers are open, the pages above the options dialog. Both have to be closed before
        // the overlay may be down.
        app.Tap("_btnCloseButton");
        app.Tap("_btnCancel");
        EXPECT_FALSE(app.HasOverlay());
    }

    // The same check for the pages opened from an accessory dialog.
    app.Configure("Kendro50");
    app.Tap("OptionCards");
    app.Tap(app.screen->Get<mveGroupBoxMoreInfo>());
    app.screen->Shoot("information-cards");
    app.Tap("_btnCloseButton");
    app.Tap("_btnCancel");
    EXPECT_FALSE(app.HasOverlay());
}

} // namespace
} // namespace mirelta::test
