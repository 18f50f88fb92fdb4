// The end of a program named, not chosen by its process: every process of
// the person's that runs it, those that start after Go too. A script that
// starts one download after another has ended once none of its downloads has
// run for a short grace, which bridges the step from one to the next.
#pragma once

#include "platform/core/DateTime.h"

#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace sd {

class NamedProgramEnd final
{
public:
    // How long none of the program's processes may have run before it has ended.
    static constexpr std::chrono::seconds Grace{10};

    // The person's processes that run the program of that name.
    using Lister = std::function<QList<qint64>(const QString& name)>;

    NamedProgramEnd(QString name, Lister lister);

    // Looks for the program's processes, at most once a second; true once,
    // when none has run for Grace by now.
    bool look(UtcTime now);

private:
    QString m_name;
    Lister m_lister;
    std::optional<UtcTime> m_noneSince;
    bool m_ended = false;
};

} // namespace sd
