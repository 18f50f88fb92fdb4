// Where the one-window guard keeps its lock and listens, and what makes that
// place the user's own: a lock file in a private directory and a Unix socket
// beside it, or a named mutex of the session and a named pipe that only the
// user can reach. One source file per platform.
#pragma once

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <memory>

namespace sd::instance {

// Held by the one window of the session while it runs. A window that ends
// hard leaves nothing that a later start could take for a live one: the
// system frees the mutex with the process, and a lock file whose process has
// gone is taken over.
class SessionLock final
{
public:
    SessionLock(const QString& directory, const QString& key);
    ~SessionLock();
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    enum class Outcome
    {
        Taken,
        // Another start holds it.
        Held,
        // It cannot be had: told in reason, or nothing could be made.
        Failed,
    };
    // Waits up to wait for a holder that is ending.
    Outcome tryLock(std::chrono::milliseconds wait, QString* reason);
    // The file or the name, for messages.
    QString name() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// What the local server listens under and later starts connect to.
QString serverName(const QString& directory, const QString& key);

// Why another user could have put or be reading what is found at these
// places; empty when only this user can.
QString distrustPlaces(const QString& directory, const QString& lock, const QString& server);
QString distrustServer(const QString& directory, const QString& server);
#ifdef Q_OS_WIN
// Why the listener at the other end of a connected pipe may not be this
// user's own window; empty when it is. (A Unix socket needs no such check:
// only the user can make one in the user's own directory.)
QString distrustPeer(qintptr pipe);
#endif

QString sessionDirectory();
QString sessionKey();

} // namespace sd::instance
