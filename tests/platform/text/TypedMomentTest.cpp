/*
 * Checks how typed times and dates are read. readTypedTime and readTypedDate take the text and a
 * locale and return a reading that may lack a value, with a flag that tells a complete entry from
 * one that leaves something open. Each table row goes through one test, which first compares
 * whether there is a value and then the value and the flag. The last test covers yearInFull, which
 * turns a two-digit year into a full one.
 */
#include "platform/text/TypedMoment.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace sd {
namespace {

// The locales differ in what matters to the readers: American has a 12-hour clock and puts the
// month first, German puts the day first, Finnish writes times with full stops and CanadianFrench
// with a letter between the fields.
const QLocale C = QLocale::c();
const QLocale American(QLocale::English, QLocale::UnitedStates);
const QLocale Finnish(QLocale::Finnish, QLocale::Finland);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale CanadianFrench(QLocale::French, QLocale::Canada);

struct TimeCase
{
    const char* name;
    QLocale locale;
    const char* typed;
    QTime meant; // invalid: no time
    // False where a value was found but the text leaves something open, such as 18 read as 18:00.
    // It is not compared in rows without a time.
    bool whole;
};

// GoogleTest finds this overload through the namespace of its argument and uses it in messages;
// without it a case would be printed as raw bytes.
void PrintTo(const TimeCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.typed << ")";
}

class TypedTime : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(TypedTime, MeansWhatPeopleWrite)
{
    const TimeCase& c = GetParam();
    const TypedReading<QTime> read = readTypedTime(QString::fromUtf8(c.typed), c.locale);
    // A mismatch ends the test here, so the block below runs only when a time was both expected
    // and read.
    ASSERT_EQ(read.value.has_value(), c.meant.isValid());
    if (read.value) {
        // Compared as text so that a failure shows both times in readable form.
        EXPECT_EQ(read.value->toString(u"HH:mm:ss").toStdString(),
                  c.meant.toString(u"HH:mm:ss").toStdString());
        EXPECT_EQ(read.whole, c.whole);
    }
}

// Digits without separators are split from the right: 645 is 6:45 and 64530 is 6:45:30, both not
// whole, while 0645 and 234510 are. In a 12-hour locale 12:05 am is 0:05, and 11:30 without its
// word is taken as morning but not whole. 18:00 leaves no doubt there: pm agrees with it, am
// contradicts it and gives no time.
INSTANTIATE_TEST_SUITE_P(
    Written, TypedTime,
    ::testing::Values(TimeCase{"HourMinute", C, "06:45", QTime(6, 45), true},
                      TimeCase{"OneDigitHour", C, "9:15", QTime(9, 15), true},
                      TimeCase{"WithSeconds", C, " 21:45:30 ", QTime(21, 45, 30), true},
                      TimeCase{"HourAlone", C, "18", QTime(18, 0), false},
                      TimeCase{"HalfWrittenMinutes", C, "23:3", QTime(23, 3), false},
                      TimeCase{"HalfWrittenSeconds", C, "23:30:1", QTime(23, 30, 1), false},
                      TimeCase{"TrailingSeparator", C, "06:", QTime(6, 0), false},
                      TimeCase{"ThreeDigits", C, "645", QTime(6, 45), false},
                      TimeCase{"FourDigits", C, "0645", QTime(6, 45), true},
                      TimeCase{"FiveDigits", C, "64530", QTime(6, 45, 30), false},
                      TimeCase{"SixDigits", C, "234510", QTime(23, 45, 10), true},
                      TimeCase{"OtherSeparators", C, "10.25-07", QTime(10, 25, 7), true},
                      TimeCase{"FullStops", Finnish, "6.45", QTime(6, 45), true},
                      TimeCase{"LocalesOwnLetters", CanadianFrench, "13 h 25", QTime(13, 25), true},
                      TimeCase{"Evening", American, "11:30 pm", QTime(23, 30), true},
                      TimeCase{"EveningCapitals", American, "11:30 PM", QTime(23, 30), true},
                      TimeCase{"EveningWithFullStops", American, "11:30 p.m.", QTime(23, 30), true},
                      TimeCase{"MorningOneLetter", American, "6:45a", QTime(6, 45), true},
                      TimeCase{"Midnight", American, "12:05 am", QTime(0, 5), true},
                      TimeCase{"Noon", American, "12:05 pm", QTime(12, 5), true},
                      TimeCase{"TwelveHourWithoutItsWord", American, "11:30", QTime(11, 30), false},
                      TimeCase{"TwentyFourHourInATwelveHourLocale", American, "18:00", QTime(18, 0),
                               true},
                      TimeCase{"AfternoonWrittenTwice", American, "18:00 pm", QTime(18, 0), true},
                      TimeCase{"MorningPastNoon", American, "18:00 am", QTime(), false},
                      TimeCase{"HourTooLarge", C, "25:00", QTime(), false},
                      TimeCase{"MinuteTooLarge", C, "06:60", QTime(), false},
                      TimeCase{"ThreeDigitField", C, "6:450", QTime(), false},
                      TimeCase{"FourFields", C, "1:2:3:4", QTime(), false},
                      TimeCase{"SevenDigits", C, "1234567", QTime(), false},
                      TimeCase{"Words", C, "half past six", QTime(), false},
                      TimeCase{"Nothing", C, "  ", QTime(), false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DateCase
{
    const char* name;
    QLocale locale;
    const char* typed;
    QDate meant; // invalid: no date
    // False in the rows where a date is found although its year is missing or has two digits.
    bool whole;
};

// Keeps the typed text in the messages, which the test's name alone does not give.
void PrintTo(const DateCase& c, std::ostream* out)
{
    *out << c.name << " (" << c.typed << ")";
}

class TypedDate : public ::testing::TestWithParam<DateCase>
{
};

// The picker holds a date in 2026, and this year is 2026.
TEST_P(TypedDate, MeansWhatPeopleWriteAndNeverAnotherYear)
{
    const DateCase& c = GetParam();
    // Both years are passed in, not taken from the clock, so the rows hold whenever the test is
    // run. 24.12. gets its year from them and becomes 24 December 2026.
    const TypedReading<QDate> read =
        readTypedDate(QString::fromUtf8(c.typed), c.locale, 2026, 2026);
    ASSERT_EQ(read.value.has_value(), c.meant.isValid());
    if (read.value) {
        EXPECT_EQ(read.value->toString(Qt::ISODate).toStdString(),
                  c.meant.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(read.whole, c.whole);
    }
}

// 12/24/2026 is a date for American, but for German it would need a month 24 and gives none. A
// four-digit year in front is read as year, month, day in all three locales tried. A month's name
// may be cut short only while it fits one month: Dec does, Ju fits June and July. Years of one,
// three or five digits give no date.
INSTANTIATE_TEST_SUITE_P(
    Written, TypedDate,
    ::testing::Values(
        DateCase{"Iso", C, "2026-12-24", QDate(2026, 12, 24), true},
        DateCase{"IsoInAmerica", American, "2026-12-24", QDate(2026, 12, 24), true},
        DateCase{"IsoInGermany", German, "2027-01-02", QDate(2027, 1, 2), true},
        DateCase{"IsoWithSlashes", German, "2026/12/24", QDate(2026, 12, 24), true},
        DateCase{"OwnWithMonthName", C, "24 Dec 2026", QDate(2026, 12, 24), true},
        DateCase{"MonthNameFirst", American, "Dec 24, 2026", QDate(2026, 12, 24), true},
        DateCase{"MonthNameInFull", C, "24 december 2026", QDate(2026, 12, 24), true},
        DateCase{"GermanMonthName", German, "24. Dezember 2026", QDate(2026, 12, 24), true},
        DateCase{"WithDayName", German, "Donnerstag, 24. Dezember 2026", QDate(2026, 12, 24), true},
        DateCase{"AmbiguousMonthStart", C, "24 Ju 2026", QDate(), false},
        DateCase{"AmericanOwn", American, "12/24/2026", QDate(2026, 12, 24), true},
        DateCase{"AmericanTwoDigitYear", American, "12/24/27", QDate(2027, 12, 24), false},
        DateCase{"FullStopsInAmerica", American, "24.12.2026", QDate(2026, 12, 24), true},
        DateCase{"GermanOwn", German, "24.12.2026", QDate(2026, 12, 24), true},
        DateCase{"GermanOneDigitFields", German, "1.2.2027", QDate(2027, 2, 1), true},
        DateCase{"GermanNoYear", German, "24.12.", QDate(2026, 12, 24), false},
        DateCase{"AmericanFormInGermany", German, "12/24/2026", QDate(), false},
        DateCase{"BritishSlashes", QLocale(QLocale::English, QLocale::UnitedKingdom), "24/12/2026",
                 QDate(2026, 12, 24), true},
        DateCase{"EightDigits", German, "24122026", QDate(2026, 12, 24), true},
        DateCase{"SixDigits", American, "122426", QDate(2026, 12, 24), false},
        DateCase{"ThreeDigitYear", German, "24.12.202", QDate(), false},
        DateCase{"OneDigitYear", German, "24.12.6", QDate(), false},
        DateCase{"FiveDigitYear", C, "20266-12-24", QDate(), false},
        DateCase{"NoSuchDay", C, "2026-02-30", QDate(), false},
        DateCase{"NoSuchMonth", German, "24.13.2026", QDate(), false},
        DateCase{"Words", C, "next friday", QDate(), false},
        DateCase{"Nothing", C, "", QDate(), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(YearInFull, LiesInTheHundredYearsAroundThisYear)
{
    // The window runs from 50 years back to 49 ahead. For 2026 that is 1976 to 2075, so 76 goes
    // back and 75 goes ahead. For 2080 it is 2030 to 2129, which puts 27 into the next century, at
    // 2127.
    EXPECT_EQ(yearInFull(27, 2026), 2027);
    EXPECT_EQ(yearInFull(76, 2026), 1976);
    EXPECT_EQ(yearInFull(75, 2026), 2075);
    EXPECT_EQ(yearInFull(27, 2080), 2127);
}

} // namespace
} // namespace sd
