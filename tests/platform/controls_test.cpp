#include "platform/ui/combo_box.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/drawings.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/toggles.h"
#include "support/screen.h"

#include <QRawFont>
#include <QTextBlock>

#include <numeric>

namespace mirelta::test {
namespace {

TEST(RichText, SizesAndFacesRenderAsWritten)
{
    const Screen screen;
    struct Case {
        const char* html;
        int pixels;
        const char* style;
    };
    for (const Case& each : {
             Case{"<font size='45' face='Lumora'>x</font>", 45, "Regular"},
             Case{"<FONT FACE=\"LumoraLight\" SIZE=\"24\">x</FONT>", 24, "Light"},
             Case{"<font size=9 face=LumoraBlack>x</font>", 9, "Black"},
             Case{"<b><font face='Lumora'>x</font></b>", 12, "Bold"},
             Case{"<font size='30' face='LumoraBlack'><font face='Lumora'>x</font></font>", 30,
                  "Regular"},
         }) {
        TextField field({100, 100}, {});
        field.SetHtml(each.html);
        EXPECT_NEAR(field.TextSize().height(), 1.2 * each.pixels, 2) << each.html;
        const QList<QGlyphRun> runs = field.Document().firstBlock().layout()->glyphRuns(0, 1);
        ASSERT_EQ(runs.size(), 1) << each.html;
        const QRawFont font = runs.first().rawFont();
        EXPECT_THAT(font.familyName(), HasText("Lato")) << each.html;
        EXPECT_EQ(font.pixelSize(), each.pixels) << each.html;
        EXPECT_EQ(font.styleName(), each.style) << each.html;
    }
}

TEST(ComboBox, OpensWhollyVisibleAndOnTopAtTheBottomEdge)
{
    Screen screen;
    View& form = screen.root.Part<View>("form", {100, 740});
    form.SetScale(1.5, 1.25);
    auto& combo = form.Part<ComboBox>("combo", {}, QSizeF(200, 26), TextFormat{}, ComboBox::Rows{});
    screen.root.Part<Shape>("later", {}, QSizeF(1280, 730), ShapeStyle{.fill = Qt::red})
        .MakeSolid();
    combo.SetItems(QString("a b c d e f g h i j k l").split(' '));
    Listeners listeners;
    QStringList picked;
    listeners.On(combo, ControlEvent::CHANGE, [&] { picked << combo.SelectedLabel(); });

    screen.Tap(combo);
    EXPECT_EQ(combo.List().StageRect(), QRectF(100, 365, 300, 375));
    EXPECT_EQ(screen.Grab().pixelColor(300, 500), QColor(Qt::white));
    screen.Tap(QPointF(900, 100));
    EXPECT_FALSE(combo.IsOpen());

    // The bottom border belongs to the last entry in sight.
    screen.Tap(combo);
    screen.Tap(QPointF(200, 740));
    screen.Pick(combo, "l");
    screen.Pick(combo, "l");
    EXPECT_EQ(picked, (QStringList{"j", "l"}));

    int backKeys = 0;
    listeners.On(screen.stage, StageEvent::BACK_KEY, [&] { ++backKeys; });
    screen.Tap(combo);
    screen.Key(Qt::Key_Back);
    EXPECT_FALSE(combo.IsOpen());
    EXPECT_EQ(backKeys, 0);
    screen.Key(Qt::Key_Back);
    EXPECT_EQ(backKeys, 1);

    screen.Tap(combo);
    form.RemoveFromParent();
    EXPECT_FALSE(combo.IsOpen());
}

TEST(TextEntry, TakesKeysAndFollowsTheTabOrder)
{
    Screen screen;
    auto& name = screen.root.Part<TextInput>("name", {10, 10}, QSizeF(200, 44));
    auto& box = screen.root.Part<CheckBox>("box", {10, 70}, QSizeF(200, 44));
    auto& area = screen.root.Part<TextArea>("area", {10, 130}, QSizeF(300, 200));
    name.SetTabIndex(1);
    box.SetTabIndex(2);
    Listeners listeners;
    QString entered;
    listeners.On(name, ControlEvent::ENTER, [&] { entered = name.Text(); });

    screen.Tap(name);
    screen.Type("Zoë\n");
    EXPECT_EQ(entered, "Zoë");
    screen.Key(Qt::Key_Tab);
    screen.Key(Qt::Key_Space);
    EXPECT_TRUE(box.IsSelected());

    const QString message = " < 5 HP  &amp; <b>\n\nR&D\n";
    screen.Tap(area);
    screen.Type(message);
    area.SetHtml(area.Html());
    EXPECT_EQ(area.Text(), message);
    EXPECT_EQ(name.Text(), "Zoë");

    screen.Tap(name);
    screen.root.Part<View>("overlay", {}, QSizeF(screen.stage.Size())).MakeSolid();
    screen.Type("x");
    EXPECT_EQ(name.Text(), "Zoë");
}

TEST(DataGrid, ReportsTheCellTappedAfterScrolling)
{
    Screen screen;
    auto& grid = screen.root.Part<DataGrid<int>>("grid", {}, QSizeF(300, 228), 40, TextFormat{});
    grid.AddColumn("Number", 100, [](int row) { return QString::number(row); });
    grid.AddColumn("Square", 100, [](int row) { return QString::number(row * row); });
    std::vector<int> rows(500);
    std::iota(rows.begin(), rows.end(), 0);
    grid.SetRows(rows);
    const FingerScroller scroller(grid.Body());
    Listeners listeners;
    QStringList tapped;
    listeners.On(grid, GridEvent::ITEM_CLICK, [&](const GridEvent& event) {
        tapped << screen.Texts(grid.CellAt(event.row, event.column));
    });

    screen.Drag({150, 200}, {150, 40});
    EXPECT_EQ(grid.Body().ScrollOffset(), 160);
    screen.Tap(QPointF(150, 220));
    EXPECT_EQ(tapped, QStringList{"64\n"});

    grid.SetRows({7});
    EXPECT_EQ(grid.Body().ScrollOffset(), 0);
    EXPECT_EQ(screen.Texts(&grid.Body()), "7\n49\n");
}

} // namespace
} // namespace mirelta::test
