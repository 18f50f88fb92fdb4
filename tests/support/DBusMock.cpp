#include "support/DBusMock.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace sd::test {

namespace {

// Applies to each of the two waits in stop(), so a process that resists can hold a test up for ten
// seconds.
constexpr int StopTimeoutMs = 5000;
const QString MockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// A test that crashes never runs a destructor; the daemon and the stand-ins
// then end with it instead of lingering.
void endWithParent(QProcess& process)
{
#ifdef Q_OS_LINUX
    // Runs in the child between fork and exec, and the setting survives the exec. It has to be
    // installed before the process is started.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#else
    Q_UNUSED(process);
#endif
}

// Asks politely first and kills only after the timeout. Null and already ended processes are left
// alone, so it can be called repeatedly. The QProcess object itself stays with its owner.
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

// Reading drains the buffer: a second call returns only what has arrived since.
QString outputOf(QProcess& process)
{
    return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
}

// A session bus configuration of the test's own: the one user may own and
// call anything, and the bus starts only the services in serviceDirectories,
// never one installed on the machine (the stock configuration would).
QString writeBusConfig(const QString& path, const QString& address,
                       const QStringList& serviceDirectories)
{
    // The address and the directories go into XML, hence the escaping; a path with an ampersand
    // would otherwise break the file.
    QString config =
        QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig>\n"
            "  <type>session</type>\n"
            "  <keep_umask/>\n"
            "  <listen>%1</listen>\n"
            "  <auth>EXTERNAL</auth>\n"
            "  <policy context=\"default\">\n"
            "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
            "    <allow eavesdrop=\"true\"/>\n"
            "    <allow own=\"*\"/>\n"
            "  </policy>\n")
            .arg(address.toHtmlEscaped());
    for (const QString& directory : serviceDirectories)
        config += QStringLiteral("  <servicedir>%1</servicedir>\n").arg(directory.toHtmlEscaped());
    config += QStringLiteral("</busconfig>\n");
    QFile file(path);
    // QFile buffers its writes, so a full disk may show only at the flush. The daemon reads the
    // file next and needs it complete.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config.toUtf8()) < 0 ||
        !file.flush())
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return QString();
}

// Gives a local failure the form of a D-Bus error, so callers can pass it to errorOf() like a real
// reply.
QDBusMessage errorReply(const QString& text)
{
    return QDBusMessage::createError(QStringLiteral("org.example.ShutDownTest.Error"), text);
}

} // namespace

// The search runs on the first call only, and its result is kept for the life of the process, even
// an empty one when no interpreter qualifies.
QString dbusmockPython()
{
    // Debian's python3-dbusmock serves the system interpreter, which need not
    // be the first python3 on the PATH.
    static const QString found = [] {
        QStringList candidates{QStringLiteral("/usr/bin/python3")};
        const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (!onPath.isEmpty())
            candidates << onPath;
        for (const QString& python : candidates) {
            QProcess probe;
            probe.start(python, {QStringLiteral("-c"), QStringLiteral("import dbus, dbusmock")});
            // A probe that hangs, crashes or fails the import rules its interpreter out, and the
            // next candidate is tried.
            if (probe.waitForFinished(StartTimeoutMs) &&
                probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                return python;
        }
        return QString();
    }();
    return found;
}

// Empty means success. An error without text yields its name, so that a failure is never mistaken
// for success; anything that is neither reply nor error counts as no reply.
QString errorOf(const QDBusMessage& reply)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return QString();
    if (reply.type() != QDBusMessage::ErrorMessage)
        return QStringLiteral("no reply");
    return reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
}

PrivateBus::PrivateBus() = default;

PrivateBus::~PrivateBus()
{
    stopDaemon();
}

// The connection is closed while the daemon still runs, so the bus does not vanish under it.
// Clearing the name makes a second call harmless.
void PrivateBus::stopDaemon()
{
    if (!m_connectionName.isEmpty())
        QDBusConnection::disconnectFromBus(m_connectionName);
    m_connectionName.clear();
    stop(m_daemon.get());
}

QString PrivateBus::restart()
{
    stopDaemon();
    // start() assigns these members to themselves, which Qt's strings and lists allow. The same
    // directory gives the same address, so programs can reconnect to it.
    return start(m_directory, m_serviceDirectories);
}

QString PrivateBus::start(const QString& directory, const QStringList& serviceDirectories)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return QStringLiteral("dbus-daemon is not installed (Debian package dbus)");

    // Remembered before the later steps can fail, for the use of restart().
    m_directory = directory;
    m_serviceDirectories = serviceDirectories;
    // The daemon prints its address once it listens, which is the sign that it is ready.
    m_daemon = std::make_unique<QProcess>();
    endWithParent(*m_daemon);
    // Without the daemon's guid, as the system gives a bus's address: it still
    // holds after a restart.
    const QString address = QStringLiteral("unix:path=") + directory + QStringLiteral("/bus");
    const QString config = directory + QStringLiteral("/bus.conf");
    if (const QString error = writeBusConfig(config, address, serviceDirectories); !error.isEmpty())
        return error;
    // Without forking, the daemon stays the direct child that stop() can end. The address goes to
    // descriptor 1, the standard output that the wait below reads.
    m_daemon->start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
    // Waits with the event loop running. An early exit also ends the wait, so a daemon that fails
    // at once does not cost the whole timeout.
    if (!QTest::qWaitFor(
            [this] { return m_daemon->canReadLine() || m_daemon->state() == QProcess::NotRunning; },
            StartTimeoutMs))
        return QStringLiteral("dbus-daemon printed no address");
    if (!m_daemon->canReadLine())
        return QStringLiteral("dbus-daemon did not start: %1 %2")
            .arg(m_daemon->errorString(), outputOf(*m_daemon));
    m_address = address;

    static int count = 0;
    // Qt keeps connections by name and would return the existing one for a name in use. The
    // counter is shared by all instances, and a restart takes a new number as well.
    m_connectionName = QStringLiteral("shutdown-test-bus-%1").arg(++count);
    const QDBusConnection bus = QDBusConnection::connectToBus(m_address, m_connectionName);
    if (!bus.isConnected())
        return QStringLiteral("cannot connect to the private bus: %1")
            .arg(bus.lastError().message());
    return QString();
}

// Looked up by name at each call, so after a restart callers get the new connection, whereas a
// copy they kept still belongs to the old one.
QDBusConnection PrivateBus::connection() const
{
    return QDBusConnection(m_connectionName);
}

MockService::MockService(const PrivateBus& bus, QString name, QString path)
    : m_bus(bus), m_name(std::move(name)), m_path(std::move(path))
{
}

MockService::~MockService()
{
    stop(m_process.get());
}

QString MockService::start(const QStringList& arguments)
{
    const QString python = dbusmockPython();
    if (python.isEmpty())
        return QStringLiteral("python3-dbusmock is not installed: no python3 can import dbusmock");

    m_process = std::make_unique<QProcess>();
    endWithParent(*m_process);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // dbusmock takes the bus from these, with --system or without; neither
    // may be the user's own.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus.address());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    m_process->setProcessEnvironment(environment);
    // The standard output is dropped; the error output stays readable for exitReport().
    m_process->setStandardOutputFile(QProcess::nullDevice());

    QDBusConnection bus = m_bus.connection();
    // The watcher must exist before the process starts, or a quick registration could go
    // unnoticed.
    QDBusServiceWatcher watcher(m_name, bus, QDBusServiceWatcher::WatchForRegistration);
    bool registered = false;
    QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered,
                     [&registered] { registered = true; });
    m_process->start(python,
                     QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock")} + arguments);
    const bool ended = QTest::qWaitFor(
        [&] { return registered || m_process->state() == QProcess::NotRunning; }, StartTimeoutMs);
    // The wait ended without the name appearing, so the process has exited. On a timeout, handled
    // next, it may still be running and is left to the destructor.
    if (ended && !registered)
        return QStringLiteral("the stand-in for %1 exited: %2").arg(m_name, exitReport());
    if (!registered)
        return QStringLiteral("%1 did not appear on the bus").arg(m_name);
    return QString();
}

QDBusMessage MockService::call(const QString& interface, const QString& method,
                               const QVariantList& arguments) const
{
    if (!m_startedByBus && (!m_process || m_process->state() == QProcess::NotRunning))
        return errorReply(
            QStringLiteral("the stand-in for %1 is not running: %2").arg(m_name, exitReport()));
    QDBusMessage message = QDBusMessage::createMethodCall(m_name, m_path, interface, method);
    message.setArguments(arguments);
    // Asking the stand-in never starts one.
    message.setAutoStartService(false);
    return m_bus.connection().call(message, QDBus::Block, StartTimeoutMs);
}

QDBusMessage MockService::control(const QString& method, const QVariantList& arguments) const
{
    return call(MockInterface, method, arguments);
}

QString MockService::addMethod(const QString& method, const QString& inSignature,
                               const QString& outSignature, const QString& code) const
{
    // An empty interface is the stand-in's main one.
    return errorOf(
        control(QStringLiteral("AddMethod"), {QString(), method, inSignature, outSignature, code}));
}

// An empty list can mean no calls or a failed query; only the error text tells them apart. It is
// set to empty on success.
QList<QVariantList> MockService::methodCalls(const QString& method, QString* error) const
{
    QList<QVariantList> calls;
    const QDBusMessage reply = control(QStringLiteral("GetMethodCalls"), {method});
    if (error)
        *error = errorOf(reply);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return calls;
    // a(tav): the second of arrival, then the arguments.
    const auto log = reply.arguments().first().value<QDBusArgument>();
    // Being const, log uses the overloads that read. The begin and end calls must follow the
    // nesting of the signature, and the second has to be read to reach the arguments, though it is
    // then dropped.
    log.beginArray();
    while (!log.atEnd()) {
        quint64 second = 0;
        QVariantList arguments;
        log.beginStructure();
        log >> second >> arguments;
        log.endStructure();
        calls.append(arguments);
    }
    log.endArray();
    return calls;
}

ProgramConnection::ProgramConnection(QString address) : m_address(std::move(address))
{
    static int count = 0;
    m_name = QStringLiteral("shutdown-test-program-%1").arg(++count);
    QDBusConnection::connectToBus(m_address, m_name);
}

ProgramConnection::~ProgramConnection()
{
    QDBusConnection::disconnectFromBus(m_name);
}

QDBusConnection ProgramConnection::get() const
{
    return QDBusConnection(m_name);
}

// The function holds copies of the address and name, so it does not depend on this object's
// lifetime. It returns the live connection if there is one and otherwise opens a new one.
std::function<QDBusConnection()> ProgramConnection::connector() const
{
    return [address = m_address, name = m_name] {
        if (const QDBusConnection current(name); current.isConnected())
            return current;
        // Qt keeps a lost connection under its name, and connectToBus() would return that dead one
        // unless it is removed first.
        QDBusConnection::disconnectFromBus(name);
        return QDBusConnection::connectToBus(address, name);
    };
}

// The bus keeps the order of messages between two peers, so an answered ping shows that the
// service's library has read what was sent before it on the same connection. Further rounds cover
// messages that were sent in response. The first ping without a proper reply ends it with false.
bool settle(const QList<Route>& routes, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        for (const Route& route : routes) {
            // Peer.Ping is answered by the stand-in's D-Bus library itself, on any path.
            const QDBusMessage ping = route.bus.call(
                QDBusMessage::createMethodCall(route.service, QStringLiteral("/"),
                                               QStringLiteral("org.freedesktop.DBus.Peer"),
                                               QStringLiteral("Ping")),
                QDBus::Block, StartTimeoutMs);
            // The blocking call does not run the event loop, so signals that came in meanwhile are
            // delivered here.
            QCoreApplication::processEvents();
            if (ping.type() != QDBusMessage::ReplyMessage)
                return false;
        }
    }
    return true;
}

// Although const, this drains the error output of an ended process, so a second report may lack
// the text.
QString MockService::exitReport() const
{
    if (!m_process)
        return QStringLiteral("not started");
    if (m_process->state() != QProcess::NotRunning)
        return QStringLiteral("running");
    return QStringLiteral("%1 %2").arg(m_process->errorString(), outputOf(*m_process));
}

} // namespace sd::test
