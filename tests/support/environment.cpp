/*
 * Sets up the process for Qt tests and gives them files and an event loop to wait on.
 * `Environment` has to exist before any widget; after that, `WaitUntil` serves for a condition and
 * `Settle` for letting pending work run out.
 */
#include "support/environment.h"

#include "platform/core/owned.h"
#include "theme/palette.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace mirelta::test {

Environment::Environment(int& argc, char* argv[])
{
    // The platform and the folders must be in the environment before `QApplication` is built,
    // which reads the platform only then.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("MIRELTA_TEST_PLATFORM", "offscreen").toUtf8());
    for (const char* name :
         {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, _home.path().toUtf8());
    // Qt heeds this attribute only if it is set before the application object exists.
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts,
                               qEnvironmentVariableIsSet("MIRELTA_TEST_PLATFORM"));
    _application = std::make_unique<QApplication>(argc, argv);
    // Tests close the window and open another in the same process, so closing must not quit the
    // application.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyTheme();
}

Environment::~Environment()
{
    // Runs while `_application` still exists, as members are destroyed after this body.
    FreeRetired();
}

QDir ShippedAssets()
{
    return {MIRELTA_SOURCE_DIR "/assets"};
}

QString ArtifactPath(const QString& name)
{
    const QDir folder(MIRELTA_BINARY_DIR "/artifacts");
    folder.mkpath(".");
    return folder.filePath(name);
}

bool WaitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(60s);
    QTimer wakeUp; // for conditions that no event of this process announces
    wakeUp.start(10ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Sleeps until an event comes; the timer sends one every 10 ms, so the deadline is looked
        // at even when nothing else happens.
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // `processEvents` alone does not carry out `deleteLater` when no event loop is running.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void Settle()
{
    // A load takes one turn, and no chain in the tests is longer than this.
    constexpr int TURNS = 48;
    for (int turn = 0; turn < TURNS; ++turn)
        QApplication::processEvents();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace mirelta::test
