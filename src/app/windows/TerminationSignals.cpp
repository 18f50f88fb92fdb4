#include "app/TerminationSignals.h"

namespace sd {

// A Windows program gets no such signals: the session's end closes its window.
void quitOnTerminationSignals() {}

} // namespace sd
