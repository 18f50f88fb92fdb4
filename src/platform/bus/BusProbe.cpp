/*
 * Finds out whether a message bus talks, by connecting to its Unix socket and sending the start of
 * the handshake. socketOf() takes the socket's name out of the bus address, and probeBus()
 * connects, writes and waits for a reply. Both waits share one deadline, so a slow connect leaves
 * less time for the answer.
 */
#include "BusProbe.h"

#include "platform/core/Descriptor.h"
#include "platform/core/UnixSocket.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sd {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An address's values escape bytes as %XX.
std::string unescaped(std::string_view value)
{
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // "%2f" becomes 2 * 16 + 15 = 47, a slash; a percent sign without two hex digits after it
        // is kept as it stands.
        if (value[i] == '%' && i + 2 < value.size() && hexDigit(value[i + 1]) >= 0 &&
            hexDigit(value[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

} // namespace

// The first path or abstract name in a "unix:" entry wins: "tcp:host=a;unix:path=/run/b" gives
// "/run/b". Empty when no entry has one.
std::string socketOf(std::string_view address)
{
    while (!address.empty()) {
        const std::size_t end = address.find(';');
        std::string_view entry = address.substr(0, end);
        address = end == std::string_view::npos ? std::string_view() : address.substr(end + 1);
        if (entry.substr(0, 5) != "unix:")
            continue;
        entry.remove_prefix(5);
        while (!entry.empty()) {
            const std::size_t comma = entry.find(',');
            const std::string_view pair = entry.substr(0, comma);
            entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos)
                continue;
            const std::string_view key = pair.substr(0, equals);
            const std::string value = unescaped(pair.substr(equals + 1));
            if (key == "path")
                return value;
            // On Linux a leading null byte marks an abstract name, which has no file.
            if (key == "abstract")
                return std::string(1, '\0') + value;
        }
    }
    return {};
}

BusAnswer probeBus(std::string_view address, std::chrono::milliseconds wait)
{
    const std::optional<SocketAddress> where = socketAddress(socketOf(address));
    if (!where)
        return BusAnswer::Unknown;

    const auto deadline = std::chrono::steady_clock::now() + wait;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return BusAnswer::Unknown;
    if (::connect(socket.get(), where->get(), where->length) != 0) {
        // The socket does not block, so a connect still under way is waited for; other errors,
        // such as a missing socket, give Unknown, not Silent.
        if (errno != EINPROGRESS && errno != EAGAIN)
            return BusAnswer::Unknown;
        if (!waitFor(socket.get(), POLLOUT, deadline))
            return BusAnswer::Silent;
    }
    // The handshake's first line; any answer to it means a bus that talks.
    std::string hello("\0AUTH EXTERNAL ", 15);
    // The user id goes out as the hex of its decimal digits: 1000 is sent as "31303030".
    for (const char digit : std::to_string(::getuid())) {
        static const char hex[] = "0123456789abcdef";
        hello += hex[static_cast<unsigned char>(digit) >> 4];
        hello += hex[static_cast<unsigned char>(digit) & 0xf];
    }
    hello += "\r\n";
    // MSG_NOSIGNAL turns a closed peer into an error here; otherwise SIGPIPE could end the
    // program.
    if (::send(socket.get(), hello.data(), hello.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(hello.size()))
        return BusAnswer::Unknown;
    if (!waitFor(socket.get(), POLLIN, deadline))
        return BusAnswer::Silent;
    char answer[64];
    // Even a rejection counts as an answer; zero bytes mean the peer closed without one.
    return ::recv(socket.get(), answer, sizeof answer, 0) > 0 ? BusAnswer::Answers
                                                              : BusAnswer::Unknown;
}

} // namespace sd
