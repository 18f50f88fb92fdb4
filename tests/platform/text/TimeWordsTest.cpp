// Spans in words: never more time than there is, one rule for every text
// that names a span (the warning's time left, the login manager's wait).
#include "platform/text/TimeWords.h"

#include "support/DatesAndPrinters.h"

#include <gtest/gtest.h>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

struct SpanCase
{
    const char* name;
    std::chrono::milliseconds span;
    const char* says;
};

class SpanInWords : public ::testing::TestWithParam<SpanCase>
{
};

TEST_P(SpanInWords, IsNeverMoreThanThereIs)
{
    EXPECT_EQ(spanInWords(GetParam().span), QString::fromUtf8(GetParam().says));
}

// Ticks fall a few milliseconds into their second: 300 s - 4 ms is five minutes.
const SpanCase SpanCases[] = {
    {"FiveMinutesAtTheEarlyTick", 300s - 4ms, "5 minutes"},
    {"JustUnderFiveMinutes", 299s + 400ms, "4 minutes"},
    {"TenMinutes", 10min, "10 minutes"},
    {"OneMinuteAndSixSeconds", 66s, "1 minute"},
    {"OneMinuteAtTheLastTick", 60s - 4ms, "1 minute"},
    {"FiftyNineSeconds", 59s + 400ms, "59 seconds"},
    {"TwentyFiveSeconds", 25s, "25 seconds"},
    {"OneSecond", 1s, "1 second"},
    {"UnderASecond", 300ms, "under a second"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpanInWords, ::testing::ValuesIn(SpanCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sd::test
