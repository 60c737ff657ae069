#include "app/free_area.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace mirelta {

namespace {

/// More than any desktop takes for a window's frame and for panels that it does not announce.
constexpr QSize AMPLE_MARGIN(160, 160);
constexpr QSize PROBE_SIZE(100, 100);

void AwaitExposure(const QWindow& window)
{
    const QDeadlineTimer deadline(std::chrono::seconds(1));
    while (!window.isExposed() && !deadline.hasExpired()) {
        QThread::msleep(1);
        QGuiApplication::processEvents();
    }
}

/// A desktop tells the size of a frame only once its window is up, and the stage must know its own
/// size before that. So an empty window goes first.
QSize MeasureRoom(QSize available)
{
    QWindow probe;
    probe.setFlag(Qt::WindowDoesNotAcceptFocus);
    probe.resize(PROBE_SIZE);
    if (QGuiApplication::platformName().startsWith("wayland")) {
        // Here only a maximised window learns what the panels leave free.
        probe.showMaximized();
        AwaitExposure(probe);
        return probe.size() != PROBE_SIZE ? probe.size() : available;
    }

    // Of a fixed size, as the stage's is: the frame of one that can be resized may differ.
    probe.setMinimumSize(PROBE_SIZE);
    probe.setMaximumSize(PROBE_SIZE);
    probe.setOpacity(0);
    probe.show();
    AwaitExposure(probe);
    return available.shrunkBy(probe.frameMargins());
}

} // namespace

QSize BoundedToFreeArea(QSize wanted)
{
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    const bool ample = wanted.boundedTo(available - AMPLE_MARGIN) == wanted;
    return ample ? wanted : wanted.boundedTo(MeasureRoom(available));
}

} // namespace mirelta
