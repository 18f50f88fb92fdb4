// Dates and times as tests write them, and printers that show them (and
// QString) as text when an expectation fails.
#pragma once

#include "platform/core/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ostream>
#ifdef QT_CORE_LIB
#include <QString>
#endif

namespace sd::test {

// A local date and time as a picker holds it.
inline TDateTime localValue(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return static_cast<TDateTime>(daysFromCivil({y, mo, d})) +
           (h * 3'600'000.0 + mi * 60'000.0 + s * 1000.0 + ms) / MsPerDay;
}

// The same as a reading of the wall clock.
inline WallTime wall(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    using namespace std::chrono;
    return WallTime(days(daysFromCivil({y, mo, d}) - UnixEpochDay) + hours(h) + minutes(mi) +
                    seconds(s) + milliseconds(ms));
}

inline std::string describe(std::chrono::milliseconds sinceEpoch)
{
    const std::int64_t ms = sinceEpoch.count();
    std::int64_t day = ms / MsPerDay;
    std::int64_t rest = ms % MsPerDay;
    if (rest < 0) {
        --day;
        rest += MsPerDay;
    }
    const CivilDate date = civilFromDays(day + UnixEpochDay);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02lld:%02lld:%02lld.%03lld", date.year,
                  date.month, date.day, static_cast<long long>(rest / 3'600'000),
                  static_cast<long long>(rest / 60'000 % 60),
                  static_cast<long long>(rest / 1000 % 60), static_cast<long long>(rest % 1000));
    return text;
}

} // namespace sd::test

// GoogleTest finds printers by argument-dependent lookup, which for the
// standard time types means their own namespace.
namespace std::chrono {

inline void PrintTo(sd::WallTime t, std::ostream* os)
{
    *os << sd::test::describe(t.time_since_epoch()) << " on the wall clock";
}

inline void PrintTo(sd::UtcTime t, std::ostream* os)
{
    *os << sd::test::describe(t.time_since_epoch()) << " UTC";
}

inline void PrintTo(milliseconds d, std::ostream* os)
{
    *os << d.count() << " ms";
}

} // namespace std::chrono

#ifdef QT_CORE_LIB
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
#endif
