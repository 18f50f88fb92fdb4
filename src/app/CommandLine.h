// The command line: what a start is asked to do. It is read before any window
// exists, so that a start that only steers the running window, or that is
// given a mistake, never shows one.
#pragma once

#include "countdown/rules/TriggerRules.h"
#include "platform/core/DateTime.h"
#include "platform/core/PowerAction.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace sd {

class DateServices;

// How a start ends, for scripts.
namespace ExitStatus {
constexpr int Done = 0;
// --status: the window is idle; any other command: the window refused it.
constexpr int Idle = 1;
constexpr int Refused = 1;
// A mistake on the command line; nothing was sent.
constexpr int Usage = 2;
// --status, --stop: no window runs.
constexpr int NoWindow = 3;
// A window runs but has not answered in time; nothing was done.
constexpr int NoAnswer = 4;
// Armed, but the system has said that it will not allow the action.
constexpr int NotPermitted = 5;
// --stop: too late, the request has gone out and the action is under way.
constexpr int TooLate = 6;
// --status: armed, but the request at the moment was refused or came to
// nothing; nothing more will happen at this moment.
constexpr int Failed = 7;
} // namespace ExitStatus

struct Command
{
    enum class Kind
    {
        // No option: the window, or the running one brought to the front.
        Open,
        Arm,
        // Arms for a trigger other than a clock time: --when-idle,
        // --when-exits, --when-quiet.
        Wait,
        Stop,
        Show,
        Status,
    };
    Kind kind = Kind::Open;
    // Arm: the moment, to the second.
    UtcTime moment;
    // Arm, Wait: what happens then.
    PowerAction action = PowerAction::PowerOff;
    // Wait: what for.
    Trigger trigger{};
};

struct CommandLine
{
    Command command;
    // Set when the start ends here (--help, --version, a mistake), with what
    // it prints on standard output and standard error.
    std::optional<int> exitStatus;
    QString output;
    QString error;
};

// arguments as QCoreApplication::arguments() gives them, Qt's own options
// already taken out. Moments are worked out here, against the clock of this
// start: "--in 45m" is 45 minutes from now to the second, however long the
// running window takes to answer.
CommandLine readCommandLine(const QStringList& arguments, const DateServices& dates);

// What a command asks of the running window, as one request of the
// one-instance channel: "arm 2026-12-24T17:00:00Z", "stop", "status", "raise".
// The moment goes as an instant, so that a window in another time zone, or
// one whose zone has changed since, arms the moment that was meant. An action
// other than power off follows it as one more word:
// "arm 2026-12-24T17:00:00Z reboot". A trigger goes as "wait" with the
// action and the trigger's values (TriggerText.h): "wait poweroff idle 1800".
struct WindowRequest
{
    QByteArray verb;
    QByteArray arguments;
};
namespace WindowVerb {
constexpr const char* Arm = "arm";
constexpr const char* Wait = "wait";
constexpr const char* Stop = "stop";
constexpr const char* Status = "status";
constexpr const char* Raise = "raise";
} // namespace WindowVerb
WindowRequest requestFor(const Command& command);
// Where command's request cannot travel to the running window (a program's
// name with a line break, or too long a one), the start that ends here for it.
std::optional<CommandLine> cannotTravel(const Command& command);
// The arm request's arguments taken apart again: the moment's text and the
// action, power off where no action's name ends them.
struct ArmArguments
{
    QByteArray moment;
    PowerAction action = PowerAction::PowerOff;
};
ArmArguments readArmArguments(const QByteArray& arguments);

// text as it may stand on a terminal: control characters, NUL among them,
// written as \xNN, so that what another program sent cannot steer it.
QString printable(const QByteArray& text);

// Prints the running window's answer to command; the exit status.
int endWithAnswer(const Command& command, bool ok, const QByteArray& text);
// No window runs: --status and --stop print so and end here; nullopt for the
// commands that open one.
std::optional<int> endWithoutWindow(const Command& command);
// A window runs but has not answered: prints so; the exit status. What it
// reads later it drops, as its sender has given up.
int endWithSilentWindow();
// The window is armed, but the system has said beforehand that it will not
// allow the action: prints its reason; the exit status.
int endNotPermitted(const QString& reason);
// Prints what a start that ends on its command line has to say; its status.
int endHere(const CommandLine& line);

// The state line for no window; English, as the others (CommandTime.h).
constexpr const char* NotRunningLine = "not running";

} // namespace sd
