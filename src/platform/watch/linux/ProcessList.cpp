#include "platform/watch/linux/ProcessList.h"

#include "platform/watch/linux/X11WindowTitles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <unistd.h>

namespace sd {

namespace {

QString readFirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.readLine()).trimmed();
}

bool hasCommandLine(const QString& processDir)
{
    QFile file(processDir + QStringLiteral("/cmdline"));
    return file.open(QIODevice::ReadOnly) && !file.read(1).isEmpty();
}

QString executableOf(const QString& processDir)
{
    // The kernel marks a replaced executable (after an upgrade) so.
    QString target = QFile::symLinkTarget(processDir + QStringLiteral("/exe"));
    static const QString Deleted = QStringLiteral(" (deleted)");
    if (target.endsWith(Deleted))
        target.chop(Deleted.size());
    return target;
}

// Calls visit(pid, its folder, its executable) for each process of this user
// under procDir but this one; kernel threads have neither an executable nor a
// command line, and a process that has ended keeps neither.
template <typename Visit> void forEachOwnProcess(const QString& procDir, Visit visit)
{
    const uint user = ::geteuid();
    const qint64 self = ::getpid();
    const QDir proc(procDir);
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber || pid == self)
            continue;
        const QString processDir = proc.filePath(entry);
        if (QFileInfo(processDir).ownerId() != user)
            continue;
        const QString executable = executableOf(processDir);
        if (executable.isEmpty() && !hasCommandLine(processDir))
            continue;
        visit(pid, processDir, executable);
    }
}

} // namespace

QString programName(const QString& comm, const QString& executable)
{
    const QString file = QFileInfo(executable).fileName();
    if (file.isEmpty())
        return comm;
    if (comm.isEmpty() || file.startsWith(comm))
        return file;
    return comm;
}

QList<RunningProgram> ownProcesses(const QString& procDir)
{
    QList<RunningProgram> programs;
    forEachOwnProcess(
        procDir, [&](qint64 pid, const QString& processDir, const QString& executable) {
            const QString name =
                programName(readFirstLine(processDir + QStringLiteral("/comm")), executable);
            if (!name.isEmpty())
                programs.append({pid, name, QString()});
        });
    return programs;
}

QList<RunningProgram> sortedWithTitles(QList<RunningProgram> programs,
                                       const QHash<qint64, QString>& titles)
{
    for (RunningProgram& program : programs)
        program.windowTitle = titles.value(program.pid);
    sortForChoosing(programs);
    return programs;
}

QList<RunningProgram> runningPrograms()
{
    return sortedWithTitles(ownProcesses(), windowTitlesOfDesktop());
}

qint64 largestProcessId()
{
    // The kernel's own ceiling on 64-bit systems, where pid_max cannot be read.
    constexpr qint64 Ceiling = 4194304;
    bool isNumber = false;
    const qint64 largest =
        readFirstLine(QStringLiteral("/proc/sys/kernel/pid_max")).toLongLong(&isNumber);
    return isNumber && largest > 0 ? largest : Ceiling;
}

QList<qint64> processesNamed(const QString& name)
{
    QList<qint64> pids;
    // A process whose executable cannot be read has no name to match.
    if (name.isEmpty())
        return pids;
    forEachOwnProcess(QStringLiteral("/proc"),
                      [&](qint64 pid, const QString& processDir, const QString& executable) {
                          if (readFirstLine(processDir + QStringLiteral("/comm")) == name ||
                              QFileInfo(executable).fileName() == name)
                              pids.append(pid);
                      });
    std::sort(pids.begin(), pids.end());
    return pids;
}

} // namespace sd
