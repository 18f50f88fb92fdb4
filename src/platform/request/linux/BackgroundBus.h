// Connecting to a message bus without making the window wait for it.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>

namespace sd {

// Gives a connection to a bus. It may wait for the bus (up to its own
// timeout, when the bus accepts and never answers), so it runs off the
// window's thread.
using BusConnector = std::function<QDBusConnection()>;

// Runs connector in the background, one connection at a time, and hands what
// it gives to done on the application's thread; nothing comes once context
// is gone.
void connectInBackground(QObject* context, BusConnector connector,
                         std::function<void(const QDBusConnection&)> done);

// A connection of the program's own to the system or session bus, made anew
// on each call: the shared default connections cannot be made again once lost.
QDBusConnection connectOwnBus(QDBusConnection::BusType type);

} // namespace sd
