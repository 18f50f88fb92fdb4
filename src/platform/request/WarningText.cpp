#include "WarningText.h"

#include "platform/text/TimeWords.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace sd {

QString warningSummary(const WarningNotice& notice)
{
    // Short: servers cut a long summary, and the moment is what must show.
    //: The warning's title, kept short; %1 is the time of day, as 22:30
    return QCoreApplication::translate("sd::WarningText", "Shutdown at %1")
        .arg(timeOfDayText(notice.moment.time()));
}

QString warningBody(const WarningNotice& notice)
{
    QStringList body;
    //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
    //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
    body << QCoreApplication::translate(
                "sd::WarningText",
                "It powers off in %1, on %2 at %3. Save your work in other programs, "
                "or choose Stop to keep the computer on.")
                .arg(spanInWords(notice.left),
                     QLocale().toString(notice.moment.date(), QLocale::LongFormat),
                     timeOfDayText(notice.moment.time()));
    if (notice.passwordNeeded)
        //: Added to the warning's text when the system will ask for a password to power off
        body << QCoreApplication::translate(
            "sd::WarningText", "The system will ask for a password at that moment; without it "
                               "the computer stays on.");
    if (notice.last && !notice.blockers.isEmpty())
        //: Added to the last warning; %1 lists other programs (with their reasons) that block
        //: the shutdown, separated by semicolons
        body << QCoreApplication::translate(
                    "sd::WarningText",
                    "These programs hold the shutdown back and will stop it: %1.")
                    .arg(notice.blockers.join(QStringLiteral("; ")));
    return body.join(u'\n');
}

} // namespace sd
