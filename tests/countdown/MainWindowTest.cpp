// The window as a user meets it: layout, states, accelerators, focus, resizing.
#include "countdown/rules/StoredLayout.h"
#include "platform/widgets/HintStyle.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <ostream>
#include <string>
#include <vector>

namespace sd::test {
namespace {

// The clicks a StateCase replays on the window. WindowState maps each value to its control, and
// any value other than Go or Stop falls through to the Analog box.
enum class Action
{
    Go,
    Stop,
    Analog
};

// One row of the state table: clicks replayed in order on a freshly shown window, and the state
// expected after the last of them. Intermediate states are not checked, so each prefix worth
// checking has a row of its own.
struct StateCase
{
    // Printed with a failing case. It has spaces and commas, so it could not serve as a test name
    // suffix.
    const char* what;
    std::vector<Action> actions;
    bool armed;
    // The box's tick, kept apart from armed because it survives Stop, when the box itself is
    // hidden.
    bool analogTicked;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the struct's
// raw bytes.
void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.what;
}

class WindowState : public WindowTest, public ::testing::WithParamInterface<StateCase>
{
};

TEST_P(WindowState, FollowsTheStateTable)
{
    const StateCase& c = GetParam();
    ASSERT_TRUE(show());
    setShutdownAhead();
    for (Action action : c.actions) {
        // The casts give the branches of the conditional a common type, since the controls are of
        // different widget classes.
        QWidget* control = action == Action::Go     ? static_cast<QWidget*>(goButton())
                           : action == Action::Stop ? static_cast<QWidget*>(stopButton())
                                                    : analogBox();
        // Through the window system, so a hidden or disabled control gets nothing.
        const QPoint at = control->geometry().topLeft() + QPoint(5, control->height() / 2);
        // The point lies 5 pixels in from the left at half height: (5, 8) for Go and (5, 24) for
        // Stop. Both stay clear of row 16, which the two buttons share, so a click cannot land on
        // the wrong one.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    }
    const MainWindow& w = *window;
    EXPECT_EQ(countdown->isArmed(), c.armed);
    EXPECT_EQ(goButtonOf(w)->isEnabled(), !c.armed);
    EXPECT_EQ(stopButtonOf(w)->isEnabled(), c.armed);
    EXPECT_EQ(titleOf(w)->isHidden(), !c.armed);
    EXPECT_EQ(dateLeftOf(w)->isHidden(), !c.armed);
    // The time label needs an armed countdown and an unticked box. After Go, Analog, Stop it is
    // hidden on both counts; after Go, Analog, Analog it is back. isHidden reads the widget's own
    // flag, whatever the state of its parents.
    EXPECT_EQ(timeLeftOf(w)->isHidden(), !c.armed || c.analogTicked);
    EXPECT_EQ(analogBoxOf(w)->isHidden(), !c.armed);
    EXPECT_EQ(analogBoxOf(w)->isChecked(), c.analogTicked);
    for (const DateTimePicker* picker : {shutdownTimeOf(w), shutdownDateOf(w)})
        EXPECT_TRUE(picker->isEnabled() && !picker->isHidden());
    // The two pickers showing the present are for reading only: disabled in every state, but never
    // hidden.
    for (const DateTimePicker* picker : {todayOf(w), timeNowOf(w)})
        EXPECT_TRUE(!picker->isEnabled() && !picker->isHidden());
}

// With no name generator the cases are numbered by position, so a row inserted in the middle
// renames those after it.
INSTANTIATE_TEST_SUITE_P(
    GoStopAnalog, WindowState,
    ::testing::Values(
        StateCase{"at start", {}, false, false}, StateCase{"Go", {Action::Go}, true, false},
        StateCase{"Go, Analog", {Action::Go, Action::Analog}, true, true},
        StateCase{"Go, Analog, Analog", {Action::Go, Action::Analog, Action::Analog}, true, false},
        StateCase{"Go, Stop", {Action::Go, Action::Stop}, false, false},
        StateCase{"Stop keeps the tick", {Action::Go, Action::Analog, Action::Stop}, false, true},
        StateCase{"Go again with the box still ticked",
                  {Action::Go, Action::Analog, Action::Stop, Action::Go},
                  true,
                  true},
        StateCase{"clicks on disabled Stop and hidden Analog do nothing",
                  {Action::Stop, Action::Analog},
                  false,
                  false},
        StateCase{"a click on disabled Go does nothing", {Action::Go, Action::Go}, true, false}));

// The window is deliberately not shown here: showing it sets the pickers from the clock, which
// would overwrite the stored values checked at the end.
TEST_F(WindowTest, StartsWithTheStoredLayout)
{
    struct Placement
    {
        QWidget* control;
        QRect geometry;
        // Empty means that the control has no hint, and its hint duration is then not checked.
        QString hint;
    };
    MainWindow& w = *window;
    // Stop covers rows 16 to 32, so it shares row 16 with Go and row 32 with the current time. The
    // hints are compared literally, punctuation included.
    const Placement layout[] = {
        {timeLeftOf(w), {20, 152, 65, 13}, "For this time your computer will shut down"},
        {dateLeftOf(w), {20, 120, 57, 13}, "How many months. days, years left to shut down."},
        {shutdownTimeOf(w), {0, 196, 125, 21}, "Time when to shut down"},
        {shutdownDateOf(w), {0, 220, 125, 21}, "Date when to shut down"},
        {todayOf(w), {0, 56, 125, 21}, "Current date"},
        {timeNowOf(w), {0, 32, 125, 21}, "Current time"},
        {goButtonOf(w), {0, 0, 125, 17}, ""},
        {stopButtonOf(w), {0, 16, 125, 17}, ""},
        {analogBoxOf(w), {0, 176, 96, 17}, ""},
    };
    for (const Placement& p : layout) {
        EXPECT_EQ(p.control->geometry(), p.geometry) << p.control->metaObject()->className();
        EXPECT_EQ(p.control->toolTip(), p.hint);
        if (!p.hint.isEmpty()) {
            EXPECT_EQ(p.control->toolTipDuration(), static_cast<int>(HintStyle::Shown.count()));
        }
    }
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Shut down"));
    EXPECT_EQ(w.size(), MainWindow::DesignClientSize);
    EXPECT_EQ(goButtonOf(w)->text(), QStringLiteral("&Go"));
    EXPECT_EQ(stopButtonOf(w)->text(), QStringLiteral("&Stop"));
    EXPECT_EQ(analogBoxOf(w)->text(), QStringLiteral("&Analog"));
    EXPECT_EQ(titleOf(w)->text(), QStringLiteral("Your computer will shut down for:"));
    EXPECT_TRUE(titleOf(w)->toolTip().isEmpty());
    // The comparison is case sensitive: the capital D belongs to the title of the error box, not
    // to that of the window.
    EXPECT_TRUE(w.windowTitle() != QStringLiteral("Shut Down"));
    EXPECT_EQ(tickTimer()->interval(), 1000);
    // Qt's default coarse timer may be off by 5 percent, 50 ms at this interval.
    EXPECT_EQ(tickTimer()->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(tickTimer()->isActive()) << "the countdown ticks from its creation";
    // Every picker holds a full date and time, including the half it does not display.
    for (const DateTimePicker* picker :
         {shutdownTimeOf(w), shutdownDateOf(w), todayOf(w), timeNowOf(w)})
        EXPECT_EQ(toWallTime(picker->value()), toWallTime(localValue(2003, 4, 6, 15, 23, 4, 500)));
}

// The countdown is armed first because the title is hidden otherwise, and hidden widgets are left
// out of the overlap check.
TEST_F(WindowTest, TheTitleWrapsInsideItsBoxAndNothingOverlaps)
{
    ASSERT_TRUE(show());
    setShutdownAhead();
    goButton()->click();
    const QLabel* title = this->title();
    // Integer division counts only the whole lines that fit into the label.
    const int lines = title->height() / QFontMetrics(title->font()).lineSpacing();
    EXPECT_LE(lines, 3);
    // QRect::right() is the last column inside, hence the minus one: a box 87 wide starting at 9
    // ends at 95.
    EXPECT_LE(title->geometry().right(), 9 + 87 - 1);
    // The text is wrapped at the label's real width in a rectangle far taller than needed, so the
    // result's height is what the wrapped text takes.
    const QRect needed = QFontMetrics(title->font())
                             .boundingRect(QRect(0, 0, title->width(), 1000),
                                           Qt::TextWordWrap | Qt::AlignHCenter, title->text());
    EXPECT_LE(needed.height(), title->height());

    // Go, Stop and the current time picker overlap by one row, as drawn.
    const std::vector<std::pair<QWidget*, QWidget*>> allowed = {{goButton(), stopButton()},
                                                                {stopButton(), timeNow()}};
    // Direct children only: geometry is relative to the parent, so rectangles of deeper widgets
    // could not be compared with these.
    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i) {
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            QWidget* a = children[i];
            QWidget* b = children[j];
            if (a->isHidden() || b->isHidden())
                continue;
            // The children come in no promised relation to the pairs above, so both orders are
            // looked up.
            const bool mayOverlap =
                std::find(allowed.begin(), allowed.end(), std::pair{a, b}) != allowed.end() ||
                std::find(allowed.begin(), allowed.end(), std::pair{b, a}) != allowed.end();
            const QRect overlap = a->geometry() & b->geometry();
            if (mayOverlap)
                EXPECT_LE(overlap.height(), 1);
            else
                EXPECT_TRUE(overlap.isEmpty())
                    << a->metaObject()->className() << " " << b->metaObject()->className();
        }
    }
}

// Each shutdown picker takes only its own half from the clock. The time picker keeps the stored
// date of 2003 and gets 10:00:00; the date picker gets 15 December 2026 and keeps the stored
// 15:23:04.500.
TEST_F(WindowTest, ShowSetsThePickersOnceEvenWhenShownAgain)
{
    ASSERT_TRUE(show());
    const TDateTime shown = localValue(2026, 12, 15, 10, 0, 0);
    EXPECT_EQ(toWallTime(shutdownTime()->value()), toWallTime(localValue(2003, 4, 6, 10, 0, 0)));
    EXPECT_EQ(toWallTime(shutdownDate()->value()),
              toWallTime(localValue(2026, 12, 15, 15, 23, 4, 500)));
    EXPECT_EQ(toWallTime(timeNow()->value()), toWallTime(localValue(2003, 4, 6, 10, 0, 0)));
    EXPECT_EQ(toWallTime(dateOf(today()->value())), toWallTime(dateOf(shown)));
    // Were the pickers set again on the second showing, the shutdown time would read 13:00 instead
    // of 10:00.
    time.advance(3h);
    window->showMinimized();
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(toWallTime(shutdownTime()->value()), toWallTime(localValue(2003, 4, 6, 10, 0, 0)));
}

// An accelerator presses its control at once and clicks it when the press
// animation ends; a control that ignores it is never pressed.
bool pressAccelerator(MainWindow& w, Qt::Key key, QAbstractButton* expected)
{
    QTest::keyClick(w.windowHandle(), key, Qt::AltModifier); // where accelerators are looked up
    // Read straight after the key, while the press still lasts; later the button would be up again
    // and look as if it had ignored the key.
    if (!expected->isDown())
        return false;
    // Also false if the button is still down when qWaitFor times out, so true means a completed
    // press.
    return QTest::qWaitFor([expected] { return !expected->isDown(); });
}

// The window has to be active, as Qt matches shortcuts only there. The keys without effect come
// first, so that the checks after them still see an untouched Idle state.
TEST_F(WindowTest, AcceleratorsActOnlyOnShownEnabledControls)
{
    ASSERT_TRUE(showActive());
    setShutdownAhead();
    MainWindow& w = *window;

    EXPECT_FALSE(pressAccelerator(w, Qt::Key_S, stopButtonOf(w))) << "Stop is disabled in Idle";
    EXPECT_FALSE(pressAccelerator(w, Qt::Key_A, analogBoxOf(w))) << "Analog is hidden in Idle";
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_FALSE(analogBoxOf(w)->isChecked());

    ASSERT_TRUE(pressAccelerator(w, Qt::Key_G, goButtonOf(w))) << "Go's accelerator acts in Idle";
    ASSERT_TRUE(countdown->isArmed());
    EXPECT_FALSE(pressAccelerator(w, Qt::Key_G, goButtonOf(w))) << "Go is disabled when armed";

    ASSERT_TRUE(pressAccelerator(w, Qt::Key_A, analogBoxOf(w)));
    EXPECT_TRUE(analogBoxOf(w)->isChecked());
    EXPECT_TRUE(timeLeftOf(w)->isHidden());
    ASSERT_TRUE(pressAccelerator(w, Qt::Key_S, stopButtonOf(w)));
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_TRUE(goButtonOf(w)->isEnabled());
}

// Returns steps + 1 widgets, the start first. An entry is null if nothing in the application has
// the focus.
std::vector<QWidget*> tabOrderFrom(QWidget* start, int steps)
{
    std::vector<QWidget*> order{start};
    start->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(start->window()->windowHandle(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    return order;
}

TEST_F(WindowTest, FocusStartsOnTheShutdownTimeAndTabSkipsWhatCannotBeUsed)
{
    ASSERT_TRUE(showActive());
    setShutdownAhead();
    MainWindow& w = *window;
    EXPECT_EQ(QApplication::focusWidget(), shutdownTimeOf(w));

    auto* whenBox = w.findChild<QWidget*>(QStringLiteral("whenBox"));
    // Five Tabs give six entries; the last equals the first, which shows that the chain closes
    // with nothing left out.
    const std::vector<QWidget*> idle = {shutdownTimeOf(w), shutdownDateOf(w), actionBoxOf(w),
                                        whenBox,           goButtonOf(w),     shutdownTimeOf(w)};
    EXPECT_EQ(tabOrderFrom(shutdownTimeOf(w), 5), idle);

    ASSERT_TRUE(pressAccelerator(w, Qt::Key_G, goButtonOf(w)));
    EXPECT_EQ(QApplication::focusWidget(), stopButtonOf(w)) << "after Go the focus is on Stop";
    const std::vector<QWidget*> armed = {shutdownTimeOf(w), shutdownDateOf(w), stopButtonOf(w),
                                         analogBoxOf(w), shutdownTimeOf(w)};
    EXPECT_EQ(tabOrderFrom(shutdownTimeOf(w), 4), armed);

    // The walk above ended on the shutdown time, so Stop needs the focus back before Space can
    // press it.
    stopButtonOf(w)->setFocus();
    QTest::keyClick(w.windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !countdown->isArmed(); }));
    EXPECT_EQ(QApplication::focusWidget(), goButtonOf(w)) << "after Stop the focus is on Go";
}

// The window grows by 100 by 60. Stretched controls go from 125 to 225 wide, those tied to the
// bottom move down by 60 (196 to 256), and the title and both labels stay put.
TEST_F(WindowTest, ResizingStretchesAndMovesByTheAnchors)
{
    ASSERT_TRUE(show());
    setShutdownAhead();
    goButton()->click();
    const QRect title = this->title()->geometry();
    window->resize(MainWindow::DesignClientSize + QSize(100, 60));
    QApplication::processEvents();
    const MainWindow& w = *window;
    EXPECT_EQ(goButtonOf(w)->geometry(), QRect(0, 0, 225, 17));
    EXPECT_EQ(stopButtonOf(w)->geometry(), QRect(0, 16, 225, 17));
    EXPECT_EQ(timeNowOf(w)->geometry(), QRect(0, 32, 225, 21));
    EXPECT_EQ(todayOf(w)->geometry(), QRect(0, 56, 225, 21));
    EXPECT_EQ(shutdownTimeOf(w)->geometry(), QRect(0, 256, 225, 21));
    EXPECT_EQ(shutdownDateOf(w)->geometry(), QRect(0, 280, 225, 21));
    EXPECT_EQ(analogBoxOf(w)->geometry(), QRect(0, 236, 196, 17));
    EXPECT_EQ(titleOf(w)->geometry(), title);
    EXPECT_EQ(dateLeftOf(w)->geometry(), QRect(20, 120, 57, 13));
    EXPECT_EQ(timeLeftOf(w)->geometry(), QRect(20, 152, 65, 13));
}

TEST_F(WindowTest, DisabledPickersShowNoHints)
{
    ASSERT_TRUE(show());
    // Sends the help event directly, without waiting for a hover. The text is compared too, so a
    // tip of another control still on screen does not count.
    const auto hintShownFor = [](QWidget* control) {
        QToolTip::hideText();
        const QPoint at(5, 5);
        QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &help);
        const bool shown = QToolTip::isVisible() && QToolTip::text() == control->toolTip();
        QToolTip::hideText();
        return shown;
    };
    // Proves that the probe can see a hint at all; otherwise the two checks below could pass for
    // the wrong reason.
    EXPECT_TRUE(hintShownFor(shutdownTime())) << "control case";
    EXPECT_FALSE(hintShownFor(timeNow()));
    EXPECT_FALSE(hintShownFor(today()));
}

TEST_F(WindowTest, AfterTheFirstGoTheLabelsAreEmptyUntilTheNextTick)
{
    ASSERT_TRUE(show());
    setShutdownAhead();
    goButton()->click();
    EXPECT_TRUE(dateLeft()->text().isEmpty());
    EXPECT_TRUE(timeLeft()->text().isEmpty());
    tickAt(time.now() + 1s);
    EXPECT_FALSE(dateLeft()->text().isEmpty());
    stopButton()->click();
    const QString kept = timeLeft()->text();
    // This tick comes while stopped and must leave the text alone, just as the Go after it must
    // not clear it.
    tickAt(time.now() + 1s);
    goButton()->click();
    EXPECT_EQ(timeLeft()->text(), kept) << "texts stay until the next tick writes them";
}

} // namespace
} // namespace sd::test
