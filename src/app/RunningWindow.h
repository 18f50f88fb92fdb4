// A start and the window that already runs in the session: the command goes
// to that window over the one-instance channel, and the window answers the
// commands of later starts.
#pragma once

#include "app/CommandLine.h"
#include "app/SingleInstance.h"

#include <chrono>
#include <optional>

namespace sd {

class WindowCommands;

// The running window's answer to command: the exit status when this start
// ends with it; nullopt when no window runs and the command opens one. With
// the activation token the desktop gave this start (read before the
// application object takes it), the window comes forward for --show, --at
// and --in, as for a start without options.
std::optional<int> askRunningWindow(const Command& command, const QByteArray& activationToken,
                                    std::chrono::milliseconds patience = SingleInstance::Patience);

// Hands the command to the running window, or claims the session for this
// start's own window: the exit status when this start ends here; nullopt
// when it opens the window. Decided before any window exists. A window that
// holds the session but does not answer within patience is left alone: the
// start says so and ends with ExitStatus::NoAnswer, and opens no window.
std::optional<int> handOver(SingleInstance& instance, const Command& command,
                            const QByteArray& activationToken,
                            std::chrono::milliseconds patience = SingleInstance::Patience);

// The window answers later starts' commands with commands.
void answerLaterStarts(SingleInstance& instance, WindowCommands& commands);

} // namespace sd
