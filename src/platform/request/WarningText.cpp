#include "WarningText.h"

#include <QLocale>
#include <QStringList>

namespace sd {

namespace {

QString minutesText(std::chrono::milliseconds left)
{
    const auto minutes = std::chrono::ceil<std::chrono::minutes>(left).count();
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}

QString timeText(const QTime& time)
{
    const QLocale locale;
    return time.second() == 0 ? locale.toString(time, QLocale::ShortFormat)
                              : locale.toString(time, QStringLiteral("HH:mm:ss"));
}

} // namespace

QString warningSummary(const WarningNotice& notice)
{
    return QStringLiteral("The computer will shut down at %1").arg(timeText(notice.moment.time()));
}

QString warningBody(const WarningNotice& notice)
{
    QStringList body;
    body << QStringLiteral("It powers off in %1, on %2 at %3. Save your work in other programs, "
                           "or choose Stop to keep the computer on.")
                .arg(minutesText(notice.left),
                     QLocale().toString(notice.moment.date(), QLocale::LongFormat),
                     timeText(notice.moment.time()));
    if (notice.passwordNeeded)
        body << QStringLiteral("The system will ask for a password at that moment; without it "
                               "the computer stays on.");
    if (notice.last && !notice.blockers.isEmpty())
        body << QStringLiteral("These programs hold the shutdown back and will stop it: %1.")
                    .arg(notice.blockers.join(QStringLiteral("; ")));
    return body.join(u'\n');
}

} // namespace sd
