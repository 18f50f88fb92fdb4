// Private message buses and python3-dbusmock stand-ins on them, driven from
// the test through QtDBus: a stand-in is started once, and every change to it
// and every question about what it received goes over its
// org.freedesktop.DBus.Mock interface. Needs dbus-daemon and python3-dbusmock.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class QProcess;

namespace sd::test {

// Generous, for loaded build machines; a healthy start takes well under a second.
constexpr int StartTimeoutMs = 20000;

// A dbus-daemon of the test's own, and the test's connection to it.
class PrivateBus final
{
    Q_DISABLE_COPY_MOVE(PrivateBus)
public:
    PrivateBus();
    ~PrivateBus();

    // Starts the daemon with its socket and its configuration in directory;
    // an error text, or empty. It starts ("activates") only the services
    // described in serviceDirectories, none installed on the machine.
    QString start(const QString& directory, const QStringList& serviceDirectories = {});
    // Stops the daemon and starts it again at the same address, as when the
    // system's bus restarts: connections to the old one are lost, the test's
    // own is made anew.
    QString restart();
    // For QDBusConnection::connectToBus or the DBUS_*_BUS_ADDRESS variables.
    QString address() const { return m_address; }
    // The test's own connection, for talking to the stand-ins.
    QDBusConnection connection() const;

private:
    void stopDaemon();

    std::unique_ptr<QProcess> m_daemon;
    QString m_directory;
    QStringList m_serviceDirectories;
    QString m_address;
    QString m_connectionName;
};

// One python3-dbusmock process serving one bus name.
class MockService final
{
    Q_DISABLE_COPY_MOVE(MockService)
public:
    MockService(const PrivateBus& bus, QString name, QString path);
    ~MockService();

    // Runs `python3 -m dbusmock arguments...` and waits until it owns its
    // name; an error text, or empty.
    QString start(const QStringList& arguments);

    // The stand-in is one the bus starts when it is asked for (its service
    // directory says how), not this process: it is asked all the same.
    void setStartedByBus() { m_startedByBus = true; }

    QString name() const { return m_name; }
    QString path() const { return m_path; }

    // A method on the stand-in's control interface, waited for; the reply,
    // or an error message whose text says what went wrong.
    QDBusMessage control(const QString& method, const QVariantList& arguments = {}) const;
    // Any method of the stand-in, waited for.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const;

    // Replaces or adds a method of the main interface: Python code run on each call.
    QString addMethod(const QString& method, const QString& inSignature,
                      const QString& outSignature, const QString& code) const;
    // The arguments of each call of method the stand-in received, oldest first.
    QList<QVariantList> methodCalls(const QString& method, QString* error = nullptr) const;

    // Why the process ended, when it has.
    QString exitReport() const;

private:
    const PrivateBus& m_bus;
    QString m_name;
    QString m_path;
    std::unique_ptr<QProcess> m_process;
    bool m_startedByBus = false;
};

// A connection of the program under test to a private bus, under a name of
// its own, so that the test can reach the stand-ins the way the program does.
// Closed when it goes.
class ProgramConnection final
{
    Q_DISABLE_COPY_MOVE(ProgramConnection)
public:
    explicit ProgramConnection(QString address);
    ~ProgramConnection();

    // The connection as it stands: after the bus restarts, the one connector()
    // made again.
    QDBusConnection get() const;
    // For the program's background connecting: the connection in hand while it
    // is connected, else a new one.
    std::function<QDBusConnection()> connector() const;

private:
    QString m_address;
    QString m_name;
};

// A stand-in as the program reaches it: over the program's own connection.
struct Route
{
    QDBusConnection bus;
    QString service;
};

// Lets everything the program has sent so far reach the stand-ins, and what
// they answered or emitted reach the program's objects. A stand-in handles its
// messages in order and the bus keeps the order of each connection, so once
// it answers a ping sent after them over the same connection, all that came
// before is through both ways. Each round also covers one more call that an
// answer set off (an answer from one stand-in that makes the program ask
// another). Each route is pinged in the order given; false when one of them
// did not answer.
[[nodiscard]] bool settle(const QList<Route>& routes, int rounds = 2);

// The system's Python that can import dbusmock; empty when there is none.
QString dbusmockPython();

// An error reply's text, or empty for a reply.
QString errorOf(const QDBusMessage& reply);

} // namespace sd::test
