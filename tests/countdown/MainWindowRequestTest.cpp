// The window asking a stand-in login manager on a private bus to power off,
// and the window on buses that never answer.
#include "app/WindowCommands.h"
#include "platform/request/linux/DesktopWarning.h"
#include "platform/request/linux/LoginManager.h"
#include "support/ErrorBox.h"
#include "support/FakeLoginManager.h"
#include "support/SilentBus.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>
#include <QSignalSpy>
#include <atomic>

namespace sd::test {
namespace {

constexpr int WaitMs = 10'000;
const QString Refusal = QStringLiteral("Interactive authentication required");

class RealRequest : public WindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(login.isRunning()) << login.error().toStdString();
        program = std::make_unique<ProgramConnection>(login.address());
        ASSERT_TRUE(program->get().isConnected());
        request = std::make_unique<LoginManager>(program->get());
        openWindow(*request, noWarning);
        ASSERT_TRUE(show());
        time.set(utc(localValue(2026, 12, 15, 21, 59, 50)));
        setShutdown(localValue(2026, 12, 15, 22, 0, 0));
        goButton()->click();
    }

    void TearDown() override
    {
        while (QWidget* box = QApplication::activeModalWidget())
            delete box;
        WindowTest::TearDown();
    }

    // A tick a few milliseconds into the second, as the window's timer brings them.
    void tickAtLocal(int hour, int minute, int second)
    {
        tickAt(utc(localValue(2026, 12, 15, hour, minute, second, 4)));
    }

    // Ticks from 21:59:51 to 22:00:05.
    void tickThroughTheDueSecond()
    {
        for (int s = 51; s <= 65; ++s) {
            tickAtLocal(s < 60 ? 21 : 22, s < 60 ? 59 : 0, s % 60);
            QApplication::processEvents();
        }
    }

    [[nodiscard]] bool settled() const { return settle(login.routes(program->get())); }

    FakeLoginManager login;
    std::unique_ptr<ProgramConnection> program;
    std::unique_ptr<LoginManager> request;
};

TEST_F(RealRequest, TheDueSecondSendsExactlyOnePowerOff)
{
    QSignalSpy accepted(request.get(), &ShutdownRequest::accepted);
    tickThroughTheDueSecond();
    ASSERT_TRUE(accepted.count() == 1 || accepted.wait(WaitMs));
    ASSERT_TRUE(settled());
    const auto calls = login.powerOffCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls.front().interactive);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "an accepted request shows no box";
    EXPECT_TRUE(countdown->isArmed());
}

TEST_F(RealRequest, ARefusalReachesTheErrorBoxAndTheWindowStaysArmed)
{
    ASSERT_TRUE(login.refusePowerOff(Refusal)) << login.error().toStdString();
    tickThroughTheDueSecond();
    ASSERT_TRUE(login.waitForPowerOff(1, WaitMs));

    QMessageBox* box = waitForErrorBox(WaitMs);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Shut Down"));
    EXPECT_EQ(box->text(), QStringLiteral("The computer could not be shut down: "
                                          "Interactive authentication required."));
    EXPECT_TRUE(countdown->isArmed());
    EXPECT_TRUE(stopButton()->isEnabled());

    // Ticks go on while the box is open, without a second request.
    for (int s = 6; s <= 10; ++s)
        tickAtLocal(22, 0, s);
    ASSERT_TRUE(settled());
    EXPECT_EQ(login.powerOffCalls().size(), 1);
}

// While the request waits for its answer (polkit asking for a password, say),
// it is out of the program's hands: Stop says it is too late, and the refusal
// that follows is still reported, after which Stop stops again.
TEST_F(RealRequest, AStopWhileTheRequestIsOutIsTooLateAndItsRefusalStillCounts)
{
    ASSERT_TRUE(login.refusePowerOff(Refusal)) << login.error().toStdString();
    tickAtLocal(22, 0, 0);
    stopButton()->click();
    QMessageBox* box = waitForErrorBox(WaitMs);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("It is too late to stop")))
        << box->text().toStdString();
    delete box;
    EXPECT_TRUE(countdown->isArmed());

    ASSERT_TRUE(login.waitForPowerOff(1, WaitMs));
    box = waitForErrorBox(WaitMs);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(Refusal)) << box->text().toStdString();
    delete box;
    stopButton()->click();
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Refused at the moment, every action leaves the countdown armed for it, and
// the window's title and the state line say that nothing more will happen
// then; Stop stops, and a new moment counts again.
struct RefusalCase
{
    const char* name;
    PowerAction action;
    // The login manager's method that refuses, and its arguments' signature;
    // none for logging out, where no session manager runs.
    const char* method;
    const char* signature;
    const char* line;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

class Refused : public RealRequest, public ::testing::WithParamInterface<RefusalCase>
{
};

TEST_P(Refused, TheCountdownStaysArmedAndSaysNothingMoreWillHappen)
{
    const RefusalCase& c = GetParam();
    if (*c.method) {
        ASSERT_TRUE(login.refuse(QLatin1String(c.method), QLatin1String(c.signature), Refusal))
            << login.error().toStdString();
    }
    stopButton()->click();
    countdown->setAction(c.action);
    goButton()->click();
    ASSERT_TRUE(countdown->isArmed());
    QSignalSpy failed(countdown.get(), &Countdown::failed);
    tickThroughTheDueSecond();
    ASSERT_TRUE(failed.count() == 1 || failed.wait(WaitMs));

    EXPECT_TRUE(countdown->isArmed());
    EXPECT_TRUE(stopButton()->isEnabled());
    EXPECT_EQ(title()->text(), QStringLiteral("Refused: nothing more will happen"));
    EXPECT_TRUE(timeLeft()->isHidden()) << "no time left to count";
    WindowCommands commands(*countdown, dates);
    EXPECT_EQ(commands.status().toStdString(), c.line);
    tickAtLocal(22, 1, 10);
    EXPECT_EQ(commands.status().toStdString(), c.line) << "and so it stays";

    stopButton()->click();
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_EQ(commands.status(), QByteArray("idle"));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, Refused,
    ::testing::Values(
        RefusalCase{"PowerOff", PowerAction::PowerOff, "PowerOff", "b",
                    "refused: shuts down at 2026-12-15 22:00:00: Interactive authentication "
                    "required"},
        RefusalCase{"Reboot", PowerAction::Reboot, "Reboot", "b",
                    "refused: restarts at 2026-12-15 22:00:00: Interactive authentication "
                    "required"},
        RefusalCase{"Suspend", PowerAction::Suspend, "Suspend", "b",
                    "refused: suspends at 2026-12-15 22:00:00: Interactive authentication "
                    "required"},
        RefusalCase{"Hibernate", PowerAction::Hibernate, "Hibernate", "b",
                    "refused: hibernates at 2026-12-15 22:00:00: Interactive authentication "
                    "required"},
        RefusalCase{"Lock", PowerAction::Lock, "LockSession", "s",
                    "refused: locks at 2026-12-15 22:00:00: Interactive authentication required"},
        RefusalCase{"LogOut", PowerAction::LogOut, "", "",
                    "refused: logs out at 2026-12-15 22:00:00: No session manager of a desktop "
                    "runs that could log out"}),
    [](const auto& info) { return std::string(info.param.name); });

// The login manager accepts, but the program still runs two minutes later (a
// session manager cancelled it, an inhibitor outlasted it): the window says
// it did not happen, the state line too, and Stop and a new Go work again.
TEST_F(RealRequest, AnAcceptedRequestThatNeverTakesEffectIsSaidAndStopWorksAgain)
{
    QSignalSpy accepted(request.get(), &ShutdownRequest::accepted);
    tickThroughTheDueSecond();
    ASSERT_TRUE(accepted.count() == 1 || accepted.wait(WaitMs));
    WindowCommands commands(*countdown, dates);
    tickAtLocal(22, 1, 59);
    EXPECT_EQ(commands.status(), QByteArray("requested: shuts down at 2026-12-15 22:00:00"))
        << "under way for two minutes";

    tickAtLocal(22, 2, 6);
    EXPECT_EQ(title()->text(), QStringLiteral("Not done: nothing more will happen"));
    EXPECT_EQ(commands.status(),
              QByteArray("failed: shuts down at 2026-12-15 22:00:00: accepted, but nothing "
                         "happened within 2 minutes"));
    stopButton()->click();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not too late any more";
    EXPECT_FALSE(countdown->isArmed());

    setShutdown(localValue(2026, 12, 15, 22, 30, 0));
    goButton()->click();
    EXPECT_TRUE(countdown->isArmed());
    EXPECT_EQ(title()->text(), QStringLiteral("Your computer will shut down for:"));
    EXPECT_FALSE(timeLeft()->isHidden());
}

// ---- Buses that take the connection and never answer ---------------------------

class SilentBuses : public WindowTest
{
protected:
    void SetUp() override
    {
        for (const SilentBus* bus : {&system, &session})
            ASSERT_TRUE(bus->isListening()) << bus->error().toStdString();
        request = std::make_unique<LoginManager>(connectorTo(system.address()));
        warning = std::make_unique<DesktopWarning>(connectorTo(session.address()));
        openWindow(*request, *warning);
    }

    void TearDown() override
    {
        // Cut off, the connections fail at once; the window's clients are
        // left with nothing to wait for.
        system.release();
        session.release();
        EXPECT_TRUE(QTest::qWaitFor([this] { return *connected == 2; }, WaitMs));
        WindowTest::TearDown();
        warning.reset();
        request.reset();
        for (const QString& name : names)
            QDBusConnection::disconnectFromBus(name);
    }

    std::function<QDBusConnection()> connectorTo(const QString& address)
    {
        names << QStringLiteral("MainWindowRequestTest-silent-%1").arg(names.size());
        return [address, name = names.last(), connected = connected] {
            const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
            ++*connected;
            return bus;
        };
    }

    SilentBus system;
    SilentBus session;
    // How many connections have been made or given up; shared with the
    // connectors, which may outlive a test that fails.
    std::shared_ptr<std::atomic<int>> connected = std::make_shared<std::atomic<int>>(0);
    QStringList names;
    std::unique_ptr<LoginManager> request;
    std::unique_ptr<DesktopWarning> warning;
};

TEST_F(SilentBuses, TheWindowComesUpAndCountsDown)
{
    ASSERT_TRUE(show());
    setShutdown(localValue(2026, 12, 15, 10, 1, 0));
    goButton()->click();
    EXPECT_TRUE(countdown->isArmed());
    // Within the last minute: the warning is due, and asks for the blockers.
    tickAt(utc(localValue(2026, 12, 15, 10, 0, 30)));
    EXPECT_EQ(timeLeft()->text(), QStringLiteral("00:00:30"));

    bool loopRan = false;
    QTimer::singleShot(0, window.get(), [&loopRan] { loopRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&loopRan] { return loopRan; }, 1000));
    // Had anything waited for a connection, it would have been made or given
    // up by now.
    EXPECT_EQ(*connected, 0) << "a bus answered after all; nothing was shown";
}

} // namespace
} // namespace sd::test
