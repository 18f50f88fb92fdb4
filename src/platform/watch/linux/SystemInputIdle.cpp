// The idle time from whatever the session offers: the X server where the
// window is on X11, the compositor's notices on Wayland, else GNOME's idle
// monitor (GNOME's compositor offers neither Wayland protocol).
#include "platform/watch/Unwatched.h"
#include "platform/watch/WatchLogging.h"
#include "platform/watch/linux/MutterIdleMonitor.h"
#include "platform/watch/linux/WaylandInputIdle.h"
#include "platform/watch/linux/X11Display.h"
#include "platform/watch/linux/X11InputIdle.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace sd {

std::unique_ptr<InputIdle> createSystemInputIdle()
{
    const QString platform = qGuiApp ? QGuiApplication::platformName() : QString();
    if (platform == QLatin1String("xcb")) {
        if (auto x11 = X11InputIdle::onDisplay(qtX11Display())) {
            qCDebug(lcIdle) << "the idle time from the X server's screen saver";
            return x11;
        }
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        if (auto wayland = WaylandInputIdle::open()) {
            qCDebug(lcIdle) << "the idle time from the compositor's idle notices";
            return wayland;
        }
    } else {
        qCDebug(lcIdle) << "no idle time on the platform" << platform;
        return std::make_unique<NoInputIdle>();
    }
    qCDebug(lcIdle) << "the idle time from GNOME's idle monitor, on the" << platform << "platform";
    return std::make_unique<MutterIdleMonitor>([] {
        const QString name = QStringLiteral("shutdown-timer-idle-monitor");
        QDBusConnection::disconnectFromBus(name);
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    });
}

} // namespace sd
