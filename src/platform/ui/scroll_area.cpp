/*
 * Scrolls by moving a content view up behind a clipping box, so the offset is held solely as the
 * content's negative y. Wheel, finger, resizing and new heights all go through SetScrollOffset,
 * which clamps the offset, updates the indicator and calls Scrolled.
 */
#include "platform/ui/scroll_area.h"

#include "platform/ui/drawings.h"
#include "platform/ui/stage.h"

#include <algorithm>

namespace mirelta {

namespace {
constexpr qreal WHEEL_STEP = 46;
constexpr qreal INDICATOR_WIDTH = 4;
constexpr qreal INDICATOR_MARGIN = 3;
constexpr qreal INDICATOR_MIN_HEIGHT = 24;
} // namespace

ScrollArea::ScrollArea(QSizeF size)
    : View(size), _content(Part<View>("content", {})),
      _indicator(
          Part<Shape>("indicator", {}, QSizeF(),
                      ShapeStyle{.fill = QColor(0, 0, 0, 70), .radius = INDICATOR_WIDTH / 2}))
{
    MakeSolid();
    ClipChildren();
    _indicator.hide();
}

void ScrollArea::SetContentHeight(qreal height)
{
    _content.SetSize({Width(), height});
    // Setting the same offset again brings it back into range: in a box 200 high, offset 250
    // becomes 100 when the content shrinks from 500 to 300.
    SetScrollOffset(ScrollOffset());
}

void ScrollArea::SetScrollOffset(qreal offset)
{
    // Never negative, as the clamp needs its limits in order.
    const qreal range = std::max<qreal>(0, _content.Height() - Height());
    _content.setY(-std::clamp<qreal>(offset, 0, range));

    _indicator.setVisible(range > 0);
    if (range > 0) {
        const qreal track = Height() - 2 * INDICATOR_MARGIN;
        // In a box 206 high with content of 824, the track is 200 and the bar 50. Halfway, at
        // offset 309 of 618, its top is at 3 + 150 / 2 = 78.
        const qreal length = std::max(INDICATOR_MIN_HEIGHT, track * Height() / _content.Height());
        _indicator.SetSize({INDICATOR_WIDTH, length});
        _indicator.setPos(Width() - INDICATOR_WIDTH - INDICATOR_MARGIN,
                          INDICATOR_MARGIN + (track - length) * ScrollOffset() / range);
    }
    Scrolled();
}

bool ScrollArea::HandleWheel(qreal notches)
{
    SetScrollOffset(ScrollOffset() - notches * WHEEL_STEP);
    // Claimed even at either end, so the router does not go on to an enclosing area.
    return true;
}

FingerScroller::FingerScroller(ScrollArea& area) : _area(area)
{
    _presses.On(area, PointerEvent::PRESS,
                [this](const PointerEvent& event) { HandlePress(event); });
}

void FingerScroller::HandlePress(const PointerEvent& event)
{
    Stage* stage = _area.GetStage();
    if (!stage)
        return;
    // Taken in the area's coordinates, because the content itself moves under the finger.
    _lastY = _area.mapFromScene(event.position).y();
    _touch.On(_area, PointerEvent::MOVE, [this](const PointerEvent& move) { HandleMove(move); });
    // The stage hears every release, even one that no view gets. Deactivation also ends the touch,
    // in case its release never arrives.
    _touch.On(*stage, PointerEvent::RELEASE, [this] { _touch.Clear(); });
    _touch.On(*stage, StageEvent::DEACTIVATE, [this] { _touch.Clear(); });
}

void FingerScroller::HandleMove(const PointerEvent& event)
{
    const qreal y = _area.mapFromScene(event.position).y();
    // A finger going up from 120 to 100 adds 20 to the offset.
    _area.SetScrollOffset(_area.ScrollOffset() + std::exchange(_lastY, y) - y);
    if (Stage* stage = _area.GetStage())
        stage->CancelClick();
}

TextPane::TextPane(QSizeF size, const TextFormat& format)
    : ScrollArea(size),
      _text(Content().Part<TextField>("text", {}, size, format, TextField::Flow::FitHeight))
{
}

void TextPane::SetHtml(const QString& html)
{
    _text.SetWidth(Width());
    _text.SetHtml(html);
    if (_text.Height() > Height()) {
        // Makes room for the indicator, 4 + 2 * 3 = 10 pixels. Setting the flow again then fits
        // the height to the narrower lines.
        _text.SetWidth(Width() - INDICATOR_WIDTH - 2 * INDICATOR_MARGIN);
        _text.SetFlow(TextField::Flow::FitHeight);
    }
    SetContentHeight(_text.Height());
}

} // namespace mirelta
