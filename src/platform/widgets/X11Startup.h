// A launcher's startup notification, the X11 way, for a window that is on the
// screen already: the window takes the launch's ID (_NET_STARTUP_ID), asks to
// be activated at the time of the person's action that started the launch,
// and the launcher's busy feedback ends (the "remove" message). Qt's X11
// plugin does so for the first window a program shows, with the ID it takes
// out of the environment, but offers no public way to do it for another ID.
#pragma once

#include <QByteArray>
#include <QList>
#include <optional>

class QWindow;

namespace sd {

// The message that ends the launch startupId, in the pieces of 20 bytes that
// go out one client message each, its closing NUL in the last.
QList<QByteArray> startupRemoveMessage(const QByteArray& startupId);

// The time of the person's action that started the launch, where the ID
// ends with it as launchers write it ("..._TIME<time>").
std::optional<quint32> startupTime(const QByteArray& startupId);

// On X11, window takes the launch startupId as told above; elsewhere nothing.
void completeStartup(QWindow& window, const QByteArray& startupId);

} // namespace sd
