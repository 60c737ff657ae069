#pragma once

#include <QSocketNotifier>

#include <functional>

namespace mirelta {

/// Turns SIGTERM, SIGINT and SIGHUP into a call from the event loop. There is one in a process.
class ExitSignals {
public:
    explicit ExitSignals(std::function<void()> handler);

private:
    QSocketNotifier _notifier{QSocketNotifier::Read};
};

} // namespace mirelta
