// /proc/net/dev as the received-byte counter reads it. A listing it reads
// keeps its sum with one more loopback line, gains an interface's bytes with
// one more interface (modulo 2^64, as the counters wrap), and cut by its last
// byte is no listing.
#include "FuzzCheck.h"
#include "platform/core/NetDevCounters.h"

#include <string>

namespace {

std::string interfaceLine(const std::string& name, std::uint64_t received)
{
    return "  " + name + ": " + std::to_string(received) + " 1 0 0 0 0 0 0 4567 34 0 0 0 0 0 0\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string listing(sd::fuzz::textOf(data, size));
    const std::optional<std::uint64_t> sum = sd::sumReceivedBytes(listing);
    if (!sum)
        return 0;
    FUZZ_CHECK(listing.ends_with('\n'));
    FUZZ_CHECK(!sd::sumReceivedBytes(listing.substr(0, listing.size() - 1)));
    FUZZ_CHECK(sd::sumReceivedBytes(listing + interfaceLine("lo", 98765)) == sum);
    const std::uint64_t more = UINT64_MAX - 7;
    FUZZ_CHECK(sd::sumReceivedBytes(listing + interfaceLine("eth9", more)) == *sum + more);
    return 0;
}
