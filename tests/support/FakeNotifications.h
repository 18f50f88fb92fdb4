// A stand-in notification server (python3-dbusmock's notification_daemon
// template) on a session bus of its own, or that bus with no server at all.
#pragma once

#include "support/DBusMock.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace sd::test {

class FakeNotifications final
{
    Q_DISABLE_COPY_MOVE(FakeNotifications)
public:
    // One Notify call as the server received it.
    struct Notification
    {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
        // The urgency hint: 0 low, 1 normal, 2 critical; -1 when not given.
        int urgency() const;
    };

    enum class Server
    {
        Running,
        Absent
    };

    explicit FakeNotifications(Server server = Server::Running);
    ~FakeNotifications();

    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // The session bus address, for QDBusConnection::connectToBus.
    QString address() const { return m_bus.address(); }
    // The test's connection to that bus; messages on one connection stay in order.
    QDBusConnection connection() const { return m_bus.connection(); }

    // From now on Notify fails with org.freedesktop.DBus.Error.Failed.
    bool failNotify();

    // Every Notify call, oldest first.
    QList<Notification> notifications() const;
    // The ids of every CloseNotification call, oldest first.
    QList<uint> closed() const;
    // The id the server gave the notification'th Notify (from 0): its
    // replaces_id, or the next of its own numbers.
    uint idOf(int notification) const;
    // The person chose action key (the default action is "default") on id.
    bool invokeAction(uint id, const QString& key);

private:
    bool fail(const QString& error);

    QTemporaryDir m_dir;
    QString m_error;
    PrivateBus m_bus;
    std::unique_ptr<MockService> m_server;
};

} // namespace sd::test
