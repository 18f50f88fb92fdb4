// The end of other processes, each seen through a handle that the event
// loop waits on; a process handle is signalled as the process ends.
#include "platform/core/WinHandle.h"
#include "platform/watch/ProcessEnd.h"

#include <QCoreApplication>
#include <QWinEventNotifier>
#include <map>
#include <memory>
#include <windows.h>

namespace sd {

namespace {

class WindowsProcessEnd final : public ProcessEnd
{
public:
    ~WindowsProcessEnd() override { stopWatching(); }

    bool watch(const QList<qint64>& pids, QString* why) override
    {
        stopWatching();
        const auto refuse = [&](const QString& reason) {
            stopWatching();
            if (why)
                *why = reason;
            return false;
        };
        if (pids.isEmpty())
            //: Why the countdown cannot wait for a program's end: none was chosen
            return refuse(QCoreApplication::translate("sd::ProcessEnd", "No program was chosen"));
        for (const qint64 pid : pids) {
            if (m_watched.count(pid))
                continue;
            if (const QString refusal = pid > 0 ? refusalOf(pid, largestProcessId()) : QString();
                !refusal.isEmpty())
                return refuse(refusal);
            auto process = std::make_unique<WinHandle>(
                pid > 0 ? OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                      static_cast<DWORD>(pid))
                        : nullptr);
            if (!process->get()) {
                const DWORD error = pid > 0 ? GetLastError() : ERROR_INVALID_PARAMETER;
                // No process has that id (any more).
                if (error == ERROR_INVALID_PARAMETER)
                    //: Why the countdown cannot wait for a program's end; %1 is its process number
                    return refuse(QCoreApplication::translate("sd::ProcessEnd",
                                                              "Process %1 has already ended")
                                      .arg(pid));
                //: %1 is the process number, %2 the system's reason
                return refuse(QCoreApplication::translate("sd::ProcessEnd",
                                                          "Process %1 cannot be watched: %2")
                                  .arg(pid)
                                  .arg(qt_error_string(static_cast<int>(error))));
            }
            // Ended, while someone still holds a handle to it.
            if (WaitForSingleObject(process->get(), 0) == WAIT_OBJECT_0)
                return refuse(
                    QCoreApplication::translate("sd::ProcessEnd", "Process %1 has already ended")
                        .arg(pid));
            Watched& watched = m_watched[pid];
            watched.notifier = std::make_unique<QWinEventNotifier>(process->get());
            watched.process = std::move(process);
            connect(watched.notifier.get(), &QWinEventNotifier::activated, this,
                    [this, pid] { onEnded(pid); });
        }
        return true;
    }

    void stopWatching() override
    {
        for (auto& [pid, watched] : m_watched)
            watched.notifier->setEnabled(false);
        m_watched.clear();
    }

private:
    struct Watched
    {
        // The notifier goes first, the handle it waits on after it.
        std::unique_ptr<WinHandle> process;
        std::unique_ptr<QWinEventNotifier> notifier;
    };

    void onEnded(qint64 pid)
    {
        const auto found = m_watched.find(pid);
        if (found == m_watched.end())
            return;
        // Disabled, it waits on the handle no more, which may then close; the
        // notifier itself goes later, not from within its own signal.
        found->second.notifier->setEnabled(false);
        found->second.notifier.release()->deleteLater();
        m_watched.erase(found);
        if (m_watched.empty())
            emit ended();
    }

    std::map<qint64, Watched> m_watched;
};

} // namespace

std::unique_ptr<ProcessEnd> createSystemProcessEnd()
{
    return std::make_unique<WindowsProcessEnd>();
}

} // namespace sd
