/*
 * Each periodic timeout leads to a check of the timer's phase against the clock, where TickPlan
 * chooses to keep it, restart it or bring in a one-off tick. The one-off tick restarts the
 * periodic timer, runs the handler and then checks again.
 */
#include "TickAligner.h"

#include "countdown/rules/TickPlan.h"
#include "platform/clock/DateServices.h"

#include <algorithm>

namespace sd {

TickAligner::TickAligner(QTimer& timer, const DateServices& dates, std::function<void()> tick,
                         QObject* parent)
    : QObject(parent), m_timer(timer), m_dates(dates), m_tick(std::move(tick))
{
    m_oneOff.setSingleShot(true);
    m_oneOff.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TickAligner::retime);
    connect(&m_oneOff, &QTimer::timeout, this, &TickAligner::oneOffTick);
    retime();
}

std::chrono::milliseconds TickAligner::nextTickIn() const
{
    if (!m_timer.isActive())
        return std::chrono::milliseconds(-1);
    const auto periodic = m_timer.remainingTimeAsDuration();
    return m_oneOff.isActive() ? std::min(m_oneOff.remainingTimeAsDuration(), periodic) : periodic;
}

void TickAligner::retime()
{
    if (!m_timer.isActive()) {
        m_oneOff.stop();
        return;
    }
    const UtcTime now = m_dates.now();
    switch (
        TickPlan::retime(now, m_timer.remainingTimeAsDuration(), m_timer.intervalAsDuration())) {
    case TickPlan::Retime::Keep:
        m_oneOff.stop();
        break;
    case TickPlan::Retime::Restart:
        m_oneOff.stop();
        m_timer.start();
        break;
    case TickPlan::Retime::Align:
        // Restarted so that its old phase can't fire before the one-off. With a 1000 ms interval
        // and the one-off due in 300 ms, ticks come at 300 and then 1300.
        m_timer.start();
        m_oneOff.start(TickPlan::next(now) - now);
        break;
    }
}

void TickAligner::oneOffTick()
{
    if (!m_timer.isActive())
        return;
    // First, so that the periodic timer's phase is this tick's place and not
    // where the tick's own work ends.
    m_timer.start();
    m_tick();
    // If the handler stopped the periodic timer, this plans no further tick.
    retime();
}

} // namespace sd
