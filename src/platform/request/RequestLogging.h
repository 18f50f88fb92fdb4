// What the request and the warning do, for QT_LOGGING_RULES
// ("shutdown-timer.request.debug=true").
#pragma once

#include <QLoggingCategory>

namespace sd {

// The calls to the login manager (or Windows) and their answers.
Q_DECLARE_LOGGING_CATEGORY(lcRequest)
// The warnings shown: notifications, the program's own window.
Q_DECLARE_LOGGING_CATEGORY(lcWarning)

} // namespace sd
