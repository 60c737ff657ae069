/*
 * Checks the file that carries the parts list and the current configuration from one run to the
 * next. The helpers build its bytes by hand, so the format is pinned down independently of the
 * code that writes it. Tests then either let the app load such bytes or change the list and start
 * again. Restart ends the app properly, while Start alone gives no exit notice, so a test using
 * Start proves that the data was saved earlier.
 */
#include "support/app.h"
#include "support/assets_copy.h"

#include <sys/stat.h>

namespace mirelta::test {
namespace {

using testing::ElementsAre;

QByteArray Hex(const char* digits)
{
    // fromHex skips the spaces, so they can separate the fields.
    return QByteArray::fromHex(digits);
}

QByteArray Texts(std::initializer_list<QByteArray> texts)
{
    QByteArray bytes;
    // Each text is a two-byte length, high byte first, and its UTF-8 bytes: "END" becomes 00 03 45
    // 4E 44. The high byte is fixed at zero, so a text here must stay below 256 bytes.
    for (const QByteArray& text : texts)
        bytes += QByteArray(1, '\0') + static_cast<char>(text.size()) + text;
    return bytes;
}

QByteArray Row(const QByteArray& quantity)
{
    // The quantity is stored as text, which is why a file can hold values such as "1.5". The row
    // ends with the number of details, here 1, and one pair of label and data.
    return Texts({"Old \xC3\xA9", "", "Keypads", "<u>NA-KP-210</u>", quantity}) + Hex("01") +
           Texts({"c", "Default", "None"}) + Hex("00000001 00 00 01 00000001") +
           Texts({"label", "data"});
}

/// Select-all, one saved row, and a Kendro 70 in the state COMPLETE_STATE; up to its accessories.
QByteArray FileWithDrive()
{
    const QByteArray entry =
        Texts({"KD70-2T-0010", "images/Products/kendro_70_frame_1.svg", "4.5 A"});
    const QByteArray choices =
        Texts({"230 V", "Input Voltage", "3-Phase", "Input Phase", "Normal duty", "Application",
               "HP", "Motor Power", "1 HP", "Power Rating"});
    return Hex("01 00000001") + Row("2") + Hex("00000003 00000004 0000001d") + entry +
           Texts({"Kendro 70", "Selection Type"}) + choices + Texts({"", "", "", ""}) +
           Hex("0000001d") + entry + choices;
}

QByteArray FileWithKeypad()
{
    // The accessories name a category, then the descriptions chosen in it, and stop at END.
    return FileWithDrive() + Hex("01") + Texts({"Keypads", "Graphic keypad", "END"});
}

/// Everything that the product's dialog shows, and what is chosen in it.
QStringList DialogOf(App& app)
{
    // Edit first asks for confirmation. The dialog is left open, and callers rely on that.
    app.Tap("_btnEdit");
    app.Tap("_btnOK");
    auto& dialog = app.screen->Get<mveOptionsDialog>();
    QStringList shown = app.screen->Texts(&dialog).split('\n');
    for (const RadioButton* radio : app.screen->All<RadioButton>(&dialog)) {
        if (radio->IsSelected())
            shown << "chosen " + radio->Label();
    }
    for (const ComboBox* combo : app.screen->All<ComboBox>(&dialog))
        shown << "chosen " + combo->SelectedLabel();
    // Sorted, so that just the content is compared and not the sequence of the views.
    shown.sort();
    return shown;
}

TEST(SavedState, EveryModelComesBackWithItsAccessoryAndItsChoices)
{
    const std::pair<QString, QStringList> models[] = {
        {"Pellum05", {"Soft Start Only", "No", "kW"}},
        {"Pellum15", {"kW"}},
        {"Pellum25", {"kW", "Heavy duty"}},
        {"Kendro10", {"230 V", "kW", "Base plate"}},
        {"Kendro20", {"460 V", "5 HP"}},
        {"Kendro30", {"460 V", "kW"}},
        {"Kendro40", {"460 V", "2 HP"}},
        {"Kendro50", {"575 V", "20 HP"}},
        {"Kendro60", {"460 V", "kW"}},
        {"Kendro70", {"460 V", "Heavy duty", "10 HP"}},
    };
    App app;
    for (const auto& [model, picks] : models) {
        SCOPED_TRACE(qPrintable(model));
        app.Configure(model, picks);
        app.AddAccessory(app.MenuTiles().last());
        const PartsRows rows = app.Rows();
        const QStringList tiles = app.AreaTiles() + app.MenuTiles();
        EXPECT_EQ(tiles.first(), model);
        const QStringList dialog = DialogOf(app);

        app.Restart(); // while the product is being edited
        EXPECT_TRUE(app.Rows() == rows);
        EXPECT_EQ(app.AreaTiles() + app.MenuTiles(), tiles);
        EXPECT_EQ(DialogOf(app), dialog);

        // Confirming the dialog again may drop the accessory but must not add anything, hence the
        // subset below.
        const QStringList order = app.Order();
        app.Tap("_btnOK");
        EXPECT_THAT(app.AreaTiles(), ElementsAre(model));
        EXPECT_THAT(app.Order(), testing::IsSubsetOf(order));
        // Finishes the configuration, so the next model starts a new one. Ten models leave ten
        // drives in the end, without the accessories.
        app.AddOperator();
    }
    EXPECT_EQ(app.Order().size(), 10);
}

TEST(SavedState, TheFormatIsKeptByteForByte)
{
    App app;
    app.WriteSavedFile(FileWithKeypad());
    app.Start();
    // The saved row has 2 keypads and the current configuration adds 1. They share one row, which
    // keeps its old place and description.
    EXPECT_THAT(app.Order(), ElementsAre("NA-KP-210*3", "KD70-2T-0010*1"));
    EXPECT_EQ(app.Rows().at(0).Description, "Old é");
    EXPECT_EQ(app.Rows().at(1).Details.at(2), (PartsRow::Detail{"Application", "Normal duty"}));
    EXPECT_TRUE(app.screen->Get<CheckBox>("_chkSelectAll").IsSelected());

    // The same configuration, made by hand this time.
    app.Tap("_btnReset");
    // Takes back what the current configuration contributed: the drive goes and the keypads drop
    // to 2.
    app.Tap("_btnResetCurrent");
    app.Configure("Kendro70");
    app.AddAccessory("Keypads", {"Graphic keypad"});
    // Removed so that the comparison sees a newly written file. It must hold quantity 2 again and
    // not the 3 on show, or the next restore would count the configuration's keypad twice.
    app.storage.Remove(clsMainAndroid::SAVED_DATA_FILE);
    app.Restart();
    EXPECT_EQ(app.SavedFile(), FileWithKeypad());
}

TEST(SavedState, WhatWasResetStaysReset)
{
    App app;
    app.Configure("Kendro10");
    app.Restart();
    app.Tap("_btnReset");
    app.Tap("_btnResetCurrent");
    app.Restart();
    EXPECT_TRUE(app.Order().isEmpty());
    EXPECT_FALSE(app.SavedFile());
}

TEST(SavedState, EveryChangeOfTheListIsSavedAndARestoreWritesNothing)
{
    App app;
    const std::function<void()> changes[] = {
        [&] { app.Configure("Kendro70"); },
        [&] { app.AddAccessory("Keypads"); },
        [&] { app.AddOperator(); },
        [&] { app.Configure("Pellum15"); },
        [&] {
            app.Tap("_btnReset");
            app.Tap("_btnResetCurrent");
        },
        [&] {
            app.Tap("_btnReset");
            app.Tap("_btnResetAll");
        },
    };
    for (const auto& change : changes) {
        change();
        const QStringList shown = app.Order() + app.AreaTiles();
        app.Start(); // without the exiting notification
        // The pointer difference is the index of the change that failed.
        ASSERT_EQ(app.Order() + app.AreaTiles(), shown) << &change - changes;
    }

    // Loading ignores the extra bytes at the end, and a save would write the file without them. If
    // they are still there, the restore did not save.
    const QByteArray marked = FileWithKeypad() + "a save would drop this";
    app.WriteSavedFile(marked);
    app.Start();
    EXPECT_EQ(app.SavedFile(), marked);
}

TEST(SavedState, AFileThatCannotBeOpenedStaysUntilANewListOrResetAll)
{
    App app;
    const QString path = app.storage.PathOf(clsMainAndroid::SAVED_DATA_FILE);
    const auto startBesideIt = [&] {
        // Not even root can open a socket.
        QFileInfo(path).dir().mkpath(".");
        // Needs the path to be free, as mknod fails on an existing file. The second call relies on
        // the reset before it.
        ASSERT_EQ(mknod(qPrintable(path), S_IFSOCK | S_IRWXU, 0), 0);
        app.Start();
        app.Tap("_btnReset");
        app.Tap("_btnResetCurrent");
        app.Restart();
        // Resetting while nothing is configured must leave the file alone.
        EXPECT_TRUE(QFile::exists(path));
    };

    startBesideIt();
    app.Configure("Kendro70");
    // The new configuration has taken the socket's place with a readable file.
    EXPECT_TRUE(app.SavedFile());
    app.Tap("_btnReset");
    app.Tap("_btnResetCurrent");
    EXPECT_FALSE(QFile::exists(path));

    startBesideIt();
    app.Tap("_btnReset");
    app.Tap("_btnResetAll");
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SavedState, AFailedSaveLeavesTheEarlierFile)
{
    const AssetsCopy assets;
    // A two-byte length ends at 65535, so a text of 70,000 characters makes the save fail.
    assets.Set("DriveText", QString(70'000, 'x'));
    App app({.assets = assets.Folder()});
    app.WriteSavedFile(FileWithKeypad());
    app.Start();
    testing::internal::CaptureStderr();
    app.AddOperator();
    // The pattern allows one line break, at the end, so the failure must be reported once and on a
    // single line.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("mirelta: [^\n]*ZOLTRAN.dat: a text is longer[^\n]*\n"));
    app.Restart();
    EXPECT_EQ(app.SavedFile(), FileWithKeypad());
}

TEST(SavedState, ADamagedFileIsDeletedAndLeavesAUsableApp)
{
    const QByteArray whole = FileWithKeypad();
    QByteArrayList damaged{
        Hex("00 7fffffff"),
        Hex("00 00000001") + Row("1").chopped(17) + Hex("7fffffff"),
        QByteArray(whole).replace(Hex("00000004 0000001d"), Hex("00000002 0000001d")),
        QByteArray(whole).replace(Hex("00000004 0000001d"), Hex("00000001 00000004")),
    };
    // Empty, zero, negative, fractional, not a number, and too large for an integer.
    for (const char* quantity : {"", "0", "-1", "1.5", "two", "99999999999999999999"})
        damaged << Hex("00 00000001") + Row(quantity) + Hex("00000001");
    // Cuts the file at each possible length, from empty to one byte short.
    for (qsizetype length = 0; length < whole.size(); ++length)
        damaged << whole.first(length);

    App app({.size = SMALL_SCREEN});
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toHex().constData());
        app.WriteSavedFile(bytes);
        app.Start();
        ASSERT_FALSE(app.SavedFile());
        ASSERT_EQ(app.Order() + app.AreaTiles() + app.screen->Messages(), QStringList());
        // Configures a drive after each file, since an app that starts but can no longer be used
        // would pass the checks above.
        app.screen->Tap("ProcessDrives");
        app.screen->Tap("_btnOK");
        ASSERT_THAT(app.Order(), ElementsAre("KD70-2T-0010*1"));
    }
}

TEST(SavedState, RowsBeforeTheDamageAreKeptInSight)
{
    App app;
    // The second row has the quantity "x". The first was read before it and stays with its 4.
    app.WriteSavedFile(Hex("00 00000002") + Row("4") + Row("x"));
    app.Start();
    EXPECT_THAT(app.Order(), ElementsAre("NA-KP-210*4"));
}

TEST(Restore, BearsACatalogueThatHasChanged)
{
    const AssetsCopy assets;
    // Adds a second "Graphic keypad" in front of the real one, with a catalogue number that fits
    // no drive. The restore must pass over it and find NA-KP-210.
    assets.Replace(
        PRODUCT_FILE, "<Value>Keypads</Value>",
        "<Value>Keypads</Value><Accessories><Accessory><Description>Graphic keypad</Description>"
        "<Catalog>FITS-NOTHING</Catalog></Accessory></Accessories>");
    App app({.assets = assets.Folder()});

    // Mixes an unknown category and an unknown description with known ones. Skipping them must not
    // lose the keypad that follows.
    app.WriteSavedFile(FileWithDrive() + Hex("01") +
                       Texts({"Gone", "Gone too", "Keypads", "Gone", "Graphic keypad", "END"}));
    app.Start();
    EXPECT_THAT(app.Order(), ElementsAre("NA-KP-210*3", "KD70-2T-0010*1"));

    app.WriteSavedFile(FileWithDrive() + Hex("01") + Texts({"Gone", "Gone too", "END"}));
    app.Start();
    EXPECT_THAT(app.AreaTiles(), ElementsAre("Kendro70"));
    EXPECT_TRUE(app.MenuTiles().contains("Keypads"));
    EXPECT_FALSE(app.HasOverlay());
}

TEST(Restore, ARenamedCategoryBringsBackNoPartOfTheSameDescription)
{
    const AssetsCopy assets;
    for (const char* cable : {"Keypad cable, 3 m", "USB programming cable", "CAN bus module"})
        assets.Replace(PRODUCT_FILE, cable, "Cable");
    App app({.assets = assets.Folder()});
    app.Configure("Kendro70");
    app.AddAccessory("Keypads", {"Graphic keypad"});
    app.AddAccessory("ConfigurationTools", {"Cable"});
    app.AddAccessory("CommunicationOptions", {"Cable"});

    assets.Replace(PRODUCT_FILE, "Configuration Tools", "PC Configuration Tools");
    app.Restart();
    // The tools' category is no longer found, so its cable is dropped. No other "Cable" may take
    // its place, and the one from CommunicationOptions must still return.
    EXPECT_THAT(app.Order(), ElementsAre("KD70-2T-0010*1", "NA-KP-210*1", "NA-CM-320*1"));
}

TEST(Restore, APictureThatFailsDoesNotLockTheApp)
{
    App app;
    // Both paths are 16 characters long, so the stored text lengths stay right and just the
    // loading of the picture fails.
    app.WriteSavedFile(FileWithKeypad().replace("images/Products/", "../../../../etc/"));
    app.Start();
    EXPECT_THAT(app.screen->Messages(), ElementsAre(HasText("clsConfigurationItem - ")));
    app.Tap("_btnCloseButton");
    EXPECT_EQ(app.Order().size(), 2);
    app.Tap("_btnReset");
    app.Tap("_btnResetCurrent");
    // The reset still works after the error: the drive is gone, and 3 keypads less the
    // configuration's own leave 2.
    EXPECT_THAT(app.Order(), ElementsAre("NA-KP-210*2"));
}

} // namespace
} // namespace mirelta::test
