/*
 * Turns triggers into text and text into triggers. A typed rate becomes bytes a second, a trigger
 * and its progress become a waiting line for people, and triggerRequest writes a compact form that
 * readTriggerRequest takes apart again. That form is the action's name, a kind word and the
 * values, parted by single spaces, so writer and reader share the kind words below and must change
 * together. Readers answer nullopt for text they cannot use in full.
 */
#include "TriggerText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sd {

namespace {

using namespace std::chrono;

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The elapsed time as the armed line writes what is left: "0:12:05".
std::string clockText(milliseconds span)
{
    // A negative span shows as 0:00:00. Hours are not carried into days, so 25 hours read
    // 25:00:00.
    const auto whole = floor<seconds>(std::max(span, milliseconds(0)));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(whole / hours(1)),
                  static_cast<long long>(whole / minutes(1) % 60),
                  static_cast<long long>(whole.count() % 60));
    return text;
}

// The whole text must be a number: "12x", an empty text and a value too big for 64 bits are
// refused. from_chars accepts a minus sign, hence the check for values below zero.
std::optional<std::int64_t> readWhole(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Takes the word at the front of text and the space after it.
std::string_view takeWord(std::string_view& text)
{
    // Without a space the word is all that is left, and text ends up empty. Two spaces in a row
    // give an empty word, which no number or kind matches.
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text.remove_prefix(space == std::string_view::npos ? text.size() : space + 1);
    return word;
}

constexpr std::string_view IdleWord = "idle";
constexpr std::string_view QuietWord = "quiet";
constexpr std::string_view ExitsWord = "exits";
constexpr std::string_view NamedWord = "named";

} // namespace

std::optional<std::uint64_t> readRate(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::string unit;
    std::size_t digits = 0;
    while (digits < text.size() &&
           ((text[digits] >= '0' && text[digits] <= '9') || text[digits] == '.'))
        ++digits;
    if (digits == 0)
        return std::nullopt;
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, number);
    // from_chars stops at a second dot, so "1.2.3" fails here because not all the counted
    // characters were used.
    if (error != std::errc() || end != text.data() + digits || !std::isfinite(number))
        return std::nullopt;
    // Spaces are dropped and case is folded, so "10 KB / s" leaves the unit "kb/s".
    for (const char c : text.substr(digits)) {
        if (c != ' ')
            unit += lower(c);
    }
    // Only one ending is cut. "kbps" becomes "kb" and so counts bytes, not bits.
    if (unit.size() >= 2 && unit.substr(unit.size() - 2) == "/s")
        unit.resize(unit.size() - 2);
    else if (unit.size() >= 2 && unit.substr(unit.size() - 2) == "ps")
        unit.resize(unit.size() - 2);
    struct RateUnit
    {
        std::string_view name;
        double bytes;
    };
    static constexpr RateUnit Units[] = {
        {"b", 1.0},       {"k", 1024.0},     {"kb", 1024.0},     {"kib", 1024.0},
        {"m", 1048576.0}, {"mb", 1048576.0}, {"mib", 1048576.0},
    };
    // Zero stands for no match, which is also what an empty unit gives.
    double scale = 0;
    for (const RateUnit& known : Units) {
        if (unit == known.name)
            scale = known.bytes;
    }
    // A unit is needed: it tells the rate from the span before it.
    if (scale == 0 || number * scale > 1e15)
        return std::nullopt;
    // The cap above keeps the product well inside what llround can return. "1.5 KB/s" gives 1536.
    return static_cast<std::uint64_t>(std::llround(number * scale));
}

std::string spanText(milliseconds span)
{
    // Cut to the whole second, then taken apart from the largest unit down, leaving out units that
    // are zero: 5400 s become "1h30m". A span under a second, or a negative one, leaves no text
    // and reads "0s".
    auto left = floor<seconds>(span);
    std::string text;
    for (const auto& [unit, letter] : {std::pair{seconds(days(1)), 'd'},
                                       {seconds(hours(1)), 'h'},
                                       {seconds(minutes(1)), 'm'},
                                       {seconds(1), 's'}}) {
        if (left >= unit) {
            text += std::to_string(left / unit) + letter;
            left %= unit;
        }
    }
    return text.empty() ? "0s" : text;
}

std::string rateText(std::uint64_t bytesPerSecond)
{
    if (bytesPerSecond < 1024)
        return std::to_string(bytesPerSecond) + " B/s";
    // The unit is chosen before rounding, so 1048575 reads "1024 KiB/s" and one byte more "1
    // MiB/s".
    const bool mebi = bytesPerSecond >= 1024 * 1024;
    const double amount = double(bytesPerSecond) / (mebi ? 1024.0 * 1024.0 : 1024.0);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", amount);
    std::string number = text;
    // A whole amount loses its decimal: 10240 reads "10 KiB/s", while 1536 keeps "1.5 KiB/s".
    if (number.size() > 2 && number.substr(number.size() - 2) == ".0")
        number.resize(number.size() - 2);
    return number + (mebi ? " MiB/s" : " KiB/s");
}

std::string waitingLine(PowerAction action, const Trigger& trigger,
                        std::optional<milliseconds> progress)
{
    std::string line =
        std::string(WaitingState) + ": " + std::string(actionVerb(action)) + " when ";
    switch (trigger.kind) {
    case TriggerKind::Idle:
        line += "idle for " + spanText(trigger.span);
        // Progress is the idle time last read; without one the line says so instead of showing a
        // zero that would look like fresh input.
        return progress ? line + ", idle for " + clockText(*progress)
                        : line + ", the idle time cannot be read";
    case TriggerKind::NetworkQuiet:
        // Here a missing progress is shown as 0:00:00.
        return line + "the network is below " + rateText(trigger.rate) + " for " +
               spanText(trigger.span) + ", quiet for " + clockText(progress.value_or(0ms));
    case TriggerKind::ProgramEnd:
        if (trigger.pid > 0)
            return line + "process " + std::to_string(trigger.pid) + " ends";
        return line + trigger.program + " ends";
    case TriggerKind::Time:
        break;
    }
    return line + "the moment comes";
}

std::string triggerRequest(const Trigger& trigger, PowerAction action)
{
    std::string text(actionName(action));
    const auto secondsOf = [](milliseconds span) {
        // Whole seconds only, so a span under a second is written as 0, which readTriggerRequest
        // refuses.
        return std::to_string(floor<seconds>(span).count());
    };
    switch (trigger.kind) {
    case TriggerKind::Idle:
        return text + ' ' + std::string(IdleWord) + ' ' + secondsOf(trigger.span);
    case TriggerKind::NetworkQuiet:
        return text + ' ' + std::string(QuietWord) + ' ' + secondsOf(trigger.span) + ' ' +
               std::to_string(trigger.rate);
    case TriggerKind::ProgramEnd:
        if (trigger.pid > 0)
            return text + ' ' + std::string(ExitsWord) + ' ' + std::to_string(trigger.pid);
        // The name goes last and unquoted because it may hold spaces.
        return text + ' ' + std::string(NamedWord) + ' ' + trigger.program;
    case TriggerKind::Time:
        break;
    }
    // A clock time adds nothing to the action's name, and readTriggerRequest does not accept the
    // name alone.
    return text;
}

std::optional<std::pair<Trigger, PowerAction>> readTriggerRequest(std::string_view text)
{
    const std::optional<PowerAction> action = actionNamed(takeWord(text));
    if (!action)
        return std::nullopt;
    const std::string_view kind = takeWord(text);
    Trigger trigger;
    // Handled before any number is read: the rest of the text is the name, spaces included.
    if (kind == NamedWord) {
        if (text.empty())
            return std::nullopt;
        trigger.kind = TriggerKind::ProgramEnd;
        trigger.program = std::string(text);
        return std::pair{trigger, *action};
    }
    // The other kinds all start with a number above zero, be it seconds or a process.
    const std::optional<std::int64_t> first = readWhole(takeWord(text));
    if (!first || *first == 0)
        return std::nullopt;
    // A span is held in milliseconds.
    const bool fitsSpan = *first <= milliseconds::max().count() / 1000;
    // Seconds beyond the limit would overflow when turned into milliseconds. Text left over after
    // the number also refuses the request.
    if (kind == IdleWord && text.empty() && fitsSpan) {
        trigger.kind = TriggerKind::Idle;
        trigger.span = seconds(*first);
    } else if (kind == QuietWord && fitsSpan) {
        // After "quiet 600 10240" has given up its 600, this takes 10240 and must leave nothing
        // behind.
        const std::optional<std::int64_t> rate = readWhole(takeWord(text));
        if (!rate || *rate == 0 || !text.empty())
            return std::nullopt;
        trigger.kind = TriggerKind::NetworkQuiet;
        trigger.span = seconds(*first);
        trigger.rate = static_cast<std::uint64_t>(*rate);
    } else if (kind == ExitsWord && text.empty()) {
        trigger.kind = TriggerKind::ProgramEnd;
        trigger.pid = *first;
    } else {
        return std::nullopt;
    }
    return std::pair{trigger, *action};
}

} // namespace sd
