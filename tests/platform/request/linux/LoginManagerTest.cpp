// The login-manager client against stand-ins for logind and ConsoleKit2 on a
// private bus: power-off, the questions before the moment, and buses that are
// lost or never answer.
#include "platform/request/linux/LoginManager.h"

#include "platform/core/OutsideText.h"
#include "support/FakeLoginManager.h"
#include "support/SilentBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace sd::test {
namespace {

using Service = FakeLoginManager::Service;
using enum FakeLoginManager::Service;

// Milliseconds, as an upper bound only: each wait ends as soon as its condition holds, so a
// generous value costs time only when a test fails.
constexpr int AnswerTimeoutMs = 10000;
// The client is expected to pass this on word for word as the reason of its failed signal.
const QString Refusal = QStringLiteral("Interactive authentication required.");
// The sentence for the answer "no" to CanPowerOff. The other actions have a shorter one of their
// own, in ActionPermissionCases.
const QString NotAllowed = QStringLiteral(
    "This user may not power the computer off: the system's rules do not allow it, so the "
    "computer will stay on at the chosen moment");
// The sentence for the answer "na", which has to stay distinct from the one for "no".
const QString NotOffered = QStringLiteral(
    "This user may not power the computer off: the system offers no power-off to programs here, "
    "so the computer will stay on at the chosen moment");

// Everything the client says, in the order it comes.
struct Answers
{
    // A spy records only what is emitted after it was made, so an Answers has to exist before the
    // question is put.
    explicit Answers(ShutdownRequest& request)
        : accepted(&request, &ShutdownRequest::accepted),
          failed(&request, &ShutdownRequest::failed),
          notPermitted(&request, &ShutdownRequest::notPermitted),
          passwordNeeded(&request, &ShutdownRequest::passwordNeeded),
          blockersFound(&request, &ShutdownRequest::blockersFound)
    {
    }

    // Adds up all five signals, so 0 means that the client said nothing and 1 that it gave a
    // single answer of whatever kind. The unavailable signal is not counted; tests that need it
    // bring their own spy.
    qsizetype count() const
    {
        return accepted.count() + failed.count() + notPermitted.count() + passwordNeeded.count() +
               blockersFound.count();
    }
    // Runs the event loop until at least this many signals have come since the spies were made,
    // and gives false when time runs out. More than the total also passes, so tests check the
    // exact counts afterwards.
    bool wait(qsizetype total = 1) const
    {
        return QTest::qWaitFor([&] { return count() >= total; }, AnswerTimeoutMs);
    }
    // Empty when nothing failed, which lets tests stream it into the message of any assertion
    // without looking first.
    QString reason() const
    {
        return failed.isEmpty() ? QString() : failed.first().first().toString();
    }
    // Gives an empty text both when no signal came and when one came without a reason, so the
    // permission test compares the number of signals as well.
    QString refusal() const
    {
        return notPermitted.isEmpty() ? QString() : notPermitted.first().first().toString();
    }
    // An empty list can mean that no answer came or that nothing blocks; only
    // blockersFound.count() tells the two apart.
    QStringList blockers() const
    {
        return blockersFound.isEmpty() ? QStringList()
                                       : blockersFound.first().first().toStringList();
    }

    QSignalSpy accepted;
    QSignalSpy failed;
    QSignalSpy notPermitted;
    QSignalSpy passwordNeeded;
    QSignalSpy blockersFound;
};

// Each call must have arrived between the request and its answer; the slack
// covers the stand-in's clock reading being rounded to whole milliseconds.
void expectPowerOffCalls(const FakeLoginManager& fake, Service service, int count,
                         const QDateTime& requested, const QDateTime& answered)
{
    const auto calls = fake.powerOffCalls(service);
    EXPECT_EQ(calls.size(), count) << "service " << int(service);
    for (const auto& call : calls) {
        // The flag that lets the login manager have the user asked for a password instead of
        // refusing outright.
        EXPECT_TRUE(call.interactive);
        // With a request at 500 ms and an answer at 620 ms, arrivals from 498 to 622 ms pass.
        EXPECT_GE(call.arrived, requested.addMSecs(-2));
        EXPECT_LE(call.arrived, answered.addMSecs(2));
    }
}

// ---- Power-off ---------------------------------------------------------------

enum class Expected
{
    Accepted,
    Refused,
    NoManager
};

struct PowerOffCase
{
    const char* name;
    QList<Service> running;
    std::optional<Service> refusing; // answers AccessDenied with Refusal
    std::optional<Service> reached;  // gets the one PowerOff; no other manager gets any
    Expected expected;
};

// The rows with both managers fix the order of choice: logind gets the call whenever it runs, and
// its refusal is final. ConsoleKit is not tried after it, so a user whom the rules refuse is not
// powered off by another way.
const PowerOffCase PowerOffCases[] = {
    {"LogindAccepts", {Logind}, {}, Logind, Expected::Accepted},
    {"LogindRefuses", {Logind}, Logind, Logind, Expected::Refused},
    {"ConsoleKitWithoutLogind", {ConsoleKit}, {}, ConsoleKit, Expected::Accepted},
    {"ConsoleKitRefuses", {ConsoleKit}, ConsoleKit, ConsoleKit, Expected::Refused},
    {"LogindBeforeConsoleKit", {Logind, ConsoleKit}, {}, Logind, Expected::Accepted},
    {"NoConsoleKitAfterLogindRefuses", {Logind, ConsoleKit}, Logind, Logind, Expected::Refused},
    {"NoLoginManager", {}, {}, {}, Expected::NoManager},
};

// GoogleTest finds this overload by the argument's type and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PowerOffCase& c, std::ostream* os)
{
    *os << c.name;
}

class PowerOff : public ::testing::TestWithParam<PowerOffCase>
{
};

// Each row runs one request from start to end: set up the managers, connect, ask, wait for the
// first answer, then check both what the client said and which manager was called.
TEST_P(PowerOff, ReportsWhatTheManagerAnswered)
{
    const PowerOffCase& c = GetParam();
    FakeLoginManager fake(c.running);
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    if (c.refusing) {
        ASSERT_TRUE(fake.refusePowerOff(Refusal, *c.refusing)) << fake.error().toStdString();
    }
    ProgramConnection program(fake.address());
    ASSERT_TRUE(program.get().isConnected());

    LoginManager manager(program.get());
    Answers answers(manager);
    const QDateTime requested = QDateTime::currentDateTime();
    manager.request(PowerAction::PowerOff);
    EXPECT_EQ(answers.count(), 0) << "answers come from the event loop, never from the call";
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
        // Compared as std::string, which GoogleTest prints as readable text when the two differ.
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
    // Both services are checked in every row. For LogindBeforeConsoleKit this expects one call to
    // logind and none to ConsoleKit; with no manager, the empty optional equals neither service
    // and both counts must be 0.
    for (Service service : {Logind, ConsoleKit})
        expectPowerOffCalls(fake, service, c.reached == service ? 1 : 0, requested, answered);
}

// The last argument turns the row's name into the test's suffix, as in
// Managers/PowerOff.ReportsWhatTheManagerAnswered/LogindAccepts. Such names must be unique within
// the suite and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Managers, PowerOff, ::testing::ValuesIn(PowerOffCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoginManagerTest, TheAnswerWaitsForTheManager)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ASSERT_TRUE(fake.delayPowerOff(1000)) << fake.error().toStdString();
    ProgramConnection program(fake.address());

    LoginManager manager(program.get());
    Answers answers(manager);
    const QDateTime requested = QDateTime::currentDateTime();
    manager.request(PowerAction::PowerOff);
    // Without this wait the next check would hold trivially, since the call might not even have
    // reached the manager yet.
    ASSERT_TRUE(fake.waitForPowerOff(1, AnswerTimeoutMs));
    EXPECT_EQ(answers.count(), 0) << "answered before the manager did";
    ASSERT_TRUE(answers.wait());
    EXPECT_EQ(answers.accepted.count(), 1) << answers.reason().toStdString();
    expectPowerOffCalls(fake, Logind, 1, requested, QDateTime::currentDateTime());
}

TEST(LoginManagerTest, NoAnswerInTimeIsSaidInPlainWords)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    // The delay has to be clearly longer than the limit of one second given to the client below,
    // or the real answer would win the race.
    ASSERT_TRUE(fake.delayPowerOff(3000)) << fake.error().toStdString();
    ProgramConnection program(fake.address());
    // This constructor takes a function that makes the connection, and here also the limit for an
    // answer. The limit shows up in the message, with "second" in the singular for 1.
    LoginManager manager(program.connector(), std::chrono::seconds(1));
    Answers answers(manager);
    manager.request(PowerAction::PowerOff);
    ASSERT_TRUE(answers.wait());
    EXPECT_EQ(answers.reason().toStdString(), "The login manager did not answer in 1 second");
}

// The text of a refusal comes from outside the program and may have any length or layout. The
// client has to fold its lines into one and cut it to SystemReasonBound, with a mark at the end
// that shows the cut.
TEST(LoginManagerTest, ARefusalOfManyLinesComesAsOneBoundedLine)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    QString refusal;
    // Makes 2000 lines with 38,893 characters in all: 16 for the fixed words and the line break of
    // each, and 6,893 digits. The text has to exceed the bound, or no mark would be added at the
    // end.
    for (int line = 1; line <= 2000; ++line)
        refusal += QStringLiteral("Denied by rule %1\n").arg(line);
    ASSERT_TRUE(fake.refusePowerOff(refusal)) << fake.error().toStdString();
    ProgramConnection program(fake.address());
    LoginManager manager(program.connector());
    Answers answers(manager);
    manager.request(PowerAction::PowerOff);
    ASSERT_TRUE(answers.wait());
    ASSERT_EQ(answers.failed.count(), 1);
    const QString reason = answers.reason();
    // Both line ends in this beginning have become single spaces, so neither a break nor a doubled
    // space is left between the rules.
    EXPECT_TRUE(reason.startsWith(QStringLiteral("Denied by rule 1 Denied by rule 2 ")))
        << reason.left(80).toStdString();
    EXPECT_FALSE(reason.contains(u'\n'));
    EXPECT_TRUE(reason.endsWith(QString::fromUtf8(ShortenedMark)));
    // The bound counts code points. QString::size() counts UTF-16 units, where one character
    // outside the basic plane takes two, so the text is converted before it is measured.
    EXPECT_LE(static_cast<std::size_t>(reason.toUcs4().size()), SystemReasonBound);
}

TEST(LoginManagerTest, AnUnconnectedBusFailsWithItsErrorLater)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The directory is new and empty, so no socket exists at this path and connecting fails at
    // once, without a wait.
    ProgramConnection program(QStringLiteral("unix:path=") +
                              dir.filePath(QStringLiteral("no-bus")));
    ASSERT_FALSE(program.get().isConnected());

    LoginManager manager(program.get());
    Answers answers(manager);
    manager.request(PowerAction::PowerOff);
    // The failure is known before the question is put, and still it must not be reported from
    // inside the call: callers can rely on one order of events for every outcome.
    EXPECT_EQ(answers.count(), 0);
    ASSERT_TRUE(answers.wait());
    ASSERT_EQ(answers.failed.count(), 1);
    EXPECT_FALSE(answers.reason().isEmpty());
    // With no manager to quote, the reason is the connection's own error text, unchanged.
    EXPECT_EQ(answers.reason().toStdString(), program.get().lastError().message().toStdString());
}

// A variable of the process environment, put back as it was when the test ends.
class EnvironmentVariable final
{
public:
    // The old value is read in the initializers, which run before the body overwrites it. Whether
    // it was set is kept separately, because qgetenv() gives an empty array both for an unset
    // variable and for one set to nothing.
    EnvironmentVariable(const char* name, const QByteArray& value)
        : m_name(name), m_was(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, at the end of its own life, and could undo
    // a change made in between.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // Only the pointer is kept, so the name has to live as long as this object; a string literal
    // does.
    const char* m_name;
    QByteArray m_was;
    bool m_wasSet;
};

TEST(LoginManagerTest, TheSystemRequestGoesToTheSystemBusAddress)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    // Has to be in place before connectSystemBus() is called and stay until the end of the test,
    // since the request made further down finds its bus without being given one.
    const EnvironmentVariable system("DBUS_SYSTEM_BUS_ADDRESS", fake.address().toLocal8Bit());

    // Only a system bus on which this test's own name shows up is the private one.
    ProgramConnection marked(fake.address());
    const QString marker = QStringLiteral("org.example.ShutDownTest");
    // The name is registered through one connection and looked up through the other. It can be
    // found there only if both lead to the same bus.
    ASSERT_TRUE(marked.get().registerService(marker));
    const QDBusConnection systemBus = connectSystemBus();
    ASSERT_TRUE(systemBus.isConnected());
    // Has to be an ASSERT: it leaves the test before the request is made. With an EXPECT the test
    // would go on and could power off the machine it runs on.
    ASSERT_TRUE(systemBus.interface()->isServiceRegistered(marker).value())
        << "the system bus is not the private one; not asking it to power off";

    auto request = createSystemShutdownRequest();
    Answers answers(*request);
    const QDateTime requested = QDateTime::currentDateTime();
    request->request(PowerAction::PowerOff);
    ASSERT_TRUE(answers.wait());
    EXPECT_EQ(answers.accepted.count(), 1) << answers.reason().toStdString();
    expectPowerOffCalls(fake, Logind, 1, requested, QDateTime::currentDateTime());
}

// ---- Whether the user may ------------------------------------------------------

struct PermissionCase
{
    const char* name;
    // What CanPowerOff answers; empty: the question fails.
    QString answer;
    // Whether the passwordNeeded signal is expected, once; it comes for "challenge" and not for
    // "yes", where the client stays silent.
    bool passwordNeeded;
    QString refusal; // the notPermitted reason; empty where none comes
    // Rows that leave this out run logind. The row NoLoginManager gives an explicit empty list,
    // and its "yes" is then never used.
    QList<Service> running = {Logind};
};

const PermissionCase PermissionCases[] = {
    {"Yes", QStringLiteral("yes"), false, {}},
    {"Challenge", QStringLiteral("challenge"), true, {}},
    {"No", QStringLiteral("no"), false, NotAllowed},
    {"NotOffered", QStringLiteral("na"), false, NotOffered},
    // A question that fails says nothing about the moment.
    {"QuestionFails", {}, false, {}},
    {"NoLoginManager", QStringLiteral("yes"), false, {}, {}},
};

void PrintTo(const PermissionCase& c, std::ostream* os)
{
    *os << c.name;
}

class Permission : public ::testing::TestWithParam<PermissionCase>
{
};

// Only a clear answer leads to a signal. "yes", a failed question and a missing manager all stay
// silent, so the user is not warned on the strength of something unknown.
TEST_P(Permission, TheAnswerToCanPowerOffComesAsItsSignal)
{
    const PermissionCase& c = GetParam();
    FakeLoginManager fake(c.running);
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    if (!c.running.isEmpty()) {
        const bool set =
            c.answer.isEmpty() ? fake.failCanPowerOff() : fake.answerCanPowerOff(c.answer);
        ASSERT_TRUE(set) << fake.error().toStdString();
    }
    ProgramConnection program(fake.address());
    LoginManager manager(program.get());
    Answers answers(manager);

    manager.askPermission(PowerAction::PowerOff);
    // Waits for the bus to settle rather than for a signal, because several rows expect none and
    // answers.wait() would run into its time limit there.
    ASSERT_TRUE(settle(fake.routes(program.get())));
    EXPECT_EQ(answers.passwordNeeded.count(), c.passwordNeeded ? 1 : 0);
    EXPECT_EQ(answers.refusal().toStdString(), c.refusal.toStdString());
    EXPECT_EQ(answers.notPermitted.count(), c.refusal.isEmpty() ? 0 : 1);
    EXPECT_EQ(answers.accepted.count() + answers.failed.count() + answers.blockersFound.count(), 0);
    EXPECT_EQ(fake.canPowerOffCalls(), c.running.isEmpty() ? 0 : 1);
    EXPECT_TRUE(fake.powerOffCalls().isEmpty()) << "asking is not powering off";
}

INSTANTIATE_TEST_SUITE_P(Answers, Permission, ::testing::ValuesIn(PermissionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What holds the shutdown back ------------------------------------------------

struct Lock
{
    // The four texts of an inhibitor lock in logind's terms. This one is a list separated by
    // colons, so "shutdown:sleep" holds back both.
    const char* what;
    const char* who;
    const char* why;
    // A "block" lock holds the shutdown back until it is released; a "delay" lock only puts it off
    // for a limited time.
    const char* mode;
};

struct BlockersCase
{
    const char* name;
    QList<Lock> locks;
    // The expected texts in the order in which the locks were taken: the holder, with its reason
    // in brackets where it gave one.
    QStringList named;
    bool failing = false;
    QList<Service> running = {Logind};
};

// In the first row, Disc Burner counts because shutdown is one of its two entries and its mode is
// block. Updater only delays, and Player holds back only sleep. Backup lists shutdown second,
// which must be found too, and gives no reason, so its name stands without brackets.
const BlockersCase BlockersCases[] = {
    {"OnlyBlocksOnShutdownAreNamed",
     {{"shutdown:sleep", "Disc Burner", "Writing a disc", "block"},
      {"shutdown", "Updater", "Saving its state", "delay"},
      {"sleep", "Player", "Playing a film", "block"},
      {"handle-power-key:shutdown", "Backup", "", "block"}},
     {QStringLiteral("Disc Burner (Writing a disc)"), QStringLiteral("Backup")}},
    {"NoneHeld", {}, {}},
    {"QuestionFails", {{"shutdown", "Disc Burner", "Writing a disc", "block"}}, {}, true},
    {"NoLoginManager", {}, {}, false, {}},
};

void PrintTo(const BlockersCase& c, std::ostream* os)
{
    *os << c.name;
}

class Blockers : public ::testing::TestWithParam<BlockersCase>
{
};

// Unlike the question about permission, this one is answered in every case. A failed call or a
// missing manager gives an empty list, so whoever asked can go on without a time limit of its own.
TEST_P(Blockers, AnAnswerAlwaysComesWithTheProgramsThatBlock)
{
    const BlockersCase& c = GetParam();
    FakeLoginManager fake(c.running);
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    for (const Lock& lock : c.locks)
        ASSERT_TRUE(fake.inhibit(QString::fromUtf8(lock.what), QString::fromUtf8(lock.who),
                                 QString::fromUtf8(lock.why), QString::fromUtf8(lock.mode)))
            << fake.error().toStdString();
    if (c.failing) {
        ASSERT_TRUE(fake.failListInhibitors()) << fake.error().toStdString();
    }
    ProgramConnection program(fake.address());
    LoginManager manager(program.get());
    Answers answers(manager);

    manager.askBlockers();
    ASSERT_TRUE(answers.wait());
    // The first answer is already in; settling gives a second one the chance to arrive, which the
    // exact counts below would then show.
    ASSERT_TRUE(settle(fake.routes(program.get())));
    ASSERT_EQ(answers.blockersFound.count(), 1);
    EXPECT_EQ(answers.blockers(), c.named);
    EXPECT_EQ(answers.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Locks, Blockers, ::testing::ValuesIn(BlockersCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Answers nobody waits for ------------------------------------------------------

struct QuestionCase
{
    const char* name;
    // Makes the stand-in give an answer that shows.
    std::function<bool(FakeLoginManager&)> prepare;
    // Takes the base class, so the rows use nothing that only LoginManager has.
    std::function<void(ShutdownRequest&)> ask;
};

// Each row needs an answer that leads to a signal, or silence would prove nothing. CanPowerOff is
// therefore answered with "no": a "yes" stays silent even when nobody has forgotten the question.
const QuestionCase QuestionCases[] = {
    {"PowerOff", [](FakeLoginManager& fake) { return fake.refusePowerOff(Refusal); },
     [](ShutdownRequest& request) { request.request(PowerAction::PowerOff); }},
    {"CanPowerOff",
     [](FakeLoginManager& fake) { return fake.answerCanPowerOff(QStringLiteral("no")); },
     [](ShutdownRequest& request) { request.askPermission(PowerAction::PowerOff); }},
    {"ListInhibitors",
     [](FakeLoginManager& fake) {
         return fake.inhibit(QStringLiteral("shutdown"), QStringLiteral("Disc Burner"),
                             QStringLiteral("Writing a disc"), QStringLiteral("block"));
     },
     [](ShutdownRequest& request) { request.askBlockers(); }},
};

void PrintTo(const QuestionCase& c, std::ostream* os)
{
    *os << c.name;
}

class Forgotten : public ::testing::TestWithParam<QuestionCase>
{
};

// Puts a question, forgets it, and puts it again. The first half shows that the late answer is
// dropped, the second that forgetting does not make the client deaf to later questions.
TEST_P(Forgotten, AnAnswerToAForgottenQuestionIsDropped)
{
    const QuestionCase& c = GetParam();
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ASSERT_TRUE(c.prepare(fake)) << fake.error().toStdString();
    ProgramConnection program(fake.address());
    LoginManager manager(program.get());
    Answers answers(manager);

    c.ask(manager);
    // No event loop has run since the question, so its answer cannot have been delivered yet.
    manager.forgetPending();
    ASSERT_TRUE(settle(fake.routes(program.get())));
    EXPECT_EQ(answers.count(), 0) << "the answer to the forgotten question came through";

    c.ask(manager);
    ASSERT_TRUE(answers.wait());
    ASSERT_TRUE(settle(fake.routes(program.get())));
    // Two here would mean that the forgotten answer came after all, together with the new one.
    EXPECT_EQ(answers.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Questions, Forgotten, ::testing::ValuesIn(QuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Buses that go away or never answer -------------------------------------------

TEST(LoginManagerTest, ALostBusIsConnectedAgainForEveryQuestion)
{
    // Asks once over a working bus, restarts that bus, then puts all three kinds of question. Each
    // of them has to reach the new bus although the connection first used is dead.
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ProgramConnection program(fake.address());
    // The client gets the function that connects, not a finished connection; without it there
    // would be no way to connect again.
    LoginManager manager(program.connector());
    Answers answers(manager);
    manager.request(PowerAction::PowerOff);
    ASSERT_TRUE(answers.wait());
    ASSERT_EQ(answers.accepted.count(), 1) << answers.reason().toStdString();

    // As when the system's bus restarts: the manager comes back without what
    // it was told before, and the connection in hand is lost.
    ASSERT_TRUE(fake.restart()) << fake.error().toStdString();
    // Until the loss is noticed the old connection still counts as connected, and a question could
    // go out on it and be lost. The test is about the state after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !program.get().isConnected(); }, AnswerTimeoutMs))
        << "the connection did not notice that its bus went away";
    // The lock and the answer are set only now, because the restart has dropped whatever was set
    // earlier.
    ASSERT_TRUE(fake.answerCanPowerOff(QStringLiteral("no"))) << fake.error().toStdString();
    ASSERT_TRUE(fake.inhibit(QStringLiteral("shutdown"), QStringLiteral("Disc Burner"),
                             QStringLiteral("Writing a disc"), QStringLiteral("block")))
        << fake.error().toStdString();

    manager.askPermission(PowerAction::PowerOff);
    manager.askBlockers();
    manager.request(PowerAction::PowerOff);
    // Four in all: the power-off accepted before the restart, which the spies still hold, and one
    // answer to each of the three new questions.
    EXPECT_TRUE(answers.wait(4)) << "after the restart, not every question was answered";
    EXPECT_EQ(answers.refusal().toStdString(), NotAllowed.toStdString());
    EXPECT_EQ(answers.blockers(), QStringList{QStringLiteral("Disc Burner (Writing a disc)")});
    // One from before the restart and one from after it.
    EXPECT_EQ(answers.accepted.count(), 2) << answers.reason().toStdString();
    EXPECT_EQ(fake.canPowerOffCalls(), 1);
    EXPECT_EQ(fake.powerOffCalls().size(), 1) << "the restarted stand-in starts a new log";
}

// A bus that accepts the connection but never speaks keeps connectToBus() waiting. The questions
// must return and the event loop must go on meanwhile, and once the bus is cut off, what was asked
// must still be answered.
TEST(LoginManagerTest, ABusThatNeverAnswersHoldsNothingUp)
{
    SilentBus silent;
    ASSERT_TRUE(silent.isListening()) << silent.error().toStdString();
    // Shared with the connector, which may outlive a test that fails.
    const auto connectorReturned = std::make_shared<std::atomic<bool>>(false);
    const QString name = QStringLiteral("LoginManagerTest-silent");
    // The address and the name are captured as copies, for the same reason as the shared flag. The
    // flag is atomic because the connector has to run on another thread if the event loop is to
    // stay free.
    LoginManager manager([address = silent.address(), name, connectorReturned] {
        const QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        *connectorReturned = true;
        return bus;
    });
    Answers answers(manager);
    manager.request(PowerAction::PowerOff);
    manager.askPermission(PowerAction::PowerOff);
    manager.askBlockers();

    bool loopRan = false;
    // A timer of zero fires as soon as the event loop gets to run, so it shows that nothing is
    // blocking this thread.
    QTimer::singleShot(0, [&loopRan] { loopRan = true; });
    EXPECT_TRUE(QTest::qWaitFor([&loopRan] { return loopRan; }, 1000));
    // Had anything waited for the connection, it would have ended by now.
    EXPECT_FALSE(*connectorReturned) << "the bus answered after all; nothing was shown";
    EXPECT_EQ(answers.count(), 0);

    // Cut off, the connection fails, and what waited for it gets its answer.
    silent.release();
    // Three questions give two signals: the power-off fails and the blockers come as an empty
    // list. The question about permission ends in silence, as any failed one does, and so cannot
    // be waited for.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answers.failed.count() == 1 && answers.blockersFound.count() == 1; },
        AnswerTimeoutMs));
    EXPECT_FALSE(answers.reason().isEmpty());
    EXPECT_TRUE(answers.blockers().isEmpty());
    EXPECT_EQ(answers.notPermitted.count() + answers.passwordNeeded.count(), 0);
    // Qt keeps a named connection until it is told to drop it, so the name would otherwise stay
    // taken for the rest of the process.
    QDBusConnection::disconnectFromBus(name);
}

// ---- The other actions ----------------------------------------------------------

struct ActionCase
{
    const char* name;
    PowerAction action;
    QString method;
    // Compared with the recorded call as a whole, so number, order and values all have to match.
    QVariantList arguments;
};

// The first three take the same interactive flag as PowerOff. Locking has no such flag; it names a
// session, and "c7" has to be the value that the test puts into XDG_SESSION_ID.
const ActionCase ActionCases[] = {
    {"Reboot", PowerAction::Reboot, QStringLiteral("Reboot"), {true}},
    {"Suspend", PowerAction::Suspend, QStringLiteral("Suspend"), {true}},
    {"Hibernate", PowerAction::Hibernate, QStringLiteral("Hibernate"), {true}},
    // The program's own session, by the id the login manager gave it.
    {"Lock", PowerAction::Lock, QStringLiteral("LockSession"), {QStringLiteral("c7")}},
};

void PrintTo(const ActionCase& c, std::ostream* os)
{
    *os << c.name;
}

class Action : public ::testing::TestWithParam<ActionCase>
{
};

TEST_P(Action, CallsItsOwnMethodOfTheManager)
{
    const ActionCase& c = GetParam();
    // Set before the client is made and asked, since this is where it learns the id of its own
    // session.
    qputenv("XDG_SESSION_ID", "c7");
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ProgramConnection program(fake.address());
    LoginManager manager(program.get());
    Answers answers(manager);

    manager.request(c.action);
    ASSERT_TRUE(answers.wait());
    qunsetenv("XDG_SESSION_ID");
    EXPECT_EQ(answers.accepted.count(), 1) << answers.reason().toStdString();
    // The expected list holds one entry, so a second call of the same method would fail the test
    // as well.
    EXPECT_EQ(fake.callsOf(c.method), QList<QVariantList>{c.arguments});
    EXPECT_TRUE(fake.powerOffCalls().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Methods, Action, ::testing::ValuesIn(ActionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Like PermissionCase, but each row also names the question that belongs to its action, since
// asking the wrong one could still bring a plausible answer.
struct ActionPermissionCase
{
    const char* name;
    PowerAction action;
    QString question;
    QString answer;
    bool passwordNeeded;
    QString refusal;
};

// The sentences here speak of "this" and do not mention the chosen moment or the computer staying
// on, as the ones for power-off do.
const ActionPermissionCase ActionPermissionCases[] = {
    {"RebootChallenge",
     PowerAction::Reboot,
     QStringLiteral("CanReboot"),
     QStringLiteral("challenge"),
     true,
     {}},
    {"SuspendNotOffered", PowerAction::Suspend, QStringLiteral("CanSuspend"), QStringLiteral("na"),
     false, QStringLiteral("The system does not offer this to programs here")},
    {"HibernateNotAllowed", PowerAction::Hibernate, QStringLiteral("CanHibernate"),
     QStringLiteral("no"), false,
     QStringLiteral("The system's rules do not allow this for this user")},
};

void PrintTo(const ActionPermissionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActionPermission : public ::testing::TestWithParam<ActionPermissionCase>
{
};

TEST_P(ActionPermission, AsksItsOwnQuestion)
{
    const ActionPermissionCase& c = GetParam();
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ASSERT_TRUE(fake.answerCan(c.question, c.answer)) << fake.error().toStdString();
    ProgramConnection program(fake.address());
    LoginManager manager(program.get());
    Answers answers(manager);

    manager.askPermission(c.action);
    ASSERT_TRUE(settle(fake.routes(program.get())));
    EXPECT_EQ(answers.passwordNeeded.count(), c.passwordNeeded ? 1 : 0);
    EXPECT_EQ(answers.refusal().toStdString(), c.refusal.toStdString());
    // Both counts matter: the action's own question is asked exactly once, and CanPowerOff is not
    // asked in its place.
    EXPECT_EQ(fake.callsOf(c.question).size(), 1);
    EXPECT_EQ(fake.canPowerOffCalls(), 0);
}

INSTANTIATE_TEST_SUITE_P(Questions, ActionPermission, ::testing::ValuesIn(ActionPermissionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The actions said to be unavailable, once the answers are in.
QList<PowerAction> unavailableOf(const QSignalSpy& spy)
{
    QList<PowerAction> actions;
    for (const QList<QVariant>& signal : spy)
        actions.append(signal.first().value<PowerAction>());
    // The answers may come in any order. Sorting by the enum's values makes the result fixed, so
    // an expected list has to be written in the order of the enum.
    std::sort(actions.begin(), actions.end());
    return actions;
}

// Both "na" and "no" make an action unavailable. "challenge" does not, because the user can still
// get there with a password, so Hibernate is missing from the expected list.
TEST(LoginManagerTest, WhatTheManagerDoesNotOfferIsUnavailable)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    ASSERT_TRUE(fake.answerCan(QStringLiteral("CanReboot"), QStringLiteral("na")));
    ASSERT_TRUE(fake.answerCan(QStringLiteral("CanSuspend"), QStringLiteral("no")));
    ASSERT_TRUE(fake.answerCan(QStringLiteral("CanHibernate"), QStringLiteral("challenge")));
    ProgramConnection program(fake.address());
    LoginManager manager(program.get());
    QSignalSpy unavailable(&manager, &ShutdownRequest::unavailable);

    manager.askAvailable();
    ASSERT_TRUE(settle(fake.routes(program.get())));
    // One more pass of the event loop, for signals that are still queued when the bus has settled.
    QTest::qWait(0);
    // Without a session bus nothing can log out.
    EXPECT_EQ(unavailableOf(unavailable),
              (QList<PowerAction>{PowerAction::Reboot, PowerAction::Suspend, PowerAction::LogOut}));
    EXPECT_EQ(fake.canPowerOffCalls(), 0) << "power off is offered whatever the answer";
}

// ---- Log out, through the desktop's session manager ------------------------------

struct LogOutCase
{
    const char* name;
    QString service;
    QString path;
    // Kept apart from the service's name because the two can differ, as they do for OlderPlasma
    // and Xfce.
    QString interface;
    QString method;
    // In D-Bus notation: "u" is one unsigned 32-bit number, "iii" three signed ones, "bb" two
    // booleans, and an empty text means no arguments.
    QString inSignature;
    // The types have to fit the signature, hence 1u and not 1 in the row for Gnome; D-Bus does not
    // convert between signed and unsigned.
    QVariantList arguments;
};

const LogOutCase LogOutCases[] = {
    {"Gnome",
     QStringLiteral("org.gnome.SessionManager"),
     QStringLiteral("/org/gnome/SessionManager"),
     QStringLiteral("org.gnome.SessionManager"),
     QStringLiteral("Logout"),
     QStringLiteral("u"),
     {1u}},
    {"Plasma",
     QStringLiteral("org.kde.Shutdown"),
     QStringLiteral("/Shutdown"),
     QStringLiteral("org.kde.Shutdown"),
     QStringLiteral("logout"),
     QString(),
     {}},
    {"OlderPlasma",
     QStringLiteral("org.kde.ksmserver"),
     QStringLiteral("/KSMServer"),
     QStringLiteral("org.kde.KSMServerInterface"),
     QStringLiteral("logout"),
     QStringLiteral("iii"),
     {0, 0, 0}},
    {"Xfce",
     QStringLiteral("org.xfce.SessionManager"),
     QStringLiteral("/org/xfce/SessionManager"),
     QStringLiteral("org.xfce.Session.Manager"),
     QStringLiteral("Logout"),
     QStringLiteral("bb"),
     {false, true}},
};

void PrintTo(const LogOutCase& c, std::ostream* os)
{
    *os << c.name;
}

class LogOut : public ::testing::TestWithParam<LogOutCase>
{
};

// Two private buses run here, as on a real desktop: the login manager sits on one and the session
// manager on the other. Only the second may get the call for logging out.
TEST_P(LogOut, AsksTheSessionManagerWithoutItsDialog)
{
    const LogOutCase& c = GetParam();
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    // Declared before the bus that is started in it, so the directory is removed only after the
    // bus is gone.
    QTemporaryDir directory;
    PrivateBus sessionBus;
    // These helpers return the error as text, so an empty QString means success and a failure
    // prints its cause.
    ASSERT_EQ(sessionBus.start(directory.path()), QString());
    MockService sessionManager(sessionBus, c.service, c.path);
    ASSERT_EQ(sessionManager.start({c.service, c.path, c.interface}), QString());
    ASSERT_EQ(sessionManager.addMethod(c.method, c.inSignature, QString(), QString()), QString());

    ProgramConnection program(fake.address());
    ProgramConnection session(sessionBus.address());
    LoginManager manager(program.get());
    // Has to come before the questions, since log out counts as unavailable without a session bus.
    manager.useSessionBus(session.get());
    Answers answers(manager);
    QSignalSpy unavailable(&manager, &ShutdownRequest::unavailable);

    manager.askAvailable();
    manager.request(PowerAction::LogOut);
    ASSERT_TRUE(answers.wait());
    ASSERT_TRUE(settle(fake.routes(program.get())));
    EXPECT_EQ(answers.accepted.count(), 1) << answers.reason().toStdString();
    // Exactly one call, although askAvailable() ran too: finding out whether log out is possible
    // must not log the user out.
    EXPECT_EQ(sessionManager.methodCalls(c.method), QList<QVariantList>{c.arguments});
    EXPECT_FALSE(unavailableOf(unavailable).contains(PowerAction::LogOut));
    EXPECT_TRUE(fake.powerOffCalls().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Desktops, LogOut, ::testing::ValuesIn(LogOutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The session bus works here but nobody on it can log out. All three ways of asking have to say
// so: the list of what is available, the question about permission and the request itself.
TEST(LoginManagerTest, WithoutASessionManagerLogOutIsUnavailableAndFails)
{
    FakeLoginManager fake;
    ASSERT_TRUE(fake.isRunning()) << fake.error().toStdString();
    QTemporaryDir directory;
    PrivateBus sessionBus;
    ASSERT_EQ(sessionBus.start(directory.path()), QString());
    ProgramConnection program(fake.address());
    ProgramConnection session(sessionBus.address());
    LoginManager manager(program.get());
    manager.useSessionBus(session.get());
    Answers answers(manager);
    QSignalSpy unavailable(&manager, &ShutdownRequest::unavailable);

    manager.askAvailable();
    manager.askPermission(PowerAction::LogOut);
    manager.request(PowerAction::LogOut);
    // Two answers are due, the refusal from askPermission() and the failure from request(). The
    // unavailable signal is not part of this count and gets a wait of its own.
    ASSERT_TRUE(answers.wait(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !unavailable.isEmpty(); }, AnswerTimeoutMs));
    const QString noManager =
        QStringLiteral("No session manager of a desktop runs that could log out");
    EXPECT_TRUE(unavailableOf(unavailable).contains(PowerAction::LogOut));
    EXPECT_EQ(answers.refusal(), noManager);
    EXPECT_EQ(answers.reason(), noManager);
}

} // namespace
} // namespace sd::test
