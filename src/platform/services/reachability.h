#pragma once

#include "platform/core/owned.h"

#include <QString>

#include <chrono>
#include <optional>

namespace mirelta {

struct ReachabilityEvent {
    static constexpr EventType<ReachabilityEvent> STATUS{"status"};
    bool available = false;
};

/// Watches one address for as long as it lives. It reports its first result and every change,
/// never before a later turn of the event loop.
class ReachabilityMonitor : public EventDispatcher {
protected:
    void Report(bool available);

private:
    std::optional<bool> _available;
};

class Reachability {
public:
    virtual ~Reachability() = default;

    virtual Owned<ReachabilityMonitor> Watch(const QString& address) = 0;
};

/// Asks by HTTP: at the start, when the network changes, when the app is activated, and at a slow
/// interval while there is no answer. Any answer short of a server error counts as reachable.
class HttpReachability : public Reachability {
public:
    struct Timing {
        std::chrono::milliseconds timeout = std::chrono::seconds(10);
        std::chrono::milliseconds retry = std::chrono::seconds(30);
    };

    HttpReachability() = default;
    explicit HttpReachability(Timing timing) : _timing(timing) {}

    Owned<ReachabilityMonitor> Watch(const QString& address) override;

private:
    Timing _timing;
};

} // namespace mirelta
