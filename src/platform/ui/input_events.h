#pragma once

#include "platform/core/events.h"

#include <QPointF>

namespace mirelta {

/// Mouse and touch alike. An event goes to the view concerned, then to each of its ancestors, then
/// to the stage.
struct PointerEvent {
    static constexpr EventType<PointerEvent> PRESS{"press"};
    /// Concerns the view pressed while the pointer is down, otherwise the view under it.
    static constexpr EventType<PointerEvent> MOVE{"move"};
    static constexpr EventType<PointerEvent> RELEASE{"release"};
    /// Follows a release on the view that was pressed.
    static constexpr EventType<PointerEvent> CLICK{"click"};
    static constexpr EventType<PointerEvent> OVER{"over"};
    static constexpr EventType<PointerEvent> OUT{"out"};

    QPointF position; ///< On the stage.
};

/// The user has operated a control. A change made by code sends nothing.
struct ControlEvent {
    static constexpr EventType<ControlEvent> CHANGE{"change"};
    /// Enter was pressed in a text input.
    static constexpr EventType<ControlEvent> ENTER{"enter"};
};

} // namespace mirelta
