// A wait bounded by a moment on the steady clock, for the calls that take a
// number of milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <limits>

namespace sd {

// What is left until deadline, for poll() and the like: never less than 0.
inline int millisecondsLeft(std::chrono::steady_clock::time_point deadline)
{
    // Rounded up: a wait of what is left ends at the deadline, not before it.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
            .count();
    return static_cast<int>(std::clamp<long long>(left, 0, std::numeric_limits<int>::max()));
}

} // namespace sd
