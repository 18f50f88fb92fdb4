// Spans of time and times of day as the user's language and locale write them.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>
#include <chrono>

namespace sd {

// The span as a person reads it after "in": whole minutes, rounded down, and
// under a minute the seconds, so that the words never promise time that is
// not there ("1 minute" for 1 min 29 s). The span is first taken to the
// nearest second: ticks fall a few milliseconds into their second, and
// 4:59.996 reads 5 minutes.
QString spanInWords(std::chrono::milliseconds span);

// A time of day as the locale writes it, on its own clock (12 or 24 hours),
// without the seconds where they are zero.
QString timeOfDayText(QTime time, const QLocale& locale = QLocale());

} // namespace sd
