// What is left until the shutdown moment, and when a tick asks for shutdown.
#pragma once

#include <cstdint>
#include <optional>

namespace sd {

struct Remaining
{
    int years = 0;
    int months = 0;
    int days = 0;
    std::int64_t underADayMs = 0;
    friend bool operator==(const Remaining&, const Remaining&) = default;
};

// The span from now to target, both local wall-clock ms since 1970, as a
// calendar counts it; zero once target is not after now.
Remaining splitRemaining(std::int64_t nowWallMs, std::int64_t targetWallMs);

// Decides, tick by tick within one armed period, when the shutdown is due.
class DueRule
{
public:
    // A tick up to this long before the moment is in its due second.
    static constexpr std::int64_t EarlyMs = 1000;
    // A tick this long after the moment still asks; a later one gives it up.
    static constexpr std::int64_t GraceMs = 60'000;

    // Go was pressed at goMs (ms since the Unix epoch): a new armed period.
    void arm(std::int64_t goMs);
    // An armed tick at nowMs for the moment targetMs. True when this tick must
    // ask for the shutdown; the moment then counts as requested.
    bool tick(std::int64_t targetMs, std::int64_t nowMs);

private:
    std::int64_t m_previousMs = 0;
    std::optional<std::int64_t> m_requestedMs;
};

} // namespace sd
