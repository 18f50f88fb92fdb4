// When the people at the computer are warned before the shutdown moment.
#pragma once

#include "platform/core/DateTime.h"

#include <chrono>
#include <optional>

namespace sd {

enum class WarningStage
{
    None,
    // Five minutes ahead: time to save work.
    Early,
    // One minute ahead: stays on screen until the moment.
    Last
};

// Decides, tick by tick within one armed period, which warning stands on
// screen. A moment that moves is planned afresh; a passed one shows nothing.
class WarningSchedule
{
public:
    static constexpr std::chrono::milliseconds EarlyWarning = std::chrono::minutes(5);
    static constexpr std::chrono::milliseconds LastWarning = std::chrono::minutes(1);

    enum class Action
    {
        Nothing,
        // Show stage(), replacing what stands.
        Show,
        // Take away what stands.
        Withdraw
    };

    // Go: a new armed period, nothing shown yet.
    void arm();
    // Stop, or the request went out: nothing stands, nothing more for this
    // moment until a new one is chosen or armed.
    void disarm();
    void requested();
    // An armed tick at now for the moment.
    Action tick(UtcTime now, UtcTime moment);
    // An armed tick once the moment has gone by without a request: what
    // stands goes, and nothing more is shown for it, even when the clock is
    // set back before it.
    Action giveUp();

    WarningStage stage() const { return m_stage; }
    bool shown() const { return m_shown; }

private:
    std::optional<UtcTime> m_moment;
    WarningStage m_stage = WarningStage::None;
    bool m_shown = false;
    bool m_done = false;
};

} // namespace sd
