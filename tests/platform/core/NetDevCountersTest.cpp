/*
 * Checks the sum of received bytes over a listing of network interfaces, with loopback left out.
 * Each case is a text put together from the heading lines and lines made by line, some of them
 * then damaged. A listing that cannot be read in full gives no value at all instead of a partial
 * sum.
 */
#include "platform/core/NetDevCounters.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace sd {
namespace {

// The two heading lines are part of a valid listing: an interface line without them gives no
// value.
const std::string Header =
    "Inter-|   Receive                                                |  Transmit\n"
    " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs "
    "drop fifo colls carrier compressed\n";

// One interface's line as the kernel writes it: received bytes first, then
// fifteen more counters.
std::string line(const std::string& name, const std::string& received)
{
    return "  " + name + ": " + received + "     12    0    0    0     0          0         0 " +
           "4567     34    0    0    0     0       0          0\n";
}

constexpr std::uint64_t Max = UINT64_MAX;

struct Listing
{
    const char* what;
    std::string text;
    // nullopt means the text could not be read. Zero is a real result, for a listing with nothing
    // to count beyond loopback.
    std::optional<std::uint64_t> received;
};

TEST(SumReceivedBytes, AddsEveryInterfaceButLoopback)
{
    // In "several" 1000 + 234 + 66 make 1300, and loopback's 5 stays out. For the wrap, Max - 10
    // is 2^64 - 11, and adding 20 passes 2^64 by 9. The refused counter 18446744073709551616 is
    // 2^64 itself, one more than fits. In "last line without its end" just the final newline is
    // gone and eth0 is readable, yet there is no value: without the newline a complete line cannot
    // be told from one cut within its last number.
    const Listing cases[] = {
        {"loopback alone", Header + line("lo", "987654"), 0},
        {"one interface", Header + line("lo", "987654") + line("eth0", "1000"), 1000},
        {"several",
         Header + line("lo", "5") + line("eth0", "1000") + line("wlan0", "234") +
             line("docker0", "66"),
         1300},
        {"a name that only begins like loopback", Header + line("lo0", "7") + line("lo", "9"), 7},
        {"no interfaces", Header, 0},
        // Older kernels wrote a counter of eight digits or more straight after the colon.
        {"counter against the colon",
         Header + "  eth0:123456789 12 0 0 0 0 0 0 4567 34 0 0 0 0 0 0\n", 123456789},
        {"counters near 2^64", Header + line("eth0", std::to_string(Max - 10)) + line("eth1", "4"),
         Max - 6},
        // The sum wraps as one counter would: later readings still differ by what came in.
        {"a sum past 2^64", Header + line("eth0", std::to_string(Max - 10)) + line("eth1", "20"),
         9},
        {"empty", "", std::nullopt},
        {"header cut short", Header.substr(0, 40), std::nullopt},
        {"no header", line("eth0", "1000"), std::nullopt},
        {"line cut short", Header + line("eth0", "1000").substr(0, 20), std::nullopt},
        {"last line without its end",
         Header + line("eth0", "1000") + line("eth1", "5").substr(0, line("eth1", "5").size() - 1),
         std::nullopt},
        {"a counter that is no number", Header + line("eth0", "12a4"), std::nullopt},
        {"a negative counter", Header + line("eth0", "-5"), std::nullopt},
        {"a counter past 2^64", Header + line("eth0", "18446744073709551616"), std::nullopt},
        {"no colon", Header + "  eth0 1000 12 0 0 0 0 0 0 4567 34 0 0 0 0 0 0\n", std::nullopt},
        {"no name", Header + line("", "1000"), std::nullopt},
        {"a field too many", Header + "  eth0: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n",
         std::nullopt},
    };
    for (const Listing& listing : cases)
        EXPECT_EQ(sumReceivedBytes(listing.text), listing.received) << listing.what;
}

} // namespace
} // namespace sd
