/*
 * Checks the conversions between a date-time, held as a count of days with the time of day as its
 * fraction, and calendar dates, clock fields, text and wall times. Day 0 is 30 December 1899. Test
 * values are mostly put together from daysFromCivil for the day and at for the fraction, so a
 * fault in daysFromCivil shows up in later tests as well.
 */
#include "platform/core/DateTime.h"

#include "countdown/rules/StoredLayout.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace sd {
namespace {

// Gives a clock time as a fraction of a day: at(12, 0, 0) is 43,200,000 ms over the day's
// 86,400,000, or 0.5.
TDateTime at(int h, int m, int s, int ms = 0)
{
    return (h * 3'600'000.0 + m * 60'000.0 + s * 1000.0 + ms) / MsPerDay;
}

TEST(CivilDays, KnownDaysAndRoundTrip)
{
    EXPECT_EQ(daysFromCivil({1899, 12, 30}), 0);
    EXPECT_EQ(daysFromCivil({1970, 1, 1}), UnixEpochDay);
    EXPECT_EQ(daysFromCivil({2003, 4, 6}), 37717);
    EXPECT_EQ(daysFromCivil({1899, 12, 29}), -1);
    // Runs from about 1,900 years before day 0 to about 8,200 after it. The step is prime, so the
    // samples do not settle on one weekday or one place in the leap-year cycle.
    for (std::int64_t day = -700'000; day <= 3'000'000; day += 997)
        EXPECT_EQ(daysFromCivil(civilFromDays(day)), day) << day;
    EXPECT_EQ(civilFromDays(daysFromCivil({2024, 2, 29}) + 1), (CivilDate{2024, 3, 1}));
    // 2100 divides by 100 but not by 400, so it has no 29 February.
    EXPECT_EQ(civilFromDays(daysFromCivil({2100, 2, 28}) + 1), (CivilDate{2100, 3, 1}));
}

TEST(TimeFields, FollowRoundingAndMagnitudeRules)
{
    struct Case
    {
        TDateTime value;
        int hour, minute, second, ms;
    };
    // The fourth value is 86,399,999.6 ms, which rounds to 86,400,000, a full day, and so reads as
    // midnight in all four fields instead of as hour 24. For -1.25 the fraction 0.25 gives 6
    // hours, counted forward.
    const Case cases[] = {
        {0.5, 12, 0, 0, 0},
        {StoredLayout::PickerValue, 15, 23, 4, 500}, // the layout's stored value
        {at(23, 59, 59, 999), 23, 59, 59, 999},      // milliseconds are dropped, not rounded
        {1.0 - 0.4 / MsPerDay, 0, 0, 0, 0},          // rounds up into the next day
        {-1.25, 6, 0, 0, 0},                         // the sign plays no part
        {-at(0, 0, 5), 0, 0, 5, 0},
        {100000.0 + at(1, 2, 3), 1, 2, 3, 0}, // whole days play no part
    };
    for (const Case& c : cases) {
        const TimeFields f = timeFields(c.value);
        EXPECT_EQ(f.hour, c.hour) << c.value;
        EXPECT_EQ(f.minute, c.minute) << c.value;
        EXPECT_EQ(f.second, c.second) << c.value;
        EXPECT_EQ(f.millisecond, c.ms) << c.value;
    }
}

// The field is what remains after whole seconds: 42188 ms is 42 s and 188 ms, 126562 ms is 2 min 6
// s and 562 ms. Rounding halves upwards would give 563 for the second.
TEST(TimeFields, TiesRoundToEven)
{
    // 1/2048 and 3/2048 of a day are exact doubles lying on half milliseconds:
    // 42187.5 ms rounds up to the even 42188, 126562.5 ms down to 126562.
    EXPECT_EQ(timeFields(1.0 / 2048).millisecond, 188);
    EXPECT_EQ(timeFields(3.0 / 2048).millisecond, 562);
}

TEST(Formatting, PatternsOfThePrograms)
{
    const TDateTime v = daysFromCivil({2005, 3, 7}) + at(4, 5, 6);
    EXPECT_EQ(civilFromDays(static_cast<std::int64_t>(dateOf(v))), (CivilDate{2005, 3, 7}));
    EXPECT_EQ(formatHour(v), "4");
    EXPECT_EQ(formatMinute(v), "5");
    EXPECT_EQ(formatSecond(v), "6");
    // formatTime pads each field to two digits, unlike the single-field functions above. In the
    // next check 999 ms are dropped and do not carry into the seconds.
    EXPECT_EQ(formatTime(v, ":"), "04:05:06");
    EXPECT_EQ(formatTime(at(0, 0, 0, 999), "."), "00.00.00");
    EXPECT_EQ(formatTime(-at(23, 0, 0), ":"), "23:00:00");
}

TEST(DateAndTimeParts, SplitAndCombineBySign)
{
    EXPECT_EQ(dateOf(StoredLayout::PickerValue), 37717.0);
    EXPECT_NEAR(timeOf(StoredLayout::PickerValue), 0.6410243056, 1e-9);
    EXPECT_EQ(dateOf(-1.25), -1.0);
    EXPECT_EQ(timeOf(-1.25), 0.25);
    // The time moves away from zero on either side: with a negative date it is subtracted, -1 -
    // 0.25 = -1.25, and with a positive one added.
    EXPECT_EQ(combine(-1.0, 0.25), -1.25);
    EXPECT_EQ(combine(3.0, 0.25), 3.25);
}

TEST(WallMs, RoundTripsThroughDateTime)
{
    using std::chrono::milliseconds;
    // The epoch and its neighbours, the last millisecond of a day, a value with odd milliseconds,
    // and midnight on 1 January 1900. A double near day 46,000 still resolves less than a
    // thousandth of a millisecond, so rounding recovers the exact count.
    const std::int64_t samples[] = {0, 1, -1, 86'399'999, 1'765'000'123'456, -2'208'988'800'000};
    for (std::int64_t ms : samples)
        EXPECT_EQ(toWallTime(fromWallTime(WallTime(milliseconds(ms)))).time_since_epoch().count(),
                  ms)
            << ms;
    EXPECT_EQ(toWallTime(daysFromCivil({1970, 1, 2}) + 0.5).time_since_epoch().count(),
              MsPerDay + MsPerDay / 2);
}

TEST(ParseInt, AcceptsDecimalsAndRejectsTheRest)
{
    EXPECT_EQ(parseInt("05"), 5);
    EXPECT_EQ(parseInt("-12"), -12);
    EXPECT_EQ(parseInt("23"), 23);
    // A number too large for an int throws the same invalid_argument as text that is no number, so
    // callers have one type to catch.
    for (const char* bad : {"", "x", "1x", " 1", "99999999999"})
        EXPECT_THROW(parseInt(bad), std::invalid_argument) << bad;
}

} // namespace
} // namespace sd
