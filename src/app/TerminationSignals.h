// SIGTERM (what logging out sends), SIGINT and SIGHUP end the program as
// closing its window does: through the event loop, so that on the way out the
// warnings are withdrawn and the task-bar progress is hidden.
#pragma once

namespace sd {

// From now on, those signals quit the application's event loop. Nothing on
// Windows, whose programs get none of them.
void quitOnTerminationSignals();

} // namespace sd
