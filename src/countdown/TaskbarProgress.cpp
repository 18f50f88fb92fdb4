#include "TaskbarProgress.h"

#include "countdown/Countdown.h"
#include "platform/clock/DateServices.h"
#include "platform/request/TaskbarButton.h"

#include <algorithm>

namespace sd {

TaskbarProgress::TaskbarProgress(const Countdown& countdown, const DateServices& dates,
                                 TaskbarButton& button, QObject* parent)
    : QObject(parent), m_countdown(countdown), m_dates(dates), m_button(button)
{
    connect(&countdown, &Countdown::armedChanged, this, &TaskbarProgress::onArmedChanged);
    // Once a second while armed; a new moment ("10 more minutes") at once.
    connect(&countdown, &Countdown::remainingChanged, this, &TaskbarProgress::update);
    connect(&countdown, &Countdown::momentChanged, this, &TaskbarProgress::update);
    connect(&countdown, &Countdown::waitingChanged, this, &TaskbarProgress::onWaitingChanged);
}

void TaskbarProgress::onWaitingChanged()
{
    // Once a trigger has fired, the bar fills over the minute to the action;
    // while it waits there is no moment to fill towards.
    m_armedAt = m_dates.now();
    if (m_countdown.isArmed())
        update();
}

TaskbarProgress::~TaskbarProgress()
{
    if (m_shownStep >= 0)
        m_button.hideProgress();
}

void TaskbarProgress::onArmedChanged(bool armed)
{
    if (armed) {
        m_armedAt = m_dates.now();
        update();
        return;
    }
    m_shownStep = -1;
    m_button.hideProgress();
}

void TaskbarProgress::update()
{
    if (!m_countdown.isArmed())
        return;
    if (m_countdown.isWaiting()) {
        if (m_shownStep != 0)
            m_button.showProgress(0);
        m_shownStep = 0;
        return;
    }
    const auto period = m_countdown.moment() - m_armedAt;
    const auto gone = m_dates.now() - m_armedAt;
    const int step =
        period.count() <= 0
            ? Steps
            : int(std::clamp<double>(double(gone.count()) / double(period.count()), 0.0, 1.0) *
                  Steps);
    if (step == m_shownStep)
        return;
    m_shownStep = step;
    m_button.showProgress(double(step) / Steps);
}

} // namespace sd
