#include "platform/request/linux/LogindShutdown.h"

#include "platform/core/OutsideText.h"
#include "support/FakeLoginManager.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace sd {
namespace {

using test::FakeLoginManager;
using Service = FakeLoginManager::Service;

constexpr int AnswerTimeoutMs = 10000;
const QString Refusal = QStringLiteral("Interactive authentication required.");

// A connection of the test's own, closed when the test ends.
class BusConnection
{
public:
    explicit BusConnection(const QString& address)
        : m_name(QStringLiteral("LogindShutdownTest-%1").arg(++s_count)),
          m_bus(QDBusConnection::connectToBus(address, m_name))
    {
    }
    ~BusConnection() { QDBusConnection::disconnectFromBus(m_name); }

    const QDBusConnection& get() const { return m_bus; }

private:
    static inline int s_count = 0;
    QString m_name;
    QDBusConnection m_bus;
};

// Records the answers to one request.
struct Answers
{
    explicit Answers(ShutdownRequest& request)
        : accepted(&request, &ShutdownRequest::accepted), failed(&request, &ShutdownRequest::failed)
    {
    }

    bool wait() const
    {
        return QTest::qWaitFor([this] { return accepted.count() + failed.count() > 0; },
                               AnswerTimeoutMs);
    }
    QString reason() const
    {
        return failed.isEmpty() ? QString() : failed.first().first().toString();
    }

    QSignalSpy accepted;
    QSignalSpy failed;
};

// Each call must have arrived between the request and its answer; the slack
// covers the stand-in's clock reading being rounded to whole milliseconds.
void expectPowerOffCalls(const FakeLoginManager& fake, Service service, int count,
                         const QDateTime& requested, const QDateTime& answered)
{
    const auto calls = fake.powerOffCalls(service);
    EXPECT_EQ(calls.size(), count) << "service " << int(service);
    for (const auto& call : calls) {
        EXPECT_TRUE(call.interactive);
        EXPECT_GE(call.arrived, requested.addMSecs(-2));
        EXPECT_LE(call.arrived, answered.addMSecs(2));
    }
}

enum class Expected
{
    Accepted,
    Refused,
    NoManager
};

struct Case
{
    const char* name;
    QList<Service> running;
    std::optional<Service> refusing; // answers AccessDenied with Refusal
    std::optional<Service> reached;  // gets the one PowerOff; no other manager gets any
    Expected expected;
};

using enum FakeLoginManager::Service;

const Case Cases[] = {
    {"LogindAccepts", {Logind}, {}, Logind, Expected::Accepted},
    {"LogindRefuses", {Logind}, Logind, Logind, Expected::Refused},
    {"ConsoleKitWithoutLogind", {ConsoleKit}, {}, ConsoleKit, Expected::Accepted},
    {"ConsoleKitRefuses", {ConsoleKit}, ConsoleKit, ConsoleKit, Expected::Refused},
    {"LogindBeforeConsoleKit", {Logind, ConsoleKit}, {}, Logind, Expected::Accepted},
    {"NoConsoleKitAfterLogindRefuses", {Logind, ConsoleKit}, Logind, Logind, Expected::Refused},
    {"NoLoginManager", {}, {}, {}, Expected::NoManager},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class LogindShutdownAnswer : public ::testing::TestWithParam<Case>
{
};

TEST_P(LogindShutdownAnswer, ReportsWhatTheManagerAnswered)
{
    const Case& c = GetParam();
    FakeLoginManager fake(c.running);
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    if (c.refusing) {
        ASSERT_TRUE(fake.refusePowerOff(Refusal, *c.refusing)) << fake.error().toStdString();
    }
    BusConnection bus(fake.address());
    ASSERT_TRUE(bus.get().isConnected()) << bus.get().lastError().message().toStdString();

    LogindShutdown shutdown(bus.get());
    Answers answers(shutdown);
    const QDateTime requested = QDateTime::currentDateTime();
    shutdown.request();
    ASSERT_TRUE(answers.wait());
    const QDateTime answered = QDateTime::currentDateTime();

    switch (c.expected) {
    case Expected::Accepted:
        EXPECT_EQ(answers.accepted.count(), 1);
        EXPECT_EQ(answers.failed.count(), 0) << answers.reason().toStdString();
        break;
    case Expected::Refused:
        EXPECT_EQ(answers.accepted.count(), 0);
        ASSERT_EQ(answers.failed.count(), 1);
        EXPECT_EQ(answers.reason().toStdString(), Refusal.toStdString());
        break;
    case Expected::NoManager:
        EXPECT_EQ(answers.accepted.count(), 0);
        ASSERT_EQ(answers.failed.count(), 1);
        // The bus's own message about logind, the manager most systems run.
        EXPECT_TRUE(answers.reason().contains(QStringLiteral("org.freedesktop.login1")))
            << answers.reason().toStdString();
        break;
    }
    for (Service service : {Service::Logind, Service::ConsoleKit})
        expectPowerOffCalls(fake, service, c.reached == service ? 1 : 0, requested, answered);
}

INSTANTIATE_TEST_SUITE_P(Managers, LogindShutdownAnswer, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LogindShutdownTest, AnswerComesFromTheEventLoop)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ASSERT_TRUE(fake.delayPowerOff(1000)) << fake.error().toStdString();
    BusConnection bus(fake.address());
    ASSERT_TRUE(bus.get().isConnected());

    LogindShutdown shutdown(bus.get());
    Answers answers(shutdown);
    const QDateTime requested = QDateTime::currentDateTime();
    shutdown.request();
    EXPECT_EQ(answers.accepted.count() + answers.failed.count(), 0);

    EXPECT_TRUE(fake.waitForPowerOff(1, AnswerTimeoutMs));
    ASSERT_TRUE(answers.wait());
    EXPECT_EQ(answers.accepted.count(), 1);
    expectPowerOffCalls(fake, Service::Logind, 1, requested, QDateTime::currentDateTime());
}

TEST(LogindShutdownTest, NoAnswerInTimeIsSaidInPlainWords)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ASSERT_TRUE(fake.delayPowerOff(3000)) << fake.error().toStdString();
    BusConnection bus(fake.address());
    LogindShutdown shutdown([&bus] { return bus.get(); }, std::chrono::seconds(1));
    Answers answers(shutdown);
    shutdown.request();
    ASSERT_TRUE(answers.wait());
    EXPECT_EQ(answers.reason().toStdString(), "The login manager did not answer in 1 second");
}

TEST(LogindShutdownTest, ARefusalOfManyLinesComesAsOneBoundedLine)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    QString refusal;
    for (int line = 1; line <= 2000; ++line)
        refusal += QStringLiteral("Denied by rule %1\n").arg(line);
    ASSERT_TRUE(fake.refusePowerOff(refusal)) << fake.error().toStdString();
    BusConnection bus(fake.address());
    LogindShutdown shutdown(bus.get());
    Answers answers(shutdown);
    shutdown.request();
    ASSERT_TRUE(answers.wait());
    ASSERT_EQ(answers.failed.count(), 1);
    const QString reason = answers.reason();
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Denied by rule 1 Denied by rule 2 ")))
        << reason.left(80).toStdString();
    EXPECT_FALSE(reason.contains(u'\n'));
    EXPECT_TRUE(reason.endsWith(QString::fromUtf8(ShortenedMark)));
    EXPECT_LE(static_cast<std::size_t>(reason.toUcs4().size()), SystemReasonBound);
}

TEST(LogindShutdownTest, AnAnswerToAForgottenRequestIsDropped)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ASSERT_TRUE(fake.refusePowerOff(Refusal)) << fake.error().toStdString();
    BusConnection bus(fake.address());
    LogindShutdown shutdown(bus.get());
    Answers answers(shutdown);
    shutdown.request();
    shutdown.forgetPending();
    shutdown.request();
    ASSERT_TRUE(answers.wait());
    // The stand-in answers in order: once a ping sent now is answered, both
    // refusals have come back, and the first was due before the second.
    const QDBusMessage ping = bus.get().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    ASSERT_EQ(ping.type(), QDBusMessage::ReplyMessage);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.failed.count(), 1);
    EXPECT_EQ(fake.powerOffCalls().size(), 2);
}

TEST(LogindShutdownTest, ALostBusIsConnectedAgainForTheNextRequest)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    const QString name = QStringLiteral("LogindShutdownTest-reconnecting");
    LogindShutdown shutdown([&] {
        QDBusConnection::disconnectFromBus(name);
        return QDBusConnection::connectToBus(fake.address(), name);
    });
    Answers answers(shutdown);
    shutdown.request();
    ASSERT_TRUE(answers.wait());
    ASSERT_EQ(answers.accepted.count(), 1) << answers.reason().toStdString();

    ASSERT_TRUE(fake.restart()) << fake.error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QDBusConnection(name).isConnected(); }, 5000))
        << "the connection did not notice that its bus went away";
    shutdown.request();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answers.accepted.count() + answers.failed.count() > 1; }, AnswerTimeoutMs));
    EXPECT_EQ(answers.accepted.count(), 2) << answers.reason().toStdString();
    EXPECT_EQ(fake.powerOffCalls().size(), 1) << "the restarted stand-in starts a new log";
    QDBusConnection::disconnectFromBus(name);
}

TEST(LogindShutdownTest, UnconnectedBusFailsWithItsErrorLater)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    BusConnection bus(QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-bus")));
    ASSERT_FALSE(bus.get().isConnected());

    LogindShutdown shutdown(bus.get());
    Answers answers(shutdown);
    shutdown.request();
    EXPECT_EQ(answers.failed.count(), 0);

    ASSERT_TRUE(answers.wait());
    EXPECT_EQ(answers.accepted.count(), 0);
    ASSERT_EQ(answers.failed.count(), 1);
    EXPECT_FALSE(answers.reason().isEmpty());
    EXPECT_EQ(answers.reason().toStdString(), bus.get().lastError().message().toStdString());
}

TEST(LogindShutdownTest, SystemRequestGoesToTheSystemBusAddress)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ASSERT_TRUE(qputenv("DBUS_SYSTEM_BUS_ADDRESS", fake.address().toLocal8Bit()));

    // Only a system bus on which this test's own name shows up is the private one.
    BusConnection own(fake.address());
    const QString marker = QStringLiteral("org.example.ShutDownTest");
    QDBusConnection ownBus = own.get();
    ASSERT_TRUE(ownBus.registerService(marker));
    QDBusConnection system = QDBusConnection::systemBus();
    ASSERT_TRUE(system.isConnected());
    ASSERT_TRUE(system.interface()->isServiceRegistered(marker).value())
        << "the system bus is not the private one; not asking it to power off";

    auto request = createSystemShutdownRequest();
    Answers answers(*request);
    const QDateTime requested = QDateTime::currentDateTime();
    request->request();
    ASSERT_TRUE(answers.wait());
    EXPECT_EQ(answers.accepted.count(), 1) << answers.reason().toStdString();
    expectPowerOffCalls(fake, Service::Logind, 1, requested, QDateTime::currentDateTime());
}

} // namespace
} // namespace sd
