// Spans of time in the words of the user's language.
#pragma once

#include <QString>
#include <chrono>

namespace sd {

// The span as a person reads it after "in": whole minutes, rounded down, and
// under a minute the seconds, so that the words never promise time that is
// not there ("1 minute" for 1 min 29 s). The span is first taken to the
// nearest second: ticks fall a few milliseconds into their second, and
// 4:59.996 reads 5 minutes.
QString spanInWords(std::chrono::milliseconds span);

} // namespace sd
