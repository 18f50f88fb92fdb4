// Whether a message bus answers at all. libdbus waits without limit for a bus
// that takes the connection and never answers, and Qt makes every connection
// on one thread of its own, its accessibility bridge's included: one such bus
// would hold the window and every other bus with it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace sd {

enum class BusAnswer
{
    Answers,
    // Takes the connection but does not begin the handshake in time.
    Silent,
    // Not a local socket, or nothing listens there: connecting fails at once.
    Unknown
};

// Opens the handshake with the bus at a D-Bus address and waits for its first
// answer.
BusAnswer probeBus(std::string_view address, std::chrono::milliseconds wait);

// The socket path of the first local socket in a D-Bus address; abstract
// sockets start with a NUL. Empty where there is none.
std::string socketOf(std::string_view address);

} // namespace sd
