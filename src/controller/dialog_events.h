#pragma once

#include "platform/core/events.h"

namespace mirelta {

// What the controller's dialogs report. Several classes share their type strings, so only one
// dialog's listeners may be registered at a time.

template <class Event>
struct OkOrCancel {
    static constexpr EventType<Event> DIALOG_OK{"dialogOK"};
    static constexpr EventType<Event> DIALOG_CANCEL{"dialogCancel"};
};

template <class Event>
struct Closed {
    static constexpr EventType<Event> CLOSE_DIALOG{"closeDialog"};
};

/// From the options dialog and the accessory dialog.
struct clsControllerOptionsDialogEvent : OkOrCancel<clsControllerOptionsDialogEvent> {};
struct clsControllerActivityAlertDialogEvent : OkOrCancel<clsControllerActivityAlertDialogEvent> {};
struct clsControllerConnectionDialogEvent : OkOrCancel<clsControllerConnectionDialogEvent> {};
/// From the Yes/No question.
struct clsControllerDialogEvent : OkOrCancel<clsControllerDialogEvent> {};

struct clsControllerAboutCloseEvent : Closed<clsControllerAboutCloseEvent> {};
struct clsControllerDisclaimerCloseEvent : Closed<clsControllerDisclaimerCloseEvent> {};
struct clsControllerInstructionsCloseEvent : Closed<clsControllerInstructionsCloseEvent> {};

struct clsControllerAddOperatorEvent {
    static constexpr EventType<clsControllerAddOperatorEvent> ADD_OPERATOR{"addOperator"};
    static constexpr EventType<clsControllerAddOperatorEvent> CANCEL_OPERATOR{"cancelOperator"};
};

struct clsControllerResetEvent {
    static constexpr EventType<clsControllerResetEvent> RESET_CURRENT{"currentReset"};
    static constexpr EventType<clsControllerResetEvent> RESET_ALL{"allReset"};
    static constexpr EventType<clsControllerResetEvent> RESET_CANCEL{"cancelReset"};
};

struct clsControllerWarningEvent {
    static constexpr EventType<clsControllerWarningEvent> OK{"ok"};
    static constexpr EventType<clsControllerWarningEvent> CANCEL{"cancel"};
};

} // namespace mirelta
