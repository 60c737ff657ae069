// The real program beside an empty window, seen from outside.

#include "support/app.h"
#include "support/assets_copy.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <algorithm>

namespace mirelta::test {
namespace {

constexpr double LOAD_POLL_MS = 200;
// An odd number, so that Median has a true middle: 7 / 2 is 3, the fourth of seven sorted runs.
constexpr int RUNS = 7;

// The kernel gives these fields in kB, so 51200 becomes 50. A field that is not there captures
// nothing and reads as 0.
double Mebibytes(qint64 pid, const QString& field)
{
    const QString status = ReadFile(QString("/proc/%1/status").arg(pid));
    return QRegularExpression(field + R"(:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

double ProcessorMs(qint64 pid)
{
    // User and system time, in hundredths of a second.
    const QByteArrayList fields = ReadFile(QString("/proc/%1/stat").arg(pid)).split(' ');
    // Counted from 0, these are the 14th and 15th fields; 12 and 3 ticks make 150 ms. Splitting at
    // blanks works only while the program's name, the second field, has none in it.
    return (fields.at(13).toDouble() + fields.at(14).toDouble()) * 10;
}

/// Both programs paint this pixel green once they are up.
void WaitForPixel(bool green)
{
    const QDeadlineTimer deadline(std::chrono::seconds(30));
    while ((QGuiApplication::primaryScreen()
                ->grabWindow(0, 600, 120, 1, 1)
                .toImage()
                .pixelColor(0, 0) == Palette::GREEN) != green) {
        if (deadline.hasExpired())
            qFatal("The program's window did not come or go");
        QThread::msleep(1);
    }
}

struct Figures {
    double startMs = 0;
    double peakMiB = 0;
    double idleMs = 0;
};

Figures Run(const QString& program, const QStringList& arguments)
{
    // A window left from the previous run would already be green, and the start would then measure
    // as almost nothing.
    WaitForPixel(false);
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(MIRELTA_BINARY_DIR + program, arguments);
    WaitForPixel(true);
    Figures figures{.startMs = double(clock.elapsed())};

    QThread::sleep(1); // the first reachability checks
    const double before = ProcessorMs(process.processId());
    QThread::sleep(1);
    figures.idleMs = ProcessorMs(process.processId()) - before;
    // Read before the process ends, because its entry in /proc goes with it. VmHWM is the highest
    // resident size so far, not the present one.
    figures.peakMiB = Mebibytes(process.processId(), "VmHWM");
    process.terminate();
    process.waitForFinished();
    return figures;
}

// Takes a copy, so sorting leaves the caller's order alone. Each figure is sorted by itself, so
// two medians may come from different runs. There must be at least one run.
double Median(std::vector<Figures> runs, double Figures::*figure)
{
    std::ranges::sort(runs, {}, figure);
    return runs[runs.size() / 2].*figure;
}

/// Goals: start and memory at most 1.5 times the empty window's, and no processor time while idle.
void RealProgram(benchmark::State& state)
{
    // Still https, so that the cost of setting up TLS counts, but on this machine.
    const AssetsCopy assets;
    for (const char* key : {"MonitorURL", "CPQMonitorURL"})
        assets.Set(key, "https://127.0.0.1:9/");

    std::vector<Figures> floor;
    std::vector<Figures> app;
    // The two programs take turns, so a slow spell of the machine tends to touch both. Only the
    // app's start is reported as the iteration's time, in seconds, without the sleeps in Run.
    for ([[maybe_unused]] auto iteration : state) {
        floor.push_back(Run("/tests/bench/empty_window", {}));
        app.push_back(Run("/mirelta", {"--assets", assets.Folder().path()}));
        state.SetIterationTime(app.back().startMs / 1000);
    }

    // A median start of 500 ms counts as 300, which against 200 for the empty window is 1.5 times.
    const double start = Median(app, &Figures::startMs) - LOAD_POLL_MS;
    const double floorStart = Median(floor, &Figures::startMs);
    const double peak = Median(app, &Figures::peakMiB);
    const double floorPeak = Median(floor, &Figures::peakMiB);
    state.SetLabel(
        QString::asprintf("\n  start less the poll %.0f ms, empty window %.0f ms: %.2f times"
                          "\n  peak memory %.0f MiB, empty window %.0f MiB: %.2f times"
                          "\n  processor time in an idle second %.0f ms, empty window %.0f ms",
                          start, floorStart, start / floorStart, peak, floorPeak, peak / floorPeak,
                          Median(app, &Figures::idleMs), Median(floor, &Figures::idleMs))
            .toStdString());
}
BENCHMARK(RealProgram)->UseManualTime()->Iterations(RUNS);

/// Goal: the memory after 1,000 rounds is level with that after 100.
void ConfigureAndReset(benchmark::State& state)
{
    App app;
    int round = 0;
    for ([[maybe_unused]] auto iteration : state) {
        app.Configure("Kendro50");
        app.AddAccessory("Keypads");
        app.Tap("_btnReset");
        app.Tap("_btnResetAll");
        // The left side runs first, so both comparisons see the new count. VmRSS is the present
        // size, so memory that was given back no longer counts.
        if (++round == 100 || round == 1000)
            state.counters["MiB_after_" + std::to_string(round)] =
                Mebibytes(QCoreApplication::applicationPid(), "VmRSS");
    }
}
BENCHMARK(ConfigureAndReset)->Iterations(1000);

} // namespace
} // namespace mirelta::test
