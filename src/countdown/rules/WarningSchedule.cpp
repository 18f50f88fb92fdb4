/*
 * Turns the time left before a moment into what should happen to the warning on screen. tick()
 * keeps the moment, the stage reached and whether a warning stands, and the other methods reset
 * parts of that state.
 */
#include "WarningSchedule.h"

namespace sd {

void WarningSchedule::arm()
{
    m_moment.reset();
    m_stage = WarningStage::None;
    m_shown = false;
    m_done = false;
}

void WarningSchedule::disarm()
{
    arm();
}

void WarningSchedule::requested()
{
    m_shown = false;
    m_done = true;
}

WarningSchedule::Action WarningSchedule::giveUp()
{
    m_stage = WarningStage::None;
    if (!m_shown)
        return Action::Nothing;
    m_shown = false;
    return Action::Withdraw;
}

WarningSchedule::Action WarningSchedule::tick(UtcTime now, UtcTime moment)
{
    using namespace std::chrono_literals;
    // An empty m_moment differs from every moment, so the first tick after arm() lands here too.
    // m_shown stays, so a standing warning can still be withdrawn below.
    if (m_moment != moment) {
        // A moment of the person's choosing again: warn for it afresh.
        m_moment = moment;
        m_stage = WarningStage::None;
        m_done = false;
    }
    if (m_done)
        return Action::Nothing;

    const auto left = moment - now;
    WarningStage due = WarningStage::None;
    if (left > 0ms && left <= LastWarning)
        due = WarningStage::Last;
    else if (left > LastWarning && left <= EarlyWarning)
        due = WarningStage::Early;

    if (due == WarningStage::None) {
        // Far off (again, when the moment moved), or passed without a request.
        m_stage = WarningStage::None;
        if (!m_shown)
            return Action::Nothing;
        m_shown = false;
        return Action::Withdraw;
    }
    // Stages only rise: going from 50 seconds left back to three minutes shows nothing new.
    if (due <= m_stage)
        return Action::Nothing;
    m_stage = due;
    m_shown = true;
    return Action::Show;
}

} // namespace sd
