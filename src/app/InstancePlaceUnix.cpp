#include "InstancePlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace sd::instance {

namespace {

enum class Kind
{
    File,
    Socket
};

QString lstatError(const QString& path)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

QString distrustDirectory(const QString& directory)
{
    if (directory.isEmpty())
        //: Why the program does not look for a window it already has open (on the terminal)
        return QCoreApplication::translate("sd::SingleInstance", "XDG_RUNTIME_DIR is not set");
    struct stat status = {};
    if (::lstat(QFile::encodeName(directory).constData(), &status) != 0)
        return lstatError(directory);
    if (S_ISLNK(status.st_mode))
        //: %1 is a path
        return QCoreApplication::translate("sd::SingleInstance", "%1 is a symbolic link")
            .arg(directory);
    if (!S_ISDIR(status.st_mode))
        //: %1 is a path
        return QCoreApplication::translate("sd::SingleInstance", "%1 is not a directory")
            .arg(directory);
    if (status.st_uid != ::getuid())
        //: %1 is a path, %2 a user's number
        return QCoreApplication::translate("sd::SingleInstance", "%1 belongs to user %2")
            .arg(directory)
            .arg(status.st_uid);
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QCoreApplication::translate("sd::SingleInstance",
                                           "%1 is open to other users (mode %2)")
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
        //: %1 is a path
        return QCoreApplication::translate("sd::SingleInstance", "%1 is a symbolic link").arg(path);
    if (status.st_uid != ::getuid())
        //: %1 is a path, %2 a user's number
        return QCoreApplication::translate("sd::SingleInstance", "%1 belongs to user %2")
            .arg(path)
            .arg(status.st_uid);
    if (kind == Kind::Socket ? !S_ISSOCK(status.st_mode) : !S_ISREG(status.st_mode))
        return kind == Kind::Socket
                   ? QCoreApplication::translate("sd::SingleInstance", "%1 is not a socket")
                         .arg(path)
                   : QCoreApplication::translate("sd::SingleInstance", "%1 is not a file")
                         .arg(path);
    return {};
}

} // namespace

struct SessionLock::State
{
    explicit State(const QString& path) : file(path) {}
    QLockFile file;
};

SessionLock::SessionLock(const QString& directory, const QString& key)
    : m_state(std::make_unique<State>(QDir(directory).filePath(key + QLatin1String(".lock"))))
{
    // Held for the whole run: only a lock whose process has gone is stale.
    m_state->file.setStaleLockTime(0);
}

SessionLock::~SessionLock() = default;

SessionLock::Outcome SessionLock::tryLock(std::chrono::milliseconds wait, QString*)
{
    if (m_state->file.tryLock(wait))
        return Outcome::Taken;
    return m_state->file.error() == QLockFile::LockFailedError ? Outcome::Held : Outcome::Failed;
}

QString SessionLock::name() const
{
    return m_state->file.fileName();
}

QString serverName(const QString& directory, const QString& key)
{
    return QDir(directory).filePath(key + QLatin1String(".socket"));
}

QString distrustPlaces(const QString& directory, const QString& lock, const QString& server)
{
    QString distrust = distrustDirectory(directory);
    if (distrust.isEmpty())
        distrust = distrustEntry(lock, Kind::File);
    if (distrust.isEmpty())
        distrust = distrustEntry(server, Kind::Socket);
    return distrust;
}

QString distrustServer(const QString& directory, const QString& server)
{
    QString distrust = distrustDirectory(directory);
    if (distrust.isEmpty())
        distrust = distrustEntry(server, Kind::Socket);
    return distrust;
}

QString sessionDirectory()
{
    // Never a shared directory such as /tmp, where another user could have
    // put a lock and a socket of this name.
    return qEnvironmentVariable("XDG_RUNTIME_DIR");
}

QString sessionKey()
{
    // One window for each login session, as the session bus has one: every
    // start of the user reaches it, whatever display it sees (":0", ":0.0", a
    // Wayland one) or none at all (ssh, cron).
    return QStringLiteral("shutdown-timer-%1").arg(QString::number(::getuid()));
}

} // namespace sd::instance
