// The trigger on the real window, with stand-ins for what it watches: chosen
// in its drop-down while idle, its values in the shutdown pickers' place,
// idleness greyed where the desktop does not tell it, and while armed what it
// waits for and how far it has got, in the place of what is left.
#include "support/ErrorBox.h"
#include "support/FakeWatchers.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>

namespace sd::test {
namespace {

class TriggerWindowTest : public WindowTest
{
protected:
    // The window as the program builds it, with the watchers given to the
    // countdown before the window is made.
    void SetUp() override
    {
        // A few milliseconds into the second, as after a tick that came just behind the whole
        // second.
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 10, 0, 0)) + 4ms);
        countdown = std::make_unique<Countdown>(dates, shutdown, noWarning);
        countdown->setWatchers(fake.watchers());
        window = std::make_unique<MainWindow>(dates, *countdown, noWarning);
    }

    // These controls are looked up by object name at each call, so the names given in the window
    // are part of what the tests depend on.
    QComboBox* whenBox() const { return controlOf<QComboBox>(*window, "whenBox"); }
    QSpinBox* idleMinutes() const { return controlOf<QSpinBox>(*window, "idleMinutes"); }
    QComboBox* programBox() const { return controlOf<QComboBox>(*window, "programBox"); }
    QPushButton* refreshButton() const { return controlOf<QPushButton>(*window, "refreshButton"); }
    QSpinBox* quietMinutes() const { return controlOf<QSpinBox>(*window, "quietMinutes"); }
    QDoubleSpinBox* quietRate() const { return controlOf<QDoubleSpinBox>(*window, "quietRate"); }
    QLabel* waitLeft() const { return controlOf<QLabel>(*window, "waitLeft"); }

    // Chooses the trigger as a person does: the accelerator, then the arrow keys.
    void choose(TriggerKind kind)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key_W, Qt::AltModifier);
        // An assertion that fails in here leaves this helper but not the test, which is why the
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(QApplication::focusWidget(), whenBox()) << "Alt+W reaches the drop-down";
        // Found by the kind stored with the entry, so neither the order nor the wording of the
        // list matters. One of the two loops then walks there key by key.
        const int wanted = whenBox()->findData(static_cast<int>(kind));
        while (whenBox()->currentIndex() > wanted)
            QTest::keyClick(whenBox(), Qt::Key_Up);
        while (whenBox()->currentIndex() < wanted)
            QTest::keyClick(whenBox(), Qt::Key_Down);
        ASSERT_EQ(whenBox()->currentIndex(), wanted);
    }

    void tickAfter(std::chrono::milliseconds span = 1s)
    {
        time.advance(span);
        countdown->tick();
    }

    FakeWatchers fake;
};

TEST_F(TriggerWindowTest, AtATimeComesFirstAndTheWindowStaysAsItWas)
{
    ASSERT_TRUE(show());
    EXPECT_EQ(whenBox()->currentText(), QStringLiteral("At a time"));
    EXPECT_EQ(whenBox()->accessibleName(), QStringLiteral("What the countdown waits for"));
    // The drop-down and the hidden values must not make the window grow beyond its design size.
    EXPECT_EQ(window->size(), MainWindow::DesignClientSize);
    EXPECT_TRUE(shutdownTime()->isVisible());
    EXPECT_TRUE(shutdownDate()->isVisible());
    // The list type is spelled out because the controls are of different classes, and no common
    // type could be deduced from them.
    for (QWidget* value : std::initializer_list<QWidget*>{
             idleMinutes(), programBox(), refreshButton(), quietMinutes(), quietRate()})
        EXPECT_FALSE(value->isVisible()) << value->objectName().toStdString();
    // Its place lies between the action and the pickers, over nothing else.
    EXPECT_GE(whenBox()->geometry().top(), actionBox()->geometry().bottom());
    EXPECT_LT(whenBox()->geometry().bottom(), shutdownTime()->geometry().top());
}

// The name becomes part of the test's name, so it has to be a plain identifier. The strings in
// shown are object names, given to controlOf() as they stand.
struct Choice
{
    const char* name;
    TriggerKind kind;
    std::vector<const char*> shown;
};

void PrintTo(const Choice& c, std::ostream* os)
{
    *os << c.name;
}

class ChoiceTest : public TriggerWindowTest, public ::testing::WithParamInterface<Choice>
{
};

TEST_P(ChoiceTest, ShowsItsValuesInThePickersPlace)
{
    ASSERT_TRUE(showActive());
    // The area both pickers cover together, taken while they are still showing. Each value must
    // lie wholly inside it, so nothing else in the window has to move.
    const QRect pickers = shutdownTime()->geometry().united(shutdownDate()->geometry());
    ASSERT_NO_FATAL_FAILURE(choose(GetParam().kind));
    EXPECT_EQ(countdown->trigger().kind, GetParam().kind);
    EXPECT_FALSE(shutdownTime()->isVisible());
    EXPECT_FALSE(shutdownDate()->isVisible());
    for (const char* name : GetParam().shown) {
        auto* value = controlOf<QWidget>(*window, name);
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(value->isVisible()) << name;
        EXPECT_TRUE(pickers.contains(value->geometry())) << name;
        // A button is let off because screen readers fall back on its text. The boxes have no text
        // of their own to say what they are for and need a name.
        EXPECT_FALSE(value->accessibleName().isEmpty() && !qobject_cast<QPushButton*>(value))
            << name << " has no name for screen readers";
    }
    EXPECT_EQ(window->size(), MainWindow::DesignClientSize);
    // Back to a time, the pickers come back.
    ASSERT_NO_FATAL_FAILURE(choose(TriggerKind::Time));
    EXPECT_TRUE(shutdownTime()->isVisible());
    // Equal to a default trigger as a whole: no minutes, rate or program of the former choice is
    // left in it.
    EXPECT_EQ(countdown->trigger(), Trigger{});
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, ChoiceTest,
    ::testing::Values(
        Choice{"Idle", TriggerKind::Idle, {"idleMinutes"}},
        Choice{"ProgramEnd", TriggerKind::ProgramEnd, {"programBox", "refreshButton"}},
        Choice{"NetworkQuiet", TriggerKind::NetworkQuiet, {"quietMinutes", "quietRate"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerWindowTest, IdleIsGreyedWithTheReasonWhereTheDesktopDoesNotTell)
{
    ASSERT_TRUE(show());
    // Single entries can be greyed through the standard item model. With another model this cast
    // gives null, and the test stops before using it.
    auto* model = qobject_cast<QStandardItemModel*>(whenBox()->model());
    ASSERT_NE(model, nullptr);
    QStandardItem* idle = model->item(whenBox()->findData(static_cast<int>(TriggerKind::Idle)));
    EXPECT_TRUE(idle->isEnabled());
    const QString reason = QStringLiteral("This desktop does not say how long it has been idle.");
    // Changed after the window is shown, so the entry has to follow the watcher and not just its
    // state when the window was made.
    fake.idle.setAvailable(false, reason);
    EXPECT_FALSE(idle->isEnabled());
    EXPECT_EQ(idle->toolTip(), reason);
    // Some desktops tell it only once they have answered.
    fake.idle.setAvailable(true);
    EXPECT_TRUE(idle->isEnabled());
}

// The whole way of an idle trigger: waiting, fired, taken back by input, and stopped. The controls
// shown change at each turn.
TEST_F(TriggerWindowTest, ArmedForIdlenessItShowsHowFarItHasGot)
{
    ASSERT_TRUE(showActive());
    ASSERT_NO_FATAL_FAILURE(choose(TriggerKind::Idle));
    idleMinutes()->setValue(30);
    goButton()->click();
    ASSERT_TRUE(countdown->isWaiting());
    EXPECT_EQ(countdown->trigger(), idleTrigger(30min));
    EXPECT_TRUE(title()->isVisible());
    EXPECT_EQ(title()->text(), QStringLiteral("Waiting for the computer to be idle:"));
    EXPECT_FALSE(idleMinutes()->isEnabled()) << "what is armed for stays as armed";
    EXPECT_FALSE(timeLeft()->isVisible());
    EXPECT_FALSE(analogBox()->isVisible());
    EXPECT_FALSE(whenBox()->isVisible());

    // Minutes are cut and not rounded: 12 min 30 s reads as 12.
    fake.idle.idle = 12min + 30s;
    tickAfter();
    EXPECT_TRUE(waitLeft()->isVisible());
    EXPECT_EQ(waitLeft()->text(), QStringLiteral("Idle for 12 of 30 min"));

    // Fired: the usual countdown to the minute after.
    fake.idle.idle = 30min;
    tickAfter();
    EXPECT_FALSE(waitLeft()->isVisible());
    EXPECT_TRUE(timeLeft()->isVisible());
    EXPECT_EQ(title()->text(), QStringLiteral("Your computer will shut down for:"));
    EXPECT_EQ(timeLeft()->text(), QStringLiteral("00:00:59"));

    // Input within that minute: waiting again.
    fake.idle.idle = 1s;
    // An idle time that drops back takes the shutdown back but not the trigger, so the count
    // starts over at 0 of 30 min.
    tickAfter();
    EXPECT_TRUE(waitLeft()->isVisible());
    EXPECT_FALSE(timeLeft()->isVisible());
    EXPECT_EQ(waitLeft()->text(), QStringLiteral("Idle for 0 of 30 min"));

    stopButton()->click();
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_FALSE(waitLeft()->isVisible());
    EXPECT_TRUE(whenBox()->isVisible());
    EXPECT_TRUE(idleMinutes()->isEnabled());
}

TEST_F(TriggerWindowTest, AnIdleTimeThatCannotBeReadIsSaidUntilItComesBack)
{
    ASSERT_TRUE(showActive());
    ASSERT_NO_FATAL_FAILURE(choose(TriggerKind::Idle));
    idleMinutes()->setValue(30);
    goButton()->click();
    fake.idle.idle = 5min;
    tickAfter();
    ASSERT_EQ(waitLeft()->text(), QStringLiteral("Idle for 5 of 30 min"));

    // The monitor or its bus goes.
    fake.idle.idle.reset();
    fake.idle.setAvailable(false, QStringLiteral("gone"));
    tickAfter();
    // A missing reading neither fires the trigger nor disarms it, so the count can go on when
    // readings come back.
    EXPECT_TRUE(countdown->isWaiting());
    EXPECT_EQ(waitLeft()->text(), QStringLiteral("The idle time cannot be read"));

    fake.idle.idle = 6min;
    fake.idle.setAvailable(true);
    tickAfter();
    EXPECT_EQ(waitLeft()->text(), QStringLiteral("Idle for 6 of 30 min"));
}

TEST_F(TriggerWindowTest, ArmedForQuietItShowsTheRateAndTheQuietTime)
{
    ASSERT_TRUE(showActive());
    ASSERT_NO_FATAL_FAILURE(choose(TriggerKind::NetworkQuiet));
    quietMinutes()->setValue(10);
    quietRate()->setValue(20);
    goButton()->click();
    ASSERT_TRUE(countdown->isWaiting());
    // The box holds KiB per second and the trigger bytes per second: 20 becomes 20480.
    EXPECT_EQ(countdown->trigger(), quietTrigger(10min, 20 * 1024));
    // 240 ticks of one second make the 4 minutes shown. The byte count is a running total, so each
    // round adds to it before its tick: 3277 bytes in a second are 3.2 KiB/s, well under the limit
    // of 20.
    for (int s = 0; s < 240; ++s) {
        *fake.bytes += 3277;
        tickAfter();
    }
    EXPECT_EQ(title()->text(), QStringLiteral("Waiting for the network to go quiet:"));
    EXPECT_EQ(waitLeft()->text(), QStringLiteral("3.2 KiB/s\nQuiet for 4 of 10 min"));
}

TEST_F(TriggerWindowTest, TheProgramIsPickedFromTheRunningOnesOrTyped)
{
    // Process id, name and window title. A title is put behind the name in the list; without one
    // the name stands alone, as for wget.
    fake.programs = {{4321, QStringLiteral("render"), QStringLiteral("Scene 7 — 40%")},
                     {99, QStringLiteral("wget"), {}}};
    ASSERT_TRUE(showActive());
    ASSERT_NO_FATAL_FAILURE(choose(TriggerKind::ProgramEnd));
    ASSERT_EQ(programBox()->count(), 2);
    EXPECT_EQ(programBox()->itemText(0), QStringLiteral("render — Scene 7 — 40%"));
    EXPECT_EQ(programBox()->itemText(1), QStringLiteral("wget"));

    // A program started since comes with Refresh list.
    fake.programs.push_back({555, QStringLiteral("ffmpeg"), {}});
    QTest::keyClick(window->windowHandle(), Qt::Key_R, Qt::AltModifier);
    // The accelerator clicks once the button's press has been shown.
    ASSERT_TRUE(QTest::qWaitFor([this] { return programBox()->count() == 3; }));

    programBox()->setCurrentIndex(0);
    // A program picked from the list carries its name as well as its id, and the comparison takes
    // in both. The id says what to watch, the name what to show while waiting.
    Trigger render = processTrigger(4321);
    render.program = "render";
    EXPECT_EQ(countdown->trigger(), render);
    goButton()->click();
    ASSERT_TRUE(countdown->isWaiting());
    EXPECT_EQ(fake.processEnd.watched, QList<qint64>{4321});
    EXPECT_EQ(title()->text(), QStringLiteral("Waiting for the program to end:"));
    EXPECT_EQ(waitLeft()->text(), QStringLiteral("render"));
    stopButton()->click();

    // Digits alone are taken as a process id, even though no process 777 is in the list.
    programBox()->setEditText(QStringLiteral("777"));
    EXPECT_EQ(countdown->trigger(), processTrigger(777));
    // A name typed that is not listed: every process of that name.
    programBox()->setEditText(QStringLiteral("curl"));
    EXPECT_EQ(countdown->trigger(), programTrigger("curl"));
}

TEST_F(TriggerWindowTest, OfSeveralProgramsOfOneNameThePickedOneIsWatched)
{
    // Two programs share a name here, so their entries get the process id added; wget is the one
    // of its name and needs none.
    fake.programs = {{10, QStringLiteral("bash"), {}},
                     {11, QStringLiteral("bash"), {}},
                     {12, QStringLiteral("wget"), {}}};
    ASSERT_TRUE(showActive());
    ASSERT_NO_FATAL_FAILURE(choose(TriggerKind::ProgramEnd));
    ASSERT_EQ(programBox()->count(), 3);
    EXPECT_EQ(programBox()->itemText(0), QStringLiteral("bash (10)"));
    EXPECT_EQ(programBox()->itemText(1), QStringLiteral("bash (11)"));
    EXPECT_EQ(programBox()->itemText(2), QStringLiteral("wget"));

    programBox()->setCurrentIndex(1);
    goButton()->click();
    ASSERT_TRUE(countdown->isWaiting());
    // The other bash, process 10, is not watched, so its end would not set anything off.
    EXPECT_EQ(fake.processEnd.watched, QList<qint64>{11});
}

TEST_F(TriggerWindowTest, GoWithNoProgramChosenSaysSoAndArmsNothing)
{
    fake.programs = {{12, QStringLiteral("wget"), {}}};
    ASSERT_TRUE(showActive());
    ASSERT_NO_FATAL_FAILURE(choose(TriggerKind::ProgramEnd));
    // A text of blanks counts as no program, just like an empty one.
    for (const QString& typed : {QString(), QStringLiteral("   ")}) {
        programBox()->setEditText(typed);
        goButton()->click();
        QMessageBox* box = waitForErrorBox();
        ASSERT_NE(box, nullptr) << "typed: '" << typed.toStdString() << "'";
        EXPECT_EQ(box->text(), QStringLiteral("Choose the program to wait for, or type its name "
                                              "or process id."));
        // Closed in each round, so that the next one finds its own box and not this one.
        box->close();
        EXPECT_FALSE(countdown->isArmed());
        EXPECT_TRUE(fake.processEnd.watched.isEmpty());
    }
}

TEST_F(TriggerWindowTest, AProgramThatHasAlreadyEndedIsSaidAtOnce)
{
    ASSERT_TRUE(showActive());
    ASSERT_NO_FATAL_FAILURE(choose(TriggerKind::ProgramEnd));
    programBox()->setEditText(QStringLiteral("4321"));
    fake.processEnd.refusal = QStringLiteral("Process 4321 has already ended.");
    goButton()->click();
    QMessageBox* box = waitForErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), fake.processEnd.refusal);
    box->close();
    EXPECT_FALSE(countdown->isArmed());
}

TEST_F(TriggerWindowTest, ATriggerArmedFromTheCommandLineShowsInTheControls)
{
    ASSERT_TRUE(show());
    // Armed on the countdown itself and not through the controls, so the window has to fill them
    // in from the trigger.
    ASSERT_TRUE(countdown->armWhen(quietTrigger(15min, 50 * 1024), PowerAction::Suspend));
    EXPECT_EQ(whenBox()->currentData().toInt(), static_cast<int>(TriggerKind::NetworkQuiet));
    EXPECT_EQ(quietMinutes()->value(), 15);
    // Converted back from bytes: 50 * 1024 per second shows as 50 KiB/s.
    EXPECT_DOUBLE_EQ(quietRate()->value(), 50.0);
    EXPECT_TRUE(quietMinutes()->isVisible());
    EXPECT_FALSE(shutdownTime()->isVisible());
    // Filling in the controls changes their values, just as a person would. That must not be read
    // as a new choice and alter the trigger that is armed.
    EXPECT_EQ(countdown->trigger(), quietTrigger(15min, 50 * 1024))
        << "the controls change nothing";
    EXPECT_TRUE(waitLeft()->isVisible());
}

} // namespace
} // namespace sd::test
