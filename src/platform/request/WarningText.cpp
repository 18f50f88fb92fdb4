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
                "The computer powers off in %1, on %2 at %3. Save your work in other programs, "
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
                    .arg(blockersText(notice.blockers));
    return body.join(u'\n');
}

} // namespace sd
