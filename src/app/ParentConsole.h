// Where the program's own lines go. A Windows program built for the window
// system starts without a console, so its command line would print nowhere;
// it writes to the console of the command prompt it was started from
// instead, unless its output already goes to a file or a pipe.
#pragma once

namespace sd {

#ifdef _WIN32
void useParentConsole();
#else
// Elsewhere the output is where the shell put it.
inline void useParentConsole() {}
#endif

} // namespace sd
