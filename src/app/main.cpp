/*
 * Runs the program from its arguments to the end of the event loop. The command line is answered
 * first; then a missing display, another copy's lock or a missing assets folder ends the run with
 * a message on stderr. What follows lives on main's stack in order of dependence: the platform
 * services, the stage, and the shell that is given them all. They are destroyed in the opposite
 * order once the event loop has ended.
 */
#include "app/command_line.h"
#include "app/exit_signals.h"
#include "app/free_area.h"
#include "app/storage_lock.h"
#include "platform/ui/stage.h"
#include "shell/main_android.h"
#include "theme/palette.h"

#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <cstdio>

using namespace mirelta;

namespace {

constexpr QSize DEFAULT_SIZE(1280, 800);

int Fail(const QString& reason)
{
    std::fprintf(stderr, "mirelta: %s\n", qPrintable(reason));
    return EXIT_FAILURE;
}

// Qt aborts the process if it cannot reach a display, so this is asked before the application
// object is made. QT_QPA_PLATFORM counts as well, because a platform such as "offscreen" needs no
// display.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// A folder beside the program wins if it holds Data.xml. filePath() returns an absolute path
// unchanged, so an absolute installed folder is not looked for below the program's own.
QDir DefaultAssets()
{
    const QDir program(QApplication::applicationDirPath());
    return {
        program.filePath(program.exists("assets/Data.xml") ? "assets" : MIRELTA_INSTALLED_ASSETS)};
}

QSize WindowSize(const CommandLine& line)
{
    if (line.fullscreen)
        return QApplication::primaryScreen()->size();
    // A size from the command line is taken as it is; only the default is cut to the free area.
    return line.size ? *line.size : BoundedToFreeArea(DEFAULT_SIZE);
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine line = CommandLine::Parse(QStringList(argv, argv + argc));
    if (!line.error.isEmpty())
        return Fail(line.error);
    if (!line.answer.isEmpty())
        return std::puts(qPrintable(line.answer)) == EOF ? EXIT_FAILURE : EXIT_SUCCESS;
    if (!HasDisplay())
        return Fail("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");

    // The path of AppDataLocation is made from these two names, so they must be set before it is
    // asked for.
    QApplication::setOrganizationName("Norvale");
    QApplication::setApplicationName("Mirelta");
    const PrivateStorage storage(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const StorageLock lock(storage);
    if (lock.IsHeldByAnotherCopy())
        return Fail("Another copy is already running.");

    // The web view's plug-in is loaded late, and works only if this was set early.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);

    const QDir assets = line.assets ? QDir(*line.assets) : DefaultAssets();
    if (!assets.exists())
        return Fail(QString("There is no assets folder '%1'.").arg(assets.absolutePath()));

    DesktopBrowser systemBrowser;
    DesktopScreenSaver screenSaver;
    DesktopSaveFileDialog saveDialog;
    DesktopMailComposer mailComposer(storage);
    DesktopWebEngine webEngine;
    HttpReachability reachability;
    KeychainStore secureStore;

    ApplyTheme();
    Stage stage(WindowSize(line), assets);
    const ExitSignals exitSignals([&stage] { stage.Exit(); });
    clsMainAndroid shell(
        stage,
        {storage, systemBrowser, screenSaver, saveDialog, mailComposer, webEngine, reachability,
         secureStore},
        {.ENABLE_CPQ = MIRELTA_ENABLE_CPQ, .ENABLE_SEND_INFO = MIRELTA_ENABLE_SEND_INFO});

    if (line.fullscreen)
        stage.Window().showFullScreen();
    else
        stage.Window().show();
    return QApplication::exec();
}
