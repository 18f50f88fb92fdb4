#include "Countdown.h"

#include "countdown/TickAligner.h"
#include "platform/clock/DateServices.h"
#include "platform/clock/QtDates.h"
#include "platform/core/LocalTime.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/ShutdownWarning.h"

namespace sd {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds BlockersWait = 4s;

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
    connect(&m_request, &ShutdownRequest::failed, this, [this](const QString& reason) {
        // Refused or lost: Stop stops again.
        m_requested = false;
        emit failed(reason);
    });
    connect(&m_request, &ShutdownRequest::notPermitted, this, &Countdown::notPermitted);
    connect(&m_request, &ShutdownRequest::unavailable, this, &Countdown::unavailable);
    connect(&m_warning, &ShutdownWarning::stopChosen, this, &Countdown::disarm);
    connect(&m_warning, &ShutdownWarning::laterChosen, this, &Countdown::postpone);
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
    emit momentChanged(moment);
}

void Countdown::setAction(PowerAction action)
{
    if (action == m_action)
        return;
    m_action = action;
    emit actionChanged(action);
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
    return m_armed && !m_requested && m_due.missed(m_dates.now(), m_moment);
}

bool Countdown::arm()
{
    if (m_moment <= m_dates.now())
        return false;
    // Answers to what an earlier armed period asked find nobody waiting.
    m_request.forgetPending();
    m_warning.withdraw();
    m_due.arm(m_dates.now());
    m_schedule.arm();
    m_blockers.clear();
    m_waitingForBlockers = false;
    m_passwordNeeded = false;
    m_requested = false;
    m_remaining = {};
    setArmed(true);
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
    setMoment(moment);
    return arm();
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
    setArmed(false);
}

void Countdown::setArmed(bool armed)
{
    m_armed = armed;
    emit armedChanged(armed);
}

void Countdown::postpone()
{
    if (!m_armed)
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
    const UtcTime target = m_moment;
    // Both ends are read in the offset that holds at the moment, so a
    // daylight-saving change in between neither adds nor loses an hour.
    m_remaining = splitRemaining(wallInOffset(now, offset), wallInOffset(target, offset));

    switch (m_schedule.tick(now, target)) {
    case WarningSchedule::Action::Show:
        // Only what powers off or restarts is held back by the blockers asked about.
        if (m_schedule.stage() == WarningStage::Last &&
            (m_action == PowerAction::PowerOff || m_action == PowerAction::Reboot)) {
            // The last warning names what will hold the action back.
            m_blockersAskedFor = target;
            m_blockers.clear();
            m_waitingForBlockers = true;
            m_request.askBlockers();
            // Names that come late are not worth a late warning.
            QTimer::singleShot(BlockersWait, this, [this, target] {
                if (m_waitingForBlockers && m_blockersAskedFor == target)
                    onBlockersFound({});
            });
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
        if (sessionGoesOn(m_action)) {
            // The answer to the request still counts: no forgetPending here.
            // Back from it, Go and --at arm anew.
            m_requested = false;
            m_remaining = {};
            emit remainingChanged(m_remaining);
            m_schedule.disarm();
            setArmed(false);
            return;
        }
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
    if (notice.last)
        notice.blockers = m_blockers;
    m_warning.warn(notice);
}

} // namespace sd
