// The countdown without a window: what it warns of and asks for, on a
// replaced clock, with a request and a warning that record what they get.
#include "countdown/Countdown.h"

#include "support/DatesAndPrinters.h"
#include "support/FakeTime.h"
#include "support/RecordingRequest.h"
#include "support/RecordingWarning.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

// The due moment the tests count towards, as local time. Seconds in the tests below are counted
// back from it, so negative ones lie after it.
const TDateTime Moment = localValue(2026, 12, 15, 22, 0, 0);

class CountdownTest : public ::testing::Test
{
protected:
    void SetUp() override { time.set(at(10min)); }

    // The instant that far before Moment. A negative span gives a later one: at(-1h) is an hour
    // after it.
    UtcTime at(std::chrono::milliseconds before) const
    {
        return dates.utcFromLocal(Moment) - before;
    }

    // Presses Go that many seconds before Moment. Clock and moment are set first because arming
    // judges one against the other.
    void goAt(int secondsBefore)
    {
        time.set(at(std::chrono::seconds(secondsBefore)));
        countdown->setMoment(dates.utcFromLocal(Moment));
        countdown->arm();
    }

    // One tick, 4 ms after the whole second, as a real timer runs slightly late. So tickAt(1)
    // leaves 996 ms and tickAt(0) is already 4 ms past the moment. The moment is set anew on each
    // tick, which must not by itself count as a change. A disarmed countdown gives an empty
    // Remaining.
    Remaining tickAt(int secondsBefore, TDateTime moment = Moment)
    {
        time.set(at(std::chrono::seconds(secondsBefore) - 4ms));
        countdown->setMoment(dates.utcFromLocal(moment));
        countdown->tick();
        return countdown->isArmed() ? countdown->remaining() : Remaining{};
    }

    // The order of these members matters: each is built from those above it, and the countdown,
    // declared last, is destroyed first while the objects it refers to still exist.
    FakeTime time;
    DateServices dates{time};
    RecordingRequest request{RecordingRequest::BlockersAnswer::ByTest};
    RecordingWarning warning;
    std::unique_ptr<Countdown> countdown = std::make_unique<Countdown>(dates, request, warning);
};

TEST_F(CountdownTest, GoAsksAtOnceWhetherTheUserMayPowerOff)
{
    EXPECT_FALSE(countdown->isArmed());
    goAt(90);
    EXPECT_TRUE(countdown->isArmed());
    EXPECT_EQ(request.permissionQuestions, 1);
}

TEST_F(CountdownTest, DisarmedTicksDoNothing)
{
    // The range runs through the last-minute mark and past the moment, so both a warning and a
    // request would show up here.
    for (int s = 120; s >= -2; --s)
        EXPECT_EQ(tickAt(s), Remaining{});
    EXPECT_EQ(request.requests, 0);
    EXPECT_TRUE(warning.notices.empty());
}

TEST_F(CountdownTest, SaysWhatIsLeft)
{
    goAt(3 * 3600);
    EXPECT_EQ(tickAt(2 * 3600 + 5), (Remaining{0, 0, 0, 2h + 5s - 4ms}));
    EXPECT_EQ(tickAt(1), (Remaining{0, 0, 0, 996ms}));
    EXPECT_EQ(tickAt(0), Remaining{}) << "a passed moment is zero";
}

TEST_F(CountdownTest, WarnsTwiceAndAsksOnceInTheDueSecond)
{
    // Go comes before the five-minute mark, so the early warning has to wait for the tick at 300
    // and reports 300 s less the 4 ms.
    goAt(400);
    for (int s = 399; s >= -2; --s) {
        tickAt(s);
        if (s == 60) {
            // The last warning waits for the names of what holds shutdown back.
            ASSERT_EQ(warning.notices.size(), 1u);
            ASSERT_EQ(request.blockerQuestions, 1);
            request.answerBlockers({QStringLiteral("Disc Burner (Writing a disc)")});
            QCoreApplication::processEvents();
        }
    }
    EXPECT_EQ(request.requests, 1);
    ASSERT_EQ(warning.notices.size(), 2u);
    const WarningNotice& early = warning.notices[0];
    EXPECT_FALSE(early.last);
    EXPECT_EQ(early.left, 300s - 4ms);
    EXPECT_EQ(early.moment, QDateTime(QDate(2026, 12, 15), QTime(22, 0), Qt::UTC));
    EXPECT_TRUE(early.blockers.isEmpty());
    const WarningNotice& last = warning.notices[1];
    EXPECT_TRUE(last.last);
    EXPECT_EQ(last.left, 60s - 4ms);
    EXPECT_EQ(last.blockers, QStringList{QStringLiteral("Disc Burner (Writing a disc)")});
    EXPECT_GE(warning.withdrawals, 2) << "Go and the request take what stands away";
}

TEST_F(CountdownTest, TheLastWarningComesWithoutNamesThatDoNotCome)
{
    // At 61 seconds the first tick already falls in the last minute, so no early warning is given
    // and the list stays empty until the last one.
    goAt(61);
    tickAt(60);
    for (int s = 59; s > 56; --s) {
        tickAt(s);
        EXPECT_TRUE(warning.notices.empty()) << "the names may still come " << s << " s before";
    }
    // The names were asked for at the tick at 60, so this is four seconds on.
    tickAt(56);
    ASSERT_EQ(warning.notices.size(), 1u) << "four seconds are all the names get";
    EXPECT_TRUE(warning.notices[0].last);
    EXPECT_TRUE(warning.notices[0].blockers.isEmpty());
    request.answerBlockers({QStringLiteral("Late")});
    EXPECT_EQ(warning.notices.size(), 1u) << "names that come late change nothing";
}

TEST_F(CountdownTest, APasswordToComeIsSaidInTheWarningThatStands)
{
    // Already inside the five minutes, so the early warning comes on the first tick.
    goAt(200);
    tickAt(199);
    ASSERT_EQ(warning.notices.size(), 1u);
    EXPECT_FALSE(warning.notices[0].passwordNeeded);
    request.answerPasswordNeeded();
    // The news is given as a second notice at once, without waiting for a tick, and it remains an
    // early warning.
    ASSERT_EQ(warning.notices.size(), 2u);
    EXPECT_TRUE(warning.notices[1].passwordNeeded);
    EXPECT_FALSE(warning.notices[1].last);
}

TEST_F(CountdownTest, AnswersToAnEarlierArmedPeriodAreDropped)
{
    goAt(61);
    tickAt(60);
    // Kept so that the answer can be sent under the old round after a new one has begun. The
    // countdown must tell the two apart by round, since it is armed again by then.
    const quint64 asked = request.currentRound();
    countdown->disarm();
    goAt(59);
    request.answerBlockersOf(asked, {QStringLiteral("Old")});
    EXPECT_TRUE(warning.notices.empty());
}

TEST_F(CountdownTest, StopTakesTheWarningAwayAndNothingFollows)
{
    goAt(200);
    tickAt(199);
    // Arming withdraws as well, so the count is compared with its value just before Stop and not
    // with zero.
    const int before = warning.withdrawals;
    countdown->disarm();
    EXPECT_EQ(warning.withdrawals, before + 1);
    for (int s = 198; s >= -2; --s)
        tickAt(s);
    EXPECT_EQ(request.requests, 0);
    EXPECT_EQ(warning.notices.size(), 1u);
}

TEST_F(CountdownTest, ClosingTakesTheWarningAway)
{
    goAt(200);
    tickAt(199);
    const int before = warning.withdrawals;
    // Destroying the countdown while armed must withdraw the notice; the recorder outlives it and
    // can still be read.
    countdown.reset();
    EXPECT_EQ(warning.withdrawals, before + 1);
}

TEST_F(CountdownTest, AMomentChangedWhileArmedIsTheOneAskedFor)
{
    const TDateTime later = localValue(2026, 12, 15, 22, 0, 30);
    goAt(10);
    // The switch comes at 5 seconds before, so 22:00:00 passes without a request and the single
    // one belongs to 22:00:30, reached at s = -30.
    for (int s = 9; s >= -40; --s)
        tickAt(s, s > 5 ? Moment : later);
    EXPECT_EQ(request.requests, 1);
    EXPECT_EQ(tickAt(-31, later), Remaining{});
}

TEST_F(CountdownTest, AMomentPutOffIsWarnedForAfreshAndOnlyItIsAskedFor)
{
    // "10 more minutes" chosen in the last warning, 58 s before the moment.
    const TDateTime putOff = localValue(2026, 12, 15, 22, 10, 0);
    // With the moment put off by 600 seconds, the marks move too: five minutes before it is s =
    // -300 and one minute before it is s = -540. Go at 90 gives the early warning at once, on the
    // tick at 89.
    goAt(90);
    std::vector<std::pair<int, bool>> warned;
    int answered = 0;
    for (int s = 89; s >= -602; --s) {
        tickAt(s, s > 58 ? Moment : putOff);
        // Each question is answered within the tick that raised it, so the last warnings are noted
        // at 60 and -540 and not four seconds later.
        if (request.blockerQuestions > answered) {
            ++answered;
            request.answerBlockers({});
            QCoreApplication::processEvents();
        }
        // Notes the second at which each new notice came and whether it was the last warning.
        while (warned.size() < warning.notices.size())
            warned.emplace_back(s, warning.notices[warned.size()].last);
        if (s == -2) {
            EXPECT_EQ(request.requests, 0) << "the moment put off was asked for";
        }
    }
    EXPECT_EQ(request.requests, 1);
    EXPECT_EQ(warned, (std::vector<std::pair<int, bool>>{
                          {89, false}, {60, true}, {-300, false}, {-540, true}}));
    EXPECT_EQ(warning.notices.back().moment,
              QDateTime(QDate(2026, 12, 15), QTime(22, 10), Qt::UTC));
}

// Accepted, the request is out of the program's hands; but where two minutes
// later the program still runs, it did not happen: Stop stops and --at arms
// again, where before they were too late.
TEST_F(CountdownTest, AnAcceptedRequestThatNeverTakesEffectLetsStopAndGoWorkAgain)
{
    QSignalSpy tooLate(countdown.get(), &Countdown::tooLate);
    goAt(10);
    tickAt(0);
    ASSERT_EQ(request.requests, 1);
    request.answerAccepted();
    // Just under two minutes after the accepted request, Stop is still refused: tooLate is emitted
    // and the countdown stays armed.
    tickAt(-119);
    countdown->disarm();
    EXPECT_EQ(tooLate.count(), 1);
    EXPECT_TRUE(countdown->isArmed());

    // Past two minutes the same call disarms without a further signal. The new moment, an hour
    // after the old one, is still ahead of the clock, so arming succeeds.
    tickAt(-121);
    countdown->disarm();
    EXPECT_EQ(tooLate.count(), 1);
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_TRUE(countdown->armAt(at(-1h), PowerAction::PowerOff));
    EXPECT_TRUE(countdown->isArmed());
}

} // namespace
} // namespace sd::test
