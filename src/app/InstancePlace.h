// Where the one-window guard keeps its lock and listens, and what makes that
// place the user's own: a private directory and a Unix socket in it, or a
// named pipe that only the user can reach. One source file per platform.
#pragma once

#include <QDir>
#include <QString>
#include <QtGlobal>

namespace sd::instance {

// The lock file, in directory.
inline QString lockPath(const QString& directory, const QString& key)
{
    return QDir(directory).filePath(key + QLatin1String(".lock"));
}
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
