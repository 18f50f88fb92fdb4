// A later start's request as the running window reads it: the bytes of one
// connection, of which the first line is the request. What the readers take
// from it is within its range and reads back the same once written again.
#include "FuzzCheck.h"
#include "TriggerCheck.h"
#include "app/CommandLine.h"
#include "app/InstanceLines.h"
#include "countdown/rules/CommandTime.h"
#include "countdown/rules/TriggerText.h"

namespace {

using namespace sd;
using namespace std::chrono_literals;

void checkArm(const QByteArray& arguments)
{
    const ArmArguments read = readArmArguments(arguments);
    if (read.moment.size() != arguments.size()) {
        const std::string_view name = actionName(read.action);
        FUZZ_CHECK(arguments ==
                   read.moment + ' ' + QByteArray(name.data(), qsizetype(name.size())));
    }
    const std::optional<UtcTime> moment = parseInstantText(read.moment.toStdString());
    if (!moment)
        return;
    FUZZ_CHECK(moment->time_since_epoch() % 1s == 0ms);
    FUZZ_CHECK(*moment <= *parseInstantText("9999-12-31T23:59:59Z"));
    FUZZ_CHECK(parseInstantText(instantText(*moment)) == moment);
}

void checkWait(const QByteArray& arguments)
{
    const auto read = readTriggerRequest(arguments.toStdString());
    if (!read)
        return;
    const auto& [trigger, action] = *read;
    fuzz::checkTriggerInRange(trigger);
    FUZZ_CHECK(readTriggerRequest(triggerRequest(trigger, action)) == read);
    // The state line the window answers with while it waits.
    const std::string line = waitingLine(action, trigger, trigger.span);
    FUZZ_CHECK(line.starts_with(std::string(WaitingState) + ": "));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The window holds at most one line's worth of a connection.
    const QByteArray received = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))
                                    .left(SingleInstance::MaxLine);
    const qsizetype end = received.indexOf('\n');
    if (end < 0)
        return 0;
    const std::optional<SingleInstance::Request> request = parsedRequest(received.left(end));
    if (!request)
        return 0;
    FUZZ_CHECK(!request->verb.contains(' '));
    if (const auto line = requestLine(*request, std::chrono::steady_clock::now() + 1h)) {
        const std::optional<SingleInstance::Request> again = parsedRequest(line->chopped(1));
        FUZZ_CHECK(again && again->verb == request->verb && again->arguments == request->arguments);
    }
    if (request->verb == WindowVerb::Arm)
        checkArm(request->arguments);
    else if (request->verb == WindowVerb::Wait)
        checkWait(request->arguments);
    return 0;
}
