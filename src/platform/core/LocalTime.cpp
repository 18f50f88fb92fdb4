#include "LocalTime.h"

#include "DateTime.h"

#include <algorithm>

namespace sd {

std::int64_t wallToUtcMs(std::int64_t wallMs, const UtcOffsetAt& offsetAt)
{
    // Offsets change far less often than once a day, so the offsets a day either
    // side give every instant that can show this wall-clock reading.
    const std::int64_t before = wallMs - offsetAt(wallMs - MsPerDay) * 1000LL;
    const std::int64_t after = wallMs - offsetAt(wallMs + MsPerDay) * 1000LL;
    const auto readsWall = [&](std::int64_t utc) { return utc + offsetAt(utc) * 1000LL == wallMs; };

    const bool beforeFits = readsWall(before);
    const bool afterFits = readsWall(after);
    if (beforeFits && afterFits)
        return std::min(before, after);
    if (beforeFits)
        return before;
    if (afterFits)
        return after;

    // A gap: find the transition, the first instant with the later offset.
    std::int64_t lo = std::min(before, after);
    std::int64_t hi = std::max(before, after);
    const int offsetLo = offsetAt(lo);
    if (offsetAt(hi) == offsetLo)
        return before;
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (offsetAt(mid) == offsetLo ? lo : hi) = mid;
    }
    return hi;
}

} // namespace sd
