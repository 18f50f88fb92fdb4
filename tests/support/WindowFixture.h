// The main window on a replaced clock and a recording shutdown request.
#pragma once

#include "countdown/Unit1.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/clock/DateServices.h"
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
    void SetUp() override
    {
        time.set(dates.utcFromLocal(localValue(2026, 12, 15, 10, 0, 0)));
        window = std::make_unique<TFShutDown>(dates, shutdown);
        FShutDown = window.get();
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
    std::unique_ptr<TFShutDown> window;
};

} // namespace sd::test
