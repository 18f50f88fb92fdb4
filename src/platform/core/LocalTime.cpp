#include "LocalTime.h"

#include <algorithm>

namespace sd {

using namespace std::chrono_literals;

WallTime wallInOffset(UtcTime utc, std::chrono::seconds offset)
{
    return WallTime(utc.time_since_epoch() + offset);
}

WallTime utcToWall(UtcTime utc, const UtcOffsetAt& offsetAt)
{
    return wallInOffset(utc, offsetAt(utc));
}

namespace {

// Every instant at which the wall clock reads wall, earliest first: two in a
// fold, one otherwise; in a gap, the first instant after it.
struct Showings
{
    UtcTime first;
    std::optional<UtcTime> second;
};

Showings instantsShowing(WallTime wall, const UtcOffsetAt& offsetAt)
{
    // Offsets change far less often than once a day, so the offsets a day either
    // side give every instant that can show this wall-clock reading.
    const UtcTime naive(wall.time_since_epoch());
    const UtcTime before = naive - offsetAt(naive - 24h);
    const UtcTime after = naive - offsetAt(naive + 24h);
    const auto readsWall = [&](UtcTime utc) { return utcToWall(utc, offsetAt) == wall; };

    const bool beforeFits = readsWall(before);
    const bool afterFits = readsWall(after);
    if (beforeFits && afterFits && before != after)
        return {std::min(before, after), std::max(before, after)};
    if (beforeFits)
        return {before, std::nullopt};
    if (afterFits)
        return {after, std::nullopt};

    // A gap: find the transition, the first instant with the later offset.
    UtcTime lo = std::min(before, after);
    UtcTime hi = std::max(before, after);
    const auto offsetLo = offsetAt(lo);
    if (offsetAt(hi) == offsetLo)
        return {before, std::nullopt};
    while (hi - lo > 1ms) {
        const UtcTime mid = lo + (hi - lo) / 2;
        (offsetAt(mid) == offsetLo ? lo : hi) = mid;
    }
    return {hi, std::nullopt};
}

} // namespace

UtcTime wallToUtc(WallTime wall, const UtcOffsetAt& offsetAt)
{
    return instantsShowing(wall, offsetAt).first;
}

std::optional<UtcTime> nextUtcShowing(WallTime wall, UtcTime after, const UtcOffsetAt& offsetAt)
{
    const Showings showings = instantsShowing(wall, offsetAt);
    if (showings.first > after)
        return showings.first;
    if (showings.second && *showings.second > after)
        return showings.second;
    return std::nullopt;
}

} // namespace sd
