#include "RunningWindow.h"

#include "SingleInstance.h"
#include "TerminalWords.h"
#include "WindowCommands.h"
#include "platform/request/ShutdownRequest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace sd {

namespace {

SingleInstance::Reply send(const Command& command, const QByteArray& activationToken,
                           std::chrono::milliseconds patience)
{
    WindowRequest request = requestFor(command);
    // The desktop's leave for the running window to come forward, where it
    // handed this start one.
    if (request.verb == WindowVerb::Raise)
        request.arguments = activationToken;
    const QString directory = SingleInstance::sessionDirectory();
    const QString key = SingleInstance::sessionKey();
    SingleInstance::Reply reply =
        SingleInstance::send(directory, key, {request.verb, request.arguments}, patience);
    // Armed from a launcher (the menu entry's "Shut down in 1 hour"): the
    // window it armed comes forward. A script's start has no token and
    // leaves the window where it is.
    if (command.kind == Command::Kind::Arm && !activationToken.isEmpty() &&
        std::holds_alternative<SingleInstance::Answer>(reply))
        SingleInstance::send(directory, key, {SingleInstance::RaiseVerb, activationToken},
                             patience);
    return reply;
}

// Longer than the login manager takes to answer or to be given up on.
constexpr std::chrono::seconds PermissionWait{5};

// The window has armed: where the system says beforehand that it will refuse
// the action, a script hears of it now rather than finding the computer
// still on after the moment.
int endArmed(PowerAction action)
{
    const std::unique_ptr<ShutdownRequest> request = createSystemShutdownRequest();
    std::optional<QString> refusal;
    QEventLoop loop;
    QObject::connect(request.get(), &ShutdownRequest::notPermitted, &loop,
                     [&refusal](const QString& reason) { refusal = reason; });
    QObject::connect(request.get(), &ShutdownRequest::permissionAsked, &loop, &QEventLoop::quit);
    QTimer::singleShot(PermissionWait, &loop, &QEventLoop::quit);
    request->askPermission(action);
    loop.exec();
    return refusal ? endNotPermitted(*refusal) : ExitStatus::Done;
}

// The exit status where the start ends with the running window's reply;
// nullopt where no window runs.
std::optional<int> endWithReply(const Command& command, const SingleInstance::Reply& reply)
{
    if (const auto* answer = std::get_if<SingleInstance::Answer>(&reply)) {
        const int status = endWithAnswer(command, answer->ok, answer->text);
        if (status == ExitStatus::Done &&
            (command.kind == Command::Kind::Arm || command.kind == Command::Kind::Wait))
            return endArmed(command.action);
        return status;
    }
    if (std::get<SingleInstance::Unanswered>(reply) == SingleInstance::Unanswered::Silent)
        return endWithSilentWindow();
    return std::nullopt;
}

constexpr int ClaimAttempts = 3;

// A command that only a running window can carry out, where the place it
// would be found is not the user's own: why none was asked, as a start that
// opens one says it.
void sayWhyNotLooked(const Command& command)
{
    if (command.kind != Command::Kind::Status && command.kind != Command::Kind::Stop)
        return;
    if (const QString distrust = SingleInstance::distrustReason(); !distrust.isEmpty())
        sayToTerminal(
            QCoreApplication::translate("sd::SingleInstance", "not checking for another window: %1")
                .arg(distrust));
}

} // namespace

std::optional<int> askRunningWindow(const Command& command, const QByteArray& activationToken,
                                    std::chrono::milliseconds patience)
{
    const SingleInstance::Reply reply = send(command, activationToken, patience);
    const auto* unanswered = std::get_if<SingleInstance::Unanswered>(&reply);
    if (!unanswered)
        return endWithReply(command, reply);
    if (*unanswered == SingleInstance::Unanswered::NoWindow) {
        sayWhyNotLooked(command);
        return endWithoutWindow(command);
    }
    return endWithSilentWindow();
}

std::optional<int> handOver(SingleInstance& instance, const Command& command,
                            const QByteArray& activationToken, std::chrono::milliseconds patience)
{
    // One armed countdown for the session, whatever stalls: a window that does
    // not answer is never joined by a second one.
    // What could not be sent is never taken for no window.
    if (const std::optional<CommandLine> untravelled = cannotTravel(command))
        return endHere(*untravelled);
    const bool plain = command.kind == Command::Kind::Open || command.kind == Command::Kind::Show;
    if (command.kind != Command::Kind::Open) {
        if (const auto status = askRunningWindow(command, activationToken, patience))
            return status;
    }
    // A window that answers and is gone again at once: the guard is tried
    // again, for a window opens only with it.
    for (int attempt = 0; attempt < ClaimAttempts; ++attempt) {
        switch (instance.claim(patience, activationToken)) {
        case SingleInstance::Claim::First:
        case SingleInstance::Claim::Unguarded:
            return std::nullopt;
        case SingleInstance::Claim::Silent:
            // Not even a window that is not armed: it could be armed, beside
            // one that may still act once it answers again.
            return endWithSilentWindow();
        case SingleInstance::Claim::OtherRuns:
            break;
        }
        // A window answers and has just been brought to the front: for a
        // start without options the usual case, for a command one that
        // another start opened in the meantime.
        if (plain)
            return ExitStatus::Done;
        if (const auto status = endWithReply(command, send(command, activationToken, patience)))
            return status;
    }
    return endWithSilentWindow();
}

void answerLaterStarts(SingleInstance& instance, WindowCommands& commands)
{
    instance.setHandler([&commands](const SingleInstance::Request& request)
                            -> std::optional<SingleInstance::Answer> {
        if (const auto reply = commands.answer(request.verb, request.arguments))
            return SingleInstance::Answer{reply->ok, reply->text};
        return std::nullopt;
    });
}

} // namespace sd
