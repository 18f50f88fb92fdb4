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
    // Becomes the name of the test, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::chrono::milliseconds span;
    const char* says;
};

class SpanInWords : public ::testing::TestWithParam<SpanCase>
{
};

TEST_P(SpanInWords, IsNeverMoreThanThereIs)
{
    // The largest unit that fits is named and the rest dropped: 66 s is 1 minute, 299.4 s is 4
    // minutes. Only a few missing milliseconds are forgiven, so 299.996 s is 5 minutes.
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

struct ClockCase
{
    const char* locale;
    QTime time;
    const char* says;
};

class TimeOfDayText : public ::testing::TestWithParam<ClockCase>
{
};

TEST_P(TimeOfDayText, FollowsTheLocalesClockWithSecondsOrWithout)
{
    // The locale's name is plain ASCII, but the expected text is read as UTF-8 because the Korean
    // row has letters outside Latin-1.
    const ClockCase& c = GetParam();
    EXPECT_EQ(timeOfDayText(c.time, QLocale(QString::fromLatin1(c.locale))),
              QString::fromUtf8(c.says));
}

// The seconds are left out when they are zero: for en_US 22:00:00 shows as 10:00 PM, while
// 10:17:13 keeps its 13.
const ClockCase ClockCases[] = {
    {"en_US", QTime(10, 17, 13), "10:17:13 AM"}, {"en_US", QTime(22, 0), "10:00 PM"},
    {"de_DE", QTime(22, 17, 13), "22:17:13"},    {"de_DE", QTime(22, 0), "22:00"},
    {"es_ES", QTime(10, 20, 28), "10:20:28"},    {"ko_KR", QTime(22, 20, 28), "오후 10:20:28"},
    {"ja_JP", QTime(22, 20, 28), "22:20:28"},    {"fi_FI", QTime(22, 20, 28), "22.20.28"},
};

INSTANTIATE_TEST_SUITE_P(
    Locales, TimeOfDayText, ::testing::ValuesIn(ClockCases), [](const auto& info) {
        // A locale comes more than once in the table, so the time is added to keep the names
        // apart: en_US_at_101713 and en_US_at_220000.
        return std::string(info.param.locale) + "_at_" +
               info.param.time.toString(QStringLiteral("HHmmss")).toStdString();
    });

} // namespace
} // namespace sd::test
