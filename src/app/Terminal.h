// A start that arms a window it opens outlives whoever started it, as a
// shutdown set with shutdown(8) does: a terminal, a script that reads its
// output, a timeout around it. The window goes on in a session of its own,
// and the start ends once it has printed its state line, its standard output
// and error then let go. Only Stop, --stop or closing the window cancel.
#pragma once

#include <optional>

namespace sd {

// Whether this start should leave its starter once it has answered: it arms
// (--at, --in, a --when option), with or without a terminal.
bool armsWindow(int argc, char** argv);

// Splits the start in two, before the application exists (no thread runs
// yet). In the process that goes on, nullopt: it is in a session of its own
// and still prints to the terminal until releaseTerminal(). In the one that
// stays with the terminal, the exit status to end with: the other's, once it
// has answered or ended. nullopt without a split where none can be made.
std::optional<int> detachFromTerminal();

// The start's answer is printed: the starter's process ends with status,
// and the standard streams let go of what they were. Nothing where the start
// did not leave its starter.
void releaseTerminal(int status);

} // namespace sd
