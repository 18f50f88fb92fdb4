// A start and the window that already runs in the session: the command goes
// to that window over the one-instance channel, and the window answers the
// commands of later starts.
#pragma once

#include "app/CommandLine.h"

#include <optional>

namespace sd {

class SingleInstance;
class WindowCommands;

// Hands the command to the running window, or claims the session for this
// start's own window: the exit status when this start ends here; nullopt
// when it opens the window. Decided before any window exists.
std::optional<int> handOver(SingleInstance& instance, const Command& command);

// The window answers later starts' commands with commands.
void answerLaterStarts(SingleInstance& instance, WindowCommands& commands);

} // namespace sd
