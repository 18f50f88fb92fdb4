/*
 * Logs the user out by finding which known session manager is on the session bus and calling its
 * logout method. Both public questions go through find, which first has withBus provide a
 * connection, then lists the names on the bus and picks the first manager that matches. Calls made
 * while the connection is still being set up wait in a queue and run once the attempt ends,
 * whether or not it succeeded. Results come back through callbacks run from the event loop.
 */
#include "DesktopSession.h"

#include <QDBusPendingCallWatcher>
#include <QStringList>

namespace sd {

// How each desktop's session manager is asked to log out without asking
// the user first.
struct DesktopSession::Manager
{
    QString service;
    QString path;
    QString interface;
    QString method;
    QVariantList arguments;
};

namespace {

const std::vector<DesktopSession::Manager>& managers()
{
    // The order matters, since find takes the first entry whose service is on the bus: where both
    // KDE names are present, org.kde.Shutdown wins over org.kde.ksmserver. The list is built once
    // and never changes, so pointers to its entries stay valid for the program's whole run.
    static const std::vector<DesktopSession::Manager> known = [] {
        std::vector<DesktopSession::Manager> list;
        // GNOME (and MATE): mode 1 logs out without the confirmation dialog.
        list.push_back({QStringLiteral("org.gnome.SessionManager"),
                        QStringLiteral("/org/gnome/SessionManager"),
                        QStringLiteral("org.gnome.SessionManager"),
                        QStringLiteral("Logout"),
                        {QVariant::fromValue(uint(1))}});
        // KDE Plasma 5.25 and later.
        list.push_back({QStringLiteral("org.kde.Shutdown"),
                        QStringLiteral("/Shutdown"),
                        QStringLiteral("org.kde.Shutdown"),
                        QStringLiteral("logout"),
                        {}});
        // Older Plasma: no confirmation, a plain logout, at once.
        list.push_back({QStringLiteral("org.kde.ksmserver"),
                        QStringLiteral("/KSMServer"),
                        QStringLiteral("org.kde.KSMServerInterface"),
                        QStringLiteral("logout"),
                        {0, 0, 0}});
        // Xfce: no dialog, but let programs save their state.
        list.push_back({QStringLiteral("org.xfce.SessionManager"),
                        QStringLiteral("/org/xfce/SessionManager"),
                        QStringLiteral("org.xfce.Session.Manager"),
                        QStringLiteral("Logout"),
                        {false, true}});
        return list;
    }();
    return known;
}

} // namespace

// The program's own name for it: the bus's ServiceUnknown would also stand
// for a login manager that is absent.
const QString DesktopSession::AbsentError =
    QStringLiteral("org.shutdown_timer.Error.NoSessionManager");

// The empty name gives a connection that is not connected, which makes the first withBus call use
// the connector.
DesktopSession::DesktopSession(BusConnector connector, QObject* parent)
    : QObject(parent), m_connector(std::move(connector)), m_bus(QString())
{
}

DesktopSession::DesktopSession(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus)
{
}

// Runs then once a connection has been tried for, not only when there is one, so then must check
// m_bus itself. With a connector, a call that finds the connection lost asks for a new one.
void DesktopSession::withBus(std::function<void()> then)
{
    if (m_bus.isConnected() || !m_connector) {
        // Every answer comes from the event loop, never from inside the call.
        QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
        return;
    }
    m_waiting.push_back(std::move(then));
    // One attempt serves all who wait: a second call that comes during it only joins the queue.
    if (m_connecting)
        return;
    m_connecting = true;
    connectInBackground(this, m_connector, [this](const QDBusConnection& bus) {
        m_connecting = false;
        m_bus = bus;
        // The queue is emptied before its entries run, so one that calls withBus again adds to a
        // new list and not to the one being walked.
        for (auto& waiting : std::exchange(m_waiting, {}))
            waiting();
    });
}

// Calls found once, with either a manager and an empty message, or null and the error that
// explains it.
void DesktopSession::find(Found found)
{
    withBus([this, found = std::move(found)] {
        if (!m_bus.isConnected()) {
            found(nullptr, QDBusMessage::createError(m_bus.lastError()));
            return;
        }
        // ListNames gives only names that have an owner now, so looking for a manager doesn't
        // start one.
        const QDBusMessage listNames = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(listNames), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [found](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    const QDBusMessage reply = finished->reply();
                    if (reply.type() == QDBusMessage::ErrorMessage) {
                        found(nullptr, reply);
                        return;
                    }
                    // A reply without arguments gives an empty list here, and so ends as
                    // AbsentError.
                    const QStringList names = reply.arguments().value(0).toStringList();
                    for (const Manager& manager : managers()) {
                        if (names.contains(manager.service)) {
                            found(&manager, {});
                            return;
                        }
                    }
                    found(nullptr, QDBusMessage::createError(
                                       AbsentError, QStringLiteral("no session manager runs")));
                });
    });
}

void DesktopSession::logOut(std::function<void(const QDBusMessage& reply)> done)
{
    find([this, done = std::move(done)](const Manager* manager, const QDBusMessage& failure) {
        if (!manager) {
            done(failure);
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(manager->service, manager->path,
                                                           manager->interface, manager->method);
        call.setArguments(manager->arguments);
        // The watcher is a child of this object, so when the object is destroyed during the call,
        // done is never called.
        auto* watcher = new QDBusPendingCallWatcher(
            m_bus.asyncCall(call, static_cast<int>(ReplyTimeout.count())), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [done](QDBusPendingCallWatcher* finished) {
                    // The watcher is still emitting its signal here, so it is deleted later, from
                    // the event loop.
                    finished->deleteLater();
                    done(finished->reply());
                });
    });
}

void DesktopSession::askPresent(std::function<void(bool present)> present)
{
    // Any failure counts as not present, a bus that can't be reached as well as a missing manager.
    find([present = std::move(present)](const Manager* manager, const QDBusMessage&) {
        present(manager != nullptr);
    });
}

} // namespace sd
