#include "LocaleFormats.h"

#include <QLocale>
#include <algorithm>
#include <utility>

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

namespace {

bool isZoneSeparator(QChar c)
{
    return c.isSpace() || c == u',';
}

} // namespace

QString withoutTimeZone(const QString& format)
{
    // Locales write the zone after the time or before it, alone, after a
    // comma or in brackets ("H:mm:ss (t)", "Bh:mm:ss [t]", "t HH:mm:ss"): it
    // goes with its brackets and with what separates it from the time.
    QList<FormatPart> parts = formatParts(format);
    for (qsizetype i = 0; i < parts.size();) {
        if (!parts[i].field || parts[i].text.front() != u't') {
            ++i;
            continue;
        }
        QString none;
        QString& before = i > 0 && !parts[i - 1].field ? parts[i - 1].text : none;
        QString& after = i + 1 < parts.size() && !parts[i + 1].field ? parts[i + 1].text : none;
        const auto trimBefore = [&before] {
            while (!before.isEmpty() && isZoneSeparator(before.back()))
                before.chop(1);
        };
        const auto trimAfter = [&after] {
            while (!after.isEmpty() && isZoneSeparator(after.front()))
                after.remove(0, 1);
        };
        trimBefore();
        trimAfter();
        for (const auto& [open, close] : {std::pair(u'(', u')'), std::pair(u'[', u']')}) {
            if (before.endsWith(open) && after.startsWith(close)) {
                before.chop(1);
                after.remove(0, 1);
                trimBefore();
                trimAfter();
            }
        }
        // Between two parts of the time, the zone leaves one space.
        if (i > 0 && i + 1 < parts.size() && before.isEmpty() && after.isEmpty())
            after = QStringLiteral(" ");
        parts.removeAt(i);
    }
    parts.removeIf([](const FormatPart& part) { return part.text.isEmpty(); });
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
