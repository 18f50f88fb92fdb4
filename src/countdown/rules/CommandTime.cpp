#include "CommandTime.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

namespace sd {

namespace {

using namespace std::chrono;

constexpr CivilDate LastDate{9999, 12, 31};

// Reads the digits at the front of text, at least min and at most max of
// them; nullopt when there are fewer.
std::optional<std::int64_t> readNumber(std::string_view& text, std::size_t min, std::size_t max)
{
    std::size_t count = 0;
    std::int64_t value = 0;
    while (count < text.size() && count < max && text[count] >= '0' && text[count] <= '9')
        value = value * 10 + (text[count++] - '0');
    if (count < min)
        return std::nullopt;
    text.remove_prefix(count);
    return value;
}

bool skip(std::string_view& text, char c)
{
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

// hh:mm or hh:mm:ss (the hour may have one digit), as the time of day it
// names; the whole of text.
std::variant<milliseconds, TimeError> readTimeOfDay(std::string_view text)
{
    const auto hour = readNumber(text, 1, 2);
    if (!hour || !skip(text, ':'))
        return TimeError::NotATime;
    const auto minute = readNumber(text, 2, 2);
    if (!minute)
        return TimeError::NotATime;
    std::int64_t second = 0;
    if (skip(text, ':')) {
        const auto read = readNumber(text, 2, 2);
        if (!read)
            return TimeError::NotATime;
        second = *read;
    }
    if (!text.empty())
        return TimeError::NotATime;
    if (*hour > 23 || *minute > 59 || second > 59)
        return TimeError::NoSuchTime;
    return hours(*hour) + minutes(*minute) + seconds(second);
}

// A time of day as people write it: hh:mm or hh:mm:ss on a 24-hour clock,
// or on a 12-hour one with "am" or "pm" after it, in any case, with or
// without a space and full stops ("11:30pm", "11:30 P.M.", "11pm").
std::variant<milliseconds, TimeError> readClockTime(std::string_view text)
{
    std::string plain;
    for (const char c : text) {
        if (c != '.')
            plain += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    std::string_view rest = plain;
    int half = -1;
    // After the time, or before it as some languages write it.
    for (const auto& [word, which] : {std::pair{std::string_view("am"), 0}, {"pm", 1}}) {
        if (rest.size() > word.size() && rest.substr(rest.size() - word.size()) == word) {
            rest.remove_suffix(word.size());
            half = which;
        } else if (rest.size() > word.size() && rest.substr(0, word.size()) == word) {
            rest.remove_prefix(word.size());
            half = which;
        }
    }
    if (half < 0)
        return readTimeOfDay(text);
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    const std::string withMinutes =
        rest.find(':') == std::string_view::npos ? std::string(rest) + ":00" : std::string(rest);
    const auto time = readTimeOfDay(withMinutes);
    if (const auto* error = std::get_if<TimeError>(&time))
        return *error;
    const milliseconds read = std::get<milliseconds>(time);
    const auto hour = read / hours(1);
    if (hour < 1 || hour > 12)
        return TimeError::NoSuchTime;
    // 12 am is midnight, 12 pm noon.
    return read - hours(hour == 12 ? 12 : 0) + hours(half == 1 ? 12 : 0);
}

// YYYY-MM-DD at the front of text, as its day on the wall clock. A year of
// more than four digits is past the last date the pickers hold.
std::variant<WallTime, TimeError> readDate(std::string_view& text)
{
    const auto year = readNumber(text, 4, 9);
    if (!year || !skip(text, '-'))
        return TimeError::NotATime;
    const auto month = readNumber(text, 2, 2);
    if (!month || !skip(text, '-'))
        return TimeError::NotATime;
    const auto day = readNumber(text, 2, 2);
    if (!day)
        return TimeError::NotATime;
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(static_cast<int>(*year), static_cast<int>(*month)))
        return TimeError::NoSuchDate;
    if (*year > LastDate.year)
        return TimeError::TooFar;
    const CivilDate date{static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day)};
    return WallTime(days(daysFromCivil(date) - UnixEpochDay));
}

WallTime lastMoment()
{
    return WallTime(days(daysFromCivil(LastDate) - UnixEpochDay + 1)) - seconds(1);
}

CommandMoment checkedFuture(WallTime moment, UtcTime now, const UtcOffsetAt& offsetAt)
{
    if (moment > lastMoment())
        return TimeError::TooFar;
    if (const auto instant = nextUtcShowing(moment, now, offsetAt))
        return *instant;
    return TimeError::Passed;
}

// The text less the zeros that lead it, which say nothing of its size.
std::string_view significant(std::string_view digits)
{
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// Two digits, or four for a year.
void appendNumber(std::string& text, std::int64_t value, int width)
{
    char digits[24];
    std::snprintf(digits, sizeof digits, "%0*lld", width, static_cast<long long>(value));
    text += digits;
}

} // namespace

CommandMoment momentAt(std::string_view text, UtcTime now, const UtcOffsetAt& offsetAt)
{
    if (text.empty())
        return TimeError::Empty;
    // A date comes first when the text has one: four or more digits and a dash.
    const std::size_t leadingDigits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (leadingDigits >= 4 && leadingDigits < text.size() && text[leadingDigits] == '-') {
        const auto date = readDate(text);
        if (const auto* error = std::get_if<TimeError>(&date))
            return *error;
        if (!skip(text, ' ') && !skip(text, 'T'))
            return TimeError::NotATime;
        const auto time = readClockTime(text);
        if (const auto* error = std::get_if<TimeError>(&time))
            return *error;
        return checkedFuture(std::get<WallTime>(date) + std::get<milliseconds>(time), now,
                             offsetAt);
    }
    const auto time = readClockTime(text);
    if (const auto* error = std::get_if<TimeError>(&time))
        return *error;
    const WallTime today = floor<days>(utcToWall(now, offsetAt));
    const WallTime moment = today + std::get<milliseconds>(time);
    // As shutdown(8) reads hh:mm: the next time the clock shows it.
    if (const auto instant = nextUtcShowing(moment, now, offsetAt))
        return *instant;
    return checkedFuture(moment + days(1), now, offsetAt);
}

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

void skipSpaces(std::string_view& text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
}

// The letters at the front of text, in lower case.
std::string takeWord(std::string_view& text)
{
    std::string word;
    while (!text.empty() && ((text.front() >= 'a' && text.front() <= 'z') ||
                             (text.front() >= 'A' && text.front() <= 'Z'))) {
        word += lower(text.front());
        text.remove_prefix(1);
    }
    return word;
}

struct SpanUnit
{
    std::initializer_list<std::string_view> names;
    milliseconds length;
};

// Largest first: a span names them in this order, each at most once.
const SpanUnit SpanUnits[] = {
    {{"d", "day", "days"}, days(1)},
    {{"h", "hr", "hrs", "hour", "hours"}, hours(1)},
    {{"m", "min", "mins", "minute", "minutes"}, minutes(1)},
    {{"s", "sec", "secs", "second", "seconds"}, seconds(1)},
};

// A number with an optional fraction after a full stop or comma, in units,
// as milliseconds; TooFar where it is too large to mean anything here.
std::variant<milliseconds, TimeError> readAmount(std::string_view& text, milliseconds unit)
{
    // Nine digits of days is already far past the last moment; more could overflow.
    constexpr std::size_t MostDigits = 9;
    std::size_t digits = 0;
    while (digits < text.size() && isDigit(text[digits]))
        ++digits;
    if (digits == 0)
        return TimeError::NotASpan;
    const std::string_view whole = significant(text.substr(0, digits));
    text.remove_prefix(digits);
    if (whole.size() > MostDigits)
        return TimeError::TooFar;
    std::string_view rest = whole;
    milliseconds amount = *readNumber(rest, 1, MostDigits) * unit;
    if (!text.empty() && (text.front() == '.' || text.front() == ',')) {
        text.remove_prefix(1);
        std::size_t places = 0;
        std::int64_t fraction = 0;
        std::int64_t scale = 1;
        while (places < text.size() && isDigit(text[places])) {
            if (places < 6) {
                fraction = fraction * 10 + (text[places] - '0');
                scale *= 10;
            }
            ++places;
        }
        if (places == 0)
            return TimeError::NotASpan;
        text.remove_prefix(places);
        amount += unit * fraction / scale;
    }
    return amount;
}

} // namespace

std::variant<milliseconds, TimeError> readSpan(std::string_view text)
{
    skipSpaces(text);
    if (text.empty())
        return TimeError::Empty;
    milliseconds span{0};
    bool tooFar = false;
    std::size_t next = 0;
    bool bare = true;
    while (!text.empty()) {
        // The unit is not known until after the number: read it in ms of one.
        std::string_view number = text;
        const auto ones = readAmount(text, milliseconds(1));
        if (const auto* error = std::get_if<TimeError>(&ones)) {
            if (*error != TimeError::TooFar)
                return *error;
            tooFar = true;
        }
        skipSpaces(text);
        const std::string word = takeWord(text);
        skipSpaces(text);
        if (word.empty()) {
            // A bare number is minutes, and only on its own.
            if (!bare || !text.empty())
                return TimeError::NotASpan;
            if (!tooFar)
                span = std::get<milliseconds>(readAmount(number, minutes(1)));
            break;
        }
        bare = false;
        while (next < std::size(SpanUnits) &&
               std::find(SpanUnits[next].names.begin(), SpanUnits[next].names.end(), word) ==
                   SpanUnits[next].names.end())
            ++next;
        if (next == std::size(SpanUnits))
            return TimeError::NotASpan;
        if (!tooFar) {
            const auto amount = readAmount(number, SpanUnits[next].length);
            if (std::holds_alternative<TimeError>(amount))
                tooFar = true;
            else
                span += std::get<milliseconds>(amount);
        }
        ++next;
    }
    if (tooFar)
        return TimeError::TooFar;
    span = floor<seconds>(span);
    if (span == milliseconds(0))
        return TimeError::ZeroSpan;
    return span;
}

CommandMoment momentIn(std::string_view text, UtcTime now, const UtcOffsetAt& offsetAt)
{
    const auto read = readSpan(text);
    if (const auto* error = std::get_if<TimeError>(&read))
        return *error;
    const milliseconds span = std::get<milliseconds>(read);
    // From the next whole second, so that no less than the span is left; counted
    // on the instant, then read on the wall clock: "--in 1h" across a change to
    // summer time is an hour away, whatever the clock then shows.
    const UtcTime instant = ceil<seconds>(now) + span;
    if (utcToWall(instant, offsetAt) > lastMoment())
        return TimeError::TooFar;
    return instant;
}

UtcTime momentNow(UtcTime now)
{
    return floor<seconds>(now) + seconds(1);
}

std::string momentText(WallTime moment)
{
    const auto day = floor<days>(moment);
    const CivilDate date = civilFromDays(day.time_since_epoch().count() + UnixEpochDay);
    const auto time = floor<seconds>(moment - day);
    std::string text;
    appendNumber(text, date.year, 4);
    text += '-';
    appendNumber(text, date.month, 2);
    text += '-';
    appendNumber(text, date.day, 2);
    text += ' ';
    appendNumber(text, time / hours(1), 2);
    text += ':';
    appendNumber(text, time / minutes(1) % 60, 2);
    text += ':';
    appendNumber(text, time.count() % 60, 2);
    return text;
}

std::string instantText(UtcTime instant)
{
    std::string text = momentText(WallTime(instant.time_since_epoch()));
    text[10] = 'T';
    return text + 'Z';
}

std::optional<UtcTime> parseInstantText(std::string_view text)
{
    const auto date = readDate(text);
    // Exactly as written: hh:mm:ssZ, two digits each.
    if (!std::holds_alternative<WallTime>(date) || !skip(text, 'T') || text.size() != 9 ||
        text.back() != 'Z')
        return std::nullopt;
    text.remove_suffix(1);
    const auto time = readTimeOfDay(text);
    if (!std::holds_alternative<milliseconds>(time))
        return std::nullopt;
    return UtcTime((std::get<WallTime>(date) + std::get<milliseconds>(time)).time_since_epoch());
}

std::string idleLine()
{
    return "idle";
}

namespace {

std::string stateLine(std::string_view state, PowerAction action, WallTime moment)
{
    return std::string(state) + ": " + std::string(actionVerb(action)) + " at " +
           momentText(moment);
}

} // namespace

std::string requestedLine(PowerAction action, WallTime moment)
{
    return stateLine(RequestedState, action, moment);
}

std::string passedLine(PowerAction action, WallTime moment)
{
    return stateLine(PassedState, action, moment);
}

std::string refusedLine(PowerAction action, WallTime moment, std::string_view reason)
{
    return stateLine(RefusedState, action, moment) + ": " + std::string(reason);
}

std::string failedLine(PowerAction action, WallTime moment, minutes within)
{
    std::string text =
        stateLine(FailedState, action, moment) + ": accepted, but nothing happened within ";
    appendNumber(text, within.count(), 1);
    text += within == minutes(1) ? " minute" : " minutes";
    return text;
}

std::string armedLine(PowerAction action, WallTime moment, milliseconds left)
{
    const auto whole = floor<seconds>(std::max(left, milliseconds(0)));
    std::string text = stateLine(ArmedState, action, moment) + ", in ";
    if (whole >= days(1)) {
        appendNumber(text, whole / days(1), 1);
        text += "d ";
    }
    appendNumber(text, whole / hours(1) % 24, 1);
    text += ':';
    appendNumber(text, whole / minutes(1) % 60, 2);
    text += ':';
    appendNumber(text, whole.count() % 60, 2);
    return text;
}

} // namespace sd
