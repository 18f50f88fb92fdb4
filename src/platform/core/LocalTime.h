// Local wall-clock time against absolute time, for any time zone rule.
#pragma once

#include <cstdint>
#include <functional>

namespace sd {

// Offset of local time from UTC, in seconds, at an instant (ms since the Unix epoch).
using UtcOffsetAt = std::function<int(std::int64_t utcMs)>;

// The instant at which local wall-clock time reads wallMs. Where a fold repeats
// that reading, the earlier instant; where a gap skips it, the first instant
// after the gap.
std::int64_t wallToUtcMs(std::int64_t wallMs, const UtcOffsetAt& offsetAt);

} // namespace sd
