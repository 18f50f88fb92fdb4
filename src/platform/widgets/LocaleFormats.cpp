#include "LocaleFormats.h"

#include <QLocale>

namespace sd {

QString timeSeparator(const QLocale& locale)
{
    // Qt has no call for it: take what stands between the hour and the minute
    // fields of the locale's time format. Quoted text counts as written there
    // (fr_CA: "HH 'h' mm"); blanks around it do not.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    QString separator;
    bool quoted = false;
    bool afterHour = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            if (i + 1 < format.size() && format.at(i + 1) == u'\'') {
                if (afterHour)
                    separator += u'\'';
                ++i;
            } else {
                quoted = !quoted;
            }
            continue;
        }
        if (!quoted && (c == u'h' || c == u'H')) {
            afterHour = true;
            continue;
        }
        if (!quoted && c == u'm' && afterHour)
            break;
        if (afterHour)
            separator += c;
    }
    separator = separator.trimmed();
    return separator.isEmpty() ? QStringLiteral(":") : separator;
}

} // namespace sd
