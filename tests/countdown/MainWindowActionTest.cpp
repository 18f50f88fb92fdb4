// The action on the real window: chosen in the drop-down while idle, named by
// the title and the error box once armed, and, for the actions the session
// outlives, idle again once the request is accepted, also when the machine
// wakes hours later. The replaced clock is in Europe/Berlin (set for every test program
// by CTest).
#include "support/ErrorBox.h"
#include "support/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QStandardItemModel>

namespace sd::test {
namespace {

class ActionTest : public WindowTest
{
protected:
    // Chooses the action as a person does: the accelerator, then the arrow keys.
    void choose(PowerAction action)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key_T, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), actionBox()) << "Alt+T reaches the drop-down";
        const int wanted = actionBox()->findData(static_cast<int>(action));
        while (actionBox()->currentIndex() > wanted)
            QTest::keyClick(actionBox(), Qt::Key_Up);
        while (actionBox()->currentIndex() < wanted)
            QTest::keyClick(actionBox(), Qt::Key_Down);
    }

    // Armed ten seconds ahead of 10:00 with the action chosen.
    void armFor(PowerAction action)
    {
        ASSERT_TRUE(showActive());
        setShutdown(localValue(2026, 12, 15, 10, 0, 10));
        ASSERT_NO_FATAL_FAILURE(choose(action));
        goButton()->click();
        ASSERT_TRUE(countdown->isArmed());
    }

    UtcTime moment() const { return utc(localValue(2026, 12, 15, 10, 0, 10)); }
};

TEST_F(ActionTest, TheDropDownReadsShutDownAndIsNamedForScreenReaders)
{
    ASSERT_TRUE(show());
    EXPECT_EQ(actionBox()->currentText(), QStringLiteral("Shut down"));
    EXPECT_EQ(countdown->action(), PowerAction::PowerOff);
    EXPECT_TRUE(actionBox()->isVisible());
    EXPECT_EQ(actionLabelOf(*window)->buddy(), actionBox());
    EXPECT_EQ(actionBox()->accessibleName(), QStringLiteral("What happens at the chosen moment"));
    QStringList entries;
    for (int i = 0; i < actionBox()->count(); ++i)
        entries << actionBox()->itemText(i);
    EXPECT_EQ(entries, (QStringList{"Shut down", "Restart", "Sleep", "Hibernate", "Log out",
                                    "Lock screen"}));
    // Between the current date and the Analog box, which shows only when armed.
    EXPECT_GE(actionLabelOf(*window)->geometry().top(), today()->geometry().bottom());
    EXPECT_LE(actionBox()->geometry().bottom(), analogBox()->geometry().top());
}

struct Armed
{
    PowerAction action;
    const char* title;
    const char* failure;
};

TEST_F(ActionTest, OnceArmedTheTitleAndTheErrorBoxNameTheAction)
{
    const Armed cases[] = {
        {PowerAction::PowerOff,
         "Your computer will shut down for:", "The computer could not be shut down: out of order."},
        {PowerAction::Reboot,
         "Your computer will restart in:", "The computer could not be restarted: out of order."},
        {PowerAction::Suspend, "Your computer will go to sleep in:",
         "The computer could not be put to sleep: out of order."},
        {PowerAction::Hibernate,
         "Your computer will hibernate in:", "The computer could not hibernate: out of order."},
        {PowerAction::LogOut,
         "You will be logged out in:", "You could not be logged out: out of order."},
        {PowerAction::Lock,
         "Your screen will lock in:", "The screen could not be locked: out of order."},
    };
    ASSERT_TRUE(showActive());
    for (const Armed& each : cases) {
        SCOPED_TRACE(each.title);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        time.set(utc(localValue(2026, 12, 15, 10, 0, 0)));
        setShutdown(localValue(2026, 12, 15, 10, 0, 10));
        ASSERT_NO_FATAL_FAILURE(choose(each.action));
        goButton()->click();
        EXPECT_EQ(title()->text(), QString::fromLatin1(each.title));
        EXPECT_TRUE(actionBox()->isHidden()) << "the title takes its place";
        EXPECT_TRUE(title()->geometry().height() <= 39) << "three lines at most";
        tickAt(moment() + 2ms);
        ASSERT_EQ(shutdown.actions.back(), each.action);
        emit shutdown.failed(QStringLiteral("out of order"));
        QMessageBox* box = waitForErrorBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromLatin1(each.failure));
        box->close();
        if (countdown->isArmed())
            stopButton()->click();
    }
}

// Sleep, hibernation and the lock: the session goes on, and once the system
// has accepted the request the countdown is done. Until its answer the
// request is out, as for power off, so that a refusal leaves it armed.
class ComesBack : public ActionTest, public ::testing::WithParamInterface<PowerAction>
{
};

TEST_P(ComesBack, IdleOnceAcceptedAndNothingMoreOnWakingAnHourLater)
{
    ASSERT_NO_FATAL_FAILURE(armFor(GetParam()));
    tickAt(moment() - 1s + 2ms);
    EXPECT_TRUE(shutdown.actions.empty()) << "not a second early";
    tickAt(moment() + 2ms);
    ASSERT_EQ(shutdown.actions, std::vector<PowerAction>{GetParam()});
    EXPECT_TRUE(countdown->isRequested());
    emit shutdown.accepted();
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_EQ(countdown->remaining(), Remaining{});
    EXPECT_TRUE(goButton()->isEnabled());
    EXPECT_FALSE(stopButton()->isEnabled());
    EXPECT_TRUE(timeLeft()->isHidden());
    EXPECT_TRUE(title()->isHidden());
    EXPECT_EQ(actionBox()->currentData().toInt(), static_cast<int>(GetParam()));

    // The machine wakes an hour later, and the late ticks ask nothing.
    tickAt(moment() + 1h + 2ms);
    tickAt(moment() + 1h + 1s + 2ms);
    EXPECT_EQ(shutdown.actions.size(), 1u);
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_EQ(countdown->remaining(), Remaining{}) << "no time below zero";
}

INSTANTIATE_TEST_SUITE_P(Actions, ComesBack,
                         ::testing::Values(PowerAction::Suspend, PowerAction::Hibernate,
                                           PowerAction::Lock),
                         [](const auto& info) { return std::string(actionName(info.param)); });

TEST_F(ActionTest, PowerOffAndRestartStayArmedAfterTheRequest)
{
    for (PowerAction action : {PowerAction::PowerOff, PowerAction::Reboot}) {
        time.set(utc(localValue(2026, 12, 15, 10, 0, 0)));
        ASSERT_NO_FATAL_FAILURE(armFor(action));
        tickAt(moment() + 2ms);
        EXPECT_EQ(shutdown.actions.back(), action);
        EXPECT_TRUE(countdown->isArmed());
        // Refused, so that Stop stops again.
        emit shutdown.failed(QStringLiteral("refused"));
        if (QMessageBox* box = waitForErrorBox())
            box->close();
        stopButton()->click();
    }
}

class UnavailableTest : public ActionTest
{
protected:
    void SetUp() override
    {
        // Which actions the system offers, as a request says it.
        offering.unavailableHere = {
            {PowerAction::Hibernate, QStringLiteral("No swap to hibernate to")}};
        openWindow(offering, noWarning);
    }
    void TearDown() override { closeWindow(); }
    RecordingRequest offering;
};

TEST_F(UnavailableTest, AnActionTheSystemCannotCarryOutIsGreyedWithWhy)
{
    ASSERT_TRUE(show());
    auto* model = qobject_cast<QStandardItemModel*>(actionBox()->model());
    ASSERT_NE(model, nullptr);
    for (PowerAction action : AllPowerActions) {
        const QStandardItem* item = model->item(actionBox()->findData(static_cast<int>(action)));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isEnabled(), action != PowerAction::Hibernate) << actionName(action);
        EXPECT_EQ(item->toolTip(), action == PowerAction::Hibernate
                                       ? QStringLiteral("No swap to hibernate to")
                                       : QString());
    }
    // The arrow keys pass it by.
    actionBox()->setFocus();
    actionBox()->setCurrentIndex(actionBox()->findData(static_cast<int>(PowerAction::Suspend)));
    QTest::keyClick(actionBox(), Qt::Key_Down);
    EXPECT_EQ(countdown->action(), PowerAction::LogOut);
}

} // namespace
} // namespace sd::test
