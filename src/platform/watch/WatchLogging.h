// What the triggers' sources do, for QT_LOGGING_RULES
// ("shutdown-timer.idle.debug=true").
#pragma once

#include <QLoggingCategory>

namespace sd {

// Which source tells the idle time, and what it says.
Q_DECLARE_LOGGING_CATEGORY(lcIdle)

} // namespace sd
