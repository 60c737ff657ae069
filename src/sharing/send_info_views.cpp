/*
 * Lays out the message page and the link page of the dialog. Each page tells the shared base where
 * its content ends, and the base adds the footer below that and puts Cancel in it. The parts are
 * made in the constructors and kept as references, while their texts and handlers are set from
 * outside.
 */
#include "sharing/send_info_views.h"

#include "options/group_controls.h"
#include "theme/dialog_views.h"

namespace mirelta {

namespace {

constexpr qreal WIDTH = 976;
constexpr qreal MARGIN = 35;
constexpr qreal INNER_WIDTH = WIDTH - 2 * MARGIN;
constexpr qreal HEADER = PageView::HEADER;
constexpr qreal TOP = HEADER + 26;

constexpr qreal FOOTER = 84;
constexpr qreal BUTTON_WIDTH = 140;
constexpr qreal BUTTON_STEP = BUTTON_WIDTH + 14;
// The gap that centres something FINGER_SIZE high in the footer.
constexpr qreal BUTTON_INSET = (FOOTER - View::FINGER_SIZE) / 2;

/// Low enough to stay clear of an on-screen keyboard.
constexpr qreal MESSAGE_HEIGHT = 240;

constexpr qreal PLATE = 166;
constexpr qreal PICTURE_INSET = 8;
// 35 + 166 + 26 = 227, the left edge of what stands to the right of the picture plate.
constexpr qreal BESIDE_PLATE = MARGIN + PLATE + 26;
// The heading in the band ends at 274 + 12 + 32 = 318, just above the first check boxes, which
// start at 320 (LINKS_START_Y). Change the two together.
constexpr qreal LINKS_TOP = 274;
constexpr qreal LINKS_PADDING = 12;
constexpr QColor LINKS_BAND{0x3A, 0x3E, 0x45};

TextFormat White(int size, Qt::Alignment align = Qt::AlignVCenter)
{
    return {.size = size, .colour = Palette::WHITE, .align = align};
}

} // namespace

// The card gets its height before the button is made, since AddButton measures up from the bottom
// edge.
SendInfoView::SendInfoView(qreal contentBottom)
    : Card({WIDTH, contentBottom + FOOTER}, Palette::TEXT), _btnCancel(AddButton("_btnCancel", 0))
{
    Part<HeaderBar>("header", {}, QSizeF(WIDTH, HEADER));
}

TextField& SendInfoView::AddTitle(const QString& name)
{
    return Part<TextField>(name, {MARGIN, 0}, QSizeF(INNER_WIDTH, HEADER), White(24));
}

// Place 0 has its left edge at 976 - 35 - 140 = 801, and each further place lies 154 to the left:
// 647, then 493.
btnLarge& SendInfoView::AddButton(const QString& name, int place, Button::Look look)
{
    return Part<btnLarge>(
        name,
        {WIDTH - MARGIN - BUTTON_WIDTH - place * BUTTON_STEP, Height() - FOOTER + BUTTON_INSET},
        BUTTON_WIDTH, look);
}

mveEmailBody::mveEmailBody()
    : SendInfoView(TOP + MESSAGE_HEIGHT), lblHeaderText(AddTitle("lblHeaderText")),
      txtEmailBody(
          Part<TextArea>("txtEmailBody", {MARGIN, TOP}, QSizeF(INNER_WIDTH, MESSAGE_HEIGHT))),
      _btnNext(AddButton("_btnNext", 1, Button::Look::Filled))
{
    txtEmailBody.SetFormat({.size = 18, .colour = Qt::black, .face = "Arial"});
}

// `linksBottom` is measured from the top of the page, like the positions of the check boxes. The
// band runs from LINKS_TOP to the footer, with 12 of padding under the last row. The note shares
// the footer with three buttons: its width of 906 - 3 * 154 = 444 ends it at 479, short of the
// Previous button at 493. The description ends level with the plate, as 62 is taken off both its
// top and its height.
mveSelectLinks::mveSelectLinks(qreal linksBottom)
    : SendInfoView(linksBottom + LINKS_PADDING), lblSelectFamily(AddTitle("lblSelectFamily")),
      cboFamilies(Part<clsMobileComboBox>(
          "cboFamilies", {BESIDE_PLATE, TOP}, QSizeF(400, FINGER_SIZE),
          TextFormat{.size = 16, .colour = Palette::QUIET_TEXT, .face = "Arial"},
          ComboBox::Rows{.height = 30, .maxVisible = 12})),
      _mveImage(Part<Shape>("plate", {MARGIN, TOP}, QSizeF(PLATE, PLATE),
                            ShapeStyle{.fill = Palette::WHITE, .radius = RADIUS})
                    .Part<mveSendImage>("_mveImage", {PICTURE_INSET, PICTURE_INSET})),
      lbDescriptionText(Part<TextPane>("lbDescriptionText", {BESIDE_PLATE, TOP + 62},
                                       QSizeF(WIDTH - MARGIN - BESIDE_PLATE, PLATE - 62),
                                       White(17, Qt::AlignTop))),
      lblSelectLinks(Part<Shape>("band", {0, LINKS_TOP},
                                 QSizeF(WIDTH, linksBottom + LINKS_PADDING - LINKS_TOP),
                                 ShapeStyle{.fill = LINKS_BAND})
                         .Part<TextField>("lblSelectLinks", {MARGIN, LINKS_PADDING},
                                          QSizeF(INNER_WIDTH, 32), White(18))),
      lbNoteText(Part<TextField>("lbNoteText", {MARGIN, Height() - FOOTER},
                                 QSizeF(INNER_WIDTH - 3 * BUTTON_STEP, FOOTER), White(14),
                                 TextField::Flow::Wrap)),
      _btnPrevious(AddButton("_btnPrevious", 2)),
      _btnCreate(AddButton("_btnCreate", 1, Button::Look::Filled))
{
}

} // namespace mirelta
