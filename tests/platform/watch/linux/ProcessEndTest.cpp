// Other processes' end as the countdown sees it: real children of the test,
// watched through their process descriptors.
#include "platform/watch/NamedProgramEnd.h"
#include "platform/watch/linux/PidfdProcessEnd.h"
#include "platform/watch/linux/ProcessList.h"
#include "support/DatesAndPrinters.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace sd::test {
namespace {

constexpr int WaitMs = 5000;

class ProcessEndTest : public ::testing::Test
{
protected:
    // A child that runs until it is told to end: its standard input closes.
    qint64 startChild()
    {
        auto& child = children.emplace_back(std::make_unique<QProcess>());
        child->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read x")});
        EXPECT_TRUE(child->waitForStarted(WaitMs)) << child->errorString().toStdString();
        return child->processId();
    }

    // Ends the child and waits until it has: its descriptor is then readable.
    void endChild(int index)
    {
        QProcess& child = *children.at(static_cast<std::size_t>(index));
        child.closeWriteChannel();
        ASSERT_TRUE(child.waitForFinished(WaitMs));
    }

    // Everything the event loop has been told so far, handled.
    static void settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    PidfdProcessEnd watcher;
    QSignalSpy ended{&watcher, &ProcessEnd::ended};
    std::vector<std::unique_ptr<QProcess>> children;
};

TEST_F(ProcessEndTest, SaysAtOnceWhenTheWatchedProgramEnds)
{
    QString why;
    ASSERT_TRUE(watcher.watch({startChild()}, &why)) << why.toStdString();
    settle();
    EXPECT_EQ(ended.count(), 0);

    QElapsedTimer sinceEnd;
    children.front()->closeWriteChannel();
    sinceEnd.start();
    ASSERT_TRUE(ended.wait(WaitMs));
    EXPECT_LT(sinceEnd.elapsed(), 2000);
    settle();
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(ProcessEndTest, EndsOnlyWhenTheLastOfSeveralHasEnded)
{
    const QList<qint64> pids{startChild(), startChild(), startChild()};
    QString why;
    ASSERT_TRUE(watcher.watch(pids, &why)) << why.toStdString();
    endChild(1);
    endChild(0);
    settle();
    EXPECT_EQ(ended.count(), 0);
    endChild(2);
    EXPECT_TRUE(ended.count() == 1 || ended.wait(WaitMs));
    settle();
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(ProcessEndTest, ANewWatchOrStopForgetsWhatWasWatched)
{
    const qint64 first = startChild();
    const qint64 second = startChild();
    const qint64 third = startChild();
    ASSERT_TRUE(watcher.watch({first}, nullptr));
    ASSERT_TRUE(watcher.watch({second}, nullptr));
    endChild(0);
    settle();
    EXPECT_EQ(ended.count(), 0) << "the replaced watch still counted";

    ASSERT_TRUE(watcher.watch({third}, nullptr));
    watcher.stopWatching();
    endChild(2);
    endChild(1);
    settle();
    EXPECT_EQ(ended.count(), 0) << "a stopped watch still counted";
}

TEST_F(ProcessEndTest, RefusesAProcessThatHasEndedWithItsReason)
{
    // Ended and collected: no such process any more.
    const qint64 gone = startChild();
    endChild(0);
    // Ended, and not yet collected by its parent: still listed, as a zombie.
    const pid_t zombie = ::fork();
    ASSERT_GE(zombie, 0);
    if (zombie == 0)
        ::_exit(0);
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &info, WEXITED | WNOWAIT), 0);
    const qint64 running = startChild();
    const qint64 self = ::getpid();
    QFile limit(QStringLiteral("/proc/sys/kernel/pid_max"));
    ASSERT_TRUE(limit.open(QIODevice::ReadOnly));
    const qint64 pidMax = limit.readAll().trimmed().toLongLong();
    ASSERT_GT(pidMax, 0);

    const struct
    {
        const char* what;
        QList<qint64> pids;
        QString why;
    } cases[] = {
        {"collected", {gone}, QStringLiteral("Process %1 has already ended").arg(gone)},
        {"zombie", {zombie}, QStringLiteral("Process %1 has already ended").arg(zombie)},
        {"one of several",
         {running, gone},
         QStringLiteral("Process %1 has already ended").arg(gone)},
        {"no process id", {0}, QStringLiteral("Process 0 has already ended")},
        // Never cut to the 32 bits of a pid_t: that would be another process.
        {"a running one plus 2^32",
         {running + (qint64(1) << 32)},
         QStringLiteral("No process %1 runs.").arg(running + (qint64(1) << 32))},
        {"above pid_max", {pidMax + 1}, QStringLiteral("No process %1 runs.").arg(pidMax + 1)},
        {"the largest number",
         {std::numeric_limits<qint64>::max()},
         QStringLiteral("No process %1 runs.").arg(std::numeric_limits<qint64>::max())},
        // It would wait for its own end.
        {"this program", {self}, QStringLiteral("Process %1 is Shut Down itself.").arg(self)},
        {"none chosen", {}, QStringLiteral("No program was chosen")},
    };
    for (const auto& refused : cases) {
        ASSERT_TRUE(watcher.watch({running}, nullptr));
        QString why;
        EXPECT_FALSE(watcher.watch(refused.pids, &why)) << refused.what;
        EXPECT_EQ(why, refused.why) << refused.what;
    }
    // Nothing is watched after a refusal, not even what was before it.
    endChild(1);
    settle();
    EXPECT_EQ(ended.count(), 0);
    ::waitpid(zombie, nullptr, 0);
}

// A program named: real processes of a name of the test's own (copies of the
// shell, each waiting for its standard input to close), looked for on a clock
// the test moves.
class NamedProgramEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sh"), folder.filePath(name)));
    }

    void startOne()
    {
        auto& child = children.emplace_back(std::make_unique<QProcess>());
        child->start(folder.filePath(name), {QStringLiteral("-c"), QStringLiteral("read x")});
        ASSERT_TRUE(child->waitForStarted(WaitMs)) << child->errorString().toStdString();
        // Listed under its name once the shell runs, not while it is still being made.
        QTRY_VERIFY_WITH_TIMEOUT(processesNamed(name).contains(child->processId()), WaitMs);
        ASSERT_TRUE(processesNamed(name).contains(child->processId()));
    }

    void endOne(int index)
    {
        QProcess& child = *children.at(static_cast<std::size_t>(index));
        child.closeWriteChannel();
        ASSERT_TRUE(child.waitForFinished(WaitMs));
    }

    // At most 15 characters, as the kernel keeps a process's own name.
    const QString name = QStringLiteral("sdnamed%1").arg(::getpid());
    QTemporaryDir folder;
    UtcTime now = UtcTime(std::chrono::hours(24 * 20000));
    NamedProgramEnd watched{name, processesNamed};
    std::vector<std::unique_ptr<QProcess>> children;
};

TEST_F(NamedProgramEndTest, EndsOnceNoneOfItsProcessesHasRunForTheGraceLaterOnesCounted)
{
    using namespace std::chrono_literals;
    ASSERT_NO_FATAL_FAILURE(startOne());
    ASSERT_NO_FATAL_FAILURE(startOne());
    EXPECT_FALSE(watched.look(now));
    ASSERT_NO_FATAL_FAILURE(endOne(0));
    now += 1s;
    EXPECT_FALSE(watched.look(now)) << "ended with one still running";
    ASSERT_NO_FATAL_FAILURE(endOne(1));
    now += 1s;
    EXPECT_FALSE(watched.look(now));
    now += 5s;
    EXPECT_FALSE(watched.look(now));
    // The next step of the script: one more of the name, started after Go.
    ASSERT_NO_FATAL_FAILURE(startOne());
    now += 20s;
    EXPECT_FALSE(watched.look(now)) << "ended with a later one running";

    ASSERT_NO_FATAL_FAILURE(endOne(2));
    now += 1s;
    EXPECT_FALSE(watched.look(now));
    now += NamedProgramEnd::Grace - 1ms;
    EXPECT_FALSE(watched.look(now)) << "ended before the grace was out";
    now += 1ms;
    EXPECT_TRUE(watched.look(now)) << "not ended once the grace was out";
    now += 1min;
    EXPECT_FALSE(watched.look(now)) << "ended twice";
}

} // namespace
} // namespace sd::test
