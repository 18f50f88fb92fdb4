#include "support/FakeNotifications.h"

#include <QDBusArgument>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

namespace sd::test {

namespace {

QDBusMessage notifyCall(const QString& summary)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(FakeNotifications::Service, FakeNotifications::Path,
                                       FakeNotifications::Service, QStringLiteral("Notify"));
    // QtDBus takes the wire types from the C++ ones: 0u goes as u and -1 as i, which gives the
    // signature susssasa{sv}i that failNotify() declares too. A plain 0 would go as i and no
    // longer fit.
    call << QStringLiteral("Another program") << 0u << QString() << summary << QString()
         << QStringList() << QVariantMap() << -1;
    return call;
}

} // namespace

int FakeNotifications::Notification::urgency() const
{
    const QVariant value = hints.value(QStringLiteral("urgency"));
    return value.isValid() ? value.toInt() : -1;
}

FakeNotifications::FakeNotifications(Server server, QStringList capabilities)
    : m_capabilities(std::move(capabilities))
{
    if (!m_dir.isValid()) {
        fail(QStringLiteral("cannot create a temporary directory: %1").arg(m_dir.errorString()));
        return;
    }
    QStringList serviceDirectories;
    if (server == Server::DiesWhenStarted || server == Server::StartedOnDemand) {
        if (const QString error = installOnDemand(server); !error.isEmpty()) {
            fail(error);
            return;
        }
        serviceDirectories << m_dir.filePath(QStringLiteral("services"));
    }
    if (const QString error = m_bus.start(m_dir.path(), serviceDirectories); !error.isEmpty()) {
        fail(error);
        return;
    }
    // QtDBus keeps connections by name for the whole process, and connectToBus with a name in use
    // gives back the existing connection. The counter keeps one fake from getting another's bus.
    static int count = 0;
    m_otherProgram = QStringLiteral("shutdown-test-other-program-%1").arg(++count);
    if (const QDBusConnection other = QDBusConnection::connectToBus(address(), m_otherProgram);
        !other.isConnected()) {
        fail(QStringLiteral("another program cannot connect: %1").arg(other.lastError().message()));
        return;
    }
    // Running starts a process and waits for it. StartedOnDemand gets a MockService without a
    // start(), a handle for asking the server the bus launches. DiesWhenStarted leaves m_server
    // null.
    if (server == Server::Running)
        startServer(Start::Serving);
    else if (server == Server::StartedOnDemand) {
        m_server = std::make_unique<MockService>(m_bus, Service, Path);
        m_server->setStartedByBus();
    }
}

// The name is empty when the constructor gave up before connecting. This body runs before the
// members are destroyed, so the client leaves while the bus object still exists.
FakeNotifications::~FakeNotifications()
{
    if (!m_otherProgram.isEmpty())
        QDBusConnection::disconnectFromBus(m_otherProgram);
}

QList<Route> FakeNotifications::routes(const QDBusConnection& program) const
{
    QList<Route> routes{{program, QStringLiteral("org.freedesktop.DBus")}};
    if (m_server)
        routes.append({program, Service});
    return routes;
}

QString FakeNotifications::installOnDemand(Server server)
{
    const QString python = dbusmockPython();
    if (python.isEmpty())
        return QStringLiteral("python3-dbusmock is not installed: no python3 can import dbus");
    if (!QDir(m_dir.path()).mkpath(QStringLiteral("services")))
        return QStringLiteral("cannot create the service directory");
    // Notes each start, takes the name on the bus that started it, and ends
    // or serves.
    const QString script = m_dir.filePath(QStringLiteral("server.py"));
    const QString starts = m_dir.filePath(QStringLiteral("starts"));
    const QJsonObject parameters{{QStringLiteral("capabilities"), m_capabilities.join(u' ')}};
    // argv[1] is the file of starts, argv[2] says dies or serves, argv[3] holds the template's
    // parameters. The start is noted first, so it counts either way. The dying server takes the
    // name and exits at once, so the bus sees an owner come and go. The serving one turns into
    // dbusmock through execv; dbusmock uses the session bus by default, so that address is set to
    // the launching bus.
    const QString program =
        QStringLiteral("import os, sys, dbus\n"
                       "with open(sys.argv[1], 'a') as starts:\n"
                       "    starts.write('started\\n')\n"
                       "address = os.environ['DBUS_STARTER_ADDRESS']\n"
                       "if sys.argv[2] == 'dies':\n"
                       "    dbus.bus.BusConnection(address).request_name('%1')\n"
                       "    os._exit(1)\n"
                       "os.environ['DBUS_SESSION_BUS_ADDRESS'] = address\n"
                       "os.execv(sys.executable, [sys.executable, '-m', 'dbusmock', '--template',\n"
                       "         'notification_daemon', '--parameters', sys.argv[3]])\n")
            .arg(Service);
    // The JSON contains double quotes, so it stands in single ones to stay one argument: the
    // capabilities body and actions give '{"capabilities":"body actions"}'. One arg() call with
    // all the values fills the places in a single pass, so a %1 inside a path stays as it is.
    const QString service =
        QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2 %3 %4 %5 '%6'\n")
            .arg(Service, python, script, starts,
                 server == Server::DiesWhenStarted ? QStringLiteral("dies")
                                                   : QStringLiteral("serves"),
                 QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact)));
    for (const auto& [path, text] :
         {std::pair(script, program),
          std::pair(m_dir.filePath(QStringLiteral("services/server.service")), service)}) {
        QFile file(path);
        // write() may just fill a buffer; flush() brings out an error such as a full disk while it
        // can still be reported.
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush())
            return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    }
    return QString();
}

// No file means that nothing has been started yet. The script appends a line per start, so two
// starts give 2.
int FakeNotifications::starts() const
{
    QFile file(m_dir.filePath(QStringLiteral("starts")));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count('\n'));
}

// Serving loads the notification template at once. Otherwise the process owns the name but has no
// notification methods until serve() adds them.
bool FakeNotifications::startServer(Start start)
{
    m_server = std::make_unique<MockService>(m_bus, Service, Path);
    QStringList arguments{Service, Path, Service};
    if (start == Start::Serving) {
        const QJsonObject parameters{{QStringLiteral("capabilities"), m_capabilities.join(u' ')}};
        arguments = {QStringLiteral("--template"), QStringLiteral("notification_daemon"),
                     QStringLiteral("--parameters"),
                     QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact))};
    }
    const QString error = m_server->start(arguments);
    return error.isEmpty() || fail(error);
}

bool FakeNotifications::restart(Start start)
{
    if (!m_server)
        return fail(QStringLiteral("no notification server on this bus"));
    // The old owner is gone before the new one comes, as when a desktop's
    // server is replaced.
    m_server.reset();
    // The new process has a log of its own, so notifications() begins empty and idOf() counts from
    // 1 again.
    return startServer(start);
}

bool FakeNotifications::serve()
{
    if (!m_server)
        return fail(QStringLiteral("no notification server on this bus"));
    // The capabilities go as a D-Bus map here, not as the JSON text of the command line, but still
    // as one string separated by spaces.
    const QVariantMap parameters{{QStringLiteral("capabilities"), m_capabilities.join(u' ')}};
    const QString error = errorOf(m_server->control(
        QStringLiteral("AddTemplate"), {QStringLiteral("notification_daemon"), parameters}));
    return error.isEmpty() || fail(QStringLiteral("AddTemplate: %1").arg(error));
}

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
    // The log is the server's, so calls from notifyAsAnotherProgram() are in it as well. value()
    // gives an invalid variant past the end, so missing arguments leave default values.
    for (const QVariantList& a : m_server->methodCalls(QStringLiteral("Notify"))) {
        Notification n;
        n.appName = a.value(0).toString();
        n.replacesId = a.value(1).toUInt();
        n.icon = a.value(2).toString();
        n.summary = a.value(3).toString();
        n.body = a.value(4).toString();
        n.actions = a.value(5).toStringList();
        // A nested map arrives as a QDBusArgument that still has to be unpacked, which toMap()
        // would not do.
        n.hints = qdbus_cast<QVariantMap>(a.value(6));
        n.timeout = a.value(7).toInt();
        found.append(n);
    }
    return found;
}

int FakeNotifications::capabilityQuestions() const
{
    return m_server ? int(m_server->methodCalls(QStringLiteral("GetCapabilities")).size()) : 0;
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
    // A call that replaces a notification keeps the id it names and uses up no number: replacesId
    // 0, 1, 0 gives the ids 1, 1, 2, so idOf(2) is 2. An index out of range gives 0.
    uint next = 1;
    for (int i = 0; i < all.size(); ++i) {
        const uint id = all[i].replacesId != 0 ? all[i].replacesId : next++;
        if (i == notification)
            return id;
    }
    return 0;
}

bool FakeNotifications::invokeAction(uint id, const QString& key, const QString& activationToken)
{
    if (!m_server)
        return fail(QStringLiteral("no notification server on this bus"));
    const auto emitSignal = [this](const QString& name, const QVariantList& arguments) {
        const QDBusMessage reply = m_server->control(
            QStringLiteral("EmitSignal"), {QString(), name, QStringLiteral("us"), arguments});
        const QString error = errorOf(reply);
        return error.isEmpty() || fail(QStringLiteral("%1: %2").arg(name, error));
    };
    // The token goes out first, so the program can have it in hand when ActionInvoked arrives. If
    // sending it fails, the action is not sent.
    if (!activationToken.isEmpty() &&
        !emitSignal(QStringLiteral("ActivationToken"), {id, activationToken}))
        return false;
    return emitSignal(QStringLiteral("ActionInvoked"), {id, key});
}

uint FakeNotifications::notifyAsAnotherProgram(const QString& summary)
{
    // This call may be what makes the bus launch an on-demand server, so it is given as long as a
    // start.
    const QDBusMessage reply =
        QDBusConnection(m_otherProgram).call(notifyCall(summary), QDBus::Block, StartTimeoutMs);
    if (const QString error = errorOf(reply); !error.isEmpty()) {
        fail(QStringLiteral("Notify of another program: %1").arg(error));
        return 0;
    }
    return reply.arguments().value(0).toUInt();
}

bool FakeNotifications::forge(const QString& name, const QVariantList& arguments,
                              const QDBusConnection& receiver, Delivery delivery)
{
    QDBusConnection other(m_otherProgram);
    // Path and interface are the server's, but the sender is the other client's connection. An
    // addressed signal goes to the receiver's unique name and needs no match rule; a broadcast
    // reaches those that subscribed to it.
    QDBusMessage signal =
        delivery == Delivery::Addressed
            ? QDBusMessage::createTargetedSignal(receiver.baseService(), Path, Service, name)
            : QDBusMessage::createSignal(Path, Service, name);
    signal.setArguments(arguments);
    if (!other.send(signal))
        return fail(QStringLiteral("forged %1: %2").arg(name, other.lastError().message()));
    // The bus keeps the order of what one client sends: once the receiver
    // answers a ping from the same client, it has read the signal before it.
    const QDBusMessage ping =
        other.call(QDBusMessage::createMethodCall(receiver.baseService(), QStringLiteral("/"),
                                                  QStringLiteral("org.freedesktop.DBus.Peer"),
                                                  QStringLiteral("Ping")),
                   QDBus::Block, StartTimeoutMs);
    // An answer shows that the receiver's connection has read the signal, not that its slots have
    // run: QtDBus leaves those to the event loop of the receiving object's thread.
    const QString error = errorOf(ping);
    return error.isEmpty() || fail(QStringLiteral("ping after forged %1: %2").arg(name, error));
}

bool FakeNotifications::fail(const QString& error)
{
    m_error = error;
    return false;
}

} // namespace sd::test
