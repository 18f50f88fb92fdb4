#include "TickPlan.h"

namespace sd {

namespace {

UtcTime nextWholeSecond(UtcTime now)
{
    return std::chrono::floor<std::chrono::seconds>(now) + std::chrono::seconds(1);
}

} // namespace

UtcTime TickPlan::next(UtcTime now)
{
    return nextWholeSecond(now) + After;
}

TickPlan::Retime TickPlan::retime(UtcTime now, std::chrono::milliseconds dueIn,
                                  std::chrono::milliseconds period)
{
    using std::chrono::milliseconds;
    const UtcTime second = nextWholeSecond(now);
    // The timer's own answer is rounded up to the millisecond and the clock's
    // down, so a landing read as the whole second itself may come just before it.
    const UtcTime landing = now + dueIn;
    if (landing >= second + milliseconds(1) && landing <= second + Latest)
        return Retime::Keep;
    // A timer started now cannot land before now + period, and the clock read
    // no later than now.
    if (now + period >= second && now + period <= second + Latest)
        return Retime::Restart;
    return Retime::Align;
}

} // namespace sd
