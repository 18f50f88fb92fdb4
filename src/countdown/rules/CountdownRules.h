// What is left until the shutdown moment, and when a tick asks for shutdown.
#pragma once

#include "platform/core/DateTime.h"

#include <chrono>
#include <optional>

namespace sd {

struct Remaining
{
    int years = 0;
    int months = 0;
    int days = 0;
    std::chrono::milliseconds underADay{0};
    friend bool operator==(const Remaining&, const Remaining&) = default;
};

// The span from now to target as a calendar counts it; zero once target is
// not after now.
Remaining splitRemaining(WallTime now, WallTime target);

// Decides, tick by tick within one armed period, when the shutdown is due.
class DueRule
{
public:
    // A tick this long after the moment still asks; a later one gives it up.
    static constexpr std::chrono::milliseconds Grace = std::chrono::minutes(1);

    // Go was pressed at go: a new armed period.
    void arm(UtcTime go);
    // An armed tick at now for the moment target. True when this tick must
    // ask for the shutdown; the moment then counts as requested. The first
    // tick at or after the moment asks, not the one a second before it: ticks
    // fall just after each whole second, so a machine set for 23:30:00 acts
    // at 23:30:00.
    bool tick(UtcTime now, UtcTime target);
    // The moment target has gone by without a request, and none will come,
    // even when the clock is set back before it: only a new armed period or
    // another moment asks again.
    bool missed(UtcTime now, UtcTime target) const;

private:
    UtcTime m_previous;
    std::optional<UtcTime> m_requested;
    std::optional<UtcTime> m_goneBy;
};

} // namespace sd
