// What the user's locale writes in times and dates, beyond what QLocale tells.
#pragma once

#include <QList>
#include <QString>

class QLocale;

namespace sd {

// One part of a date or time format: a field (a run of one pattern letter,
// "HH", "yyyy") or literal text (quoted text, with '' for a quote, and
// unquoted characters that are no letters).
struct FormatPart
{
    bool field = false;
    QString text;
    friend bool operator==(const FormatPart&, const FormatPart&) = default;
};

QList<FormatPart> formatParts(const QString& format);
// The parts written back as a format that Qt reads as they are: literal text
// with letters or quotes in it quoted.
QString formatText(const QList<FormatPart>& parts);

// The format without its time zone field ('t').
QString withoutTimeZone(const QString& format);

// The locale's own time format with seconds, without the time zone: what the
// pickers show and every time of day the program writes with seconds.
QString timeWithSecondsFormat(const QLocale& locale);

// All the literal text of a format, in order.
QString literalText(const QString& format);

// The separator between hours, minutes and seconds in the locale's time format.
QString timeSeparator(const QLocale& locale);

} // namespace sd
