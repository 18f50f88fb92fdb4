// A token to bring a window forward on a Wayland compositor, asked for by the
// program itself where nothing handed it one (a tray menu's entry carries no
// token): the compositor then brings the window forward or marks it as asking
// for attention, as its settings say.
#pragma once

#include <QString>

namespace sd {

// A token of the Wayland compositor's for appId, over a connection of the
// program's own; empty where the window is not on Wayland, or the compositor
// has no xdg-activation or gave none.
QString requestActivationToken(const QString& appId);

} // namespace sd
