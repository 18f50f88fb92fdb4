// A bus address whose socket takes every connection and never says a word, as
// a hung bus daemon does: a client that connects there waits until its own
// timeout, or until the test lets go of it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace sd::test {

class SilentBus final
{
public:
    // Lets go by itself once limit has passed, from a thread of its own: a
    // program that waits for the bus on the test's thread then fails the test
    // instead of holding it up for minutes.
    explicit SilentBus(std::chrono::milliseconds limit = std::chrono::seconds(10))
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
            return;
        }
        m_watchdog = std::thread([this, limit] {
            std::unique_lock lock(m_mutex);
            m_released.wait_for(lock, limit, [this] { return m_socket < 0; });
            closeSocket();
        });
    }
    ~SilentBus()
    {
        release();
        if (m_watchdog.joinable())
            m_watchdog.join();
    }
    SilentBus(const SilentBus&) = delete;
    SilentBus& operator=(const SilentBus&) = delete;

    bool isListening() const
    {
        const std::lock_guard lock(m_mutex);
        return m_socket >= 0;
    }
    QString error() const { return m_error; }
    QString address() const { return QStringLiteral("unix:path=") + m_path; }

    // Closes the socket: the clients that wait on it are cut off at once.
    void release()
    {
        const std::lock_guard lock(m_mutex);
        closeSocket();
        m_released.notify_all();
    }

private:
    void closeSocket()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

    QTemporaryDir m_dir;
    QString m_path;
    QString m_error;
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    int m_socket = -1;
    std::thread m_watchdog;
};

} // namespace sd::test
