/*
 * Declares the controller's message boxes, each a MessageView with its own size and buttons.
 * Member initialisers add the buttons while the box is built, so the order of declaration is the
 * order of the AddButton calls.
 */
#pragma once

#include "theme/dialog_views.h"

namespace mirelta {

struct mveAlertDialog : MessageView {
    mveAlertDialog() : MessageView({553.75, 203.95}, 18) {}
    btnLarge& _btnAlertOK = AddButton("_btnAlertOK");
    btnLarge& _btnAlertCancel = AddButton("_btnAlertCancel");
};

struct mveConnectionDialog : MessageView {
    mveConnectionDialog() : MessageView({553.75, 203.95}, 18) {}
    btnLarge& _btnConnectionOK = AddButton("_btnConnectionOK");
};

struct mveResetDialog : MessageView {
    mveResetDialog() : MessageView({444, 180}, 22) {}
    btnLarge& _btnResetCurrent = AddButton("_btnResetCurrent", 166);
    btnLarge& _btnResetAll = AddButton("_btnResetAll", 130);
    btnLarge& _btnResetCancel = AddButton("_btnResetCancel", 120);
};

struct mveOneButtonGeneralDialog : MessageView {
    mveOneButtonGeneralDialog() : MessageView({402, 140}, 22) {}
    btnLarge& _btnOK = AddButton("_btnOK");
};

// The base part is built first, so _btnOK is added before _btnCancel.
struct mveTwoButtonGeneralDialog : mveOneButtonGeneralDialog {
    btnLarge& _btnCancel = AddButton("_btnCancel");
};

} // namespace mirelta
