#include "Countdown.h"

#include "countdown/TickAligner.h"
#include "platform/clock/DateServices.h"
#include "platform/clock/QtDates.h"
#include "platform/core/LocalTime.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/ShutdownWarning.h"
#include "platform/text/TimeWords.h"
#include "platform/watch/Unwatched.h"

#include <QCoreApplication>

namespace sd {

namespace {

using namespace std::chrono_literals;

// How long the last warning waits for the names of what holds the action
// back, on the countdown's clock as its ticks read it.
constexpr std::chrono::milliseconds BlockersWait = 4s;

QString notWatchedHere()
{
    //: Why a trigger cannot be chosen where the program was given nothing to watch it with
    return QCoreApplication::translate("sd::Countdown", "This cannot be watched here.");
}

} // namespace

Countdown::Countdown(const DateServices& dates, ShutdownRequest& request, ShutdownWarning& warning,
                     QObject* parent)
    : QObject(parent), m_dates(dates), m_request(request), m_warning(warning), m_moment(dates.now())
{
    m_tickTimer.setInterval(1s);
    // A coarse timer may fire up to 5% early or late and lets its phase wander;
    // the due second is one second wide.
    m_tickTimer.setTimerType(Qt::PreciseTimer);
    m_tickTimer.setObjectName(QStringLiteral("tickTimer"));
    connect(&m_tickTimer, &QTimer::timeout, this, &Countdown::tick);
    m_tickTimer.start();
    // Ticks just after each whole second, as the desktop's clock turns.
    m_aligner = new TickAligner(
        m_tickTimer, dates, [this] { tick(); }, this);

    connect(&m_request, &ShutdownRequest::passwordNeeded, this, [this] {
        m_passwordNeeded = true;
        if (m_schedule.shown())
            warn();
    });
    connect(&m_request, &ShutdownRequest::blockersFound, this, &Countdown::onBlockersFound);
    connect(&m_request, &ShutdownRequest::accepted, this, &Countdown::onAccepted);
    connect(&m_request, &ShutdownRequest::failed, this, [this](const QString& reason) {
        onRequestFailed({false, reason});
    });
    connect(&m_request, &ShutdownRequest::notPermitted, this, &Countdown::notPermitted);
    connect(&m_request, &ShutdownRequest::unavailable, this, &Countdown::unavailable);
    connect(&m_warning, &ShutdownWarning::stopChosen, this, &Countdown::disarm);
    connect(&m_warning, &ShutdownWarning::laterChosen, this, &Countdown::postpone);

    m_noInputIdle = std::make_unique<NoInputIdle>();
    m_noProcessEnd = std::make_unique<NoProcessEnd>(notWatchedHere());
    setWatchers({});
}

void Countdown::setWatchers(const Watchers& watchers)
{
    if (m_watchers.processEnd)
        disconnect(m_watchers.processEnd, nullptr, this, nullptr);
    m_watchers = watchers;
    if (!m_watchers.idle)
        m_watchers.idle = m_noInputIdle.get();
    if (!m_watchers.processEnd)
        m_watchers.processEnd = m_noProcessEnd.get();
    if (!m_watchers.receivedBytes)
        m_watchers.receivedBytes = [] { return ReceivedBytes{std::nullopt, notWatchedHere()}; };
    if (!m_watchers.runningPrograms)
        m_watchers.runningPrograms = [] { return QList<RunningProgram>(); };
    if (!m_watchers.processesNamed)
        m_watchers.processesNamed = [](const QString&) { return QList<qint64>(); };
    connect(m_watchers.processEnd, &ProcessEnd::ended, this, &Countdown::onProcessEnded);
}

Countdown::~Countdown()
{
    m_warning.withdraw();
}

std::chrono::milliseconds Countdown::nextTickIn() const
{
    return m_aligner->nextTickIn();
}

void Countdown::setMoment(UtcTime moment)
{
    if (moment == m_moment)
        return;
    m_moment = moment;
    m_offsetAtMoment = m_dates.utcOffsetAt(moment);
    // What came of the request was at the old moment; the new one counts.
    setFailure(std::nullopt);
    emit momentChanged(moment);
}

void Countdown::setAction(PowerAction action)
{
    if (action == m_action)
        return;
    m_action = action;
    emit actionChanged(action);
}

void Countdown::setTrigger(const Trigger& trigger)
{
    if (trigger == m_trigger)
        return;
    m_trigger = trigger;
    emit triggerChanged(trigger);
}

std::optional<std::chrono::milliseconds> Countdown::waitProgress() const
{
    switch (m_trigger.kind) {
    case TriggerKind::Idle:
        if (!m_idleReadable)
            return std::nullopt;
        return m_idleRule.idle();
    case TriggerKind::NetworkQuiet:
        return m_quietRule.quietFor();
    case TriggerKind::Time:
    case TriggerKind::ProgramEnd:
        break;
    }
    return 0ms;
}

std::optional<std::chrono::milliseconds> Countdown::readWaitProgress()
{
    if (!m_waiting || m_trigger.kind != TriggerKind::Idle)
        return waitProgress();
    // Where the answer comes later (GNOME's monitor), the last one is read.
    m_watchers.idle->refresh();
    if (!m_watchers.idle->isAvailable())
        return std::nullopt;
    return m_watchers.idle->idleTime();
}

QString Countdown::programName() const
{
    return m_trigger.kind == TriggerKind::ProgramEnd ? QString::fromStdString(m_trigger.program)
                                                     : QString();
}

void Countdown::askAvailable()
{
    m_request.askAvailable();
}

bool Countdown::sayTooLate()
{
    if (m_requested)
        emit tooLate();
    return m_requested;
}

bool Countdown::hasMissed() const
{
    return m_armed && !m_waiting && !m_requested && m_due.missed(m_dates.now(), m_moment);
}

bool Countdown::startWatching(QString& why)
{
    switch (m_trigger.kind) {
    case TriggerKind::Time:
        return true;
    case TriggerKind::Idle:
        if (!m_watchers.idle->isAvailable()) {
            why = m_watchers.idle->unavailableReason();
            // A desktop that has come since says so with availabilityChanged.
            m_watchers.idle->refresh();
            return false;
        }
        m_idleRule = IdleRule(m_trigger.span);
        m_idleRule.arm();
        m_idleReadable = true;
        m_watchers.idle->refresh();
        return true;
    case TriggerKind::NetworkQuiet: {
        const ReceivedBytes bytes = m_watchers.receivedBytes();
        if (!bytes.bytes) {
            why = bytes.problem;
            return false;
        }
        m_quietRule = QuietRule(m_trigger.span, m_trigger.rate);
        m_quietRule.arm();
        m_quietRule.tick(m_dates.now(), bytes.bytes);
        return true;
    }
    case TriggerKind::ProgramEnd: {
        const QString name = QString::fromStdString(m_trigger.program).trimmed();
        if (m_trigger.pid <= 0 && name.isEmpty()) {
            //: In a box after Go, where the program to wait for was left empty
            why = tr("Choose the program to wait for, or type its name or process id.");
            return false;
        }
        m_namedProgram.reset();
        if (m_trigger.pid > 0)
            return m_watchers.processEnd->watch({m_trigger.pid}, &why);
        if (m_watchers.processesNamed(name).isEmpty()) {
            //: In a box or on the terminal, after Go or --when-exits; %1 is the program's name
            why = tr("No program named %1 runs.").arg(name);
            return false;
        }
        // Looked for at each tick: its processes started later count too.
        m_namedProgram.emplace(name, m_watchers.processesNamed);
        return true;
    }
    }
    return true;
}

void Countdown::stopWatching()
{
    if (m_trigger.kind == TriggerKind::ProgramEnd)
        m_watchers.processEnd->stopWatching();
    m_namedProgram.reset();
}

bool Countdown::arm(QString* why)
{
    const bool waits = m_trigger.kind != TriggerKind::Time;
    if (!waits && m_moment <= m_dates.now())
        return false;
    QString cannot;
    if (waits && !startWatching(cannot)) {
        if (why)
            *why = cannot;
        return false;
    }
    m_waiting = waits;
    // Answers to what an earlier armed period asked find nobody waiting.
    m_request.forgetPending();
    m_warning.withdraw();
    m_due.arm(m_dates.now());
    m_schedule.arm();
    m_blockers.clear();
    m_waitingForBlockers = false;
    m_passwordNeeded = false;
    m_requested = false;
    m_acceptedAt.reset();
    setFailure(std::nullopt);
    m_remaining = {};
    setArmed(true);
    if (waits)
        emit waitingChanged(true);
    m_request.askPermission(m_action);
    return true;
}

bool Countdown::armAt(UtcTime moment, PowerAction action)
{
    if (sayTooLate())
        return false;
    if (moment <= m_dates.now())
        return false;
    disarm();
    setAction(action);
    setTrigger({});
    setMoment(moment);
    return arm();
}

bool Countdown::armWhen(const Trigger& trigger, PowerAction action, QString* why)
{
    if (sayTooLate())
        return false;
    disarm();
    setAction(action);
    setTrigger(trigger);
    return arm(why);
}

void Countdown::disarm()
{
    if (!m_armed)
        return;
    if (sayTooLate())
        return;
    m_request.forgetPending();
    m_warning.withdraw();
    m_schedule.disarm();
    stopWatching();
    const bool waited = m_waiting;
    m_waiting = false;
    setFailure(std::nullopt);
    setArmed(false);
    if (waited)
        emit waitingChanged(false);
}

void Countdown::setArmed(bool armed)
{
    m_armed = armed;
    emit armedChanged(armed);
}

void Countdown::setFailure(std::optional<Failure> failure)
{
    if (!failure && !m_failure)
        return;
    m_failure = std::move(failure);
    emit failureChanged();
}

void Countdown::onAccepted()
{
    if (!m_requested)
        return;
    if (!sessionGoesOn(m_action)) {
        m_acceptedAt = m_dates.now();
        return;
    }
    // Back from it, Go and --at arm anew.
    m_requested = false;
    m_remaining = {};
    emit remainingChanged(m_remaining);
    m_schedule.disarm();
    setArmed(false);
}

void Countdown::onRequestFailed(Failure failure)
{
    if (!m_requested)
        return;
    // Out of the system's hands again: Stop stops, and the countdown stays
    // armed for nothing more.
    m_requested = false;
    m_acceptedAt.reset();
    const QString reason = failure.reason;
    setFailure(std::move(failure));
    emit failed(reason);
}

void Countdown::postpone()
{
    if (!m_armed || m_waiting)
        return;
    if (sayTooLate())
        return;
    setMoment(m_moment + PostponeStep);
}

void Countdown::tick()
{
    // The moment is an instant: when the system's time zone changes, the
    // window shows the new zone's wall time of it.
    const auto offset = m_dates.utcOffsetAt(m_moment);
    if (offset != m_offsetAtMoment) {
        const bool changed = m_offsetAtMoment.has_value();
        m_offsetAtMoment = offset;
        if (changed)
            emit momentChanged(m_moment);
    }
    emit ticked();
    if (!m_armed)
        return;
    const UtcTime now = m_dates.now();
    if (m_acceptedAt && now - *m_acceptedAt >= TakesEffectWithin)
        onRequestFailed({true,
                         //: In the error box after the request, as its reason: "The computer
                         //: could not be shut down: the request was accepted, ..."; %1 is a
                         //: span, as "2 minutes"
                         tr("the request was accepted, but nothing happened within %1")
                             .arg(spanInWords(TakesEffectWithin))});
    pollTrigger(now);
    if (m_waiting)
        return;
    countTo(now);
}

void Countdown::pollTrigger(UtcTime now)
{
    switch (m_trigger.kind) {
    case TriggerKind::Idle: {
        m_watchers.idle->refresh();
        const std::optional<std::chrono::milliseconds> idle =
            m_watchers.idle->isAvailable() ? m_watchers.idle->idleTime() : std::nullopt;
        m_idleReadable = idle.has_value();
        const IdleRule::Change change = m_idleRule.tick(idle);
        if (change == IdleRule::Change::Reached && m_waiting) {
            fire(now);
        } else if (change == IdleRule::Change::Interrupted && !m_waiting && !m_requested) {
            // Someone is back within the minute: no action, and the idle
            // time counts again from this input.
            m_warning.withdraw();
            m_schedule.disarm();
            m_waiting = true;
            emit waitingChanged(true);
        }
        break;
    }
    case TriggerKind::NetworkQuiet:
        if (m_waiting && m_quietRule.tick(now, m_watchers.receivedBytes().bytes))
            fire(now);
        break;
    case TriggerKind::ProgramEnd:
        if (m_waiting && m_namedProgram && m_namedProgram->look(now))
            fire(now);
        break;
    case TriggerKind::Time:
        break;
    }
    if (m_waiting)
        emit waitProgressChanged();
}

void Countdown::onProcessEnded()
{
    if (!m_armed || !m_waiting || m_trigger.kind != TriggerKind::ProgramEnd || m_namedProgram)
        return;
    const UtcTime now = m_dates.now();
    fire(now);
    countTo(now);
}

void Countdown::fire(UtcTime now)
{
    // On the whole second, as the ticks count: the tick a minute on acts,
    // and the warning at once is the last one. Those who hear of the new
    // moment hear of the firing after it.
    setMoment(std::chrono::floor<std::chrono::seconds>(now) + TriggeredDelay);
    m_waiting = false;
    m_due.arm(now);
    m_schedule.arm();
    emit waitingChanged(false);
}

void Countdown::countTo(UtcTime now)
{
    const UtcTime target = m_moment;
    const auto offset = m_dates.utcOffsetAt(m_moment);
    // Both ends are read in the offset that holds at the moment, so a
    // daylight-saving change in between neither adds nor loses an hour.
    m_remaining = splitRemaining(wallInOffset(now, offset), wallInOffset(target, offset));

    // Names that come late are not worth a late warning.
    if (m_waitingForBlockers && now - m_blockersAskedAt >= BlockersWait)
        onBlockersFound({});

    const WarningSchedule::Action warning =
        m_due.missed(now, target) ? m_schedule.giveUp() : m_schedule.tick(now, target);
    switch (warning) {
    case WarningSchedule::Action::Show:
        // Only what powers off or restarts is held back by the blockers asked about.
        if (m_schedule.stage() == WarningStage::Last &&
            (m_action == PowerAction::PowerOff || m_action == PowerAction::Reboot)) {
            // The last warning names what will hold the action back.
            m_blockersAskedFor = target;
            m_blockersAskedAt = now;
            m_blockers.clear();
            m_waitingForBlockers = true;
            m_request.askBlockers();
        } else {
            warn();
        }
        break;
    case WarningSchedule::Action::Withdraw:
        m_warning.withdraw();
        break;
    case WarningSchedule::Action::Nothing:
        break;
    }

    if (m_due.tick(now, target)) {
        m_schedule.requested();
        m_requested = true;
        // The request first: taking a window away may keep the thread a while.
        m_request.request(m_action);
        m_warning.withdraw();
    }
    emit remainingChanged(m_remaining);
}

void Countdown::onBlockersFound(const QStringList& blockers)
{
    if (!m_armed || !m_waitingForBlockers || !m_schedule.shown() ||
        m_schedule.stage() != WarningStage::Last || m_blockersAskedFor != m_moment)
        return;
    m_waitingForBlockers = false;
    m_blockers = blockers;
    warn();
}

void Countdown::warn()
{
    WarningNotice notice;
    notice.action = m_action;
    notice.last = m_schedule.stage() == WarningStage::Last;
    notice.moment = wallClock(fromWallTime(m_dates.wallAt(m_moment)));
    notice.left = m_moment - m_dates.now();
    notice.passwordNeeded = m_passwordNeeded;
    // Armed for a trigger and no longer waiting: it has fired, and the
    // moment is its.
    if (m_trigger.kind != TriggerKind::Time && !m_waiting) {
        notice.trigger = m_trigger.kind;
        notice.triggerSpan = m_trigger.span;
        notice.program = programName();
    }
    if (notice.last)
        notice.blockers = m_blockers;
    m_warning.warn(notice);
}

} // namespace sd
