/*
 * Maps day-number values to Qt types through the civil-date and time-field helpers, converting the
 * date and the time independently of each other.
 */
#include "QtDates.h"

namespace sd {

QDate toQDate(TDateTime v)
{
    const CivilDate d = civilFromDays(static_cast<std::int64_t>(dateOf(v)));
    return QDate(d.year, d.month, d.day);
}

QTime toQTime(TDateTime v)
{
    const TimeFields f = timeFields(v);
    return QTime(f.hour, f.minute, f.second, f.millisecond);
}

TDateTime fromQDate(QDate date)
{
    return static_cast<TDateTime>(daysFromCivil({date.year(), date.month(), date.day()}));
}

TDateTime fromQTime(QTime time)
{
    // The cast makes this a floating-point division: noon, 43,200,000 ms, gives 0.5.
    return static_cast<TDateTime>(time.msecsSinceStartOfDay()) / MsPerDay;
}

QDateTime wallClock(TDateTime local)
{
    const QTime time = toQTime(local);
    return QDateTime(toQDate(local), QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
}

} // namespace sd
