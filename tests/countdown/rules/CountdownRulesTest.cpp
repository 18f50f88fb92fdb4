/*
 * Checks splitRemaining, which divides the time to a target into calendar fields, and DueRule,
 * which decides at which tick the shutdown is asked for. The table of due cases goes through
 * run(), which arms a fresh rule and feeds it ticks in order, so a row describes one armed period.
 * The remaining tests drive the rule directly because they arm it again, change the target between
 * ticks or simulate a drifting clock. Time is passed in as a value throughout, so no test waits or
 * reads the system clock.
 */
#include "countdown/rules/CountdownRules.h"

#include "support/DatesAndPrinters.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <vector>

namespace sd {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using test::wall;

constexpr milliseconds Second = 1s;
constexpr milliseconds Minute = 1min;
constexpr milliseconds Hour = 1h;

// The due rule works on instants; a wall-clock reading in UTC serves as one.
UtcTime instant(WallTime w)
{
    // Carries the count since the epoch over unchanged, so differences between two readings stay
    // exact and no time zone or daylight saving enters the cases.
    return UtcTime(w.time_since_epoch());
}

struct SplitCase
{
    const char* what;
    WallTime now;
    WallTime target;
    // Trailing fields left out of the braces are zero, so {0, 0, 1} is exactly one day and {} is
    // the result expected once the target is reached or past.
    Remaining left;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SplitCase; without it a failing case would be printed as raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.what;
}

class SplitRemaining : public ::testing::TestWithParam<SplitCase>
{
};

// The largest fields are counted first, and a day missing in the target month is clamped. From 31
// January 10:00, 28 February 10:00 is a full month, while one second less gives 27 days to 27
// February 10:00 and 23:59:59 after that. Likewise 10 March 18:00 to 10 April 06:00 is 30 days to
// 9 April 18:00, then 12 hours.
TEST_P(SplitRemaining, CountsAsACalendarDoes)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitRemaining(c.now, c.target), c.left) << c.what;
}

// Remaining is {years, months, days, what is left under a day}.
INSTANTIATE_TEST_SUITE_P(
    Calendar, SplitRemaining,
    ::testing::Values(
        SplitCase{
            "one day across a month end", wall(2026, 1, 31, 12), wall(2026, 2, 1, 12), {0, 0, 1}},
        SplitCase{"New Year's Eve", wall(2026, 12, 31, 12), wall(2027, 1, 1, 12), {0, 0, 1}},
        SplitCase{"a century change", wall(2099, 12, 31, 8), wall(2100, 1, 1, 8), {0, 0, 1}},
        SplitCase{"23 hours", wall(2026, 6, 1, 13), wall(2026, 6, 2, 12), {0, 0, 0, 23 * Hour}},
        SplitCase{"whole centuries", wall(2026, 12, 15, 9), wall(2226, 12, 15, 9), {200, 0, 0}},
        SplitCase{"a month after 31 January ends on the last day of February",
                  wall(2026, 1, 31, 10),
                  wall(2026, 2, 28, 10),
                  {0, 1, 0}},
        SplitCase{"short of that month",
                  wall(2026, 1, 31, 10),
                  wall(2026, 2, 28, 9, 59, 59),
                  {0, 0, 27, 23 * Hour + 59 * Minute + 59 * Second}},
        SplitCase{"leap day to the next year", wall(2024, 2, 29), wall(2025, 2, 28), {1, 0, 0}},
        SplitCase{"every field",
                  wall(2026, 3, 10, 1, 2, 3),
                  wall(2027, 5, 13, 5, 7, 9, 250),
                  {1, 2, 3, 4 * Hour + 5 * Minute + 6 * Second + 250ms}},
        SplitCase{"time of day earlier than now",
                  wall(2026, 3, 10, 18),
                  wall(2026, 4, 10, 6),
                  {0, 0, 30, 12 * Hour}},
        SplitCase{"under a second",
                  wall(2026, 3, 10, 18),
                  wall(2026, 3, 10, 18, 0, 0, 999),
                  {0, 0, 0, 999ms}},
        SplitCase{"the moment itself", wall(2026, 3, 10, 18), wall(2026, 3, 10, 18), {}},
        SplitCase{"a moment already past", wall(2026, 3, 10, 18), wall(2026, 3, 9, 19), {}},
        SplitCase{"long past", wall(2026, 3, 10, 18), wall(2003, 4, 6, 15, 23, 4), {}}));

// One armed period: Go at `go`, then ticks at the given instants, all for the
// moment S. Returns which ticks asked for the shutdown.
std::vector<bool> run(UtcTime go, UtcTime target, const std::vector<UtcTime>& ticks)
{
    // A rule of its own for each call keeps one table row from leaving an already asked moment
    // behind for the next.
    DueRule rule;
    rule.arm(go);
    std::vector<bool> asked;
    for (UtcTime now : ticks)
        asked.push_back(rule.tick(now, target));
    return asked;
}

struct DueCase
{
    const char* what;
    // Negative values lie before S: -Hour is Go pressed an hour ahead, 200ms is Go pressed when
    // the moment has already gone by.
    milliseconds go;                 // relative to S
    std::vector<milliseconds> ticks; // relative to S
    // One entry per tick in the same order; the vectors are compared whole, so a row with a
    // differing number of entries fails too.
    std::vector<bool> asked;
};

void PrintTo(const DueCase& c, std::ostream* os)
{
    *os << c.what;
}

class DueRuleTable : public ::testing::TestWithParam<DueCase>
{
};

// The window runs from S to S + 60 s with both ends included: 0 ms and 60 s ask, -1 ms and 60 s +
// 1 ms do not. A moment that was asked for or given up stays settled for the armed period, even if
// the clock returns to before S.
TEST_P(DueRuleTable, AsksOnceInsideTheWindow)
{
    const DueCase& c = GetParam();
    const UtcTime S = instant(wall(2026, 12, 15, 22, 30));
    std::vector<UtcTime> ticks;
    for (milliseconds t : c.ticks)
        ticks.push_back(S + t);
    EXPECT_EQ(run(S + c.go, S, ticks), c.asked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Ticks, DueRuleTable,
    ::testing::Values(
        DueCase{"the tick just after the moment asks, not the one a second before",
                -Hour,
                {-1998ms, -998ms, 2ms, 1002ms},
                {false, false, true, false}},
        DueCase{"tick on the moment itself", -Hour, {-1000ms, 0ms, 1000ms}, {false, true, false}},
        DueCase{"a millisecond early is too early", -Hour, {-1ms, 0ms}, {false, true}},
        DueCase{"two ticks after the moment ask once",
                -Hour,
                {-900ms, -100ms, 100ms, 800ms},
                {false, false, true, false}},
        DueCase{
            "a tick just after the due second still asks", -Hour, {-1010ms, 10ms}, {false, true}},
        DueCase{"a late tick within a minute asks", -Hour, {-1500ms, 59 * Second}, {false, true}},
        DueCase{"exactly a minute late still asks", -Hour, {-1500ms, 60 * Second}, {false, true}},
        DueCase{"more than a minute late is given up",
                -Hour,
                {-1500ms, 60 * Second + 1ms, 61 * Second},
                {false, false, false}},
        DueCase{"Go pressed just after S asks nothing", 200ms, {900ms, 1900ms}, {false, false}},
        DueCase{"Go pressed inside the due second, first tick after S", -500ms, {500ms}, {true}},
        DueCase{"a clock step backwards repeats the due second",
                -Hour,
                {-1500ms, -500ms, 500ms, -800ms, -300ms, 700ms},
                {false, false, true, false, false, false}},
        DueCase{"a moment the clock jumped past stays given up when the clock comes back",
                -Hour,
                {-1500ms, 2 * Minute, -Minute, -500ms, 500ms, 1500ms},
                {false, false, false, false, false, false}},
        DueCase{
            "a moment long past asks nothing", -2 * Hour, {Hour, Hour + 1000ms}, {false, false}}));

// Arming forgets that the moment was asked for. Without that, the second tick, at S + 600 ms,
// would stay silent as a repeat of the one at S + 2 ms.
TEST(DueRule, ANewArmedPeriodMayAskForTheSameMomentAgain)
{
    const UtcTime S = instant(wall(2026, 12, 15, 22, 30));
    DueRule rule;
    rule.arm(S - Minute);
    EXPECT_TRUE(rule.tick(S + 2ms, S));
    rule.arm(S - 300ms); // the clock set back, then Stop and Go
    EXPECT_TRUE(rule.tick(S + 600ms, S));
}

// The rule is not armed again here: a changed target alone makes it ready to ask. At S + 600 ms
// the new moment is still 9.4 s away, so the answer is no; it then asks once at later + 2 ms.
TEST(DueRule, AnEditedMomentIsAMomentOfItsOwn)
{
    const UtcTime S = instant(wall(2026, 12, 15, 22, 30));
    DueRule rule;
    rule.arm(S - Hour);
    EXPECT_TRUE(rule.tick(S + 2ms, S));
    const UtcTime later = S + 10 * Second;
    EXPECT_FALSE(rule.tick(S + 600ms, later));
    EXPECT_TRUE(rule.tick(later + 2ms, later));
    EXPECT_FALSE(rule.tick(later + 600ms, later));
}

// A week of ticks with jitter for a countdown re-armed each day for 07:30. Each
// day brings its own disturbance; every day but one must ask exactly once.
TEST(DueRule, AWeekOfJitteryTicksAsksOncePerDueMoment)
{
    enum class Trouble
    {
        None,
        Jitter,
        SkippedDueSecond,
        Stall,
        StepBack,
        StepForward,
        Late
    };
    // Indexed by the day in the loop below, so its length has to match the loop's bound of 7.
    const Trouble week[] = {Trouble::None,  Trouble::Jitter,   Trouble::SkippedDueSecond,
                            Trouble::Stall, Trouble::StepBack, Trouble::StepForward,
                            Trouble::Late};
    // A fixed seed repeats the same jitter on each run with a given standard library, so a failure
    // can be reproduced.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> jitter(-40, 40);

    for (int day = 0; day < 7; ++day) {
        const Trouble trouble = week[day];
        // The odd 317 ms put the undisturbed ticks between whole seconds; on a quiet day the
        // asking tick comes at 07:30:00.317.
        const UtcTime go = instant(wall(2026, 12, 14 + day, 8, 0, 0, 317));
        const UtcTime target = instant(wall(2026, 12, 15 + day, 7, 30));
        DueRule rule;
        rule.arm(go);
        int asked = 0;
        UtcTime clock = go; // what the clock reads
        bool steppedBack = false;
        // Runs on for two hours past the target so that a second, late request would be counted as
        // well.
        while (clock < target + 2 * Hour) {
            milliseconds step = Second;
            const bool nearDue = clock > target - 5 * Second && clock < target + 5 * Second;
            if (trouble == Trouble::Jitter || trouble == Trouble::StepBack)
                step += milliseconds(jitter(random));
            // Ticks then fall at -4.683, -2.383, -0.083 and +2.217 s around the target, so none
            // lands in the due second and the one at +2.217 s must ask.
            if (trouble == Trouble::SkippedDueSecond && nearDue)
                step = 2 * Second + 300ms;
            // From -4.683 s the clock reaches +25.317 s, late but still inside the minute.
            if (trouble == Trouble::Stall && nearDue)
                step = 30 * Second;
            // From -4.683 s the clock jumps to +295.317 s, beyond the minute, so this is the day
            // on which nothing may be asked.
            if (trouble == Trouble::StepForward && nearDue)
                step = 5 * Minute;
            // Starts from the tick at -1.683 s and lands at +43.317 s.
            if (trouble == Trouble::Late && clock > target - 2 * Second && clock < target)
                step = 45 * Second;
            clock += step;
            // The flag limits this to one step back. Without it the clock would be thrown back
            // each time it passed target + 3 s and the loop would never end. After the step the
            // clock crosses the target a second time, which must not ask again.
            if (trouble == Trouble::StepBack && !steppedBack && clock > target + 3 * Second) {
                clock -= 20 * Second;
                steppedBack = true;
            }
            if (rule.tick(clock, target)) {
                ++asked;
                EXPECT_GE(clock, target);
                EXPECT_LE(clock, target + Minute);
            }
        }
        EXPECT_EQ(asked, trouble == Trouble::StepForward ? 0 : 1) << "day " << day;
    }
}

} // namespace
} // namespace sd
