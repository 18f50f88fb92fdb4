// The warning's words: the time left and the moment, and a summary short
// enough that the moment shows whole.
#include "platform/request/WarningText.h"

#include "support/DatesAndPrinters.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

TEST(WarningBody, NamesTheSpanLeftAndTheMoment)
{
    WarningNotice notice;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(13, 14, 27), Qt::UTC);
    // Four milliseconds short of five minutes must still read as 5 minutes; cutting down to whole
    // minutes would say 4.
    notice.left = 300s - 4ms;
    const QString body = warningBody(notice);
    // Compared up to the word before the moment, so the way the body writes the date and time is
    // not fixed here.
    EXPECT_TRUE(body.startsWith(QStringLiteral("The computer powers off in 5 minutes, on ")))
        << body.toStdString();
}

TEST(WarningSummary, IsShortAndGivesTheMoment)
{
    WarningNotice notice;
    notice.left = 60s;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(13, 14, 27), Qt::UTC);
    EXPECT_EQ(warningSummary(notice), QStringLiteral("Shutdown at 1:14:27 PM"));
    // On the locale's clock, with seconds or without (the tests run in
    // American English).
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(22, 0), Qt::UTC);
    // 22:00 falls on a whole minute, so the seconds are left out, while 13:14:27 above needs them.
    // The shorter form helps the moment to show whole.
    EXPECT_EQ(warningSummary(notice), QStringLiteral("Shutdown at 10:00 PM"));
}

TEST(WarningText, NamesTheChosenActionAndTheWordThatAPasswordComes)
{
    // Each action has its own words in both texts: a noun phrase before the time in the summary, a
    // full sentence in the body. A new action needs a row here to be covered.
    const struct
    {
        PowerAction action;
        const char* summary;
        const char* bodyStart;
    } cases[] = {
        {PowerAction::PowerOff, "Shutdown at 10:00 PM", "The computer powers off in 5 minutes"},
        {PowerAction::Reboot, "Restart at 10:00 PM", "The computer restarts in 5 minutes"},
        {PowerAction::Suspend, "Sleep at 10:00 PM", "The computer goes to sleep in 5 minutes"},
        {PowerAction::Hibernate, "Hibernation at 10:00 PM", "The computer hibernates in 5 minutes"},
        {PowerAction::LogOut, "Log out at 10:00 PM", "You will be logged out in 5 minutes"},
        {PowerAction::Lock, "Screen lock at 10:00 PM", "The screen locks in 5 minutes"},
    };
    for (const auto& each : cases) {
        WarningNotice notice;
        notice.action = each.action;
        notice.left = 300s;
        notice.moment = QDateTime(QDate(2026, 12, 15), QTime(22, 0), Qt::UTC);
        // Set for all six actions, so the sentence about the password has to appear whichever one
        // is chosen, not just for the screen lock.
        notice.passwordNeeded = true;
        EXPECT_EQ(warningSummary(notice), QString::fromLatin1(each.summary));
        const QString body = warningBody(notice);
        EXPECT_TRUE(body.startsWith(QString::fromLatin1(each.bodyStart))) << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("ask for a password"))) << body.toStdString();
    }
}

// Forty blockers go in: the first three are named in their order and the other 37 are given as a
// number. This keeps the body short however many programs object.
TEST(WarningBody, NamesAFewBlockersCountsTheRestAndCutsLongWords)
{
    WarningNotice notice;
    notice.last = true;
    notice.left = 60s;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(13, 14, 27), Qt::UTC);
    for (int i = 1; i <= 40; ++i)
        notice.blockers << QStringLiteral("Program %1 (busy)").arg(i);
    // Replaces the second entry, which is among those named, with one that holds a run of 190
    // letters without a blank, a word that no line break could divide.
    notice.blockers[1] = QStringLiteral("Backup (%1)").arg(QString(190, u'x'));
    const QString body = warningBody(notice);
    EXPECT_TRUE(body.contains(QStringLiteral("stop it: Program 1 (busy); Backup (xxx")))
        << body.toStdString();
    EXPECT_TRUE(body.endsWith(QStringLiteral("; Program 3 (busy) and 37 more.")))
        << body.toStdString();
    // The blank after the 4 belongs to the search: it matches the fourth program's own entry and
    // not "Program 40".
    EXPECT_FALSE(body.contains(QStringLiteral("Program 4 ")));
    // The body is split at white space, so a piece keeps the punctuation attached to it, such as
    // the semicolon after a shortened name. That is the one character allowed beyond 30.
    for (const QString& word : body.split(QRegularExpression(QStringLiteral("\\s"))))
        EXPECT_LE(word.size(), 31) << word.toStdString(); // 30, and the separator after it
}

} // namespace
} // namespace sd::test
