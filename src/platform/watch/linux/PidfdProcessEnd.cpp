#include "platform/watch/linux/PidfdProcessEnd.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sd {

namespace {

// glibc 2.36 has pidfd_open, older ones only the system call.
int openPidfd(qint64 pid)
{
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
#else
    errno = ENOSYS;
    return -1;
#endif
}

bool hasEnded(int pidfd)
{
    pollfd ended{pidfd, POLLIN, 0};
    return ::poll(&ended, 1, 0) == 1;
}

void closeNotified(QSocketNotifier& notifier)
{
    const int fd = static_cast<int>(notifier.socket());
    notifier.setEnabled(false);
    ::close(fd);
}

} // namespace

PidfdProcessEnd::~PidfdProcessEnd()
{
    stopWatching();
}

bool PidfdProcessEnd::watch(const QList<qint64>& pids, QString* why)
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
        // Zero and below name process groups, never one process.
        const int pidfd = pid > 0 ? openPidfd(pid) : -1;
        const int error = pid > 0 ? errno : ESRCH;
        if (pidfd < 0) {
            if (error == ESRCH)
                //: Why the countdown cannot wait for a program's end; %1 is its process number
                return refuse(
                    QCoreApplication::translate("sd::ProcessEnd", "Process %1 has already ended")
                        .arg(pid));
            if (error == ENOSYS)
                //: The system's kernel is older than the one that can tell a process's end
                return refuse(QCoreApplication::translate(
                    "sd::ProcessEnd",
                    "This system cannot watch for a program's end: it needs Linux "
                    "5.3 or later"));
            //: %1 is the process number, %2 the system's reason
            return refuse(
                QCoreApplication::translate("sd::ProcessEnd", "Process %1 cannot be watched: %2")
                    .arg(pid)
                    .arg(QString::fromLocal8Bit(std::strerror(error))));
        }
        // Ended but not yet collected by its parent: the descriptor opens all the same.
        if (hasEnded(pidfd)) {
            ::close(pidfd);
            return refuse(
                QCoreApplication::translate("sd::ProcessEnd", "Process %1 has already ended")
                    .arg(pid));
        }
        auto notifier = std::make_unique<QSocketNotifier>(pidfd, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, [this, pid] { onEnded(pid); });
        m_watched.emplace(pid, std::move(notifier));
    }
    return true;
}

void PidfdProcessEnd::stopWatching()
{
    for (auto& [pid, notifier] : m_watched)
        closeNotified(*notifier);
    m_watched.clear();
}

void PidfdProcessEnd::onEnded(qint64 pid)
{
    const auto found = m_watched.find(pid);
    if (found == m_watched.end())
        return;
    closeNotified(*found->second);
    // Not from within its own signal.
    found->second.release()->deleteLater();
    m_watched.erase(found);
    if (m_watched.empty())
        emit ended();
}

std::unique_ptr<ProcessEnd> createSystemProcessEnd()
{
    return std::make_unique<PidfdProcessEnd>();
}

} // namespace sd
