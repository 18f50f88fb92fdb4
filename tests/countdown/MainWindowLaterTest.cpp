// "10 more minutes" from a warning: the window's pickers take the moment ten
// minutes later, across midnight, the year's end and the changes of the
// clock; the window stays armed, the moment put off is never asked for and
// the new one is, once.
#include "platform/clock/QtDates.h"
#include "support/RecordingWarning.h"
#include "support/WindowFixture.h"

#include <ostream>

namespace sd::test {
namespace {

class LaterTest : public WindowTest
{
protected:
    void SetUp() override
    {
        closeWindow();
        openWindow(shutdown, warning);
        ASSERT_TRUE(show());
    }

    void TearDown() override { closeWindow(); }

    RecordingWarning warning;
};

struct LaterCase
{
    const char* name;
    TDateTime moment;
    TDateTime later;
};

void PrintTo(const LaterCase& c, std::ostream* os)
{
    *os << c.name;
}

class PutOff : public LaterTest, public ::testing::WithParamInterface<LaterCase>
{
};

// The window's zone is Central European time (FakeTime): summer time begins
// at 02:00 on 29 March 2026 and ends at 03:00 on 25 October 2026.
const LaterCase LaterCases[] = {
    {"SameDay", localValue(2026, 12, 15, 22, 0, 0), localValue(2026, 12, 15, 22, 10, 0)},
    {"AcrossMidnight", localValue(2026, 12, 15, 23, 55, 30), localValue(2026, 12, 16, 0, 5, 30)},
    {"AcrossTheMonthsEnd", localValue(2027, 2, 28, 23, 59, 59), localValue(2027, 3, 1, 0, 9, 59)},
    {"AcrossTheYearsEnd", localValue(2026, 12, 31, 23, 58, 0), localValue(2027, 1, 1, 0, 8, 0)},
    // Ten minutes of time: the clock skips an hour on the way.
    {"IntoSummerTime", localValue(2026, 3, 29, 1, 55, 0), localValue(2026, 3, 29, 3, 5, 0)},
    // 02:55 summer time, ten minutes on, is 02:05 winter time, the second
    // pass of that reading: the countdown keeps the instant, not the reading,
    // which would stand for the first pass, an hour early.
    {"InTheRepeatedHour", localValue(2026, 10, 25, 2, 55, 0), localValue(2026, 10, 25, 2, 5, 0)},
};

TEST_P(PutOff, BothPickersTakeTheLaterMomentAndOnlyItIsAskedFor)
{
    const LaterCase& c = GetParam();
    setShutdown(c.moment);
    const UtcTime old = utc(c.moment);
    time.set(old - 90s);
    goButton()->click();
    tickAt(old - 58s);
    warning.chooseLater();

    EXPECT_EQ(shutdownMoment(), c.later);
    EXPECT_EQ(toQDate(shutdownDate()->value()), toQDate(c.later));
    EXPECT_EQ(toQTime(shutdownTime()->value()), toQTime(c.later));
    EXPECT_TRUE(countdown->isArmed());
    EXPECT_FALSE(goButton()->isEnabled());

    const UtcTime due = old + Countdown::PostponeStep;
    EXPECT_EQ(countdown->moment(), due);
    for (UtcTime t = old - 57s + 4ms; t <= due + 2s; t += 1s) {
        tickAt(t);
        if (t < due - 1s) {
            ASSERT_EQ(shutdown.requests, 0) << "asked " << (due - t).count() << " ms early";
        }
    }
    EXPECT_EQ(shutdown.requests, 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, PutOff, ::testing::ValuesIn(LaterCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaterTest, AChoiceFromAWarningOfAnEndedPeriodMovesNothing)
{
    const TDateTime moment = localValue(2026, 12, 15, 22, 0, 0);
    setShutdown(moment);
    time.set(utc(moment) - 90s);
    goButton()->click();
    stopButton()->click();
    warning.chooseLater();
    EXPECT_EQ(shutdownMoment(), moment);
    EXPECT_FALSE(countdown->isArmed());
}

TEST_F(LaterTest, ChosenTwiceItIsTwentyMinutes)
{
    setShutdown(localValue(2026, 12, 15, 22, 0, 0));
    time.set(utc(localValue(2026, 12, 15, 21, 58, 0)));
    goButton()->click();
    warning.chooseLater();
    warning.chooseLater();
    EXPECT_EQ(shutdownMoment(), localValue(2026, 12, 15, 22, 20, 0));
}

} // namespace
} // namespace sd::test
