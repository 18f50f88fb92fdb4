#include "support/FakeLoginManager.h"

#include <QDBusArgument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace sd::test {

namespace {

struct ServiceInfo
{
    QString name;
    QString path;
    QString interface;
};

ServiceInfo infoOf(FakeLoginManager::Service service)
{
    if (service == FakeLoginManager::Service::Logind)
        return {QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                QStringLiteral("org.freedesktop.login1.Manager")};
    return {QStringLiteral("org.freedesktop.ConsoleKit"),
            QStringLiteral("/org/freedesktop/ConsoleKit/Manager"),
            QStringLiteral("org.freedesktop.ConsoleKit.Manager")};
}

// dbusmock keeps the second of each call only; the stand-in's PowerOff notes
// the time to the millisecond first, and a method of the test's own reads it.
const QString ArrivalsInterface = QStringLiteral("org.example.ShutDownTest");
const QString ArrivalsMethod = QStringLiteral("PowerOffArrivals");
// getattr supplies an empty list on the first call, before the attribute exists. The closing
// newline lets setPowerOff() append more statements. The list lives on the mock object, so it
// outlasts a change of the method's body.
const char NoteArrival[] =
    "self.power_off_arrivals = getattr(self, 'power_off_arrivals', []) + [time.time()]\n";

// A Python string literal holding text; JSON's string syntax is a subset of Python's.
QString pythonString(const QString& text)
{
    // A QJsonDocument has an array or object as its root, so the text goes in as a one-element
    // array and the brackets are cut off: no becomes ["no"], 6 bytes, and mid(1, 4) leaves "no"
    // with its quotes.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

FakeLoginManager::FakeLoginManager(const QList<Service>& services)
{
    if (!m_dir.isValid()) {
        fail(QStringLiteral("cannot create a temporary directory: %1").arg(m_dir.errorString()));
        return;
    }
    if (const QString error = m_bus.start(m_dir.path()); !error.isEmpty()) {
        fail(error);
        return;
    }
    for (Service service : services) {
        if (!startService(service))
            return;
    }
}

// Members go in reverse order of declaration: the locks, the mocks, the bus they refer to, and
// after those the directory the bus was started in. Reordering them in the class would change
// that.
FakeLoginManager::~FakeLoginManager() = default;

bool FakeLoginManager::startService(Service service)
{
    const ServiceInfo info = infoOf(service);
    auto mock = std::make_unique<MockService>(m_bus, info.name, info.path);
    QStringList arguments{QStringLiteral("--system")};
    if (service == Service::Logind)
        arguments << QStringLiteral("--template") << QStringLiteral("logind");
    else
        arguments << info.name << info.path << info.interface;
    const QString error = mock->start(arguments);
    // Has to come before acceptPowerOff() below, which finds the mock through serviceOf().
    m_services[service] = std::move(mock);
    if (!error.isEmpty())
        return fail(error);
    const QDBusMessage added = m_services[service]->control(
        QStringLiteral("AddMethod"),
        {ArrivalsInterface, ArrivalsMethod, QString(), QStringLiteral("ad"),
         QStringLiteral("ret = getattr(self, 'power_off_arrivals', [])")});
    if (const QString error = errorOf(added); !error.isEmpty())
        return fail(QStringLiteral("%1: %2").arg(ArrivalsMethod, error));
    // ConsoleKit has no template; its stand-in starts without methods.
    return acceptPowerOff(service);
}

QList<Route> FakeLoginManager::routes(const QDBusConnection& program) const
{
    QList<Route> routes{{program, QStringLiteral("org.freedesktop.DBus")}};
    for (const auto& [service, mock] : m_services)
        routes.append({program, mock->name()});
    return routes;
}

const MockService* FakeLoginManager::serviceOf(Service service) const
{
    const auto running = m_services.find(service);
    return running == m_services.end() ? nullptr : running->second.get();
}

bool FakeLoginManager::restart()
{
    QList<Service> running;
    for (const auto& [service, mock] : m_services)
        running.append(service);
    m_services.clear();
    m_locks.clear();
    if (const QString error = m_bus.restart(); !error.isEmpty())
        return fail(error);
    for (Service service : running) {
        if (!startService(service))
            return false;
    }
    return true;
}

// The arrival is noted before the exception is raised, so refused calls appear in powerOffCalls()
// too.
bool FakeLoginManager::refusePowerOff(const QString& message, Service service)
{
    return setPowerOff(service, QStringLiteral("raise dbus.exceptions.DBusException(%1, "
                                               "name='org.freedesktop.DBus.Error.AccessDenied')")
                                    .arg(pythonString(message)));
}

bool FakeLoginManager::refuse(const QString& method, const QString& inSignature,
                              const QString& message)
{
    const MockService* mock = serviceOf(Service::Logind);
    if (!mock)
        return fail(QStringLiteral("no stand-in logind on this bus"));
    const QString error =
        mock->addMethod(method, inSignature, QString(),
                        QStringLiteral("raise dbus.exceptions.DBusException(%1, "
                                       "name='org.freedesktop.DBus.Error.AccessDenied')")
                            .arg(pythonString(message)));
    return error.isEmpty() || fail(QStringLiteral("%1: %2").arg(method, error));
}

bool FakeLoginManager::delayPowerOff(int ms, Service service)
{
    return setPowerOff(service, QStringLiteral("time.sleep(%1)").arg(ms / 1000.0));
}

bool FakeLoginManager::acceptPowerOff(Service service)
{
    return setPowerOff(service, QString());
}

// PowerOff has to be changed through here, not through refuse(): the note in front of the code
// keeps the arrival list in step with the mock's call log, which powerOffCalls() relies on. Empty
// code leaves just the note, and the call succeeds.
bool FakeLoginManager::setPowerOff(Service service, const QString& code)
{
    const MockService* mock = serviceOf(service);
    if (!mock)
        return fail(QStringLiteral("%1 has no stand-in on this bus").arg(infoOf(service).name));
    const QString error = mock->addMethod(QStringLiteral("PowerOff"), QStringLiteral("b"),
                                          QString(), QLatin1String(NoteArrival) + code);
    return error.isEmpty() || fail(QStringLiteral("PowerOff: %1").arg(error));
}

bool FakeLoginManager::answerCanPowerOff(const QString& answer)
{
    return answerCan(QStringLiteral("CanPowerOff"), answer);
}

bool FakeLoginManager::answerCan(const QString& question, const QString& answer)
{
    const MockService* mock = serviceOf(Service::Logind);
    if (!mock)
        return fail(QStringLiteral("no stand-in logind on this bus"));
    const QString error = mock->addMethod(question, QString(), QStringLiteral("s"),
                                          QStringLiteral("ret = %1").arg(pythonString(answer)));
    return error.isEmpty() || fail(QStringLiteral("%1: %2").arg(question, error));
}

QList<QVariantList> FakeLoginManager::callsOf(const QString& method, Service service) const
{
    const MockService* mock = serviceOf(service);
    return mock ? mock->methodCalls(method) : QList<QVariantList>();
}

bool FakeLoginManager::waitForCall(const QString& method, int timeoutMs, Service service) const
{
    return QTest::qWaitFor([&] { return !callsOf(method, service).isEmpty(); }, timeoutMs);
}

bool FakeLoginManager::failCanPowerOff()
{
    return failLogind(QStringLiteral("CanPowerOff"), QStringLiteral("s"));
}

bool FakeLoginManager::failListInhibitors()
{
    return failLogind(QStringLiteral("ListInhibitors"), QStringLiteral("a(ssssuu)"));
}

// The method is declared without arguments, as CanPowerOff and ListInhibitors are; refuse() is the
// one that takes an input signature.
bool FakeLoginManager::failLogind(const QString& method, const QString& outSignature)
{
    const MockService* mock = serviceOf(Service::Logind);
    if (!mock)
        return fail(QStringLiteral("no stand-in logind on this bus"));
    const QString error =
        mock->addMethod(method, QString(), outSignature,
                        QStringLiteral("raise dbus.exceptions.DBusException('out of order', "
                                       "name='org.freedesktop.DBus.Error.Failed')"));
    return error.isEmpty() || fail(QStringLiteral("%1: %2").arg(method, error));
}

bool FakeLoginManager::inhibit(const QString& what, const QString& who, const QString& why,
                               const QString& mode)
{
    const MockService* mock = serviceOf(Service::Logind);
    if (!mock)
        return fail(QStringLiteral("no stand-in logind on this bus"));
    const QDBusMessage reply = mock->call(infoOf(Service::Logind).interface,
                                          QStringLiteral("Inhibit"), {what, who, why, mode});
    if (const QString error = errorOf(reply); !error.isEmpty())
        return fail(QStringLiteral("Inhibit: %1").arg(error));
    // The lock lasts while its descriptor is open, and the copy in m_locks keeps it open after the
    // reply is gone. A reply without a descriptor adds an invalid entry, which the next line
    // reports.
    m_locks.append(reply.arguments().value(0).value<QDBusUnixFileDescriptor>());
    return m_locks.last().isValid() || fail(QStringLiteral("Inhibit gave no lock"));
}

QList<FakeLoginManager::PowerOffCall> FakeLoginManager::powerOffCalls(Service service) const
{
    QList<PowerOffCall> calls;
    const MockService* mock = serviceOf(service);
    if (!mock)
        return calls;
    const QList<QVariantList> logged = mock->methodCalls(QStringLiteral("PowerOff"));
    // Read after the log, so a PowerOff that comes between the two questions can lengthen this
    // list but not the log.
    const QDBusMessage arrivals = mock->call(ArrivalsInterface, ArrivalsMethod);
    const QList<double> seconds = qdbus_cast<QList<double>>(arrivals.arguments().value(0));
    // Entry i of both lists belongs to the same call, and the shorter list ends the loop. Times
    // are seconds as a double: 12.3456 becomes 12345.6 and rounds to 12346 ms.
    for (qsizetype i = 0; i < logged.size() && i < seconds.size(); ++i)
        calls.append({logged[i].value(0).toBool(),
                      QDateTime::fromMSecsSinceEpoch(qRound64(seconds[i] * 1000))});
    return calls;
}

// count is the total since the mock started, not the number still to come: after two calls,
// waiting for the next one takes a count of 3.
bool FakeLoginManager::waitForPowerOff(int count, int timeoutMs, Service service) const
{
    return QTest::qWaitFor([&] { return powerOffCalls(service).size() >= count; }, timeoutMs);
}

int FakeLoginManager::canPowerOffCalls() const
{
    const MockService* mock = serviceOf(Service::Logind);
    return mock ? int(mock->methodCalls(QStringLiteral("CanPowerOff")).size()) : 0;
}

// Returns false so that callers can record an error and leave in one statement. A newer error
// replaces the older one, and a later success does not clear it.
bool FakeLoginManager::fail(const QString& error)
{
    m_error = error;
    return false;
}

} // namespace sd::test
