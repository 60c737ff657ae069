#pragma once

#include "platform/services/reachability.h"

#include <map>

namespace mirelta::test {

/// Monitors that touch no network, and report what the test tells them to.
class ManualReachability : public Reachability {
public:
    Owned<ReachabilityMonitor> Watch(const QString& address) override
    {
        auto monitor = MakeOwned<Monitor>();
        _monitors[address] = monitor.get();
        return monitor;
    }

    /// The monitor made last for `address` must still be alive.
    void Report(const QString& address, bool available)
    {
        _monitors.at(address)->Report(available);
    }

private:
    struct Monitor : ReachabilityMonitor {
        using ReachabilityMonitor::Report;
    };

    std::map<QString, Monitor*> _monitors;
};

} // namespace mirelta::test
