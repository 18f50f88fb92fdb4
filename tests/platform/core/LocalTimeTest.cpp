/*
 * Checks how a wall-clock reading becomes a UTC instant, including readings that a clock change
 * skips or repeats. The offset comes from berlinOffset, a function handed to wallToUtc, so the
 * results do not depend on the time zone of the machine.
 */
#include "platform/core/LocalTime.h"

#include "support/DatesAndPrinters.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

using namespace std::chrono_literals;

// An instant written as its UTC reading.
UtcTime utc(int y, int mo, int d, int h, int mi)
{
    return UtcTime(test::wall(y, mo, d, h, mi).time_since_epoch());
}

WallTime wall(int y, int mo, int d, int h, int mi)
{
    return test::wall(y, mo, d, h, mi);
}

// Central European rules for 2026: summer time from 29 March 01:00 UTC to
// 25 October 01:00 UTC.
std::chrono::seconds berlinOffset(UtcTime instant)
{
    // Both limits are UTC instants, since the offset is asked for an instant and not for a
    // reading. At exactly 01:00 UTC the new offset already holds.
    const UtcTime springForward = utc(2026, 3, 29, 1, 0);
    const UtcTime fallBack = utc(2026, 10, 25, 1, 0);
    return instant >= springForward && instant < fallBack ? 2h : 1h;
}

TEST(WallToUtc, OrdinaryGapAndFoldReadings)
{
    struct Case
    {
        const char* what;
        WallTime wall;
        UtcTime utc;
    };
    // On 29 March the clock jumps from 2:00 to 3:00, so 2:00, 2:30 and 3:00 all give 01:00 UTC. On
    // 25 October 2:30 comes twice, at 00:30 UTC with two hours' offset and at 01:30 UTC with one;
    // the first is expected.
    const Case cases[] = {
        {"winter", wall(2026, 1, 10, 12, 0), utc(2026, 1, 10, 11, 0)},
        {"summer", wall(2026, 7, 10, 12, 0), utc(2026, 7, 10, 10, 0)},
        {"just before the gap", wall(2026, 3, 29, 1, 59), utc(2026, 3, 29, 0, 59)},
        {"inside the gap: first moment after it", wall(2026, 3, 29, 2, 30), utc(2026, 3, 29, 1, 0)},
        {"gap start", wall(2026, 3, 29, 2, 0), utc(2026, 3, 29, 1, 0)},
        {"end of gap", wall(2026, 3, 29, 3, 0), utc(2026, 3, 29, 1, 0)},
        {"inside the fold: the earlier instant", wall(2026, 10, 25, 2, 30),
         utc(2026, 10, 25, 0, 30)},
        {"after the fold", wall(2026, 10, 25, 3, 0), utc(2026, 10, 25, 2, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wallToUtc(c.wall, berlinOffset), c.utc) << c.what;
}

} // namespace
} // namespace sd
