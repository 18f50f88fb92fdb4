// A private message bus with stand-ins for the login managers (systemd-logind,
// ConsoleKit2), so that tests can ask for a power-off without reaching the
// machine's own system bus. Needs dbus-daemon and python3-dbusmock.
#pragma once

#include "support/DBusMock.h"

#include <QDBusUnixFileDescriptor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace sd::test {

class FakeLoginManager
{
public:
    enum class Service
    {
        Logind,
        ConsoleKit
    };

    struct PowerOffCall
    {
        bool interactive = false;
        QDateTime arrived; // when the stand-in received it, to the millisecond
    };

    // Starts the bus and a stand-in for each service given; with none, the
    // bus has no login manager at all. Check isRunning() before use.
    explicit FakeLoginManager(const QList<Service>& services = {Service::Logind});
    ~FakeLoginManager();

    FakeLoginManager(const FakeLoginManager&) = delete;
    FakeLoginManager& operator=(const FakeLoginManager&) = delete;

    bool isRunning() const { return m_error.isEmpty(); }
    // Why the bus, a stand-in or the last change to one failed.
    QString error() const { return m_error; }
    // The bus address, for QDBusConnection::connectToBus or DBUS_SYSTEM_BUS_ADDRESS.
    QString address() const { return m_bus.address(); }
    // The test's connection to that bus; messages on one connection stay in order.
    QDBusConnection connection() const { return m_bus.connection(); }
    // The bus itself, which answers for a manager that is absent, and each
    // stand-in, as the program reaches them over its connection.
    QList<Route> routes(const QDBusConnection& program) const;

    // From now on PowerOff answers org.freedesktop.DBus.Error.AccessDenied with message.
    bool refusePowerOff(const QString& message, Service service = Service::Logind);
    // From now on logind's method (Reboot, Suspend, LockSession, ...), taking
    // arguments of inSignature, answers AccessDenied with message likewise.
    bool refuse(const QString& method, const QString& inSignature, const QString& message);
    // From now on PowerOff succeeds, but only after the stand-in has waited ms.
    bool delayPowerOff(int ms, Service service = Service::Logind);
    // From now on PowerOff succeeds at once, as after the start.
    bool acceptPowerOff(Service service = Service::Logind);

    // Stops the bus and the stand-ins and starts them again at the same address,
    // as when the system's bus restarts: connections to the old one are lost.
    bool restart();

    // From now on logind's CanPowerOff answers answer ("yes", "challenge", ...).
    bool answerCanPowerOff(const QString& answer);
    // From now on logind's CanPowerOff fails with org.freedesktop.DBus.Error.Failed.
    bool failCanPowerOff();
    // From now on logind's ListInhibitors fails likewise.
    bool failListInhibitors();
    // Takes an inhibitor lock from logind as a program would; it holds until
    // this stand-in ends.
    bool inhibit(const QString& what, const QString& who, const QString& why, const QString& mode);

    // Every PowerOff call the stand-in has received, oldest first.
    QList<PowerOffCall> powerOffCalls(Service service = Service::Logind) const;
    // Runs the event loop until count calls have arrived or timeoutMs has passed.
    bool waitForPowerOff(int count, int timeoutMs, Service service = Service::Logind) const;
    // How many times logind's CanPowerOff was asked.
    int canPowerOffCalls() const;

    // From now on logind's question (CanReboot, CanSuspend, ...) answers answer.
    bool answerCan(const QString& question, const QString& answer);
    // The arguments of every call of method the stand-in received, oldest first.
    QList<QVariantList> callsOf(const QString& method, Service service = Service::Logind) const;
    // Runs the event loop until method has been called or timeoutMs has passed.
    bool waitForCall(const QString& method, int timeoutMs, Service service = Service::Logind) const;

private:
    bool startService(Service service);
    bool setPowerOff(Service service, const QString& code);
    bool failLogind(const QString& method, const QString& outSignature);
    bool fail(const QString& error);
    const MockService* serviceOf(Service service) const;

    QTemporaryDir m_dir;
    QString m_error;
    PrivateBus m_bus;
    std::map<Service, std::unique_ptr<MockService>> m_services;
    QList<QDBusUnixFileDescriptor> m_locks;
};

} // namespace sd::test
