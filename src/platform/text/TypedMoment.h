// What a person means by a time of day or a date typed or pasted as text.
#pragma once

#include <QDate>
#include <QTime>
#include <optional>

class QLocale;
class QString;

namespace sd {

// What a text means: nothing, when it is no time or date at all.
template <typename Value> struct TypedReading
{
    std::optional<Value> value;
    // Nothing the person could still add would change the value: every
    // field is written in full (two-digit minutes and seconds, the year in
    // four digits, AM or PM where the locale writes a 12-hour clock).
    bool whole = false;
};

// A time of day as people write it in the locale or in the 24-hour clock:
// "6:45", "06:45:30", "0645", "11:30 pm", with any of the usual separators.
// Fields not written are zero: "18" is 18:00:00.
TypedReading<QTime> readTypedTime(const QString& text, const QLocale& locale);

// A date as people write it: in the locale's own form (with its month
// names), ISO 8601 ("2026-12-24"), with full stops day first ("24.12.2026"),
// else in the locale's order of day, month and year ("12/24/2026" in the
// US). A year in two digits lies in the hundred years around thisYear; with
// no year the date keeps heldYear. Years of one or three digits mean nothing.
TypedReading<QDate> readTypedDate(const QString& text, const QLocale& locale, int heldYear,
                                  int thisYear);

// The year meant by a two-digit year: the one in the hundred years from 50
// before to 49 after thisYear.
int yearInFull(int twoDigits, int thisYear);

} // namespace sd
