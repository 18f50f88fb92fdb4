/*
 * Defines the two logging categories; by default they let through warnings and worse.
 */
#include "RequestLogging.h"

namespace sd {

Q_LOGGING_CATEGORY(lcRequest, "shutdown-timer.request", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWarning, "shutdown-timer.warning", QtWarningMsg)

} // namespace sd
