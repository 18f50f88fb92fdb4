#include "WarningText.h"

#include "platform/text/TimeWords.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace sd {

namespace {

// The most programs the warning names; the rest are counted.
constexpr qsizetype BlockersNamed = 3;
// Longer words are cut, so that no name or reason makes the warning wider
// than its text's width.
constexpr qsizetype LongestWord = 30;

QString withLongWordsCut(const QString& text)
{
    QStringList words = text.split(u' ');
    for (QString& word : words) {
        if (word.size() > LongestWord)
            word = word.first(LongestWord - 1) + QChar(0x2026);
    }
    return words.join(u' ');
}

QString blockersText(const QStringList& blockers)
{
    QStringList named;
    for (const QString& blocker : blockers.first(std::min(blockers.size(), BlockersNamed)))
        named << withLongWordsCut(blocker);
    const QString list = named.join(QStringLiteral("; "));
    const auto more = blockers.size() - named.size();
    if (more == 0)
        return list;
    //: Ends the list of programs that block the shutdown when it is too long to show whole;
    //: %1 is the programs named, %n how many more there are
    return QCoreApplication::translate("sd::WarningText", "%1 and %n more", nullptr, int(more))
        .arg(list);
}

} // namespace

QString warningSummary(const WarningNotice& notice)
{
    // Short: servers cut a long summary, and the moment is what must show.
    const QString time = timeOfDayText(notice.moment.time());
    switch (notice.action) {
    case PowerAction::PowerOff:
        break;
    case PowerAction::Reboot:
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        return QCoreApplication::translate("sd::WarningText", "Restart at %1").arg(time);
    case PowerAction::Suspend:
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        return QCoreApplication::translate("sd::WarningText", "Sleep at %1").arg(time);
    case PowerAction::Hibernate:
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        return QCoreApplication::translate("sd::WarningText", "Hibernation at %1").arg(time);
    case PowerAction::LogOut:
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        return QCoreApplication::translate("sd::WarningText", "Log out at %1").arg(time);
    case PowerAction::Lock:
        //: The warning's title, kept short; %1 is the time of day, as 22:30
        return QCoreApplication::translate("sd::WarningText", "Screen lock at %1").arg(time);
    }
    //: The warning's title, kept short; %1 is the time of day, as 22:30
    return QCoreApplication::translate("sd::WarningText", "Shutdown at %1").arg(time);
}

namespace {

// What happens and how to keep it from happening, with %1 the time left, %2
// the date and %3 the time of day.
QString happeningText(PowerAction action)
{
    switch (action) {
    case PowerAction::PowerOff:
        break;
    case PowerAction::Reboot:
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        return QCoreApplication::translate(
            "sd::WarningText", "The computer restarts in %1, on %2 at %3. Save your work in other "
                               "programs, or choose Stop to keep it running.");
    case PowerAction::Suspend:
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        return QCoreApplication::translate(
            "sd::WarningText", "The computer goes to sleep in %1, on %2 at %3. Choose Stop to "
                               "keep it awake.");
    case PowerAction::Hibernate:
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        return QCoreApplication::translate(
            "sd::WarningText", "The computer hibernates in %1, on %2 at %3. Choose Stop to keep "
                               "it running.");
    case PowerAction::LogOut:
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        return QCoreApplication::translate(
            "sd::WarningText", "You will be logged out in %1, on %2 at %3. Save your work in "
                               "other programs, or choose Stop to stay logged in.");
    case PowerAction::Lock:
        //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
        //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
        return QCoreApplication::translate(
            "sd::WarningText", "The screen locks in %1, on %2 at %3. Choose Stop to keep it "
                               "unlocked.");
    }
    //: The warning's text: %1 is the time left ("5 minutes"), %2 the date ("Tuesday, 15
    //: December 2026"), %3 the time of day. Stop is the warning's button of that name.
    return QCoreApplication::translate(
        "sd::WarningText",
        "The computer powers off in %1, on %2 at %3. Save your work in other programs, "
        "or choose Stop to keep the computer on.");
}

// Why the moment came, where a trigger set it; empty for a clock time.
QString causeText(const WarningNotice& notice)
{
    switch (notice.trigger) {
    case TriggerKind::Time:
        break;
    case TriggerKind::Idle:
        //: Opens the warning when the computer was left idle; %1 is the time, as "30 minutes"
        return QCoreApplication::translate("sd::WarningText",
                                           "Nobody has used the computer for %1.")
            .arg(spanInWords(notice.triggerSpan));
    case TriggerKind::ProgramEnd:
        if (notice.program.isEmpty())
            //: Opens the warning when the program the person waited for has ended
            return QCoreApplication::translate("sd::WarningText",
                                               "The program you were waiting for has ended.");
        //: Opens the warning when the program the person waited for has ended; %1 is its name
        return QCoreApplication::translate("sd::WarningText", "%1 has ended.")
            .arg(withLongWordsCut(notice.program));
    case TriggerKind::NetworkQuiet:
        //: Opens the warning when the network's traffic stayed low; %1 is the time, as
        //: "10 minutes"
        return QCoreApplication::translate(
                   "sd::WarningText",
                   "The network has been quiet for %1: the download seems finished.")
            .arg(spanInWords(notice.triggerSpan));
    }
    return {};
}

} // namespace

QString warningBody(const WarningNotice& notice)
{
    QStringList body;
    if (const QString cause = causeText(notice); !cause.isEmpty())
        body << cause;
    body << happeningText(notice.action)
                .arg(spanInWords(notice.left),
                     QLocale().toString(notice.moment.date(), QLocale::LongFormat),
                     timeOfDayText(notice.moment.time()));
    if (notice.passwordNeeded && notice.action == PowerAction::PowerOff)
        //: Added to the warning's text when the system will ask for a password to power off
        body << QCoreApplication::translate(
            "sd::WarningText", "The system will ask for a password at that moment; without it "
                               "the computer stays on.");
    else if (notice.passwordNeeded)
        //: Added to the warning's text when the system will ask for a password for the action
        //: (restart, sleep, ...) the warning names
        body << QCoreApplication::translate(
            "sd::WarningText", "The system will ask for a password at that moment; without it "
                               "nothing happens.");
    if (notice.last && !notice.blockers.isEmpty())
        //: Added to the last warning; %1 lists other programs (with their reasons) that block
        //: the shutdown, separated by semicolons
        body << QCoreApplication::translate(
                    "sd::WarningText",
                    "These programs hold the shutdown back and will stop it: %1.")
                    .arg(blockersText(notice.blockers));
    return body.join(u'\n');
}

} // namespace sd
