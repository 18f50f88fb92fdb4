#include "support/FakeNotifications.h"

#include <QDBusArgument>

namespace sd::test {

int FakeNotifications::Notification::urgency() const
{
    const QVariant value = hints.value(QStringLiteral("urgency"));
    return value.isValid() ? value.toInt() : -1;
}

FakeNotifications::FakeNotifications(Server server)
{
    if (!m_dir.isValid()) {
        fail(QStringLiteral("cannot create a temporary directory: %1").arg(m_dir.errorString()));
        return;
    }
    if (const QString error = m_bus.start(m_dir.path()); !error.isEmpty()) {
        fail(error);
        return;
    }
    if (server == Server::Absent)
        return;
    m_server = std::make_unique<MockService>(m_bus, QStringLiteral("org.freedesktop.Notifications"),
                                             QStringLiteral("/org/freedesktop/Notifications"));
    if (const QString error =
            m_server->start({QStringLiteral("--template"), QStringLiteral("notification_daemon")});
        !error.isEmpty())
        fail(error);
}

FakeNotifications::~FakeNotifications() = default;

bool FakeNotifications::failNotify()
{
    if (!m_server)
        return fail(QStringLiteral("no notification server on this bus"));
    const QString error = m_server->addMethod(
        QStringLiteral("Notify"), QStringLiteral("susssasa{sv}i"), QStringLiteral("u"),
        QStringLiteral("raise dbus.exceptions.DBusException('out of order', "
                       "name='org.freedesktop.DBus.Error.Failed')"));
    return error.isEmpty() || fail(QStringLiteral("Notify: %1").arg(error));
}

QList<FakeNotifications::Notification> FakeNotifications::notifications() const
{
    QList<Notification> found;
    if (!m_server)
        return found;
    for (const QVariantList& a : m_server->methodCalls(QStringLiteral("Notify"))) {
        Notification n;
        n.appName = a.value(0).toString();
        n.replacesId = a.value(1).toUInt();
        n.icon = a.value(2).toString();
        n.summary = a.value(3).toString();
        n.body = a.value(4).toString();
        n.actions = a.value(5).toStringList();
        n.hints = qdbus_cast<QVariantMap>(a.value(6));
        n.timeout = a.value(7).toInt();
        found.append(n);
    }
    return found;
}

QList<uint> FakeNotifications::closed() const
{
    QList<uint> ids;
    if (!m_server)
        return ids;
    for (const QVariantList& a : m_server->methodCalls(QStringLiteral("CloseNotification")))
        ids.append(a.value(0).toUInt());
    return ids;
}

uint FakeNotifications::idOf(int notification) const
{
    // The template numbers new notifications 1, 2, ... in the order they come.
    const QList<Notification> all = notifications();
    uint next = 1;
    for (int i = 0; i < all.size(); ++i) {
        const uint id = all[i].replacesId != 0 ? all[i].replacesId : next++;
        if (i == notification)
            return id;
    }
    return 0;
}

bool FakeNotifications::invokeAction(uint id, const QString& key)
{
    if (!m_server)
        return fail(QStringLiteral("no notification server on this bus"));
    const QDBusMessage reply = m_server->control(
        QStringLiteral("EmitSignal"),
        {QString(), QStringLiteral("ActionInvoked"), QStringLiteral("us"), QVariantList{id, key}});
    const QString error = errorOf(reply);
    return error.isEmpty() || fail(QStringLiteral("ActionInvoked: %1").arg(error));
}

bool FakeNotifications::fail(const QString& error)
{
    m_error = error;
    return false;
}

} // namespace sd::test
