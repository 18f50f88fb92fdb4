// The program list's reading of /proc, from a /proc of the input's making:
// entries apart at each 0x1e, and in each its name, then its comm, cmdline and
// exe's target, apart at each 0x1f (no exe where that is empty). What the
// kernel writes there is the processes' own: any bytes. Each program read
// is one of the entries that are processes, named by its comm or its
// executable, and no process is met twice.
#include "FuzzCheck.h"
#include "platform/watch/linux/ProcessList.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

using namespace sd;

// At most this many entries, as a listing longer says nothing more.
constexpr std::size_t MostEntries = 24;

QByteArray bytesOf(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

bool write(const QString& path, std::string_view content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytesOf(content)) == qint64(content.size());
}

struct Entry
{
    // Zero for an entry that is no process.
    qint64 pid = 0;
    QString comm;
    QString executable;
};

// The entry's folder under proc, or nothing where its name cannot be one. The
// kernel writes a process's number one way only ("12", never "012", "+12" or "0").
std::optional<Entry> makeEntry(const QDir& proc, std::string_view record)
{
    const std::vector<std::string_view> fields = fuzz::split(record, '\x1f');
    const QString name = QFile::decodeName(bytesOf(fields[0]));
    bool isNumber = false;
    const qint64 pid = name.toLongLong(&isNumber);
    if (name.isEmpty() || name.contains(u'/') || name == u"." || name == u".." ||
        (isNumber && (pid <= 0 || QString::number(pid) != name)) || !proc.mkdir(name))
        return std::nullopt;
    const QString folder = proc.filePath(name);
    Entry entry;
    entry.pid = isNumber ? pid : 0;
    if (fields.size() > 1 && write(folder + QStringLiteral("/comm"), fields[1]))
        entry.comm = QString::fromLocal8Bit(bytesOf(fields[1]).split('\n').constFirst()).trimmed();
    if (fields.size() > 2)
        FUZZ_CHECK(write(folder + QStringLiteral("/cmdline"), fields[2]));
    if (fields.size() > 3 && !fields[3].empty() &&
        ::symlink(bytesOf(fields[3]).constData(), QFile::encodeName(folder + "/exe")) == 0)
        entry.executable = QFile::symLinkTarget(folder + QStringLiteral("/exe"));
    return entry;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir scratch;
    FUZZ_CHECK(scratch.isValid());
    QDir proc(scratch.filePath(QStringLiteral("proc")));
    FUZZ_CHECK(proc.removeRecursively() && proc.mkpath(QStringLiteral(".")));

    QHash<qint64, Entry> processes;
    const std::vector<std::string_view> records = fuzz::split(fuzz::textOf(data, size), '\x1e');
    for (std::size_t index = 0; index < records.size() && index < MostEntries; ++index) {
        if (const std::optional<Entry> entry = makeEntry(proc, records[index]); entry && entry->pid)
            processes.insert(entry->pid, *entry);
    }

    QSet<qint64> met;
    for (const RunningProgram& program : ownProcesses(proc.path())) {
        FUZZ_CHECK(program.pid != ::getpid() && !met.contains(program.pid));
        met.insert(program.pid);
        FUZZ_CHECK(processes.contains(program.pid));
        const Entry& entry = processes.value(program.pid);
        FUZZ_CHECK(!program.name.isEmpty());
        FUZZ_CHECK(program.name == entry.comm || entry.executable.endsWith(u'/' + program.name) ||
                   entry.executable.endsWith(u'/' + program.name + QStringLiteral(" (deleted)")));
    }
    return 0;
}
