// The countdown armed for a trigger other than a clock time, with stand-ins
// for what it watches, on a replaced clock: it waits, fires once, warns of
// why, and acts a minute later unless stopped, put off or, for idleness,
// interrupted by input.
#include "countdown/Countdown.h"
#include "platform/request/WarningText.h"
#include "support/DatesAndPrinters.h"
#include "support/FakeTime.h"
#include "support/FakeWatchers.h"
#include "support/RecordingRequest.h"
#include "support/RecordingWarning.h"

#include <gtest/gtest.h>
#include <vector>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

// Steps a countdown by hand through arming, waiting, firing and acting. A test arms it with a
// trigger, changes what the fake watchers report, moves the fake clock and then ticks; the results
// are read from the countdown itself and from the lists kept by the recording request and warning.
// Idleness, traffic and named programs are noticed at a tick, while the end of a watched process
// is signalled and fires without one. The fake values do not follow the clock, so a test that
// moves time on must also set the idle time or byte count that goes with it.
class CountdownTriggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A few milliseconds into the second, as the ticks fall.
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 10, 0, 0)) + 4ms);
        countdown.setWatchers(fake.watchers());
    }

    // A second later, with the idle time and the byte counter the test gives.
    void tickAfter(std::chrono::milliseconds span = 1s)
    {
        // The clock moves first, because the tick judges by the time it finds.
        time.advance(span);
        countdown.tick();
    }

    // Armed for idleness, and idle until it fires.
    void fireIdle(PowerAction action = PowerAction::PowerOff)
    {
        ASSERT_TRUE(countdown.armWhen(idleTrigger(5min), action));
        // Exactly the armed length: reaching it is enough to fire. One tick does it, since the
        // idle time is taken from the watcher and not counted up from ticks.
        fake.idle.idle = 5min;
        tickAfter();
        ASSERT_FALSE(countdown.isWaiting());
    }

    // The order of these members matters: the dates are built on the clock, and the countdown on
    // the dates, the request and the warning, so each has to be declared before what uses it.
    FakeTime time;
    DateServices dates{time};
    RecordingRequest request{RecordingRequest::BlockersAnswer::AtOnce};
    RecordingWarning warning;
    Countdown countdown{dates, request, warning};
    FakeWatchers fake;
};

TEST_F(CountdownTriggerTest, IdleWaitsWithoutAMomentUntilTheTimeIsReached)
{
    ASSERT_TRUE(countdown.armWhen(idleTrigger(5min), PowerAction::PowerOff));
    EXPECT_TRUE(countdown.isArmed());
    EXPECT_TRUE(countdown.isWaiting());
    // The last value is one second short of the 300 s armed for.
    for (const std::chrono::milliseconds idle : {60s, 180s, 299s}) {
        fake.idle.idle = idle;
        tickAfter();
        EXPECT_TRUE(countdown.isWaiting());
        // Only a second of clock time passes per tick, yet the progress is 60, 180 and 299 s: it
        // is the watcher's idle time, not the time since arming.
        EXPECT_EQ(countdown.waitProgress(), idle);
        EXPECT_FALSE(countdown.hasMissed()) << "waiting has no moment to miss";
    }
    EXPECT_TRUE(warning.notices.empty());
    // At least three, not exactly: arming may read the idle time as well.
    EXPECT_GE(fake.idle.refreshes, 3) << "read afresh at each tick";
    fake.idle.idle = 5min;
    tickAfter();
    EXPECT_FALSE(countdown.isWaiting());
    // The moment is a whole second. This fourth tick falls at 10:00:04.004, the 4 ms are dropped,
    // and the moment is 10:01:04.
    EXPECT_EQ(countdown.moment(), std::chrono::floor<std::chrono::seconds>(time.now()) + 1min);
}

// Fired by each trigger, the warning comes at once, as the last one, and says
// why and what happens; the action goes out on the tick a minute later.
struct FiringCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    PowerAction action;
    TriggerKind kind;
    // Both texts are looked for as parts of the warning's body, so they need not be the whole of
    // it.
    const char* why;
    const char* what;
};

// GoogleTest finds this by the argument's namespace and prints the name in its messages; without
// it a case would show as raw bytes.
void PrintTo(const FiringCase& c, std::ostream* os)
{
    *os << c.name;
}

class FiringTest : public CountdownTriggerTest, public ::testing::WithParamInterface<FiringCase>
{
};

TEST_P(FiringTest, WarnsWhyAtOnceAndActsAMinuteLater)
{
    const FiringCase& c = GetParam();
    // Taken before arming, as the limit for the wait on a program's end below.
    const UtcTime startedAt = time.now();
    switch (c.kind) {
    case TriggerKind::Idle:
        fireIdle(c.action);
        break;
    case TriggerKind::NetworkQuiet: {
        ASSERT_TRUE(countdown.armWhen(quietTrigger(3s, 1000), c.action));
        // Traffic goes on at 100 bytes a tick, below the 1000 given, and still counts as quiet, so
        // the third tick completes the 3 s.
        for (int s = 0; s < 3; ++s) {
            *fake.bytes += 100;
            tickAfter();
        }
        break;
    }
    case TriggerKind::ProgramEnd: {
        // The program has to be running when the countdown is armed, or arming is refused; only
        // then is it taken away.
        fake.programs = {{4321, QStringLiteral("render"), {}}};
        ASSERT_TRUE(countdown.armWhen(programTrigger("render"), c.action));
        fake.programs = {};
        // The end is believed only after a grace without the program, so several ticks are needed.
        // The limit of a minute keeps a trigger that never fires from looping for ever; the
        // assertion after the switch then reports it.
        while (countdown.isWaiting() && time.now() < startedAt + 1min)
            tickAfter();
        break;
    }
    // No case uses a clock time, which is armed by another call.
    case TriggerKind::Time:
        FAIL();
    }
    ASSERT_FALSE(countdown.isWaiting());
    ASSERT_EQ(warning.notices.size(), 1u);
    const WarningNotice& notice = warning.notices.front();
    EXPECT_TRUE(notice.last);
    EXPECT_EQ(notice.trigger, c.kind);
    const QString body = warningBody(notice);
    EXPECT_TRUE(body.contains(QLatin1String(c.why))) << body.toStdString();
    EXPECT_TRUE(body.contains(QLatin1String(c.what))) << body.toStdString();

    const UtcTime moment = countdown.moment();
    // Stops one tick short of the moment. Fired by idleness at 10:00:01.004, the moment is
    // 10:01:01; the last tick here is at 10:01:00.004, as the next would already be past it.
    while (time.now() + 1s < moment) {
        tickAfter();
        ASSERT_TRUE(request.actions.empty()) << "not before the minute is out";
    }
    time.set(moment + 4ms);
    countdown.tick();
    // Comparing the whole list also rules out a second request.
    EXPECT_EQ(request.actions, std::vector<PowerAction>{c.action});
    EXPECT_EQ(warning.notices.size(), 1u) << "one firing, one warning";
}

// Idleness comes twice with different actions: the reason stays the same while the words for what
// happens change.
INSTANTIATE_TEST_SUITE_P(
    Triggers, FiringTest,
    ::testing::Values(
        FiringCase{"IdlePowersOff", PowerAction::PowerOff, TriggerKind::Idle,
                   "Nobody has used the computer for 5 minutes.", "powers off in 1 minute"},
        FiringCase{"IdleLocks", PowerAction::Lock, TriggerKind::Idle,
                   "Nobody has used the computer for 5 minutes.", "The screen locks in"},
        FiringCase{"QuietSuspends", PowerAction::Suspend, TriggerKind::NetworkQuiet,
                   "The network has been quiet for 3 seconds: the download seems finished.",
                   "goes to sleep in"},
        FiringCase{"ProgramEndRestarts", PowerAction::Reboot, TriggerKind::ProgramEnd,
                   "render has ended.", "restarts in 1 minute"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CountdownTriggerTest, InputInTheLastMinuteStopsItAndItWaitsAgain)
{
    fireIdle();
    ASSERT_EQ(warning.notices.size(), 1u);
    // Compared as a difference, since firing may have withdrawn something already.
    const int withdrawn = warning.withdrawals;
    // An idle time that has fallen from 5 minutes to 20 s can only mean input since the firing.
    fake.idle.idle = 20s;
    tickAfter();
    fake.idle.idle = 1s;
    tickAfter();
    EXPECT_TRUE(countdown.isWaiting());
    EXPECT_TRUE(countdown.isArmed());
    EXPECT_GT(warning.withdrawals, withdrawn);
    // Two of the 60 s to the old moment are gone, so 90 ticks lead well past it. The idle time
    // climbs from 2 to 91 s, too short to fire again.
    for (int s = 0; s < 90; ++s) {
        fake.idle.idle = std::chrono::seconds(2 + s);
        tickAfter();
    }
    EXPECT_TRUE(request.actions.empty()) << "the old moment passes unasked";
    EXPECT_TRUE(countdown.isWaiting());

    fake.idle.idle = 5min;
    tickAfter();
    EXPECT_FALSE(countdown.isWaiting()) << "and fires again once idle long enough";
    EXPECT_EQ(warning.notices.size(), 2u);
}

TEST_F(CountdownTriggerTest, StopAndTenMoreMinutesWorkOnAFiredTrigger)
{
    fireIdle();
    const UtcTime moment = countdown.moment();
    countdown.postpone();
    EXPECT_EQ(countdown.moment(), moment + Countdown::PostponeStep);
    time.set(moment + 4ms);
    // Grown by the minute that the clock was moved; a lower value than before would read as input
    // and stop the countdown for another reason.
    fake.idle.idle = 6min;
    countdown.tick();
    EXPECT_TRUE(request.actions.empty());

    countdown.disarm();
    EXPECT_FALSE(countdown.isArmed());
    // Stopping ends the trigger altogether, unlike input, after which it waits again.
    EXPECT_FALSE(countdown.isWaiting());
    time.set(moment + Countdown::PostponeStep + 4ms);
    countdown.tick();
    EXPECT_TRUE(request.actions.empty());
}

// The clock set two minutes on past the fired moment, then back: the moment
// has gone by unasked and stays gone, with no second warning and no request.
TEST_F(CountdownTriggerTest, AMomentTheClockJumpedPastStaysGoneWhenTheClockComesBack)
{
    ASSERT_TRUE(countdown.armWhen(processTrigger(4321), PowerAction::PowerOff));
    // Fires within this call, with no tick.
    fake.processEnd.end();
    ASSERT_FALSE(countdown.isWaiting());
    const UtcTime moment = countdown.moment();
    ASSERT_EQ(warning.notices.size(), 1u);
    // One leap from a minute before the moment to a minute after it, with no tick between.
    tickAfter(120s);
    EXPECT_TRUE(countdown.hasMissed());
    const int withdrawn = warning.withdrawals;
    EXPECT_GE(withdrawn, 1) << "the last warning goes with the moment";

    time.advance(-120s);
    // Starts again before the moment and crosses it second by second, which would be the ordinary
    // way to act if the moment still counted.
    while (time.now() < moment + 90s) {
        tickAfter();
        EXPECT_TRUE(countdown.hasMissed());
    }
    EXPECT_TRUE(request.actions.empty());
    EXPECT_EQ(warning.notices.size(), 1u) << "no second last warning";
    EXPECT_TRUE(countdown.isArmed());

    countdown.postpone();
    EXPECT_FALSE(countdown.hasMissed()) << "a new moment counts again";
}

TEST_F(CountdownTriggerTest, QuietFiresOncePerArmedPeriod)
{
    ASSERT_TRUE(countdown.armWhen(quietTrigger(3s, 1000), PowerAction::PowerOff));
    tickAfter();
    *fake.bytes += 50'000;
    tickAfter();
    // One quiet second had been counted; 50,000 bytes in the next exceed the 1000 allowed and set
    // it back to zero.
    EXPECT_EQ(countdown.waitProgress(), 0ms) << "traffic resets the quiet time";
    for (int s = 0; s < 3; ++s)
        tickAfter();
    ASSERT_FALSE(countdown.isWaiting());
    const UtcTime moment = countdown.moment();
    // Twenty seconds stay inside the last minute, so the action is not due yet.
    for (int s = 0; s < 20; ++s)
        tickAfter();
    EXPECT_EQ(countdown.moment(), moment) << "staying quiet does not fire again";
    EXPECT_EQ(warning.notices.size(), 1u);
}

// A script that starts one download after another: the program named has
// ended once none of its processes has run for the grace, those started after
// Go counted too.
TEST_F(CountdownTriggerTest, AProgramNamedEndsWhenNoneOfItsProcessesHasRunForTheGrace)
{
    const RunningProgram first{4321, QStringLiteral("wget"), {}};
    const RunningProgram later{4400, QStringLiteral("wget"), {}};
    fake.programs = {first, {4322, QStringLiteral("wget"), {}}};
    ASSERT_TRUE(countdown.armWhen(programTrigger("wget"), PowerAction::PowerOff));
    tickAfter();
    fake.programs = {};
    // The first downloads end, as their process descriptors say, and the next
    // one has not begun.
    fake.processEnd.end();
    tickAfter(5s);
    fake.programs = {later};
    // Fifteen seconds after the first end, longer than the grace, but this tick finds the later
    // process and the count starts over.
    tickAfter(10s);
    EXPECT_TRUE(countdown.isWaiting()) << "fired with a later process of the name running";

    fake.programs = {};
    // The grace counts from this tick, the first to find none running. The nine in the loop make 9
    // s, and the one after it completes the 10 s.
    tickAfter();
    for (int s = 1; s < 10; ++s) {
        tickAfter();
        ASSERT_TRUE(countdown.isWaiting()) << "fired " << s << " s after the last had ended";
    }
    tickAfter();
    EXPECT_FALSE(countdown.isWaiting()) << "still waiting 10 s after the last had ended";
    ASSERT_EQ(warning.notices.size(), 1u);
    EXPECT_EQ(warning.notices.front().trigger, TriggerKind::ProgramEnd);
    tickAfter(20s);
    EXPECT_EQ(warning.notices.size(), 1u) << "fired twice";
}

TEST_F(CountdownTriggerTest, WhatCannotBeWaitedForIsSaidAtOnce)
{
    QString why;
    fake.processEnd.refusal = QStringLiteral("process 4321 has already ended");
    EXPECT_FALSE(countdown.armWhen(processTrigger(4321), PowerAction::PowerOff, &why));
    EXPECT_EQ(why, fake.processEnd.refusal);
    EXPECT_FALSE(countdown.isArmed());

    // The fake's program list is empty here, so the name matches nothing.
    EXPECT_FALSE(countdown.armWhen(programTrigger("render"), PowerAction::PowerOff, &why));
    EXPECT_EQ(why, QStringLiteral("No program named render runs."));

    fake.idle.available = false;
    fake.idle.reason = QStringLiteral("This desktop does not say.");
    // Read before arming, to show that the refusal rests on a fresh look.
    const int refreshes = fake.idle.refreshes;
    EXPECT_FALSE(countdown.armWhen(idleTrigger(5min), PowerAction::PowerOff, &why));
    EXPECT_EQ(why, fake.idle.reason);
    EXPECT_GT(fake.idle.refreshes, refreshes) << "a desktop that has come since is asked again";

    // Leaves no byte counter to read, and the watcher's own reason is passed on.
    fake.bytes.reset();
    EXPECT_FALSE(countdown.armWhen(quietTrigger(3s), PowerAction::PowerOff, &why));
    EXPECT_EQ(why, QStringLiteral("no counters"));
    EXPECT_FALSE(countdown.isArmed());
    EXPECT_TRUE(request.actions.empty());
}

TEST_F(CountdownTriggerTest, StopWhileWaitingStopsWatching)
{
    ASSERT_TRUE(countdown.armWhen(processTrigger(4321), PowerAction::PowerOff));
    countdown.disarm();
    EXPECT_TRUE(fake.processEnd.watched.isEmpty());
    // An end heard late acts on nothing.
    emit fake.processEnd.ended();
    EXPECT_FALSE(countdown.isArmed());
    EXPECT_TRUE(warning.notices.empty());
}

TEST_F(CountdownTriggerTest, AClockTimeAfterATriggerCountsAsBefore)
{
    fireIdle();
    const UtcTime moment = dates.utcFromLocal(localValue(2026, 12, 15, 12, 0, 0));
    // Replaces the fired trigger directly, without stopping it first.
    ASSERT_TRUE(countdown.armAt(moment, PowerAction::PowerOff));
    EXPECT_EQ(countdown.trigger().kind, TriggerKind::Time);
    EXPECT_FALSE(countdown.isWaiting());
    // For an idle trigger this would be input and set it waiting again.
    fake.idle.idle = 0s;
    tickAfter();
    EXPECT_TRUE(countdown.isArmed()) << "input does not stop a clock time";
    EXPECT_EQ(countdown.moment(), moment);
}

} // namespace
} // namespace sd::test
