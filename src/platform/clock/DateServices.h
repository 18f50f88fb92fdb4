// The run-time date services: the clock and local time, read anew on each use.
#pragma once

#include "platform/core/DateTime.h"

#include <chrono>

namespace sd {

// Where "now" and the local time zone come from; tests replace both, so that
// no test waits for time or depends on the zone it runs in.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    virtual UtcTime now() const = 0;
    // How far local time is ahead of UTC at an instant.
    virtual std::chrono::seconds utcOffsetAt(UtcTime instant) const = 0;
};

// The system's clock and time zone.
const TimeSource& systemTimeSource();

class DateServices
{
public:
    explicit DateServices(const TimeSource& source = systemTimeSource()) : m_source(&source) {}

    UtcTime now() const { return m_source->now(); }
    // Today's local date, time of day zero.
    TDateTime today() const;
    // The local time of day to the millisecond, date part zero.
    TDateTime timeOfDay() const;

    std::chrono::seconds utcOffsetAt(UtcTime instant) const
    {
        return m_source->utcOffsetAt(instant);
    }
    WallTime wallAt(UtcTime instant) const;
    // The instant a local date and time stands for (see wallToUtc for the
    // readings a daylight-saving change skips or repeats).
    UtcTime utcFromLocal(TDateTime local) const;

private:
    const TimeSource* m_source;
};

} // namespace sd
