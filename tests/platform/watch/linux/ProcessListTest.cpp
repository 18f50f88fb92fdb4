// The person's programs as /proc lists them, and the names they go by.
#include "platform/watch/linux/ProcessList.h"

#include "support/DatesAndPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace sd::test {
namespace {

// Checks how a process gets its shown name, which entries of a process folder count as programs,
// and how the list is ordered. The naming and ordering tests pass plain values in. The listing is
// tried twice: on a made-up folder, where the result can be compared whole, and on the real
// system, where the test looks for one child it started and for its own absence. In the made-up
// folder the entries must all be written before it is read.
TEST(ProgramName, TakesTheExecutablesWholeNameUnlessTheProcessCalledItselfOtherwise)
{
    const struct
    {
        const char* comm;
        const char* executable;
        const char* name;
    } cases[] = {
        {"firefox-esr", "/usr/lib/firefox-esr/firefox-esr", "firefox-esr"},
        // comm keeps 15 characters.
        {"gnome-terminal-", "/usr/libexec/gnome-terminal-server", "gnome-terminal-server"},
        // A script: its own name, not its interpreter's.
        {"backup.sh", "/usr/bin/bash", "backup.sh"},
        {"Web Content", "/usr/lib/firefox-esr/firefox-esr", "Web Content"},
        // The executable cannot be read: another account's, or gone.
        {"rsync", "", "rsync"},
        {"", "/usr/bin/rsync", "rsync"},
    };
    for (const auto& program : cases)
        EXPECT_EQ(
            programName(QString::fromUtf8(program.comm), QString::fromUtf8(program.executable)),
            QString::fromUtf8(program.name))
            << program.comm << " " << program.executable;
}

// A stand-in /proc: each process a folder with its comm, command line and
// executable link, as the kernel shows them.
class StandInProc
{
public:
    // A failed assertion in here leaves only this method, not the test that called it, so the test
    // goes on with an incomplete folder and fails again at its comparison.
    void add(int pid, const QByteArray& comm, const QByteArray& commandLine,
             const QString& executable)
    {
        const QString folder = dir.filePath(QString::number(pid));
        ASSERT_TRUE(QDir().mkpath(folder));
        write(folder + QStringLiteral("/comm"), comm + '\n');
        write(folder + QStringLiteral("/cmdline"), commandLine);
        // An empty executable makes no link at all. The link's target need not exist, since a
        // symbolic link may point nowhere.
        if (!executable.isEmpty()) {
            ASSERT_TRUE(QFile::link(executable, folder + QStringLiteral("/exe")));
        }
    }

    QString path() const { return dir.path(); }

private:
    static void write(const QString& path, const QByteArray& content)
    {
        // The file closes as this method returns, which flushes its content before the folder is
        // read.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir dir;
};

TEST(OwnProcesses, ListsProgramsButNotKernelThreadsEndedOnesOrItself)
{
    StandInProc proc;
    // The lengths are given because a plain C string would stop at the first zero byte: "rsync", a
    // zero, "-a" and a zero make 5 + 1 + 2 + 1 = 9 bytes.
    proc.add(100, "rsync", QByteArray("rsync\0-a\0", 9), QStringLiteral("/usr/bin/rsync"));
    proc.add(101, "backup.sh", QByteArray("bash\0backup.sh\0", 15),
             QStringLiteral("/usr/bin/bash"));
    // The kernel adds " (deleted)" to the link of a program whose file was removed while it runs,
    // as an upgrade does. The process still counts and must show as plain "ffmpeg".
    proc.add(102, "ffmpeg", QByteArray("ffmpeg\0", 7), QStringLiteral("/usr/bin/ffmpeg (deleted)"));
    // A kernel thread, and a process that has ended: neither executable nor command line.
    proc.add(2, "kthreadd", QByteArray(), QString());
    // An ended process keeps its comm, so a name alone must not be enough to get it listed.
    proc.add(103, "make", QByteArray(), QString());
    // The test's own process gets a command line and an executable like a real program, so that
    // only its process id can keep it out.
    proc.add(static_cast<int>(::getpid()), "ProcessListTest", QByteArray("x\0", 2),
             QStringLiteral("/usr/bin/true"));
    // The real /proc also has folders that are no process; one without a number for a name must be
    // passed over.
    ASSERT_TRUE(QDir(proc.path()).mkdir(QStringLiteral("net")));

    QList<RunningProgram> listed = ownProcesses(proc.path());
    // Sorted by name, 101, 102, 100 is the expected order of process ids, which neither their
    // numbers nor the order of adding would give.
    sortForChoosing(listed);
    QStringList seen;
    for (const RunningProgram& program : listed)
        seen << QStringLiteral("%1 %2").arg(program.pid).arg(program.name);
    EXPECT_EQ(seen, QStringList({QStringLiteral("101 backup.sh"), QStringLiteral("102 ffmpeg"),
                                 QStringLiteral("100 rsync")}));
}

TEST(OwnProcesses, FindsARunningChildByItsName)
{
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(child.waitForStarted());
    const qint64 pid = child.processId();

    // Without this flag a list that lacks the child would pass, as the name is compared only where
    // the process id matches.
    bool listed = false;
    for (const RunningProgram& program : runningPrograms()) {
        EXPECT_NE(program.pid, ::getpid()) << "the program lists itself";
        if (program.pid == pid) {
            listed = true;
            EXPECT_EQ(program.name, QStringLiteral("sleep"));
        }
    }
    EXPECT_TRUE(listed);
    EXPECT_TRUE(processesNamed(QStringLiteral("sleep")).contains(pid));
    EXPECT_FALSE(processesNamed(QStringLiteral("sleep")).contains(::getpid()));
    // Processes whose executable cannot be read have no name to be found by.
    EXPECT_TRUE(processesNamed(QString()).isEmpty());
    child.kill();
    child.waitForFinished();
}

TEST(SortedWithTitles, PutsProgramsWithAWindowFirstThenByName)
{
    // Two programs share the name bash, with 13 given before 9, to show that equal names are
    // ordered by process id.
    const QList<RunningProgram> programs{{10, QStringLiteral("rsync"), {}},
                                         {11, QStringLiteral("firefox-esr"), {}},
                                         {12, QStringLiteral("Blender"), {}},
                                         {13, QStringLiteral("bash"), {}},
                                         {9, QStringLiteral("bash"), {}}};
    // Titles are matched by process id. Programs without an entry keep an empty title, hence the
    // space at the end of "9 bash " below.
    const QHash<qint64, QString> titles{{11, QStringLiteral("News — Mozilla Firefox")},
                                        {12, QStringLiteral("scene.blend")}};
    QStringList order;
    // Name and title go in with one call, so a percent sign and digit inside a name would not be
    // taken for the next placeholder.
    for (const RunningProgram& program : sortedWithTitles(programs, titles))
        order << QStringLiteral("%1 %2 %3").arg(program.pid).arg(program.name, program.windowTitle);
    EXPECT_EQ(order, QStringList({QStringLiteral("12 Blender scene.blend"),
                                  QStringLiteral("11 firefox-esr News — Mozilla Firefox"),
                                  QStringLiteral("9 bash "), QStringLiteral("13 bash "),
                                  QStringLiteral("10 rsync ")}));
}

} // namespace
} // namespace sd::test
