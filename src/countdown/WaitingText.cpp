#include "WaitingText.h"

#include "countdown/Countdown.h"
#include "platform/text/ActionText.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace sd {

namespace {

using namespace std::chrono_literals;

// Whole minutes as they are, others to a tenth: "30", "1.5".
QString minutesText(std::chrono::milliseconds span, bool down)
{
    const double minutes = double(span.count()) / 60000.0;
    if (down)
        return QLocale().toString(std::floor(minutes), 'f', 0);
    if (minutes == std::floor(minutes))
        return QLocale().toString(minutes, 'f', 0);
    return QLocale().toString(minutes, 'f', 1);
}

} // namespace

QString endedTitle(const Countdown& countdown)
{
    const std::optional<Countdown::Failure>& failure = countdown.failure();
    if (!failure) {
        if (!countdown.hasMissed())
            return {};
        //: Bold, in place of "Your computer will shut down for:" once the moment has gone by
        //: without a request (set back past, or the clock moved on); it must wrap into three
        //: short lines (87 pixels wide)
        return QCoreApplication::translate("sd::WaitingText", "Passed: nothing will happen");
    }
    if (failure->accepted)
        //: Bold, in place of "Your computer will shut down for:" once the system accepted the
        //: request and nothing happened; it must wrap into three short lines (87 pixels wide)
        return QCoreApplication::translate("sd::WaitingText", "Not done: nothing more will happen");
    //: Bold, in place of "Your computer will shut down for:" once the system refused the
    //: request; it must wrap into three short lines (87 pixels wide)
    return QCoreApplication::translate("sd::WaitingText", "Refused: nothing more will happen");
}

QString waitingTitle(TriggerKind kind)
{
    switch (kind) {
    case TriggerKind::Idle:
        //: Bold, above how long the computer has been idle; it must wrap into three short lines
        //: (87 pixels wide)
        return QCoreApplication::translate("sd::WaitingText",
                                           "Waiting for the computer to be idle:");
    case TriggerKind::ProgramEnd:
        //: Bold, above the name of the program waited for; it must wrap into three short lines
        //: (87 pixels wide)
        return QCoreApplication::translate("sd::WaitingText", "Waiting for the program to end:");
    case TriggerKind::NetworkQuiet:
        //: Bold, above the network's traffic; it must wrap into three short lines (87 pixels wide)
        return QCoreApplication::translate("sd::WaitingText",
                                           "Waiting for the network to go quiet:");
    case TriggerKind::Time:
        break;
    }
    return {};
}

QString waitingProgress(const Countdown& countdown)
{
    const Trigger& trigger = countdown.trigger();
    switch (trigger.kind) {
    case TriggerKind::Idle:
        if (!countdown.waitProgress())
            //: Where the minutes idle were, while the desktop does not say them (its idle
            //: monitor has gone)
            return QCoreApplication::translate("sd::WaitingText", "The idle time cannot be read");
        //: How long the computer has been idle: %1 of the %2 minutes chosen
        return QCoreApplication::translate("sd::WaitingText", "Idle for %1 of %2 min")
            .arg(minutesText(*countdown.waitProgress(), true), minutesText(trigger.span, false));
    case TriggerKind::NetworkQuiet: {
        const std::optional<double> rate = countdown.receivedRate();
        //: The network's received traffic now; %1 is a number of kibibytes a second
        const QString received =
            QCoreApplication::translate("sd::WaitingText", "%1 KiB/s")
                .arg(rate ? QLocale().toString(*rate / 1024.0, 'f', 1) : QStringLiteral("–"));
        //: How long the network has been quiet: %1 of the %2 minutes chosen
        return received + u'\n' +
               QCoreApplication::translate("sd::WaitingText", "Quiet for %1 of %2 min")
                   .arg(minutesText(countdown.waitProgress().value_or(0ms), true),
                        minutesText(trigger.span, false));
    }
    case TriggerKind::ProgramEnd:
        if (trigger.pid > 0 && trigger.program.empty())
            //: The program waited for, known only by its process id %1
            return QCoreApplication::translate("sd::WaitingText", "Process %1").arg(trigger.pid);
        return QString::fromStdString(trigger.program);
    case TriggerKind::Time:
        break;
    }
    return {};
}

QString waitingSummary(PowerAction action, TriggerKind kind)
{
    const QString noun = actionNoun(action);
    switch (kind) {
    case TriggerKind::Idle:
        //: In the tray icon's tooltip; %1 is the action, as "Shutdown"
        return QCoreApplication::translate("sd::WaitingText", "%1 when the computer is idle")
            .arg(noun);
    case TriggerKind::ProgramEnd:
        //: In the tray icon's tooltip; %1 is the action, as "Shutdown"
        return QCoreApplication::translate("sd::WaitingText", "%1 when the program ends").arg(noun);
    case TriggerKind::NetworkQuiet:
        //: In the tray icon's tooltip; %1 is the action, as "Shutdown"
        return QCoreApplication::translate("sd::WaitingText", "%1 when the network goes quiet")
            .arg(noun);
    case TriggerKind::Time:
        break;
    }
    return noun;
}

} // namespace sd
