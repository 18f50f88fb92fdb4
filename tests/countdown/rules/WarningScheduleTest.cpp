#include "countdown/rules/WarningSchedule.h"

#include "support/DatesAndPrinters.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace sd {
namespace {

using namespace std::chrono_literals;
using Action = WarningSchedule::Action;

const UtcTime Moment = UtcTime(test::wall(2026, 12, 15, 22).time_since_epoch());

// A tick a few milliseconds into the second that starts `seconds` before the
// moment, as the window's timer brings them.
UtcTime tickAt(int seconds)
{
    return Moment - (std::chrono::seconds(seconds) - 4ms);
}

struct Step
{
    int secondsBefore;
    Action action;
    WarningStage stage = WarningStage::None;
    friend bool operator==(const Step&, const Step&) = default;
};

void PrintTo(const Step& s, std::ostream* os)
{
    static const char* const actions[] = {"nothing", "show", "withdraw"};
    static const char* const stages[] = {"none", "early", "last"};
    *os << "{" << s.secondsBefore << " s before: " << actions[static_cast<int>(s.action)] << " "
        << stages[static_cast<int>(s.stage)] << "}";
}

// Ticks once a second from armedSecondsBefore - 1 down to two seconds past the
// moment (the tick "0 s before" falls just after it); the steps where
// something happens.
std::vector<Step> run(WarningSchedule& schedule, int armedSecondsBefore, int requestedAt = -100)
{
    std::vector<Step> steps;
    for (int s = armedSecondsBefore - 1; s >= -2; --s) {
        const Action action = schedule.tick(tickAt(s), Moment);
        if (action != Action::Nothing)
            steps.push_back({s, action, schedule.stage()});
        if (s == requestedAt)
            schedule.requested();
    }
    return steps;
}

struct ScheduleCase
{
    const char* name;
    int armedSecondsBefore;
    std::vector<Step> steps;
};

void PrintTo(const ScheduleCase& c, std::ostream* os)
{
    *os << c.name;
}

class WarningTimes : public ::testing::TestWithParam<ScheduleCase>
{
};

TEST_P(WarningTimes, EachWarningComesOnceAtItsTick)
{
    WarningSchedule schedule;
    schedule.arm();
    EXPECT_EQ(run(schedule, GetParam().armedSecondsBefore), GetParam().steps);
}

// Nobody asks for the shutdown here: a moment that passes takes its warning away.
const ScheduleCase ScheduleCases[] = {
    {"ArmedFarAhead",
     3600,
     {{300, Action::Show, WarningStage::Early},
      {60, Action::Show, WarningStage::Last},
      {0, Action::Withdraw}}},
    {"ArmedWithThreeMinutesLeft",
     180,
     {{179, Action::Show, WarningStage::Early},
      {60, Action::Show, WarningStage::Last},
      {0, Action::Withdraw}}},
    {"ArmedWithHalfAMinuteLeft",
     30,
     {{29, Action::Show, WarningStage::Last}, {0, Action::Withdraw}}},
    {"ArmedAfterTheMoment", 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WarningTimes, ::testing::ValuesIn(ScheduleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WarningScheduleTest, NothingMoreOnceTheRequestHasGone)
{
    WarningSchedule schedule;
    schedule.arm();
    const std::vector<Step> expected = {{179, Action::Show, WarningStage::Early},
                                        {60, Action::Show, WarningStage::Last}};
    EXPECT_EQ(run(schedule, 180, 1), expected);
    EXPECT_FALSE(schedule.shown());
}

TEST(WarningScheduleTest, AMovedMomentIsPlannedAfresh)
{
    WarningSchedule schedule;
    schedule.arm();
    ASSERT_EQ(schedule.tick(tickAt(30), Moment), Action::Show);
    ASSERT_EQ(schedule.stage(), WarningStage::Last);

    // Two minutes later: the early warning again, for the new moment.
    const UtcTime later = Moment + 2min;
    EXPECT_EQ(schedule.tick(tickAt(29), later), Action::Show);
    EXPECT_EQ(schedule.stage(), WarningStage::Early);
    EXPECT_EQ(schedule.tick(tickAt(28), later), Action::Nothing);

    // An hour later: nothing to warn of yet, so what stands goes, once.
    const UtcTime farOff = Moment + 1h;
    EXPECT_EQ(schedule.tick(tickAt(27), farOff), Action::Withdraw);
    EXPECT_EQ(schedule.tick(tickAt(26), farOff), Action::Nothing);
    EXPECT_FALSE(schedule.shown());
}

TEST(WarningScheduleTest, AMomentChosenAfterTheRequestIsWarnedOfAgain)
{
    WarningSchedule schedule;
    schedule.arm();
    ASSERT_EQ(schedule.tick(tickAt(30), Moment), Action::Show);
    schedule.requested();
    EXPECT_EQ(schedule.tick(tickAt(29), Moment), Action::Nothing);
    EXPECT_EQ(schedule.tick(tickAt(28), Moment + 3min), Action::Show);
    EXPECT_EQ(schedule.stage(), WarningStage::Early);
}

TEST(WarningScheduleTest, StopAndANewGoStartAfresh)
{
    WarningSchedule schedule;
    schedule.arm();
    ASSERT_EQ(schedule.tick(tickAt(30), Moment), Action::Show);
    schedule.disarm();
    EXPECT_FALSE(schedule.shown());
    schedule.arm();
    EXPECT_EQ(schedule.tick(tickAt(29), Moment), Action::Show);
    EXPECT_EQ(schedule.stage(), WarningStage::Last);
}

} // namespace
} // namespace sd
