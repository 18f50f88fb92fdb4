// The network's received bytes as Linux lists them in /proc/net/dev: two
// header lines, then one line per interface, "name: bytes packets ..." with
// eight receive and eight transmit counters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sd {

// The received bytes of every interface but loopback ("lo"), summed. The sum
// wraps at 2^64 as each counter does, so that the difference of two readings
// taken modulo 2^64 is what came in between. Nullopt where the text is not
// such a listing: no header, a line cut short, a counter that is no number.
std::optional<std::uint64_t> sumReceivedBytes(std::string_view listing);

} // namespace sd
