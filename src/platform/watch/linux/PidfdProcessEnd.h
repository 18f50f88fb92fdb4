// The end of other processes, each seen through a process descriptor
// (pidfd_open, Linux 5.3) that the event loop watches: it becomes readable
// as the process ends.
#pragma once

#include "platform/watch/ProcessEnd.h"

#include <QSocketNotifier>
#include <map>
#include <memory>

namespace sd {

class PidfdProcessEnd final : public ProcessEnd
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PidfdProcessEnd)
public:
    using ProcessEnd::ProcessEnd;
    ~PidfdProcessEnd() override;

    bool watch(const QList<qint64>& pids, QString* why) override;
    void stopWatching() override;

private:
    void onEnded(qint64 pid);

    // Each watched process that has not ended, by its id.
    std::map<qint64, std::unique_ptr<QSocketNotifier>> m_watched;
};

} // namespace sd
