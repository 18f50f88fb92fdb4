#include "RunningWindow.h"

#include "SingleInstance.h"
#include "WindowCommands.h"

namespace sd {

namespace {

std::optional<SingleInstance::Answer> send(const Command& command)
{
    const WindowRequest request = requestFor(command);
    return SingleInstance::send(SingleInstance::sessionDirectory(), SingleInstance::sessionKey(),
                                {request.verb, request.arguments});
}

} // namespace

std::optional<int> handOver(SingleInstance& instance, const Command& command)
{
    const bool plain = command.kind == Command::Kind::Open || command.kind == Command::Kind::Show;
    if (command.kind != Command::Kind::Open) {
        if (const auto answer = send(command))
            return endWithAnswer(command, answer->ok, answer->text);
        if (const auto status = endWithoutWindow(command))
            return status;
    }
    if (instance.claim() != SingleInstance::Claim::OtherRuns)
        return std::nullopt;
    // A window answers and has just been brought to the front: for a start
    // without options the usual case, for a command one that another start
    // opened in the meantime.
    if (plain)
        return ExitStatus::Done;
    if (const auto answer = send(command))
        return endWithAnswer(command, answer->ok, answer->text);
    // Gone again at once: this start opens its own.
    return std::nullopt;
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
