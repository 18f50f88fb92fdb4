#include "platform/request/linux/StatusNotifierHost.h"

#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <qguiapplication_platform.h>
// Last: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>

namespace sd {

namespace {

// An X11 tray owns the selection _NET_SYSTEM_TRAY_S<screen>.
bool hasX11Tray()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* const display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.constData(), False);
    return atom != 0 && XGetSelectionOwner(display, atom) != 0;
}

} // namespace

StatusNotifierHost::StatusNotifierHost(const QDBusConnection& bus, bool x11TrayAtStart,
                                       QObject* parent)
    : TrayHost(parent)
{
    if (!bus.isConnected()) {
        m_present = x11TrayAtStart;
        return;
    }
    auto* watcher = new QDBusServiceWatcher(WatcherService, bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &TrayHost::appeared);
    const QDBusConnectionInterface* const daemon = bus.interface();
    m_present = x11TrayAtStart || (daemon && daemon->isServiceRegistered(WatcherService).value());
}

std::unique_ptr<TrayHost> createSystemTrayHost()
{
    // Qt decides once, at its first tray icon, whether icons go over D-Bus:
    // nothing here asks Qt before a watcher is there, so that an icon made
    // when one comes is a D-Bus one, and Qt registers it again with a
    // watcher that replaces it.
    return std::make_unique<StatusNotifierHost>(QDBusConnection::sessionBus(), hasX11Tray());
}

} // namespace sd
