// A bus address whose socket takes every connection and never says a word, as
// a hung bus daemon does: a client that connects there waits until its own
// timeout, or until the test lets go of it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace sd::test {

class SilentBus final
{
public:
    SilentBus()
    {
        if (!m_dir.isValid()) {
            m_error = QStringLiteral("no temporary directory: %1").arg(m_dir.errorString());
            return;
        }
        m_path = m_dir.filePath(QStringLiteral("bus"));
        const QByteArray path = m_path.toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= qsizetype(sizeof(address.sun_path))) {
            m_error = QStringLiteral("socket path too long: %1").arg(m_path);
            return;
        }
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Never accepted: the system completes each connection in the backlog,
        // and what the client sends stays unread.
        if (m_socket < 0 ||
            ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_socket, 16) != 0) {
            m_error = QStringLiteral("cannot listen on %1: %2")
                          .arg(m_path, QString::fromLocal8Bit(std::strerror(errno)));
            release();
        }
    }
    ~SilentBus() { release(); }
    SilentBus(const SilentBus&) = delete;
    SilentBus& operator=(const SilentBus&) = delete;

    bool isListening() const { return m_socket >= 0; }
    QString error() const { return m_error; }
    QString address() const { return QStringLiteral("unix:path=") + m_path; }

    // Closes the socket: the clients that wait on it are cut off at once.
    void release()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
    int m_socket = -1;
};

} // namespace sd::test
