/*
 * Gives a test a controller that is ready for use: the constructor starts the load and runs the
 * event loop until the controller says that its data is there.
 */
#pragma once

#include "controller/controller.h"
#include "support/recording_browser.h"
#include "support/screen.h"

namespace mirelta::test {

/// A controller on a screen, whose load chain has ended.
struct LoadedController {
    explicit LoadedController(Screen& screen, int profile = Profiles::PROFILE_ANDROID,
                              const QString& distributorFile = {})
        : controller(profile, "Data.xml", PRODUCT_FILE, distributorFile, "application.xml",
                     screen.root, browser)
    {
        controller.LoadData();
        EXPECT_TRUE(WaitUntil([this] { return controller._blnDataLoaded; }));
    }

    // Must stay above `controller`, whose constructor takes it: members are made in the order of
    // their declaration and destroyed in reverse.
    RecordingBrowser browser;
    clsController controller;
};

} // namespace mirelta::test
