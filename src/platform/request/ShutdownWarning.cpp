#include "ShutdownWarning.h"

#include <QDate>
#include <QTime>

namespace sd {

QDateTime wallClock(TDateTime local)
{
    const CivilDate date = civilFromDays(static_cast<std::int64_t>(dateOf(local)));
    const TimeFields time = timeFields(timeOf(local));
    // UTC only keeps Qt from moving a reading that a daylight-saving change skips.
    return QDateTime(QDate(date.year, date.month, date.day),
                     QTime(time.hour, time.minute, time.second), Qt::UTC);
}

} // namespace sd
