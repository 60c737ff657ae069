/*
 * Tracks one pointer over the view tree: where it is, what it pressed, what it hovers over and
 * what it drags. Press fixes the view that hears of later moves, while hover follows whatever lies
 * beneath. Bubble carries an event from a view through its ancestors to the stage. Positions are
 * in scene coordinates.
 */
#include "platform/ui/pointer_router.h"

#include "platform/ui/stage.h"

#include <algorithm>

namespace mirelta {

void PointerRouter::Press(QPointF position)
{
    _position = position;
    _pressed = _root.HitTest(position);
    _down = _resting = _clickable = true;
    Hover(_pressed);
    if (_pressed && _pressed->NativeItem())
        _stage.SetFocus(_pressed);
    Bubble(_pressed, PointerEvent::PRESS);
}

void PointerRouter::Move(QPointF position)
{
    // While resting, `_position` stays at the press point, so small steps cannot add up: 7 pixels
    // away is swallowed, 8 ends the rest until the next press.
    if (_down && _resting && QLineF(_position, position).length() < TOUCH_SLOP)
        return;
    _resting = false;
    _position = position;
    MoveDragged();
    Hover(_root.HitTest(position));
    Bubble(Target(), PointerEvent::MOVE);
}

void PointerRouter::Release(QPointF position)
{
    if (!_down)
        return;
    if (position != _position)
        Move(position);
    _down = false;

    // What closed or slid away on the press must not pass the release on to what it covered.
    View* beneath = _root.HitTest(_position);
    // With no target left, the release still reaches the stage through Bubble.
    const bool pressedIsGone = !_pressed || !_pressed->scene() || (_resting && beneath != _pressed);
    // Guarded because a RELEASE handler may delete the view, and then there is no click.
    const QPointer<View> target = pressedIsGone ? nullptr : beneath;
    Bubble(target, PointerEvent::RELEASE);
    if (_clickable && target && target == _pressed)
        Bubble(target, PointerEvent::CLICK);
    // Looked up afresh, since the handlers may have changed what lies here.
    Hover(_root.HitTest(_position));
}

void PointerRouter::Wheel(QPointF position, qreal notches)
{
    View* view = _root.HitTest(position);
    while (view && !view->HandleWheel(notches))
        view = view->Parent();
}

void PointerRouter::Operate(View& view)
{
    const PointerEvent event{view.StageRect().center()};
    // Dispatched straight to the view, so its ancestors and the stage hear nothing and the
    // pointer's state stays as it is.
    for (const auto type : {PointerEvent::PRESS, PointerEvent::RELEASE, PointerEvent::CLICK})
        view.Dispatch(type, event);
}

bool PointerRouter::CanReach(View& view) const
{
    const QPointF middle = view.StageRect().center();
    return QRectF({0, 0}, _stage.Size()).contains(middle) && _root.HitTest(middle) == &view;
}

void PointerRouter::StartDrag(View& view, std::optional<QRectF> bounds)
{
    _dragged = &view;
    // Measured in the parent's coordinates, so the view needs a parent. A view at x 100 gripped at
    // x 110 gets offset -10, and a pointer at 150 then puts it at 140.
    _dragOffset = view.pos() - view.parentItem()->mapFromScene(_position);
    _dragBounds = bounds;
}

void PointerRouter::MoveDragged()
{
    if (!_dragged || !_dragged->parentItem())
        return;
    QPointF place = _dragged->parentItem()->mapFromScene(_position) + _dragOffset;
    if (_dragBounds) {
        place = {std::clamp(place.x(), _dragBounds->left(), _dragBounds->right()),
                 std::clamp(place.y(), _dragBounds->top(), _dragBounds->bottom())};
    }
    _dragged->setPos(place);
}

void PointerRouter::Hover(View* view)
{
    if (view == _hovered)
        return;
    // `_hovered` changes before OUT is sent, so handlers already find the new view there.
    if (View* left = std::exchange(_hovered, view))
        Bubble(left, PointerEvent::OUT);
    if (view)
        Bubble(view, PointerEvent::OVER);
}

void PointerRouter::Bubble(View* target, EventType<PointerEvent> type)
{
    // The route is fixed first, since a handler may take its view out of the tree.
    QList<QPointer<View>> route;
    for (View* view = target; view; view = view->Parent())
        route.append(view);

    const PointerEvent event{_position};
    for (const QPointer<View>& view : route) {
        if (view)
            view->Dispatch(type, event);
    }
    _stage.Dispatch(type, event);
}

} // namespace mirelta
