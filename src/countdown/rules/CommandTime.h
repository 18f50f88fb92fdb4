// The moments a command line names, and the line that tells the countdown's
// state: read and written without Qt. A moment is read on the wall clock of
// the zone of whoever typed it, and travels between starts as an instant.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/LocalTime.h"
#include "platform/core/PowerAction.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace sd {

enum class TimeError
{
    // Nothing given.
    Empty,
    // Neither hh:mm[:ss] nor "YYYY-MM-DD hh:mm[:ss]".
    NotATime,
    // An hour past 23, or a minute or second past 59.
    NoSuchTime,
    // A month past 12, or a day the month lacks.
    NoSuchDate,
    // A date and time that is not ahead of now.
    Passed,
    // Not minutes (90) nor a span such as 1h30m, 45m or 30s.
    NotASpan,
    // A span of no time at all.
    ZeroSpan,
    // Past the last moment the pickers hold, 9999-12-31 23:59:59.
    TooFar,
};

// A moment to the second, or why there is none.
using CommandMoment = std::variant<UtcTime, TimeError>;

// "--at": a time of day, hh:mm or hh:mm:ss (or on a 12-hour clock, "11:30pm"),
// the next time the wall clock
// shows it (today, tomorrow once it has passed today, or later in the hour
// that the change to winter time repeats); or a date and time,
// "YYYY-MM-DD hh:mm[:ss]" (a "T" may stand for the space), which must lie
// ahead.
CommandMoment momentAt(std::string_view text, UtcTime now, const UtcOffsetAt& offsetAt);

// "--in": now plus a span, to the second (the next whole second of the clock
// plus the span), given in minutes ("90") or as days, hours, minutes and
// seconds in that order, each at most once ("1h30m", "45m", "2h", "90s",
// "1d12h"). Units may be spelt out in any case ("15min", "2 hours", "90S"),
// stand apart ("1h 30m") and have a fraction ("1.5h").
CommandMoment momentIn(std::string_view text, UtcTime now, const UtcOffsetAt& offsetAt);
// A span as "--in" reads it, cut to the whole second: "30m", "1h30m", "90".
std::variant<std::chrono::milliseconds, TimeError> readSpan(std::string_view text);
// "now": the next whole second.
UtcTime momentNow(UtcTime now);

// A moment as the status line writes it: "2026-12-24 18:00:00".
std::string momentText(WallTime moment);
// An instant as a later start hands it to the running window, whatever zone
// either is in: "2026-12-24T17:00:00Z". The milliseconds are dropped.
std::string instantText(UtcTime instant);
// The same read back.
std::optional<UtcTime> parseInstantText(std::string_view text);

// The countdown's state in one line: "idle", or
// "armed: shuts down at 2026-12-24 18:00:00, in 1:02:03" with the time left
// in hours, minutes and seconds, cut to the second, and days before them
// from a day on ("in 9d 8:00:00");
// "armed" only while the moment lies ahead.
// English in every language, and never marked for translation: scripts read
// it, and a later start tells "idle" by it.
std::string idleLine();
std::string armedLine(PowerAction action, WallTime moment, std::chrono::milliseconds left);
// The first words of the state lines for an armed countdown.
constexpr const char* ArmedState = "armed";
constexpr const char* RequestedState = "requested";
constexpr const char* PassedState = "passed";
constexpr const char* RefusedState = "refused";
constexpr const char* FailedState = "failed";
// Armed, and the request has gone out: "requested: shuts down at ...".
std::string requestedLine(PowerAction action, WallTime moment);
// Armed for a moment that has passed without a request (the pickers were set
// back while armed), which will never be acted on: "passed: shuts down at ...".
std::string passedLine(PowerAction action, WallTime moment);
// Armed, and the system refused the request at the moment or could not be
// reached; nothing more will happen at this moment:
// "refused: shuts down at ...: Access denied", with the system's reason.
std::string refusedLine(PowerAction action, WallTime moment, std::string_view reason);
// Armed, and the system accepted the request, but nothing happened within
// the span: "failed: shuts down at ...: accepted, but nothing happened within
// 2 minutes".
std::string failedLine(PowerAction action, WallTime moment, std::chrono::minutes within);

} // namespace sd
