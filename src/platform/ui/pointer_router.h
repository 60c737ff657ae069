#pragma once

#include "platform/ui/view.h"

#include <QPointer>

#include <optional>

namespace mirelta {

/// Turns the window's raw pointer input into `PointerEvent`s.
class PointerRouter {
public:
    /// A finger never lands still: after a press, no move is reported within this many pixels.
    static constexpr qreal TOUCH_SLOP = 8;

    PointerRouter(Stage& stage, View& root) : _stage(stage), _root(root) {}

    void Press(QPointF position);
    void Move(QPointF position);
    void Release(QPointF position);
    /// The pointer has left the window, or the finger the screen.
    void Leave() { Hover(nullptr); }
    void Wheel(QPointF position, qreal notches);
    /// What the keyboard does to a focused button.
    void Operate(View& view);

    QPointF Position() const { return _position; }
    /// The view being pressed, or else the one under the pointer.
    View* Target() const { return _down ? _pressed.data() : _hovered.data(); }
    /// Whether a press in the middle of `view` would reach it.
    bool CanReach(View& view) const;

    void CancelClick() { _clickable = false; }
    void StartDrag(View& view, std::optional<QRectF> bounds);
    void StopDrag() { _dragged = nullptr; }

private:
    void Hover(View* view);
    void MoveDragged();
    void Bubble(View* target, EventType<PointerEvent> type);

    Stage& _stage;
    View& _root;
    QPointF _position;
    QPointer<View> _pressed;
    QPointer<View> _hovered;
    bool _down = false;
    bool _resting = false;
    bool _clickable = false;

    QPointer<View> _dragged;
    QPointF _dragOffset;
    std::optional<QRectF> _dragBounds;
};

} // namespace mirelta
