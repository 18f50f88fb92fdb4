/*
 * Checks two calculations by feeding them plain millisecond numbers, with no clock or event loop:
 * splitting the time up to a moment into calendar fields, and deciding on which tick a shutdown is
 * asked for. Tables of named cases pin the edges, and longer tests follow one rule object through
 * several ticks. The due rule keeps state between calls, so each test arms it first and then feeds
 * it ticks in order. The window the cases agree on opens less than one second before the moment
 * and closes exactly one minute after it.
 */
#include "countdown/CountdownRules.h"

#include "platform/core/DateTime.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <vector>

namespace sd {
namespace {

constexpr std::int64_t Second = 1000;
constexpr std::int64_t Minute = 60 * Second;
constexpr std::int64_t Hour = 60 * Minute;

// Milliseconds since the start of 1970 for a wall-clock reading. No time zone enters into it, so
// each day is exactly MsPerDay long and the expected differences can be written as plain sums of
// the units above.
std::int64_t wall(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return (daysFromCivil({y, mo, d}) - UnixEpochDay) * MsPerDay + h * Hour + mi * Minute +
           s * Second + ms;
}

struct SplitCase
{
    const char* what;
    std::int64_t now;
    std::int64_t target;
    Remaining left;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside SplitCase. A
// failing case is then shown by its name instead of as raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.what;
}

class SplitRemaining : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitRemaining, CountsAsACalendarDoes)
{
    const SplitCase& c = GetParam();
    // Larger fields are taken first. From 10 March 2026 01:02:03 to 13 May 2027 05:07:09.250, one
    // year leads to 10 March 2027, two months to 10 May and three days to 13 May, which leaves
    // 4:05:06.250. A field counts only when it fits whole: 10 March 18:00 to 10 April 06:00 is 12
    // hours short of a month, so it gives 30 days and 12 hours. A target at or before now gives
    // all zeros.
    EXPECT_EQ(splitRemaining(c.now, c.target), c.left) << c.what;
}

// Remaining is {years, months, days, ms under a day}.
INSTANTIATE_TEST_SUITE_P(
    Calendar, SplitRemaining,
    ::testing::Values(
        SplitCase{"one day across a month end",
                  wall(2026, 1, 31, 12),
                  wall(2026, 2, 1, 12),
                  {0, 0, 1, 0}},
        SplitCase{"New Year's Eve", wall(2026, 12, 31, 12), wall(2027, 1, 1, 12), {0, 0, 1, 0}},
        SplitCase{"a century change", wall(2099, 12, 31, 8), wall(2100, 1, 1, 8), {0, 0, 1, 0}},
        SplitCase{"23 hours", wall(2026, 6, 1, 13), wall(2026, 6, 2, 12), {0, 0, 0, 23 * Hour}},
        SplitCase{"whole centuries", wall(2026, 12, 15, 9), wall(2226, 12, 15, 9), {200, 0, 0, 0}},
        SplitCase{"a month after 31 January ends on the last day of February",
                  wall(2026, 1, 31, 10),
                  wall(2026, 2, 28, 10),
                  {0, 1, 0, 0}},
        SplitCase{"short of that month",
                  wall(2026, 1, 31, 10),
                  wall(2026, 2, 28, 9, 59, 59),
                  {0, 0, 27, 23 * Hour + 59 * Minute + 59 * Second}},
        SplitCase{"leap day to the next year", wall(2024, 2, 29), wall(2025, 2, 28), {1, 0, 0, 0}},
        SplitCase{"every field",
                  wall(2026, 3, 10, 1, 2, 3),
                  wall(2027, 5, 13, 5, 7, 9, 250),
                  {1, 2, 3, 4 * Hour + 5 * Minute + 6 * Second + 250}},
        SplitCase{"time of day earlier than now",
                  wall(2026, 3, 10, 18),
                  wall(2026, 4, 10, 6),
                  {0, 0, 30, 12 * Hour}},
        SplitCase{"under a second",
                  wall(2026, 3, 10, 18),
                  wall(2026, 3, 10, 18, 0, 0, 999),
                  {0, 0, 0, 999}},
        SplitCase{"the moment itself", wall(2026, 3, 10, 18), wall(2026, 3, 10, 18), {}},
        SplitCase{"a moment already past", wall(2026, 3, 10, 18), wall(2026, 3, 9, 19), {}},
        SplitCase{"long past", wall(2026, 3, 10, 18), wall(2003, 4, 6, 15, 23, 4), {}}));

// One armed period: Go at `go`, then ticks at the given instants, all for the
// moment S. Returns which ticks asked for the shutdown.
std::vector<bool> run(std::int64_t go, std::int64_t target, const std::vector<std::int64_t>& ticks)
{
    DueRule rule;
    rule.arm(go);
    std::vector<bool> asked;
    // The order matters, because a tick that asks silences later ticks for the same moment.
    for (std::int64_t now : ticks)
        asked.push_back(rule.tick(target, now));
    return asked;
}

struct DueCase
{
    const char* what;
    // Negative is before S. Go at or after S must leave the rule silent even for ticks that fall
    // inside the window.
    std::int64_t go;                 // relative to S
    std::vector<std::int64_t> ticks; // relative to S
    // One answer for each tick, in the same order; the vectors also differ if their lengths do.
    std::vector<bool> asked;
};

void PrintTo(const DueCase& c, std::ostream* os)
{
    *os << c.what;
}

class DueRuleTable : public ::testing::TestWithParam<DueCase>
{
};

TEST_P(DueRuleTable, AsksOnceInsideTheWindow)
{
    const DueCase& c = GetParam();
    const std::int64_t S = wall(2026, 12, 15, 22, 30);
    std::vector<std::int64_t> ticks;
    for (std::int64_t t : c.ticks)
        ticks.push_back(S + t);
    EXPECT_EQ(run(S + c.go, S, ticks), c.asked) << c.what;
}

// The edges are tested from both sides: -1000 is too early while -995 asks, and 60000 still asks
// while 60001 does not. In the backwards case the tick at -500 asks, so the clock's return to -800
// and -300 must stay silent.
INSTANTIATE_TEST_SUITE_P(
    Ticks, DueRuleTable,
    ::testing::Values(
        DueCase{
            "tick a few ms inside the due second", -Hour, {-1995, -995, 5}, {false, true, false}},
        DueCase{"tick on the moment itself", -Hour, {-1000, 0, 1000}, {false, true, false}},
        DueCase{"exactly one second early is too early",
                -Hour,
                {-2000, -1000, 0},
                {false, false, true}},
        DueCase{"two ticks in the due second ask once",
                -Hour,
                {-1500, -900, -100, 800},
                {false, true, false, false}},
        DueCase{"a tick just after the due second still asks", -Hour, {-1010, 10}, {false, true}},
        DueCase{"a late tick within a minute asks", -Hour, {-1500, 59 * Second}, {false, true}},
        DueCase{"exactly a minute late still asks", -Hour, {-1500, 60 * Second}, {false, true}},
        DueCase{"more than a minute late is given up",
                -Hour,
                {-1500, 60 * Second + 1, 61 * Second},
                {false, false, false}},
        DueCase{"Go pressed just after S asks nothing", 200, {900, 1900}, {false, false}},
        DueCase{"Go pressed inside the due second, first tick after S", -500, {500}, {true}},
        DueCase{"a clock step backwards repeats the due second",
                -Hour,
                {-1500, -500, 500, -800, -300, 700},
                {false, true, false, false, false, false}},
        DueCase{
            "a moment long past asks nothing", -2 * Hour, {Hour, Hour + 1000}, {false, false}}));

TEST(DueRule, ANewArmedPeriodMayAskForTheSameMomentAgain)
{
    const std::int64_t S = wall(2026, 12, 15, 22, 30);
    DueRule rule;
    rule.arm(S - Minute);
    EXPECT_TRUE(rule.tick(S, S - 400));
    // Arming again clears the memory of having asked. Go at 300 ms before S is still ahead of the
    // moment, so the tick 600 ms after S may ask.
    rule.arm(S - 300); // Stop, Go within the due second
    EXPECT_TRUE(rule.tick(S, S + 600));
}

TEST(DueRule, AnEditedMomentIsAMomentOfItsOwn)
{
    const std::int64_t S = wall(2026, 12, 15, 22, 30);
    DueRule rule;
    rule.arm(S - Hour);
    EXPECT_TRUE(rule.tick(S, S - 400));
    const std::int64_t later = S + 10 * Second;
    // This tick is past the old moment but 9.4 seconds before the new one, so it is too early.
    EXPECT_FALSE(rule.tick(later, S + 600));
    // Asks again without a new arm(), since what the rule remembers is tied to the moment it asked
    // for.
    EXPECT_TRUE(rule.tick(later, later - 400));
    EXPECT_FALSE(rule.tick(later, later + 600));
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
    const Trouble week[] = {Trouble::None,  Trouble::Jitter,   Trouble::SkippedDueSecond,
                            Trouble::Stall, Trouble::StepBack, Trouble::StepForward,
                            Trouble::Late};
    // A fixed seed repeats the same jitter on each run, so a failure can be reproduced.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> jitter(-40, 40);

    for (int day = 0; day < 7; ++day) {
        const Trouble trouble = week[day];
        // The odd 317 ms keeps undisturbed ticks off the whole second: the first one inside the
        // window comes 683 ms before the target.
        const std::int64_t go = wall(2026, 12, 14 + day, 8, 0, 0, 317);
        const std::int64_t target = wall(2026, 12, 15 + day, 7, 30);
        DueRule rule;
        rule.arm(go);
        int asked = 0;
        std::int64_t clock = go; // what the clock reads
        bool steppedBack = false;
        // Ticking goes on for two hours past the moment so that a second request would be counted
        // too.
        while (clock < target + 2 * Hour) {
            std::int64_t step = Second;
            const bool nearDue = clock > target - 5 * Second && clock < target + 5 * Second;
            if (trouble == Trouble::Jitter || trouble == Trouble::StepBack)
                step += jitter(random);
            if (trouble == Trouble::SkippedDueSecond && nearDue)
                step = 2 * Second + 300;
            // From 4.683 seconds before the target, one stalled step lands 25.317 seconds after
            // it, still within the minute.
            if (trouble == Trouble::Stall && nearDue)
                step = 30 * Second;
            // The same starting point plus five minutes lands far beyond the one-minute limit,
            // which makes this the day without a request.
            if (trouble == Trouble::StepForward && nearDue)
                step = 5 * Minute;
            // The tick 1.683 seconds before the target is followed by one 43.317 seconds after it.
            if (trouble == Trouble::Late && clock > target - 2 * Second && clock < target)
                step = 45 * Second;
            clock += step;
            // Setting the clock back 20 seconds makes it pass the due second again. The flag
            // limits this to once; otherwise the loop would be thrown back each time and not end.
            if (trouble == Trouble::StepBack && !steppedBack && clock > target + 3 * Second) {
                clock -= 20 * Second;
                steppedBack = true;
            }
            if (rule.tick(target, clock)) {
                ++asked;
                EXPECT_GT(clock, target - Second);
                EXPECT_LE(clock, target + Minute);
            }
        }
        EXPECT_EQ(asked, trouble == Trouble::StepForward ? 0 : 1) << "day " << day;
    }
}

} // namespace
} // namespace sd
