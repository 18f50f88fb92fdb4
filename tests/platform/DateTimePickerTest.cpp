/*
 * Checks that a picker holds a full date and time while showing only one of the two. Program sets
 * go through SetDate and SetTime, user edits are simulated with key clicks on the shown widget,
 * and either way the part not being changed must survive. Results are compared through toWallMs,
 * since the expected values come from separate floating-point arithmetic.
 */
#include "platform/DateTimePicker.h"

#include <QTest>
#include <gtest/gtest.h>

namespace sd {
namespace {

constexpr TDateTime Stored = 37717.6410243056; // 2003-04-06 15:23:04.5

TDateTime local(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return static_cast<TDateTime>(daysFromCivil({y, mo, d})) +
           (h * 3'600'000.0 + mi * 60'000.0 + s * 1000.0 + ms) / MsPerDay;
}

class PickerTest : public ::testing::TestWithParam<TDateTimePicker::Kind>
{
};

TEST_P(PickerTest, SettingOnePartKeepsTheOtherAndReadingGivesTheWhole)
{
    TDateTimePicker picker(GetParam(), Stored);
    // Exact equality is meant here: before any change, both readers return the stored double
    // itself.
    EXPECT_EQ(picker.Date(), Stored);
    EXPECT_EQ(picker.Time(), Stored);

    picker.SetTime(local(2026, 12, 15, 8, 9, 10, 250));
    EXPECT_EQ(toWallMs(picker.Time()), toWallMs(local(2003, 4, 6, 8, 9, 10, 250)));
    picker.SetDate(local(2026, 12, 15, 23, 59, 59));
    // The day comes from this call and the time from the earlier SetTime. The 23:59:59 passed
    // along with the new date is ignored.
    EXPECT_EQ(toWallMs(picker.Date()), toWallMs(local(2026, 12, 15, 8, 9, 10, 250)));
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PickerTest,
                         ::testing::Values(TDateTimePicker::Kind::Time,
                                           TDateTimePicker::Kind::Date));

TEST(TimePicker, ShowsHoursMinutesSecondsWithoutAZoneAndAUserEditKeepsTheDate)
{
    TDateTimePicker picker(TDateTimePicker::Kind::Time, Stored);
    const QString format = picker.displayFormat();
    EXPECT_TRUE(format.contains(u's')) << format.toStdString();
    EXPECT_FALSE(format.contains(u't')) << format.toStdString();
    EXPECT_FALSE(picker.calendarPopup());
    EXPECT_EQ(picker.time(), QTime(15, 23, 4, 500));

    picker.show();
    picker.setFocus();
    picker.setCurrentSection(QDateTimeEdit::MinuteSection);
    // One step up on the minute section turns 15:23 into 15:24. The stored half second is dropped
    // by the edit.
    QTest::keyClick(&picker, Qt::Key_Up);
    EXPECT_EQ(toWallMs(picker.Time()), toWallMs(local(2003, 4, 6, 15, 24, 4)))
        << "the user sets the time to the second; hidden milliseconds go";
}

TEST(TimePicker, SettingTheDateLeavesAFieldBeingTypedIntoAlone)
{
    // Every armed tick sets the shutdown-time picker's date; the user may be
    // halfway through typing a new hour at that moment.
    TDateTimePicker picker(TDateTimePicker::Kind::Time, Stored);
    // A fixed 24-hour format keeps the test independent of the locale and lets the typed digits
    // form hour 21.
    picker.setDisplayFormat(QStringLiteral("HH:mm:ss"));
    picker.show();
    picker.setFocus();
    picker.setSelectedSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(&picker, Qt::Key_Up); // an edit already taken: 15:24:04
    picker.setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClick(&picker, Qt::Key_2);
    const QString typing = picker.text();
    picker.SetDate(local(2026, 12, 15, 0, 0, 0));
    EXPECT_EQ(picker.text(), typing);
    // Together with the 2 typed before SetDate this makes 21. Had the set rewritten the text, the
    // half-typed hour would have been lost.
    QTest::keyClick(&picker, Qt::Key_1);
    EXPECT_EQ(picker.time().hour(), 21);
    EXPECT_EQ(toWallMs(picker.Time()), toWallMs(local(2026, 12, 15, 21, 24, 4)));
}

TEST(DatePicker, AUserEditChangesOnlyTheDateAndTheYearIsShownInFull)
{
    TDateTimePicker picker(TDateTimePicker::Kind::Date, Stored);
    EXPECT_TRUE(picker.displayFormat().contains(QStringLiteral("yyyy")));
    EXPECT_EQ(picker.date(), QDate(2003, 4, 6));

    picker.show();
    picker.setFocus();
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    // One step down on the day section goes from the 6th to the 5th. The time keeps its 500
    // milliseconds, unlike after an edit of the time.
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(toWallMs(picker.Date()), toWallMs(local(2003, 4, 5, 15, 23, 4, 500)));
}

TEST(DatePicker, ProgramSetsDoNotWriteBackThroughTheView)
{
    // The view's change signal fires for program sets too; a write-back would
    // drop the time of day the date picker holds.
    TDateTimePicker picker(TDateTimePicker::Kind::Date, Stored);
    for (int day = 1; day <= 3; ++day)
        picker.SetDate(local(2026, 1, day, 0, 0, 0));
    EXPECT_EQ(toWallMs(picker.Date()), toWallMs(local(2026, 1, 3, 15, 23, 4, 500)));
}

} // namespace
} // namespace sd
