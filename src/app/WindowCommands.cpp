#include "WindowCommands.h"

#include "countdown/Countdown.h"
#include "countdown/rules/CommandTime.h"
#include "countdown/rules/TriggerText.h"
#include "platform/clock/DateServices.h"

#include <QCoreApplication>
#include <cstdio>

namespace sd {

WindowCommands::WindowCommands(Countdown& countdown, const DateServices& dates)
    : m_countdown(countdown), m_dates(dates)
{
}

std::optional<WindowCommands::Reply> WindowCommands::answer(const QByteArray& verb,
                                                            const QByteArray& arguments)
{
    if (verb == WindowVerb::Arm) {
        const ArmArguments given = readArmArguments(arguments);
        const std::optional<UtcTime> moment = parseInstantText(given.moment.toStdString());
        if (!moment)
            //: Sent back to the later start that asked, which shows it on the terminal; %1
            //: is what it gave for the moment
            return Reply{false, tr("not a moment: %1").arg(printable(arguments)).toUtf8()};
        if (const std::optional<QByteArray> refusal = arm(*moment, given.action))
            return Reply{false, *refusal};
        return Reply{true, status()};
    }
    if (verb == WindowVerb::Wait) {
        const auto given = readTriggerRequest(arguments.toStdString());
        if (!given)
            //: Sent back to the later start that asked, which shows it on the terminal; %1
            //: is what it gave for the trigger
            return Reply{false, tr("not a trigger: %1").arg(printable(arguments)).toUtf8()};
        if (const std::optional<QByteArray> refusal = wait(given->first, given->second))
            return Reply{false, *refusal};
        return Reply{true, status()};
    }
    if (verb == WindowVerb::Stop) {
        m_countdown.disarm();
        return Reply{true, status()};
    }
    if (verb == WindowVerb::Status)
        return Reply{true, status()};
    return std::nullopt;
}

int WindowCommands::carryOut(const Command& command)
{
    if (command.kind != Command::Kind::Arm && command.kind != Command::Kind::Wait)
        return ExitStatus::Done;
    // The window may have taken long enough to open for a moment close ahead
    // to have passed, or the program waited for to have ended.
    const std::optional<QByteArray> refusal = command.kind == Command::Kind::Arm
                                                  ? arm(command.moment, command.action)
                                                  : wait(command.trigger, command.action);
    if (refusal) {
        std::fprintf(stderr, "shutdown-timer: %s\n", refusal->constData());
        std::fflush(stderr);
        return ExitStatus::Refused;
    }
    // The state line, in English as --status prints it.
    std::printf("%s\n", status().constData());
    std::fflush(stdout);
    return ExitStatus::Done;
}

std::optional<QByteArray> WindowCommands::arm(UtcTime moment, PowerAction action)
{
    if (m_countdown.isRequested())
        //: Sent back to the later start that asked, which shows it on the terminal
        return tr("too late: the computer is already shutting down").toUtf8();
    if (moment <= m_dates.now())
        //: Sent back to the later start that asked, which shows it on the terminal; %1
        //: is the moment, as 2026-12-24 18:00:00
        return tr("that moment has passed: %1")
            .arg(QString::fromStdString(momentText(m_dates.wallAt(moment))))
            .toUtf8();
    m_countdown.armAt(moment, action);
    return std::nullopt;
}

std::optional<QByteArray> WindowCommands::wait(const Trigger& trigger, PowerAction action)
{
    if (m_countdown.isRequested())
        return tr("too late: the computer is already shutting down").toUtf8();
    if (QString why; !m_countdown.armWhen(trigger, action, &why))
        return why.toUtf8();
    return std::nullopt;
}

QByteArray WindowCommands::status() const
{
    if (!m_countdown.isArmed())
        return QByteArray::fromStdString(idleLine());
    if (m_countdown.isWaiting())
        return QByteArray::fromStdString(waitingLine(m_countdown.action(), m_countdown.trigger(),
                                                     m_countdown.readWaitProgress()));
    const UtcTime moment = m_countdown.moment();
    const WallTime wall = m_dates.wallAt(moment);
    if (m_countdown.isRequested())
        return QByteArray::fromStdString(requestedLine(m_countdown.action(), wall));
    if (const std::optional<Countdown::Failure>& failure = m_countdown.failure())
        return QByteArray::fromStdString(
            failure->accepted
                ? failedLine(m_countdown.action(), wall, Countdown::TakesEffectWithin)
                : refusedLine(m_countdown.action(), wall, failure->reason.toStdString()));
    if (m_countdown.hasMissed())
        return QByteArray::fromStdString(passedLine(m_countdown.action(), wall));
    return QByteArray::fromStdString(armedLine(m_countdown.action(), wall, moment - m_dates.now()));
}

} // namespace sd
