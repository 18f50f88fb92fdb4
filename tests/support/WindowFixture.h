// The main window on a replaced clock, on the shutdown request and the warning
// a test gives it: by default a recording request and no warning.
#pragma once

#include "countdown/Unit1.h"
#include "platform/clock/DateServices.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/ShutdownWarning.h"
#include "platform/widgets/DateTimePicker.h"
#include "support/DatesAndPrinters.h"
#include "support/FakeTime.h"
#include "support/WindowGlobals.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace sd::test {

using namespace std::chrono_literals;

class RecordingShutdown final : public ShutdownRequest
{
public:
    void request() override { ++requests; }
    int requests = 0;
};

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
        window = std::make_unique<TFShutDown>(dates, request, warning);
        FShutDown = window.get();
    }

    // As the program ends: the window goes, and what it armed with it.
    void closeWindow()
    {
        window.reset();
        FShutDown = nullptr;
    }

    // Shows the window as the program does and takes the driving of the
    // ticks over from its timer.
    [[nodiscard]] bool show()
    {
        window->show();
        const bool exposed = QTest::qWaitForWindowExposed(window.get());
        window->Timer1->stop();
        return exposed;
    }

    [[nodiscard]] bool showActive()
    {
        if (!show())
            return false;
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }

    void tickAt(UtcTime instant)
    {
        time.set(instant);
        window->Timer1Timer(window->Timer1);
    }

    void setShutdown(TDateTime local)
    {
        window->DTTimeShutDwn->SetTime(local);
        window->DTDateShutDwn->SetDate(local);
    }

    UtcTime utc(TDateTime local) const { return dates.utcFromLocal(local); }

    WindowGlobals globals;
    FakeTime time;
    DateServices dates{time};
    RecordingShutdown shutdown;
    NoWarning noWarning;
    std::unique_ptr<TFShutDown> window;
};

} // namespace sd::test
