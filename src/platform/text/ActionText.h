// The words of each action that people read, in their language.
#pragma once

#include "platform/core/PowerAction.h"

#include <QString>

namespace sd {

// Bold above the time that is left: "Your computer will restart in:".
QString actionTitle(PowerAction action);
// Its entry in the window's drop-down: "Restart"; power off's is also the
// window's caption.
QString actionChoice(PowerAction action);
// The error box's sentence when the system refused it, with its reason.
QString actionFailure(PowerAction action, const QString& reason);
// The warning's title, with the time of day: "Restart at 22:30".
QString actionWarningTitle(PowerAction action, const QString& timeOfDay);
// The warning's text, with %1 the time left, %2 the date and %3 the time of
// day still to be filled in.
QString actionWarningText(PowerAction action);
// The action as a noun, to open a line that says when it comes: "Restart".
QString actionNoun(PowerAction action);

} // namespace sd
