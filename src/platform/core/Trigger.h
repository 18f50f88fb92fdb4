// What the countdown waits for before the action.
#pragma once

namespace sd {

// A clock time, or the end of something: the people at the computer have
// left it alone, a program has ended, the network has fallen quiet.
enum class TriggerKind
{
    Time,
    Idle,
    ProgramEnd,
    NetworkQuiet,
};

} // namespace sd
