#include "InstanceChannel.h"
#include "InstancePlace.h"
#include "platform/core/Deadline.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

namespace sd::instance {

namespace {

void drop(QLocalSocket* client)
{
    client->abort();
    client->deleteLater();
}

} // namespace

std::variant<QByteArray, NoLine> exchange(const QString& server, const QByteArray& line,
                                          qsizetype maxLine,
                                          std::chrono::steady_clock::time_point deadline)
{
    QLocalSocket socket;
    socket.setReadBufferSize(maxLine);
    socket.connectToServer(server);
    if (!socket.waitForConnected(millisecondsLeft(deadline))) {
        // Every instance of the pipe busy until the deadline: its server does
        // not take connections.
        return socket.error() == QLocalSocket::SocketTimeoutError ? NoLine::Silent
                                                                  : NoLine::NoListener;
    }
    // A listener that is not this user's window is not asked.
    if (!distrustPeer(socket.socketDescriptor()).isEmpty())
        return NoLine::NoListener;
    socket.write(line);
    socket.flush();
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() >= maxLine ||
            !socket.waitForReadyRead(millisecondsLeft(deadline)))
            return NoLine::Silent;
    }
    return socket.readLine(maxLine + 1);
}

struct Listener::State
{
    qsizetype maxLine = 0;
    Answerer answerer;
    std::chrono::milliseconds clientTimeout{};
    QLocalServer server;
};

Listener::Listener(qsizetype maxLine, std::chrono::milliseconds clientTimeout, Answerer answerer,
                   QObject* parent)
    : QObject(parent), m_state(std::make_unique<State>())
{
    m_state->maxLine = maxLine;
    m_state->clientTimeout = clientTimeout;
    m_state->answerer = std::move(answerer);
}

Listener::~Listener() = default;

QString Listener::listen(const QString& server)
{
    State& state = *m_state;
    QLocalServer::removeServer(server);
    state.server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!state.server.listen(server))
        return state.server.errorString();

    const auto readRequest = [&state](QLocalSocket* client) {
        if (!client->canReadLine()) {
            // The buffer is full and holds no line end: longer than any request.
            if (client->bytesAvailable() >= state.maxLine) {
                client->disconnect(&state.server);
                drop(client);
            }
            return;
        }
        // One request for each connection; whatever follows it is not read.
        client->disconnect(&state.server);
        QByteArray line = client->readLine(state.maxLine + 1);
        if (!line.endsWith('\n')) {
            drop(client);
            return;
        }
        line.chop(1);
        const QByteArray answer = state.answerer(line);
        if (answer.isEmpty()) {
            drop(client);
            return;
        }
        // The later start hangs up once it has read its line (or the timeout
        // does): a named pipe's server that hangs up first throws away what
        // the other end has not read yet.
        client->write(answer);
        client->waitForBytesWritten(500);
    };
    connect(&state.server, &QLocalServer::newConnection, this, [&state, readRequest] {
        while (QLocalSocket* client = state.server.nextPendingConnection()) {
            // Never more than one line is held for a client.
            client->setReadBufferSize(state.maxLine);
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            auto* timeout = new QTimer(client);
            timeout->setSingleShot(true);
            connect(timeout, &QTimer::timeout, client, [client] { drop(client); });
            timeout->start(state.clientTimeout);
            connect(client, &QLocalSocket::readyRead, &state.server,
                    [client, readRequest] { readRequest(client); });
            if (client->bytesAvailable() > 0)
                readRequest(client);
        }
    });
    return {};
}

void Listener::setClientTimeout(std::chrono::milliseconds timeout)
{
    m_state->clientTimeout = timeout;
}

} // namespace sd::instance
