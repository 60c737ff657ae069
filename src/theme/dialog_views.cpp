/*
 * Sizes dialog cards from their content outwards and places the parts they share: a message over a
 * row of buttons, or a titled header with a close button.
 */
#include "theme/dialog_views.h"

namespace mirelta {

namespace {
constexpr qreal MESSAGE_MARGIN = 30;
constexpr qreal BUTTON_GAP = 14;
constexpr qreal BUTTON_ROW = View::FINGER_SIZE + MESSAGE_MARGIN;
// Centres the close button in the header: (56 - 32) / 2 = 12, used from the top and from the
// right.
constexpr qreal CLOSE_INSET = (PageView::HEADER - btnCloseButton::SIZE) / 2;
} // namespace

MessageView::MessageView(QSizeF messageBox, int textSize)
    : Card(messageBox + QSizeF(2 * MESSAGE_MARGIN, BUTTON_GAP + BUTTON_ROW), Palette::GREEN),
      lblHeaderText(Part<TextField>(
          "lblHeaderText", {MESSAGE_MARGIN, BUTTON_GAP}, messageBox,
          TextFormat{.size = textSize, .colour = Palette::WHITE, .align = Qt::AlignCenter},
          TextField::Flow::Wrap))
{
}

btnLarge& MessageView::AddButton(const QString& name, qreal width)
{
    auto& added = Part<btnLarge>(name, {0, Height() - BUTTON_ROW}, width);
    _buttons.push_back(&added);

    // Starts one gap below zero because the loop adds a gap for the first button too. Two buttons
    // of 140 give -14 + 154 + 154 = 294; on a card 400 wide they stand at 53 and 207. Earlier
    // buttons move whenever one is added.
    qreal rowWidth = -BUTTON_GAP;
    for (const View* button : _buttons)
        rowWidth += button->Width() + BUTTON_GAP;
    qreal left = (Width() - rowWidth) / 2;
    for (View* button : _buttons) {
        button->setX(left);
        left += button->Width() + BUTTON_GAP;
    }
    return added;
}

PageView::PageView(QSizeF content, int titleSize)
    : Panel(content + QSizeF(2 * MARGIN, CONTENT.y() + MARGIN), content.width() - FINGER_SIZE,
            HEADER, titleSize),
      _btnCloseButton(Part<btnCloseButton>(
          "_btnCloseButton", {Width() - btnCloseButton::SIZE - CLOSE_INSET, CLOSE_INSET}))
{
    lblHeaderText.setX(MARGIN);
}

} // namespace mirelta
