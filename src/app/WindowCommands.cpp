#include "WindowCommands.h"

#include "countdown/Countdown.h"
#include "countdown/rules/CommandTime.h"
#include "platform/clock/DateServices.h"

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
        const ArmArguments arm = readArmArguments(arguments);
        const std::optional<WallTime> moment = parseMomentText(arm.moment.toStdString());
        if (!moment)
            //: Sent back to the later start that asked, which shows it on the terminal; %1
            //: is what it gave for the moment
            return Reply{false, tr("not a moment: %1").arg(QString::fromUtf8(arguments)).toUtf8()};
        m_countdown.armAt(m_dates.utcFromLocal(fromWallTime(*moment)), arm.action);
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

void WindowCommands::carryOut(const Command& command)
{
    if (command.kind != Command::Kind::Arm)
        return;
    m_countdown.armAt(m_dates.utcFromLocal(fromWallTime(command.moment)), command.action);
    // The state line, in English as --status prints it.
    std::printf("%s\n", status().constData());
    std::fflush(stdout);
}

QByteArray WindowCommands::status() const
{
    if (!m_countdown.isArmed())
        return QByteArray::fromStdString(idleLine());
    const UtcTime moment = m_countdown.moment();
    return QByteArray::fromStdString(
        armedLine(m_countdown.action(), m_dates.wallAt(moment), moment - m_dates.now()));
}

} // namespace sd
