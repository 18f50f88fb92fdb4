#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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

// A socket descriptor, closed with its owner.
class Descriptor final
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::optional<sockaddr_un> socketAddress(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address = {};
    if (encoded.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), encoded.size());
    return address;
}

bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd entry = {fd, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, millisecondsLeft(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Blocks: a later start decides before it has a window, and a command line has
// none. Plain sockets rather than Qt's network module, which would be loaded
// on every start for this alone.
std::optional<SingleInstance::Answer> exchange(const QString& socketPath, const QByteArray& line,
                                               const QDeadlineTimer& deadline)
{
    const std::optional<sockaddr_un> address = socketAddress(socketPath);
    if (!address)
        return std::nullopt;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return std::nullopt;
    // A listener that does not accept fills its backlog: then the connection
    // waits its turn, as long as patience lasts.
    while (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) !=
           0) {
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired())
            return std::nullopt;
        ::poll(nullptr, 0, 10);
    }
    for (qsizetype sent = 0; sent < line.size();) {
        if (!waitFor(socket.get(), POLLOUT, deadline))
            return std::nullopt;
        const ssize_t count =
            ::send(socket.get(), line.constData() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno != EAGAIN && errno != EINTR)
            return std::nullopt;
        sent += std::max<ssize_t>(count, 0);
    }
    QByteArray received;
    while (!received.contains('\n')) {
        if (received.size() >= SingleInstance::MaxLine || !waitFor(socket.get(), POLLIN, deadline))
            return std::nullopt;
        char buffer[SingleInstance::MaxLine];
        const ssize_t count =
            ::recv(socket.get(), buffer, SingleInstance::MaxLine - received.size(), 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
            return std::nullopt;
        received.append(buffer, std::max<ssize_t>(count, 0));
    }
    return parsedAnswer(received.left(received.indexOf('\n') + 1));
}

} // namespace

// One later start, connected; it is hung up on once it has its answer, after a
// line too long, or when it has not sent its request in time.
class SingleInstance::Client final : public QObject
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

SingleInstance::SingleInstance(const QString& directory, const QString& key, QObject* parent)
    : QObject(parent), m_directory(directory), m_socketPath(pathIn(directory, key, ".socket")),
      m_lock(pathIn(directory, key, ".lock")), m_clientTimeout(DefaultClientTimeout)
{
    // Held for the whole run: only a lock whose process has gone is stale.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_listener >= 0) {
        // Later starts find no socket rather than one nobody listens on.
        ::unlink(QFile::encodeName(m_socketPath).constData());
        ::close(m_listener);
    }
}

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
    const QByteArray path = QFile::encodeName(m_socketPath);
    // A socket left by an instance that crashed would keep the name taken.
    ::unlink(path.constData());
    const std::optional<sockaddr_un> address = socketAddress(m_socketPath);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Others cannot reach into the user's own directory; the mode says so too.
    const bool listening =
        address && fd >= 0 &&
        ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
        ::chmod(path.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 16) == 0;
    if (!listening) {
        const QString reason = address ? QString::fromLocal8Bit(std::strerror(errno))
                                       //: On the terminal, after a path: why later starts
                                       //: cannot reach the window
                                       : tr("the path is too long for a socket");
        //: On the terminal; %1 is the system's reason
        qWarning("shutdown-timer: %s",
                 qPrintable(tr("later starts cannot reach this window: %1")
                                .arg(QStringLiteral("%1: %2").arg(m_socketPath, reason))));
        if (fd >= 0)
            ::close(fd);
        return;
    }
    m_listener = fd;
    auto* incoming = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(incoming, &QSocketNotifier::activated, this, &SingleInstance::acceptClients);
}

void SingleInstance::acceptClients()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        auto* client = new Client(fd, this);
        QTimer::singleShot(m_clientTimeout, client, [client] { client->hangUp(); });
        connect(&client->readable(), &QSocketNotifier::activated, client,
                [this, client] { readRequest(client); });
    }
}

void SingleInstance::readRequest(Client* client)
{
    // Never more than one line is held for a client.
    char buffer[MaxLine];
    const ssize_t count = ::recv(client->fd(), buffer, MaxLine - client->received.size(), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (count <= 0) {
        client->hangUp();
        return;
    }
    client->received.append(buffer, count);
    const qsizetype end = client->received.indexOf('\n');
    if (end < 0) {
        // The buffer is full and holds no line end: longer than any request.
        if (client->received.size() >= MaxLine)
            client->hangUp();
        return;
    }
    // One request for each connection; whatever follows it is not read.
    client->readable().setEnabled(false);
    const QByteArray reply = answerLine(answer(parsedRequest(client->received.left(end))));
    ::send(client->fd(), reply.constData(), reply.size(), MSG_NOSIGNAL);
    client->hangUp();
}

SingleInstance::Answer SingleInstance::answer(const Request& request)
{
    if (request.verb.isEmpty())
        //: Sent back to a later start, which shows it on the terminal
        return {false, tr("empty request").toUtf8()};
    if (request.verb == RaiseVerb) {
        emit raiseRequested();
        return {true, {}};
    }
    if (m_handler) {
        if (std::optional<Answer> answer = m_handler(request))
            return *answer;
    }
    //: Sent back to a later start, which shows it on the terminal; %1 is what it asked, as
    //: arm or stop
    return {false, tr("unknown request: %1").arg(QString::fromUtf8(request.verb)).toUtf8()};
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
    for (QChar& c : display) {
        const bool safe = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                          (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
        if (!safe)
            c = u'_';
    }
    return QStringLiteral("shutdown-timer-%1-%2").arg(QString::number(::getuid()), display);
}

} // namespace sd
