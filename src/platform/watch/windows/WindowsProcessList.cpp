// The person's own programs on Windows: the processes of this account in this
// session, from a snapshot of the system's, with the titles of their visible
// top-level windows.
#include "platform/core/TokenUser.h"
#include "platform/core/WinHandle.h"
#include "platform/watch/ProcessEnd.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <vector>
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

namespace sd {

namespace {

// An empty buffer matches nothing, not even another empty one, so two accounts that are both
// missing never count as the same.
bool sameAccount(const std::vector<BYTE>& a, const std::vector<BYTE>& b)
{
    return !a.empty() && !b.empty() && EqualSid(sidIn(a), sidIn(b));
}

struct OwnProcess
{
    qint64 pid;
    QString executable;
};

// Narrows one snapshot down by session first and by account second, as the account needs a handle
// to each process. A process that cannot be opened is left out without a word, and with no
// snapshot the list is empty.
std::vector<OwnProcess> ownProcesses()
{
    std::vector<OwnProcess> processes;
    const std::vector<BYTE> me = tokenUserOf(GetCurrentProcess());
    DWORD mySession = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &mySession);
    const HANDLE taken = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // This call reports failure as INVALID_HANDLE_VALUE, not as null, so it is tested before
    // WinHandle takes the handle.
    if (taken == INVALID_HANDLE_VALUE)
        return processes;
    const WinHandle snapshot(taken);
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure's size is set beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
        // Leaves out this program itself and id 0, the system's idle process.
        if (entry.th32ProcessID == GetCurrentProcessId() || entry.th32ProcessID == 0)
            continue;
        DWORD session = 0;
        if (!ProcessIdToSessionId(entry.th32ProcessID, &session) || session != mySession)
            continue;
        WinHandle process(
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
        if (!process.get() || !sameAccount(tokenUserOf(process.get()), me))
            continue;
        processes.push_back(
            {static_cast<qint64>(entry.th32ProcessID), QString::fromWCharArray(entry.szExeFile)});
    }
    return processes;
}

// Called by EnumWindows once for each top-level window; titles carries the address of the caller's
// hash. It returns TRUE even for windows it skips, since FALSE would end the enumeration. The
// first titled window met for a process wins.
BOOL CALLBACK noteWindow(HWND window, LPARAM titles)
{
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER))
        return TRUE;
    const int length = GetWindowTextLengthW(window);
    if (length <= 0)
        return TRUE;
    // One character more than the length, for the null that GetWindowTextW writes; the resize then
    // cuts to what was copied. A length of 7 asks for 8 and keeps 7, or fewer if the title has
    // become shorter in between.
    std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), length + 1)));
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    auto& byProcess = *reinterpret_cast<QHash<qint64, QString>*>(titles);
    if (!title.empty() && !byProcess.contains(pid))
        byProcess.insert(pid, QString::fromStdWString(title).trimmed());
    return TRUE;
}

// A program is known by its file name, without the ".exe" every one has.
QString programName(const QString& executable)
{
    return executable.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? executable.chopped(4)
                                                                           : executable;
}

} // namespace

QList<RunningProgram> runningPrograms()
{
    QHash<qint64, QString> titles;
    // EnumWindows returns only after its last callback, so the address of a local hash is good for
    // the whole run.
    EnumWindows(noteWindow, reinterpret_cast<LPARAM>(&titles));
    QList<RunningProgram> programs;
    // A process with no titled window stays in the list, with an empty title.
    for (const OwnProcess& process : ownProcesses())
        programs.append({process.pid, programName(process.executable), titles.value(process.pid)});
    sortForChoosing(programs);
    return programs;
}

qint64 largestProcessId()
{
    // A process id is a DWORD.
    return qint64(std::numeric_limits<DWORD>::max());
}

// Matches with or without the extension: both "notepad" and "Notepad.exe" find notepad.exe. The
// ids come back in ascending order.
QList<qint64> processesNamed(const QString& name)
{
    QList<qint64> pids;
    for (const OwnProcess& process : ownProcesses()) {
        // File names are the same in any case on Windows.
        if (process.executable.compare(name, Qt::CaseInsensitive) == 0 ||
            programName(process.executable).compare(name, Qt::CaseInsensitive) == 0)
            pids.append(process.pid);
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

} // namespace sd
