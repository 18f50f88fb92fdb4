/*
 * Defines the idle log category, which stays silent below warnings by default.
 */
#include "WatchLogging.h"

namespace sd {

Q_LOGGING_CATEGORY(lcIdle, "shutdown-timer.idle", QtWarningMsg)

} // namespace sd
