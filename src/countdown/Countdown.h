// The countdown: armed or idle, the moment and what happens then, the tick
// once a second just after the clock's second turns, the warnings before the
// moment and the request at it. It has no window: the main window, the
// warnings and the command-line channel each tell it what the person asked
// for and listen to what it says changed.
#pragma once

#include "countdown/rules/CountdownRules.h"
#include "countdown/rules/WarningSchedule.h"
#include "platform/core/DateTime.h"
#include "platform/core/PowerAction.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <optional>

namespace sd {

class DateServices;
class TickAligner;
class ShutdownRequest;
class ShutdownWarning;

class Countdown final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Countdown)
public:
    // How much later "10 more minutes" puts the moment.
    static constexpr std::chrono::minutes PostponeStep{10};

    // Starts ticking at once.
    Countdown(const DateServices& dates, ShutdownRequest& request, ShutdownWarning& warning,
              QObject* parent = nullptr);
    // Takes away a warning that stands: closing the program cancels everything.
    ~Countdown() override;

    bool isArmed() const { return m_armed; }
    // The request has gone out in this armed period and has not failed: the
    // system is carrying the action out, and nothing here can take it back.
    bool isRequested() const { return m_requested; }
    // Armed, but the moment has gone by unasked (the pickers were set back to
    // it while armed), and nothing will happen.
    bool hasMissed() const;
    // The moment the countdown is armed for, or would be armed for by arm().
    UtcTime moment() const { return m_moment; }
    PowerAction action() const { return m_action; }
    // What was left at the last armed tick.
    Remaining remaining() const { return m_remaining; }
    // Until the next tick.
    std::chrono::milliseconds nextTickIn() const;

    // A new moment; while armed the countdown counts to it from the next tick.
    void setMoment(UtcTime moment);
    void setAction(PowerAction action);

    // Go: a new armed period for the moment and action set. Asks at once
    // whether the system will allow the action. False, and nothing armed,
    // for a moment that has passed: it would never be acted on.
    bool arm();
    // Asks the system which actions it cannot carry out; they come as unavailable.
    void askAvailable();

    // Stop when armed, then a new armed period for moment and action. False
    // where it is too late to stop, or the moment has passed.
    bool armAt(UtcTime moment, PowerAction action);
    // Stop. Nothing while idle. Once requested, only tooLate.
    void disarm();
    // "10 more minutes": the moment ten minutes of time later; the countdown
    // stays armed. Nothing while idle, so that a warning left from an armed
    // period that has ended moves nothing. Once requested, only tooLate.
    void postpone();

    // One tick at the clock's present reading; the timer calls it once a
    // second. Warns when it is time, asks for the action when it is due and
    // says what is left. After an action the session outlives (sleep, the lock)
    // the countdown is idle: on waking it shows nothing left and asks nothing.
    void tick();

signals:
    void armedChanged(bool armed);
    void momentChanged(sd::UtcTime moment);
    void actionChanged(sd::PowerAction action);
    // Every tick, armed or not: the clock has turned.
    void ticked();
    // Every armed tick, after the request where it went out.
    void remainingChanged(const sd::Remaining& left);
    // The system refused the action or could not be reached; reason is its own.
    void failed(const QString& reason);
    // At arm: the system will not allow the action at all.
    void notPermitted(const QString& reason);
    // Stop, "10 more minutes" or a new moment came after the request went out.
    void tooLate();
    // The system cannot carry the action out here; why says so for people.
    void unavailable(sd::PowerAction action, const QString& why);

private:
    void setArmed(bool armed);
    // Once the request is out nothing here can take it back: says so, and true.
    bool sayTooLate();
    void warn();
    void onBlockersFound(const QStringList& blockers);

    const DateServices& m_dates;
    ShutdownRequest& m_request;
    ShutdownWarning& m_warning;
    QTimer m_tickTimer{this};
    TickAligner* m_aligner = nullptr;
    bool m_armed = false;
    bool m_requested = false;
    UtcTime m_moment;
    // The local zone's offset at the moment, as the last tick found it.
    std::optional<std::chrono::seconds> m_offsetAtMoment;
    PowerAction m_action = PowerAction::PowerOff;
    Remaining m_remaining;
    DueRule m_due;
    WarningSchedule m_schedule;
    // The moment the blockers were last asked for, and what came back.
    UtcTime m_blockersAskedFor;
    QStringList m_blockers;
    bool m_waitingForBlockers = false;
    bool m_passwordNeeded = false;
};

} // namespace sd
