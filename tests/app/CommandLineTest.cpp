// The command line as a start reads it, before any window: what it asks, and
// every mistake ending the start with status 2 and a word on standard error.
#include "app/CommandLine.h"

#include "countdown/rules/TriggerText.h"
#include "support/DatesAndPrinters.h"
#include "support/FakeTime.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>

namespace sd::test {
namespace {

using Kind = Command::Kind;
using namespace std::chrono_literals;

// Each test reads its options at 10:00 local time on 15 December 2026, under a fixed program name
// and version, so that moments and messages can be compared with literal values. Expected moments
// count from that clock: 90 minutes ahead is 11:30, and 9:00 has already passed.
class CommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Name and version belong to the whole process. The error texts expected below begin with
        // this name, and --version has to print both.
        QCoreApplication::setApplicationName(QStringLiteral("shutdown-timer"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3"));
        // dates turns the local reading into the UTC instant that FakeTime is given, so the
        // literals in the tests can stay in local time.
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 10, 0, 0)));
    }

    void TearDown() override
    {
        QCoreApplication::setApplicationName(name);
        QCoreApplication::setApplicationVersion(version);
    }

    CommandLine read(const QStringList& options) const
    {
        return readCommandLine(QStringList{QStringLiteral("shutdown-timer")} + options, dates);
    }

    // Member initialisers run while GoogleTest constructs the fixture, before SetUp() replaces
    // both, so these hold the values that TearDown() puts back.
    const QString name = QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion();
    // Declared before dates, which is built from it: members are initialised in the order of their
    // declaration.
    FakeTime time;
    DateServices dates{time};
};

// One command line that is accepted, and the command it must become. Rows for anything but Arm
// stop after kind, and the defaults fill in the rest.
struct Asked
{
    const char* name;
    QStringList options;
    Kind kind;
    // Local time, compared only for Kind::Arm.
    WallTime moment = {};
    // Power off is what a line without --action must give, so Arm rows that leave it out check the
    // default as well.
    PowerAction action = PowerAction::PowerOff;
};

// GoogleTest finds this through the namespace of its argument and prints the row's name in failure
// messages in place of the object's bytes.
void PrintTo(const Asked& c, std::ostream* os)
{
    *os << c.name;
}

class Commands : public CommandLineTest, public ::testing::WithParamInterface<Asked>
{
};

TEST_P(Commands, AreReadWithTheirMoment)
{
    const CommandLine line = read(GetParam().options);
    // No exit status means that the start goes on with the command; a value would mean that it
    // ends here.
    EXPECT_FALSE(line.exitStatus.has_value()) << line.error.toStdString();
    EXPECT_EQ(line.command.kind, GetParam().kind);
    if (GetParam().kind == Kind::Arm) {
        EXPECT_EQ(dates.wallAt(line.command.moment), GetParam().moment);
        EXPECT_EQ(line.command.action, GetParam().action);
    }
}

// A time of day alone means its next occurrence: at 10:00, 23:30 is today and 9:00 is on the 16th.
// A bare number after --in counts minutes, so 90 gives 11:30, as 1.5h does, while 90S is 90
// seconds and gives 10:01:30. "now" and "+0" arm for one second ahead, 10:00:01, not for the
// present itself. The names become parts of test names, so each has to be unique and made of
// letters, digits or underscores.
const Asked AskedCases[] = {
    {"Nothing", {}, Kind::Open},
    {"AtToday", {"--at", "23:30"}, Kind::Arm, wall(2026, 12, 15, 23, 30)},
    {"AtWithEquals", {"--at=23:30:15"}, Kind::Arm, wall(2026, 12, 15, 23, 30, 15)},
    {"AtPassedIsTomorrow", {"--at", "9:00"}, Kind::Arm, wall(2026, 12, 16, 9)},
    {"AtDateAndTime", {"--at", "2026-12-24 18:00"}, Kind::Arm, wall(2026, 12, 24, 18)},
    {"In", {"--in", "1h30m"}, Kind::Arm, wall(2026, 12, 15, 11, 30)},
    {"InMinutes", {"--in", "90"}, Kind::Arm, wall(2026, 12, 15, 11, 30)},
    {"InUnitsSpelt", {"--in", "15min"}, Kind::Arm, wall(2026, 12, 15, 10, 15)},
    {"InUnitsApartUnquoted", {"--in", "1h", "30m"}, Kind::Arm, wall(2026, 12, 15, 11, 30)},
    {"InFraction", {"--in", "1.5h"}, Kind::Arm, wall(2026, 12, 15, 11, 30)},
    {"InCapitalUnit", {"--in", "90S"}, Kind::Arm, wall(2026, 12, 15, 10, 1, 30)},
    {"AtTwelveHourClock", {"--at", "11:30pm"}, Kind::Arm, wall(2026, 12, 15, 23, 30)},
    // As shutdown(8) is given its time.
    {"Now", {"now"}, Kind::Arm, wall(2026, 12, 15, 10, 0, 1)},
    {"PlusMinutes", {"+15"}, Kind::Arm, wall(2026, 12, 15, 10, 15)},
    {"PlusZero", {"+0"}, Kind::Arm, wall(2026, 12, 15, 10, 0, 1)},
    {"TimeAlone", {"23:30"}, Kind::Arm, wall(2026, 12, 15, 23, 30)},
    {"CancelAsShutdownDoes", {"-c"}, Kind::Stop},
    {"Stop", {"--stop"}, Kind::Stop},
    {"Show", {"--show"}, Kind::Show},
    {"Status", {"--status"}, Kind::Status},
    // The names systemctl gives its verbs, and two of the program's own.
    {"ActionPowerOff",
     {"--in", "90", "--action", "poweroff"},
     Kind::Arm,
     wall(2026, 12, 15, 11, 30),
     PowerAction::PowerOff},
    {"ActionReboot",
     {"--at", "23:30", "--action", "reboot"},
     Kind::Arm,
     wall(2026, 12, 15, 23, 30),
     PowerAction::Reboot},
    {"ActionSuspend",
     {"--action=suspend", "--in", "90"},
     Kind::Arm,
     wall(2026, 12, 15, 11, 30),
     PowerAction::Suspend},
    {"ActionHibernate",
     {"--in", "90", "--action", "hibernate"},
     Kind::Arm,
     wall(2026, 12, 15, 11, 30),
     PowerAction::Hibernate},
    {"ActionLogOut",
     {"--in", "90", "--action", "logout"},
     Kind::Arm,
     wall(2026, 12, 15, 11, 30),
     PowerAction::LogOut},
    {"ActionLock",
     {"--in", "90", "--action", "lock"},
     Kind::Arm,
     wall(2026, 12, 15, 11, 30),
     PowerAction::Lock},
};

// Names each test after its row, such as Cases/Commands.AreReadWithTheirMoment/AtToday, so that a
// single row can be picked with --gtest_filter.
INSTANTIATE_TEST_SUITE_P(Cases, Commands, ::testing::ValuesIn(AskedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Mistake
{
    const char* name;
    QStringList options;
    // Compared as a beginning, just after "shutdown-timer: ", so a row may leave out the rest of a
    // long message. A row that spells out more, like SpanGivenToAt, checks the hint at the end
    // too.
    const char* says;
};

void PrintTo(const Mistake& c, std::ostream* os)
{
    *os << c.name;
}

class Mistakes : public CommandLineTest, public ::testing::WithParamInterface<Mistake>
{
};

TEST_P(Mistakes, EndTheStartWithStatusTwoAndAWordOnStandardError)
{
    const CommandLine line = read(GetParam().options);
    EXPECT_EQ(line.exitStatus, ExitStatus::Usage);
    EXPECT_TRUE(line.output.isEmpty());
    EXPECT_TRUE(line.error.startsWith(QStringLiteral("shutdown-timer: ") + GetParam().says))
        << line.error.toStdString();
    EXPECT_TRUE(
        line.error.endsWith(QStringLiteral("\nTry 'shutdown-timer --help' for the options.")))
        << line.error.toStdString();
}

// A date given in full is taken as it stands, so 2026-12-15 09:00 has passed, where 9:00 alone
// moves on to the next day. A lone argument that is no time is reported as if it followed --at.
// After --in, a further argument joins the span only if it is a piece of one: "1h" "30m" is
// accepted above, "1h" "soon" is a conflict. Action names must match in case, unlike the unit in
// 90S.
const Mistake MistakeCases[] = {
    {"NoSuchTime", {"--at", "25:61"}, "--at 25:61: no such time of day"},
    {"NoSuchDate", {"--at", "2026-02-30 10:00"}, "--at 2026-02-30 10:00: no such date"},
    {"Passed", {"--at", "2026-12-15 09:00"}, "--at 2026-12-15 09:00: that moment has passed"},
    {"NotATime", {"--at", "soon"}, "--at soon: not a time"},
    {"EmptyTime", {"--at", ""}, "--at needs a time"},
    {"NoTime", {"--at"}, "Missing value after '--at'"},
    {"NegativeSpan", {"--in", "-5m"}, "--in -5m: not a span"},
    {"WordSpan", {"--in", "soon"}, "--in soon: not a span"},
    {"EmptySpan", {"--in", ""}, "--in needs a span"},
    {"ZeroSpan", {"--in", "0"}, "--in 0: that is no time from now"},
    {"SpanTooFar", {"--in", "999999999d"}, "--in 999999999d: too far ahead"},
    {"UnknownOption", {"--frobnicate"}, "Unknown option 'frobnicate'"},
    {"AtAndIn", {"--at", "23:30", "--in", "5m"}, "--at, --in: give one of"},
    {"AtAndStop", {"--at", "23:30", "--stop"}, "--at, --stop: give one of"},
    {"InAndStop", {"--in", "5m", "--stop"}, "--in, --stop: give one of"},
    {"StopAndStatus", {"--stop", "--status"}, "--stop, --status: give one of"},
    {"AtTwice", {"--at", "23:30", "--at", "23:40"}, "give --at once"},
    {"TwoArguments", {"23:30", "now"}, "unexpected argument 'now'"},
    {"ArgumentAndOption", {"--stop", "23:30"}, "--stop, 23:30: give one of"},
    {"ArgumentNoTime", {"soon"}, "--at soon: not a time"},
    {"SpanGivenToAt",
     {"--at", "15m"},
     "--at 15m: not a time; give hh:mm or hh:mm:ss, or a "
     "date and time as \"YYYY-MM-DD hh:mm[:ss]\"; did you mean "
     "--in 15m?"},
    {"TimeGivenToIn",
     {"--in", "23:30"},
     "--in 23:30: not a span; give minutes (90), or hours, "
     "minutes and seconds such as 1h30m, 45m or 30s; did you "
     "mean --at 23:30?"},
    {"SpanWithoutPlus",
     {"15m"},
     "--at 15m: not a time; give hh:mm or hh:mm:ss, or a date and "
     "time as \"YYYY-MM-DD hh:mm[:ss]\"; did you mean --in 15m?"},
    {"SpanPiecesThatAreNot", {"--in", "1h", "soon"}, "--in, soon: give one of"},
    {"UnknownAction",
     {"--in", "5m", "--action", "shutdown"},
     "--action shutdown: not an action; give one of poweroff, reboot, suspend, hibernate, "
     "logout, lock"},
    {"ActionInCapitals", {"--in", "5m", "--action", "Reboot"}, "--action Reboot: not an action"},
    {"EmptyAction", {"--in", "5m", "--action", ""}, "--action : not an action"},
    {"ActionAlone", {"--action", "reboot"}, "--action goes with --at, --in or a --when option"},
    {"ActionWithStop",
     {"--stop", "--action", "reboot"},
     "--action goes with --at, --in or a --when option"},
    {"ActionTwice", {"--in", "5m", "--action", "reboot", "--action", "lock"}, "give --action once"},
    {"WhenIdleEmpty", {"--when-idle", ""}, "--when-idle needs a span, such as 30m or 1h"},
    {"WhenIdleNotASpan", {"--when-idle", "soon"}, "--when-idle soon: not a span"},
    {"WhenIdleZero", {"--when-idle", "0m"}, "--when-idle 0m: that is no time from now"},
    {"WhenQuietNotARate", {"--when-quiet", "10m,fast"}, "--when-quiet 10m,fast: not a rate"},
    {"WhenQuietZeroRate", {"--when-quiet", "10m,0K"}, "--when-quiet 10m,0K: the rate must be"},
    {"WhenExitsEmpty", {"--when-exits", ""}, "--when-exits needs a program's name"},
    {"WhenExitsNoProcess", {"--when-exits", "0"}, "--when-exits needs a program's name"},
    {"WhenIdleTwice", {"--when-idle", "5m", "--when-idle", "6m"}, "give --when-idle once"},
    {"TwoTriggers",
     {"--when-idle", "5m", "--when-exits", "wget"},
     "--when-idle, --when-exits: give one of --at, --in, --when-idle, --when-exits, --when-quiet"},
    {"TriggerAndTime", {"--at", "23:30", "--when-quiet", "10m"}, "--at, --when-quiet: give one of"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Mistakes, ::testing::ValuesIn(MistakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A time and a date as the user's locale writes them.
TEST_F(CommandLineTest, AtReadsTheLocalesOwnForms)
{
    struct Form
    {
        QLocale locale;
        const char* at;
        WallTime moment;
    };
    // The year 26 has to be read as 2026, not 1926. The Japanese form is a time alone, 6:30 in the
    // afternoon, so it falls on the clock's own day at 18:30. The last row shows that a locale
    // with forms of its own still accepts the ISO form.
    const Form forms[] = {
        {QLocale(QLocale::German, QLocale::Germany), "24.12.2026 18:00", wall(2026, 12, 24, 18)},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/24/2026 6:00 PM",
         wall(2026, 12, 24, 18)},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/24/26 6:00 PM",
         wall(2026, 12, 24, 18)},
        {QLocale(QLocale::Japanese, QLocale::Japan), "午後6:30", wall(2026, 12, 15, 18, 30)},
        {QLocale(QLocale::German, QLocale::Germany), "2026-12-24 18:00", wall(2026, 12, 24, 18)},
    };
    // A default-constructed QLocale is a copy of the current default, kept here to be put back.
    const QLocale before;
    for (const Form& form : forms) {
        // read() is given no locale, so the row's locale goes in by way of the process-wide
        // default, which has to be set before the call.
        QLocale::setDefault(form.locale);
        const CommandLine line = read({"--at", QString::fromUtf8(form.at)});
        // EXPECT rather than ASSERT in this loop: an ASSERT would leave the function at the first
        // failure and skip the restoring of the locale.
        EXPECT_FALSE(line.exitStatus.has_value()) << form.at << ": " << line.error.toStdString();
        EXPECT_EQ(dates.wallAt(line.command.moment), form.moment) << form.at;
    }
    QLocale::setDefault(before);
}

// Each trigger with its values, and the action with it.
TEST_F(CommandLineTest, TheTriggersAreReadWithTheirValues)
{
    Trigger program = programTrigger("Render Farm");
    struct Case
    {
        QStringList options;
        Trigger trigger;
        PowerAction action = PowerAction::PowerOff;
    };
    // A comma in --when-quiet can be a decimal sign or the separator before the rate: "1,5h" is
    // 1.5 hours, so 90 minutes, with no rate, while "1,5h,1M" is 90 minutes and 1024 * 1024 bytes
    // per second. Without a rate, 10 * 1024 is expected. 4321, being all digits, is a process ID
    // rather than a program's name.
    const Case cases[] = {
        {{"--when-idle", "30m"}, idleTrigger(30min)},
        {{"--when-idle", "90"}, idleTrigger(90min)},
        {{"--when-idle", "1h 30m", "--action", "lock"}, idleTrigger(90min), PowerAction::Lock},
        {{"--when-exits", "4321"}, processTrigger(4321)},
        {{"--when-exits", "Render Farm", "--action", "suspend"}, program, PowerAction::Suspend},
        {{"--when-quiet", "10m"}, quietTrigger(10min, 10 * 1024)},
        {{"--when-quiet", "10m,50KiB/s"}, quietTrigger(10min, 50 * 1024)},
        {{"--when-quiet=5m,512B"}, quietTrigger(5min, 512)},
        {{"--when-quiet", "1,5h"}, quietTrigger(90min, 10 * 1024)},
        {{"--when-quiet", "1,5h,1M", "--action", "hibernate"},
         quietTrigger(90min, 1024 * 1024),
         PowerAction::Hibernate},
    };
    for (const Case& c : cases) {
        const CommandLine line = read(c.options);
        const std::string given = c.options.join(u' ').toStdString();
        EXPECT_FALSE(line.exitStatus.has_value()) << given << ": " << line.error.toStdString();
        // A trigger gives Kind::Wait, not Arm, since the moment is not known when the line is
        // read.
        EXPECT_EQ(line.command.kind, Kind::Wait) << given;
        EXPECT_EQ(line.command.trigger, c.trigger) << given;
        EXPECT_EQ(line.command.action, c.action) << given;
        // As it travels to the running window.
        const WindowRequest request = requestFor(line.command);
        EXPECT_EQ(request.verb, QByteArray(WindowVerb::Wait)) << given;
        // Reading the request back must give the same trigger and action, which ties the format
        // requestFor() writes to the one readTriggerRequest() accepts.
        const auto back = readTriggerRequest(request.arguments.toStdString());
        // ASSERT, because back is dereferenced next.
        ASSERT_TRUE(back.has_value()) << given;
        EXPECT_EQ(back->first, c.trigger) << given;
        EXPECT_EQ(back->second, c.action) << given;
    }
}

// What no process can be, and what the running window cannot be sent, end
// the start before anything is sent or opened.
TEST_F(CommandLineTest, AValueTheWindowCannotBeGivenEndsTheStart)
{
    struct Case
    {
        const char* what;
        QString value;
        int status;
        QString said;
    };
    const QString noSuchProcess = QStringLiteral("No process %1 runs.");
    const QString cannotTravel = QStringLiteral("cannot be sent to the window");
    // 4294967297 is 2^32 + 1 and would turn into process 1 if cut to 32 bits; 99999999999999999999
    // does not fit even 64 bits. Such all-digit values still count as process IDs and are refused,
    // not looked up as names. The 2040 letters take two bytes each in UTF-8, 4080 in all, so the
    // limit counts bytes, not characters.
    const Case cases[] = {
        {"a pid of 2^32 and one", QStringLiteral("4294967297"), ExitStatus::Refused,
         noSuchProcess.arg(QStringLiteral("4294967297"))},
        {"the largest pid a number holds", QStringLiteral("9223372036854775807"),
         ExitStatus::Refused, noSuchProcess.arg(QStringLiteral("9223372036854775807"))},
        {"a pid too long for a number", QStringLiteral("99999999999999999999"), ExitStatus::Refused,
         noSuchProcess.arg(QStringLiteral("99999999999999999999"))},
        {"a name with a line break", QStringLiteral("ev\nil"), ExitStatus::Usage, cannotTravel},
        {"a name of 4080 bytes", QString(4080, u'x'), ExitStatus::Usage, cannotTravel},
        {"a name of 2040 two-byte letters", QString(2040, QChar(0xe9)), ExitStatus::Usage,
         cannotTravel},
    };
    for (const Case& c : cases) {
        const CommandLine line = read({"--when-exits", c.value});
        EXPECT_EQ(line.exitStatus, std::optional<int>(c.status)) << c.what;
        EXPECT_TRUE(line.error.contains(c.said)) << c.what << ": " << line.error.toStdString();
        EXPECT_TRUE(line.output.isEmpty()) << c.what;
    }
    // Long, but within what a request carries.
    const CommandLine line = read({"--when-exits", QString(3000, u'x'), "--action", "hibernate"});
    EXPECT_FALSE(line.exitStatus.has_value()) << line.error.toStdString();
}

TEST_F(CommandLineTest, HelpAndVersionEndTheStartOnStandardOutput)
{
    for (const char* help : {"--help", "-h", "--help-all"}) {
        const CommandLine line = read({help});
        EXPECT_EQ(line.exitStatus, ExitStatus::Done) << help;
        EXPECT_TRUE(line.error.isEmpty()) << help;
        // simplified() turns each run of blanks and line breaks into one space, so a phrase is
        // found even where the help wraps or pads it.
        for (const char* option :
             {"--at <time>", "--in <span>", "--action <action>", "--stop", "--show", "--status",
              "--version", "Exit status: 0", "--when-idle <span>", "--when-exits <program>",
              "--when-quiet <span>", "waiting: shuts down when", "7 armed, but",
              "refused: shuts down at", "failed: shuts down at"})
            EXPECT_TRUE(line.output.simplified().contains(QLatin1String(option)))
                << help << " does not tell " << option;
    }
    // -platform is one of Qt's own options, not the program's; --help-all has to list those too.
    EXPECT_TRUE(read({"--help-all"}).output.contains(QStringLiteral("-platform")));
    const CommandLine line = read({"--version"});
    EXPECT_EQ(line.exitStatus, ExitStatus::Done);
    // The exact text, with the name and version from SetUp() and no line break at the end.
    EXPECT_EQ(line.output, QStringLiteral("shutdown-timer 1.2.3"));
}

TEST_F(CommandLineTest, ARequestCarriesTheMomentToTheSecond)
{
    const CommandLine line = read({"--at", "2026-12-24 18:00"});
    const WindowRequest request = requestFor(line.command);
    EXPECT_EQ(request.verb, QByteArray(WindowVerb::Arm));
    // 18:00 local time in December is 17:00 UTC here, as the tests' zone is one hour ahead.
    EXPECT_EQ(request.arguments, QByteArray("2026-12-24T17:00:00Z")) << "an instant, in UTC";
    // Power off adds no word, which a window of an earlier version would not read.
    for (PowerAction action : AllPowerActions) {
        const CommandLine with =
            read({"--at", "2026-12-24 18:00", "--action", QString::fromLatin1(actionName(action))});
        const QByteArray arguments = requestFor(with.command).arguments;
        // For Reboot the arguments are "2026-12-24T17:00:00Z reboot", with one space between.
        // data() passes only a pointer, so QByteArray reads the name up to its closing NUL.
        EXPECT_EQ(arguments, action == PowerAction::PowerOff
                                 ? QByteArray("2026-12-24T17:00:00Z")
                                 : "2026-12-24T17:00:00Z " + QByteArray(actionName(action).data()));
        // The reader has to supply PowerOff itself where no word follows the moment.
        const ArmArguments back = readArmArguments(arguments);
        EXPECT_EQ(back.moment, QByteArray("2026-12-24T17:00:00Z"));
        EXPECT_EQ(back.action, action);
    }
    EXPECT_EQ(requestFor({Kind::Show, {}}).verb, QByteArray(WindowVerb::Raise));
    EXPECT_EQ(requestFor({Kind::Stop, {}}).verb, QByteArray(WindowVerb::Stop));
    EXPECT_EQ(requestFor({Kind::Status, {}}).verb, QByteArray(WindowVerb::Status));
}

// endWithAnswer() takes the command, whether the window accepted it, and the window's text, whose
// first word tells the state. The same text can end differently by command: "idle" is Done for
// Stop, which has nothing left to stop, but Idle for Status, so that a script can tell it from an
// armed window.
TEST_F(CommandLineTest, TheExitStatusFollowsTheWindowsAnswer)
{
    // From the fixture's 10:00 on the 15th to 18:00 on the 24th is 9 days and 8 hours.
    const QByteArray armed = "armed: shuts down at 2026-12-24 18:00:00, in 9d 8:00:00";
    EXPECT_EQ(endWithAnswer({Kind::Status, {}}, true, armed), ExitStatus::Done);
    EXPECT_EQ(endWithAnswer({Kind::Status, {}}, true, "idle"), ExitStatus::Idle);
    EXPECT_EQ(endWithAnswer({Kind::Stop, {}}, true, "idle"), ExitStatus::Done);
    EXPECT_EQ(endWithAnswer({Kind::Arm, {}}, true, armed), ExitStatus::Done);
    EXPECT_EQ(endWithAnswer({Kind::Arm, {}}, false, "unknown request: arm"), ExitStatus::Refused);
    // The request has gone out: there is no stopping it.
    const QByteArray requested = "requested: shuts down at 2026-12-24 18:00:00";
    EXPECT_EQ(endWithAnswer({Kind::Stop, {}}, true, requested), ExitStatus::TooLate);
    EXPECT_EQ(endWithAnswer({Kind::Status, {}}, true, requested), ExitStatus::Done);
    // A moment set back past, which nothing will act on.
    EXPECT_EQ(endWithAnswer({Kind::Status, {}}, true, "passed: shuts down at 2026-12-15 09:00:00"),
              ExitStatus::Idle);
    // The request at the moment was refused, or came to nothing: armed, and
    // nothing more will happen; 7, as --help lists it.
    EXPECT_EQ(endWithAnswer({Kind::Status, {}}, true,
                            "refused: shuts down at 2026-12-15 09:00:00: Access denied"),
              7);
    EXPECT_EQ(endWithAnswer({Kind::Status, {}}, true,
                            "failed: shuts down at 2026-12-15 09:00:00: accepted, but nothing "
                            "happened within 2 minutes"),
              7);
    // Status and Stop need a window that runs already, so without one they end the start.
    EXPECT_EQ(endWithoutWindow({Kind::Status, {}}), ExitStatus::NoWindow);
    EXPECT_EQ(endWithoutWindow({Kind::Stop, {}}), ExitStatus::NoWindow);
    // nullopt means that the start does not end here: these three can go on without a running
    // window.
    for (const Kind opens : {Kind::Open, Kind::Arm, Kind::Show})
        EXPECT_EQ(endWithoutWindow({opens, {}}), std::nullopt);
}

} // namespace
} // namespace sd::test
