/*
 * The signal handler only adds to an event counter; the event loop's notifier on that counter then
 * runs the given function as ordinary code, free of a handler's limits.
 */
#include "app/exit_signals.h"

#include <cerrno>
#include <csignal>
#include <sys/eventfd.h>

namespace mirelta {

namespace {

int wakeUp = -1;

void HandleSignal(int)
{
    // The write may change errno, which the interrupted code may be about to read.
    const int interrupted = errno;
    eventfd_write(wakeUp, 1);
    errno = interrupted;
}

} // namespace

ExitSignals::ExitSignals(std::function<void()> handler)
{
    wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    _notifier.setSocket(wakeUp);
    _notifier.setEnabled(true);
    QObject::connect(&_notifier, &QSocketNotifier::activated, [handler = std::move(handler)] {
        eventfd_t count = 0;
        // Sets the counter back to zero, or the notifier would fire again at once.
        eventfd_read(wakeUp, &count);
        handler();
    });

    struct sigaction action {};
    action.sa_handler = HandleSignal;
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
}

} // namespace mirelta
