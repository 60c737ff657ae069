/*
 * Tests message boxes and the common controls on a real stage. The first test works through taps,
 * to see which view receives them; the second builds one panel with controls of many kinds and
 * leaves the judgement to `Screen::Shoot`, which fails on text that does not fit.
 */
#include "platform/ui/combo_box.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/toggles.h"
#include "support/screen.h"
#include "theme/dialog_views.h"
#include "theme/logo.h"
#include "theme/message_box.h"

namespace mirelta::test {
namespace {

// Two boxes are stacked over a check box. The check box must ignore taps while either of them
// could cover it, and answer again once both are closed.
TEST(MessageBox, EachCoversWhatIsBeneathAndClosesByItself)
{
    Screen screen({800, 480});
    auto& beneath = screen.root.Part<CheckBox>("beneath", {300, 300}, QSizeF(100, 44));
    // The tags are expected back from `Messages` just as they are given here.
    clsMessageBox::Show("<b>first</b>", screen.root);
    clsMessageBox::Show("second", screen.root);
    screen.Tap(beneath);
    EXPECT_FALSE(beneath.IsSelected());

    // The window is 800 wide, so the button must not stick out on the right.
    EXPECT_LE(screen.Get("_btnCloseButton").StageRect().right(), 800);
    // Both boxes have a button of this name. The lookup takes the topmost, so `second` closes and
    // `first` remains.
    screen.Tap("_btnCloseButton");
    EXPECT_EQ(screen.Messages(), QStringList{"<b>first</b>"});
    screen.Shoot("message-box");
    screen.Tap("_btnCloseButton");
    screen.Tap(beneath);
    EXPECT_TRUE(beneath.IsSelected());
}

TEST(Controls, CutOffNoTextAtAnyScale)
{
    for (const qreal scale : {1.0, 1.5}) {
        // The window grows with the scale of the root, so the same layout fills it both times:
        // 1280 by 800, then 1920 by 1200.
        Screen screen(QSize(1280, 800) * scale);
        screen.root.SetScale(scale, scale);
        auto& panel = screen.root.Part<Panel>("panel", {30, 30}, QSizeF(1220, 740), 400);
        panel.lblHeaderText.SetText("Controls");
        panel.Part<mveLogo>("logo", {1040, 50});

        const auto group = std::make_shared<RadioGroup>();
        qreal y = 60;
        for (const char* label : {"230 V", "460 V"}) {
            auto& radio = panel.Part<RadioButton>(label, {30, y}, QSizeF(100, 24), group);
            auto& box = panel.Part<CheckBox>(label, {200, y}, QSizeF(100, 24));
            for (Toggle* toggle : std::initializer_list<Toggle*>{&radio, &box})
                toggle->SetLabel(label);
            screen.Tap(radio);
            // The first row has y 60 and stays unticked, the second has y 84 and is ticked, so the
            // picture holds both states.
            box.SetSelected(y > 60);
            y += 24;
        }
        qreal x = 30;
        for (const auto look : {Button::Look::Filled, Button::Look::Outlined, Button::Look::Light,
                                Button::Look::Quiet, Button::Look::Bare}) {
            panel.Part<btnSmall>("small", {x, 130}, look).lblButtonText.SetText("Cancel");
            panel.Part<btnLarge>("large", {x, 175}, 140, look).lblButtonText.SetText("Cancel");
            x += 160;
        }
        // The five looks have moved x from 30 to 830, so the round buttons start at 886 and the
        // sixth ends at 1210, still inside the panel's width of 1220.
        for (const char* glyph : {"plus", "minus", "edit", "info", "mail", "quote"})
            panel.Part<RoundButton>(glyph, {x += 56, 175}, 44, glyph);

        panel.Part<TextInput>("input", {30, 250}, QSizeF(300, 44)).SetText("One line");
        panel.Part<TextArea>("area", {30, 310}, QSizeF(300, 120))
            .SetHtml(QString("Many lines<br />").repeated(12));
        // The one column is as wide as the grid, and twelve rows at 46 need 552, more than its
        // height of 300.
        auto& grid = panel.Part<DataGrid<QString>>("grid", {380, 250}, QSizeF(400, 300), 46,
                                                   TextFormat{.size = 14});
        grid.AddColumn("Catalog No.", 400, [](const QString& row) { return row; });
        grid.SetRows(std::vector<QString>(12, "KD50-4T-0100"));

        auto& combo = panel.Part<ComboBox>("combo", {830, 690}, QSizeF(200, 26), TextFormat{},
                                           ComboBox::Rows{});
        combo.SetItems({"1 HP", "2 HP", "3 HP", "5 HP"});
        // The list is opened last, so that its entries are on screen when the picture is taken and
        // the texts are measured.
        screen.Tap(combo);
        screen.Shoot(QString("controls-%1").arg(screen.stage.Size().width()));
    }
}

} // namespace
} // namespace mirelta::test
