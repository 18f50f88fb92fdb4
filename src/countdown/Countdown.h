// The countdown: armed or idle, the moment and what happens then, the tick
// once a second just after the clock's second turns, the warnings before the
// moment and the request at it. It has no window: the main window, the
// warnings and the command-line channel each tell it what the person asked
// for and listen to what it says changed.
#pragma once

#include "countdown/rules/CountdownRules.h"
#include "countdown/rules/TriggerRules.h"
#include "countdown/rules/WarningSchedule.h"
#include "platform/core/DateTime.h"
#include "platform/core/PowerAction.h"
#include "platform/watch/NamedProgramEnd.h"
#include "platform/watch/NetworkTraffic.h"
#include "platform/watch/ProcessEnd.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace sd {

class DateServices;
class InputIdle;
class TickAligner;
class ShutdownRequest;
class ShutdownWarning;

// Where the triggers other than a clock time read what they wait for. Each
// is the system's in the program and a stand-in in tests; a countdown given
// none offers none of them.
struct Watchers
{
    InputIdle* idle = nullptr;
    ProcessEnd* processEnd = nullptr;
    std::function<ReceivedBytes()> receivedBytes;
    std::function<QList<RunningProgram>()> runningPrograms;
    std::function<QList<qint64>(const QString&)> processesNamed;
};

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

    // How long the action waits after a trigger other than a clock time has
    // fired, for the warning to be read and stopped.
    static constexpr std::chrono::minutes TriggeredDelay{1};
    // How long the program may still run after the system accepted the
    // request before the action counts as not done (a session manager
    // cancelled it, an inhibitor outlasted it).
    static constexpr std::chrono::minutes TakesEffectWithin{2};

    // A request at the moment that is over and did nothing.
    struct Failure
    {
        // The system accepted it, and nothing happened within TakesEffectWithin.
        bool accepted = false;
        // Why, for people: the system's own words, or the program's.
        QString reason;
    };

    // The sources of the triggers, which outlive the countdown; those left
    // empty offer nothing.
    void setWatchers(const Watchers& watchers);
    const Watchers& watchers() const { return m_watchers; }

    bool isArmed() const { return m_armed; }
    // The request has gone out in this armed period and has not failed: the
    // system is carrying the action out, and nothing here can take it back.
    bool isRequested() const { return m_requested; }
    // Armed, but the moment has gone by unasked (the pickers were set back to
    // it while armed), and nothing will happen.
    bool hasMissed() const;
    // Armed, and the request at the moment was refused or came to nothing:
    // nothing more will happen at this moment. Empty otherwise.
    const std::optional<Failure>& failure() const { return m_failure; }
    // The moment the countdown is armed for, or would be armed for by arm().
    UtcTime moment() const { return m_moment; }
    PowerAction action() const { return m_action; }
    // What the countdown waits for: a clock time (the moment) or another trigger.
    const Trigger& trigger() const { return m_trigger; }
    // Armed for a trigger that has not fired yet: there is no moment.
    bool isWaiting() const { return m_waiting; }
    // While waiting, how far it has got: the idle time, or the quiet time, as
    // the last tick read it; nullopt while the idle time cannot be read.
    std::optional<std::chrono::milliseconds> waitProgress() const;
    // The same, read from the source now.
    std::optional<std::chrono::milliseconds> readWaitProgress();
    // While waiting for quiet, the received rate over the last second.
    std::optional<double> receivedRate() const { return m_quietRule.lastRate(); }
    // The program waited for, for people: its name, or empty.
    QString programName() const;
    // What was left at the last armed tick.
    Remaining remaining() const { return m_remaining; }
    // Until the next tick.
    std::chrono::milliseconds nextTickIn() const;

    // A new moment; while armed the countdown counts to it from the next tick.
    void setMoment(UtcTime moment);
    void setAction(PowerAction action);
    void setTrigger(const Trigger& trigger);

    // Go: a new armed period for the moment and action set. Asks at once
    // whether the system will allow the action. False, and nothing armed,
    // for a moment that has passed: it would never be acted on. For another
    // trigger it waits; false, with why for people, where it cannot (the
    // program has already ended, the desktop says nothing of idleness).
    bool arm(QString* why = nullptr);
    // Asks the system which actions it cannot carry out; they come as unavailable.
    void askAvailable();

    // Stop when armed, then a new armed period for moment and action. False
    // where it is too late to stop, or the moment has passed.
    bool armAt(UtcTime moment, PowerAction action);
    // The same for another trigger: false where it cannot be waited for.
    bool armWhen(const Trigger& trigger, PowerAction action, QString* why = nullptr);
    // Stop. Nothing while idle. Once requested, only tooLate.
    void disarm();
    // "10 more minutes": the moment ten minutes of time later; the countdown
    // stays armed. Nothing while idle, so that a warning left from an armed
    // period that has ended moves nothing. Once requested, only tooLate.
    void postpone();

    // One tick at the clock's present reading; the timer calls it once a
    // second. Warns when it is time, asks for the action when it is due and
    // says what is left. Once the system has accepted an action the session
    // outlives (sleep, the lock) the countdown is idle: on waking it shows
    // nothing left and asks nothing.
    void tick();

signals:
    void armedChanged(bool armed);
    void momentChanged(sd::UtcTime moment);
    void actionChanged(sd::PowerAction action);
    void triggerChanged(const sd::Trigger& trigger);
    // Armed and waiting for a trigger, or no longer: it fired (the moment is
    // a minute ahead) or the countdown was stopped.
    void waitingChanged(bool waiting);
    // Every waiting tick: how far it has got (waitProgress, receivedRate).
    void waitProgressChanged();
    // Every tick, armed or not: the clock has turned.
    void ticked();
    // Every armed tick, after the request where it went out.
    void remainingChanged(const sd::Remaining& left);
    // The system refused the action or could not be reached, or accepted it
    // and nothing happened; reason says so. failure() holds it from here on.
    void failed(const QString& reason);
    // failure() has changed: the request came to nothing, or a new moment or
    // armed period has left that behind.
    void failureChanged();
    // At arm: the system will not allow the action at all.
    void notPermitted(const QString& reason);
    // Stop, "10 more minutes" or a new moment came after the request went out.
    void tooLate();
    // The system cannot carry the action out here; why says so for people.
    void unavailable(sd::PowerAction action, const QString& why);

private:
    void setArmed(bool armed);
    void setFailure(std::optional<Failure> failure);
    void onAccepted();
    // The request at the moment is over and did nothing.
    void onRequestFailed(Failure failure);
    // Once the request is out nothing here can take it back: says so, and true.
    bool sayTooLate();
    void warn();
    // Starts watching for the trigger; false, with why, where it cannot.
    bool startWatching(QString& why);
    void stopWatching();
    // The trigger has fired: the action comes a minute later.
    void fire(UtcTime now);
    // Reads what the trigger waits for at a waiting tick.
    void pollTrigger(UtcTime now);
    // Counts to the moment at an armed tick: warnings, the request, what is left.
    void countTo(UtcTime now);
    void onProcessEnded();
    void onBlockersFound(const QStringList& blockers);

    const DateServices& m_dates;
    ShutdownRequest& m_request;
    ShutdownWarning& m_warning;
    QTimer m_tickTimer{this};
    TickAligner* m_aligner = nullptr;
    bool m_armed = false;
    bool m_requested = false;
    // When the system accepted the request of this armed period.
    std::optional<UtcTime> m_acceptedAt;
    std::optional<Failure> m_failure;
    UtcTime m_moment;
    // The local zone's offset at the moment, as the last tick found it.
    std::optional<std::chrono::seconds> m_offsetAtMoment;
    PowerAction m_action = PowerAction::PowerOff;
    Trigger m_trigger;
    Watchers m_watchers;
    std::unique_ptr<InputIdle> m_noInputIdle;
    std::unique_ptr<ProcessEnd> m_noProcessEnd;
    bool m_waiting = false;
    IdleRule m_idleRule;
    // The last tick could read the idle time.
    bool m_idleReadable = true;
    QuietRule m_quietRule;
    // While waiting for a program named rather than a process.
    std::optional<NamedProgramEnd> m_namedProgram;
    Remaining m_remaining;
    DueRule m_due;
    WarningSchedule m_schedule;
    // The moment the blockers were last asked for, when, and what came back.
    UtcTime m_blockersAskedFor;
    UtcTime m_blockersAskedAt;
    QStringList m_blockers;
    bool m_waitingForBlockers = false;
    bool m_passwordNeeded = false;
};

} // namespace sd
