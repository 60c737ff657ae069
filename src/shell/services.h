#pragma once

#include "platform/core/storage.h"
#include "platform/services/mail_composer.h"
#include "platform/services/reachability.h"
#include "platform/services/save_file_dialog.h"
#include "platform/services/screen_saver.h"
#include "platform/services/secure_store.h"
#include "platform/services/system_browser.h"
#include "platform/services/web_view.h"

namespace mirelta {

/// Everything of the outside world that the app uses. Each must outlive the stage.
struct Services {
    const PrivateStorage& storage;
    SystemBrowser& systemBrowser;
    ScreenSaver& screenSaver;
    SaveFileDialog& saveDialog;
    MailComposer& mailComposer;
    WebEngine& webEngine;
    Reachability& reachability;
    SecureStore& secureStore;
};

} // namespace mirelta
