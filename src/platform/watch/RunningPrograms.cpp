#include "platform/watch/ProcessEnd.h"

#include <QCoreApplication>
#include <algorithm>

namespace sd {

void sortForChoosing(QList<RunningProgram>& programs)
{
    std::sort(programs.begin(), programs.end(),
              [](const RunningProgram& a, const RunningProgram& b) {
                  if (a.windowTitle.isEmpty() != b.windowTitle.isEmpty())
                      return b.windowTitle.isEmpty();
                  if (const int byName = a.name.compare(b.name, Qt::CaseInsensitive); byName != 0)
                      return byName < 0;
                  return a.pid < b.pid;
              });
}

QString ProcessEnd::refusalOf(qint64 pid, qint64 largest)
{
    if (pid > largest)
        //: Why the countdown cannot wait for a program's end; %1 is a number no process can have
        return QCoreApplication::translate("sd::ProcessEnd", "No process %1 runs.").arg(pid);
    if (pid == QCoreApplication::applicationPid())
        //: Why the countdown cannot wait for a program's end; %1 is this program's process number
        return QCoreApplication::translate("sd::ProcessEnd", "Process %1 is Shut Down itself.")
            .arg(pid);
    return {};
}

} // namespace sd
