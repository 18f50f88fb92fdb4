#include "WarningText.h"

#include <QLocale>
#include <QStringList>

namespace sd {

namespace {

QString leftText(std::chrono::milliseconds left)
{
    using namespace std::chrono;
    // Whole minutes down, and under a minute the seconds, so that the words
    // never promise time that is not there. Ticks fall a few milliseconds into
    // their second, so the seconds are taken to the nearest first (4:59.996
    // reads 5 minutes).
    const auto whole = round<seconds>(left);
    if (whole >= minutes(1)) {
        const auto count = floor<minutes>(whole).count();
        return count == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(count);
    }
    if (whole >= seconds(1)) {
        const auto count = whole.count();
        return count == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(count);
    }
    return QStringLiteral("under a second");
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
    // Short: servers cut a long summary, and the moment is what must show.
    return QStringLiteral("Shutdown at %1").arg(timeText(notice.moment.time()));
}

QString warningBody(const WarningNotice& notice)
{
    QStringList body;
    body << QStringLiteral("It powers off in %1, on %2 at %3. Save your work in other programs, "
                           "or choose Stop to keep the computer on.")
                .arg(leftText(notice.left),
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
