// The local-socket calls shared by the bus probe and the one-window guard: the
// address each kind of name gets, and a wait that ends at its deadline.
#include "platform/core/UnixSocket.h"

#include "platform/core/Descriptor.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>

namespace sd {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t PathRoom = sizeof(sockaddr_un::sun_path);

struct AddressCase
{
    const char* name;
    std::string path;
    // The address's length beyond the family; 0 where there is no address.
    std::size_t length;
};

const AddressCase AddressCases[] = {
    // A path's address carries its NUL.
    {"Path", "/run/user/1000/bus", 19},
    {"LongestPath", std::string(PathRoom - 1, 'p'), PathRoom},
    {"PathWithoutRoomForItsEnd", std::string(PathRoom, 'p'), 0},
    // An abstract name is exactly its bytes, the leading NUL included.
    {"Abstract", std::string("\0bus", 4), 4},
    {"LongestAbstract", '\0' + std::string(PathRoom - 1, 'a'), PathRoom},
    {"AbstractTooLong", '\0' + std::string(PathRoom, 'a'), 0},
    {"Empty", "", 0},
};

class UnixSocketAddress : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(UnixSocketAddress, HoldsThePathAndItsLength)
{
    const AddressCase& c = GetParam();
    const std::optional<SocketAddress> address = socketAddress(c.path);
    if (c.length == 0) {
        EXPECT_FALSE(address.has_value());
        return;
    }
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(address->address.sun_family, AF_UNIX);
    EXPECT_EQ(address->length, offsetof(sockaddr_un, sun_path) + c.length);
    EXPECT_EQ(std::string(address->address.sun_path, c.path.size()), c.path);
    if (c.length > c.path.size()) {
        EXPECT_EQ(address->address.sun_path[c.path.size()], '\0');
    }
}

INSTANTIATE_TEST_SUITE_P(Names, UnixSocketAddress, ::testing::ValuesIn(AddressCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnixSocket, AWaitEndsWhenTheSocketIsReadyOrTheDeadlineHasPassed)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const Descriptor one(ends[0]);
    const Descriptor other(ends[1]);

    // Nothing to read: the wait gives up at its deadline, and not before.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(waitFor(one.get(), POLLIN, start + 50ms));
    EXPECT_GE(std::chrono::steady_clock::now(), start + 50ms);
    // A deadline already past still sees what is ready.
    EXPECT_TRUE(waitFor(one.get(), POLLOUT, start));

    ASSERT_EQ(::write(other.get(), "x", 1), 1);
    EXPECT_TRUE(waitFor(one.get(), POLLIN, std::chrono::steady_clock::now() + 1h));
}

} // namespace
} // namespace sd
