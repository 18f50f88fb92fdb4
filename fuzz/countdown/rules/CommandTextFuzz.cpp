// The command line's values as the Qt-free rules read them, on a wall clock
// whose offset from UTC changes once, by whatever the input says: a moment
// read lies ahead, to the second and within the pickers' range, and a span or a rate the
// state line writes reads back as it was.
#include "FuzzCheck.h"
#include "countdown/rules/CommandTime.h"
#include "countdown/rules/TriggerText.h"

namespace {

using namespace sd;
using namespace std::chrono;

// The offset, whole quarters of an hour from UTC-14:00 to UTC+14:00.
seconds offsetOf(std::uint8_t byte)
{
    return minutes(15) * (byte % 113 - 56);
}

void checkMoment(const CommandMoment& moment, UtcTime now)
{
    const auto* instant = std::get_if<UtcTime>(&moment);
    if (!instant)
        return;
    static const UtcTime last = *parseInstantText("9999-12-31T23:59:59Z") + hours(15);
    FUZZ_CHECK(*instant > now && *instant <= last);
    FUZZ_CHECK(instant->time_since_epoch() % seconds(1) == milliseconds(0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const UtcTime now = *parseInstantText("2026-10-25T00:59:30Z") + milliseconds(250);
    // On a whole second, as every zone's changes are.
    const UtcTime change = *parseInstantText("2026-10-25T01:00:00Z");
    const seconds before = offsetOf(data[0]);
    const seconds after = offsetOf(data[1]);
    const UtcOffsetAt offsetAt = [=](UtcTime instant) { return instant < change ? before : after; };
    const std::string_view text = fuzz::textOf(data + 2, size - 2);

    checkMoment(momentAt(text, now, offsetAt), now);
    checkMoment(momentIn(text, now, offsetAt), now);

    const auto span = readSpan(text);
    if (const auto* read = std::get_if<milliseconds>(&span)) {
        FUZZ_CHECK(*read > milliseconds(0) && *read % seconds(1) == milliseconds(0));
        FUZZ_CHECK(readSpan(spanText(*read)) == span);
    }
    if (const std::optional<std::uint64_t> rate = readRate(text)) {
        FUZZ_CHECK(*rate <= 1'000'000'000'000'000);
        // The state line gives a tenth of a KiB or MiB.
        const std::optional<std::uint64_t> again = readRate(rateText(*rate));
        FUZZ_CHECK(again && (*again > *rate ? *again - *rate : *rate - *again) <= *rate / 20 + 1);
    }
    if (const std::optional<UtcTime> instant = parseInstantText(text))
        FUZZ_CHECK(parseInstantText(instantText(*instant)) == instant);
    return 0;
}
