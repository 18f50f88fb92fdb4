// Date-time values as days since 30 December 1899, and the date services the
// program uses on them. Qt-free, so it builds for every platform.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace sd {

// Integral part: the day number; fraction: the time of day (0.5 is 12:00).
// Before the epoch the sign belongs to the day only: -1.25 is 29 Dec 1899 06:00.
using TDateTime = double;

constexpr std::int64_t MsPerDay = 86'400'000;

// An instant, to the millisecond.
using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
// A reading of the local wall clock, to the millisecond, counted from its
// 1970-01-01 00:00 as if every day had 24 hours.
using WallTime = std::chrono::local_time<std::chrono::milliseconds>;
// Day number of 1 January 1970 (the Unix epoch) in TDateTime days.
constexpr std::int64_t UnixEpochDay = 25'569;

struct CivilDate
{
    int year = 1899;
    int month = 12;
    int day = 30;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct TimeFields
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Days since 30 December 1899 for a proleptic Gregorian date.
std::int64_t daysFromCivil(const CivilDate& date);
CivilDate civilFromDays(std::int64_t days);
int daysInMonth(int year, int month);

// The time-of-day fields of v: v * 86400000 taken at extended precision and
// rounded to nearest (ties to even), then its magnitude modulo one day. Whole
// days and the sign play no part; the milliseconds are dropped by the caller.
TimeFields timeFields(TDateTime v);

// The whole days of v (truncated toward zero) and its time of day in [0, 1).
TDateTime dateOf(TDateTime v);
TDateTime timeOf(TDateTime v);
// A date (whole days) and a time of day put together by the sign convention.
TDateTime combine(TDateTime date, TDateTime time);

// A wall-clock reading as its day (counted from 1970-01-01) and the
// milliseconds into that day, in [0, MsPerDay).
struct DayAndTime
{
    std::int64_t day = 0;
    std::int64_t msOfDay = 0;
};
DayAndTime splitDay(WallTime wall);

// The wall-clock reading a local date-time value stands for, and back.
WallTime toWallTime(TDateTime v);
TDateTime fromWallTime(WallTime wall);

// FormatDateTime for the patterns the program uses.
std::string formatHour(TDateTime v);   // "h"
std::string formatMinute(TDateTime v); // "n"
std::string formatSecond(TDateTime v); // "s"
// "hh:nn:ss" with the user's time separator in place of each ':'.
std::string formatTime(TDateTime v, const std::string& separator);

// StrToInt: a decimal integer, with an optional sign; throws
// std::invalid_argument naming the text when it is not one.
int parseInt(const std::string& text);

} // namespace sd
