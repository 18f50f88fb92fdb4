#include "platform/watch/ProcessEnd.h"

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

} // namespace sd
