// The words for a countdown that waits for a trigger other than a clock time,
// what it waits for and how far it has got, and for one whose request came to
// nothing; in the window and the tray.
#pragma once

#include "countdown/Countdown.h"
#include "platform/core/Trigger.h"

#include <QString>

namespace sd {

// A heading above how far it has got, as "Waiting for the network to go quiet:".
QString waitingTitle(TriggerKind kind);
// How far it has got, a line or two: "Idle for 12 of 30 min".
QString waitingProgress(const Countdown& countdown);
// In the title's place once nothing more will happen at the moment:
// "Refused: nothing more will happen".
QString failureTitle(const Countdown::Failure& failure);

} // namespace sd
