/*
 * Builds text pages that shrink to fit their text, and the instructions page with its legend of
 * buttons. The TextPage constructor lays out a full-size body with a footer below it; SetBody then
 * fills the body, takes the unused height off both body and page, and moves the footer up by as
 * much. mveInstructionsDialog puts its rule, heading and legend inside the footer, so they move
 * along with it.
 */
#include "controller/page_views.h"

#include "platform/ui/drawings.h"

#include <algorithm>
#include <array>

namespace mirelta {

namespace {

struct LegendLine {
    const char* glyph;
    QColor disc;
    const char* text;
};

constexpr std::array<LegendLine, 8> LEGEND{{
    {"plus", Palette::GREEN, "(plus) - Button to add operator type"},
    {"minus", Palette::QUIET_TEXT, "(minus) - Button to remove accessory"},
    {"edit", Palette::GREEN, "(edit) - Button used to edit an operator's options"},
    {"expand", Palette::WHITE, "(expand) - Button to expand details in Parts List"},
    {"contract", Palette::WHITE, "(contract) - Button to contract details in Parts List"},
    {"info", Palette::GREEN, "(more info) - Button linked to part number page on website"},
    {"add_operator", Palette::GREEN,
     "(add operator) - Button used to add new operator to the Parts List"},
    {"mail", Palette::GREEN, "(email) - Button used to email the current Parts List"},
}};

// The eight lines fill two columns of four, and 2 * 320 is the full body width of 640.
constexpr int LEGEND_ROWS = 4;
constexpr QPointF LEGEND_START(0, 54);
constexpr QSizeF LEGEND_CELL(320, 34);
constexpr QSizeF LEGEND_ICON(22, 22);
constexpr qreal LEGEND_INDENT = 30;

} // namespace

// The page covers both text box and footer, so a subclass has to pass the full height of what it
// puts in the footer.
TextPage::TextPage(const QString& bodyName, QSizeF box, int titleSize, int textSize,
                   qreal footerHeight)
    : PageView(box + QSizeF(0, footerHeight), titleSize),
      _body(Part<TextPane>(bodyName, CONTENT, box,
                           TextFormat{.size = textSize, .colour = Palette::TEXT})),
      _footer(Part<View>("footer", CONTENT + QPointF(0, box.height())))
{
}

void TextPage::SetBody(const QString& html)
{
    _body.SetHtml(html);
    // Rounded down so that the box stays at least as tall as its text, and kept at 0 or above so
    // that a long text leaves the box as it is. A box of 315 with 200.4 of text has 114 to spare
    // and shrinks to 201. A later call starts from the shrunken height.
    const qreal spare = std::max<qreal>(0, std::floor(_body.Height() - _body.Content().Height()));
    _body.SetSize(_body.Size() - QSizeF(0, spare));
    _footer.moveBy(0, -spare);
    SetSize(Size() - QSizeF(0, spare));
}

// The footer height is the legend's start plus its rows: 54 + 4 * 34 = 190.
mveInstructionsDialog::mveInstructionsDialog()
    : TextPage("lblInstructionText", {640, 315}, 26, 14,
               LEGEND_START.y() + LEGEND_ROWS * LEGEND_CELL.height())
{
    _footer.Part<Shape>("rule", {0, 16}, QSizeF(_body.Width(), 1),
                        ShapeStyle{.fill = Palette::LINE});
    const TextFormat heading{.size = 14, .colour = Palette::TEXT, .face = LumoraBlackEmbed};
    _footer.Part<TextField>("legendHeading", {0, 30}, QSizeF(56.2, 18), heading).SetText("Legend:");

    const TextFormat format{.colour = Palette::TEXT, .align = Qt::AlignVCenter};
    int index = 0;
    for (const LegendLine& line : LEGEND) {
        // Entry 5 gives column 1 and row 1, and so a cell at (320, 88).
        const auto [column, row] = std::div(index++, LEGEND_ROWS);
        const QPointF cell =
            LEGEND_START + QPointF(column * LEGEND_CELL.width(), row * LEGEND_CELL.height());
        const QPointF icon = cell + QPointF(0, (LEGEND_CELL - LEGEND_ICON).height() / 2);
        _footer
            .Part<Shape>("disc", icon, LEGEND_ICON,
                         ShapeStyle{.fill = line.disc, .radius = LEGEND_ICON.width()})
            .Part<Icon>("glyph", {}, LEGEND_ICON, QStringList{IconResource(line.glyph)});
        _footer
            .Part<TextField>("legendLine", cell + QPointF(LEGEND_INDENT, 0),
                             LEGEND_CELL - QSizeF(LEGEND_INDENT, 0), format, TextField::Flow::Wrap)
            .SetText(line.text);
    }
}

} // namespace mirelta
