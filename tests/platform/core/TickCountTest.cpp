/*
 * Checks the time between two readings of a 32-bit millisecond count that starts again at 0 after
 * its largest value. The later reading may therefore be the smaller number: from Last - 99 to 400
 * there are 99 ticks up to Last, one more to 0 and 400 after it, 500 in all.
 */
#include "platform/core/TickCount.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace sd {
namespace {

using std::chrono::milliseconds;

TEST(TicksBetween, CountsAcrossTheWrapOfTheTickCount)
{
    constexpr std::uint32_t Last = UINT32_MAX;
    const struct
    {
        std::uint32_t earlier;
        std::uint32_t later;
        milliseconds between;
    } cases[] = {
        {1000, 1000, milliseconds(0)},
        {1000, 61'000, milliseconds(60'000)},
        {0, Last, milliseconds(Last)},
        {Last - 499, Last, milliseconds(499)},
        {Last, 0, milliseconds(1)},
        {Last - 99, 400, milliseconds(500)},
        {Last - 29'999, 30'000, milliseconds(60'000)},
        // A day's idleness reaching over the wrap.
        {Last - 43'199'999, 43'200'000, milliseconds(86'400'000)},
    };
    for (const auto& tick : cases)
        EXPECT_EQ(ticksBetween(tick.earlier, tick.later), tick.between)
            << tick.earlier << " to " << tick.later;
}

} // namespace
} // namespace sd
