// The words of the warning before the moment, wherever it is shown.
#pragma once

#include "platform/request/ShutdownWarning.h"

#include <QString>

namespace sd {

// One line that names the moment.
QString warningSummary(const WarningNotice& notice);
// Plain text, one paragraph a line.
QString warningBody(const WarningNotice& notice);

} // namespace sd
