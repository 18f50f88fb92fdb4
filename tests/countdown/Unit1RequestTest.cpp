// The window asking a stand-in login manager on a private bus to power off.
#include "platform/request/linux/LogindShutdown.h"
#include "support/ErrorBox.h"
#include "support/FakeLoginManager.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QMessageBox>
#include <QSignalSpy>

namespace sd::test {
namespace {

class RealRequest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(login.isRunning()) << login.error().toStdString();
        bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(login.address(), QStringLiteral("fake-login")));
        ASSERT_TRUE(bus->isConnected());
        request = std::make_unique<LogindShutdown>(*bus);
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 21, 59, 50)));
        window = std::make_unique<TFShutDown>(dates, *request);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Stops the window's own ticks, so the tests choose the time of each one.
        window->Timer1->stop();
        window->DTTimeShutDwn->SetTime(localValue(2026, 12, 15, 22, 0, 0));
        window->BGo->click();
    }

    void TearDown() override
    {
        // Users go before what they use: the window holds the request, and the request was built
        // on the connection. The name is released last, because connecting again under a name
        // still registered would hand back the old connection, with the previous test's bus.
        window.reset();
        request.reset();
        bus.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-login"));
    }

    // Ticks from 21:59:50 to 22:00:05, a few milliseconds into each second.
    void tickThroughTheDueSecond()
    {
        for (int s = 51; s <= 65; ++s) {
            // Seconds past 59 carry over: 59 gives 21:59:59, while 60 gives 22:00:00 and 65 gives
            // 22:00:05.
            const int second = s % 60;
            const int minute = s < 60 ? 59 : 0;
            const int hour = s < 60 ? 21 : 22;
            time.set(dates.utcFromLocal(localValue(2026, 12, 15, hour, minute, second, 4)));
            window->Timer1Timer(window->Timer1);
            QApplication::processEvents();
        }
    }

    // The stand-in answers in order: once it answers a ping sent after the
    // ticks, any request they sent has reached it.
    bool settled() const
    {
        // This call blocks without running the window's own handlers, so an answer meant for the
        // window may still need an event pass afterwards.
        const QDBusMessage ping = bus->call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        return ping.type() == QDBusMessage::ReplyMessage;
    }

    WindowGlobals globals;
    FakeLoginManager login;
    std::unique_ptr<QDBusConnection> bus;
    std::unique_ptr<LogindShutdown> request;
    FakeTime time;
    // Built from the clock above and used by the window below; members are destroyed in reverse
    // order, so both outlive the window.
    DateServices dates{time};
    std::unique_ptr<TFShutDown> window;
};

TEST_F(RealRequest, TheDueSecondSendsExactlyOnePowerOff)
{
    QSignalSpy accepted(request.get(), &ShutdownRequest::accepted);
    tickThroughTheDueSecond();
    // The answer may already have come while the ticks ran events; waiting then would look for a
    // second signal and time out.
    ASSERT_TRUE(accepted.count() == 1 || accepted.wait(10'000));
    ASSERT_TRUE(settled());
    const auto calls = login.powerOffCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls.front().interactive);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "an accepted request shows no box";
    EXPECT_TRUE(CountdownRunning);
}

TEST_F(RealRequest, ARefusalReachesTheErrorBoxAndTheWindowStaysArmed)
{
    ASSERT_TRUE(login.refusePowerOff(QStringLiteral("Interactive authentication required")))
        << login.error().toStdString();
    tickThroughTheDueSecond();
    // Shows only that the call arrived; the refusal still has to travel back, hence the second
    // wait for the box.
    ASSERT_TRUE(login.waitForPowerOff(1, 10'000));

    QMessageBox* box = waitForErrorBox(10'000);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Shut Down"));
    EXPECT_EQ(box->text(), QStringLiteral("The computer could not be shut down: "
                                          "Interactive authentication required."));
    EXPECT_TRUE(CountdownRunning);
    EXPECT_TRUE(window->BStop->isEnabled());

    // Ticks go on while the box is open, without a second request.
    for (int s = 6; s <= 10; ++s) {
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 22, 0, s, 4)));
        window->Timer1Timer(window->Timer1);
    }
    ASSERT_TRUE(settled());
    EXPECT_EQ(login.powerOffCalls().size(), 1);
    box->close();
}

TEST_F(RealRequest, ARefusalForAnEarlierArmedPeriodOpensNoBox)
{
    ASSERT_TRUE(login.refusePowerOff(QStringLiteral("Interactive authentication required")))
        << login.error().toStdString();
    for (const bool goAgain : {false, true}) {
        SCOPED_TRACE(goAgain ? "Stop, then Go" : "Stop");
        // Calls add up over the rounds: the first waits for call 1, the second for call 2.
        const int before = login.powerOffCalls().size();
        // The due tick sends the request; Stop comes before its answer can.
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 21, 59, 59, 4)));
        window->Timer1Timer(window->Timer1);
        window->BStop->click();
        if (goAgain)
            window->BGo->click();
        ASSERT_TRUE(login.waitForPowerOff(before + 1, 10'000));
        ASSERT_TRUE(settled());
        // Delivers the late refusal to the window; without this the check for no box could pass
        // before the answer was handled.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Leaves the window armed in both rounds, so the Stop below has a countdown to end.
        if (!goAgain)
            window->BGo->click();
        // Back to before the moment for the next round.
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 21, 59, 50)));
        window->BStop->click();
        window->BGo->click();
    }
}

} // namespace
} // namespace sd::test
