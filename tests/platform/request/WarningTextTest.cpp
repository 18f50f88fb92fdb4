// The warning's words: the time left as a person reads it, never more than
// there is, and a summary short enough that the moment shows whole.
#include "platform/request/WarningText.h"

#include "support/DatesAndPrinters.h"

#include <gtest/gtest.h>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

struct LeftCase
{
    const char* name;
    std::chrono::milliseconds left;
    const char* says;
};

class TimeLeft : public ::testing::TestWithParam<LeftCase>
{
};

TEST_P(TimeLeft, IsNeverMoreThanThereIs)
{
    WarningNotice notice;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(13, 14, 27), Qt::UTC);
    notice.left = GetParam().left;
    const QString body = warningBody(notice);
    EXPECT_TRUE(body.startsWith(QStringLiteral("It powers off %1, on ").arg(GetParam().says)))
        << body.toStdString();
}

// Ticks fall a few milliseconds into their second: 300 s - 4 ms is five minutes.
const LeftCase LeftCases[] = {
    {"FiveMinutesAtTheEarlyTick", 300s - 4ms, "in 5 minutes"},
    {"JustUnderFiveMinutes", 299s + 400ms, "in 4 minutes"},
    {"ThreeMinutes", 3min, "in 3 minutes"},
    {"OneMinuteAndSixSeconds", 66s, "in 1 minute"},
    {"OneMinuteAtTheLastTick", 60s - 4ms, "in 1 minute"},
    {"FiftyNineSeconds", 59s + 400ms, "in 59 seconds"},
    {"OneSecond", 1s, "in 1 second"},
    {"UnderASecond", 300ms, "in under a second"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TimeLeft, ::testing::ValuesIn(LeftCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WarningSummary, IsShortAndGivesTheMoment)
{
    WarningNotice notice;
    notice.left = 60s;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(13, 14, 27), Qt::UTC);
    EXPECT_EQ(warningSummary(notice), QStringLiteral("Shutdown at 13:14:27"));
    // A moment on the minute in the locale's own short form (the tests run
    // in American English).
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(22, 0), Qt::UTC);
    EXPECT_EQ(warningSummary(notice), QStringLiteral("Shutdown at 10:00 PM"));
}

} // namespace
} // namespace sd::test
