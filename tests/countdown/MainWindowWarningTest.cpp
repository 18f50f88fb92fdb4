// The warning before the moment, end to end: the armed window, its countdown,
// the desktop warning and the login-manager client, against a stand-in
// notification server and a stand-in logind, each on a private bus, with the
// window on a replaced clock. When each warning is due is the schedule's own
// business, tested without buses.
#include "platform/request/linux/DesktopWarning.h"
#include "platform/request/linux/LoginManager.h"
#include "support/ErrorBox.h"
#include "support/FakeLoginManager.h"
#include "support/FakeNotifications.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

namespace sd::test {
namespace {

using Notification = FakeNotifications::Notification;

// Every case arms 22:00:00 on this day.
const TDateTime Moment = localValue(2026, 12, 15, 22, 0, 0);
// How the notifications give it (the tests run in American English).
const QString MomentSummary = QStringLiteral("Shutdown at 10:00 PM");
const QString MomentDay = QStringLiteral("Tuesday, December 15, 2026");
const QString PasswordSentence =
    QStringLiteral("The system will ask for a password at that moment; without it the computer "
                   "stays on.");
const QString NotAllowed =
    QStringLiteral("This user may not power the computer off: the system's rules do not allow "
                   "it, so the computer will stay on at the chosen moment.");

constexpr int WaitMs = 10'000;

class WarningTest : public WindowTest
{
protected:
    explicit WarningTest(FakeNotifications::Server server = FakeNotifications::Server::Running)
        : notes(server)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(login.isRunning()) << login.error().toStdString();
        ASSERT_TRUE(notes.isRunning()) << notes.error().toStdString();
        system = std::make_unique<ProgramConnection>(login.address());
        session = std::make_unique<ProgramConnection>(notes.address());
        ASSERT_TRUE(session->get().isConnected());
        // Connected in the background, and again after the system bus restarts.
        request = std::make_unique<LoginManager>(system->connector());
        warning = std::make_unique<DesktopWarning>(session->get());
        // Once the first answer is in, the client has its connection.
        QSignalSpy ready(request.get(), &ShutdownRequest::blockersFound);
        request->askBlockers();
        ASSERT_TRUE(ready.wait(WaitMs));

        openWindow(*request, *warning);
        ASSERT_TRUE(show());
        setShutdown(Moment);
    }

    void TearDown() override
    {
        while (QWidget* box = QApplication::activeModalWidget())
            delete box;
        WindowTest::TearDown();
    }

    UtcTime at(std::chrono::milliseconds before) const
    {
        return dates.utcFromLocal(Moment) - before;
    }

    // Lets every call the window has made reach the stand-ins, and their
    // answers reach the window.
    [[nodiscard]] bool settled() const
    {
        return settle(login.routes(system->get()) + notes.routes(session->get()));
    }

    void goAt(int secondsBefore)
    {
        time.set(at(std::chrono::seconds(secondsBefore)));
        goButton()->click();
        ASSERT_TRUE(settled());
    }

    // A tick a few milliseconds into the second that starts secondsBefore
    // the moment, as the window's timer brings them.
    void tickBefore(int secondsBefore)
    {
        tickAt(at(std::chrono::seconds(secondsBefore) - 4ms));
        ASSERT_TRUE(settled());
    }

    // Ticks on to two seconds after the moment.
    void tickThroughTheMoment(int fromSecondsBefore)
    {
        for (int s = fromSecondsBefore; s >= -2; --s)
            ASSERT_NO_FATAL_FAILURE(tickBefore(s));
    }

    // Armed three minutes ahead: the first warning is on screen; its id.
    uint armedWithAWarningShown()
    {
        goAt(181);
        tickBefore(180);
        return notes.notifications().size() == 1 ? notes.idOf(0) : 0;
    }

    FakeLoginManager login;
    FakeNotifications notes;
    std::unique_ptr<ProgramConnection> system;
    std::unique_ptr<ProgramConnection> session;
    std::unique_ptr<LoginManager> request;
    std::unique_ptr<DesktopWarning> warning;
};

TEST_F(WarningTest, WarnsAtItsTicksAndGoesWithTheRequest)
{
    ASSERT_TRUE(login.answerCanPowerOff(QStringLiteral("challenge")))
        << login.error().toStdString();
    ASSERT_TRUE(
        login.inhibit(QStringLiteral("shutdown:sleep"), QStringLiteral("Disc <b>Burner</b>"),
                      QStringLiteral("Writing a disc & verifying it"), QStringLiteral("block")))
        << login.error().toStdString();
    ASSERT_TRUE(login.inhibit(QStringLiteral("shutdown"), QStringLiteral("Updater"),
                              QStringLiteral("Saving its state"), QStringLiteral("delay")))
        << login.error().toStdString();

    goAt(90);
    // Every tick up to and through the moment: the one in the due second asks.
    QList<int> sentAt;
    for (int s = 89; s >= -2; --s) {
        ASSERT_NO_FATAL_FAILURE(tickBefore(s));
        while (sentAt.size() < notes.notifications().size())
            sentAt.append(s);
    }
    EXPECT_EQ(login.powerOffCalls().size(), 1);
    EXPECT_TRUE(countdown->isArmed());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a password to come is no refusal";

    const QList<Notification> got = notes.notifications();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(sentAt, (QList<int>{89, 60}));
    const uint first = notes.idOf(0);
    EXPECT_EQ(got[0].replacesId, 0u);
    EXPECT_EQ(got[1].replacesId, first) << "the last warning takes the early one's place";
    EXPECT_EQ(got[0].urgency(), 1);
    EXPECT_EQ(got[1].urgency(), 2);
    for (qsizetype i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "notification " << i);
        const Notification& n = got[i];
        EXPECT_EQ(n.appName, QStringLiteral("Shut Down"));
        EXPECT_EQ(n.summary.toStdString(), MomentSummary.toStdString());
        // 1:29 and 1:00 left: never rounded up to more than there is.
        EXPECT_TRUE(n.body.contains(QStringLiteral("The computer powers off in 1 minute, ")))
            << n.body.toStdString();
        EXPECT_TRUE(n.body.contains(MomentDay)) << n.body.toStdString();
        EXPECT_TRUE(n.body.contains(PasswordSentence)) << n.body.toStdString();
        EXPECT_EQ(n.actions,
                  (QStringList{QStringLiteral("default"), QStringLiteral("Show the window"),
                               QStringLiteral("stop"), QStringLiteral("Stop"),
                               QStringLiteral("later"), QStringLiteral("10 more minutes")}));
    }
    // Only the last names what blocks the shutdown, as the server shows it.
    EXPECT_FALSE(got[0].body.contains(QStringLiteral("hold the shutdown back")));
    EXPECT_TRUE(got[1].body.contains(
        QStringLiteral("These programs hold the shutdown back and will stop it: "
                       "Disc &lt;b&gt;Burner&lt;/b&gt; (Writing a disc &amp; verifying it).")))
        << got[1].body.toStdString();
    EXPECT_FALSE(got[1].body.contains(QStringLiteral("Updater"))) << got[1].body.toStdString();
    // The request took the last one off the screen.
    EXPECT_EQ(notes.closed(), QList<uint>{first});
}

TEST_F(WarningTest, ItsStopActionStopsAsStopDoes)
{
    const uint first = armedWithAWarningShown();
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(notes.invokeAction(first, QStringLiteral("stop"))) << notes.error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !countdown->isArmed(); }, WaitMs));
    EXPECT_TRUE(goButton()->isEnabled());
    EXPECT_FALSE(stopButton()->isEnabled());
    EXPECT_TRUE(dateLeft()->isHidden());
    ASSERT_TRUE(settled());
    EXPECT_EQ(notes.closed(), QList<uint>{first});
    tickThroughTheMoment(179);
    EXPECT_TRUE(login.powerOffCalls().isEmpty()) << "a request after Stop in the notification";
    EXPECT_EQ(notes.notifications().size(), 1);
}

TEST_F(WarningTest, ItsLaterActionPutsTheMomentOffTenMinutesAndWarnsAgain)
{
    goAt(90);
    ASSERT_NO_FATAL_FAILURE(tickBefore(89));
    ASSERT_NO_FATAL_FAILURE(tickBefore(60));
    ASSERT_EQ(notes.notifications().size(), 2);
    const uint shown = notes.idOf(1);
    ASSERT_TRUE(notes.invokeAction(shown, QStringLiteral("later"))) << notes.error().toStdString();
    const TDateTime later = localValue(2026, 12, 15, 22, 10, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shutdownMoment() == later; }, WaitMs));
    EXPECT_TRUE(countdown->isArmed());

    // Past the old moment and on to the new one, a tick every second.
    QList<int> sentAt;
    for (int s = 59; s >= -602; --s) {
        ASSERT_NO_FATAL_FAILURE(tickBefore(s));
        if (s == -1) {
            EXPECT_TRUE(login.powerOffCalls().isEmpty()) << "the moment put off was asked for";
        }
        while (sentAt.size() < notes.notifications().size() - 2)
            sentAt.append(s);
    }
    EXPECT_EQ(login.powerOffCalls().size(), 1);
    // Taken away on the tick after the choice; then five minutes and one
    // minute before the new moment, as for any moment.
    EXPECT_EQ(notes.closed(), (QList<uint>{shown, notes.idOf(2)}));
    EXPECT_EQ(sentAt, (QList<int>{-300, -540}));
}

TEST_F(WarningTest, ItsDefaultActionBringsTheWindowBack)
{
    const uint first = armedWithAWarningShown();
    ASSERT_NE(first, 0u);
    window->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isMinimized(); }, WaitMs));
    ASSERT_TRUE(notes.invokeAction(first, QStringLiteral("default"), QStringLiteral("token")))
        << notes.error().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isMinimized(); }, WaitMs));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(countdown->isArmed());
    ASSERT_TRUE(settled());
    EXPECT_TRUE(notes.closed().isEmpty()) << "the warning stays while the countdown runs";
}

TEST_F(WarningTest, ClosingTheProgramWithdrawsIt)
{
    const uint first = armedWithAWarningShown();
    ASSERT_NE(first, 0u);
    closeWindow();
    ASSERT_TRUE(settled());
    EXPECT_EQ(notes.closed(), QList<uint>{first});
}

TEST_F(WarningTest, GoSaysAtOnceWhenTheUserMayNotEvenAfterTheSystemBusRestarts)
{
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after the system bus restarted" : "at the start");
        if (restarted) {
            stopButton()->click();
            ASSERT_TRUE(login.restart()) << login.error().toStdString();
            ASSERT_TRUE(QTest::qWaitFor([this] { return !system->get().isConnected(); }, WaitMs))
                << "the connection did not notice that its bus went away";
        }
        ASSERT_TRUE(login.answerCanPowerOff(QStringLiteral("no"))) << login.error().toStdString();
        time.set(at(std::chrono::seconds(90)));
        goButton()->click();

        QMessageBox* box = waitForErrorBox(WaitMs);
        ASSERT_NE(box, nullptr) << "no word that the computer will stay on";
        EXPECT_EQ(box->text().toStdString(), NotAllowed.toStdString());
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Shut Down"));
        EXPECT_TRUE(countdown->isArmed()) << "the person decides what to do";
        delete box;
    }
}

// A desktop without a notification server: the program's own window warns.
class WarningWithoutServerTest : public WarningTest
{
protected:
    WarningWithoutServerTest() : WarningTest(FakeNotifications::Server::Absent) {}

    const WarningWindow* shownWarning() const
    {
        const WarningWindow* shown = warning->fallback().window();
        return shown && shown->isVisible() ? shown : nullptr;
    }
};

TEST_F(WarningWithoutServerTest, TheWindowWarnsAndItsStopStopsAsStopDoes)
{
    goAt(90);
    tickBefore(89);
    ASSERT_TRUE(QTest::qWaitFor([this] { return shownWarning() != nullptr; }, WaitMs))
        << "no warning at Go with less than five minutes left";
    EXPECT_FALSE(shownWarning()->summary()->text().isEmpty());
    for (int s = 88; s >= 59; --s)
        ASSERT_NO_FATAL_FAILURE(tickBefore(s));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return shownWarning() &&
                   shownWarning()->body()->text().contains(QStringLiteral("1 minute,"));
        },
        WaitMs))
        << "the last warning did not replace the first";

    QTest::mouseClick(shownWarning()->stopButton(), Qt::LeftButton);
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_TRUE(goButton()->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([this] { return shownWarning() == nullptr; }, WaitMs))
        << "Stop left the warning on the screen";
    tickThroughTheMoment(58);
    EXPECT_TRUE(login.powerOffCalls().isEmpty()) << "a request after Stop in the warning";
}

} // namespace
} // namespace sd::test
