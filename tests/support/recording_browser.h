/*
 * Records the addresses it is asked to show, in order, and opens nothing.
 */
#pragma once

#include "platform/services/system_browser.h"

#include <QStringList>

namespace mirelta::test {

struct RecordingBrowser : SystemBrowser {
    QStringList opened;

private:
    void Show(const QUrl& url) override { opened << url.toString(); }
};

} // namespace mirelta::test
