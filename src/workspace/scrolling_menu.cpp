/*
 * Turns a touch on a row of tiles into a tap, a drag-out or a scroll. A press starts listening on
 * the stage, the first move past a threshold picks scroll or drag-out, and the release either
 * flings the row or lets it rest. During a touch the timer has HandleFrame sample the row's
 * position, and during a fling it has it move the row. The row's view belongs to the strip, which
 * outlasts a menu, so DrawMenu puts it back in place before adding tiles.
 */
#include "workspace/scrolling_menu.h"

#include "catalogue/codes.h"
#include "platform/ui/stage.h"

#include <algorithm>

namespace mirelta {

namespace {

constexpr int PITCH = clsMenuItem::ITEM_WIDTH + clsScrollingMenu::SPACING_X;
constexpr QPointF HOLDER(2, clsScrollingMenu::BOUNDS_TOP);
constexpr qreal MS_PER_SECOND = 1000;

/// The viewport of a scrolling menu is wider than the strip.
View& MakeWindow(View& strip)
{
    View& window = strip.Part<View>("window", {}, strip.Size());
    window.ClipChildren();
    return window;
}

} // namespace

mveScrollingMenu::mveScrollingMenu()
    : Panel({1220, 168}, 705.5, 31),
      _mveMenuItems(MakeWindow(*this).Part<View>("_mveMenuItems", HOLDER))
{
    const TextFormat format{.size = 9, .colour = Palette::QUIET_TEXT, .align = Qt::AlignVCenter};
    Part<TextField>("hint", {6, 150}, QSizeF(549.95, 14), format)
        .SetText("Drag finger across menu to scroll horizontally.  Tap item or drag-and-drop into "
                 "Configuration Area to add.");
}

clsScrollingMenu::clsScrollingMenu(mveScrollingMenu& mveMenu, MenuItems aryMenuItems,
                                   int intProfile)
    : _mveScrollingMenu(mveMenu), _holder(mveMenu._mveMenuItems), _stage(*mveMenu.GetStage()),
      _aryMenuItems(std::move(aryMenuItems)),
      _intMaxItems(intProfile == Profiles::PROFILE_ANDROID ? ANDROID_MAX_VISIBLE_ITEMS
                                                           : IOS_MAX_VISIBLE_ITEMS),
      _intMaxBounds(intProfile == Profiles::PROFILE_ANDROID ? ANDROID_BOUNDS_MAX : IOS_BOUNDS_MAX),
      _pictures([this](bool complete) {
          if (complete)
              Dispatch(clsScrollingMenuScrollEvent::LOADED);
      })
{
}

void clsScrollingMenu::Destroy()
{
    // The timer has to stop before the viewport goes, since HandleFrame uses _viewport without a
    // check.
    EndTouch();
    _pictures.Stop();
    _aryMenuItems.clear();
    _viewport.reset();
    EventDispatcher::Destroy();
}

void clsScrollingMenu::DrawMenu()
{
    _holder.setPos(HOLDER);
    qreal x = 1;
    for (const auto& tile : _aryMenuItems) {
        tile->_mveMenuItem->setPos(std::exchange(x, x + PITCH), 1);
        _holder.AddChild(*tile->_mveMenuItem);
        _listeners.On(*tile, clsMenuItemFocusEvent::FOCUS_ITEM,
                      [this](const clsMenuItemFocusEvent& event) { _strName = event._strName; });
        _listeners.On(*tile, clsMenuItemAddEvent::ADD_ITEM,
                      [this](const clsMenuItemAddEvent& event) { HandleTap(event._strName); });
    }

    View* surface = &_mveScrollingMenu;
    // Ten tiles on Android lie still, and an eleventh brings in the viewport. Without one the
    // strip itself takes the press, so tiles can be dragged out but HandleMove starts no scroll.
    if (GetItemCount() > _intMaxItems) {
        _viewport = MakeOwned<CachedViewport>(
            _holder, QRectF(BOUNDS_MIN, BOUNDS_TOP, _intMaxBounds, BOUNDS_BOTTOM - BOUNDS_TOP));
        surface = _viewport.get();
    }
    _listeners.On(*surface, PointerEvent::PRESS,
                  [this](const PointerEvent& event) { HandlePress(event); });
}

clsMenuItem* clsScrollingMenu::GetSelectedItem()
{
    clsMenuItem* selected = nullptr;
    // There is no early exit, because every flag has to be cleared. With the second and fifth
    // tiles flagged this gives the fifth, and the next call gives null.
    for (const auto& tile : _aryMenuItems) {
        if (std::exchange(tile->_blnSelected, false))
            selected = tile.get();
    }
    return selected;
}

qreal clsScrollingMenu::RowLength() const
{
    return PITCH * (GetItemCount() - 1);
}

void clsScrollingMenu::HandlePress(const PointerEvent& event)
{
    _fling.reset();
    // A row that is still scrolling at a press is in flight. HandleMove then ignores the touch,
    // which only stops the row.
    _blnStopped = _blnScrolling;
    _blnDragAndDrop = false;
    if (_blnStopped)
        _stage.CancelClick();
    _pressedAt = event.position;
    // Both samples start at the press, so that a release before the first frame has a point to
    // measure from.
    _latest = _previous = {_holder.x(), _stage.Now()};

    _touch.On(_stage, PointerEvent::MOVE, [this](const PointerEvent& move) { HandleMove(move); });
    _touch.On(_stage, PointerEvent::RELEASE, [this] { HandleRelease(); });
    _touch.On(_stage, StageEvent::DEACTIVATE, [this] { HandleRelease(); });
    if (_viewport)
        _frames.Start();
}

void clsScrollingMenu::HandleMove(const PointerEvent& event)
{
    if (_blnScrolling)
        return;
    // A real finger passes both thresholds at once, so the larger distance decides.
    const qreal across = std::abs(event.position.x() - _pressedAt.x());
    const qreal down = std::abs(event.position.y() - _pressedAt.y());
    // With a viewport, 10 across and 4 down scrolls, as does a tie, while 4 across and 10 down
    // drags out. Without one, 10 across and 4 down drags out too.
    if (_viewport && across > START_MOVEMENT && across >= down)
        StartScrolling();
    else if (down > START_DRAG)
        DragOut(event.position);
}

void clsScrollingMenu::StartScrolling()
{
    _blnScrolling = true;
    _stage.CancelClick();
    // Both corners have the same y, so the bounds leave the row no room to move up or down.
    _stage.StartDrag(_holder, QRectF(QPointF(2.5 - RowLength(), _holder.y()),
                                     QPointF(_intMaxBounds - PITCH, _holder.y())));
}

void clsScrollingMenu::DragOut(QPointF pointer)
{
    _blnDragAndDrop = true;
    // The touch ends before the listener hears of the drag, so later moves cannot drag out a
    // second copy.
    EndTouch();
    Rest();

    const auto tile = std::ranges::find(_aryMenuItems, _strName, &clsMenuItem::_strName);
    if (tile == _aryMenuItems.end())
        return;
    // A quick finger has left the tile by now, and still the copy belongs under it.
    const View& view = *(*tile)->_mveMenuItem;
    // A finger at x = -12 in the tile's units is reported as 0.
    const QPointF held = view.mapFromScene(pointer);
    Owned<mveMenuItem> copy = (*tile)->CreateCopy();
    Dispatch(clsScrollMenuDragEvent::DRAG_ITEM,
             {_strName, std::clamp<qreal>(held.x(), 0, view.Width()),
              std::clamp<qreal>(held.y(), 0, view.Height()), copy});
}

void clsScrollingMenu::HandleFrame()
{
    if (_fling) {
        const qreal time = qreal(_stage.Now() - _flungAt) / MS_PER_SECOND;
        _holder.setX(_fling->PositionAt(time));
        if (time >= _fling->Duration())
            Rest();
    } else {
        _previous = std::exchange(_latest, {_holder.x(), _stage.Now()});
        const bool moving =
            std::abs(_latest.x - _previous.x) > MOVEMENT || _latest.time - _previous.time > TIME;
        if (moving && !_viewport->IsCached())
            _viewport->ShowCached();
    }
    if (_viewport->IsCached())
        _viewport->Refresh();
}

void clsScrollingMenu::HandleRelease()
{
    EndTouch();
    // The older sample gives a span of more than the last instant: from x = -100 to -130 in 50 ms
    // is -600 pixels a second. No elapsed time counts as no speed, which avoids a division by
    // zero.
    const qreal elapsed = qreal(_stage.Now() - _previous.time) / MS_PER_SECOND;
    const qreal velocity = elapsed > 0 ? (_holder.x() - _previous.x) / elapsed : 0;
    if (velocity == 0) {
        Rest();
        return;
    }
    _fling.emplace(_holder.x(), velocity,
                   InertialThrow::Settings{.minimum = 1 - RowLength(),
                                           .maximum = 0,
                                           .resistance = 5000,
                                           .minDuration = 0.25,
                                           .maxDuration = 10,
                                           .overshootTolerance = 1});
    // _blnScrolling stays set during the flight, which is how HandlePress recognises a fling.
    // EndTouch has stopped the timer, so it has to start again for the row to move.
    _flungAt = _stage.Now();
    _frames.Start();
}

void clsScrollingMenu::HandleTap(const QString& name)
{
    // After a drag-out Rest has cleared the first two flags, so the third alone holds back a tap
    // that follows, and reading it uses it up.
    if (!_blnScrolling && !_blnStopped && !std::exchange(_blnDragAndDrop, false))
        Dispatch(clsScrollingMenuItemAddEvent::ITEM_ADD, {name});
}

void clsScrollingMenu::EndTouch()
{
    if (_blnScrolling)
        _stage.StopDrag();
    _touch.Clear();
    _frames.Stop();
}

void clsScrollingMenu::Rest()
{
    _fling.reset();
    _frames.Stop();
    _blnScrolling = _blnStopped = false;
    if (_viewport)
        _viewport->ShowLive();
}

} // namespace mirelta
