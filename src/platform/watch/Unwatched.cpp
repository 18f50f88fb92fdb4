// Where the platform has no source: nothing is offered, and the program
// says so rather than wait for what it cannot see.
#include "platform/watch/InputIdle.h"
#include "platform/watch/NetworkTraffic.h"
#include "platform/watch/ProcessEnd.h"

namespace sd {
namespace {

class NoInputIdle final : public InputIdle
{
public:
    bool isAvailable() const override { return false; }
    QString unavailableReason() const override
    {
        return QStringLiteral("This desktop does not say how long it has been idle.");
    }
    std::optional<std::chrono::milliseconds> idleTime() const override { return std::nullopt; }
    void refresh() override {}
};

class NoProcessEnd final : public ProcessEnd
{
public:
    bool watch(const QList<qint64>&, QString* why) override
    {
        if (why)
            *why = QStringLiteral("Programs cannot be watched here.");
        return false;
    }
    void stopWatching() override {}
};

} // namespace

std::unique_ptr<InputIdle> createSystemInputIdle()
{
    return std::make_unique<NoInputIdle>();
}

QList<RunningProgram> runningPrograms()
{
    return {};
}

QList<qint64> processesNamed(const QString&)
{
    return {};
}

std::unique_ptr<ProcessEnd> createSystemProcessEnd()
{
    return std::make_unique<NoProcessEnd>();
}

ReceivedBytes readReceivedBytes()
{
    return {std::nullopt, QStringLiteral("The network's counters cannot be read here.")};
}

} // namespace sd
