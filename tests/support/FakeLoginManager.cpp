#include "support/FakeLoginManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace sd::test {

namespace {

struct ServiceInfo
{
    QString name;
    QString path;
    QString interface;
    QString logName;
};

ServiceInfo infoOf(FakeLoginManager::Service service)
{
    if (service == FakeLoginManager::Service::Logind)
        return {QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("login1.log")};
    return {QStringLiteral("org.freedesktop.ConsoleKit"),
            QStringLiteral("/org/freedesktop/ConsoleKit/Manager"),
            QStringLiteral("org.freedesktop.ConsoleKit.Manager"), QStringLiteral("consolekit.log")};
}

// Generous, for loaded build machines; a healthy start takes well under a second.
constexpr int StartTimeoutMs = 20000;
constexpr int StopTimeoutMs = 5000;

// Talks to the stand-ins on the private bus: waits for a name, or replaces a
// method through dbusmock's control interface.
const char ClientScript[] = R"(
import sys, time, dbus
address, command = sys.argv[1:3]
bus = dbus.bus.BusConnection(address)
if command == 'wait':
    name, deadline = sys.argv[3], time.monotonic() + float(sys.argv[4])
    while not bus.name_has_owner(name):
        if time.monotonic() > deadline:
            sys.exit(name + ' did not appear on the bus')
        time.sleep(0.02)
elif command == 'add-method':
    name, path, method, in_sig, out_sig, code = sys.argv[3:9]
    bus.get_object(name, path, introspect=False).AddMethod(
        '', method, in_sig, out_sig, code, dbus_interface='org.freedesktop.DBus.Mock')
else:
    sys.exit('unknown command ' + command)
)";

// Debian's python3-dbusmock serves the system interpreter, which need not be
// the first python3 on the PATH.
QString findPython()
{
    QStringList candidates{QStringLiteral("/usr/bin/python3")};
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates << onPath;
    for (const QString& python : candidates) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import dbus, dbusmock")});
        if (probe.waitForFinished(StartTimeoutMs) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return python;
    }
    return {};
}

// A Python string literal holding text; JSON's string syntax is a subset of Python's.
QString pythonString(const QString& text)
{
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString outputOf(QProcess& process)
{
    return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
}

// A test that crashes never runs the destructor; the bus and the stand-ins
// then end with it instead of lingering.
void endWithParent(QProcess& process)
{
#ifdef Q_OS_LINUX
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#else
    Q_UNUSED(process);
#endif
}

void stop(QProcess* process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(StopTimeoutMs)) {
        process->kill();
        process->waitForFinished(StopTimeoutMs);
    }
}

} // namespace

FakeLoginManager::FakeLoginManager(const QList<Service>& services)
{
    static const QString python = findPython();
    m_python = python;
    if (!m_dir.isValid()) {
        fail(QStringLiteral("cannot create a temporary directory: %1").arg(m_dir.errorString()));
        return;
    }
    if (m_python.isEmpty()) {
        fail(QStringLiteral("python3-dbusmock is not installed: no python3 can import dbusmock"));
        return;
    }
    if (!startBus())
        return;
    for (Service service : services) {
        if (!startService(service))
            return;
    }
}

FakeLoginManager::~FakeLoginManager()
{
    for (auto& [service, process] : m_services)
        stop(process.get());
    stop(m_bus.get());
}

bool FakeLoginManager::startBus()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return fail(QStringLiteral("dbus-daemon is not installed (Debian package dbus)"));

    // The daemon prints its address once it listens, which is the sign that it is ready.
    m_bus = std::make_unique<QProcess>();
    endWithParent(*m_bus);
    // The stock session configuration lets the one user own and call anything.
    m_bus->start(daemon,
                 {QStringLiteral("--session"),
                  QStringLiteral("--address=unix:path=") + m_dir.filePath(QStringLiteral("bus")),
                  QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!m_bus->canReadLine()) {
        if (deadline.hasExpired() || !m_bus->waitForReadyRead(int(deadline.remainingTime()))) {
            if (m_bus->state() == QProcess::NotRunning)
                return fail(QStringLiteral("dbus-daemon did not start: %1 %2")
                                .arg(m_bus->errorString(), outputOf(*m_bus)));
            if (deadline.hasExpired())
                return fail(QStringLiteral("dbus-daemon printed no address"));
        }
    }
    m_address = QString::fromLocal8Bit(m_bus->readLine()).trimmed();
    return true;
}

bool FakeLoginManager::startService(Service service)
{
    const ServiceInfo info = infoOf(service);
    auto process = std::make_unique<QProcess>();
    endWithParent(*process);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // dbusmock's --system takes the bus from here; the session variable keeps
    // anything else it starts off the user's own bus.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    process->setProcessEnvironment(environment);
    process->setStandardOutputFile(QProcess::nullDevice());

    QStringList arguments{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                          QStringLiteral("--system"), QStringLiteral("-l"), logFile(service)};
    if (service == Service::Logind)
        arguments << QStringLiteral("--template") << QStringLiteral("logind");
    else
        arguments << info.name << info.path << info.interface;
    process->start(m_python, arguments);
    QProcess* started = process.get();
    m_services[service] = std::move(process);

    if (!runClient({QStringLiteral("wait"), info.name, QString::number(StartTimeoutMs / 1000)},
                   started))
        return false;
    // ConsoleKit has no template; its stand-in starts without methods.
    return service == Service::Logind || acceptPowerOff(service);
}

bool FakeLoginManager::restart()
{
    QList<Service> running;
    for (auto& [service, process] : m_services) {
        running.append(service);
        stop(process.get());
    }
    m_services.clear();
    stop(m_bus.get());
    if (!startBus())
        return false;
    for (Service service : running) {
        if (!startService(service))
            return false;
    }
    return true;
}

bool FakeLoginManager::refusePowerOff(const QString& message, Service service)
{
    return setPowerOff(service, QStringLiteral("raise dbus.exceptions.DBusException(%1, "
                                               "name='org.freedesktop.DBus.Error.AccessDenied')")
                                    .arg(pythonString(message)));
}

bool FakeLoginManager::delayPowerOff(int ms, Service service)
{
    return setPowerOff(service, QStringLiteral("time.sleep(%1)").arg(ms / 1000.0));
}

bool FakeLoginManager::acceptPowerOff(Service service)
{
    return setPowerOff(service, QString());
}

bool FakeLoginManager::setPowerOff(Service service, const QString& code)
{
    const auto running = m_services.find(service);
    if (running == m_services.end())
        return fail(QStringLiteral("%1 has no stand-in on this bus").arg(infoOf(service).name));
    const ServiceInfo info = infoOf(service);
    return runClient({QStringLiteral("add-method"), info.name, info.path,
                      QStringLiteral("PowerOff"), QStringLiteral("b"), QString(), code},
                     running->second.get());
}

bool FakeLoginManager::runClient(const QStringList& arguments, QProcess* watched)
{
    QProcess client;
    client.setStandardOutputFile(QProcess::nullDevice());
    client.start(m_python,
                 QStringList{QStringLiteral("-c"), QString::fromLatin1(ClientScript), m_address} +
                     arguments);
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!client.waitForFinished(50)) {
        if (client.state() == QProcess::NotRunning)
            return fail(QStringLiteral("python3 did not start: %1").arg(client.errorString()));
        if (watched->state() == QProcess::NotRunning)
            return fail(QStringLiteral("the stand-in exited: %1").arg(outputOf(*watched)));
        if (deadline.hasExpired())
            return fail(QStringLiteral("no answer from the stand-in: %1").arg(arguments.join(' ')));
    }
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        return fail(QStringLiteral("%1 failed: %2").arg(arguments.first(), outputOf(client)));
    return true;
}

QList<FakeLoginManager::PowerOffCall> FakeLoginManager::powerOffCalls(Service service) const
{
    // dbusmock logs each call on arrival, before it runs the method's code, as
    // "<seconds since the epoch> PowerOff True".
    QList<PowerOffCall> calls;
    QFile log(logFile(service));
    if (!log.open(QIODevice::ReadOnly))
        return calls;
    const QList<QByteArray> lines = log.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 3 || fields[1] != "PowerOff" ||
            (fields[2] != "True" && fields[2] != "False"))
            continue;
        bool ok = false;
        const double seconds = fields[0].toDouble(&ok);
        if (!ok)
            continue;
        calls.append(
            {fields[2] == "True", QDateTime::fromMSecsSinceEpoch(qRound64(seconds * 1000))});
    }
    return calls;
}

bool FakeLoginManager::waitForPowerOff(int count, int timeoutMs, Service service) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (powerOffCalls(service).size() < count) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

bool FakeLoginManager::fail(const QString& error)
{
    m_error = error;
    return false;
}

QString FakeLoginManager::logFile(Service service) const
{
    return m_dir.filePath(infoOf(service).logName);
}

} // namespace sd::test
