// Windows counts milliseconds since boot in 32 bits (GetTickCount, and the
// time of the last input), which wrap to zero after 49.7 days.
#pragma once

#include <chrono>
#include <cstdint>

namespace sd {

// The time from one tick count to a later one, across a wrap between them.
// Spans of 49.7 days or more cannot be told from shorter ones.
constexpr std::chrono::milliseconds ticksBetween(std::uint32_t earlier, std::uint32_t later)
{
    return std::chrono::milliseconds(static_cast<std::uint32_t>(later - earlier));
}

} // namespace sd
