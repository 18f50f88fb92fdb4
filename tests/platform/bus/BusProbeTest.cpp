// Telling a bus that answers from one that takes the connection and stays
// silent, on sockets of the test's own.
#include "platform/bus/BusProbe.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace sd {
namespace {

using namespace std::chrono_literals;

struct AddressCase
{
    const char* address;
    // An abstract name starts with a NUL byte, so this is a std::string, which knows its own
    // length. It is empty where the address offers no local socket.
    std::string socket;
};

class BusAddress : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(BusAddress, TheFirstLocalSocketIsFound)
{
    EXPECT_EQ(socketOf(GetParam().address), GetParam().socket);
}

// The abstract name is built with its length, 14: the leading NUL and the 13 characters of
// /tmp/dbus-XYZ. Without the length the string would end at that NUL. An escape such as %20 is
// decoded to its character, while a percent sign with no digits after it stays as it is.
const AddressCase AddressCases[] = {
    {"unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
    {"unix:abstract=/tmp/dbus-XYZ,guid=0123", std::string("\0/tmp/dbus-XYZ", 14)},
    {"unix:guid=0123,path=/tmp/a%20b", "/tmp/a b"},
    {"tcp:host=localhost,port=1234;unix:path=/run/bus", "/run/bus"},
    {"tcp:host=localhost,port=1234", ""},
    {"unix:path=/tmp/100%", "/tmp/100%"},
    {"", ""},
};

INSTANTIATE_TEST_SUITE_P(Addresses, BusAddress, ::testing::ValuesIn(AddressCases));

// A listening socket in a directory of its own; it answers the handshake's
// first line, or takes the connection and says nothing.
class Listener
{
public:
    explicit Listener(bool answers) : m_answers(answers)
    {
        char directory[] = "/tmp/bus-probe-XXXXXX";
        // mkdtemp writes the finished name over the X's in place, so the template has to be a
        // writable array and not a literal.
        m_directory = ::mkdtemp(directory);
        m_path = m_directory + "/bus";
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        // std::string::copy adds no NUL; the zeroed sockaddr_un supplies it. The path is 25
        // characters, well inside sun_path.
        m_path.copy(where.sun_path, m_path.size());
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&where), sizeof where);
        ::listen(m_fd, 4);
        // Started last, because the thread reads m_fd and m_answers. The socket is already
        // listening by then, so a client may connect before accept is reached and simply waits in
        // the queue.
        m_thread = std::thread([this] {
            const int client = ::accept(m_fd, nullptr, nullptr);
            if (client < 0)
                return;
            char buffer[256];
            // The 21 bytes are "OK ", sixteen digits and the line end, without the literal's NUL.
            // MSG_NOSIGNAL turns a client that has already gone into an error instead of a SIGPIPE
            // that would end the test program.
            if (m_answers && ::recv(client, buffer, sizeof buffer, 0) > 0)
                ::send(client, "OK 0123456789abcdef\r\n", 21, MSG_NOSIGNAL);
            // The connection stays open until the destructor runs; closing it earlier would show
            // the client an end of stream, which is not silence.
            while (!m_done)
                std::this_thread::sleep_for(10ms);
            ::close(client);
        });
    }
    ~Listener()
    {
        // The order matters. The flag ends the sleeping loop, the shutdown wakes an accept that no
        // client ever reached, and the join must come before the descriptor is closed under the
        // thread. The socket file goes before its directory, as rmdir takes only an empty one.
        m_done = true;
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
        ::unlink(m_path.c_str());
        ::rmdir(m_directory.c_str());
    }
    std::string address() const { return "unix:path=" + m_path; }

private:
    bool m_answers;
    std::string m_directory;
    std::string m_path;
    int m_fd = -1;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

TEST(BusProbe, ABusThatAnswersTheHandshake)
{
    const Listener bus(true);
    EXPECT_EQ(probeBus(bus.address(), 5s), BusAnswer::Answers);
}

TEST(BusProbe, ABusThatTakesTheConnectionAndStaysSilent)
{
    const Listener bus(false);
    EXPECT_EQ(probeBus(bus.address(), 200ms), BusAnswer::Silent);
}

TEST(BusProbe, NothingListeningFailsAtOnceAndIsLeftToTheBusLibrary)
{
    // Neither a missing socket file nor an address without a local socket counts as Silent: that
    // answer is kept for a connection that was taken.
    EXPECT_EQ(probeBus("unix:path=/nonexistent/bus", 5s), BusAnswer::Unknown);
    EXPECT_EQ(probeBus("tcp:host=localhost,port=1", 5s), BusAnswer::Unknown);
}

} // namespace
} // namespace sd
