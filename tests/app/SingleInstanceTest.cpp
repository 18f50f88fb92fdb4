#include "app/SingleInstance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sd {
namespace {

using namespace std::chrono_literals;

TEST(SingleInstance, ALaterStartAsksTheFirstToComeForwardAndGivesWay)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    SingleInstance first(directory.path(), QStringLiteral("session-1"));
    ASSERT_TRUE(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    for (int start = 1; start <= 2; ++start) {
        SingleInstance later(directory.path(), QStringLiteral("session-1"));
        EXPECT_FALSE(later.claim()) << "start " << start;
        ASSERT_TRUE(raised.wait(5000)) << "start " << start;
        EXPECT_EQ(raised.count(), start);
    }

    // Another session, another window.
    SingleInstance other(directory.path(), QStringLiteral("session-2"));
    EXPECT_TRUE(other.claim());
    EXPECT_FALSE(raised.wait(200));
}

TEST(SingleInstance, TheNameBelongsToTheNextStartOnceTheFirstHasEnded)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    {
        SingleInstance first(directory.path(), QStringLiteral("session"));
        ASSERT_TRUE(first.claim());
    }
    SingleInstance next(directory.path(), QStringLiteral("session"));
    EXPECT_TRUE(next.claim(500ms));
}

TEST(SingleInstance, TheKeyNamesTheUserAndTheDisplay)
{
    const QString key = SingleInstance::sessionKey();
    EXPECT_TRUE(key.startsWith(QStringLiteral("shutdown-timer-")));
    qputenv("DISPLAY", ":7.0");
    qunsetenv("WAYLAND_DISPLAY");
    const QString onSeven = SingleInstance::sessionKey();
    qputenv("DISPLAY", ":8");
    EXPECT_NE(SingleInstance::sessionKey(), onSeven);
    EXPECT_FALSE(onSeven.contains(u':')) << onSeven.toStdString();
    EXPECT_FALSE(SingleInstance::sessionDirectory().isEmpty());
}

} // namespace
} // namespace sd
