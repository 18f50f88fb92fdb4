// A start that needs no window of its own - --help, --version, a mistake on
// the command line, --status, --stop, and any command the running window
// takes - is answered before the application for windows is made, so that it
// works without any display: over ssh, from cron.
#pragma once

#include <optional>

namespace sd {

// The exit status where the start ends here; nullopt when it goes on to open
// the window, or to hand its command to the running one.
std::optional<int> answerWithoutWindow(int argc, char** argv);

} // namespace sd
