// The person's own processes as /proc shows them, and the names people know
// them by.
#pragma once

#include "platform/watch/ProcessEnd.h"

#include <QHash>
#include <QList>
#include <QString>

namespace sd {

// The name a program goes by: its executable's file name, or the name the
// process gave itself (comm, which the kernel cuts to 15 characters) where
// that is not the start of the executable's: a script's own name rather
// than its interpreter's, a renamed process.
QString programName(const QString& comm, const QString& executable);

// The processes of this user under procDir (a /proc), but this one, with
// their names and no window titles, in no order. Kernel threads and processes
// that have ended are left out.
QList<RunningProgram> ownProcesses(const QString& procDir = QStringLiteral("/proc"));

// The programs with their window titles, those with one first, then by name.
QList<RunningProgram> sortedWithTitles(QList<RunningProgram> programs,
                                       const QHash<qint64, QString>& titles);

} // namespace sd
