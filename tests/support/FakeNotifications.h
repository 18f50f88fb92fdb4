// A stand-in notification server (python3-dbusmock's notification_daemon
// template) on a session bus of its own, or that bus with no server at all;
// and another program on the same bus, as any other client of a session bus.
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
    static inline const QString Service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString Path = QStringLiteral("/org/freedesktop/Notifications");

    // What the servers people run say they can do: actions, and a body with markup.
    static inline const QStringList DesktopCapabilities = {
        QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};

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
        Absent,
        // Installed for the bus to start when it is asked for, it takes the
        // name and ends at once, as a server that cannot run in the session.
        DiesWhenStarted,
        // Installed for the bus to start when it is asked for, and serving.
        StartedOnDemand
    };

    // How a signal of another program reaches the program under test.
    enum class Delivery
    {
        // To every client that listens for it.
        Broadcast,
        // Addressed to the program's connection alone.
        Addressed
    };

    explicit FakeNotifications(Server server = Server::Running,
                               QStringList capabilities = DesktopCapabilities);
    ~FakeNotifications();

    bool isRunning() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // The session bus address, for QDBusConnection::connectToBus.
    QString address() const { return m_bus.address(); }
    // The test's connection to that bus; messages on one connection stay in order.
    QDBusConnection connection() const { return m_bus.connection(); }
    // The bus itself and the server, as the program reaches them over its connection.
    QList<Route> routes(const QDBusConnection& program) const;

    enum class Start
    {
        Serving,
        // The new owner answers no method until serve(): what the program
        // asks as the name changes hands finds nobody.
        Later
    };

    // Ends the server and starts another in its place: the name gets a new
    // owner, which numbers its notifications from 1 again and has received
    // nothing yet.
    bool restart(Start start = Start::Serving);
    // The new owner serves from now on.
    bool serve();

    // From now on Notify fails with org.freedesktop.DBus.Error.Failed.
    bool failNotify();

    // Every Notify call of this server, oldest first.
    QList<Notification> notifications() const;
    // How many times the bus started the server (DiesWhenStarted, StartedOnDemand).
    int starts() const;
    // Starts a server that serves, where there was none.
    bool startServing() { return startServer(Start::Serving); }

    // How many times this server was asked what it can do.
    int capabilityQuestions() const;
    // The ids of every CloseNotification call of this server, oldest first.
    QList<uint> closed() const;
    // The id the server gave the notification'th Notify (from 0): its
    // replaces_id, or the next of its own numbers.
    uint idOf(int notification) const;
    // The person chose action key (the default action is "default") on id;
    // with a token, the server first hands it over as ActivationToken.
    bool invokeAction(uint id, const QString& key, const QString& activationToken = QString());

    // Another program shows a notification of its own; its id, or 0.
    uint notifyAsAnotherProgram(const QString& summary);
    // Another program on the bus sends signal name of the notification
    // interface with arguments, as if it were the server; returns once the
    // program's connection receiver has it in hand (run the event loop to
    // deliver it).
    bool forge(const QString& name, const QVariantList& arguments, const QDBusConnection& receiver,
               Delivery delivery);

private:
    bool startServer(Start start);
    QString installOnDemand(Server server);
    bool fail(const QString& error);

    QTemporaryDir m_dir;
    QString m_error;
    QStringList m_capabilities;
    PrivateBus m_bus;
    std::unique_ptr<MockService> m_server;
    QString m_otherProgram;
};

} // namespace sd::test
