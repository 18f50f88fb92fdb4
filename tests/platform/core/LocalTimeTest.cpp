#include "platform/core/LocalTime.h"

#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

constexpr std::int64_t Hour = 3'600'000;

std::int64_t wall(int y, int mo, int d, int h, int mi)
{
    return (daysFromCivil({y, mo, d}) - UnixEpochDay) * MsPerDay + h * Hour + mi * 60'000LL;
}

// Central European rules for 2026: summer time from 29 March 01:00 UTC to
// 25 October 01:00 UTC.
int berlinOffset(std::int64_t utcMs)
{
    const std::int64_t springForward = wall(2026, 3, 29, 1, 0);
    const std::int64_t fallBack = wall(2026, 10, 25, 1, 0);
    return utcMs >= springForward && utcMs < fallBack ? 7200 : 3600;
}

TEST(WallToUtc, OrdinaryGapAndFoldReadings)
{
    struct Case
    {
        const char* what;
        std::int64_t wallMs;
        std::int64_t utcMs;
    };
    const Case cases[] = {
        {"winter", wall(2026, 1, 10, 12, 0), wall(2026, 1, 10, 11, 0)},
        {"summer", wall(2026, 7, 10, 12, 0), wall(2026, 7, 10, 10, 0)},
        {"just before the gap", wall(2026, 3, 29, 1, 59), wall(2026, 3, 29, 0, 59)},
        {"inside the gap: first moment after it", wall(2026, 3, 29, 2, 30),
         wall(2026, 3, 29, 1, 0)},
        {"gap start", wall(2026, 3, 29, 2, 0), wall(2026, 3, 29, 1, 0)},
        {"end of gap", wall(2026, 3, 29, 3, 0), wall(2026, 3, 29, 1, 0)},
        {"inside the fold: the earlier instant", wall(2026, 10, 25, 2, 30),
         wall(2026, 10, 25, 0, 30)},
        {"after the fold", wall(2026, 10, 25, 3, 0), wall(2026, 10, 25, 2, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wallToUtcMs(c.wallMs, berlinOffset), c.utcMs) << c.what;
}

} // namespace
} // namespace sd
