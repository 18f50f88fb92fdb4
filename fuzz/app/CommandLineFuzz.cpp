// The command line as a start reads it: words apart at each NUL, as a shell
// hands them over. Whatever it accepts is within its range and reaches the
// running window as it was meant: the request travels as one line, and the
// window's readers give back the command.
#include "FuzzCheck.h"
#include "TriggerCheck.h"
#include "app/CommandLine.h"
#include "app/InstanceLines.h"
#include "countdown/rules/CommandTime.h"
#include "countdown/rules/TriggerText.h"
#include "support/FakeTime.h"

#include <QCoreApplication>

namespace {

using namespace sd;
using namespace std::chrono_literals;

UtcTime now()
{
    // A winter morning in Berlin, a quarter of a second past the second.
    return *parseInstantText("2026-12-15T09:00:00Z") + 250ms;
}

void checkArm(const Command& command)
{
    static const UtcTime last = *parseInstantText("9999-12-31T23:59:59Z") + 24h;
    FUZZ_CHECK(command.moment > now() && command.moment <= last);
    FUZZ_CHECK(command.moment.time_since_epoch() % 1s == 0ms);
    const WindowRequest request = requestFor(command);
    FUZZ_CHECK(request.verb == WindowVerb::Arm);
    const ArmArguments read = readArmArguments(request.arguments);
    FUZZ_CHECK(read.action == command.action);
    FUZZ_CHECK(parseInstantText(read.moment.toStdString()) == command.moment);
}

void checkWait(const Command& command)
{
    const Trigger& trigger = command.trigger;
    fuzz::checkTriggerInRange(trigger);
    const WindowRequest request = requestFor(command);
    FUZZ_CHECK(request.verb == WindowVerb::Wait);
    const auto read = readTriggerRequest(request.arguments.toStdString());
    FUZZ_CHECK(read && read->first == trigger && read->second == command.action);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("shutdown-timer"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static sd::test::FakeTime time;
    static const DateServices dates(time);
    time.set(now());
    QStringList arguments{QStringLiteral("shutdown-timer")};
    for (const std::string_view word : fuzz::split(fuzz::textOf(data, size), '\0'))
        arguments << QString::fromUtf8(word.data(), qsizetype(word.size()));

    const CommandLine line = readCommandLine(arguments, dates);
    if (line.exitStatus) {
        FUZZ_CHECK(*line.exitStatus == ExitStatus::Done || *line.exitStatus == ExitStatus::Usage);
        FUZZ_CHECK((*line.exitStatus == ExitStatus::Usage) == !line.error.isEmpty());
        FUZZ_CHECK(!line.output.isEmpty() || !line.error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(line.output.isEmpty() && line.error.isEmpty());
    if (line.command.kind == Command::Kind::Arm)
        checkArm(line.command);
    if (line.command.kind == Command::Kind::Wait)
        checkWait(line.command);
    // Whatever the start accepted, it can hand over: a value the channel
    // cannot carry would be a mistake on the command line.
    const WindowRequest request = requestFor(line.command);
    FUZZ_CHECK(
        requestLine({request.verb, request.arguments}, std::chrono::steady_clock::now() + 1h));
    return 0;
}
