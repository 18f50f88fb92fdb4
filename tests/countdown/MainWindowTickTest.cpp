// The countdown tick on the real window, driven by a replaced clock in
// Europe/Berlin (set for every test program by CTest).
#include "countdown/TickAligner.h"
#include "countdown/rules/TickPlan.h"
#include "support/ErrorBox.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMessageBox>
#include <functional>
#include <ostream>
#include <vector>

namespace sd::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
constexpr milliseconds Hour = 1h;

// One run of the test below. The offsets in ticks count from the moment of Go, not from the tick
// before, so {1100ms, 1998ms} means two ticks 898 ms apart.
struct TickCase
{
    const char* what;
    TDateTime target;                // local shutdown date and time
    TDateTime go;                    // local moment Go is pressed
    std::vector<milliseconds> ticks; // after Go
    // One day left reads "0/1/0" and a hundred years "0/0/100". Whole days and years go here, the
    // rest below a day goes to LTime.
    const char* date;                // LDate after the first tick
    const char* time;                // LTime after the first tick
    // The total after the last tick, so a moment asked for twice fails the case just as one that
    // was missed.
    int requests;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TickCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const TickCase& c, std::ostream* os)
{
    *os << c.what;
}

// WindowTest is already a fixture, so the parameter is mixed in through WithParamInterface.
// Deriving from TestWithParam as well would bring in a second ::testing::Test base.
class Tick : public WindowTest, public ::testing::WithParamInterface<TickCase>
{
};

TEST_P(Tick, ShowsWhatIsLeftAndAsksOnceWhenDue)
{
    const TickCase& c = GetParam();
    ASSERT_TRUE(show());
    // The shutdown moment is set before the clock moves to the moment of Go, so Go finds both in
    // place when it compares them.
    setShutdown(c.target);
    time.set(utc(c.go));
    goButton()->click();
    // The replaced clock stands still between ticks, so this is the exact instant of Go, with its
    // milliseconds. In the first case 21:59:58.005 + 995 ms gives a tick at 21:59:59.000, a full
    // second before the target.
    const UtcTime go = time.now();
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
        tickAt(go + c.ticks[i]);
        // The labels are compared after the first tick; the later ticks matter through the number
        // of requests.
        if (i == 0) {
            EXPECT_EQ(dateLeft()->text().toStdString(), c.date) << c.what;
            EXPECT_EQ(timeLeft()->text().toStdString(), c.time) << c.what;
        }
    }
    EXPECT_EQ(shutdown.requests, c.requests) << c.what;
    EXPECT_TRUE(countdown->isArmed()) << "the request leaves the window armed";
}

// What is left is cut to whole seconds: at 21:59:59.100 there are 900 ms to go and "00:00:00"
// shows. Lateness is bounded by a minute: 21:59:58 + 59 s is 57 s late and asks, while + 62.001 s
// is 60.001 s late and does not. In the century case the tick at 10:00:05 has the right time of
// day on the wrong date. In the spring case 02:30 does not exist, so the request belongs to the
// tick at Hour + 1002ms, 2 ms after 03:00 summer time.
INSTANTIATE_TEST_SUITE_P(
    Countdown, Tick,
    ::testing::Values(TickCase{"the due second",
                               localValue(2026, 12, 15, 22, 0, 0),
                               localValue(2026, 12, 15, 21, 59, 58, 5),
                               {995ms, 1995ms, 2995ms},
                               "0/0/0",
                               "00:00:01",
                               1},
                      TickCase{"the tick a second early asks nothing, two after once",
                               localValue(2026, 12, 15, 22, 0, 0),
                               localValue(2026, 12, 15, 21, 59, 58),
                               {1100ms, 1998ms, 2002ms, 2900ms},
                               "0/0/0",
                               "00:00:00",
                               1},
                      TickCase{"a late tick within a minute still asks",
                               localValue(2026, 12, 15, 22, 0, 0),
                               localValue(2026, 12, 15, 21, 59, 58),
                               {500ms, 59'000ms},
                               "0/0/0",
                               "00:00:01",
                               1},
                      TickCase{"a tick more than a minute late does not",
                               localValue(2026, 12, 15, 22, 0, 0),
                               localValue(2026, 12, 15, 21, 59, 58),
                               {500ms, 62'001ms},
                               "0/0/0",
                               "00:00:01",
                               0},
                      TickCase{"23 hours left",
                               localValue(2026, 12, 16, 9, 0, 0),
                               localValue(2026, 12, 15, 9, 59, 59),
                               {1000ms},
                               "0/0/0",
                               "23:00:00",
                               0},
                      TickCase{"just after midnight is minutes away, not a day",
                               localValue(2026, 12, 16, 0, 0, 5),
                               localValue(2026, 12, 15, 23, 59, 50),
                               {1000ms, 14'300ms, 15'300ms},
                               "0/0/0",
                               "00:00:14",
                               1},
                      TickCase{"one day across a month end",
                               localValue(2027, 2, 1, 12, 0, 0),
                               localValue(2027, 1, 31, 11, 59, 59),
                               {1000ms},
                               "0/1/0",
                               "00:00:00",
                               0},
                      TickCase{"one day across the year end",
                               localValue(2027, 1, 1, 12, 0, 0),
                               localValue(2026, 12, 31, 11, 59, 59),
                               {1000ms},
                               "0/1/0",
                               "00:00:00",
                               0},
                      TickCase{"a century away asks nothing today",
                               localValue(2126, 12, 15, 10, 0, 5),
                               localValue(2026, 12, 15, 10, 0, 0),
                               {1000ms, 5000ms, 6000ms},
                               "0/0/100",
                               "00:00:04",
                               0},
                      TickCase{"spring forward: 02:30 counts as 03:00, an hour after 01:00",
                               localValue(2026, 3, 29, 2, 30, 0),
                               localValue(2026, 3, 29, 0, 59, 59),
                               {1000ms, Hour - 200ms, Hour + 1002ms},
                               "0/0/0",
                               "01:00:00",
                               1},
                      TickCase{"autumn fold: 02:30 is asked for once",
                               localValue(2026, 10, 25, 2, 30, 0),
                               localValue(2026, 10, 25, 2, 29, 58),
                               {1100ms, 2100ms, Hour + 1100ms, Hour + 2100ms},
                               "0/0/0",
                               "00:00:00",
                               1},
                      TickCase{"across the spring change a day is 23 hours",
                               localValue(2026, 3, 29, 12, 0, 0),
                               localValue(2026, 3, 28, 11, 59, 59),
                               {1000ms},
                               "0/0/0",
                               "23:00:00",
                               0}));

// Without Go a tick still moves the two pickers that show the present, but it leaves the labels of
// what is left alone and asks nothing.
TEST_F(WindowTest, NotArmedATickOnlyRefreshesTheCurrentPickers)
{
    ASSERT_TRUE(show());
    // A text no countdown would produce: if an unarmed tick wrote to the label, it would be gone.
    dateLeft()->setText(QStringLiteral("kept"));
    tickAt(utc(localValue(2027, 5, 6, 7, 8, 9, 123)));
    // The time picker takes the time of the tick to the millisecond and keeps its own date,
    // 2003-04-06. The date picker in the next check does the reverse: it takes 2027-05-06 and
    // keeps its time of 15:23:04.500.
    EXPECT_EQ(toWallTime(timeNow()->value()), toWallTime(localValue(2003, 4, 6, 7, 8, 9, 123)));
    EXPECT_EQ(toWallTime(today()->value()), toWallTime(localValue(2027, 5, 6, 15, 23, 4, 500)));
    EXPECT_EQ(dateLeft()->text(), QStringLiteral("kept"));
    EXPECT_EQ(shutdown.requests, 0);
}

// A tick while armed reads the shutdown pickers again. That must not shift the moment, so both
// sides are compared afterwards: what the pickers show and what the countdown holds.
TEST_F(WindowTest, ArmedTickKeepsTheMomentThePickersShow)
{
    ASSERT_TRUE(show());
    setShutdown(localValue(2027, 2, 3, 4, 5, 6));
    goButton()->click();
    tickAt(time.now() + 1s);
    EXPECT_EQ(toWallTime(shutdownMoment()), toWallTime(localValue(2027, 2, 3, 4, 5, 6)));
    EXPECT_EQ(countdown->moment(), utc(localValue(2027, 2, 3, 4, 5, 6)));
}

// Stepping the time while armed needs no second Go. With the target at 10:30 the first tick leaves
// 00:29:59; one step up makes it 11:30, and a second later 01:29:58 is left.
TEST_F(WindowTest, EditingTheShutdownTimeWhileArmedCountsAtTheNextTick)
{
    ASSERT_TRUE(showActive());
    setShutdown(localValue(2026, 12, 15, 10, 30, 0));
    goButton()->click();
    tickAt(time.now() + 1s);
    EXPECT_EQ(timeLeft()->text(), QStringLiteral("00:29:59"));

    shutdownTime()->setFocus();
    // The Up key steps the section the cursor is in, so the hour is chosen first; otherwise the
    // step could land on minutes or seconds.
    shutdownTime()->setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(shutdownTime(), Qt::Key_Up);
    tickAt(time.now() + 1s);
    EXPECT_EQ(timeLeft()->text(), QStringLiteral("01:29:58"));
}

// In Finnish the parts of a time are separated by full stops. The countdown has to reach its
// moment whatever separator the labels and pickers use.
TEST_F(WindowTest, AFullStopSeparatorStillAsksOnTime)
{
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    // Changing the default locale does not by itself tell a window that already exists. The event
    // is sent to it directly, so it has been handled before the window is shown.
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(window.get(), &change);
    ASSERT_TRUE(show());
    setShutdown(localValue(2026, 12, 15, 10, 0, 2));
    goButton()->click();
    tickAt(time.now() + 2002ms);
    // The default locale belongs to the whole process, so it is put back ahead of the checks; a
    // failed check then cannot leave Finnish behind for the next test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(timeLeft()->text(), QStringLiteral("00.00.00"));
    EXPECT_EQ(shutdown.requests, 1);
}

// What a person types over the whole of a shutdown picker, as after Ctrl+A.
void typeOverAll(DateTimePicker* picker, const char* text)
{
    // The first character replaces the selection made by Ctrl+A. No Return follows, so the typing
    // is left open, and the calling test decides what ends it: the accelerator of Go, a rest, or
    // Return.
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(picker, QString::fromUtf8(text));
}

// Go has to take over text that was typed but not confirmed. "06:45" has no seconds, and the 45
// seconds set before must not survive: the moment is 06:45:00.
TEST_F(WindowTest, GoArmsATimeAndADateTypedOverThePickers)
{
    ASSERT_TRUE(showActive());
    setShutdown(localValue(2026, 12, 19, 5, 15, 45));
    typeOverAll(shutdownTime(), "06:45");
    typeOverAll(shutdownDate(), "2026-12-24");
    // The key goes to the native window, as one from the keyboard does, so Qt looks for a matching
    // accelerator before the focused picker gets it.
    QTest::keyClick(window->windowHandle(), Qt::Key_G, Qt::AltModifier);
    // An accelerator shows the button pressed and clicks it a moment later, so the event loop has
    // to run before the countdown is armed.
    ASSERT_TRUE(QTest::qWaitFor([this] { return countdown->isArmed(); }));
    EXPECT_EQ(countdown->moment(), utc(localValue(2026, 12, 24, 6, 45, 0)));
}

// Typing while armed passes through texts that are times of their own. The moment may change once
// the typing has come to rest on a whole time, and not on the way there.
TEST_F(WindowTest, ATimeTypedOverWhileArmedCountsOnceWhole)
{
    ASSERT_TRUE(showActive());
    setShutdown(localValue(2026, 12, 15, 22, 0, 0));
    goButton()->click();
    const UtcTime armed = countdown->moment();

    // On the way to "21:45:30": a rest after "21:4" arms neither 21:04 nor anything else.
    auto* pause = shutdownTime()->findChild<QTimer*>(QStringLiteral("typingPause"));
    // The timer is found by its object name. If that name changes in the picker, the test stops
    // here rather than use a null pointer.
    ASSERT_NE(pause, nullptr);
    // Stands for a rest in the typing without waiting for one. The timer must be running, which
    // shows that the last key started it, and the event must carry its own id, since QTimer
    // ignores others. A failed assertion in here leaves the lambda, not the test.
    const auto rest = [pause] {
        ASSERT_TRUE(pause->isActive());
        QTimerEvent event(pause->timerId());
        QCoreApplication::sendEvent(pause, &event);
    };
    typeOverAll(shutdownTime(), "21:4");
    rest();
    // "21:4" is no whole time yet, so the countdown still holds 22:00:00.
    EXPECT_EQ(countdown->moment(), armed);
    // These keys continue the text already there: "21:4" and "5:30" make "21:45:30", which the
    // next rest takes over.
    QTest::keyClicks(shutdownTime(), QStringLiteral("5:30"));
    rest();
    EXPECT_EQ(countdown->moment(), utc(localValue(2026, 12, 15, 21, 45, 30)));
    // Five milliseconds after the new moment and more than 14 minutes before the old one, so a
    // request shows that ticks count to what was typed.
    tickAt(utc(localValue(2026, 12, 15, 21, 45, 30, 5)));
    EXPECT_EQ(shutdown.requests, 1);
}

// February has no 30th day. Even confirmed with Return, such a date changes nothing: the countdown
// stays armed for 19 December.
TEST_F(WindowTest, ADateThatIsNoneLeavesTheArmedMomentAsItWas)
{
    ASSERT_TRUE(showActive());
    setShutdown(localValue(2026, 12, 19, 5, 15, 45));
    goButton()->click();
    typeOverAll(shutdownDate(), "2026-02-30");
    QTest::keyClick(shutdownDate(), Qt::Key_Return);
    EXPECT_TRUE(countdown->isArmed());
    EXPECT_EQ(countdown->moment(), utc(localValue(2026, 12, 19, 5, 15, 45)));
    // The picker goes back to the armed date too, so that what it shows and what will happen
    // agree.
    EXPECT_EQ(toWallTime(shutdownMoment()), toWallTime(localValue(2026, 12, 19, 5, 15, 45)));
}

// The shutdown moment is the same in each case, 2026-12-15 22:00:00; what differs is when Go is
// pressed.
struct PassedCase
{
    const char* what;
    TDateTime go;
};

// Looked up by GoogleTest in the same way as the one for TickCase, so a failure names its case in
// words.
void PrintTo(const PassedCase& c, std::ostream* os)
{
    *os << c.what;
}

class GoOnAPassedMoment : public WindowTest, public ::testing::WithParamInterface<PassedCase>
{
};

// Armed, a moment that has passed would show nothing left and never act: Go
// says so, naming the moment, and the window stays as it was.
TEST_P(GoOnAPassedMoment, SaysSoAndArmsNothing)
{
    ASSERT_TRUE(show());
    setShutdown(localValue(2026, 12, 15, 22, 0, 0));
    // The clock is moved after the pickers are set, so the moment passes while it stands in the
    // window.
    time.set(utc(GetParam().go));
    // The message gives the moment in the format of the default locale, so the expected "12/15/26
    // 10:00:00 PM" holds in en_US.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    goButton()->click();
    QMessageBox* box = waitForErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(),
              QStringLiteral("12/15/26 10:00:00 PM has passed: set a moment that lies ahead, "
                             "then press Go."));
    box->close();
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_TRUE(goButton()->isEnabled());
    // The labels of what is left stay hidden, as they are before a countdown.
    EXPECT_TRUE(timeLeft()->isHidden());
    for (int i = 1; i <= 3; ++i)
        tickAt(utc(GetParam().go) + i * 1s);
    // In the first two cases these ticks come 1 to 3.2 s after the moment, well within the minute
    // in which an armed countdown would still ask.
    EXPECT_EQ(shutdown.requests, 0);
}

// The first case is the boundary: Go at exactly 22:00:00.000 already counts as too late. The tests
// are named by index because GoogleTest takes no spaces or apostrophes in a name, and the
// descriptions have both.
INSTANTIATE_TEST_SUITE_P(
    Passed, GoOnAPassedMoment,
    ::testing::Values(PassedCase{"in the moment's own second", localValue(2026, 12, 15, 22, 0, 0)},
                      PassedCase{"just after", localValue(2026, 12, 15, 22, 0, 0, 200)},
                      PassedCase{"a day after", localValue(2026, 12, 16, 22, 0, 0)}),
    [](const auto& info) { return std::to_string(info.index); });

// Once the request is out, the system is carrying the action out: Stop and
// "10 more minutes" say it is too late rather than seem to have stopped it.
TEST_F(WindowTest, AfterTheRequestStopSaysItIsTooLate)
{
    ASSERT_TRUE(show());
    setShutdown(localValue(2026, 12, 15, 10, 0, 2));
    goButton()->click();
    // Two milliseconds after the moment, so this tick sends the request and the countdown enters
    // the requested state that the rest of the test needs.
    tickAt(utc(localValue(2026, 12, 15, 10, 0, 2, 2)));
    ASSERT_EQ(shutdown.requests, 1);
    ASSERT_TRUE(countdown->isRequested());

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Both ways out of the countdown must give the same answer. std::function is there because the
    // two lambdas have different types.
    for (const auto& stop : std::vector<std::function<void()>>{[this] { stopButton()->click(); },
                                                               [this] { countdown->postpone(); }}) {
        stop();
        QMessageBox* box = waitForErrorBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("It is too late to stop: the computer is already "
                                              "shutting down."));
        box->close();
        // Still armed, and for the same moment: neither disarmed by Stop nor moved on by
        // postpone().
        EXPECT_TRUE(countdown->isArmed());
        EXPECT_EQ(countdown->moment(), utc(localValue(2026, 12, 15, 10, 0, 2)));
    }

    // A refusal ends it: Stop stops again.
    emit shutdown.failed(QStringLiteral("Access denied"));
    // The refusal brings up a box of its own, which is closed so that it does not stand in the way
    // of Stop. Its text is checked in the next test.
    if (QMessageBox* box = waitForErrorBox())
        box->close();
    stopButton()->click();
    EXPECT_FALSE(countdown->isArmed());
}

// A refusal does not disarm the window, but the moment counts as asked for, so it is not tried
// again at each tick.
TEST_F(WindowTest, ARefusedRequestIsReportedAndTheCountdownGoesOn)
{
    ASSERT_TRUE(show());
    setShutdown(localValue(2026, 12, 15, 10, 0, 2));
    goButton()->click();
    tickAt(time.now() + 2002ms);
    ASSERT_EQ(shutdown.requests, 1);

    // The signal is raised by hand, in place of a system that turns the request down. The message
    // adds the full stop after the reason.
    emit shutdown.failed(QStringLiteral("Access denied"));
    QMessageBox* box = waitForErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Shut Down"));
    EXPECT_EQ(box->text(), QStringLiteral("The computer could not be shut down: Access denied."));

    // Ticks go on under the open box, and ask nothing more for that moment.
    tickAt(time.now() + 700ms);
    // These two ticks come 0.7 s and 1.7 s after the one that asked. Both are within the minute in
    // which a late tick asks, so it is the memory of the request that keeps the count at 1.
    tickAt(time.now() + 1s);
    EXPECT_EQ(shutdown.requests, 1);
    EXPECT_TRUE(countdown->isArmed());
    EXPECT_FALSE(stopButton()->isHidden());
    EXPECT_TRUE(stopButton()->isEnabled());
    box->close();
}

TEST_F(WindowTest, StopAndGoAgainAsksForTheSameMomentAnew)
{
    ASSERT_TRUE(show());
    setShutdown(localValue(2026, 12, 15, 10, 1, 0));
    goButton()->click();
    tickAt(utc(localValue(2026, 12, 15, 10, 1, 0, 2)));
    stopButton()->click();
    // This tick is 0.3 s after the moment and the last one 20 s after it. Neither is too late by
    // the one-minute limit, yet the count stays at the single request made at 10:01:00.002.
    tickAt(utc(localValue(2026, 12, 15, 10, 1, 0, 300)));
    EXPECT_EQ(shutdown.requests, 1) << "disarmed ticks ask nothing";
    goButton()->click();
    tickAt(utc(localValue(2026, 12, 15, 10, 1, 20)));
    EXPECT_EQ(shutdown.requests, 1) << "Go after the moment asks nothing";
}

// The window made in fi_FI, whose time picker shows H.mm.ss.
class FinnishWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // The locale has to be Finnish before the base class makes the window, since the pickers
        // take their format from it.
        QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
        WindowTest::SetUp();
        // Set after the base class is done, so that this is the time the tests start from: one
        // minute before 02:15, the time that a half-typed "2" will show.
        time.set(utc(localValue(2026, 12, 15, 2, 14, 0)));
    }
    void TearDown() override
    {
        // Later tests expect their texts in en_US.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Selecting the hour makes the digit replace both of its figures: with 23.15.00 showing, a 2
    // gives 2.15.00. The hour then waits for a possible second digit.
    void typeIntoTheHour(Qt::Key digit)
    {
        DateTimePicker* picker = shutdownTime();
        picker->setFocus();
        picker->setCurrentSectionIndex(0);
        picker->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClick(picker, digit);
    }
};

TEST_F(FinnishWindowTest, AnHourHalfTypedWhileArmedIsNotTheMoment)
{
    ASSERT_TRUE(showActive());
    setShutdown(localValue(2026, 12, 15, 23, 15, 0));
    goButton()->click();

    // On the way to "20": "2.15.00" shows, a second before 02:15.
    typeIntoTheHour(Qt::Key_2);
    // The half-typed 02:15:00 is 400 ms away here, while 23:15:00 is 21 hours and 400 ms away. The
    // label shows which of the two is being counted to.
    tickAt(utc(localValue(2026, 12, 15, 2, 14, 59, 600)));
    EXPECT_EQ(shutdown.requests, 0);
    EXPECT_EQ(timeLeft()->text(), QStringLiteral("21.00.00")) << "still counting to 23.15";

    QTest::keyClick(shutdownTime(), Qt::Key_0);
    // The second digit makes it 20.15.00, so 17:59:59.400 is left. This is also 600 ms after
    // 02:15, when a countdown taken in by the half-typed hour would have asked.
    tickAt(utc(localValue(2026, 12, 15, 2, 15, 0, 600)));
    EXPECT_EQ(timeLeft()->text(), QStringLiteral("17.59.59"));
    EXPECT_EQ(shutdown.requests, 0);
}

TEST_F(FinnishWindowTest, GoByItsAcceleratorArmsTheHalfTypedHourShown)
{
    // The accelerator leaves the focus in the picker.
    ASSERT_TRUE(showActive());
    // The reverse of the test before: there the unfinished hour was ignored because a countdown
    // was running; here the person presses Go on it, so 2.15.00 as shown is what counts.
    setShutdown(localValue(2026, 12, 15, 23, 15, 0));
    typeIntoTheHour(Qt::Key_2);
    QTest::keyClick(window->windowHandle(), Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return countdown->isArmed(); }));
    // Two milliseconds after 02:15:00. A countdown armed for 23:15 would ask nothing now.
    tickAt(utc(localValue(2026, 12, 15, 2, 15, 0, 2)));
    EXPECT_EQ(shutdown.requests, 1);
}

// The window's own timer on the replaced clock: wherever in the second a tick
// finds the clock, the next one is due just after the next whole second.
class TicksInStep : public WindowTest
{
protected:
    void SetUp() override
    {
        // Mid-second, as a window is made at any moment.
        time.set(utc(localValue(2026, 12, 15, 10, 0, 0, 437)));
        // Started before the countdown is made, so it has run at least as long as any timer set in
        // there. expectNextTickJustAfter() relies on that for its slack.
        sinceCreated.start();
        countdown = std::make_unique<Countdown>(dates, shutdown, noWarning);
        window = std::make_unique<MainWindow>(dates, *countdown);
        // The aligner is a child of the countdown, which owns it. If there is none this is null,
        // and the tests check it before use.
        aligner = countdown->findChild<TickAligner*>();
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }

    // A tick of the window's timer, now, with the clock at instant.
    void timerTickAt(UtcTime instant)
    {
        // The clock comes first, because the handler reads it to work out how far off the next
        // whole second is. The event then runs the handler at once, with no real second to wait
        // for.
        time.set(instant);
        QTimerEvent event(tickTimer()->timerId());
        QCoreApplication::sendEvent(tickTimer(), &event);
    }

    // The timers count real time while the test asks them: what they have
    // left is up to sinceTick less than what was set at the tick.
    void expectNextTickJustAfter(UtcTime second, const QElapsedTimer& sinceTick)
    {
        const milliseconds left = aligner->nextTickIn();
        // The replaced clock stands still while the timers run on, so landing comes out early by
        // the real time since the tick. If 361 ms were set at 10:00:03.640 and 5 ms have gone,
        // landing is 10:00:03.996; a slack of 6 ms brings it past 10:00:04. The extra millisecond
        // covers elapsed() dropping fractions.
        const milliseconds slack(sinceTick.elapsed() + 1);
        const UtcTime landing = time.now() + left;
        EXPECT_GE(landing + slack, second) << "due in " << left.count() << " ms";
        // No slack on this side: time that has passed makes landing earlier, so it cannot excuse a
        // tick that is due too late.
        EXPECT_LE(landing, second + TickPlan::Latest) << "due in " << left.count() << " ms";
        // Getting back in step must leave the periodic timer as it is, running at one second.
        EXPECT_EQ(tickTimer()->interval(), 1000);
        EXPECT_TRUE(tickTimer()->isActive());
    }

    QElapsedTimer sinceCreated;
    TickAligner* aligner = nullptr;
    bool exposed = false;
};

TEST_F(TicksInStep, TheFirstTickComesAtTheNextWholeSecondAndShowsIt)
{
    ASSERT_NE(aligner, nullptr);
    ASSERT_TRUE(exposed);
    // Made at 437 ms into the second, so the first tick is due about 563 ms later and not a full
    // second.
    expectNextTickJustAfter(utc(localValue(2026, 12, 15, 10, 0, 1)), sinceCreated);

    // The clock as it reads when that tick comes; the periodic timer then
    // starts afresh from it.
    time.set(utc(localValue(2026, 12, 15, 10, 0, 1, 2)));
    const WallTime shown = toWallTime(localValue(2003, 4, 6, 10, 0, 1, 2));
    // Here the real timer is awaited, unlike in timerTickAt(). The picker keeps its date of
    // 2003-04-06, so the time alone tells that the tick has come.
    QTRY_VERIFY_WITH_TIMEOUT(toWallTime(timeNow()->value()) == shown, 5000);
    const milliseconds left = aligner->nextTickIn();
    // When exactly the tick came is not known here, so there is no slack to reckon with, and just
    // the upper limits are checked.
    EXPECT_LE(left, 1s);
    EXPECT_LE(time.now() + left, utc(localValue(2026, 12, 15, 10, 0, 2)) + TickPlan::Latest);
}

TEST_F(TicksInStep, AfterAStepOrALateTickTheNextTickIsBackInStep)
{
    // Summer time ends at 03:00 summer time: an hour later than 02:00 winter time.
    const UtcTime autumn = utc(localValue(2026, 10, 25, 3, 0, 0)) - 1h;
    struct Step
    {
        const char* what;
        UtcTime tick;       // the clock when the timer ticks
        UtcTime nextSecond; // the whole second the next tick follows
    };
    // The steps run in this order on one window, so each starts from the timing the one before has
    // left. At 10:00:03.640 the next tick is due in about 360 ms. At the spring change
    // 01:59:59.400 is followed 600 ms later by 03:00:00, as the hour between does not exist.
    const Step steps[] = {
        {"in its place", utc(localValue(2026, 12, 15, 10, 0, 1, 2)),
         utc(localValue(2026, 12, 15, 10, 0, 2))},
        {"a little late", utc(localValue(2026, 12, 15, 10, 0, 2, 7)),
         utc(localValue(2026, 12, 15, 10, 0, 3))},
        {"late by half a second", utc(localValue(2026, 12, 15, 10, 0, 3, 640)),
         utc(localValue(2026, 12, 15, 10, 0, 4))},
        {"the machine stopped for a minute", utc(localValue(2026, 12, 15, 10, 1, 4, 211)),
         utc(localValue(2026, 12, 15, 10, 1, 5))},
        {"the clock set forward", utc(localValue(2026, 12, 15, 10, 30, 5, 302)),
         utc(localValue(2026, 12, 15, 10, 30, 6))},
        {"the clock set back", utc(localValue(2026, 12, 15, 10, 20, 5, 702)),
         utc(localValue(2026, 12, 15, 10, 20, 6))},
        {"just before the whole second", utc(localValue(2026, 12, 15, 10, 20, 6, 999)),
         utc(localValue(2026, 12, 15, 10, 20, 7))},
        {"summer time begins at the next second", utc(localValue(2026, 3, 29, 1, 59, 59, 400)),
         utc(localValue(2026, 3, 29, 3, 0, 0))},
        {"summer time ends at the next second", autumn - 600ms, autumn},
    };
    ASSERT_NE(aligner, nullptr);
    ASSERT_TRUE(exposed);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        QElapsedTimer sinceTick;
        // Started before the tick, so that it covers at least the time since the timers were set.
        sinceTick.start();
        timerTickAt(step.tick);
        expectNextTickJustAfter(step.nextSecond, sinceTick);
    }
}

} // namespace
} // namespace sd::test
