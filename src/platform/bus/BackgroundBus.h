// Connecting to a message bus without making the window wait for it.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <chrono>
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

// Before anything connects to a bus (Qt's accessibility bridge does, as the
// first widget is made): a bus that does not answer in a moment is replaced by
// an address that fails at once, so that it holds up neither the window nor
// the other bus. Its address is said on standard error.
void avoidSilentBuses(std::chrono::milliseconds wait = std::chrono::milliseconds(500));

// A connection of the program's own to the system or session bus, made anew
// on each call: the shared default connections cannot be made again once lost.
QDBusConnection connectOwnBus(QDBusConnection::BusType type);

} // namespace sd
