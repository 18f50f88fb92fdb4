// The program list's reading of /proc, from a /proc of the input's making:
// entries apart at each 0x1e, and in each its name, then its comm, cmdline and
// exe's target, apart at each 0x1f (no exe where that is empty). What the
// kernel writes there is the processes' own: any bytes. Each program read
// is one of the entries that are processes, named by its comm or its
// executable, and no process is met twice.
#include "FuzzCheck.h"
#include "platform/watch/linux/ProcessList.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace sd;

// At most this many entries, as a listing longer says nothing more.
constexpr std::size_t MostEntries = 24;

// Files by their bytes: Qt would read a name that begins with a colon as one
// of its resources, and lose a name that is no UTF-8.
bool write(const std::string& path, std::string_view content)
{
    std::ofstream file(path, std::ios::binary);
    file.write(content.data(), std::streamsize(content.size()));
    return bool(file);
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
std::optional<Entry> makeEntry(const std::string& proc, std::string_view record)
{
    const std::vector<std::string_view> fields = fuzz::split(record, '\x1f');
    const std::string name(fields[0]);
    bool isNumber = false;
    const qint64 pid = QString::fromStdString(name).toLongLong(&isNumber);
    if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != std::string::npos ||
        name == "." || name == ".." || (isNumber && (pid <= 0 || std::to_string(pid) != name)))
        return std::nullopt;
    const std::string folder = proc + '/' + name;
    if (::mkdir(folder.c_str(), S_IRWXU) != 0)
        return std::nullopt;
    Entry entry;
    entry.pid = isNumber ? pid : 0;
    if (fields.size() > 1 && write(folder + "/comm", fields[1])) {
        const std::string_view firstLine = fields[1].substr(0, fields[1].find('\n'));
        entry.comm =
            QString::fromLocal8Bit(firstLine.data(), qsizetype(firstLine.size())).trimmed();
    }
    if (fields.size() > 2)
        FUZZ_CHECK(write(folder + "/cmdline", fields[2]));
    const std::string exe = folder + "/exe";
    if (fields.size() > 3 && !fields[3].empty() &&
        ::symlink(std::string(fields[3]).c_str(), exe.c_str()) == 0)
        entry.executable = QFile::symLinkTarget(QFile::decodeName(exe.c_str()));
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
    const std::string proc =
        QFile::encodeName(scratch.filePath(QStringLiteral("proc"))).toStdString();
    std::error_code error;
    FUZZ_CHECK(::mkdir(proc.c_str(), S_IRWXU) == 0);

    QHash<qint64, Entry> processes;
    const std::vector<std::string_view> records = fuzz::split(fuzz::textOf(data, size), '\x1e');
    for (std::size_t index = 0; index < records.size() && index < MostEntries; ++index) {
        if (const std::optional<Entry> entry = makeEntry(proc, records[index]); entry && entry->pid)
            processes.insert(entry->pid, *entry);
    }

    QSet<qint64> met;
    for (const RunningProgram& program : ownProcesses(QFile::decodeName(proc.c_str()))) {
        FUZZ_CHECK(program.pid != ::getpid() && !met.contains(program.pid));
        met.insert(program.pid);
        FUZZ_CHECK(processes.contains(program.pid));
        const Entry& entry = processes.value(program.pid);
        FUZZ_CHECK(!program.name.isEmpty());
        FUZZ_CHECK(program.name == entry.comm || entry.executable.endsWith(u'/' + program.name) ||
                   entry.executable.endsWith(u'/' + program.name + QStringLiteral(" (deleted)")));
    }
    // libFuzzer may end the run before the scratch folder's owner goes.
    std::filesystem::remove_all(proc, error);
    return 0;
}
