/*
 * Checks how the window's ticks are kept just after the whole second. TickPlan::next gives the
 * instant of the coming tick, and TickPlan::retime looks at the present time and the periodic
 * timer's remaining wait to choose between leaving the timer, restarting it and aligning it with a
 * one-off tick. Tables fix the answers at the boundaries; the last test sweeps a whole second and
 * checks that the chosen answer leads to a tick in step.
 */
#include "countdown/rules/TickPlan.h"

#include "support/DatesAndPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

namespace sd {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using Retime = TickPlan::Retime;

constexpr milliseconds Period = 1s;

// The plan works on instants; a wall-clock reading in UTC serves as one.
UtcTime at(int y, int mo, int d, int h, int mi, int s, int ms)
{
    return UtcTime(test::wall(y, mo, d, h, mi, s, ms).time_since_epoch());
}

// Fills in a fixed day for cases where the date does not matter; the number of arguments picks the
// overload.
UtcTime at(int h, int mi, int s, int ms)
{
    return at(2026, 12, 15, h, mi, s, ms);
}

struct NextCase
{
    const char* what;
    UtcTime now;
    UtcTime next;
};

void PrintTo(const NextCase& c, std::ostream* os)
{
    *os << c.what;
}

class NextTick : public ::testing::TestWithParam<NextCase>
{
};

// The result is 2 ms into the following second wherever in the present one the clock stands:
// 10:00:00.002 gives 10:00:01.002, a full second on, and 10:00:00.999 gives the same instant 3 ms
// on. Before 1970 the count is negative, so whole seconds must be rounded down: -500 ms belongs to
// second -1, and rounding towards zero would put the tick a second late.
TEST_P(NextTick, ComesJustAfterTheNextWholeSecond)
{
    const NextCase& c = GetParam();
    EXPECT_EQ(TickPlan::next(c.now), c.next) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Clock, NextTick,
    ::testing::Values(NextCase{"mid-second", at(10, 0, 0, 500), at(10, 0, 1, 2)},
                      NextCase{"on the whole second", at(10, 0, 0, 0), at(10, 0, 1, 2)},
                      NextCase{"in its place", at(10, 0, 0, 2), at(10, 0, 1, 2)},
                      NextCase{"a little late", at(10, 0, 0, 9), at(10, 0, 1, 2)},
                      NextCase{"just before the whole second", at(10, 0, 0, 999), at(10, 0, 1, 2)},
                      NextCase{"into the next day", at(23, 59, 59, 300),
                               at(2026, 12, 16, 0, 0, 0, 2)},
                      NextCase{"a clock set before 1970", at(1969, 12, 31, 23, 59, 59, 500),
                               at(1970, 1, 1, 0, 0, 0, 2)}));

struct RetimeCase
{
    const char* what;
    UtcTime now;
    // Zero stands for a timer that is overdue.
    milliseconds dueIn; // of the periodic timer
    Retime retime;
};

void PrintTo(const RetimeCase& c, std::ostream* os)
{
    *os << c.what;
}

class RetimeTick : public ::testing::TestWithParam<RetimeCase>
{
};

// What counts is where now + dueIn falls. From .003, a wait of 1005 ms lands at .008 and is kept;
// 1006 ms lands at .009 and 997 ms on .000, and both are restarted, since now + Period falls at
// .003. From .400 a restart would land at .400 again, so the timer is aligned instead.
TEST_P(RetimeTick, LeavesATimerInStepAndMovesOneThatIsNot)
{
    const RetimeCase& c = GetParam();
    EXPECT_EQ(TickPlan::retime(c.now, c.dueIn, Period), c.retime) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Timer, RetimeTick,
    ::testing::Values(
        RetimeCase{"in its place", at(10, 0, 0, 3), 999ms, Retime::Keep},
        RetimeCase{"as late as still in step", at(10, 0, 0, 3), 1005ms, Retime::Keep},
        RetimeCase{"a millisecond later than that", at(10, 0, 0, 3), 1006ms, Retime::Restart},
        RetimeCase{"landing on the whole second itself", at(10, 0, 0, 3), 997ms, Retime::Restart},
        RetimeCase{"an early tick: it would show a second twice", at(10, 0, 0, 998), 1000ms,
                   Retime::Align},
        RetimeCase{"overdue, the tick in its place", at(10, 0, 0, 5), 0ms, Retime::Restart},
        RetimeCase{"overdue, the tick mid-second", at(10, 0, 0, 400), 0ms, Retime::Align},
        RetimeCase{"after a late tick", at(10, 0, 7, 640), 1000ms, Retime::Align},
        RetimeCase{"the clock set forward by 0.3 s", at(10, 0, 1, 302), 999ms, Retime::Align},
        RetimeCase{"the clock set back by 0.3 s", at(10, 0, 0, 702), 999ms, Retime::Align},
        RetimeCase{"the clock set forward by whole seconds", at(10, 0, 9, 3), 999ms,
                   Retime::Keep}));

// Whatever the answer, the tick after it lands in step: a periodic timer left
// alone or started afresh lands inside the second's first milliseconds, and a
// one-off tick comes before a periodic timer started afresh.
TEST(TickPlanTest, EveryAnswerLandsTheNextTickInStep)
{
    const UtcTime second = at(10, 0, 1, 0);
    for (milliseconds into{0}; into < Period; ++into) {
        // Walks through the second before `second` in steps of a millisecond, from 10:00:00.000 to
        // 10:00:00.999.
        const UtcTime now = second - Period + into;
        // Period - into makes the timer due exactly on the whole second, which the strict bound
        // under Keep does not accept.
        for (const milliseconds dueIn : {0ms, 1ms, 500ms, Period - into, Period}) {
            SCOPED_TRACE(test::describe(now.time_since_epoch()) + ", due in " +
                         std::to_string(dueIn.count()) + " ms");
            switch (TickPlan::retime(now, dueIn, Period)) {
            case Retime::Keep:
                EXPECT_GT(now + dueIn, second);
                EXPECT_LE(now + dueIn, second + TickPlan::Latest);
                break;
            case Retime::Restart:
                // Unlike Keep, this bound lets the tick fall on the second itself: with into at 0,
                // now + Period equals `second`.
                EXPECT_GE(now + Period, second);
                EXPECT_LE(now + Period, second + TickPlan::Latest);
                break;
            case Retime::Align:
                EXPECT_EQ(TickPlan::next(now), second + TickPlan::After);
                // Less than a period away, so the one-off tick comes before a periodic timer
                // started now would fire.
                EXPECT_LT(TickPlan::next(now) - now, Period);
                break;
            }
        }
    }
}

} // namespace
} // namespace sd
