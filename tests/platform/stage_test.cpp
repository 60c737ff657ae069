#include "platform/ui/drawings.h"
#include "support/screen.h"

#include <QWidget>

namespace mirelta::test {
namespace {

/// A target at (100, 100) to (300, 150) of the stage, inside an unevenly scaled parent.
class Pointer : public testing::TestWithParam<Screen::Input> {
protected:
    Pointer()
    {
        parent.SetScale(2, 0.5);
        target.MakeSolid();
        for (const auto type : {PointerEvent::PRESS, PointerEvent::MOVE, PointerEvent::RELEASE,
                                PointerEvent::CLICK}) {
            listeners.On(parent, type, [this, type](const PointerEvent& event) {
                const QPoint at = target.mapFromScene(event.position).toPoint();
                heard << QString("%1 %2,%3").arg(type.name.data()).arg(at.x()).arg(at.y());
            });
        }
    }

    void Press(QPointF position)
    {
        screen.Press(position);
        heard = QStringList{heard.value(heard.size() - 1)}; // a mouse has to move there first
    }

    Screen screen{{800, 600}, ShippedAssets(), GetParam()};
    View& parent = screen.root.Part<View>("parent", {});
    View& target = parent.Part<View>("target", {50, 200}, QSizeF(100, 100));
    Listeners listeners;
    QStringList heard;
};

TEST_P(Pointer, AnUnsteadyTapIsATap)
{
    Press({120, 110});
    screen.Move({125, 115});
    screen.Release({125, 115});
    EXPECT_EQ(heard, (QStringList{"press 10,20", "release 10,20", "click 10,20"}));
}

TEST_P(Pointer, APressThatEndsElsewhereIsNoClick)
{
    Press({120, 110});
    screen.Move({120, 170});
    screen.Release({120, 170});
    EXPECT_EQ(heard, (QStringList{"press 10,20", "move 10,140"}));
}

TEST_P(Pointer, ADraggedViewKeepsItsOffsetWithinItsBounds)
{
    Press({120, 110});
    screen.stage.StartDrag(target, QRectF(0, 0, 200, 300));
    screen.Move({160, 120});
    EXPECT_EQ(target.pos(), QPointF(70, 220));
    screen.Move({700, 500});
    EXPECT_EQ(target.pos(), QPointF(200, 300));
    screen.Release({700, 500});
}

TEST_P(Pointer, AViewThatSlidesAwayDoesNotPassTheReleaseOn)
{
    auto& cover = screen.root.Part<View>("cover", {}, QSizeF(800, 600));
    cover.MakeSolid();
    listeners.On(cover, PointerEvent::PRESS, [&] { cover.setX(-800); });
    screen.Tap(QPointF(120, 110));
    EXPECT_FALSE(heard.contains("release 10,20"));
}

TEST_P(Pointer, AViewClosedByItsPressDoesNotPassTheReleaseOn)
{
    auto cover = MakeOwned<View>(QSizeF(800, 600));
    cover->MakeSolid();
    screen.root.AddChild(*cover);
    listeners.On(*cover, PointerEvent::PRESS, [&] { cover.reset(); });
    screen.Press({120, 110});
    Settle();
    screen.Release({120, 110});
    EXPECT_FALSE(cover);
    EXPECT_TRUE(heard.isEmpty());
}

TEST_P(Pointer, OnlyAMouseGoesOnHoveringAfterATap)
{
    target.ShowHoverFrames();
    screen.Tap(target);
    EXPECT_EQ(target.CurrentFrame(), GetParam() == Screen::Input::Mouse ? 2 : 1);
    screen.Move({700, 500});
    EXPECT_EQ(target.CurrentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Pointer, testing::Values(Screen::Input::Mouse, Screen::Input::Touch),
                         [](const auto& each) { return each.index == 0 ? "Mouse" : "Touch"; });

TEST(Stage, ReportsTheBackKeyAndExitsOnce)
{
    Screen screen;
    Listeners listeners;
    QString heard;
    listeners.On(screen.stage, StageEvent::BACK_KEY, [&] { heard += "back "; });
    listeners.On(screen.stage, StageEvent::EXITING, [&] { heard += "exiting"; });
    for (const Qt::Key key : {Qt::Key_Back, Qt::Key_A, Qt::Key_Escape})
        screen.Key(key);
    screen.stage.Exit();
    screen.stage.Window().close();
    EXPECT_EQ(heard, "back back exiting");
}

TEST(View, LayersFollowTheOrderOfAddingAndChildrenOutliveTheirParent)
{
    Screen screen;
    auto parent = MakeOwned<View>();
    screen.root.AddChild(*parent);
    View& first = parent->Part<View>("first", {});
    View& second = parent->Part<View>("second", {});
    const auto guest = MakeOwned<View>();
    parent->AddChildAt(*guest, 1);
    parent->AddChild(first);
    EXPECT_EQ(parent->Children(), (QList<View*>{guest.get(), &second, &first}));

    parent.reset();
    EXPECT_EQ(guest->GetStage(), nullptr);
    Settle();
    EXPECT_EQ(guest->Parent(), nullptr);
}

TEST(View, ABlurSoftensEdgesAndFollowsItsContent)
{
    Screen screen({200, 200});
    auto& layer =
        screen.root.Part<Shape>("layer", {}, QSizeF(200, 200), ShapeStyle{.fill = Qt::white});
    auto& block = layer.Part<Shape>("block", {}, QSizeF(100, 200), ShapeStyle{.fill = Qt::black});
    layer.SetBlur(10, 3);
    EXPECT_NEAR(screen.Grab().pixelColor(100, 100).red(), 128, 40);

    block.SetStyle({.fill = Qt::red});
    Settle();
    EXPECT_EQ(screen.Grab().pixelColor(20, 100), QColor(Qt::red));
    layer.ClearFilters();
    EXPECT_EQ(screen.Grab().pixelColor(100, 100), QColor(Qt::white));
}

} // namespace
} // namespace mirelta::test
