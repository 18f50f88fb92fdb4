#include "BackgroundBus.h"

#include "platform/bus/BusProbe.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QSemaphore>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace sd {

namespace {

Q_LOGGING_CATEGORY(lcBus, "shutdown-timer.bus", QtWarningMsg)

constexpr std::chrono::milliseconds HandOverWait = std::chrono::seconds(5);

QThreadPool& connectingPool()
{
    // One at a time: Qt makes every connection on one thread of its own, and
    // a bus that never answers holds it. Never destroyed, so that leaving the
    // program does not wait for such a bus either.
    static QThreadPool* const pool = [] {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(1);
        return created;
    }();
    return *pool;
}

const char* probeResultText(BusAnswer answer)
{
    if (answer == BusAnswer::Answers)
        return "answers";
    return answer == BusAnswer::Silent ? "does not answer" : "cannot be probed";
}

} // namespace

void connectInBackground(QObject* context, BusConnector connector,
                         std::function<void(const QDBusConnection&)> done)
{
    connectingPool().start([context = QPointer<QObject>(context), connector = std::move(connector),
                            done = std::move(done)]() mutable {
        const QDBusConnection bus = connector();
        if (bus.isConnected())
            qCDebug(lcBus) << "connected to" << bus.baseService() << "as" << bus.name();
        else
            qCDebug(lcBus) << "no connection" << bus.name() << bus.lastError().message();
        // Back on the application's thread, where context is looked at safely.
        QCoreApplication* const app = QCoreApplication::instance();
        if (!app)
            return;
        const auto handedOver = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(
            app,
            [context, bus, done = std::move(done), handedOver] {
                if (context)
                    done(bus);
                handedOver->release();
            },
            Qt::QueuedConnection);
        // What done sets up on the bus (signal hooks, watchers) goes through
        // Qt's bus thread too: the next connection waits until it is in place.
        handedOver->tryAcquire(1, static_cast<int>(HandOverWait.count()));
    });
}

void avoidSilentBuses(std::chrono::milliseconds wait)
{
    struct Bus
    {
        const char* variable;
        const char* fallback;
        const char* name;
        BusAnswer answer = BusAnswer::Unknown;
    };
    Bus buses[] = {
        {"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/run/dbus/system_bus_socket", "system"},
        {"DBUS_SESSION_BUS_ADDRESS", nullptr, "session"},
    };
    const auto addressOf = [](const Bus& bus) {
        const QByteArray set = qgetenv(bus.variable);
        return set.isEmpty() && bus.fallback ? QByteArray(bus.fallback) : set;
    };
    // Both at once: the wait is for the slower one only.
    std::thread system(
        [&] { buses[0].answer = probeBus(addressOf(buses[0]).toStdString(), wait); });
    buses[1].answer = probeBus(addressOf(buses[1]).toStdString(), wait);
    system.join();
    for (const Bus& bus : buses) {
        qCDebug(lcBus) << "the" << bus.name << "bus at" << addressOf(bus)
                       << probeResultText(bus.answer);
        if (bus.answer != BusAnswer::Silent)
            continue;
        std::fprintf(stderr,
                     "shutdown-timer: the %s bus at %s does not answer; going on without it\n",
                     bus.name, addressOf(bus).constData());
        qputenv(bus.variable, "unix:path=/dev/null/silent-bus");
    }
}

QDBusConnection connectOwnBus(QDBusConnection::BusType type)
{
    const QString name = type == QDBusConnection::SystemBus
                             ? QStringLiteral("shutdown-timer-system-bus")
                             : QStringLiteral("shutdown-timer-session-bus");
    QDBusConnection::disconnectFromBus(name);
    return QDBusConnection::connectToBus(type, name);
}

} // namespace sd
