// The running program's side of the command line: the requests of later
// starts, carried out on the countdown as the window's buttons would.
#pragma once

#include "app/CommandLine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>
#include <optional>

namespace sd {

class DateServices;
class Countdown;

class WindowCommands final
{
    Q_DISABLE_COPY_MOVE(WindowCommands)
    Q_DECLARE_TR_FUNCTIONS(sd::WindowCommands)
public:
    struct Reply
    {
        bool ok = false;
        QByteArray text;
        friend bool operator==(const Reply&, const Reply&) = default;
    };

    WindowCommands(Countdown& countdown, const DateServices& dates);

    // The answer to a request (WindowVerb); nullopt for a verb it does not
    // know. Arming and stopping answer with the state that follows.
    std::optional<Reply> answer(const QByteArray& verb, const QByteArray& arguments);
    // What the start that opened the window was asked: --at and --in arm it
    // and print its state. The start's exit status.
    int carryOut(const Command& command);
    // The state line: "idle", "armed: shuts down at ..., in ...", or
    // "waiting: shuts down when ...", in English whatever the language, for
    // scripts.
    QByteArray status() const;

private:
    // Arms for moment, or says why not: a moment that has passed would never
    // be acted on.
    std::optional<QByteArray> arm(UtcTime moment, PowerAction action);
    // Arms to wait for trigger, or says why it cannot: the program has
    // already ended, the desktop says nothing of idleness.
    std::optional<QByteArray> wait(const Trigger& trigger, PowerAction action);

    Countdown& m_countdown;
    const DateServices& m_dates;
};

} // namespace sd
