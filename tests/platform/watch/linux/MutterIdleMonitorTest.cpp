// GNOME's idle monitor as the program asks it: a stand-in for Mutter's on a
// private session bus.
#include "platform/watch/linux/MutterIdleMonitor.h"

#include "platform/bus/BackgroundBus.h"
#include "support/DBusMock.h"
#include "support/DatesAndPrinters.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

// The upper limit of each wait, in milliseconds. A wait ends as soon as its signal or condition
// comes, so the full time is spent only on a failure.
constexpr int WaitMs = 10000;
const QString NotOffered = QStringLiteral("This desktop does not say how long it has been idle");

// Gives each test a bus and a connection of its own. Until startMutter is called nobody owns the
// monitor's name, which is how the tests get a desktop without the service.
class MutterIdleMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString error = bus.start(dir.path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // Made after the bus has started, as it needs the bus's address.
        program = std::make_unique<ProgramConnection>(bus.address());
    }

    // The stand-in, answering GetIdletime with the Python code given. As the
    // shell does, it takes the monitor's name once it can answer.
    void startMutter(const QString& answer)
    {
        // The mock starts under another name, so that the monitor's name has no owner while
        // methods are still being added. Otherwise a waiting monitor could ask before GetIdletime
        // exists.
        const QString standIn = QStringLiteral("org.example.IdleMonitorStandIn");
        mutter = std::make_unique<MockService>(bus, standIn, MutterIdleMonitor::Path);
        QString error =
            mutter->start({standIn, MutterIdleMonitor::Path, MutterIdleMonitor::Interface});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        answerWith(answer);
        // The BusName is kept in an attribute because dbus-python gives the name up once that
        // object is destroyed.
        error = mutter->addMethod(
            QStringLiteral("TakeName"), QString(), QString(),
            QStringLiteral("self.monitor_name = dbus.service.BusName('%1', self.connection)")
                .arg(MutterIdleMonitor::Service));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        error = errorOf(mutter->call(MutterIdleMonitor::Interface, QStringLiteral("TakeName")));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    // Also used in the middle of a test to replace the answer. The t is the D-Bus type of an
    // unsigned 64-bit number. A failed ASSERT leaves only this function, and the test itself goes
    // on.
    void answerWith(const QString& code)
    {
        const QString error =
            mutter->addMethod(QStringLiteral("GetIdletime"), QString(), QStringLiteral("t"), code);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    // Members are destroyed from last to first, so the order matters: the mock and the connection
    // go before the bus they use, and the bus before its directory.
    QTemporaryDir dir;
    PrivateBus bus;
    std::unique_ptr<ProgramConnection> program;
    std::unique_ptr<MockService> mutter;
};

TEST_F(MutterIdleMonitorTest, GivesTheIdleTimeTheShellCounts)
{
    startMutter(QStringLiteral("ret = 61000"));
    MutterIdleMonitor monitor(program->get());
    // Nothing calls refresh here: the monitor asks by itself when it is made. The spy is attached
    // before events are handled, so the first change cannot slip past it.
    QSignalSpy changed(&monitor, &InputIdle::availabilityChanged);
    EXPECT_FALSE(monitor.isAvailable()) << "available before the shell answered";
    ASSERT_TRUE(changed.wait(WaitMs));
    EXPECT_TRUE(monitor.isAvailable());
    EXPECT_EQ(monitor.idleTime(), 61000ms);

    answerWith(QStringLiteral("ret = 250"));
    monitor.refresh();
    // The monitor stays available, so no signal would tell that the new answer has come; settle is
    // used in place of the spy.
    ASSERT_TRUE(settle({{program->get(), MutterIdleMonitor::Service}}));
    EXPECT_EQ(monitor.idleTime(), 250ms);
    // One call from making the monitor, one from refresh.
    EXPECT_EQ(mutter->methodCalls(QStringLiteral("GetIdletime")).size(), 2);
}

TEST_F(MutterIdleMonitorTest, AsksOnceAtATimeHoweverOftenRefreshed)
{
    startMutter(QStringLiteral("ret = 1000"));
    MutterIdleMonitor monitor(program->get());
    // No events are handled between these calls, so the question asked at construction is still
    // open and none of the five adds another.
    for (int tick = 0; tick < 5; ++tick)
        monitor.refresh();
    ASSERT_TRUE(settle({{program->get(), MutterIdleMonitor::Service}}));
    EXPECT_EQ(mutter->methodCalls(QStringLiteral("GetIdletime")).size(), 1);
    EXPECT_EQ(monitor.idleTime(), 1000ms);
}

TEST_F(MutterIdleMonitorTest, SaysWhyWhereTheShellDoesNotAnswer)
{
    MutterIdleMonitor absent(program->get());
    QSignalSpy absentChanged(&absent, &InputIdle::availabilityChanged);
    // The signal comes although isAvailable was false before and stays false: what changes is the
    // reason, from still asking to not offered.
    ASSERT_TRUE(absentChanged.wait(WaitMs));
    EXPECT_FALSE(absent.isAvailable());
    EXPECT_EQ(absent.unavailableReason(), NotOffered);
    EXPECT_EQ(absent.idleTime(), std::nullopt);

    // Now the service is there but its method raises an error. The error's message ends up in the
    // reason, its D-Bus name does not.
    startMutter(QStringLiteral(
        "raise dbus.exceptions.DBusException('the monitor is busy', name='org.example.Busy')"));
    MutterIdleMonitor failing(program->get());
    QSignalSpy failingChanged(&failing, &InputIdle::availabilityChanged);
    ASSERT_TRUE(failingChanged.wait(WaitMs));
    EXPECT_FALSE(failing.isAvailable());
    EXPECT_EQ(failing.unavailableReason(),
              QStringLiteral("The desktop did not say how long it has been idle: "
                             "the monitor is busy"));
}

TEST_F(MutterIdleMonitorTest, FollowsTheShellAwayAndBack)
{
    startMutter(QStringLiteral("ret = 5000"));
    // Connected in the background, as the program does.
    MutterIdleMonitor monitor(program->connector());
    QSignalSpy changed(&monitor, &InputIdle::availabilityChanged);
    // Read before events are handled, since the time until the first answer has a reason of its
    // own.
    EXPECT_EQ(monitor.unavailableReason(),
              QStringLiteral("Still asking the desktop how long it has been idle"));
    ASSERT_TRUE(changed.wait(WaitMs));
    EXPECT_EQ(monitor.idleTime(), 5000ms);

    // Ends the mock and with it the ownership of the monitor's name.
    mutter.reset();
    monitor.refresh();
    ASSERT_TRUE(changed.wait(WaitMs));
    EXPECT_FALSE(monitor.isAvailable());
    EXPECT_EQ(monitor.unavailableReason(), NotOffered);

    startMutter(QStringLiteral("ret = 10"));
    monitor.refresh();
    ASSERT_TRUE(changed.wait(WaitMs));
    EXPECT_TRUE(monitor.isAvailable());
    EXPECT_EQ(monitor.idleTime(), 10ms);
}

TEST_F(MutterIdleMonitorTest, AShellThatComesLaterIsAskedWhenItsNameIsTaken)
{
    MutterIdleMonitor monitor(program->get());
    QSignalSpy changed(&monitor, &InputIdle::availabilityChanged);
    ASSERT_TRUE(changed.wait(WaitMs));
    ASSERT_FALSE(monitor.isAvailable());

    // Nobody refreshes: nothing waits for idleness yet.
    startMutter(QStringLiteral("ret = 7000"));
    // The condition is looked at directly, so it also holds if the change came while startMutter
    // was still running; a wait for the signal would then miss it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.isAvailable(); }, WaitMs));
    EXPECT_EQ(monitor.idleTime(), 7000ms);

    // And when the shell leaves, it is said at once.
    mutter.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !monitor.isAvailable(); }, WaitMs));
    EXPECT_EQ(monitor.unavailableReason(), NotOffered);
    // The last 7000 ms are not kept, as an old count would pass for a current one.
    EXPECT_EQ(monitor.idleTime(), std::nullopt);
}

TEST_F(MutterIdleMonitorTest, ConnectsInTurnWithTheProgramsOtherBuses)
{
    // A bus that never answers holds the thread that connects to it: the
    // monitor's connection and the others' wait in one line, on one thread.
    QSemaphore release;
    // Written on the connecting thread and read on the test's, hence atomic.
    std::atomic<bool> monitorConnecting = false;
    std::atomic<QThread*> monitorThread = nullptr;
    // Holds its thread at the semaphore until the test releases it; monitorConnecting is true for
    // just that time.
    MutterIdleMonitor monitor([&] {
        monitorThread = QThread::currentThread();
        monitorConnecting = true;
        release.acquire();
        monitorConnecting = false;
        return program->get();
    });
    // The first connector must be holding its thread before the second is handed over, or there
    // would be nothing to wait behind.
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitorConnecting.load(); }, WaitMs));

    // Starts as true, so that only the second connector can clear it, by finding the first one
    // finished.
    std::atomic<bool> overlapped = true;
    std::atomic<QThread*> otherThread = nullptr;
    QObject context;
    bool done = false;
    connectInBackground(
        &context,
        [&] {
            overlapped = monitorConnecting.load();
            otherThread = QThread::currentThread();
            return program->get();
        },
        [&](const QDBusConnection&) { done = true; });
    // Released only after the second connector was handed over. In one line it starts when the
    // first has returned and reads false; on a thread of its own it could have read true
    // meanwhile.
    release.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, WaitMs));
    EXPECT_FALSE(overlapped);
    // Timing alone could also avoid an overlap; the same thread for both shows that they share one
    // line.
    EXPECT_EQ(otherThread.load(), monitorThread.load());
}

} // namespace
} // namespace sd::test
