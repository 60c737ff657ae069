#pragma once

#include "platform/core/events.h"

namespace mirelta {

/// Asks the shell for the layer that covers the screen during a message or a service request.
struct clsOverlayEvent {
    static constexpr EventType<clsOverlayEvent> DISPLAY_DIALOG_OVERLAY{"displayDialogOverlay"};
    static constexpr EventType<clsOverlayEvent> REMOVE_DIALOG_OVERLAY{"removeDialogOverlay"};
};

} // namespace mirelta
