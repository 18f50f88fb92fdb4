// Date-time values as Qt's dates and times, and back.
#pragma once

#include "platform/core/DateTime.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace sd {

QDate toQDate(TDateTime v);
// To the millisecond.
QTime toQTime(TDateTime v);
TDateTime fromQDate(QDate date);
TDateTime fromQTime(QTime time);

// A local date-time value as Qt's wall-clock date and time, to the second. In
// UTC, so that Qt never moves a reading that a daylight-saving change skips.
QDateTime wallClock(TDateTime local);

} // namespace sd
