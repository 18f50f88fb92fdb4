// Local wall-clock time against absolute time, for any time zone rule.
#pragma once

#include "platform/core/DateTime.h"

#include <chrono>
#include <functional>
#include <optional>

namespace sd {

// How far local time is ahead of UTC at an instant.
using UtcOffsetAt = std::function<std::chrono::seconds(UtcTime)>;

// The reading of the local wall clock at an instant.
WallTime utcToWall(UtcTime utc, const UtcOffsetAt& offsetAt);
// The reading of a clock that is offset ahead of UTC, at an instant.
WallTime wallInOffset(UtcTime utc, std::chrono::seconds offset);

// The instant at which the local wall clock reads wall. Where a fold repeats
// that reading, the earlier instant; where a gap skips it, the first instant
// after the gap.
UtcTime wallToUtc(WallTime wall, const UtcOffsetAt& offsetAt);
// The first instant after `after` at which the wall clock reads wall: in a
// fold the second reading once the first has passed. nullopt when each has.
std::optional<UtcTime> nextUtcShowing(WallTime wall, UtcTime after, const UtcOffsetAt& offsetAt);

} // namespace sd
