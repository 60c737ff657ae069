#include "platform/services/screen_saver.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>

namespace mirelta {

void DesktopScreenSaver::KeepAwake()
{
    if (_asked)
        return;
    // The desktop lifts the inhibition by itself when our connection closes.
    auto inhibit = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver",
                                                  "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QCoreApplication::applicationName() << QString("A configuration is on screen");
    _asked = QDBusConnection::sessionBus().send(inhibit);
}

} // namespace mirelta
