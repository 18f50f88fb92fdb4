/*
 * Checks the rules that start a power action on a condition instead of a set time, and the text
 * that goes with them. IdleRule and QuietRule are armed and then fed one reading per tick; the
 * tables list the readings beside the expected answers, with an empty optional for a reading that
 * failed. The text tests cover reading and writing rates, the waiting lines, and requests that are
 * written by triggerRequest and read back by readTriggerRequest.
 */
#include "countdown/rules/TriggerRules.h"

#include "countdown/rules/TriggerText.h"
#include "support/DatesAndPrinters.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace sd {
namespace {

using namespace std::chrono_literals;
using Change = IdleRule::Change;

// The idle time read at each tick, once a second, and what the rule says.
struct IdleCase
{
    const char* name;
    // An empty entry is a tick at which the idle time could not be read.
    std::vector<std::optional<int>> idleSeconds;
    std::vector<Change> expected;
};

void PrintTo(const IdleCase& c, std::ostream* os)
{
    *os << c.name;
}

class IdleRuleTest : public ::testing::TestWithParam<IdleCase>
{
};

// Short names let a row of answers be read against its idle times position by position.
constexpr auto N = Change::Nothing;
constexpr auto R = Change::Reached;
constexpr auto I = Change::Interrupted;

// With a threshold of 5 s, idle times 5, 6, 0, 1, 5 give reached, nothing, interrupted, nothing,
// reached: the drop to 0 is reported because the rule had fired, and it also makes the rule ready
// again. A drop before the threshold is reached gives no change. A missing reading neither fires
// nor interrupts.
TEST_P(IdleRuleTest, ReachesOnceAndWaitsAgainAfterInput)
{
    IdleRule rule(5s);
    rule.arm();
    std::vector<Change> changes;
    // An empty reading is handed on as such; turning it into zero seconds would look like fresh
    // input.
    for (const std::optional<int> idle : GetParam().idleSeconds)
        changes.push_back(
            rule.tick(idle ? std::optional(std::chrono::seconds(*idle)) : std::nullopt));
    EXPECT_EQ(changes, GetParam().expected);
}

// GoogleTest builds test names from the lambda's result, so case names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ticks, IdleRuleTest,
    ::testing::Values(
        IdleCase{"FiresAtTheThreshold", {3, 4, 5, 6, 7}, {N, N, R, N, N}},
        IdleCase{"InputBeforeTheThresholdStartsOver",
                 {3, 4, 0, 1, 2, 3, 4, 5},
                 {N, N, N, N, N, N, N, R}},
        IdleCase{"InputAfterFiringInterruptsThenFiresAgain", {5, 6, 0, 1, 5}, {R, N, I, N, R}},
        IdleCase{"AlreadyIdleLongerAtGoFiresAtOnce", {600, 601}, {R, N}},
        IdleCase{
            "NoReadingChangesNothing", {4, std::nullopt, 5, std::nullopt, 6}, {N, N, R, N, N}}),
    [](const auto& info) { return std::string(info.param.name); });

// The received-byte counter read at a time (seconds after the start), and
// whether the rule reached its quiet time there.
struct Reading
{
    double at;
    // A running total, not a rate; the rule has to work from the difference between two readings.
    std::optional<std::uint64_t> bytes;
};

struct QuietCase
{
    const char* name;
    std::vector<Reading> readings;
    // The index of the reading at which the rule fires, if any.
    std::optional<std::size_t> firesAt;
};

void PrintTo(const QuietCase& c, std::ostream* os)
{
    *os << c.name;
}

class QuietRuleTest : public ::testing::TestWithParam<QuietCase>
{
};

// Quiet for 4 s below 1000 B/s.
TEST_P(QuietRuleTest, FiresOnceWhenQuietLongEnough)
{
    QuietRule rule(4s, 1000);
    rule.arm();
    const UtcTime start = UtcTime(test::wall(2026, 12, 15, 22).time_since_epoch());
    std::optional<std::size_t> fired;
    int firings = 0;
    for (std::size_t i = 0; i < GetParam().readings.size(); ++i) {
        const Reading& reading = GetParam().readings[i];
        // Scaled to milliseconds before the cast, so a reading time with a fraction, such as 1.5,
        // would not lose it.
        const auto at = start + std::chrono::milliseconds(std::int64_t(reading.at * 1000));
        if (rule.tick(at, reading.bytes)) {
            ++firings;
            // Keeps the first index, while the counter goes on to catch a second firing.
            if (!fired)
                fired = i;
        }
    }
    EXPECT_EQ(fired, GetParam().firesAt);
    EXPECT_LE(firings, 1) << "one firing per armed period";
}

INSTANTIATE_TEST_SUITE_P(
    Readings, QuietRuleTest,
    ::testing::Values(
        QuietCase{"FiresAtTheThreshold",
                  {{0, 0}, {1, 500}, {2, 1000}, {3, 1500}, {4, 2000}, {5, 2500}},
                  4},
        QuietCase{"TrafficResetsTheQuietTime",
                  {{0, 0}, {1, 0}, {2, 0}, {3, 5000}, {4, 5000}, {5, 5000}, {6, 5000}, {7, 5000}},
                  7},
        QuietCase{"ARateAtTheLimitIsTraffic",
                  {{0, 0}, {1, 1000}, {2, 2000}, {3, 3000}, {4, 4000}, {5, 5000}},
                  std::nullopt},
        QuietCase{
            "ACounterGoingBackwardsIsTraffic",
            {{0, 9000}, {1, 9000}, {2, 9000}, {3, 100}, {4, 100}, {5, 100}, {6, 100}, {7, 100}},
            7},
        QuietCase{
            "ALongGapCreditsNothing", {{0, 0}, {1, 0}, {61, 0}, {62, 0}, {63, 0}, {64, 0}}, 5},
        QuietCase{"AMissingReadingCreditsNothing",
                  {{0, 0}, {1, 0}, {2, std::nullopt}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
                  6},
        QuietCase{"StaysQuietAfterwardsAndFiresOnce",
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}},
                  4},
        QuietCase{"AClockSetBackCreditsNothing",
                  {{10, 0}, {11, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}},
                  5}),
    [](const auto& info) { return std::string(info.param.name); });

// The first reading after arming is just a base for the next difference. The tick at 3 s therefore
// adds nothing, 4 s makes one second and 5 s the required two. Had the reading at 2 s survived
// arm(), the rule would fire at 4 s.
TEST(QuietRule, ArmingAgainStartsAFreshPeriod)
{
    QuietRule rule(2s, 1000);
    const UtcTime start = UtcTime(test::wall(2026, 12, 15, 22).time_since_epoch());
    rule.arm();
    for (int s = 0; s <= 2; ++s)
        rule.tick(start + std::chrono::seconds(s), 0);
    ASSERT_TRUE(rule.reached());
    rule.arm();
    EXPECT_EQ(rule.quietFor(), 0ms);
    EXPECT_FALSE(rule.tick(start + 3s, 0));
    EXPECT_FALSE(rule.tick(start + 4s, 0));
    EXPECT_TRUE(rule.tick(start + 5s, 0));
}

// Units are multiples of 1024 whatever their spelling or case, so 20kB is 20480 and 1.5M is 1.5 *
// 1048576 = 1572864; "bps" is also taken as bytes. A bare number, a unit without a number, a
// negative value and GiB are refused.
TEST(TriggerText, ReadsRates)
{
    struct Case
    {
        const char* text;
        std::optional<std::uint64_t> rate;
    };
    const Case cases[] = {
        {"10KiB/s", 10240},    {"10 KiB/s", 10240},      {"512B", 512},
        {"512 b/s", 512},      {"1.5M", 1572864},        {"2MiB/s", 2097152},
        {"20kB", 20480},       {"8kbps", 8192},          {"10", std::nullopt},
        {"KiB", std::nullopt}, {"10 GiB", std::nullopt}, {"", std::nullopt},
        {"-5K", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readRate(c.text), c.rate) << c.text;
}

TEST(TriggerText, WritesSpansAndRates)
{
    EXPECT_EQ(spanText(30min), "30m");
    EXPECT_EQ(spanText(90min), "1h30m");
    EXPECT_EQ(spanText(90s), "1m30s");
    EXPECT_EQ(spanText(std::chrono::hours(25)), "1d1h");
    EXPECT_EQ(rateText(512), "512 B/s");
    EXPECT_EQ(rateText(10240), "10 KiB/s");
    // 3277 / 1024 is about 3.2002, shown with one decimal; the whole 10 KiB above has none.
    EXPECT_EQ(rateText(3277), "3.2 KiB/s");
    EXPECT_EQ(rateText(1572864), "1.5 MiB/s");
}

// The measured time is cut to whole seconds, so 12 min 5.3 s reads 0:12:05. Lines for a process or
// program leave the time out, and an empty time is put into words instead of being shown as zero.
TEST(TriggerText, WritesTheWaitingStateLines)
{
    EXPECT_EQ(waitingLine(PowerAction::PowerOff, idleTrigger(30min), 12min + 5s + 300ms),
              "waiting: shuts down when idle for 30m, idle for 0:12:05");
    EXPECT_EQ(waitingLine(PowerAction::Suspend, quietTrigger(10min, 10240), 4min),
              "waiting: suspends when the network is below 10 KiB/s for 10m, quiet for 0:04:00");
    EXPECT_EQ(waitingLine(PowerAction::Reboot, processTrigger(4321), 0ms),
              "waiting: restarts when process 4321 ends");
    EXPECT_EQ(waitingLine(PowerAction::Lock, programTrigger("render farm"), 0ms),
              "waiting: locks when render farm ends");
    EXPECT_EQ(waitingLine(PowerAction::PowerOff, idleTrigger(30min), std::nullopt),
              "waiting: shuts down when idle for 30m, the idle time cannot be read");
}

TEST(TriggerText, TriggersTravelToTheRunningWindowWhole)
{
    // The first entry spells out std::pair so that the element type can be deduced; the bare
    // braces after it rely on that.
    for (const auto& [trigger, action] : {std::pair{idleTrigger(30min), PowerAction::PowerOff},
                                          {quietTrigger(10min, 51200), PowerAction::Hibernate},
                                          {processTrigger(4321), PowerAction::Reboot},
                                          {programTrigger("render farm 2"), PowerAction::LogOut}}) {
        const std::string text = triggerRequest(trigger, action);
        const auto read = readTriggerRequest(text);
        // Ends the test here on failure, because the next lines dereference the optional.
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(read->first, trigger) << text;
        EXPECT_EQ(read->second, action) << text;
    }
    // Near misses must be refused whole, including a zero time and a surplus number at the end.
    // 9223372036854776 s would be 9223372036854776000 ms, just above the signed 64-bit maximum of
    // 9223372036854775807.
    for (const char* bad :
         {"", "poweroff", "shutdown idle 60", "poweroff idle", "poweroff idle 0", "poweroff idle x",
          "poweroff quiet 60", "poweroff exits -3", "poweroff named", "poweroff idle 60 70",
          // A rate of nothing is never undercut; more seconds than milliseconds hold.
          "poweroff quiet 60 0", "poweroff idle 9223372036854776",
          "poweroff quiet 9223372036854776 10240"})
        EXPECT_FALSE(readTriggerRequest(bad).has_value()) << bad;
}

} // namespace
} // namespace sd
