#include "WindowCommands.h"

#include "countdown/Unit1.h"
#include "countdown/rules/CommandTime.h"
#include "platform/clock/DateServices.h"

#include <QPushButton>
#include <cstdio>

namespace sd {

WindowCommands::WindowCommands(TFShutDown& window, const DateServices& dates)
    : m_window(window), m_dates(dates)
{
}

std::optional<WindowCommands::Reply> WindowCommands::answer(const QByteArray& verb,
                                                            const QByteArray& arguments)
{
    if (verb == WindowVerb::Arm) {
        const std::optional<WallTime> moment = parseMomentText(arguments.toStdString());
        if (!moment)
            //: Sent back to the later start that asked, which shows it on the terminal; %1
            //: is what it gave for the moment
            return Reply{false, tr("not a moment: %1").arg(QString::fromUtf8(arguments)).toUtf8()};
        m_window.ArmAt(fromWallTime(*moment));
        return Reply{true, status()};
    }
    if (verb == WindowVerb::Stop) {
        // As the button: enabled only while armed.
        m_window.BStop->click();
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
    m_window.ArmAt(fromWallTime(command.moment));
    // The state line, in English as --status prints it.
    std::printf("%s\n", status().constData());
    std::fflush(stdout);
}

QByteArray WindowCommands::status() const
{
    if (!CountdownRunning)
        return QByteArray::fromStdString(idleLine());
    const TDateTime moment = m_window.ReadShutdownMoment();
    const auto left = m_dates.utcFromLocal(moment) - m_dates.now();
    return QByteArray::fromStdString(armedLine(toWallTime(moment), left));
}

} // namespace sd
