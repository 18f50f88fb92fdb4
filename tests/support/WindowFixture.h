// The main window on a replaced clock and a recording shutdown request.
#pragma once

#include "countdown/Unit1.h"
#include "dial/ClassCircle.h"
#include "platform/widgets/DateServices.h"
#include "platform/widgets/DateTimePicker.h"
#include "platform/request/ShutdownRequest.h"
#include "support/FakeTime.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace sd::test {

class RecordingShutdown final : public ShutdownRequest
{
public:
    void request() override { ++requests; }
    int requests = 0;
};

// Local date and time in the tests' time zone as a picker value.
inline TDateTime localValue(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return static_cast<TDateTime>(daysFromCivil({y, mo, d})) +
           (h * 3'600'000.0 + mi * 60'000.0 + s * 1000.0 + ms) / MsPerDay;
}

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CountdownRunning = false;
        time.set(dates.utcMsFromLocal(localValue(2026, 12, 15, 10, 0, 0)));
        window = std::make_unique<TFShutDown>(dates, shutdown);
        FShutDown = window.get();
    }

    void TearDown() override
    {
        window.reset();
        FShutDown = nullptr;
        delete Clock;
        Clock = nullptr;
        CountdownRunning = false;
    }

    // Shows the window as the program does and takes the driving of the
    // ticks over from its timer.
    void show()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->Timer1->stop();
    }

    void showActive()
    {
        show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void tickAt(std::int64_t utcMs)
    {
        time.set(utcMs);
        window->Timer1Timer(window->Timer1);
    }

    void setShutdown(TDateTime local)
    {
        window->DTTimeShutDwn->SetTime(local);
        window->DTDateShutDwn->SetDate(local);
    }

    std::int64_t utc(TDateTime local) const { return dates.utcMsFromLocal(local); }

    FakeTime time;
    DateServices dates{time};
    RecordingShutdown shutdown;
    std::unique_ptr<TFShutDown> window;
};

} // namespace sd::test
