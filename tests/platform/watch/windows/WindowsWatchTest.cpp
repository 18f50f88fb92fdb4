// The Windows sources as the countdown uses them, on Wine's Windows.
#include "platform/watch/InputIdle.h"
#include "platform/watch/NetworkTraffic.h"
#include "platform/watch/ProcessEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace sd::test {
namespace {

// An upper bound in milliseconds: the waits return as soon as their event arrives, so only a
// failing test takes this long.
constexpr int WaitMs = 10000;

TEST(WindowsInputIdle, GivesTheTimeSinceTheLastInput)
{
    const std::unique_ptr<InputIdle> idle = createSystemInputIdle();
    ASSERT_TRUE(idle->isAvailable()) << idle->unavailableReason().toStdString();
    idle->refresh();
    ASSERT_TRUE(idle->idleTime().has_value());
    // Under a day: the last input's tick read as later than the tick count
    // would give some 49 days.
    EXPECT_LT(*idle->idleTime(), std::chrono::hours(24));
}

TEST(WindowsNetworkTraffic, ReadsTheInterfaceTable)
{
    const ReceivedBytes received = readReceivedBytes();
    EXPECT_TRUE(received.bytes.has_value()) << received.problem.toStdString();
}

// The order of the members matters: the spy needs the watcher to exist first, and on destruction
// the children go before the spy and the watcher.
class WindowsProcessEndTest : public ::testing::Test
{
protected:
    // Returns the process id. The checks are EXPECT, since a gtest ASSERT cannot be used in a
    // function that returns a value.
    qint64 startChild()
    {
        auto& child = children.emplace_back(std::make_unique<QProcess>());
        child->start(QDir(QCoreApplication::applicationDirPath()).filePath(WATCHED_CHILD));
        EXPECT_TRUE(child->waitForStarted(WaitMs)) << child->errorString().toStdString();
        return child->processId();
    }

    void endChild(int index)
    {
        // Closing the write channel ends the child's input, at which its read loop stops and it
        // exits by itself.
        QProcess& child = *children.at(static_cast<std::size_t>(index));
        child.closeWriteChannel();
        ASSERT_TRUE(child.waitForFinished(WaitMs));
    }

    std::unique_ptr<ProcessEnd> watcher = createSystemProcessEnd();
    QSignalSpy ended{watcher.get(), &ProcessEnd::ended};
    std::vector<std::unique_ptr<QProcess>> children;
};

TEST_F(WindowsProcessEndTest, SeesTheLastOfItsProgramsEnd)
{
    const QList<qint64> pids{startChild(), startChild()};
    QString why;
    ASSERT_TRUE(watcher->watch(pids, &why)) << why.toStdString();

    bool listed = false;
    for (const RunningProgram& program : runningPrograms())
        listed = listed || (program.pid == pids.front() && program.name == "watched_child");
    EXPECT_TRUE(listed);
    EXPECT_EQ(processesNamed(QStringLiteral("watched_child.exe")).size(), 2);

    // The first child is fully gone here, and the event loop gets a turn, so a signal sent too
    // early would be counted.
    endChild(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ended.count(), 0);
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    // Not endChild: its blocking wait would come before the event loop runs, and the time measured
    // should run from the closing to the signal.
    children.back()->closeWriteChannel();
    ASSERT_TRUE(ended.wait(WaitMs));
    EXPECT_LT(sinceEnd.elapsed(), 3000);
}

TEST_F(WindowsProcessEndTest, RefusesAProcessThatHasEnded)
{
    const qint64 gone = startChild();
    endChild(0);
    QString why;
    EXPECT_FALSE(watcher->watch({gone}, &why));
    EXPECT_EQ(why, QStringLiteral("Process %1 has already ended").arg(gone));
}

} // namespace
} // namespace sd::test
