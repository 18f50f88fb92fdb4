// The font of the program's windows.
#pragma once

#include <QFont>

namespace sd {

// The windows' text, 11 pixels high, in Liberation Sans: the main window's
// layout was drawn for a narrow 8-point face whose metrics it shares.
QFont windowFont(bool bold = false);

} // namespace sd
