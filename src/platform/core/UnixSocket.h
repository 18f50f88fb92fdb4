// The plain calls on a local socket that the bus probe and the one-window
// guard share. Unix only.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>

namespace sd {

struct SocketAddress
{
    sockaddr_un address{};
    socklen_t length = 0;
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address); }
};

// The address of the socket at path; a path that starts with a NUL names an
// abstract socket. nullopt when it is empty or too long for an address.
std::optional<SocketAddress> socketAddress(std::string_view path);

// Waits until fd is ready for events (POLLIN, POLLOUT) or deadline has
// passed; false when it has passed first or the wait failed.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline);

} // namespace sd
