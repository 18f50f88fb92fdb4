// The main window and its countdown on a replaced clock, on the shutdown
// request and the warning a test gives them: by default a recording request
// and no warning.
#pragma once

#include "countdown/Countdown.h"
#include "countdown/MainWindow.h"
#include "platform/clock/DateServices.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/ShutdownWarning.h"
#include "platform/widgets/DateTimePicker.h"
#include "support/DatesAndPrinters.h"
#include "support/FakeTime.h"
#include "support/RecordingRequest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace sd::test {

using namespace std::chrono_literals;

// A control of the window by its object name.
template <typename Control> Control* controlOf(const QWidget& window, const char* name)
{
    auto* control = window.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << "no control named " << name;
    return control;
}

// The window's controls, as a person finds them.
inline QPushButton* goButtonOf(const QWidget& window)
{
    return controlOf<QPushButton>(window, "goButton");
}
inline QPushButton* stopButtonOf(const QWidget& window)
{
    return controlOf<QPushButton>(window, "stopButton");
}
inline QLabel* titleOf(const QWidget& window)
{
    return controlOf<QLabel>(window, "title");
}
inline QLabel* timeLeftOf(const QWidget& window)
{
    return controlOf<QLabel>(window, "timeLeft");
}
inline QLabel* dateLeftOf(const QWidget& window)
{
    return controlOf<QLabel>(window, "dateLeft");
}
inline QCheckBox* analogBoxOf(const QWidget& window)
{
    return controlOf<QCheckBox>(window, "analogBox");
}
inline QComboBox* actionBoxOf(const QWidget& window)
{
    return controlOf<QComboBox>(window, "actionBox");
}
inline QLabel* actionLabelOf(const QWidget& window)
{
    return controlOf<QLabel>(window, "actionLabel");
}
inline DateTimePicker* shutdownTimeOf(const QWidget& window)
{
    return controlOf<DateTimePicker>(window, "shutdownTime");
}
inline DateTimePicker* shutdownDateOf(const QWidget& window)
{
    return controlOf<DateTimePicker>(window, "shutdownDate");
}
inline DateTimePicker* todayOf(const QWidget& window)
{
    return controlOf<DateTimePicker>(window, "today");
}
inline DateTimePicker* timeNowOf(const QWidget& window)
{
    return controlOf<DateTimePicker>(window, "timeNow");
}

// The moment the shutdown pickers hold: the date of the one, the time of day
// of the other.
inline TDateTime shutdownMomentOf(const QWidget& window)
{
    return combine(dateOf(shutdownDateOf(window)->value()),
                   timeOf(shutdownTimeOf(window)->value()));
}

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override { openWindow(shutdown, noWarning); }
    // A fixture that gives the window a request or a warning of its own
    // closes the window before they go, and so calls this from its TearDown.
    void TearDown() override { closeWindow(); }

    // The window as the program builds it, at 10:00 on 15 December 2026.
    void openWindow(ShutdownRequest& request, ShutdownWarning& warning)
    {
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 10, 0, 0)));
        countdown = std::make_unique<Countdown>(dates, request, warning);
        window = std::make_unique<MainWindow>(dates, *countdown, warning);
    }

    // As the program ends: the window goes, and what it armed with it.
    void closeWindow()
    {
        window.reset();
        countdown.reset();
    }

    // Shows the window as the program does and takes the driving of the
    // ticks over from the countdown's timer.
    [[nodiscard]] bool show()
    {
        window->show();
        const bool exposed = QTest::qWaitForWindowExposed(window.get());
        tickTimer()->stop();
        return exposed;
    }

    [[nodiscard]] bool showActive()
    {
        if (!show())
            return false;
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    QPushButton* goButton() const { return goButtonOf(*window); }
    QPushButton* stopButton() const { return stopButtonOf(*window); }
    QLabel* title() const { return titleOf(*window); }
    QLabel* timeLeft() const { return timeLeftOf(*window); }
    QLabel* dateLeft() const { return dateLeftOf(*window); }
    QCheckBox* analogBox() const { return analogBoxOf(*window); }
    QComboBox* actionBox() const { return actionBoxOf(*window); }
    DateTimePicker* shutdownTime() const { return shutdownTimeOf(*window); }
    DateTimePicker* shutdownDate() const { return shutdownDateOf(*window); }
    DateTimePicker* today() const { return todayOf(*window); }
    DateTimePicker* timeNow() const { return timeNowOf(*window); }
    TDateTime shutdownMoment() const { return shutdownMomentOf(*window); }

    QTimer* tickTimer() const { return countdown->findChild<QTimer*>(QStringLiteral("tickTimer")); }

    void tickAt(UtcTime instant)
    {
        time.set(instant);
        countdown->tick();
    }

    void setShutdown(TDateTime local)
    {
        shutdownTime()->setTimePart(local);
        shutdownDate()->setDatePart(local);
        countdown->setMoment(utc(local));
    }

    // The pickers start at the moment of showing, which Go refuses as passed.
    void setShutdownAhead() { setShutdown(localValue(2026, 12, 15, 22, 0, 0)); }

    UtcTime utc(TDateTime local) const { return dates.utcFromLocal(local); }

    FakeTime time;
    DateServices dates{time};
    RecordingRequest shutdown;
    NoWarning noWarning;
    std::unique_ptr<Countdown> countdown;
    std::unique_ptr<MainWindow> window;
};

} // namespace sd::test
