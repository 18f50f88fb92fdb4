#include "CountdownRules.h"

#include <algorithm>

namespace sd {

namespace {

struct WallMoment
{
    CivilDate date;
    std::int64_t msOfDay = 0;
};

WallMoment splitWall(WallTime wall)
{
    const DayAndTime split = splitDay(wall);
    return {civilFromDays(split.day + UnixEpochDay), split.msOfDay};
}

// The same time of day `count` months later; a day the month lacks becomes
// its last day (a month after 31 January ends on the last day of February).
WallTime addMonths(const WallMoment& from, int count)
{
    const int monthIndex = from.date.month - 1 + count;
    const int year = from.date.year + monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    const int day = std::min(from.date.day, daysInMonth(year, month));
    return WallTime(std::chrono::milliseconds(
        (daysFromCivil({year, month, day}) - UnixEpochDay) * MsPerDay + from.msOfDay));
}

} // namespace

Remaining splitRemaining(WallTime now, WallTime target)
{
    using namespace std::chrono;
    if (target <= now)
        return {};
    // Whole months first (twelve of them make a year), counted by the calendar
    // from now; then whole days of 24 wall-clock hours from the last whole
    // month; what is left is under a day.
    const WallMoment from = splitWall(now);
    const WallMoment to = splitWall(target);
    int months = (to.date.year - from.date.year) * 12 + (to.date.month - from.date.month);
    while (months > 0 && addMonths(from, months) > target)
        --months;
    const milliseconds rest = target - addMonths(from, months);
    return {months / 12, months % 12, static_cast<int>(rest / days(1)), rest % days(1)};
}

void DueRule::arm(UtcTime go)
{
    m_previous = go;
    m_requested.reset();
    m_goneBy.reset();
}

bool DueRule::tick(UtcTime now, UtcTime target)
{
    if (missed(now, target))
        m_goneBy = target;
    const bool due = m_goneBy != target && m_requested != target && m_previous < target &&
                     now >= target && now <= target + Grace;
    m_previous = now;
    if (due)
        m_requested = target;
    return due;
}

bool DueRule::missed(UtcTime now, UtcTime target) const
{
    return m_requested != target &&
           (m_goneBy == target || m_previous >= target || now > target + Grace);
}

} // namespace sd
