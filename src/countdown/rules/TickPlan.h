// Where the one-second tick falls: just after each whole second of the clock,
// so that the time the window shows turns with the desktop's own clock, and
// the tick that asks for the action comes just after the moment.
#pragma once

#include "platform/core/DateTime.h"

#include <chrono>

namespace sd {

struct TickPlan
{
    // A tick's place after the whole second. Timers come late, never early,
    // but the clock reads in whole milliseconds: a little room keeps every
    // tick inside its new second.
    static constexpr std::chrono::milliseconds After{2};
    // A tick that will land from a millisecond after the whole second up to
    // this long after it is in step, and is left where it is.
    static constexpr std::chrono::milliseconds Latest{8};

    // The place of the tick after one at now.
    static UtcTime next(UtcTime now);

    enum class Retime
    {
        // The periodic timer's next tick is in step.
        Keep,
        // Started afresh now, the periodic timer's next tick is in step.
        Restart,
        // A one-off tick at next(now), which starts the periodic timer afresh
        // when it comes; the periodic timer starts afresh now as well, so that
        // it cannot come first.
        Align,
    };

    // After a tick at now, with the periodic timer of the given period due
    // again in dueIn (zero once overdue): how the next tick gets to its place.
    static Retime retime(UtcTime now, std::chrono::milliseconds dueIn,
                         std::chrono::milliseconds period);
};

} // namespace sd
