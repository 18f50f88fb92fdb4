/*
 * Walks the listing line by line, checks its whole shape and adds up the first counter of each
 * interface. The helpers consume a shrinking view of the line, so the order of calls decides which
 * field is read. One malformed line discards the sum, so that a partial total is never returned.
 */
#include "platform/core/NetDevCounters.h"

#include <charconv>

namespace sd {

namespace {

constexpr int CountersPerLine = 16;
constexpr int HeaderLines = 2;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Skips leading blanks, then cuts the field off the front of rest, which the caller sees advanced.
// An empty result means that nothing but blanks was left.
std::string_view nextField(std::string_view& rest)
{
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    std::size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end]))
        ++end;
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end);
    return field;
}

std::optional<std::uint64_t> counter(std::string_view field)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars takes no sign or leading blank for an unsigned value and reports overflow; the
    // end test refuses a number with other characters behind it, such as "12x".
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<std::uint64_t> sumReceivedBytes(std::string_view listing)
{
    std::uint64_t sum = 0;
    int lineNumber = 0;
    while (!listing.empty()) {
        const std::size_t newline = listing.find('\n');
        // The kernel ends every line; one without its end was cut short.
        if (newline == std::string_view::npos)
            return std::nullopt;
        std::string_view line = listing.substr(0, newline);
        listing.remove_prefix(newline + 1);
        if (++lineNumber <= HeaderLines) {
            if (line.find('|') == std::string_view::npos)
                return std::nullopt;
            continue;
        }
        // Interface names hold no colon; a large counter may follow it unspaced.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return std::nullopt;
        std::string_view before = line.substr(0, colon);
        const std::string_view interface = nextField(before);
        // Exactly one field may stand before the colon; a name containing a blank is refused.
        if (interface.empty() || !nextField(before).empty())
            return std::nullopt;
        std::string_view rest = line.substr(colon + 1);
        std::optional<std::uint64_t> received;
        for (int index = 0; index < CountersPerLine; ++index) {
            const std::optional<std::uint64_t> value = counter(nextField(rest));
            // The later counters are parsed only to validate the line; index 0 alone is kept.
            if (!value)
                return std::nullopt;
            if (index == 0)
                received = value;
        }
        if (!nextField(rest).empty())
            return std::nullopt;
        // Loopback is left out only here, so its line must be well formed as well.
        if (interface != "lo")
            sum += *received;
    }
    // Empty text ends here, while two header lines without interfaces give 0.
    if (lineNumber < HeaderLines)
        return std::nullopt;
    return sum;
}

} // namespace sd
