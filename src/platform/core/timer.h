#pragma once

#include <QTimer>

#include <chrono>
#include <functional>

namespace mirelta {

/// The period of a timer that runs once for each painted frame.
inline constexpr std::chrono::milliseconds FRAME_PERIOD{16};

/// A repeating timer. Starting it again re-arms the full period.
class Timer {
public:
    Timer(std::chrono::milliseconds period, std::function<void()> tick)
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(period);
        _timer.callOnTimeout(std::move(tick));
    }

    void Start() { _timer.start(); }
    void Stop() { _timer.stop(); }
    bool IsRunning() const { return _timer.isActive(); }

private:
    QTimer _timer;
};

} // namespace mirelta
