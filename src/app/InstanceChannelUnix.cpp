#include "InstanceChannel.h"
#include "platform/core/Descriptor.h"
#include "platform/core/UnixSocket.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sd::instance {

namespace {

using namespace std::chrono_literals;

constexpr auto AcceptRetry = 250ms;

// One later start, connected; hung up on once it has its answer, after a line
// too long, or when it has not sent its request in time.
class Client final : public QObject
{
public:
    Client(int fd, QObject* parent)
        : QObject(parent), m_socket(fd), m_readable(fd, QSocketNotifier::Read)
    {
    }
    int fd() const { return m_socket.get(); }
    QSocketNotifier& readable() { return m_readable; }
    void hangUp()
    {
        m_readable.setEnabled(false);
        deleteLater();
    }
    QByteArray received;

private:
    Descriptor m_socket;
    QSocketNotifier m_readable;
};

} // namespace

std::variant<QByteArray, NoLine> exchange(const QString& server, const QByteArray& line,
                                          qsizetype maxLine,
                                          std::chrono::steady_clock::time_point deadline)
{
    const std::optional<SocketAddress> address =
        socketAddress(QFile::encodeName(server).toStdString());
    if (!address)
        return NoLine::NoListener;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return NoLine::NoListener;
    // A listener that does not accept fills its backlog: then the connection
    // waits its turn, as long as patience lasts.
    while (::connect(socket.get(), address->get(), address->length) != 0) {
        if (errno != EAGAIN && errno != EINTR)
            return NoLine::NoListener;
        if (std::chrono::steady_clock::now() >= deadline)
            return NoLine::Silent;
        ::poll(nullptr, 0, 10);
    }
    for (qsizetype sent = 0; sent < line.size();) {
        if (!waitFor(socket.get(), POLLOUT, deadline))
            return NoLine::Silent;
        const ssize_t count =
            ::send(socket.get(), line.constData() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno != EAGAIN && errno != EINTR)
            return NoLine::Silent;
        sent += std::max<ssize_t>(count, 0);
    }
    QByteArray received;
    std::vector<char> buffer(maxLine);
    while (!received.contains('\n')) {
        if (received.size() >= maxLine || !waitFor(socket.get(), POLLIN, deadline))
            return NoLine::Silent;
        const ssize_t count = ::recv(socket.get(), buffer.data(), maxLine - received.size(), 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
            return NoLine::Silent;
        received.append(buffer.data(), std::max<ssize_t>(count, 0));
    }
    return received.left(received.indexOf('\n') + 1);
}

struct Listener::State
{
    qsizetype maxLine = 0;
    Answerer answerer;
    std::chrono::milliseconds clientTimeout{};
    QString path;
    int fd = -1;
};

Listener::Listener(qsizetype maxLine, std::chrono::milliseconds clientTimeout, Answerer answerer,
                   QObject* parent)
    : QObject(parent), m_state(std::make_unique<State>())
{
    m_state->maxLine = maxLine;
    m_state->clientTimeout = clientTimeout;
    m_state->answerer = std::move(answerer);
}

Listener::~Listener()
{
    if (m_state->fd >= 0) {
        // Later starts find no socket rather than one nobody listens on.
        ::unlink(QFile::encodeName(m_state->path).constData());
        ::close(m_state->fd);
    }
}

QString Listener::listen(const QString& server)
{
    State& state = *m_state;
    const QByteArray path = QFile::encodeName(server);
    // A socket left by a window that crashed would keep the name taken.
    ::unlink(path.constData());
    const std::optional<SocketAddress> address = socketAddress(path.toStdString());
    if (!address)
        return QStringLiteral("%1: the path is too long for a socket").arg(server);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Others cannot reach into the user's own directory; the mode says so too.
    const bool listening = fd >= 0 && ::bind(fd, address->get(), address->length) == 0 &&
                           ::chmod(path.constData(), S_IRUSR | S_IWUSR) == 0 &&
                           ::listen(fd, 16) == 0;
    if (!listening) {
        const QString reason =
            QStringLiteral("%1: %2").arg(server, QString::fromLocal8Bit(std::strerror(errno)));
        if (fd >= 0)
            ::close(fd);
        return reason;
    }
    state.path = server;
    state.fd = fd;

    const auto readRequest = [&state](Client* client) {
        // Never more than one line is held for a client.
        std::vector<char> buffer(state.maxLine);
        const ssize_t count =
            ::recv(client->fd(), buffer.data(), state.maxLine - client->received.size(), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (count <= 0) {
            client->hangUp();
            return;
        }
        client->received.append(buffer.data(), count);
        const qsizetype end = client->received.indexOf('\n');
        if (end < 0) {
            // The buffer is full and holds no line end: longer than any request.
            if (client->received.size() >= state.maxLine)
                client->hangUp();
            return;
        }
        // One request for each connection; whatever follows it is not read.
        client->readable().setEnabled(false);
        const QByteArray answer = state.answerer(client->received.left(end));
        if (!answer.isEmpty())
            ::send(client->fd(), answer.constData(), answer.size(), MSG_NOSIGNAL);
        client->hangUp();
    };
    auto* incoming = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    // Without a free descriptor every accept fails while the connection stays
    // queued, and the notifier would fire again at once: it rests until one
    // of its clients closes, or a descriptor may have freed elsewhere.
    auto* retry = new QTimer(this);
    retry->setSingleShot(true);
    retry->setInterval(AcceptRetry);
    connect(retry, &QTimer::timeout, incoming, [incoming] { incoming->setEnabled(true); });
    connect(incoming, &QSocketNotifier::activated, this,
            [this, &state, readRequest, incoming, retry] {
                for (;;) {
                    const int accepted =
                        ::accept4(state.fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                    if (accepted < 0) {
                        if (errno == EINTR || errno == ECONNABORTED)
                            continue;
                        if (errno != EAGAIN && errno != EWOULDBLOCK) {
                            incoming->setEnabled(false);
                            retry->start();
                        }
                        return;
                    }
                    auto* client = new Client(accepted, this);
                    QTimer::singleShot(state.clientTimeout, client, [client] { client->hangUp(); });
                    connect(&client->readable(), &QSocketNotifier::activated, client,
                            [client, readRequest] { readRequest(client); });
                    // Clients go with the listener too, after or while the
                    // notifier itself goes.
                    connect(client, &QObject::destroyed, incoming, [notifier = QPointer(incoming)] {
                        if (notifier)
                            notifier->setEnabled(true);
                    });
                }
            });
    return {};
}

void Listener::setClientTimeout(std::chrono::milliseconds timeout)
{
    m_state->clientTimeout = timeout;
}

} // namespace sd::instance
