// The running window answers the commands of later starts as a person would
// act in it: arming sets both shutdown pickers and presses Go (Stop first
// when armed), so that the window shows it, the countdown follows and Stop
// works; a request it cannot read leaves it as it was.
#include "app/WindowCommands.h"

#include "platform/clock/QtDates.h"
#include "support/ErrorBox.h"
#include "support/FakeWatchers.h"
#include "support/RecordingRequest.h"
#include "support/WindowFixture.h"

namespace sd::test {
namespace {

using Reply = WindowCommands::Reply;

class WindowCommandsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        closeWindow();
        openWindow(counting, noWarning);
        ASSERT_TRUE(show());
        commands = std::make_unique<WindowCommands>(*countdown, dates);
    }

    std::optional<Reply> ask(const char* verb, const QByteArray& arguments = {})
    {
        return commands->answer(verb, arguments);
    }

    void expectShown(TDateTime moment)
    {
        EXPECT_EQ(toQDate(shutdownDate()->value()), toQDate(moment));
        EXPECT_EQ(toQTime(shutdownTime()->value()), toQTime(moment));
        EXPECT_EQ(shutdownDate()->date(), toQDate(moment)) << "what the picker shows";
        EXPECT_EQ(shutdownTime()->time(), toQTime(moment)) << "what the picker shows";
    }

    void expectArmed(bool armed)
    {
        EXPECT_EQ(countdown->isArmed(), armed);
        EXPECT_EQ(goButton()->isEnabled(), !armed);
        EXPECT_EQ(stopButton()->isEnabled(), armed);
        EXPECT_EQ(title()->isHidden(), !armed);
        EXPECT_EQ(timeLeft()->isHidden(), !armed);
    }

    void TearDown() override
    {
        commands.reset();
        closeWindow();
    }

    // Go asks at once whether the user may power off: each Go is counted.
    RecordingRequest counting;
    std::unique_ptr<WindowCommands> commands;
};

TEST_F(WindowCommandsTest, ArmingIsThePickersAndGoAndTheCountdownFollows)
{
    // It is 10:00 on 15 December 2026 in Berlin, an hour ahead of UTC.
    const TDateTime christmasEve = localValue(2026, 12, 24, 18, 0, 0);
    EXPECT_EQ(ask("arm", "2026-12-24T17:00:00Z"),
              (Reply{true, "armed: shuts down at 2026-12-24 18:00:00, in 9d 8:00:00"}));
    expectShown(christmasEve);
    expectArmed(true);
    tickAt(utc(localValue(2026, 12, 15, 10, 0, 0, 4)));
    EXPECT_EQ(dateLeft()->text(), QStringLiteral("0/9/0"));
    EXPECT_EQ(timeLeft()->text(), QStringLiteral("07:59:59"));
    EXPECT_EQ(ask("status"),
              (Reply{true, "armed: shuts down at 2026-12-24 18:00:00, in 9d 7:59:59"}));

    // Again while armed: Stop, then Go for the new moment, which is asked for once.
    const TDateTime soon = localValue(2026, 12, 15, 10, 0, 30);
    EXPECT_EQ(ask("arm", "2026-12-15T09:00:30Z"),
              (Reply{true, "armed: shuts down at 2026-12-15 10:00:30, in 0:00:29"}));
    expectShown(soon);
    expectArmed(true);
    EXPECT_EQ(counting.permissionQuestions, 2) << "not a new armed period";
    for (UtcTime t = utc(soon) - 29s + 4ms; t < utc(soon) + 3s; t += 1s)
        tickAt(t);
    EXPECT_EQ(counting.requests, 1);

    // The request is out: --stop is too late, and says so.
    EXPECT_EQ(ask("status"), (Reply{true, "requested: shuts down at 2026-12-15 10:00:30"}));
    EXPECT_EQ(ask("stop"), (Reply{true, "requested: shuts down at 2026-12-15 10:00:30"}));
    expectArmed(true);
    if (QMessageBox* box = waitForErrorBox())
        box->close();
    EXPECT_FALSE(ask("arm", "2026-12-24T17:00:00Z").value_or(Reply{true, {}}).ok);
    expectShown(soon);

    // Refused: Stop works on it as ever.
    emit counting.failed(QStringLiteral("Access denied"));
    if (QMessageBox* box = waitForErrorBox())
        box->close();
    EXPECT_EQ(ask("stop"), (Reply{true, "idle"}));
    expectArmed(false);
}

// Set back while armed to a moment that has passed, the window shows nothing
// left and asks for nothing: the state line does not call that armed.
TEST_F(WindowCommandsTest, AMomentSetBackPastIsNotArmed)
{
    ASSERT_TRUE(ask("arm", "2026-12-15T21:00:00Z").value_or(Reply{}).ok);
    setShutdown(localValue(2026, 12, 15, 9, 0, 0));
    tickAt(dates.now() + 1s);
    EXPECT_EQ(ask("status"), (Reply{true, "passed: shuts down at 2026-12-15 09:00:00"}));
    EXPECT_TRUE(countdown->isArmed());
    EXPECT_TRUE(stopButton()->isEnabled());
    EXPECT_EQ(title()->text(), QStringLiteral("Passed: nothing will happen"))
        << "the window does not look armed either";
    EXPECT_TRUE(timeLeft()->isHidden()) << "no time left to count";
    EXPECT_EQ(counting.requests, 0);

    // A moment ahead again counts.
    setShutdown(localValue(2026, 12, 15, 11, 0, 0));
    tickAt(dates.now() + 1s);
    EXPECT_EQ(title()->text(), QStringLiteral("Your computer will shut down for:"));
    EXPECT_FALSE(timeLeft()->isHidden());
    EXPECT_EQ(ask("stop"), (Reply{true, "idle"}));
}

// A box about a state that is over goes when the countdown's state changes,
// and gives the window its keys back: the one of Go on a passed moment when a
// later start arms the window, the one of a refusal when one stops it.
TEST_F(WindowCommandsTest, ABoxAboutAnEarlierStateGoesWhenTheStateChanges)
{
    const auto noBox = [] {
        return QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; });
    };
    setShutdown(localValue(2026, 12, 15, 9, 0, 0));
    goButton()->click();
    QMessageBox* box = waitForErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QLatin1String("has passed"))) << box->text().toStdString();
    EXPECT_EQ(ask("arm", "2026-12-15T09:00:30Z"),
              (Reply{true, "armed: shuts down at 2026-12-15 10:00:30, in 0:00:30"}));
    EXPECT_TRUE(noBox()) << "the box of Go stays over the armed window";

    tickAt(utc(localValue(2026, 12, 15, 10, 0, 30, 2)));
    emit counting.failed(QStringLiteral("Access denied"));
    ASSERT_NE(waitForErrorBox(), nullptr);
    EXPECT_EQ(ask("stop"), (Reply{true, "idle"}));
    EXPECT_TRUE(noBox()) << "the refusal's box stays over the idle window";
}

TEST_F(WindowCommandsTest, TheActionTravelsWithTheMomentAndTheWindowShowsIt)
{
    EXPECT_EQ(ask("arm", "2026-12-15T09:00:30Z reboot"),
              (Reply{true, "armed: restarts at 2026-12-15 10:00:30, in 0:00:30"}));
    expectArmed(true);
    EXPECT_EQ(title()->text(), QStringLiteral("Your computer will restart in:"));
    tickAt(utc(localValue(2026, 12, 15, 10, 0, 30, 2)));
    EXPECT_EQ(counting.actions, std::vector<PowerAction>{PowerAction::Reboot});
    // Refused, so that the window arms again.
    emit counting.failed(QStringLiteral("refused"));
    if (QMessageBox* box = waitForErrorBox())
        box->close();

    // Without a word, power off, as from a start of an earlier version.
    EXPECT_EQ(ask("arm", "2026-12-24T17:00:00Z"),
              (Reply{true, "armed: shuts down at 2026-12-24 18:00:00, in 9d 7:59:29"}));
    EXPECT_EQ(title()->text(), QStringLiteral("Your computer will shut down for:"));
    EXPECT_EQ(ask("arm", "2026-12-24T17:00:00Z sleep"),
              (Reply{false, "not a moment: 2026-12-24T17:00:00Z sleep"}))
        << "a word that names no action is no moment";
    stopButton()->click();
    EXPECT_EQ(actionBox()->currentText(), QStringLiteral("Shut down"));

    commands->carryOut(
        {Command::Kind::Arm, utc(localValue(2026, 12, 15, 23, 30, 0)), PowerAction::Lock});
    EXPECT_EQ(ask("status"), (Reply{true, "armed: locks at 2026-12-15 23:30:00, in 13:29:29"}));
    stopButton()->click();
    EXPECT_EQ(actionBox()->currentText(), QStringLiteral("Lock screen")) << "the window shows it";
}

TEST_F(WindowCommandsTest, StopIsTheStopButton)
{
    ASSERT_TRUE(ask("arm", "2026-12-24T17:00:00Z").value_or(Reply{}).ok);
    EXPECT_EQ(ask("stop"), (Reply{true, "idle"}));
    expectArmed(false);
    expectShown(localValue(2026, 12, 24, 18, 0, 0));
    // Idle, the button is greyed: nothing changes, nothing is inverted.
    EXPECT_EQ(ask("stop"), (Reply{true, "idle"}));
    expectArmed(false);
    goButton()->click();
    expectArmed(true);
}

TEST_F(WindowCommandsTest, ARequestItCannotReadChangesNothing)
{
    setShutdown(localValue(2026, 12, 20, 8, 0, 0));
    for (const char* bad :
         {"", "tomorrow", "2026-12-24", "2026-12-24T25:00:00Z", "2026-12-24 18:00:00"}) {
        const std::optional<Reply> reply = ask("arm", bad);
        ASSERT_TRUE(reply.has_value());
        EXPECT_FALSE(reply->ok) << bad;
        EXPECT_EQ(reply->text, QByteArray("not a moment: ") + bad);
        expectArmed(false);
        expectShown(localValue(2026, 12, 20, 8, 0, 0));
    }
    EXPECT_EQ(ask("arm", QByteArray("1\0\x1b[2J\x7f", 7)),
              (Reply{false, "not a moment: 1\\x00\\x1b[2J\\x7f"}))
        << "control bytes are shown, not sent on to the terminal";
    EXPECT_EQ(ask("shutdown"), std::nullopt) << "a verb for the channel to refuse";
}

// A later start may have waited for the window, or the moment it was given
// may be one that has just passed: arming it would show nothing left and
// never act, so the window refuses and the start says so.
TEST_F(WindowCommandsTest, AMomentThatHasPassedIsRefused)
{
    // It is 10:00:00 in Berlin, 09:00:00 UTC.
    for (const char* passed : {"2026-12-15T08:59:59Z", "2026-12-15T09:00:00Z"}) {
        const std::optional<Reply> reply = ask("arm", passed);
        ASSERT_TRUE(reply.has_value());
        EXPECT_FALSE(reply->ok) << passed;
        EXPECT_TRUE(reply->text.startsWith("that moment has passed: 2026-12-15 "))
            << reply->text.toStdString();
        expectArmed(false);
        EXPECT_EQ(counting.permissionQuestions, 0);
    }
    EXPECT_EQ(commands->carryOut({Command::Kind::Arm, dates.now()}), ExitStatus::Refused);
    expectArmed(false);
    EXPECT_EQ(ask("arm", "2026-12-15T09:00:01Z"),
              (Reply{true, "armed: shuts down at 2026-12-15 10:00:01, in 0:00:01"}));
}

// Between starts a moment is an instant: the window arms the moment meant
// whatever zone the later start is in, and when the system's zone changes
// under it, it shows that instant on the new zone's clock and keeps to it.
TEST_F(WindowCommandsTest, TheMomentIsAnInstantWhateverTheZone)
{
    ASSERT_EQ(ask("arm", "2026-12-15T21:00:00Z"),
              (Reply{true, "armed: shuts down at 2026-12-15 22:00:00, in 12:00:00"}));
    expectShown(localValue(2026, 12, 15, 22, 0, 0));

    time.setZone(QTimeZone(QByteArrayLiteral("Asia/Tokyo")));
    tickAt(dates.now() + 4ms);
    expectShown(localValue(2026, 12, 16, 6, 0, 0));
    EXPECT_EQ(timeLeft()->text(), QStringLiteral("11:59:59"));
    EXPECT_EQ(ask("status"),
              (Reply{true, "armed: shuts down at 2026-12-16 06:00:00, in 11:59:59"}));
    // Going on ticking moves nothing.
    tickAt(dates.now() + 1s);
    expectShown(localValue(2026, 12, 16, 6, 0, 0));

    for (UtcTime t = utc(localValue(2026, 12, 16, 5, 59, 58)) + 4ms;
         t < utc(localValue(2026, 12, 16, 6, 0, 2)); t += 1s)
        tickAt(t);
    EXPECT_EQ(counting.requests, 1) << "at the instant armed";
}

TEST_F(WindowCommandsTest, TheStartThatOpensTheWindowArmsIt)
{
    EXPECT_EQ(commands->carryOut({Command::Kind::Show, {}}), ExitStatus::Done);
    expectArmed(false);
    EXPECT_EQ(commands->carryOut({Command::Kind::Arm, utc(localValue(2026, 12, 15, 23, 30, 0))}),
              ExitStatus::Done);
    expectArmed(true);
    expectShown(localValue(2026, 12, 15, 23, 30, 0));
}

// A later start's trigger, with stand-ins for what the countdown watches.
class WaitCommandsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 10, 0, 0)) + 4ms);
        countdown = std::make_unique<Countdown>(dates, shutdown, noWarning);
        countdown->setWatchers(fake.watchers());
        window = std::make_unique<MainWindow>(dates, *countdown, noWarning);
        ASSERT_TRUE(show());
        commands = std::make_unique<WindowCommands>(*countdown, dates);
    }

    void TearDown() override
    {
        commands.reset();
        closeWindow();
    }

    std::optional<Reply> wait(const QByteArray& arguments)
    {
        return commands->answer(WindowVerb::Wait, arguments);
    }

    FakeWatchers fake;
    std::unique_ptr<WindowCommands> commands;
};

TEST_F(WaitCommandsTest, ATriggerIsArmedAndTheStateLineSaysWhatItWaitsFor)
{
    EXPECT_EQ(wait("poweroff idle 1800"),
              (Reply{true, "waiting: shuts down when idle for 30m, idle for 0:00:00"}));
    EXPECT_TRUE(countdown->isWaiting());
    EXPECT_TRUE(stopButton()->isEnabled());
    fake.idle.idle = 12min + 5s;
    time.advance(1s);
    countdown->tick();
    EXPECT_EQ(commands->status(), "waiting: shuts down when idle for 30m, idle for 0:12:05");

    // Fired, it is armed for the minute after, as any moment.
    fake.idle.idle = 30min;
    time.advance(1s);
    countdown->tick();
    EXPECT_EQ(commands->status(), "armed: shuts down at 2026-12-15 10:01:02, in 0:00:59");

    EXPECT_EQ(
        wait("reboot quiet 600 51200"),
        (Reply{true, "waiting: restarts when the network is below 50 KiB/s for 10m, quiet for "
                     "0:00:00"}));
    EXPECT_EQ(wait("lock exits 4321"), (Reply{true, "waiting: locks when process 4321 ends"}));
    EXPECT_EQ(fake.processEnd.watched, QList<qint64>{4321});
    EXPECT_EQ(commands->answer(WindowVerb::Stop, {}), (Reply{true, "idle"}));
    EXPECT_TRUE(fake.processEnd.watched.isEmpty());
}

TEST_F(WaitCommandsTest, TheStateLineReadsTheIdleTimeAtTheRequest)
{
    ASSERT_TRUE(wait("poweroff idle 1800")->ok);
    fake.idle.idle = 25s;
    time.advance(1s);
    countdown->tick();
    // Someone types just after the tick.
    fake.idle.idle = 900ms;
    const int refreshes = fake.idle.refreshes;
    EXPECT_EQ(commands->status(), "waiting: shuts down when idle for 30m, idle for 0:00:00");
    EXPECT_GT(fake.idle.refreshes, refreshes);
}

TEST_F(WaitCommandsTest, AnIdleTimeThatCannotBeReadIsSaidUntilItComesBack)
{
    ASSERT_TRUE(wait("poweroff idle 1800")->ok);
    fake.idle.idle = 5min;
    time.advance(1s);
    countdown->tick();
    fake.idle.idle.reset();
    fake.idle.setAvailable(false, QStringLiteral("gone"));
    time.advance(1s);
    countdown->tick();
    EXPECT_TRUE(countdown->isWaiting());
    EXPECT_EQ(commands->status(),
              "waiting: shuts down when idle for 30m, the idle time cannot be read");

    fake.idle.idle = 6min;
    fake.idle.setAvailable(true);
    time.advance(1s);
    countdown->tick();
    EXPECT_EQ(commands->status(), "waiting: shuts down when idle for 30m, idle for 0:06:00");
}

TEST_F(WaitCommandsTest, WhatCannotBeWaitedForIsRefusedAndChangesNothing)
{
    fake.programs = {{4321, QStringLiteral("render"), {}}};
    fake.processEnd.refusal = QStringLiteral("Process 4321 has already ended.");
    EXPECT_EQ(wait("poweroff exits 4321"), (Reply{false, "Process 4321 has already ended."}));
    EXPECT_EQ(wait("poweroff named wget"), (Reply{false, "No program named wget runs."}));
    EXPECT_EQ(wait("poweroff idle"), (Reply{false, "not a trigger: poweroff idle"}));
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_EQ(waitForErrorBox(100), nullptr) << "a script's refusal opens no box";

    // A program named is looked for by its name, not watched by its processes.
    Command command;
    command.kind = Command::Kind::Wait;
    command.trigger = programTrigger("render");
    fake.programs.clear();
    EXPECT_EQ(commands->carryOut(command), ExitStatus::Refused);
    fake.programs = {{4321, QStringLiteral("render"), {}}};
    EXPECT_EQ(commands->carryOut(command), ExitStatus::Done);
    EXPECT_EQ(commands->status(), "waiting: shuts down when render ends");
}

} // namespace
} // namespace sd::test
