// The words for a countdown that waits for a trigger other than a clock time:
// what it waits for and how far it has got, in the window and the tray.
#pragma once

#include "platform/core/PowerAction.h"
#include "platform/core/Trigger.h"

#include <QString>

namespace sd {

class Countdown;

// A heading above how far it has got, as "Waiting for the network to go quiet:".
QString waitingTitle(TriggerKind kind);
// How far it has got, a line or two: "Idle for 12 of 30 min".
QString waitingProgress(const Countdown& countdown);
// What happens when, in one short line: "Shutdown when the computer is idle".
QString waitingSummary(PowerAction action, TriggerKind kind);

} // namespace sd
