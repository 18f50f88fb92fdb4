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

// All the literal text of a format, in order.
QString literalText(const QString& format);

// The separator between hours, minutes and seconds in the locale's time format.
QString timeSeparator(const QLocale& locale);

} // namespace sd
