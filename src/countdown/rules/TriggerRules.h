// When a trigger other than a clock time fires: after a time without input,
// or once the network's received traffic has stayed low for a while. Each
// rule is fed what was read at a tick and says what changed.
#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Trigger.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace sd {

// Idle for a chosen time: reached once when the idle time gets there, and
// interrupted when input comes after that (the idle time falls), so that the
// countdown withdraws what the firing started and waits again.
class IdleRule
{
public:
    enum class Change
    {
        Nothing,
        Reached,
        Interrupted
    };

    explicit IdleRule(std::chrono::milliseconds needed = std::chrono::minutes(30))
        : m_needed(needed)
    {
    }

    // A new armed period, waiting.
    void arm();
    // The idle time read at a tick; nullopt where none was read.
    Change tick(std::optional<std::chrono::milliseconds> idle);

    std::chrono::milliseconds needed() const { return m_needed; }
    // The idle time last read.
    std::chrono::milliseconds idle() const { return m_idle; }
    bool reached() const { return m_reached; }

private:
    std::chrono::milliseconds m_needed;
    std::chrono::milliseconds m_idle{0};
    bool m_reached = false;
};

// Received traffic below a rate for a chosen time. The rate is taken over
// each interval between readings; a counter that goes backwards (an
// interface went away) counts as traffic, and a reading missing or long after
// the last (the computer slept, a tick stalled) credits nothing. Reached once
// per armed period.
class QuietRule
{
public:
    // Readings further apart than this say nothing of the time between.
    static constexpr std::chrono::milliseconds LongestInterval = std::chrono::seconds(5);
    static constexpr std::uint64_t DefaultRate = 10 * 1024;

    explicit QuietRule(std::chrono::milliseconds needed = std::chrono::minutes(10),
                       std::uint64_t bytesPerSecond = DefaultRate)
        : m_needed(needed), m_rate(bytesPerSecond)
    {
    }

    void arm();
    // The received-byte counter read at now; true once, when the quiet time
    // reaches what is needed.
    bool tick(UtcTime now, std::optional<std::uint64_t> bytes);

    std::chrono::milliseconds needed() const { return m_needed; }
    std::uint64_t rate() const { return m_rate; }
    // How long the traffic has stayed below the rate.
    std::chrono::milliseconds quietFor() const { return m_quiet; }
    // Bytes a second over the last interval, where there was one.
    std::optional<double> lastRate() const { return m_lastRate; }
    bool reached() const { return m_reached; }

private:
    std::chrono::milliseconds m_needed;
    std::uint64_t m_rate;
    std::optional<UtcTime> m_previousAt;
    std::uint64_t m_previousBytes = 0;
    std::chrono::milliseconds m_quiet{0};
    std::optional<double> m_lastRate;
    bool m_reached = false;
};

// A trigger and its values.
struct Trigger
{
    static constexpr std::chrono::milliseconds DefaultIdle = std::chrono::minutes(30);
    static constexpr std::chrono::milliseconds DefaultQuiet = std::chrono::minutes(10);

    TriggerKind kind = TriggerKind::Time;
    // Idle, NetworkQuiet: for how long.
    std::chrono::milliseconds span{0};
    // NetworkQuiet: received bytes a second below which the network is quiet.
    std::uint64_t rate = QuietRule::DefaultRate;
    // ProgramEnd: the process given, or 0 where a program is named instead.
    std::int64_t pid = 0;
    // ProgramEnd: the program's name (UTF-8), when no process is given.
    std::string program{};

    friend bool operator==(const Trigger&, const Trigger&) = default;
};

// Triggers with their values.
inline Trigger idleTrigger(std::chrono::milliseconds span)
{
    Trigger trigger;
    trigger.kind = TriggerKind::Idle;
    trigger.span = span;
    return trigger;
}
inline Trigger quietTrigger(std::chrono::milliseconds span,
                            std::uint64_t bytesPerSecond = QuietRule::DefaultRate)
{
    Trigger trigger;
    trigger.kind = TriggerKind::NetworkQuiet;
    trigger.span = span;
    trigger.rate = bytesPerSecond;
    return trigger;
}
// The end of a process, or of every process of a program named in UTF-8.
inline Trigger processTrigger(std::int64_t pid)
{
    Trigger trigger;
    trigger.kind = TriggerKind::ProgramEnd;
    trigger.pid = pid;
    return trigger;
}
inline Trigger programTrigger(std::string name)
{
    Trigger trigger;
    trigger.kind = TriggerKind::ProgramEnd;
    trigger.program = std::move(name);
    return trigger;
}

} // namespace sd
