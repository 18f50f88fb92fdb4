#include "Countdown.h"

#include "platform/clock/DateServices.h"
#include "platform/clock/QtDates.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/ShutdownWarning.h"

#include <QTimer>

namespace sd {

namespace {

constexpr std::chrono::milliseconds BlockersWait = std::chrono::seconds(4);

} // namespace

Countdown::Countdown(const DateServices& dates, ShutdownRequest& request, ShutdownWarning& warning,
                     QObject* parent)
    : QObject(parent), m_dates(dates), m_request(request), m_warning(warning)
{
    connect(&m_request, &ShutdownRequest::passwordNeeded, this, [this] {
        m_passwordNeeded = true;
        if (m_schedule.shown())
            warn();
    });
    connect(&m_request, &ShutdownRequest::blockersFound, this, &Countdown::onBlockersFound);
}

Countdown::~Countdown()
{
    m_warning.withdraw();
}

void Countdown::arm()
{
    // Answers to what an earlier armed period asked find nobody waiting.
    m_request.forgetPending();
    m_warning.withdraw();
    m_due.arm(m_dates.now());
    m_schedule.arm();
    m_blockers.clear();
    m_waitingForBlockers = false;
    m_passwordNeeded = false;
    m_armed = true;
    m_request.askPermission();
}

void Countdown::disarm()
{
    m_request.forgetPending();
    m_warning.withdraw();
    m_schedule.disarm();
    m_armed = false;
}

Remaining Countdown::tick(TDateTime moment)
{
    if (!m_armed)
        return {};
    const UtcTime now = m_dates.now();
    const UtcTime target = m_dates.utcFromLocal(moment);
    m_moment = moment;
    m_target = target;
    // Both ends are read in the offset that holds at the shutdown moment, so a
    // daylight-saving change in between neither adds nor loses an hour.
    const auto offset = m_dates.utcOffsetAt(target);
    const Remaining left = splitRemaining(WallTime(now.time_since_epoch() + offset),
                                          WallTime(target.time_since_epoch() + offset));

    switch (m_schedule.tick(now, target)) {
    case WarningSchedule::Action::Show:
        if (m_schedule.stage() == WarningStage::Last) {
            // The last warning names what will hold the shutdown back.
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
        // The request first: taking a window away may keep the thread a while.
        m_request.request();
        m_warning.withdraw();
    }
    return left;
}

void Countdown::onBlockersFound(const QStringList& blockers)
{
    if (!m_armed || !m_waitingForBlockers || !m_schedule.shown() ||
        m_schedule.stage() != WarningStage::Last || m_blockersAskedFor != m_target)
        return;
    m_waitingForBlockers = false;
    m_blockers = blockers;
    warn();
}

void Countdown::warn()
{
    WarningNotice notice;
    notice.last = m_schedule.stage() == WarningStage::Last;
    notice.moment = wallClock(m_moment);
    notice.left = m_target - m_dates.now();
    notice.passwordNeeded = m_passwordNeeded;
    if (notice.last)
        notice.blockers = m_blockers;
    m_warning.warn(notice);
}

} // namespace sd
