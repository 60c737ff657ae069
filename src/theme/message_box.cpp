/*
 * Shows a message over a container: Show builds the box as the container's part, the constructor
 * fills in the text and wires the close button, and a click makes the parent drop the box.
 */
#include "theme/message_box.h"

#include "platform/ui/stage.h"

#include <algorithm>

namespace mirelta {

namespace {
constexpr qreal CLOSE_INSET = 10;
constexpr qreal PADDING = 56;
} // namespace

void clsMessageBox::Show(const QString& strMessage, View& containerObject)
{
    const Stage* stage = containerObject.GetStage();
    // Without a stage the full 1024 is used; a stage 800 wide gives a box of 800 with text 688
    // wide.
    const qreal width = stage ? std::min<qreal>(WIDTH, stage->Size().width()) : WIDTH;
    containerObject.Part<clsMessageBox>("clsMessageBox", {}, strMessage, width);
}

clsMessageBox::clsMessageBox(const QString& strMessage, qreal width)
    : Shape({width, HEIGHT}, {.fill = Qt::white, .line = Qt::black, .lineWidth = 2}),
      _lblMessage(Part<TextField>(
          "_lblMessage", {PADDING, PADDING}, QSizeF(width - 2 * PADDING, HEIGHT - PADDING),
          TextFormat{.size = 20, .colour = Palette::TEXT}, TextField::Flow::Wrap)),
      _btnCloseButton(Part<btnCloseButton>(
          "_btnCloseButton", {width - btnCloseButton::SIZE - CLOSE_INSET, CLOSE_INSET}))
{
    MakeSolid();
    _lblMessage.SetText(strMessage);
    _listeners.On(_btnCloseButton, PointerEvent::CLICK, [this] { HandleCloseButtonClick(); });
}

void clsMessageBox::HandleCloseButtonClick()
{
    // Keep this last: the owner gives up the box here, so no member may be touched afterwards.
    Parent()->DropPart(*this);
}

} // namespace mirelta
