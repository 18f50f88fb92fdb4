#include "LocaleFormats.h"

#include <QLocale>
#include <algorithm>

namespace sd {

QList<FormatPart> formatParts(const QString& format)
{
    QList<FormatPart> parts;
    const auto addLiteral = [&parts](QChar c) {
        if (parts.isEmpty() || parts.back().field)
            parts.append({false, QString()});
        parts.back().text += c;
    };
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                addLiteral(c);
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (quoted || !c.isLetter()) {
            addLiteral(c);
        } else if (!parts.isEmpty() && parts.back().field && parts.back().text.front() == c) {
            parts.back().text += c;
        } else {
            parts.append({true, QString(c)});
        }
    }
    return parts;
}

QString formatText(const QList<FormatPart>& parts)
{
    QString format;
    for (const FormatPart& part : parts) {
        const bool plain =
            part.field || std::none_of(part.text.begin(), part.text.end(),
                                       [](QChar c) { return c.isLetter() || c == u'\''; });
        if (plain) {
            format += part.text;
        } else {
            QString quoted = part.text;
            quoted.replace(u'\'', QStringLiteral("''"));
            format += u'\'' + quoted + u'\'';
        }
    }
    return format;
}

QString withoutTimeZone(const QString& format)
{
    QList<FormatPart> parts = formatParts(format);
    for (qsizetype i = 0; i < parts.size();) {
        if (!parts[i].field || parts[i].text.front() != u't') {
            ++i;
            continue;
        }
        // The zone goes with the blanks before it.
        if (i > 0 && !parts[i - 1].field) {
            QString& before = parts[i - 1].text;
            while (!before.isEmpty() && before.back().isSpace())
                before.chop(1);
        }
        parts.removeAt(i);
    }
    return formatText(parts).trimmed();
}

QString timeWithSecondsFormat(const QLocale& locale)
{
    return withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

QString literalText(const QString& format)
{
    QString literal;
    for (const FormatPart& part : formatParts(format)) {
        if (!part.field)
            literal += part.text;
    }
    return literal;
}

QString timeSeparator(const QLocale& locale)
{
    // Qt has no call for it: take what stands between the hour and the minute
    // fields of the locale's time format. Quoted text counts as written there
    // (fr_CA: "HH 'h' mm"); blanks around it do not.
    QString separator;
    bool afterHour = false;
    for (const FormatPart& part : formatParts(locale.timeFormat(QLocale::ShortFormat))) {
        const QChar letter = part.field ? part.text.front() : QChar();
        if (letter == u'h' || letter == u'H') {
            afterHour = true;
            separator.clear();
        } else if (afterHour && letter == u'm') {
            break;
        } else if (afterHour && !part.field) {
            separator += part.text;
        }
    }
    separator = separator.trimmed();
    return separator.isEmpty() ? QStringLiteral(":") : separator;
}

} // namespace sd
