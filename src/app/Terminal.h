// A start that arms the window from a terminal outlives that terminal, as a
// shutdown set with shutdown(8) does: the window it opens goes on in a
// session of its own, and the terminal gets its prompt back once the start
// has printed its state line. Only Stop, --stop or closing the window cancel.
#pragma once

#include <optional>

namespace sd {

// Whether this start should leave its terminal once it has answered: it
// arms (--at, --in, a --when option) and a terminal is among its standard streams.
bool armsFromTerminal(int argc, char** argv);

// Splits the start in two, before the application exists (no thread runs
// yet). In the process that goes on, nullopt: it is in a session of its own
// and still prints to the terminal until releaseTerminal(). In the one that
// stays with the terminal, the exit status to end with: the other's, once it
// has answered or ended. nullopt without a split where none can be made.
std::optional<int> detachFromTerminal();

// The start's answer is printed: the terminal's process ends with status,
// and the standard streams let go of the terminal. Nothing where the start
// did not leave its terminal.
void releaseTerminal(int status);

} // namespace sd
