// The words for a countdown that waits for a trigger other than a clock time,
// what it waits for and how far it has got, and for one that will do nothing
// more; in the window and the tray.
#pragma once

#include "countdown/Countdown.h"
#include "platform/core/PowerAction.h"
#include "platform/core/Trigger.h"

#include <QString>

namespace sd {

// A heading above how far it has got, as "Waiting for the network to go quiet:".
QString waitingTitle(TriggerKind kind);
// How far it has got, a line or two: "Idle for 12 of 30 min".
QString waitingProgress(const Countdown& countdown);
// In the title's place while armed and nothing more will happen at the
// moment: the request was refused or came to nothing ("Refused: nothing more
// will happen"), or the moment went by unasked. Empty while something will.
QString endedTitle(const Countdown& countdown);
// What happens when, in one short line: "Shutdown when the computer is idle".
QString waitingSummary(PowerAction action, TriggerKind kind);

} // namespace sd
