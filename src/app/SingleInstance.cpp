#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace sd {

using namespace std::chrono_literals;

namespace {

constexpr auto AttemptWait = 100ms;
// A later start of ours sends its request as soon as it is connected.
constexpr auto DefaultClientTimeout = 2s;

enum class Kind
{
    File,
    Socket
};

QString pathIn(const QString& directory, const QString& key, const char* suffix)
{
    return QDir(directory).filePath(key + QLatin1String(suffix));
}

QString lstatError(const QString& path)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

// Why another user could have put or be reading what is found at these
// places; empty when only this user can.
QString distrustDirectory(const QString& directory)
{
    if (directory.isEmpty())
        //: Why the program does not look for a window it already has open (on the terminal)
        return SingleInstance::tr("XDG_RUNTIME_DIR is not set");
    struct stat status = {};
    if (::lstat(QFile::encodeName(directory).constData(), &status) != 0)
        return lstatError(directory);
    if (S_ISLNK(status.st_mode))
        //: %1 is a path
        return SingleInstance::tr("%1 is a symbolic link").arg(directory);
    if (!S_ISDIR(status.st_mode))
        //: %1 is a path
        return SingleInstance::tr("%1 is not a directory").arg(directory);
    if (status.st_uid != ::getuid())
        //: %1 is a path, %2 a user's number
        return SingleInstance::tr("%1 belongs to user %2").arg(directory).arg(status.st_uid);
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        //: %1 is a folder's path, %2 its permissions in octal, as 0755
        return SingleInstance::tr("%1 is open to other users (mode %2)")
            .arg(directory)
            .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return {};
}

QString distrustEntry(const QString& path, Kind kind)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? QString() : lstatError(path);
    if (S_ISLNK(status.st_mode))
        return SingleInstance::tr("%1 is a symbolic link").arg(path);
    if (status.st_uid != ::getuid())
        return SingleInstance::tr("%1 belongs to user %2").arg(path).arg(status.st_uid);
    if (kind == Kind::Socket && !S_ISSOCK(status.st_mode))
        //: %1 is a path
        return SingleInstance::tr("%1 is not a socket").arg(path);
    if (kind == Kind::File && !S_ISREG(status.st_mode))
        //: %1 is a path
        return SingleInstance::tr("%1 is not a file").arg(path);
    return {};
}

QByteArray folded(QByteArray text, qsizetype limit)
{
    text.replace('\n', ' ').replace('\r', ' ');
    text.truncate(limit);
    return text;
}

std::optional<QByteArray> requestLine(const SingleInstance::Request& request)
{
    QByteArray line = request.verb;
    if (!request.arguments.isEmpty())
        line += ' ' + request.arguments;
    if (request.verb.isEmpty() || line.contains('\n') || line.size() >= SingleInstance::MaxLine)
        return std::nullopt;
    return line + '\n';
}

SingleInstance::Request parsedRequest(const QByteArray& line)
{
    const qsizetype space = line.indexOf(' ');
    if (space < 0)
        return {line, {}};
    return {line.left(space), line.mid(space + 1)};
}

QByteArray answerLine(const SingleInstance::Answer& answer)
{
    QByteArray line = answer.ok ? "ok" : "error";
    if (!answer.text.isEmpty())
        line += ' ' + folded(answer.text, SingleInstance::MaxLine - line.size() - 2);
    return line + '\n';
}

std::optional<SingleInstance::Answer> parsedAnswer(QByteArray line)
{
    if (!line.endsWith('\n'))
        return std::nullopt;
    line.chop(1);
    for (const bool ok : {true, false}) {
        const QByteArray word = ok ? "ok" : "error";
        if (line == word)
            return SingleInstance::Answer{ok, {}};
        if (line.startsWith(word + ' '))
            return SingleInstance::Answer{ok, line.mid(word.size() + 1)};
    }
    return std::nullopt;
}

int millisecondsLeft(const QDeadlineTimer& deadline)
{
    return static_cast<int>(deadline.remainingTime());
}

void drop(QLocalSocket* client)
{
    client->abort();
    client->deleteLater();
}

// Blocks: a later start decides before it has a window, and a command line has none.
std::optional<SingleInstance::Answer> exchange(const QString& socketPath, const QByteArray& line,
                                               const QDeadlineTimer& deadline)
{
    QLocalSocket socket;
    socket.setReadBufferSize(SingleInstance::MaxLine);
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(millisecondsLeft(deadline)))
        return std::nullopt;
    socket.write(line);
    socket.flush();
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() >= SingleInstance::MaxLine ||
            !socket.waitForReadyRead(millisecondsLeft(deadline)))
            return std::nullopt;
    }
    return parsedAnswer(socket.readLine(SingleInstance::MaxLine + 1));
}

} // namespace

SingleInstance::SingleInstance(const QString& directory, const QString& key, QObject* parent)
    : QObject(parent), m_directory(directory), m_socketPath(pathIn(directory, key, ".socket")),
      m_lock(pathIn(directory, key, ".lock")), m_clientTimeout(DefaultClientTimeout)
{
    // Held for the whole run: only a lock whose process has gone is stale.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptClients);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds patience)
{
    QString distrust = distrustDirectory(m_directory);
    if (distrust.isEmpty())
        distrust = distrustEntry(m_lock.fileName(), Kind::File);
    if (distrust.isEmpty())
        distrust = distrustEntry(m_socketPath, Kind::Socket);
    if (!distrust.isEmpty()) {
        //: On the terminal; %1 says why
        qWarning("shutdown-timer: %s",
                 qPrintable(tr("not checking for another window: %1").arg(distrust)));
        return Claim::Unguarded;
    }

    // The other instance may be between taking the lock and listening, or may
    // just have ended: try both ways until one works.
    const QByteArray raise = *requestLine({RaiseVerb, {}});
    const QDeadlineTimer deadline(patience);
    do {
        if (m_lock.tryLock(AttemptWait)) {
            listen();
            return Claim::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            //: On the terminal; %1 is the path of a lock file
            qWarning("shutdown-timer: %s",
                     qPrintable(tr("not checking for another window: cannot create %1")
                                    .arg(m_lock.fileName())));
            return Claim::Unguarded;
        }
        if (exchange(m_socketPath, raise, deadline))
            return Claim::OtherRuns;
    } while (!deadline.hasExpired());
    // A frozen instance, or something else that holds the lock: the user still
    // gets a window.
    //: On the terminal; %1 is the path of a lock file
    qWarning("shutdown-timer: %s",
             qPrintable(tr("another window holds %1 but does not answer; opening one more")
                            .arg(m_lock.fileName())));
    return Claim::Unguarded;
}

void SingleInstance::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void SingleInstance::setClientTimeout(std::chrono::milliseconds timeout)
{
    m_clientTimeout = timeout;
}

std::optional<SingleInstance::Answer> SingleInstance::send(const QString& directory,
                                                           const QString& key,
                                                           const Request& request,
                                                           std::chrono::milliseconds patience)
{
    const QString socketPath = pathIn(directory, key, ".socket");
    if (!distrustDirectory(directory).isEmpty() ||
        !distrustEntry(socketPath, Kind::Socket).isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> line = requestLine(request);
    if (!line)
        return std::nullopt;
    return exchange(socketPath, *line, QDeadlineTimer(patience));
}

void SingleInstance::listen()
{
    // A socket left by an instance that crashed would keep the name taken.
    QLocalServer::removeServer(m_socketPath);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketPath))
        //: On the terminal; %1 is the system's reason
        qWarning("shutdown-timer: %s",
                 qPrintable(
                     tr("later starts cannot reach this window: %1").arg(m_server.errorString())));
}

void SingleInstance::acceptClients()
{
    while (QLocalSocket* client = m_server.nextPendingConnection()) {
        // Never more than one line is held for a client.
        client->setReadBufferSize(MaxLine);
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        auto* timeout = new QTimer(client);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, client, [client] { drop(client); });
        timeout->start(m_clientTimeout);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { readRequest(client); });
        if (client->bytesAvailable() > 0)
            readRequest(client);
    }
}

void SingleInstance::readRequest(QLocalSocket* client)
{
    if (!client->canReadLine()) {
        // The buffer is full and holds no line end: longer than any request.
        if (client->bytesAvailable() >= MaxLine) {
            client->disconnect(this);
            drop(client);
        }
        return;
    }
    // One request for each connection; whatever follows it is not read.
    client->disconnect(this);
    QByteArray line = client->readLine(MaxLine + 1);
    if (!line.endsWith('\n')) {
        drop(client);
        return;
    }
    line.chop(1);
    client->write(answerLine(answer(parsedRequest(line))));
    client->disconnectFromServer();
}

SingleInstance::Answer SingleInstance::answer(const Request& request)
{
    if (request.verb.isEmpty())
        return {false, "empty request"};
    if (request.verb == RaiseVerb) {
        emit raiseRequested();
        return {true, {}};
    }
    if (m_handler) {
        if (std::optional<Answer> answer = m_handler(request))
            return *answer;
    }
    return {false, "unknown request: " + request.verb};
}

QString SingleInstance::sessionDirectory()
{
    // Never a shared directory such as /tmp, where another user could have
    // put a lock and a socket of this name.
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
}

QString SingleInstance::sessionKey()
{
    // The same user on two displays has two sessions, and two windows.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]"));
    display.replace(unsafe, QStringLiteral("_"));
    return QStringLiteral("shutdown-timer-%1-%2").arg(QString::number(::getuid()), display);
}

} // namespace sd
