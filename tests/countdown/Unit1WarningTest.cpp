// The warning before the moment: the armed window's desktop notifications and
// the login manager's early word, against a stand-in notification server and
// a stand-in logind, each on a private bus, with the window on a replaced clock.
#include "platform/request/linux/DesktopWarning.h"
#include "support/ErrorBox.h"
#include "support/FakeLoginManager.h"
#include "support/FakeNotifications.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QDBusMessage>
#include <QMessageBox>

namespace sd::test {
namespace {

using Notification = FakeNotifications::Notification;
using Server = FakeNotifications::Server;

// Every case arms 22:00:00 on this day.
const TDateTime Moment = localValue(2026, 12, 15, 22, 0, 0);
// How the notifications give it (the tests run in American English).
const QString MomentSummary = QStringLiteral("The computer will shut down at 10:00 PM");
const QString MomentDay = QStringLiteral("Tuesday, December 15, 2026");

constexpr int WaitMs = 10'000;

struct Lock
{
    const char* what;
    const char* who;
    const char* why;
    const char* mode;
};

class WarningTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        while (QWidget* box = QApplication::activeModalWidget())
            delete box;
    }

    void start(Server server = Server::Running)
    {
        ASSERT_TRUE(login.isRunning()) << login.error().toStdString();
        notes = std::make_unique<FakeNotifications>(server);
        ASSERT_TRUE(notes->isRunning()) << notes->error().toStdString();
        warning = std::make_unique<DesktopWarning>(notes->connection(), login.connection());
        window = std::make_unique<TFShutDown>(dates, shutdown);
        FShutDown = window.get();
        window->setWarning(warning.get());
        time.set(at(10min));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->Timer1->stop();
        setMoment(Moment);
    }

    UtcTime at(std::chrono::milliseconds before) const
    {
        return dates.utcFromLocal(Moment) - before;
    }

    void setMoment(TDateTime local)
    {
        window->DTTimeShutDwn->SetTime(local);
        window->DTDateShutDwn->SetDate(local);
    }

    // Lets every call the window has made reach the stand-ins, and their
    // answers reach the window. Each stand-in answers in order, so once it
    // answers a ping, what came before on the same connection is through.
    void settle()
    {
        for (const auto& [bus, name, path] :
             {std::tuple{login.connection(), QStringLiteral("org.freedesktop.login1"),
                         QStringLiteral("/org/freedesktop/login1")},
              std::tuple{notes->connection(), QStringLiteral("org.freedesktop.Notifications"),
                         QStringLiteral("/org/freedesktop/Notifications")}}) {
            bus.call(QDBusMessage::createMethodCall(
                name, path, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
            QCoreApplication::processEvents();
        }
    }

    void goAt(int secondsBefore)
    {
        time.set(at(std::chrono::seconds(secondsBefore)));
        window->BGo->click();
        settle();
        settle();
    }

    // A tick a few milliseconds into the second that starts secondsBefore
    // the moment, as the window's timer brings them.
    void tickAt(int secondsBefore)
    {
        time.set(at(std::chrono::seconds(secondsBefore) - 4ms));
        window->Timer1Timer(window->Timer1);
        settle();
    }

    QString boxText() const
    {
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        return box ? box->text() : QString();
    }

    WindowGlobals globals;
    FakeLoginManager login;
    std::unique_ptr<FakeNotifications> notes;
    FakeTime time;
    DateServices dates{time};
    RecordingShutdown shutdown;
    std::unique_ptr<DesktopWarning> warning;
    std::unique_ptr<TFShutDown> window;
};

// ---- When the notifications come, and what they say ------------------------

struct Expected
{
    int secondsBefore; // sent on the tick of this second before the moment
    int urgency;
    const char* left; // how the body gives the time left
};

enum class Serving
{
    Yes,
    Absent,
    Failing // every Notify fails
};

struct ScheduleCase
{
    const char* name;
    int armedSecondsBefore;
    QList<Expected> notices;
    Serving server = Serving::Yes;
    // What CanPowerOff answers; empty: the question fails.
    QString canPowerOff = QStringLiteral("yes");
    QList<Lock> locks = {};
    // In every notice's body; in the last one's only; in none.
    QStringList everyBodySays = {};
    QStringList lastBodySays = {};
    QStringList noBodySays = {};
    // The error box Go brings, if any.
    QString box = {};
};

const QString NotAllowed =
    QStringLiteral("This user may not power the computer off: the system's rules do not allow "
                   "it, so the computer will stay on at the chosen moment.");
const QString NotOffered =
    QStringLiteral("This user may not power the computer off: the system offers no power-off to "
                   "programs here, so the computer will stay on at the chosen moment.");

const ScheduleCase ScheduleCases[] = {
    {"ArmedFarAhead", 310, {{300, 1, "in 5 minutes"}, {60, 2, "in 1 minute"}}},
    {"ArmedWithThreeMinutesLeft", 180, {{179, 1, "in 3 minutes"}, {60, 2, "in 1 minute"}}},
    {"ArmedWithHalfAMinuteLeft", 30, {{29, 2, "in 1 minute"}}},
    {"NoServer", 90, {}, Serving::Absent},
    {"ServerFails", 90, {{89, 1, "in 2 minutes"}, {60, 2, "in 1 minute"}}, Serving::Failing},
    {"PasswordAtTheMoment",
     90,
     {{89, 1, "in 2 minutes"}, {60, 2, "in 1 minute"}},
     Serving::Yes,
     QStringLiteral("challenge"),
     {},
     {QStringLiteral("The system will ask for a password at that moment")}},
    {"UserMayNot",
     90,
     {{89, 1, "in 2 minutes"}, {60, 2, "in 1 minute"}},
     Serving::Yes,
     QStringLiteral("no"),
     {},
     {},
     {},
     {QStringLiteral("password")},
     NotAllowed},
    {"PowerOffNotOffered",
     90,
     {{89, 1, "in 2 minutes"}, {60, 2, "in 1 minute"}},
     Serving::Yes,
     QStringLiteral("na"),
     {},
     {},
     {},
     {},
     NotOffered},
    {"QuestionFails",
     90,
     {{89, 1, "in 2 minutes"}, {60, 2, "in 1 minute"}},
     Serving::Yes,
     QString(),
     {},
     {},
     {},
     {QStringLiteral("password")}},
    {"BlockersNamed",
     90,
     {{89, 1, "in 2 minutes"}, {60, 2, "in 1 minute"}},
     Serving::Yes,
     QStringLiteral("yes"),
     {{"shutdown:sleep", "Disc <b>Burner</b>", "Writing a disc & verifying it", "block"},
      {"shutdown", "Updater", "Saving its state", "delay"},
      {"sleep", "Player", "Playing a film", "block"}},
     {},
     {QStringLiteral("These programs hold the shutdown back and will stop it: "
                     "Disc &lt;b&gt;Burner&lt;/b&gt; (Writing a disc &amp; verifying it).")},
     {QStringLiteral("Updater"), QStringLiteral("Player"), QStringLiteral("<b>")}},
};

void PrintTo(const ScheduleCase& c, std::ostream* os)
{
    *os << c.name;
}

class WarningSchedule : public WarningTest, public ::testing::WithParamInterface<ScheduleCase>
{
};

TEST_P(WarningSchedule, NotificationsComeAtTheirTicksAndGoWithTheRequest)
{
    const ScheduleCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(c.server == Serving::Absent ? Server::Absent : Server::Running));
    if (c.server == Serving::Failing) {
        ASSERT_TRUE(notes->failNotify()) << notes->error().toStdString();
    }
    const bool asked =
        c.canPowerOff.isEmpty() ? login.failCanPowerOff() : login.answerCanPowerOff(c.canPowerOff);
    ASSERT_TRUE(asked) << login.error().toStdString();
    for (const Lock& lock : c.locks)
        ASSERT_TRUE(login.inhibit(QString::fromUtf8(lock.what), QString::fromUtf8(lock.who),
                                  QString::fromUtf8(lock.why), QString::fromUtf8(lock.mode)))
            << login.error().toStdString();

    goAt(c.armedSecondsBefore);
    EXPECT_EQ(login.canPowerOffCalls(), 1) << "Go asks the login manager at once";
    if (c.box.isEmpty()) {
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << boxText().toStdString();
    } else {
        const QMessageBox* box = waitForErrorBox(WaitMs);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), c.box.toStdString());
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Shut Down"));
    }
    EXPECT_TRUE(CountdownRunning);

    // Every tick up to and through the moment; the one before it asks.
    QList<int> sentAt;
    for (int s = c.armedSecondsBefore - 1; s >= -2; --s) {
        tickAt(s);
        const qsizetype sent = notes->notifications().size();
        while (sentAt.size() < sent)
            sentAt.append(s);
    }
    EXPECT_EQ(shutdown.requests, 1);
    EXPECT_TRUE(CountdownRunning);
    EXPECT_EQ(QApplication::activeModalWidget() != nullptr, !c.box.isEmpty())
        << "only the login manager's early word brings a box";

    const QList<Notification> got = notes->notifications();
    ASSERT_EQ(got.size(), c.notices.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "notification " << i);
        const Notification& n = got[i];
        const Expected& e = c.notices[i];
        EXPECT_EQ(sentAt[i], e.secondsBefore);
        EXPECT_EQ(n.appName, QStringLiteral("Shut Down"));
        EXPECT_EQ(n.icon, QStringLiteral("shutdown-timer"));
        EXPECT_EQ(n.urgency(), e.urgency);
        EXPECT_EQ(n.summary.toStdString(), MomentSummary.toStdString());
        EXPECT_TRUE(n.body.contains(QString::fromUtf8(e.left))) << n.body.toStdString();
        EXPECT_TRUE(n.body.contains(MomentDay)) << n.body.toStdString();
        EXPECT_EQ(n.actions,
                  (QStringList{QStringLiteral("default"), QStringLiteral("Show the window"),
                               QStringLiteral("stop"), QStringLiteral("Stop")}));
        // A newer one takes the place of the older, once the server gave it an id.
        const bool replaces = i > 0 && c.server != Serving::Failing;
        EXPECT_EQ(n.replacesId, replaces ? notes->idOf(int(i - 1)) : 0u);
        for (const QString& text : c.everyBodySays)
            EXPECT_TRUE(n.body.contains(text)) << n.body.toStdString();
        for (const QString& text : c.lastBodySays)
            EXPECT_EQ(n.body.contains(text), i == got.size() - 1) << n.body.toStdString();
        for (const QString& text : c.noBodySays)
            EXPECT_FALSE(n.body.contains(text)) << n.body.toStdString();
    }
    // The request took the last one off the screen; the server refused to show any.
    const QList<uint> withdrawn = notes->closed();
    if (got.isEmpty() || c.server == Serving::Failing)
        EXPECT_TRUE(withdrawn.isEmpty());
    else
        EXPECT_EQ(withdrawn, QList<uint>{notes->idOf(int(got.size() - 1))});
}

INSTANTIATE_TEST_SUITE_P(Cases, WarningSchedule, ::testing::ValuesIn(ScheduleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Taking a notification back, and its actions --------------------------

class WarningShown : public WarningTest
{
protected:
    // Armed three minutes ahead: the first notification is on screen.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(start());
        goAt(181);
        tickAt(180);
        ASSERT_EQ(notes->notifications().size(), 1);
        first = notes->idOf(0);
        ASSERT_NE(first, 0u);
    }

    // Ticks on to two seconds after the moment.
    void tickThroughTheMoment(int fromSecondsBefore)
    {
        for (int s = fromSecondsBefore; s >= -2; --s)
            tickAt(s);
    }

    uint first = 0;
};

TEST_F(WarningShown, StopWithdrawsItAndNothingFollows)
{
    window->BStop->click();
    settle();
    EXPECT_EQ(notes->closed(), QList<uint>{first});
    tickThroughTheMoment(179);
    EXPECT_EQ(notes->notifications().size(), 1);
    EXPECT_EQ(shutdown.requests, 0);
}

TEST_F(WarningShown, ANewGoStartsAfresh)
{
    window->BStop->click();
    goAt(170);
    tickAt(169);
    const QList<Notification> got = notes->notifications();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[1].replacesId, 0u) << "the withdrawn one is not replaced";
    EXPECT_EQ(notes->closed(), QList<uint>{first});
}

TEST_F(WarningShown, ItsStopActionStopsAsStopDoes)
{
    ASSERT_TRUE(notes->invokeAction(first, QStringLiteral("stop"))) << notes->error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return !CountdownRunning; }, WaitMs));
    EXPECT_TRUE(window->BGo->isEnabled());
    EXPECT_FALSE(window->BStop->isEnabled());
    EXPECT_TRUE(window->LDate->isHidden());
    settle();
    EXPECT_EQ(notes->closed(), QList<uint>{first});
    tickThroughTheMoment(179);
    EXPECT_EQ(shutdown.requests, 0) << "no request after Stop from the notification";
}

TEST_F(WarningShown, ClosingTheProgramWithdrawsIt)
{
    // As main() ends: the window goes, then the warning.
    window.reset();
    FShutDown = nullptr;
    warning.reset();
    settle();
    EXPECT_EQ(notes->closed(), QList<uint>{first});
}

TEST_F(WarningShown, ActionsOfOtherNotificationsAreNotOurs)
{
    ASSERT_TRUE(notes->invokeAction(first + 1, QStringLiteral("stop")));
    settle();
    EXPECT_TRUE(CountdownRunning);
    EXPECT_TRUE(notes->closed().isEmpty());
}

TEST_F(WarningShown, ItsDefaultActionBringsTheWindowBack)
{
    window->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isMinimized(); }, WaitMs));
    ASSERT_TRUE(notes->invokeAction(first, QStringLiteral("default")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isMinimized(); }, WaitMs));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(CountdownRunning);
}

TEST_F(WarningShown, AMovedMomentReplansTheWarnings)
{
    // Two minutes later, still within five minutes: replaced, with the new moment.
    setMoment(localValue(2026, 12, 15, 22, 2, 0));
    tickAt(179);
    QList<Notification> got = notes->notifications();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[1].replacesId, first);
    EXPECT_EQ(got[1].summary, QStringLiteral("The computer will shut down at 10:02 PM"));
    EXPECT_TRUE(got[1].body.contains(QStringLiteral("in 5 minutes"))) << got[1].body.toStdString();
    EXPECT_TRUE(notes->closed().isEmpty());

    // Ten minutes later: nothing to warn of yet, so it goes.
    setMoment(localValue(2026, 12, 15, 22, 10, 0));
    tickAt(178);
    EXPECT_EQ(notes->closed(), QList<uint>{first});
    EXPECT_EQ(notes->notifications().size(), 2);
}

} // namespace
} // namespace sd::test
