#include "DateServices.h"

#include "platform/core/LocalTime.h"

#include <QDateTime>
#include <QLocale>

namespace sd {

namespace {

class SystemTimeSource final : public TimeSource
{
public:
    std::int64_t nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

} // namespace

const TimeSource& systemTimeSource()
{
    static const SystemTimeSource source;
    return source;
}

TDateTime DateServices::Date() const
{
    return dateOf(localFromUtcMs(nowMs()));
}

TDateTime DateServices::Time() const
{
    return timeOf(localFromUtcMs(nowMs()));
}

int DateServices::utcOffsetAt(std::int64_t utcMs) const
{
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
}

TDateTime DateServices::localFromUtcMs(std::int64_t utcMs) const
{
    return fromWallMs(utcMs + utcOffsetAt(utcMs) * 1000LL);
}

std::int64_t DateServices::utcMsFromLocal(TDateTime local) const
{
    return wallToUtcMs(toWallMs(local), [this](std::int64_t utcMs) { return utcOffsetAt(utcMs); });
}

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
