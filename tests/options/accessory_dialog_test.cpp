/*
 * Fills an accessory dialog with four made-up accessories, clicks through them and checks the
 * picture shown, the messages and the ticks read back. Pictures load in the background, so Settle
 * has to come before anything is read that depends on them.
 */
#include "options/accessory_dialog.h"
#include "support/screen.h"
#include "support/settings.h"

namespace mirelta::test {
namespace {

TEST(AccessoryDialog, ShowsTheTappedAccessoryAndReadsTheTicksBack)
{
    const auto accessory = [](const char* description, const char* image, bool compatible,
                              bool added) {
        return clsAccessory{._strDescription = description,
                            ._strImage = QString("images/") + image,
                            ._blnAdded = added,
                            ._blnCompatible = compatible};
    };
    // Each entry has its own part: one is added but not compatible, two have pictures that exist,
    // and the last has a picture that can't be found. The incompatible one gets no check box,
    // hence three boxes below.
    clsAccessoryCategory category{
        "Keypads",
        "",
        {
            accessory("Key", "missing.png", false, true),
            accessory("Keypad", "Accessories/led_keypad.png", true, true),
            accessory("Keypad cable", "BaseImages/soft_start.jpg", true, false),
            accessory("Broken", "missing.png", true, false),
        },
        true};

    Screen screen;
    const Settings settings;
    const auto view = MakeOwned<mveAccessoryOptionsDialog>();
    const auto dialog = MakeOwned<clsAccessoryOptionsDialog>(*view, settings, screen.root);
    dialog->AddUserInterfaceOptions(category);
    dialog->DrawDialog();
    EXPECT_EQ(view->Size(), QSizeF(672, 400));
    EXPECT_EQ(view->lblHeaderText.Text().trimmed(), "Select Keypads");
    ASSERT_EQ(screen.All<CheckBox>().size(), 3);

    // The first two loads are abandoned, the one that would fail among them.
    for (const char* name : {"chkchkBroken", "chkchkKeypad", "chkchkKeypadcable"})
        screen.Get(name).Dispatch(PointerEvent::CLICK);
    Settle();
    const QSizeF shown = view->_bmpPrimaryImage.Size();
    EXPECT_EQ(shown, QSizeF(75, 52));
    EXPECT_TRUE(screen.Messages().isEmpty());

    // The same failing picture, now left to finish. It gives one message, and the picture shown
    // before stays in place.
    screen.Tap("chkchkBroken");
    Settle();
    EXPECT_THAT(screen.Messages(), testing::ElementsAre(HasText("clsAccessoryOptionsDialog - ")));
    EXPECT_EQ(view->_bmpPrimaryImage.Size(), shown);

    QList<bool> added;
    for (const clsAccessory& each : dialog->GetSelectedAccessories()._aryAccessories)
        added << each._blnAdded;
    // In order: the incompatible accessory loses its mark, Keypad was ticked and is clicked once,
    // the cable starts empty and is clicked once, and Broken is clicked twice and ends as it
    // began.
    EXPECT_EQ(added, (QList{false, false, true, false}));
}

} // namespace
} // namespace mirelta::test
