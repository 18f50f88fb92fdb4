/*
 * Each local query takes an instant from the source, shifts it by the offset in force at that same
 * instant and keeps the date or the time part; nothing is cached, so two calls can fall either
 * side of midnight.
 */
#include "DateServices.h"

#include "platform/core/LocalTime.h"

#include <QDateTime>

namespace sd {

namespace {

class SystemTimeSource final : public TimeSource
{
public:
    UtcTime now() const override
    {
        return UtcTime(std::chrono::milliseconds(QDateTime::currentMSecsSinceEpoch()));
    }

    std::chrono::seconds utcOffsetAt(UtcTime instant) const override
    {
        const auto ms = instant.time_since_epoch().count();
        return std::chrono::seconds(
            QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).offsetFromUtc());
    }
};

} // namespace

const TimeSource& systemTimeSource()
{
    static const SystemTimeSource source;
    return source;
}

TDateTime DateServices::today() const
{
    return dateOf(fromWallTime(wallAt(now())));
}

TDateTime DateServices::timeOfDay() const
{
    return timeOf(fromWallTime(wallAt(now())));
}

WallTime DateServices::wallAt(UtcTime instant) const
{
    return wallInOffset(instant, utcOffsetAt(instant));
}

UtcTime DateServices::utcFromLocal(TDateTime local) const
{
    // The offset goes in as a function, since the right one depends on the instant being sought.
    return wallToUtc(toWallTime(local), [this](UtcTime instant) { return utcOffsetAt(instant); });
}

} // namespace sd
