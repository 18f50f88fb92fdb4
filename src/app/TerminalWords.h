// The program's own words to whoever started it, on standard error as
// "shutdown-timer: words". Not log messages: logging rules neither hide them
// nor put a category before them.
#pragma once

#include <QString>

namespace sd {

void sayToTerminal(const QString& words);

} // namespace sd
