// The launcher's startup notification as the running window ends it on X11:
// the message in the pieces that go out, and the launch's time.
#include "platform/widgets/X11Startup.h"

#include <gtest/gtest.h>

namespace sd::test {
namespace {

struct MessageCase
{
    const char* name;
    QByteArray startupId;
    // The message with its closing NUL, whole.
    QByteArray message;
};

const MessageCase MessageCases[] = {
    {"Plain", "xfce4-panel-9_TIME42", QByteArray("remove: ID=xfce4-panel-9_TIME42\0", 32)},
    // Exactly one piece, its NUL the twentieth byte.
    {"OnePiece", "12345678", QByteArray("remove: ID=12345678\0", 20)},
    {"QuotesAndBackslashesEscaped", R"(a"b\c)",
     QByteArray(R"(remove: ID="a\"b\\c")"
                "\0",
                21)},
};

void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartupRemoveMessage : public ::testing::TestWithParam<MessageCase>
{
};

TEST_P(StartupRemoveMessage, GoesOutInPiecesOfTwentyBytes)
{
    const MessageCase& c = GetParam();
    const QList<QByteArray> pieces = startupRemoveMessage(c.startupId);
    ASSERT_FALSE(pieces.isEmpty());
    EXPECT_EQ(pieces.join(), c.message);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i].size(), i + 1 < pieces.size() ? 20 : (c.message.size() - 1) % 20 + 1)
            << "piece " << i;
}

INSTANTIATE_TEST_SUITE_P(Ids, StartupRemoveMessage, ::testing::ValuesIn(MessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartupTime, IsReadFromTheEndOfTheId)
{
    const std::pair<QByteArray, std::optional<quint32>> cases[] = {
        {"xfce4-panel-9_TIME42", 42u},
        {"kded5-1-host_TIME_4294967295", std::nullopt},
        {"host;1;2_TIME4294967295", 4294967295u},
        {"launcher_TIME4294967296", std::nullopt},
        {"launcher_TIME", std::nullopt},
        {"launcher_TIME+5", std::nullopt},
        {"launcher_TIME12x", std::nullopt},
        {"no-time-at-all", std::nullopt},
        {"a_TIME1-b_TIME2", 2u},
    };
    for (const auto& [id, time] : cases)
        EXPECT_EQ(startupTime(id), time) << id.constData();
}

} // namespace
} // namespace sd::test
