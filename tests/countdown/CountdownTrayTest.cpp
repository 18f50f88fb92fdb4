// The tray icon's tooltip and menu, on the countdown with a replaced clock.
// Qt decides by itself whether the desktop has a tray (Qt's offscreen
// platform never has one), so the tests tell the tray which it is.
#include "countdown/CountdownTray.h"

#include "countdown/Countdown.h"
#include "platform/request/ShutdownWarning.h"
#include "support/DatesAndPrinters.h"
#include "support/FakeTime.h"
#include "support/FakeWatchers.h"
#include "support/RecordingRequest.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

// Holds a countdown and its tray on a clock that moves only when a test sets it. The tray is made
// by the tests themselves, because some need watchers set first or no tray on the desktop.
class CountdownTrayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        time.set(utc(10, 0, 0));
        countdown = std::make_unique<Countdown>(dates, request, warning);
        // The countdown's own timer is stopped so that the only ticks are those the tests make.
        countdown->findChild<QTimer*>(QStringLiteral("tickTimer"))->stop();
        countdown->setMoment(utc(10, 30, 0));
    }

    void makeTray(bool trayAvailable = true)
    {
        // A second call replaces the earlier tray.
        tray = std::make_unique<CountdownTray>(*countdown, dates, trayAvailable);
    }

    // Local time on a day in December 2026, the 15th unless told otherwise.
    UtcTime utc(int hour, int minute, int second, int day = 15) const
    {
        return dates.utcFromLocal(localValue(2026, 12, day, hour, minute, second));
    }

    // The clock has to move before the tick, which reads it.
    void tickAt(UtcTime instant)
    {
        time.set(instant);
        countdown->tick();
    }

    QAction* action(const char* name) const
    {
        // Looked up by object name, so the lookup does not depend on the visible text.
        auto* found = tray->menu().findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << "no action " << name;
        return found;
    }

    // The menu's entries, and which of them can be chosen.
    QStringList menuEntries() const
    {
        QStringList entries;
        // Marking the disabled entries in the text lets one list comparison check wording, order
        // and state together.
        for (const QAction* entry : tray->menu().actions())
            entries << entry->text() + (entry->isEnabled() ? QString() : QStringLiteral(" (off)"));
        return entries;
    }

    // The tray refers to the countdown, and the countdown to the objects above it. Destruction
    // runs from the bottom up, so nothing is left referring to an object already gone.
    FakeTime time;
    DateServices dates{time};
    RecordingRequest request;
    NoWarning warning;
    std::unique_ptr<Countdown> countdown;
    std::unique_ptr<CountdownTray> tray;
};

TEST_F(CountdownTrayTest, IdleOffersOnlyTheWindow)
{
    makeTray();
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Shut Down — Not armed"));
    EXPECT_EQ(menuEntries(), (QStringList{QStringLiteral("Show"), QStringLiteral("Stop (off)"),
                                          QStringLiteral("10 more minutes (off)")}));
}

TEST_F(CountdownTrayTest, ArmedSaysWhatWhenAndWhatIsLeft)
{
    // Time left is cut down, not rounded: from 10:17:49.001 to 10:30 is 12 minutes 10.999 seconds,
    // shown as 0:12:10. Hours run on past a day, so two days, one hour and 30 seconds read
    // 49:00:30. The moment shows its seconds only where they are not zero.
    const struct
    {
        const char* name;
        PowerAction action;
        UtcTime moment;
        UtcTime now;
        QString expected;
    } cases[] = {
        {"at Go", PowerAction::PowerOff, utc(10, 30, 0), utc(10, 0, 0),
         QStringLiteral("Shutdown at 10:30 AM — 0:30:00 left")},
        {"cut to the second", PowerAction::PowerOff, utc(10, 30, 0), utc(10, 17, 49) + 1ms,
         QStringLiteral("Shutdown at 10:30 AM — 0:12:10 left")},
        {"a day and more", PowerAction::Reboot, utc(11, 0, 30, 17), utc(10, 0, 0),
         QStringLiteral("Restart at 11:00:30 AM — 49:00:30 left")},
        {"the last second", PowerAction::Lock, utc(10, 30, 0), utc(10, 29, 59) + 500ms,
         QStringLiteral("Screen lock at 10:30 AM — 0:00:00 left")},
    };
    makeTray();
    for (const auto& each : cases) {
        // Stops the case before and turns the clock back to 10:00, so that each moment lies ahead
        // when it is armed.
        countdown->disarm();
        time.set(utc(10, 0, 0));
        countdown->setAction(each.action);
        countdown->setMoment(each.moment);
        ASSERT_TRUE(countdown->arm()) << each.name;
        tickAt(each.now);
        EXPECT_EQ(tray->toolTip(), each.expected) << each.name;
        EXPECT_EQ(menuEntries(), (QStringList{QStringLiteral("Show"), QStringLiteral("Stop"),
                                              QStringLiteral("10 more minutes")}))
            << each.name;
    }
}

TEST_F(CountdownTrayTest, WaitingItSaysWhatForAndHasNoMomentToPutOff)
{
    FakeWatchers fake;
    // The watchers are in place before arming, since a trigger is judged by what they report.
    countdown->setWatchers(fake.watchers());
    makeTray();
    // While waiting there is no moment yet, so the entry for ten more minutes stays off although
    // the countdown is armed.
    ASSERT_TRUE(countdown->armWhen(idleTrigger(30min), PowerAction::PowerOff));
    fake.idle.idle = 12min;
    tickAt(utc(10, 0, 1));
    EXPECT_EQ(tray->toolTip(),
              QStringLiteral("Shutdown when the computer is idle: Idle for 12 of 30 min"));
    EXPECT_EQ(menuEntries(), (QStringList{QStringLiteral("Show"), QStringLiteral("Stop"),
                                          QStringLiteral("10 more minutes (off)")}));
    // Fired, the moment a minute on can be put off.
    fake.idle.idle = 30min;
    // With the full 30 minutes reached, this tick fires the trigger and sets the moment one minute
    // on, from 10:00:02 to 10:01:02.
    tickAt(utc(10, 0, 2));
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Shutdown at 10:01:02 AM — 0:01:00 left"));
    EXPECT_EQ(menuEntries(), (QStringList{QStringLiteral("Show"), QStringLiteral("Stop"),
                                          QStringLiteral("10 more minutes")}));
    // The fake watchers are local and go before the fixture's countdown does, so the wait is ended
    // while they still exist.
    countdown->disarm();
}

TEST_F(CountdownTrayTest, WaitingItNamesTheActionAndTheTrigger)
{
    FakeWatchers fake;
    // The program trigger below names this entry.
    fake.programs = {{4321, QStringLiteral("render"), {}}};
    countdown->setWatchers(fake.watchers());
    makeTray();
    const struct
    {
        const char* name;
        Trigger trigger;
        PowerAction action;
        QString expected;
    } cases[] = {
        {"idle", idleTrigger(30min), PowerAction::Suspend,
         QStringLiteral("Sleep when the computer is idle: Idle for 0 of 30 min")},
        {"a program", programTrigger("render"), PowerAction::Reboot,
         QStringLiteral("Restart when the program ends: render")},
        {"quiet", quietTrigger(10min), PowerAction::Hibernate,
         QStringLiteral("Hibernation when the network goes quiet: – KiB/s Quiet for 0 of 10 min")},
        {"log out", idleTrigger(5min), PowerAction::LogOut,
         QStringLiteral("Log out when the computer is idle: Idle for 0 of 5 min")},
        {"lock", idleTrigger(5min), PowerAction::Lock,
         QStringLiteral("Screen lock when the computer is idle: Idle for 0 of 5 min")},
    };
    for (const auto& each : cases) {
        // No tick follows, so the tooltip must be right as soon as arming returns. Each round also
        // replaces the wait before it without a Stop between them. The network case shows a dash
        // because no rate has been measured yet.
        ASSERT_TRUE(countdown->armWhen(each.trigger, each.action)) << each.name;
        EXPECT_EQ(tray->toolTip(), each.expected) << each.name;
    }
    countdown->disarm();
}

TEST_F(CountdownTrayTest, MenuStopsPostponesAndShows)
{
    makeTray();
    ASSERT_TRUE(countdown->arm());
    tickAt(utc(10, 20, 0));

    action("laterAction")->trigger();
    // The ten minutes are added to the moment and not to the clock: 10:30 becomes 10:40, whereas
    // counting from 10:20 would have given 10:30 again.
    EXPECT_EQ(countdown->moment(), utc(10, 40, 0));
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Shutdown at 10:40 AM — 0:20:00 left"));

    QSignalSpy shown(tray.get(), &CountdownTray::showChosen);
    action("showAction")->trigger();
    // Show only sends the signal; opening a window is left to whoever listens, and the countdown
    // goes on.
    EXPECT_EQ(shown.count(), 1);
    EXPECT_TRUE(countdown->isArmed());

    action("stopAction")->trigger();
    EXPECT_FALSE(countdown->isArmed());
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Shut Down — Not armed"));
    EXPECT_FALSE(action("stopAction")->isEnabled());
    EXPECT_FALSE(action("laterAction")->isEnabled());
}

// Refused, or accepted with nothing happening, the countdown stays armed for
// nothing more: the tooltip says so instead of a time left of none.
TEST_F(CountdownTrayTest, AfterARequestThatCameToNothingSaysSo)
{
    makeTray();
    ASSERT_TRUE(countdown->arm());
    // This tick falls on the moment and makes the request. Its outcome is then played by emitting
    // the request's signal by hand.
    tickAt(utc(10, 30, 0));
    emit request.failed(QStringLiteral("Access denied"));
    EXPECT_EQ(tray->toolTip(),
              QStringLiteral("Shutdown at 10:30 AM — Refused: nothing more will happen"));
    // A refused countdown is still armed, so Stop has to remain available to clear it.
    EXPECT_TRUE(action("stopAction")->isEnabled());

    action("laterAction")->trigger();
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Shutdown at 10:40 AM — 0:10:00 left"))
        << "a new moment counts again";
    tickAt(utc(10, 40, 0));
    emit request.accepted();
    // Exactly two minutes after acceptance is enough for the request to count as not done.
    tickAt(utc(10, 42, 0));
    EXPECT_EQ(tray->toolTip(),
              QStringLiteral("Shutdown at 10:40 AM — Not done: nothing more will happen"));

    // Set back past while armed, the moment will never be acted on.
    countdown->disarm();
    countdown->setMoment(utc(11, 0, 0));
    ASSERT_TRUE(countdown->arm());
    // The countdown is armed for 11:00 first and its moment moved afterwards. At the next tick
    // 10:30 is more than twelve minutes past, too late to be acted on, and the tooltip must say so
    // instead of showing zero time left.
    countdown->setMoment(utc(10, 30, 0));
    tickAt(utc(10, 42, 1));
    EXPECT_EQ(tray->toolTip(),
              QStringLiteral("Shutdown at 10:30 AM — Passed: nothing will happen"));
}

TEST_F(CountdownTrayTest, IconOnlyWhereThereIsATray)
{
    makeTray(false);
    // Without an icon, the tooltip text and menu still exist, which is why the other tests can
    // read them from the tray object directly.
    EXPECT_EQ(tray->icon(), nullptr);
    // A panel that comes later brings its tray.
    tray->onTrayAppeared();
    ASSERT_NE(tray->icon(), nullptr);
    // Kept to compare with the icon after the second appearance: a new one would have a different
    // address.
    QSystemTrayIcon* const first = tray->icon();
    EXPECT_EQ(first->toolTip(), QStringLiteral("Shut Down — Not armed"));
    tray->onTrayAppeared();
    EXPECT_EQ(tray->icon(), first) << "one icon, however often a tray comes";

    makeTray(true);
    ASSERT_NE(tray->icon(), nullptr);
    ASSERT_TRUE(countdown->arm());
    tickAt(utc(10, 29, 0));
    // The icon must carry the text of the latest tick, not the one it was created with.
    EXPECT_EQ(tray->icon()->toolTip(), QStringLiteral("Shutdown at 10:30 AM — 0:01:00 left"));
    // The icon shows the very menu object the other tests look into, so what they find there holds
    // for the icon too.
    EXPECT_EQ(tray->icon()->contextMenu(), &tray->menu());
}

} // namespace
} // namespace sd::test
