#include "LocaleFormats.h"

#include <QLocale>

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
