/*
 * Builds addresses for local sockets, both file paths and abstract names, and waits on a
 * descriptor up to a fixed point in time.
 */
#include "UnixSocket.h"

#include "Deadline.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>

namespace sd {

std::optional<SocketAddress> socketAddress(std::string_view path)
{
    SocketAddress where;
    // A path's address ends with a NUL; an abstract one is exactly its bytes.
    const bool abstract = !path.empty() && path.front() == '\0';
    // With Linux's 108-byte sun_path, a file path may have 107 bytes, as its NUL needs one, and an
    // abstract name all 108.
    if (path.empty() || path.size() + (abstract ? 0 : 1) > sizeof where.address.sun_path)
        return std::nullopt;
    where.address.sun_family = AF_UNIX;
    std::memcpy(where.address.sun_path, path.data(), path.size());
    where.length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 0 : 1));
    return where;
}

bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline)
{
    pollfd entry{fd, events, 0};
    for (;;) {
        // The time left is worked out anew each round, so signals that interrupt poll don't
        // lengthen the wait. An error or hang-up on fd also counts as ready.
        const int ready = ::poll(&entry, 1, millisecondsLeft(deadline));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

} // namespace sd
