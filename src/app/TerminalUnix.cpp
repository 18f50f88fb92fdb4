#include "Terminal.h"

#include <QString>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sd {

namespace {

// The pipe on which the process that goes on tells the terminal's its status.
int reportTo = -1;

int statusOf(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return EXIT_FAILURE;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

} // namespace

bool armsWindow(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        for (const char* option : {"--at", "--in", "--when-idle", "--when-exits", "--when-quiet"}) {
            const QString name = QString::fromLatin1(option);
            if (argument == name || argument.startsWith(name + u'='))
                return true;
        }
        // The time alone, as shutdown(8) is given it.
        if (argument.compare(QLatin1String("now"), Qt::CaseInsensitive) == 0 ||
            argument.startsWith(u'+') || (!argument.startsWith(u'-') && argument.contains(u':')))
            return true;
    }
    return false;
}

std::optional<int> detachFromTerminal()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(ends[0]);
        reportTo = ends[1];
        setsid();
        return std::nullopt;
    }
    close(ends[1]);
    unsigned char status = 0;
    ssize_t read = 0;
    do
        read = ::read(ends[0], &status, 1);
    while (read < 0 && errno == EINTR);
    close(ends[0]);
    // No status: the other ended before it answered (a mistake, or it
    // handed its command to a window already running); its exit status tells.
    if (read == 1)
        return status;
    return statusOf(child);
}

void releaseTerminal(int status)
{
    if (reportTo < 0)
        return;
    std::fflush(nullptr);
    const int nowhere = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nowhere >= 0) {
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(nowhere, stream);
        close(nowhere);
    }
    const auto byte = static_cast<unsigned char>(status);
    while (write(reportTo, &byte, 1) < 0 && errno == EINTR) {
    }
    close(reportTo);
    reportTo = -1;
}

} // namespace sd
