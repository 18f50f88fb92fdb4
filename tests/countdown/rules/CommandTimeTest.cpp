/*
 * Checks how text becomes a moment and how moments, remaining time and actions become text again.
 * Two tables drive momentAt and momentIn with a text, an instant to take as now and the expected
 * instant or error. Both functions get now and the zone rule centralEurope as arguments, so the
 * results do not hang on the machine's clock or zone. Expected instants are built by at from local
 * time, or by utc where a local time occurs twice. The later tests cover the written forms and,
 * for instants and action names, reading them back.
 */
#include "countdown/rules/CommandTime.h"

#include "support/DatesAndPrinters.h"

#include <gtest/gtest.h>
#include <ostream>

namespace sd {

// Stands in sd and not in the unnamed namespace, because GoogleTest looks for it in the namespace
// of TimeError.
void PrintTo(TimeError error, std::ostream* os)
{
    // Indexed by the enumerator's value, so the names have to follow the order of TimeError, and a
    // new enumerator needs its name at the same position.
    static const char* const names[] = {"Empty",  "NotATime", "NoSuchTime", "NoSuchDate",
                                        "Passed", "NotASpan", "ZeroSpan",   "TooFar"};
    *os << names[static_cast<int>(error)];
}

namespace {

using namespace std::chrono;
using test::wall;

// Central European time as in 2026: an hour ahead of UTC, two in summer
// (from 29 March 01:00 UTC to 25 October 01:00 UTC).
seconds centralEurope(UtcTime instant)
{
    // wall only turns calendar fields into a count since the epoch; rewrapping that count as
    // UtcTime makes these 01:00 UTC, not 01:00 local time.
    const UtcTime summerFrom = UtcTime(wall(2026, 3, 29, 1).time_since_epoch());
    const UtcTime summerTo = UtcTime(wall(2026, 10, 25, 1).time_since_epoch());
    // The end is exclusive: from 01:00 UTC on 25 October the offset is one hour. So 00:30 UTC and
    // 01:30 UTC both read 02:30 on the wall.
    return instant >= summerFrom && instant < summerTo ? hours(2) : hours(1);
}

// The instant the wall clock reads local; in the repeated hour the first.
UtcTime at(WallTime local)
{
    // In December the offset is one hour, so 10:30 on the wall gives 09:30 UTC.
    return wallToUtc(local, centralEurope);
}

// Takes the fields as UTC with no zone shift. The tables need it for the second pass of the
// repeated hour, which at cannot name.
UtcTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return UtcTime(wall(y, mo, d, h, mi, s).time_since_epoch());
}

// A morning in December; the clock is 400 ms into its second.
const WallTime Now = wall(2026, 12, 15, 10, 0, 0, 400);
// Half an hour before midnight, so that 00:15 or a span of 45 minutes crosses into 2027.
// LastEvening does the same at the end of year 9999, where the next day is already too far.
const WallTime NewYearsEve = wall(2026, 12, 31, 23, 30);
const WallTime LastEvening = wall(9999, 12, 31, 23, 30);
const WallTime BeforeSummerTime = wall(2026, 3, 29, 1, 30);
// The night the clocks go back, 03:00 summer time becoming 02:00: at 02:10
// in the hour that is then repeated, the first time and the second.
const UtcTime RepeatedHourFirstPass = utc(2026, 10, 25, 0, 10);
// Both instants read 02:10: 00:10 UTC plus two hours, and 01:10 UTC plus one.
const UtcTime RepeatedHourSecondPass = utc(2026, 10, 25, 1, 10);

// Shared by both suites. The expected value holds either an instant or a TimeError, so one
// comparison covers success and refusal.
struct Case
{
    const char* name;
    const char* text;
    CommandMoment expected;
    // Rows that leave this out run at 10:00:00.400 on 15 December. Now has to be defined above the
    // tables, since objects in one file are initialised in order.
    UtcTime now = at(Now);
};

// The quotes make an empty text or a leading space visible in the output.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name << " (\"" << c.text << "\")";
}

class At : public ::testing::TestWithParam<Case>
{
};

// A time without a date means its next occurrence after the current second: at 10:00:00.400,
// 10:00:01 is today but 10:00:00 is tomorrow. With a date there is no such rolling on, and the
// same second gives Passed.
TEST_P(At, NamesTheMomentOrSaysWhyNot)
{
    const Case& c = GetParam();
    EXPECT_EQ(momentAt(c.text, c.now, centralEurope), c.expected);
}

// A text of the wrong shape is NotATime, while a right shape with values out of range is
// NoSuchTime or NoSuchDate: 12:3 against 25:61. In the repeated hour the next reading counts: at
// 01:10 UTC, 02:30 means 01:30 UTC the same night, but 02:05 has gone by twice and means 26
// October.
const Case AtCases[] = {
    {"LaterToday", "10:30", at(wall(2026, 12, 15, 10, 30))},
    {"LaterTodayToTheSecond", "10:00:01", at(wall(2026, 12, 15, 10, 0, 1))},
    {"OneDigitHour", "9:30", at(wall(2026, 12, 16, 9, 30))},
    {"PassedTodayIsTomorrow", "09:59:59", at(wall(2026, 12, 16, 9, 59, 59))},
    {"ThisSecondHasPassed", "10:00:00", at(wall(2026, 12, 16, 10, 0))},
    {"Midnight", "00:00", at(wall(2026, 12, 16))},
    {"LastSecondOfToday", "23:59:59", at(wall(2026, 12, 15, 23, 59, 59))},
    {"AfterMidnightIntoTheNewYear", "00:15", at(wall(2027, 1, 1, 0, 15)), at(NewYearsEve)},
    {"BeforeMidnightOnNewYearsEve", "23:45", at(wall(2026, 12, 31, 23, 45)), at(NewYearsEve)},
    {"DateAndTime", "2026-12-24 18:00", at(wall(2026, 12, 24, 18))},
    {"DateAndTimeWithT", "2026-12-24T18:00:30", at(wall(2026, 12, 24, 18, 0, 30))},
    {"NewYear", "2027-01-01 00:00:00", at(wall(2027, 1, 1))},
    {"LeapDay", "2028-02-29 12:00", at(wall(2028, 2, 29, 12))},
    {"LaterTodayWithItsDate", "2026-12-15 10:00:01", at(wall(2026, 12, 15, 10, 0, 1))},
    {"DateAndTimePassed", "2026-12-15 09:00", TimeError::Passed},
    {"DateAndTimeThisSecond", "2026-12-15 10:00:00", TimeError::Passed},
    {"LastYear", "2025-12-24 18:00", TimeError::Passed},
    {"TomorrowPastThePickers", "00:15", TimeError::TooFar, at(LastEvening)},
    {"Empty", "", TimeError::Empty},
    {"HourAndMinuteTooLarge", "25:61", TimeError::NoSuchTime},
    {"Hour24", "24:00", TimeError::NoSuchTime},
    {"Minute60", "23:60", TimeError::NoSuchTime},
    {"Second60", "12:00:60", TimeError::NoSuchTime},
    {"NoSuchDay", "2026-02-29 10:00", TimeError::NoSuchDate},
    {"Month13", "2026-13-01 10:00", TimeError::NoSuchDate},
    {"DayZero", "2026-12-00 10:00", TimeError::NoSuchDate},
    {"Word", "soon", TimeError::NotATime},
    {"NoColon", "1230", TimeError::NotATime},
    {"OneDigitMinute", "12:3", TimeError::NotATime},
    {"TrailingColon", "12:30:", TimeError::NotATime},
    {"ThreeDigitHour", "123:00", TimeError::NotATime},
    {"LeadingSpace", " 12:30", TimeError::NotATime},
    {"TwelveHourClock", "12:30pm", at(wall(2026, 12, 15, 12, 30))},
    {"TwelveHourClockSpacedCapitalsDots", "11:30 P.M.", at(wall(2026, 12, 15, 23, 30))},
    {"TwelveHourClockHourOnly", "9am", at(wall(2026, 12, 16, 9, 0))},
    {"MidnightOnATwelveHourClock", "12:00am", at(wall(2026, 12, 16, 0, 0))},
    {"TwelveHourClockWordFirst", "pm 6:30", at(wall(2026, 12, 15, 18, 30))},
    {"ThirteenPm", "13:00pm", TimeError::NoSuchTime},
    {"ZeroAm", "0:30am", TimeError::NoSuchTime},
    {"OnlyPm", "pm", TimeError::NotATime},
    {"Negative", "-5:00", TimeError::NotATime},
    {"DateOnly", "2026-12-24", TimeError::NotATime},
    {"TwoSpaces", "2026-12-24  18:00", TimeError::NotATime},
    {"DayFirst", "24-12-2026 18:00", TimeError::NotATime},
    {"BadTimeAfterDate", "2026-12-24 25:00", TimeError::NoSuchTime},
    {"FiveDigitYear", "10000-01-01 00:00", TimeError::TooFar},
    {"RepeatedHourFirstPass", "02:30", utc(2026, 10, 25, 0, 30), RepeatedHourFirstPass},
    {"RepeatedHourSecondPassIsNotTomorrow", "02:30", utc(2026, 10, 25, 1, 30),
     RepeatedHourSecondPass},
    {"RepeatedHourSecondPassWithItsDate", "2026-10-25 02:30", utc(2026, 10, 25, 1, 30),
     RepeatedHourSecondPass},
    {"RepeatedHourBothPassed", "02:05", at(wall(2026, 10, 26, 2, 5)), RepeatedHourSecondPass},
};

// GoogleTest wants these names unique within the suite and made of letters, digits and underscores
// only.
INSTANTIATE_TEST_SUITE_P(Cases, At, ::testing::ValuesIn(AtCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A class of its own although the parameter type is the same, since a suite's tests run with every
// table instantiated for it.
class In : public ::testing::TestWithParam<Case>
{
};

// A bare number means minutes only when it stands alone: 90 is accepted, 1h30 is not. Units go
// from large to small, each at most once, so 30m1h and 1h1h are refused. Leading zeros do not
// count towards too many digits.
TEST_P(In, NamesTheMomentOrSaysWhyNot)
{
    const Case& c = GetParam();
    // Spans are elapsed time, not wall-clock arithmetic: one hour from 01:30 on 29 March reads
    // 03:30. A now on a whole second is not rounded up, so 45m from 23:00:00 ends at 23:45:00.
    EXPECT_EQ(momentIn(c.text, c.now, centralEurope), c.expected);
}

// To the second, and never less than asked: counted from the next whole
// second, 10:00:01 when it is 10:00:00.400.
const Case InCases[] = {
    {"Minutes", "45m", at(wall(2026, 12, 15, 10, 45, 1))},
    {"HoursAndMinutes", "1h30m", at(wall(2026, 12, 15, 11, 30, 1))},
    {"BareNumberIsMinutes", "90", at(wall(2026, 12, 15, 11, 30, 1))},
    {"Seconds", "90s", at(wall(2026, 12, 15, 10, 1, 31))},
    {"AllThree", "1h30m15s", at(wall(2026, 12, 15, 11, 30, 16))},
    {"Hours", "2h", at(wall(2026, 12, 15, 12, 0, 1))},
    {"DaysAndHours", "1d12h", at(wall(2026, 12, 16, 22, 0, 1))},
    {"LeadingZeros", "0045m", at(wall(2026, 12, 15, 10, 45, 1))},
    {"MinutesPastSixty", "150m", at(wall(2026, 12, 15, 12, 30, 1))},
    {"OnAWholeSecond", "45m", at(wall(2026, 12, 31, 23, 45)), at(wall(2026, 12, 31, 23))},
    {"IntoTheNewYear", "45m", at(wall(2027, 1, 1, 0, 15)), at(NewYearsEve)},
    {"AcrossTheChangeToSummerTime", "1h", at(wall(2026, 3, 29, 3, 30)), at(BeforeSummerTime)},
    {"Empty", "", TimeError::Empty},
    {"Negative", "-5m", TimeError::NotASpan},
    {"Plus", "+5m", TimeError::NotASpan},
    {"Word", "soon", TimeError::NotASpan},
    {"SpaceBeforeTheUnit", "5 m", at(wall(2026, 12, 15, 10, 5, 1))},
    {"UnitsApart", "1h 30m", at(wall(2026, 12, 15, 11, 30, 1))},
    {"UnitSpelt", "15min", at(wall(2026, 12, 15, 10, 15, 1))},
    {"UnitsSpeltInFull", "2 hours 5 minutes", at(wall(2026, 12, 15, 12, 5, 1))},
    {"NumberThenSpaceThenNumber", "1 30", TimeError::NotASpan},
    {"UnknownUnit", "5 weeks", TimeError::NotASpan},
    {"MinutesWithoutUnitAfterHours", "1h30", TimeError::NotASpan},
    {"UnitsOutOfOrder", "30m1h", TimeError::NotASpan},
    {"UnitTwice", "1h1h", TimeError::NotASpan},
    {"UnitWithoutNumber", "m", TimeError::NotASpan},
    {"Fraction", "1.5h", at(wall(2026, 12, 15, 11, 30, 1))},
    {"FractionWithAComma", "0,5m", at(wall(2026, 12, 15, 10, 0, 31))},
    {"FractionWithoutDigits", "1.h", TimeError::NotASpan},
    {"CapitalUnit", "1H", at(wall(2026, 12, 15, 11, 0, 1))},
    {"CapitalSeconds", "90S", at(wall(2026, 12, 15, 10, 1, 31))},
    {"Zero", "0", TimeError::ZeroSpan},
    {"ZeroInUnits", "0h0m", TimeError::ZeroSpan},
    {"TooManyDigits", "99999999999", TimeError::TooFar},
    {"PastThePickers", "999999999d", TimeError::TooFar},
    {"JustPastThePickers", "30m", TimeError::TooFar, at(LastEvening)},
    {"ZerosBeforeOneMinute", "0000000001", at(wall(2026, 12, 15, 10, 1, 1))},
    {"ZerosBeforeOneHour", "00000000001h", at(wall(2026, 12, 15, 11, 0, 1))},
    {"IntoTheRepeatedHour", "1h", utc(2026, 10, 25, 1, 9, 30), utc(2026, 10, 25, 0, 9, 30)},
    {"AcrossTheRepeatedHour", "90m", utc(2026, 10, 25, 1, 15), utc(2026, 10, 24, 23, 45)},
};

INSTANTIATE_TEST_SUITE_P(Cases, In, ::testing::ValuesIn(InCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The 999 ms are cut off, not rounded up to the next second.
TEST(MomentText, IsWrittenToTheSecond)
{
    EXPECT_EQ(momentText(wall(2026, 12, 24, 18, 0, 0, 999)), "2026-12-24 18:00:00");
    EXPECT_EQ(momentText(wall(2027, 1, 1, 0, 0, 5)), "2027-01-01 00:00:05");
}

TEST(InstantText, IsWrittenInUtcToTheSecondAndReadBack)
{
    EXPECT_EQ(instantText(utc(2026, 12, 24, 17, 0) + 999ms), "2026-12-24T17:00:00Z");
    EXPECT_EQ(parseInstantText("2027-01-01T00:00:05Z"), utc(2027, 1, 1, 0, 0, 5));
    // Near misses of the one accepted form: without time, seconds or Z, with a space for the T, a
    // trailing space, a numeric offset, or a day that does not exist.
    for (const char* bad :
         {"", "2027-01-01", "2027-01-01T00:00Z", "2027-01-01T00:00:05", "2027-01-01 00:00:05",
          "2027-01-01T00:00:05Z ", "2027-01-01T00:00:05+01:00", "2027-02-30T00:00:00Z", "idle"})
        EXPECT_EQ(parseInstantText(bad), std::nullopt) << bad;
}

TEST(StatusLine, GivesTheMomentAndTheTimeLeftCutToTheSecond)
{
    const WallTime christmasEve = wall(2026, 12, 24, 18);
    // Hours are written without a leading zero, minutes and seconds with two digits, and the 999
    // ms are dropped.
    EXPECT_EQ(armedLine(PowerAction::PowerOff, christmasEve, 1h + 2min + 3s + 999ms),
              "armed: shuts down at 2026-12-24 18:00:00, in 1:02:03");
    EXPECT_EQ(armedLine(PowerAction::PowerOff, christmasEve, days(2) + 5s),
              "armed: shuts down at 2026-12-24 18:00:00, in 2d 0:00:05")
        << "days from a day on";
    // One millisecond short of a day still counts in hours; the day part appears only from a full
    // day on.
    EXPECT_EQ(armedLine(PowerAction::PowerOff, christmasEve, days(1) - 1ms),
              "armed: shuts down at 2026-12-24 18:00:00, in 23:59:59");
    // A negative remainder is written as zero, not with a minus sign.
    EXPECT_EQ(armedLine(PowerAction::PowerOff, christmasEve, -3s),
              "armed: shuts down at 2026-12-24 18:00:00, in 0:00:00")
        << "a moment that has passed";
    EXPECT_EQ(idleLine(), "idle");
}

TEST(StatusLine, NamesEachAction)
{
    // The time left is the same in each row, so only the verb differs. A new action needs a row
    // here, as the loop runs over this table and not over AllPowerActions.
    const struct
    {
        PowerAction action;
        const char* line;
    } cases[] = {
        {PowerAction::PowerOff, "armed: shuts down at 2026-12-24 18:00:00, in 0:00:05"},
        {PowerAction::Reboot, "armed: restarts at 2026-12-24 18:00:00, in 0:00:05"},
        {PowerAction::Suspend, "armed: suspends at 2026-12-24 18:00:00, in 0:00:05"},
        {PowerAction::Hibernate, "armed: hibernates at 2026-12-24 18:00:00, in 0:00:05"},
        {PowerAction::LogOut, "armed: logs out at 2026-12-24 18:00:00, in 0:00:05"},
        {PowerAction::Lock, "armed: locks at 2026-12-24 18:00:00, in 0:00:05"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(armedLine(each.action, wall(2026, 12, 24, 18), 5s), each.line);
}

TEST(ActionNames, ReadBackAsTheCommandLineWritesThem)
{
    // Runs over AllPowerActions, so an action added there is checked for a name that reads back to
    // itself.
    for (PowerAction action : AllPowerActions)
        EXPECT_EQ(actionNamed(actionName(action)), action) << actionName(action);
    // Names have to match exactly: other capitals, a trailing space or an everyday synonym give no
    // action.
    for (const char* unknown : {"", "shutdown", "PowerOff", "sleep", "reboot "})
        EXPECT_EQ(actionNamed(unknown), std::nullopt) << unknown;
}

} // namespace
} // namespace sd
