// The titles of the desktop's windows by the process that shows them, where
// the window manager lists them: on X11, _NET_CLIENT_LIST on the root window
// and each window's _NET_WM_PID and _NET_WM_NAME. Wayland shows a program
// nothing of other programs' windows.
#pragma once

#include <QHash>
#include <QString>

typedef struct _XDisplay Display;

namespace sd {

// On the display the program's window is on, where that is an X display
// (Qt's xcb platform); empty elsewhere.
QHash<qint64, QString> windowTitlesOfDesktop();
// The first titled window of each process the window manager lists on display.
QHash<qint64, QString> windowTitlesOn(Display* display);

} // namespace sd
