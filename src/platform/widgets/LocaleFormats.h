// What the user's locale writes in times and dates, beyond what QLocale tells.
#pragma once

#include <QString>

class QLocale;

namespace sd {

// The separator between hours, minutes and seconds in the locale's time format.
QString timeSeparator(const QLocale& locale);

} // namespace sd
