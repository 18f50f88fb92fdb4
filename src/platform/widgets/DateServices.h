// The run-time date services: the clock and local time, read anew on each use.
#pragma once

#include "platform/core/DateTime.h"

#include <QString>
#include <cstdint>

class QLocale;

namespace sd {

// Where "now" comes from; tests replace it so that no test waits for time.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t nowMs() const = 0;
};

const TimeSource& systemTimeSource();

class DateServices
{
public:
    explicit DateServices(const TimeSource& source = systemTimeSource()) : m_source(&source) {}

    std::int64_t nowMs() const { return m_source->nowMs(); }
    // Today's local date, time of day zero.
    TDateTime Date() const;
    // The local time of day to the millisecond, date part zero.
    TDateTime Time() const;

    // Seconds that local time is ahead of UTC at an instant.
    int utcOffsetAt(std::int64_t utcMs) const;
    TDateTime localFromUtcMs(std::int64_t utcMs) const;
    // The instant a local date and time stands for (see wallToUtcMs for the
    // readings a daylight-saving change skips or repeats).
    std::int64_t utcMsFromLocal(TDateTime local) const;

private:
    const TimeSource* m_source;
};

// The separator between hours, minutes and seconds in the locale's time format.
QString timeSeparator(const QLocale& locale);

} // namespace sd
