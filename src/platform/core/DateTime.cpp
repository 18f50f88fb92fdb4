/*
 * Converts between day-number values, civil dates and wall-clock readings. Civil dates go through
 * 400-year eras whose years start in March, which puts the leap day last. Wall readings are split
 * into day and milliseconds, and combine() undoes dateOf() and timeOf(), so these must keep to one
 * sign convention. The format functions take their fields from timeFields().
 */
#include "DateTime.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace sd {

namespace {

// Days from 1 March of year 0 to 1 January 1970: the era arithmetic below
// counts from that March so that a leap day ends its year.
constexpr std::int64_t DaysFrom0000_03_01To1970 = 719'468;

// Rounds down where plain division truncates toward zero: -1 by 400 gives -1, not 0, so the
// remainders derived from it never go negative. b must not be 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::string twoDigits(int n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

} // namespace

std::int64_t daysFromCivil(const CivilDate& date)
{
    // Howard Hinnant's days_from_civil, shifted from 1970 to 1899-12-30.
    const std::int64_t y = static_cast<std::int64_t>(date.year) - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (date.month + 9) % 12;
    // Months count from March as 0, and (153 * mp + 2) / 5 is the number of days before month mp:
    // 31 for April (mp 1), 61 for May (mp 2).
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - DaysFrom0000_03_01To1970 + UnixEpochDay;
}

CivilDate civilFromDays(std::int64_t days)
{
    const std::int64_t z = days - UnixEpochDay + DaysFrom0000_03_01To1970;
    const std::int64_t era = floorDiv(z, 146'097);
    const std::int64_t doe = z - era * 146'097;
    // The corrections take out leap days before dividing by 365. Day 1460 is the leap day that
    // ends the era's fourth year: (1460 - 1) / 365 is 3, where 1460 / 365 would already give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int daysInMonth(int year, int month)
{
    static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // month must be 1 to 12, as it indexes the table unchecked.
    return month == 2 && leap ? 29 : Lengths[month - 1];
}

TimeFields timeFields(TDateTime v)
{
    // llrintl rounds in the current rounding mode, which is to nearest, ties to even.
    const long long ms = std::llrint(static_cast<long double>(v) * 86'400'000.0L);
    // For -1.25, ms is -108,000,000; its magnitude modulo a day is 21,600,000, which is 06:00.
    const long long t = std::llabs(ms) % MsPerDay;
    return {static_cast<int>(t / 3'600'000), static_cast<int>((t / 60'000) % 60),
            static_cast<int>((t % 60'000) / 1000), static_cast<int>(t % 1000)};
}

TDateTime dateOf(TDateTime v)
{
    return std::trunc(v);
}

TDateTime timeOf(TDateTime v)
{
    return std::fabs(v - std::trunc(v));
}

TDateTime combine(TDateTime date, TDateTime time)
{
    // Before day 0 the time moves the value away from zero: day -1 at 06:00 is -1.25, while adding
    // would give -0.75, which is 18:00 on day 0.
    return date >= 0 ? date + time : date - time;
}

WallTime toWallTime(TDateTime v)
{
    const auto days = static_cast<std::int64_t>(dateOf(v));
    const auto timeMs = std::llrint(static_cast<long double>(timeOf(v)) * 86'400'000.0L);
    // A time that rounds up to a full 86,400,000 ms carries into the next day here, because it is
    // added to the day's milliseconds.
    return WallTime(std::chrono::milliseconds((days - UnixEpochDay) * MsPerDay + timeMs));
}

DayAndTime splitDay(WallTime wall)
{
    const std::int64_t wallMs = wall.time_since_epoch().count();
    // One millisecond before 1970 is day -1 with 86,399,999 ms into it.
    const std::int64_t day = floorDiv(wallMs, MsPerDay);
    return {day, wallMs - day * MsPerDay};
}

TDateTime fromWallTime(WallTime wall)
{
    const DayAndTime split = splitDay(wall);
    return combine(static_cast<TDateTime>(split.day + UnixEpochDay),
                   static_cast<TDateTime>(split.msOfDay) / MsPerDay);
}

std::string formatHour(TDateTime v)
{
    return std::to_string(timeFields(v).hour);
}

std::string formatMinute(TDateTime v)
{
    return std::to_string(timeFields(v).minute);
}

std::string formatSecond(TDateTime v)
{
    return std::to_string(timeFields(v).second);
}

std::string formatTime(TDateTime v, const std::string& separator)
{
    const TimeFields f = timeFields(v);
    return twoDigits(f.hour) + separator + twoDigits(f.minute) + separator + twoDigits(f.second);
}

int parseInt(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    // Empty text needs its own test, since end equals begin there and the value is 0. The end test
    // refuses trailing characters, and the explicit range matters where long has 64 bits:
    // 3000000000 parses but does not fit an int.
    if (text.empty() || end != begin + text.size() || errno == ERANGE || value < INT32_MIN ||
        value > INT32_MAX || text.front() == ' ')
        throw std::invalid_argument("'" + text + "' is not a valid integer value");
    return static_cast<int>(value);
}

} // namespace sd
