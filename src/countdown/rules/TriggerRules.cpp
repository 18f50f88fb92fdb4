/*
 * Compares each tick's reading with the one kept from an earlier tick and reports only the change.
 * Arming clears what was kept, so a new period owes nothing to the last. In both rules m_reached
 * holds back a second report while the condition still lasts.
 */
#include "TriggerRules.h"

namespace sd {

using namespace std::chrono;

void IdleRule::arm()
{
    m_idle = milliseconds(0);
    m_reached = false;
}

IdleRule::Change IdleRule::tick(std::optional<milliseconds> idle)
{
    if (!idle)
        return Change::Nothing;
    // With 40 s kept, a reading of 2 s means input came in between.
    const bool input = *idle < m_idle;
    m_idle = *idle;
    if (m_reached && input) {
        m_reached = false;
        return Change::Interrupted;
    }
    if (!m_reached && m_idle >= m_needed) {
        m_reached = true;
        return Change::Reached;
    }
    return Change::Nothing;
}

void QuietRule::arm()
{
    m_previousAt.reset();
    m_quiet = milliseconds(0);
    m_lastRate.reset();
    m_reached = false;
}

bool QuietRule::tick(UtcTime now, std::optional<std::uint64_t> bytes)
{
    if (!bytes) {
        m_previousAt.reset();
        m_lastRate.reset();
        return false;
    }
    const std::optional<UtcTime> previousAt = m_previousAt;
    const std::uint64_t previousBytes = m_previousBytes;
    m_previousAt = now;
    m_previousBytes = *bytes;
    // The first reading after arming or a gap is only a baseline.
    if (!previousAt)
        return false;
    const milliseconds interval = now - *previousAt;
    if (interval <= milliseconds(0) || interval > LongestInterval) {
        m_lastRate.reset();
        return false;
    }
    if (*bytes < previousBytes) {
        m_lastRate.reset();
        m_quiet = milliseconds(0);
        return false;
    }
    const double rate = double(*bytes - previousBytes) * 1000.0 / double(interval.count());
    m_lastRate = rate;
    // A rate equal to the limit counts as traffic: 5120 bytes in 500 ms make 10240 a second.
    if (rate >= double(m_rate)) {
        m_quiet = milliseconds(0);
        return false;
    }
    m_quiet += interval;
    if (m_reached || m_quiet < m_needed)
        return false;
    m_reached = true;
    return true;
}

} // namespace sd
