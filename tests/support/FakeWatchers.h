// Stand-ins for what the triggers watch: an idle time, the end of programs
// and a received-byte counter, each set by the test.
#pragma once

#include "countdown/Countdown.h"
#include "platform/watch/InputIdle.h"
#include "platform/watch/NetworkTraffic.h"
#include "platform/watch/ProcessEnd.h"

#include <QString>
#include <chrono>
#include <optional>

namespace sd::test {

class FakeInputIdle final : public InputIdle
{
public:
    bool isAvailable() const override { return available; }
    QString unavailableReason() const override { return reason; }
    std::optional<std::chrono::milliseconds> idleTime() const override { return idle; }
    void refresh() override { ++refreshes; }

    void setAvailable(bool value, const QString& why = {})
    {
        available = value;
        reason = why;
        emit availabilityChanged();
    }

    bool available = true;
    QString reason;
    std::optional<std::chrono::milliseconds> idle = std::chrono::milliseconds(0);
    int refreshes = 0;
};

class FakeProcessEnd final : public ProcessEnd
{
public:
    bool watch(const QList<qint64>& pids, QString* why) override
    {
        if (!refusal.isEmpty()) {
            if (why)
                *why = refusal;
            return false;
        }
        watched = pids;
        return true;
    }
    void stopWatching() override { watched.clear(); }
    // The last watched process ends.
    void end()
    {
        watched.clear();
        emit ended();
    }

    // Where set, watch() fails with it: the program has already ended.
    QString refusal;
    QList<qint64> watched;
};

// The watchers the countdown reads, with the programs and the byte counter
// the test sets.
struct FakeWatchers
{
    Watchers watchers()
    {
        return {&idle, &processEnd,
                [this] {
                    return ReceivedBytes{bytes, QStringLiteral("no counters")};
                },
                [this] { return programs; },
                [this](const QString& name) {
                    QList<qint64> pids;
                    for (const RunningProgram& program : programs) {
                        if (program.name == name)
                            pids << program.pid;
                    }
                    return pids;
                }};
    }

    FakeInputIdle idle;
    FakeProcessEnd processEnd;
    std::optional<quint64> bytes = 0;
    QList<RunningProgram> programs;
};

} // namespace sd::test
