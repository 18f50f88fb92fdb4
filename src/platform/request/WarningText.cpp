#include "WarningText.h"

#include "platform/text/ActionText.h"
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
    return actionWarningTitle(notice.action, time);
}

namespace {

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
    body << actionWarningText(notice.action)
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
