#include "CountdownRules.h"

#include "platform/core/DateTime.h"

#include <algorithm>

namespace sd {

namespace {

struct WallMoment
{
    CivilDate date;
    std::int64_t msOfDay = 0;
};

WallMoment splitWall(std::int64_t wallMs)
{
    std::int64_t days = wallMs / MsPerDay;
    std::int64_t ms = wallMs % MsPerDay;
    if (ms < 0) {
        --days;
        ms += MsPerDay;
    }
    return {civilFromDays(days + UnixEpochDay), ms};
}

// The same time of day `count` months later; a day the month lacks becomes
// its last day (a month after 31 January ends on the last day of February).
std::int64_t addMonths(const WallMoment& from, int count)
{
    const int monthIndex = from.date.month - 1 + count;
    const int year = from.date.year + monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    const int day = std::min(from.date.day, daysInMonth(year, month));
    return (daysFromCivil({year, month, day}) - UnixEpochDay) * MsPerDay + from.msOfDay;
}

} // namespace

Remaining splitRemaining(std::int64_t nowWallMs, std::int64_t targetWallMs)
{
    if (targetWallMs <= nowWallMs)
        return {};
    // Whole months first (twelve of them make a year), counted by the calendar
    // from now; then whole days of 24 wall-clock hours from the last whole
    // month; what is left is under a day.
    const WallMoment now = splitWall(nowWallMs);
    const WallMoment target = splitWall(targetWallMs);
    int months = (target.date.year - now.date.year) * 12 + (target.date.month - now.date.month);
    while (months > 0 && addMonths(now, months) > targetWallMs)
        --months;
    const std::int64_t rest = targetWallMs - addMonths(now, months);
    return {months / 12, months % 12, static_cast<int>(rest / MsPerDay), rest % MsPerDay};
}

void DueRule::arm(std::int64_t goMs)
{
    m_previousMs = goMs;
    m_requestedMs.reset();
}

bool DueRule::tick(std::int64_t targetMs, std::int64_t nowMs)
{
    const bool due = m_requestedMs != targetMs && m_previousMs < targetMs &&
                     nowMs > targetMs - EarlyMs && nowMs <= targetMs + GraceMs;
    m_previousMs = nowMs;
    if (due)
        m_requestedMs = targetMs;
    return due;
}

} // namespace sd
