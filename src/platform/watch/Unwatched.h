// Where the desktop offers nothing to watch: nothing is offered, and the
// program says so rather than wait for what it cannot see.
#pragma once

#include "platform/watch/InputIdle.h"
#include "platform/watch/ProcessEnd.h"

#include <utility>

namespace sd {

class NoInputIdle final : public InputIdle
{
    Q_OBJECT
public:
    using InputIdle::InputIdle;

    bool isAvailable() const override { return false; }
    QString unavailableReason() const override { return notOfferedReason(); }
    // Why waiting for idleness cannot be offered where nothing says how long.
    static QString notOfferedReason();
    std::optional<std::chrono::milliseconds> idleTime() const override { return std::nullopt; }
    void refresh() override {}
};

class NoProcessEnd final : public ProcessEnd
{
    Q_OBJECT
public:
    // reason: why no program's end can be watched, as the one who made it says.
    explicit NoProcessEnd(QString reason, QObject* parent = nullptr)
        : ProcessEnd(parent), m_reason(std::move(reason))
    {
    }

    bool watch(const QList<qint64>& pids, QString* why) override;
    void stopWatching() override {}

private:
    const QString m_reason;
};

} // namespace sd
