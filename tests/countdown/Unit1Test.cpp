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

enum class Action
{
    Go,
    Stop,
    Analog
};

// One row of the state table: clicks to make in order on a window just shown, then the state
// expected after the last one. The tick outlives Stop, so Go, Analog, Stop ends with armed false
// and analogTicked true.
struct StateCase
{
    const char* what;
    std::vector<Action> actions;
    bool armed;
    bool analogTicked;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StateCase.
void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.what;
}

class WindowState : public WindowTest, public ::testing::WithParamInterface<StateCase>
{
};

// Replays the clicks, then checks the controls against armed and analogTicked alone, so a control
// whose state depends on the path taken fails in one of the rows.
TEST_P(WindowState, FollowsTheStateTable)
{
    const StateCase& c = GetParam();
    ASSERT_TRUE(show());
    for (Action action : c.actions) {
        QWidget* control = action == Action::Go     ? static_cast<QWidget*>(window->BGo)
                           : action == Action::Stop ? static_cast<QWidget*>(window->BStop)
                                                    : window->CBAnalog;
        // Through the window system, so a hidden or disabled control gets nothing.
        const QPoint at = control->geometry().topLeft() + QPoint(5, control->height() / 2);
        // geometry() is relative to the parent, so this point suits the window's handle as long as
        // the controls are its direct children. Half the height keeps clear of the rows that
        // neighbours share: Stop, at y 16 and 17 high, is clicked at y 24, away from rows 16 and
        // 32.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    }
    const TFShutDown& w = *window;
    EXPECT_EQ(CountdownRunning, c.armed);
    EXPECT_EQ(w.BGo->isEnabled(), !c.armed);
    EXPECT_EQ(w.BStop->isEnabled(), c.armed);
    EXPECT_EQ(w.LTitle->isHidden(), !c.armed);
    EXPECT_EQ(w.LDate->isHidden(), !c.armed);
    EXPECT_EQ(w.LTime->isHidden(), !c.armed || c.analogTicked);
    EXPECT_EQ(w.CBAnalog->isHidden(), !c.armed);
    EXPECT_EQ(w.CBAnalog->isChecked(), c.analogTicked);
    // Arming does not lock the chosen moment: these two pickers stay usable in both states, while
    // the two for the current date and time are disabled in both.
    for (const TDateTimePicker* picker : {w.DTTimeShutDwn, w.DTDateShutDwn})
        EXPECT_TRUE(picker->isEnabled() && !picker->isHidden());
    for (const TDateTimePicker* picker : {w.DTDateToday, w.DTTimeNow})
        EXPECT_TRUE(!picker->isEnabled() && !picker->isHidden());
}

// The rows reach both states with the box ticked and unticked. The last two click on controls that
// are disabled or hidden at that point and expect no change.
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

// Reads the window without calling show(), so these are the values it has before showing sets the
// pickers.
TEST_F(WindowTest, StartsWithTheStoredLayout)
{
    struct Placement
    {
        QWidget* control;
        QRect geometry;
        QString hint;
    };
    TFShutDown& w = *window;
    const Placement layout[] = {
        {w.LTime, {20, 152, 65, 13}, "For this time your computer will shut down"},
        {w.LDate, {20, 120, 57, 13}, "How many months. days, years left to shut down."},
        {w.DTTimeShutDwn, {0, 196, 125, 21}, "Time when to shut down"},
        {w.DTDateShutDwn, {0, 220, 125, 21}, "Date when to shut down"},
        {w.DTDateToday, {0, 56, 125, 21}, "Current date"},
        {w.DTTimeNow, {0, 32, 125, 21}, "Current time"},
        {w.BGo, {0, 0, 125, 17}, ""},
        {w.BStop, {0, 16, 125, 17}, ""},
        {w.CBAnalog, {0, 176, 96, 17}, ""},
    };
    for (const Placement& p : layout) {
        EXPECT_EQ(p.control->geometry(), p.geometry) << p.control->metaObject()->className();
        EXPECT_EQ(p.control->toolTip(), p.hint);
        if (!p.hint.isEmpty()) {
            EXPECT_EQ(p.control->toolTipDuration(), static_cast<int>(HintStyle::Shown.count()));
        }
    }
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Shut down"));
    EXPECT_EQ(w.size(), TFShutDown::DesignClientSize);
    EXPECT_EQ(w.BGo->text(), QStringLiteral("&Go"));
    EXPECT_EQ(w.BStop->text(), QStringLiteral("&Stop"));
    EXPECT_EQ(w.CBAnalog->text(), QStringLiteral("&Analog"));
    EXPECT_EQ(w.LTitle->text(), QStringLiteral("Your computer will shut down for:"));
    EXPECT_TRUE(w.LTitle->toolTip().isEmpty());
    EXPECT_TRUE(w.windowTitle() != QStringLiteral("Shut Down"));
    EXPECT_EQ(w.Timer1->interval(), 1000);
    EXPECT_EQ(w.Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(w.Timer1->isActive()) << "the timer runs from the window's creation";
    // Before the show all four hold the same stored date and time of day, which is how
    // ShowSetsThePickersOnceEvenWhenShownAgain can tell which half a show replaces.
    for (const TDateTimePicker* picker :
         {w.DTTimeShutDwn, w.DTDateShutDwn, w.DTDateToday, w.DTTimeNow})
        EXPECT_EQ(toWallTime(picker->Time()), toWallTime(localValue(2003, 4, 6, 15, 23, 4, 500)));
}

TEST_F(WindowTest, TheTitleWrapsInsideItsBoxAndNothingOverlaps)
{
    ASSERT_TRUE(show());
    // LTitle is hidden until the countdown is armed, and the overlap loop skips hidden controls,
    // so without this click the title would go unchecked there.
    window->BGo->click();
    const QLabel* title = window->LTitle;
    const int lines = title->height() / QFontMetrics(title->font()).lineSpacing();
    EXPECT_LE(lines, 3);
    // QRect::right() is the last column inside, left + width - 1, so a box at x 9 that is 87 wide
    // ends at 95.
    EXPECT_LE(title->geometry().right(), 9 + 87 - 1);
    // Lays the text out at the label's real width with 1000 pixels of height to spare, so the
    // result is the height the wrapped text needs.
    const QRect needed = QFontMetrics(title->font())
                             .boundingRect(QRect(0, 0, title->width(), 1000),
                                           Qt::TextWordWrap | Qt::AlignHCenter, title->text());
    EXPECT_LE(needed.height(), title->height());

    // Go, Stop and the current time picker overlap by one row, as drawn.
    const std::vector<std::pair<QWidget*, QWidget*>> allowed = {{window->BGo, window->BStop},
                                                                {window->BStop, window->DTTimeNow}};
    const QList<QWidget*> children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < children.size(); ++i) {
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            QWidget* a = children[i];
            QWidget* b = children[j];
            if (a->isHidden() || b->isHidden())
                continue;
            // The order within a pair follows the window's child list, so both orders are looked
            // up in allowed.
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

TEST_F(WindowTest, ShowSetsThePickersOnceEvenWhenShownAgain)
{
    ASSERT_TRUE(show());
    const TDateTime shown = localValue(2026, 12, 15, 10, 0, 0);
    // Each picker takes over only its own half at the show: this one gets 10:00 and keeps the
    // stored 6 April 2003, while DTDateShutDwn gets the new date and keeps 15:23:04.500.
    EXPECT_EQ(toWallTime(window->DTTimeShutDwn->Time()),
              toWallTime(localValue(2003, 4, 6, 10, 0, 0)));
    EXPECT_EQ(toWallTime(window->DTDateShutDwn->Date()),
              toWallTime(localValue(2026, 12, 15, 15, 23, 4, 500)));
    EXPECT_EQ(toWallTime(window->DTTimeNow->Time()), toWallTime(localValue(2003, 4, 6, 10, 0, 0)));
    EXPECT_EQ(toWallTime(dateOf(window->DTDateToday->Date())), toWallTime(dateOf(shown)));
    const TClockCircle* dial = Clock;
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->Radius, StoredLayout::DialRadius);
    EXPECT_EQ(dial->CenterX, StoredLayout::DialCenterX);
    EXPECT_EQ(dial->CenterY, StoredLayout::DialCenterY);

    // Moves the clock to 13:00, so that setting the pickers a second time would show in
    // DTTimeShutDwn, which has to stay at 10:00.
    time.advance(3h);
    window->showMinimized();
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(Clock, dial) << "one dial for the life of the window";
    EXPECT_EQ(toWallTime(window->DTTimeShutDwn->Time()),
              toWallTime(localValue(2003, 4, 6, 10, 0, 0)));
}

// An accelerator presses its control at once and clicks it when the press
// animation ends; a control that ignores it is never pressed.
bool pressAccelerator(TFShutDown& w, Qt::Key key, QAbstractButton* expected)
{
    QTest::keyClick(w.windowHandle(), key, Qt::AltModifier); // where accelerators are looked up
    // Has to be read before waiting, since after the animation a finished click and an ignored key
    // look alike.
    if (!expected->isDown())
        return false;
    // Returns once the button is up again, so callers can check the new state straight away; false
    // if the wait runs out.
    return QTest::qWaitFor([expected] { return !expected->isDown(); });
}

// The steps build on one another: idle, armed by Go, Analog ticked, stopped. Reordering them
// changes which keys should be refused.
TEST_F(WindowTest, AcceleratorsActOnlyOnShownEnabledControls)
{
    // Qt matches accelerators only in the active window, so being shown is not enough.
    ASSERT_TRUE(showActive());
    TFShutDown& w = *window;

    EXPECT_FALSE(pressAccelerator(w, Qt::Key_S, w.BStop)) << "Stop is disabled in Idle";
    EXPECT_FALSE(pressAccelerator(w, Qt::Key_A, w.CBAnalog)) << "Analog is hidden in Idle";
    EXPECT_FALSE(CountdownRunning);
    EXPECT_FALSE(w.CBAnalog->isChecked());

    ASSERT_TRUE(pressAccelerator(w, Qt::Key_G, w.BGo)) << "Go's accelerator acts in Idle";
    ASSERT_TRUE(CountdownRunning);
    EXPECT_FALSE(pressAccelerator(w, Qt::Key_G, w.BGo)) << "Go is disabled when armed";

    ASSERT_TRUE(pressAccelerator(w, Qt::Key_A, w.CBAnalog));
    EXPECT_TRUE(w.CBAnalog->isChecked());
    EXPECT_TRUE(w.LTime->isHidden());
    ASSERT_TRUE(pressAccelerator(w, Qt::Key_S, w.BStop));
    EXPECT_FALSE(CountdownRunning);
    EXPECT_TRUE(w.BGo->isEnabled());
}

// Presses Tab the given number of times and returns one widget more than that, start first. An
// entry is null if nothing has the focus, which then fails the comparison.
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
    TFShutDown& w = *window;
    EXPECT_EQ(QApplication::focusWidget(), w.DTTimeShutDwn);

    // Three usable controls and three presses, so the last entry is the first again and shows that
    // the order wraps. Once armed, Stop replaces Go and Analog joins, which takes four presses.
    const std::vector<QWidget*> idle = {w.DTTimeShutDwn, w.DTDateShutDwn, w.BGo, w.DTTimeShutDwn};
    EXPECT_EQ(tabOrderFrom(w.DTTimeShutDwn, 3), idle);

    ASSERT_TRUE(pressAccelerator(w, Qt::Key_G, w.BGo));
    EXPECT_EQ(QApplication::focusWidget(), w.BStop) << "after Go the focus is on Stop";
    const std::vector<QWidget*> armed = {w.DTTimeShutDwn, w.DTDateShutDwn, w.BStop, w.CBAnalog,
                                         w.DTTimeShutDwn};
    EXPECT_EQ(tabOrderFrom(w.DTTimeShutDwn, 4), armed);

    // Space clicks the focused button, and the Tab run above ended on DTTimeShutDwn.
    w.BStop->setFocus();
    QTest::keyClick(w.windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([] { return !CountdownRunning; }));
    EXPECT_EQ(QApplication::focusWidget(), w.BGo) << "after Stop the focus is on Go";
}

// Each expected rectangle is the stored one plus its share of the extra 100 by 60: DTTimeShutDwn
// goes from top 196 and width 125 to 256 and 225, the controls at the top only widen, and the
// labels stay put.
TEST_F(WindowTest, ResizingStretchesAndMovesByTheAnchors)
{
    ASSERT_TRUE(show());
    window->BGo->click();
    const QRect title = window->LTitle->geometry();
    window->resize(TFShutDown::DesignClientSize + QSize(100, 60));
    QApplication::processEvents();
    const TFShutDown& w = *window;
    EXPECT_EQ(w.BGo->geometry(), QRect(0, 0, 225, 17));
    EXPECT_EQ(w.BStop->geometry(), QRect(0, 16, 225, 17));
    EXPECT_EQ(w.DTTimeNow->geometry(), QRect(0, 32, 225, 21));
    EXPECT_EQ(w.DTDateToday->geometry(), QRect(0, 56, 225, 21));
    EXPECT_EQ(w.DTTimeShutDwn->geometry(), QRect(0, 256, 225, 21));
    EXPECT_EQ(w.DTDateShutDwn->geometry(), QRect(0, 280, 225, 21));
    EXPECT_EQ(w.CBAnalog->geometry(), QRect(0, 236, 196, 17));
    EXPECT_EQ(w.LTitle->geometry(), title);
    EXPECT_EQ(w.LDate->geometry(), QRect(20, 120, 57, 13));
    EXPECT_EQ(w.LTime->geometry(), QRect(20, 152, 65, 13));
}

TEST_F(WindowTest, DisabledPickersShowNoHints)
{
    ASSERT_TRUE(show());
    // Sends the help event straight to the control and reports whether its own hint came up.
    // Comparing the text keeps a hint left from another control from counting.
    const auto hintShownFor = [](QWidget* control) {
        QToolTip::hideText();
        const QPoint at(5, 5);
        QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
        QApplication::sendEvent(control, &help);
        const bool shown = QToolTip::isVisible() && QToolTip::text() == control->toolTip();
        QToolTip::hideText();
        return shown;
    };
    // Shows that the probe can see a hint at all; without this the two checks below would pass
    // even if no tooltip ever appeared.
    EXPECT_TRUE(hintShownFor(window->DTTimeShutDwn)) << "control case";
    EXPECT_FALSE(hintShownFor(window->DTTimeNow));
    EXPECT_FALSE(hintShownFor(window->DTDateToday));
}

TEST_F(WindowTest, AfterTheFirstGoTheLabelsAreEmptyUntilTheNextTick)
{
    ASSERT_TRUE(show());
    window->BGo->click();
    EXPECT_TRUE(window->LDate->text().isEmpty());
    EXPECT_TRUE(window->LTime->text().isEmpty());
    tickAt(time.now() + 1s);
    EXPECT_FALSE(window->LDate->text().isEmpty());
    window->BStop->click();
    // Read after Stop, when the label is hidden but keeps its text. Neither the tick while stopped
    // nor the second Go may change it.
    const QString kept = window->LTime->text();
    tickAt(time.now() + 1s);
    window->BGo->click();
    EXPECT_EQ(window->LTime->text(), kept) << "texts stay until the next tick writes them";
}

} // namespace
} // namespace sd::test
