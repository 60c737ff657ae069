/*
 * Plays touch gestures on a scrolling row of picture tiles and checks whether each becomes an add,
 * a drag out, a scroll or a fling. Build puts a fresh menu on the same strip, and its listeners
 * write adds and drags as text into one list that the tests compare with what they expect.
 * Scrolling is read from the strip's offset, which is 2 at rest. The stage's clock reads a number
 * that the tests raise by hand, so a fling is followed by raising it and then waiting for the
 * offset.
 */
#include "catalogue/codes.h"
#include "support/screen.h"
#include "workspace/scrolling_menu.h"

namespace mirelta::test {
namespace {

/// The strip stands at the origin, and time passes only when the test says so.
class Menu : public testing::Test {
protected:
    void Build(int count, int profile = Profiles::PROFILE_ANDROID, int missingPicture = -1)
    {
        screen.stage.SetClock([this] { return now; });
        // The old menu goes before the new one takes the same strip, so the two never share it.
        menu.reset();
        MenuItems tiles;
        for (int index = 0; index < count; ++index) {
            const QString picture =
                index == missingPicture ? "missing.png" : "images/BaseImages/soft_start.jpg";
            tiles.push_back(MakeOwned<clsMenuItem>(QString::number(index), "<R&D's>", picture,
                                                   screen.root,
                                                   profile == Profiles::PROFILE_ANDROID));
        }
        menu = MakeOwned<clsScrollingMenu>(strip, std::move(tiles), profile);
        // Drawing waits for LOADED, so this listener has to be in place before LoadMenu is called.
        listeners.On(*menu, clsScrollingMenuScrollEvent::LOADED, [this] { menu->DrawMenu(); });
        listeners.On(*menu, clsScrollingMenuItemAddEvent::ITEM_ADD,
                     [this](const clsScrollingMenuItemAddEvent& event) {
                         heard << "add " + event._strName;
                     });
        listeners.On(*menu, clsScrollMenuDragEvent::DRAG_ITEM,
                     [this](const clsScrollMenuDragEvent& event) {
                         EXPECT_EQ(event._mveMenuItem->_picture.Size(), QSizeF(111, 77));
                         heard << QString("drag %1 at %2,%3")
                                      .arg(event._strName)
                                      .arg(event._numXDiff)
                                      .arg(event._numYDiff);
                     });
        menu->LoadMenu();
        Settle();
    }

    /// Leftwards by 200 after the first move, in `milliseconds`.
    void Swipe(qint64 milliseconds)
    {
        screen.Press({700, 100});
        screen.Move({690, 103});
        now += milliseconds;
        screen.Move({490, 110});
        screen.Release({490, 110});
    }

    qreal Offset() const { return strip._mveMenuItems.x(); }

    qint64 now = 0;
    Screen screen{{1280, 800}, ShippedAssets(), Screen::Input::Touch};
    mveScrollingMenu& strip = screen.root.Part<mveScrollingMenu>("strip", {});
    Owned<clsScrollingMenu> menu;
    Listeners listeners;
    QStringList heard;
};

TEST_F(Menu, AShortRowTakesTapsAndDragsButNeverMoves)
{
    Build(10);
    EXPECT_THAT(screen.Texts(), HasText("<R&D's>"));
    screen.Drag({150, 100}, {154, 104});
    screen.Drag({400, 100}, {400, 148});
    EXPECT_EQ(heard, (QStringList{"add 1", "drag 3 at 49,75"}));
    // Reading the selection also clears it, so the second call gives null. The later drag of tile
    // 3 did not replace tile 1.
    EXPECT_EQ(menu->GetSelectedItem()->_strName, "1");
    EXPECT_EQ(menu->GetSelectedItem(), nullptr);
    Swipe(100);
    EXPECT_EQ(Offset(), 2);
}

TEST_F(Menu, AScrollAddsNothingAndWithoutTimeStartsNoFling)
{
    for (const auto& [count, profile] :
         {std::pair{11, Profiles::PROFILE_ANDROID}, {9, Profiles::PROFILE_WEB}}) {
        heard.clear();
        Build(count, profile);
        Swipe(0);
        // The rest offset of 2 less the swipe of 200 gives -198. The tap at 100 is then 298 from
        // the strip's start, which is in tile 2.
        EXPECT_EQ(Offset(), -198);
        screen.Tap(QPointF(100, 100));
        EXPECT_EQ(heard, QStringList{"add 2"});
    }
}

TEST_F(Menu, TheLargerDistanceDecidesBetweenScrollAndDragOut)
{
    Build(11);
    screen.Press({150, 100});
    // 9 down beats 5 across, so this is a drag out from here on, and the 245 across that follow
    // cannot turn it into a scroll.
    screen.Move({155, 109});
    screen.Move({400, 400});
    screen.Release({400, 400});
    EXPECT_EQ(heard, QStringList{"drag 1 at 36,72"});
    EXPECT_EQ(Offset(), 2);
}

TEST_F(Menu, AFlingEndsWithinItsBounds)
{
    Build(11);
    Swipe(10);
    now += 400;
    // The fling first runs past -1159, the end for eleven tiles, and comes back to exactly that
    // value once more time has passed.
    ASSERT_TRUE(WaitUntil([this] { return Offset() < -1159; }));
    now += 10'000;
    ASSERT_TRUE(WaitUntil([this] { return Offset() == -1159; }));
    screen.Tap(QPointF(50, 100));
    EXPECT_EQ(heard, QStringList{"add 10"});
}

TEST_F(Menu, ATouchThatStopsAFlingDoesNothingElse)
{
    Build(30);
    Swipe(100);
    now += 50;
    ASSERT_TRUE(WaitUntil([this] { return Offset() < -198; }));
    const qreal stoppedAt = Offset();
    // The press only stops the fling: the movement that follows neither scrolls the row nor drags
    // a tile out.
    screen.Drag({300, 100}, {340, 130});
    EXPECT_EQ(Offset(), stoppedAt);
    EXPECT_TRUE(heard.isEmpty());
    screen.Tap(screen.Get("5"));
    EXPECT_EQ(heard, QStringList{"add 5"});
}

TEST_F(Menu, TheCachedPictureStandsInWhileItMovesAndGoesWithTheMenu)
{
    Build(30);
    screen.Press({700, 100});
    screen.Move({690, 100});
    screen.Move({490, 100});
    const QRgb live = screen.Grab().pixel(45, 42);
    ASSERT_TRUE(WaitUntil([this] { return screen.Get<CachedViewport>().IsCached(); }));
    EXPECT_EQ(screen.Grab().pixel(45, 42), live);
    screen.Shoot("menu-scrolling");

    // The finger is still down when the menu is replaced, and the rest of the gesture must not
    // move the new row.
    Build(2);
    screen.Move({300, 100});
    screen.Release({300, 100});
    EXPECT_FALSE(screen.Find<CachedViewport>());
    EXPECT_EQ(Offset(), 2);
    screen.Tap(screen.Get("1"));
    EXPECT_EQ(heard, QStringList{"add 1"});
}

TEST_F(Menu, AMissingPictureIsReportedAndNothingIsDrawn)
{
    Build(3, Profiles::PROFILE_ANDROID, 1);
    EXPECT_THAT(screen.Messages(),
                testing::ElementsAre(HasText("clsMenuItem - Cannot load missing.png")));
    // DrawMenu runs only from the LOADED listener, so one picture that fails keeps all three tiles
    // away.
    EXPECT_FALSE(screen.Find<mveMenuItem>());
}

} // namespace
} // namespace mirelta::test
