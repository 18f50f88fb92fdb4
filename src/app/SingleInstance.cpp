#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace sd {

using namespace std::chrono_literals;

namespace {

constexpr auto AttemptWait = 100ms;
constexpr QByteArrayView RaiseRequest = "raise\n";

QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& directory, const QString& key, QObject* parent)
    : QObject(parent), m_socketPath(QDir(directory).filePath(key + QStringLiteral(".socket"))),
      m_lock(QDir(directory).filePath(key + QStringLiteral(".lock")))
{
    // Held for the whole run: only a lock whose process has gone is stale.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine() && socket->readLine() == RaiseRequest)
                    emit raiseRequested();
            });
        }
    });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(std::chrono::milliseconds patience)
{
    // The other instance may be between taking the lock and listening, or may
    // just have ended: try both ways until one works.
    const QDeadlineTimer deadline(patience);
    do {
        if (m_lock.tryLock(AttemptWait))
            return listen();
        if (askToRaise())
            return false;
    } while (!deadline.hasExpired());
    // A running instance that answers nothing for this long is hung; the user
    // still gets a window.
    qWarning("shutdown-timer: another instance holds %s but does not answer",
             qPrintable(m_lock.fileName()));
    return true;
}

bool SingleInstance::listen()
{
    // A socket left by an instance that crashed would keep the name taken.
    QLocalServer::removeServer(m_socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketPath))
        qWarning("shutdown-timer: later starts cannot reach this window: %s",
                 qPrintable(m_server.errorString()));
    return true;
}

bool SingleInstance::askToRaise()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(static_cast<int>(AttemptWait.count())))
        return false;
    socket.write(RaiseRequest.data(), RaiseRequest.size());
    if (!socket.waitForBytesWritten(static_cast<int>(AttemptWait.count())))
        return false;
    socket.disconnectFromServer();
    return true;
}

QString SingleInstance::sessionDirectory()
{
    QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        directory = QDir::tempPath();
    return directory;
}

QString SingleInstance::sessionKey()
{
    // The same user on two displays has two sessions, and two windows.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    display.replace(unsafe, QStringLiteral("_"));
    return QStringLiteral("shutdown-timer-%1-%2").arg(userId(), display);
}

} // namespace sd
