#include "CommandLine.h"

#include "countdown/rules/CommandTime.h"
#include "platform/clock/DateServices.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string>

namespace sd {

namespace {

const QString At = QStringLiteral("at");
const QString In = QStringLiteral("in");
const QString Stop = QStringLiteral("stop");
const QString Show = QStringLiteral("show");
const QString Status = QStringLiteral("status");
const QString HelpAll = QStringLiteral("help-all");

QString programName()
{
    return QCoreApplication::applicationName();
}

QString timeErrorText(const QString& option, const QString& value, TimeError error)
{
    const QString given = QStringLiteral("--%1 %2: ").arg(option, value);
    switch (error) {
    case TimeError::Empty:
        return option == At ? QStringLiteral("--at needs a time, such as 23:30 or "
                                             "\"2026-12-24 18:00\"")
                            : QStringLiteral("--in needs a span, such as 45m or 1h30m");
    case TimeError::NotATime:
        return given + QStringLiteral("not a time; give hh:mm or hh:mm:ss, or a date and time "
                                      "as \"YYYY-MM-DD hh:mm[:ss]\"");
    case TimeError::NoSuchTime:
        return given + QStringLiteral("no such time of day (00:00 to 23:59:59)");
    case TimeError::NoSuchDate:
        return given + QStringLiteral("no such date");
    case TimeError::Passed:
        return given + QStringLiteral("that moment has passed");
    case TimeError::NotASpan:
        return given + QStringLiteral("not a span; give minutes (90), or hours, minutes and "
                                      "seconds such as 1h30m, 45m or 30s");
    case TimeError::ZeroSpan:
        return given + QStringLiteral("that is no time from now");
    case TimeError::TooFar:
        return given + QStringLiteral("too far ahead (the pickers end with the year 9999)");
    }
    return given;
}

CommandLine mistake(const QString& what)
{
    CommandLine line;
    line.exitStatus = ExitStatus::Usage;
    line.error =
        QStringLiteral("%1: %2\nTry '%1 --help' for the options.").arg(programName(), what);
    return line;
}

void printLine(std::FILE* stream, const QString& text)
{
    if (text.isEmpty())
        return;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments, const DateServices& dates)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Powers the computer off at a chosen date and time.\n"
        "Without options it opens the window, or brings the running one to the front.\n"
        "The options act on the running window as a person would in it; --at, --in\n"
        "and --show open one when none runs.\n"
        "Exit status: 0 done; 1 idle (--status), or the window refused; 2 a mistake\n"
        "on the command line, and nothing was sent; 3 no window runs (--status, --stop)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({
        {At,
         QStringLiteral("Arms the countdown for <time>: hh:mm or hh:mm:ss today, or tomorrow "
                        "once it has passed today; or a date and time, "
                        "\"YYYY-MM-DD hh:mm[:ss]\"."),
         QStringLiteral("time")},
        {In,
         QStringLiteral("Arms the countdown for now plus <span>, to the second: 45m, 1h30m, "
                        "2h, 90s, or a number of minutes (90)."),
         QStringLiteral("span")},
        {Stop, QStringLiteral("Disarms the countdown.")},
        {Show, QStringLiteral("Brings the window to the front.")},
        {Status, QStringLiteral("Prints \"armed: shuts down at YYYY-MM-DD hh:mm:ss, in "
                                "h:mm:ss\", \"idle\" or \"not running\", and exits with 0, 1 "
                                "or 3 for them.")},
    });

    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("unexpected argument '%1'")
                           .arg(parser.positionalArguments().constFirst()));

    CommandLine line;
    if (parser.isSet(help) || parser.isSet(HelpAll)) {
        line.exitStatus = ExitStatus::Done;
        line.output = parser.helpText().trimmed();
        // Qt has taken its own options out of the arguments by now, and keeps
        // their help to itself.
        if (parser.isSet(HelpAll))
            line.output += QStringLiteral(
                "\n\nQt's own options, such as -platform <name>, -display <display>, "
                "-style <style> and -reverse, are described in the documentation of Qt's "
                "QApplication and QGuiApplication.");
        return line;
    }
    if (parser.isSet(version)) {
        line.exitStatus = ExitStatus::Done;
        line.output = programName() + u' ' + QCoreApplication::applicationVersion();
        return line;
    }

    QStringList given;
    for (const QString& name : {At, In, Stop, Show, Status}) {
        if (parser.isSet(name))
            given << QStringLiteral("--") + name;
    }
    if (given.size() > 1)
        return mistake(QStringLiteral("%1: give one of --at, --in, --stop, --show and --status")
                           .arg(given.join(QStringLiteral(", "))));
    for (const QString& name : {At, In}) {
        if (parser.values(name).size() > 1)
            return mistake(QStringLiteral("give --%1 once").arg(name));
    }

    using Kind = Command::Kind;
    for (const QString& name : {At, In}) {
        if (!parser.isSet(name))
            continue;
        const QString value = parser.value(name);
        const UtcOffsetAt offsetAt = [&dates](UtcTime instant) {
            return dates.utcOffsetAt(instant);
        };
        const std::string text = value.toStdString();
        const CommandMoment moment = name == At ? momentAt(text, dates.now(), offsetAt)
                                                : momentIn(text, dates.now(), offsetAt);
        if (const auto* error = std::get_if<TimeError>(&moment))
            return mistake(timeErrorText(name, value, *error));
        line.command = {Kind::Arm, std::get<WallTime>(moment)};
    }
    if (parser.isSet(Stop))
        line.command.kind = Kind::Stop;
    else if (parser.isSet(Show))
        line.command.kind = Kind::Show;
    else if (parser.isSet(Status))
        line.command.kind = Kind::Status;
    return line;
}

WindowRequest requestFor(const Command& command)
{
    switch (command.kind) {
    case Command::Kind::Arm:
        return {WindowVerb::Arm, QByteArray::fromStdString(momentText(command.moment))};
    case Command::Kind::Stop:
        return {WindowVerb::Stop, {}};
    case Command::Kind::Status:
        return {WindowVerb::Status, {}};
    case Command::Kind::Open:
    case Command::Kind::Show:
        break;
    }
    return {WindowVerb::Raise, {}};
}

int endWithAnswer(const Command& command, bool ok, const QByteArray& text)
{
    if (!ok) {
        printLine(stderr, QStringLiteral("%1: the running window refused: %2")
                              .arg(programName(), QString::fromUtf8(text)));
        return ExitStatus::Refused;
    }
    printLine(stdout, QString::fromUtf8(text));
    if (command.kind == Command::Kind::Status && text == QByteArray::fromStdString(idleLine()))
        return ExitStatus::Idle;
    return ExitStatus::Done;
}

std::optional<int> endWithoutWindow(const Command& command)
{
    if (command.kind != Command::Kind::Status && command.kind != Command::Kind::Stop)
        return std::nullopt;
    printLine(stdout, QString::fromLatin1(NotRunningLine));
    return ExitStatus::NoWindow;
}

int endHere(const CommandLine& line)
{
    printLine(stdout, line.output);
    printLine(stderr, line.error);
    return line.exitStatus.value_or(ExitStatus::Done);
}

} // namespace sd
