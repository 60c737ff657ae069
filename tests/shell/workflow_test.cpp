/*
 * Plays a user of the whole app: each test builds an `App`, which is past its start when the
 * constructor returns, sends it taps, keys or a drag, and reads the result back from the tiles on
 * screen, the parts list or the saved file. Most steps go through the helpers of `App`, which let
 * the event loop settle after a tap. A test talks to `app.screen` directly where it needs raw
 * pointer moves, keys or a picture.
 */
#include "support/app.h"
#include "support/assets_copy.h"
#include "support/catalogues.h"

#include <QWidget>

namespace mirelta::test {
namespace {

using testing::ElementsAre;

// Compared as a whole list, so order counts and a fifth tile fails too.
const QStringList PRODUCT_MENU{"SoftStart", "VariableTorqueDrives", "ConstantTorqueDrives",
                               "ProcessDrives"};

TEST(StartUp, AFailingFileLeavesTheSplashAndTheSavedState)
{
    const std::pair<const char*, QString> cases[] = {
        {PRODUCT_FILE, QString("Error Cannot load ") + PRODUCT_FILE},
        {"images/BaseImages/process_drives.jpg", "clsMenuItem - "},
    };
    for (const auto& [file, message] : cases) {
        // A new copy for each case, so that the second start fails on its picture alone and not on
        // the product file removed before. The file has to go before `App` is built, as the
        // constructor already loads.
        const AssetsCopy assets;
        assets.Remove(file);
        App app({.assets = assets.Folder()});
        EXPECT_THAT(app.screen->Messages(), ElementsAre(HasText(message)));
        app.Tap("_btnCloseButton");
        EXPECT_FALSE(app.IsOnMainScreen());
        app.screen->Shoot("splash");

        // These bytes are no state that the app would write, so finding them unchanged proves that
        // leaving the splash saved nothing.
        app.WriteSavedFile("untouched");
        app.screen->Key(Qt::Key_Back);
        EXPECT_FALSE(app.screen->stage.Window().isVisible());
        EXPECT_EQ(app.SavedFile(), "untouched");
    }
}

TEST(MainScreen, CutsOffNoTextAtAnySize)
{
    for (const QSize size : {QSize(1280, 800), QSize(1024, 600), QSize(1920, 1200)}) {
        App app({.size = size});
        // The three widths differ, which keeps the pictures of one size from replacing those of
        // another.
        const QString suffix = QString::number(size.width());
        EXPECT_EQ(app.MenuTiles(), PRODUCT_MENU);
        EXPECT_EQ(app.screen->Get("_mveAppContainer").StageRect().size(), size);
        EXPECT_THAT(app.screen->Texts(), HasText("Version: 1."));
        app.screen->Shoot("main-empty-" + suffix);

        app.Configure("Pellum15");
        app.AddOperator();
        app.Configure("Kendro50", {"460 V", "10 HP"});
        for (const char* tile : {"Keypads", "MountingKits", "OptionCards"})
            app.AddAccessory(tile);
        app.screen->Shoot("main-" + suffix);

        for (const char* tile : {"ConfigurationTools", "I/OAdapters"})
            app.AddAccessory(tile);
        // Three accessories, then two more, and the Kendro50 itself make six. The Pellum15 from
        // before `AddOperator` no longer counts.
        EXPECT_EQ(app.AreaTiles().size(), 6);
        app.Tap(*app.screen->Get<Grid>().CellAt(1, clsPartsList::DESCRIP_COL_ID));
        app.screen->Shoot("main-full-" + suffix);

        app.Tap("_btnEdit");
        app.Tap("_btnOK");
        app.screen->Shoot("main-options-" + suffix);
    }
}

TEST(MainScreen, LongDataLosesNoTitleAndNoButton)
{
    QByteArray accessories;
    QByteArray links;
    // Forty entries called "Number 1" to "Number 40". The name serves as description and as
    // catalog number, so the last one is ticked below as `chkchkNumber40` and appears in the order
    // as "Number 40*1".
    for (int index = 1; index <= 40; ++index) {
        const QByteArray name = "Number " + QByteArray::number(index);
        accessories +=
            Element("Accessory", Element("Description", name) + Element("Catalog", name) +
                                     Element("Image", "images/Accessories/din_rail.png") +
                                     Node("CompatibleProduct", "All"));
        links += Element("Link", Element("Name", name) + Element("Description", name));
    }
    const AssetsCopy assets;
    assets.Replace(PRODUCT_FILE, "Mounting Kits", "Mounting Kits for Enclosures, Type 12");
    assets.Replace(PRODUCT_FILE, "Communication Options",
                   "Communication Options for Building Networks");
    // The forty accessories land right behind the value of the Keypads node, which makes them part
    // of what that tile offers.
    assets.Replace(PRODUCT_FILE, "<Value>Keypads</Value>",
                   "<Value>Keypads</Value>" + Element("Accessories", accessories));
    assets.Replace("Norvale - Product Families.xml", "<Links>", "<Links>" + links);

    for (const QSize size : {QSize(1280, 800), QSize(1024, 600)}) {
        App app({.assets = assets.Folder(), .size = size});
        // The button has to lie wholly within the stage, at 1024 by 600 for instance within 0 to
        // 1024 and 0 to 600. This is checked before the tap, since the tap may take the button
        // away.
        const auto shootAndConfirm = [&](const QString& name, const QString& button) {
            app.screen->Shoot(name + QString::number(size.width()));
            EXPECT_TRUE(QRectF({}, size).contains(app.screen->Get(button).StageRect()));
            app.Tap(button);
        };
        app.Configure("Kendro70");
        app.screen->Shoot("long-title-" + QString::number(size.width()));

        app.Tap("Keypads");
        app.Tap("chkchkNumber40");
        shootAndConfirm("long-accessories-", "_btnOK");
        EXPECT_THAT(app.Order(), testing::Contains("Number 40*1"));

        app.Tap("_btnSendInfo");
        app.Tap("txtEmailBody");
        app.screen->Type("Hello");
        app.Tap("_btnNext");
        shootAndConfirm("long-links-", "_btnCreate");
        EXPECT_FALSE(app.HasOverlay());
    }
}

TEST(Workflow, ATileIsDroppedWhereItsCopyOverlapsAPanel)
{
    App app({.size = {1920, 1200}});
    const QPointF tile = app.screen->Get("ProcessDrives").StageRect().center();
    // Drags the tile's copy to a point, lets go there, and tells whether that opened the options
    // dialog. After a true result the dialog is still open, and the caller has to close it.
    const auto dropAt = [&](QPointF point) {
        app.screen->Press(tile);
        app.screen->Move(tile + QPointF(0, 10));
        app.screen->Move(point);
        // During the drag the copy is itself an `mveMenuItem`, the last one that `All` returns.
        // Once released it must be gone, or the menu would list five names.
        EXPECT_TRUE(app.screen->All<mveMenuItem>().back()->StageRect().contains(point));
        app.screen->Release(point);
        EXPECT_EQ(app.MenuTiles(), PRODUCT_MENU);
        return app.screen->Find<mveOptionsDialog>() != nullptr;
    };
    EXPECT_FALSE(dropAt({1500, 100}));
    EXPECT_TRUE(dropAt({1500, 400})); // above the parts list, but for the copy's lower edge
    app.Tap("_btnOK");
    EXPECT_THAT(app.AreaTiles(), ElementsAre("Kendro70"));
}

TEST(Workflow, ConfigurationsAddUpAndResetOneOrAll)
{
    App app;
    app.Tap("_btnAddOperator");
    EXPECT_FALSE(app.HasOverlay());
    // Three equal configurations, with an operator step only between them. Equal catalog numbers
    // share one row, so the order shows *3 rather than three rows.
    for (int time = 0; time < 3; ++time) {
        if (time > 0)
            app.AddOperator();
        app.Configure("Kendro20");
        app.AddAccessory("Keypads", {"Graphic keypad"});
    }
    app.Tap("_btnReset");
    app.Tap("_btnResetCancel");
    EXPECT_THAT(app.Order(), ElementsAre("KD20-2T-0010*3", "NA-KP-210*3"));

    app.Tap("_btnReset");
    app.Tap("_btnResetCurrent");
    // Only the saved file carries the order over a restart, so the counts below prove that the
    // reset was saved: three less the current configuration leaves two.
    app.Restart();
    EXPECT_THAT(app.Order(), ElementsAre("KD20-2T-0010*2", "NA-KP-210*2"));
    EXPECT_EQ(app.MenuTiles(), PRODUCT_MENU);
    EXPECT_TRUE(app.AreaTiles().isEmpty());

    app.Tap("_btnReset");
    app.Tap("_btnResetAll");
    EXPECT_TRUE(app.Order().isEmpty());
    // Resetting everything removes the file as well; an empty order left in a file would fail
    // here.
    EXPECT_FALSE(app.SavedFile());
}

TEST(Workflow, PicturesThatArriveUnderADialogLeaveItsLock)
{
    App app;
    app.Tap("ProcessDrives");
    // Straight to the views, so that the event loop gets no turn in between.
    app.screen->Get("_btnOK").Dispatch(PointerEvent::CLICK);
    app.screen->Get("_btnAbout").Dispatch(PointerEvent::PRESS);
    // The loads begun by OK end here, with the About dialog already open. `App::Tap` would have
    // settled between the two steps and ended them too early.
    Settle();
    EXPECT_TRUE(app.HasOverlay());
    EXPECT_FALSE(app.MenuTiles().isEmpty());
    app.Tap("_btnCloseButton");
    EXPECT_FALSE(app.HasOverlay());
}

TEST(Exit, TheBackKeyAsksOnceAndLeavesAnOpenDialogAsItWas)
{
    App app;
    app.Configure("Kendro30");
    app.Tap("Keypads");
    app.screen->Key(Qt::Key_Escape);
    // The second key must not stack another exit dialog on the first: a single Cancel below has to
    // leave none.
    app.screen->Key(Qt::Key_Back);
    app.screen->Shoot("dialog-exit");
    app.Tap("_btnCancel");
    EXPECT_FALSE(app.screen->Find<mveExitDialog>());
    // Works only if the accessory dialog is still open beneath, as `Tick` looks for its boxes
    // there.
    app.Tick();
    // Earlier taps have saved already. Without the removal, the rows found after the new start
    // could stem from one of those saves.
    app.storage.Remove(clsMainAndroid::SAVED_DATA_FILE); // the exit saves by itself

    app.screen->Key(Qt::Key_Back);
    app.Tap("_btnOK");
    EXPECT_FALSE(app.screen->stage.Window().isVisible());
    // `Start` and not `Restart`, because the window has been closed by the exit dialog. The two
    // rows are the drive and its keypad.
    app.Start();
    EXPECT_EQ(app.Order().size(), 2);
}

} // namespace
} // namespace mirelta::test
