/*
 * Turns a signal into a byte on a socket pair: the handler only writes it, and a notifier in the
 * event loop reads it and quits from there, where Qt may be called. The sockets and the notifier
 * are made before the handlers are installed, so an early signal already has somewhere to go.
 */
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace sd {

Q_LOGGING_CATEGORY(lcSignals, "shutdown-timer.signals")

namespace {

// The handler's end and the event loop's end of one pair of sockets.
std::array<int, 2> signalSockets{-1, -1};

void onSignal(int)
{
    // The interrupted code may be about to read errno, which write() can change.
    const int saved = errno;
    const char byte = 1;
    // A full socket already holds a byte that quits.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = saved;
}

} // namespace

void quitOnTerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0,
                     signalSockets.data()) != 0) {
        qCWarning(lcSignals) << "no socket pair for the signals:" << std::strerror(errno);
        return;
    }
    // The application object must exist by now: it owns the notifier.
    auto* notifier =
        new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        // Drained until the non-blocking read finds nothing, or the notifier would fire again.
        while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        if (::sigaction(signal, &action, nullptr) != 0)
            qCWarning(lcSignals) << "cannot handle signal" << signal << std::strerror(errno);
    }
}

} // namespace sd
