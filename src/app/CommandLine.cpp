#include "CommandLine.h"

#include "SingleInstance.h"
#include "countdown/rules/CommandTime.h"
#include "countdown/rules/TriggerText.h"
#include "platform/clock/DateServices.h"
#include "platform/watch/ProcessEnd.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <string>

namespace sd {

namespace {

const QString At = QStringLiteral("at");
const QString In = QStringLiteral("in");
const QString Stop = QStringLiteral("stop");
const QString Show = QStringLiteral("show");
const QString Status = QStringLiteral("status");
const QString Action = QStringLiteral("action");
const QString WhenIdle = QStringLiteral("when-idle");
const QString WhenExits = QStringLiteral("when-exits");
const QString WhenQuiet = QStringLiteral("when-quiet");
const QString HelpAll = QStringLiteral("help-all");

// The command line's own texts for the translations: --help, and the
// mistakes on standard error. The state line is not among them.
class Text final
{
    Q_DECLARE_TR_FUNCTIONS(sd::CommandLine)
};

QString programName()
{
    return QStringLiteral("shutdown-timer");
}

QString timeErrorText(const QString& option, const QString& value, TimeError error)
{
    const QString given = QStringLiteral("--%1 %2: ").arg(option, value);
    switch (error) {
    case TimeError::Empty:
        if (option == At)
            //: On the terminal. Keep --at, 23:30 and "2026-12-24 18:00" as they are, straight
            //: quotes included: they are what is typed
            return Text::tr("--at needs a time, such as 23:30 or \"2026-12-24 18:00\"");
        //: On the terminal. Keep --in, 45m and 1h30m as they are: the option reads only these
        //: letters (h hours, m minutes)
        return Text::tr("--in needs a span, such as 45m or 1h30m");
    case TimeError::NotATime:
        //: On the terminal, after the option and the value given. Keep hh:mm, hh:mm:ss and
        //: "YYYY-MM-DD hh:mm[:ss]" as they are, straight quotes included
        return given + Text::tr("not a time; give hh:mm or hh:mm:ss, or a date and time as "
                                "\"YYYY-MM-DD hh:mm[:ss]\"");
    case TimeError::NoSuchTime:
        //: On the terminal, after the option and the value given, as --at 25:61
        return given + Text::tr("no such time of day (00:00 to 23:59:59)");
    case TimeError::NoSuchDate:
        //: On the terminal, after the option and the value given, as --at 2026-02-30 10:00
        return given + Text::tr("no such date");
    case TimeError::Passed:
        //: On the terminal, after the option and the value given: a date and time in the past
        return given + Text::tr("that moment has passed");
    case TimeError::NotASpan:
        //: On the terminal, after the option and the value given. Keep 90, 1h30m, 45m and 30s
        //: as they are: the option reads only these letters (h hours, m minutes, s seconds)
        return given + Text::tr("not a span; give minutes (90), or hours, minutes and seconds "
                                "such as 1h30m, 45m or 30s");
    case TimeError::ZeroSpan:
        //: On the terminal, after the option and the value given, as --in 0
        return given + Text::tr("that is no time from now");
    case TimeError::TooFar:
        //: On the terminal, after the option and the value given: the shutdown date picker
        //: goes no further than 9999
        return given + Text::tr("too far ahead (the pickers end with the year 9999)");
    }
    return given;
}

// A time, or a date and time, as the user's locale writes it, in the form
// momentAt reads: the locale's am/pm words as "am"/"pm", and a date in the
// locale's short form ("24.12.2026", "12/24/2026") as YYYY-MM-DD.
std::string inPlainForm(QString text)
{
    const QLocale locale;
    text = text.trimmed();
    for (const auto& [word, plain] : {std::pair{locale.amText(), "am"}, {locale.pmText(), "pm"}}) {
        if (!word.isEmpty() && text.contains(word, Qt::CaseInsensitive))
            text.replace(word, QString::fromLatin1(plain), Qt::CaseInsensitive);
    }
    const qsizetype space = text.indexOf(u' ');
    const QString date = text.left(space);
    // YYYY-MM-DD is read as it stands.
    if (space > 0 && date.indexOf(u'-') < 4) {
        QString format = locale.dateFormat(QLocale::ShortFormat);
        if (!format.contains(QLatin1String("yyyy")))
            format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        for (const QString& form : {format, locale.dateFormat(QLocale::ShortFormat)}) {
            QDate read = locale.toDate(date, form);
            // Two digits of a year mean this century, not Qt's last one.
            if (read.isValid() && !form.contains(QLatin1String("yyyy")) && read.year() < 2000)
                read = read.addYears(100);
            if (read.isValid())
                return (read.toString(Qt::ISODate) + text.mid(space)).toStdString();
        }
    }
    return text.toStdString();
}

CommandMoment readMoment(const QString& option, const QString& value, const DateServices& dates)
{
    const UtcOffsetAt offsetAt = [&dates](UtcTime instant) { return dates.utcOffsetAt(instant); };
    if (option == In)
        return momentIn(value.toStdString(), dates.now(), offsetAt);
    return momentAt(inPlainForm(value), dates.now(), offsetAt);
}

// What a value that one option cannot read would have meant with the other:
// "did you mean --in 15m?".
QString hintFor(const QString& option, const QString& value, const DateServices& dates)
{
    const QString other = option == In ? At : In;
    if (std::holds_alternative<TimeError>(readMoment(other, value, dates)))
        return {};
    const QString quoted = value.contains(u' ') ? u'"' + value + u'"' : value;
    //: On the terminal, after a value an option cannot read; %1 is the other option with
    //: that value, as "--in 15m"
    return Text::tr("did you mean %1?").arg(QStringLiteral("--%1 %2").arg(other, quoted));
}

CommandLine mistake(const QString& what);

// The span of --when-idle and --when-quiet, or the mistake in it.
std::variant<std::chrono::milliseconds, QString> readTriggerSpan(const QString& option,
                                                                 const QString& value)
{
    const auto span = readSpan(value.toStdString());
    if (const auto* read = std::get_if<std::chrono::milliseconds>(&span))
        return *read;
    const TimeError error = std::get<TimeError>(span);
    if (error == TimeError::Empty)
        //: On the terminal; --%1 is the option, --when-idle or --when-quiet. Keep 30m and 1h as
        //: they are: the option reads only these letters (h hours, m minutes)
        return Text::tr("--%1 needs a span, such as 30m or 1h").arg(option);
    return timeErrorText(option, value, error);
}

// What a --when option asks for, or the mistake in it.
std::variant<Trigger, QString> readTrigger(const QString& option, const QString& value)
{
    Trigger trigger;
    if (option == WhenExits) {
        trigger.kind = TriggerKind::ProgramEnd;
        const QString given = value.trimmed();
        bool number = false;
        const qint64 pid = given.toLongLong(&number);
        if (given.isEmpty() || (number && pid <= 0))
            //: On the terminal. Keep --when-exits
            return Text::tr("--when-exits needs a program's name or a process id");
        if (number)
            trigger.pid = pid;
        else
            trigger.program = given.toStdString();
        return trigger;
    }
    QString spanGiven = value;
    if (option == WhenQuiet) {
        trigger.kind = TriggerKind::NetworkQuiet;
        trigger.span = Trigger::DefaultQuiet;
        // "10m,50KiB/s": a rate has a unit, which a span's fraction ("1,5h") lacks.
        const qsizetype comma = value.lastIndexOf(u',');
        if (comma >= 0) {
            const QString rateGiven = value.mid(comma + 1);
            if (const auto rate = readRate(rateGiven.toStdString())) {
                if (*rate == 0)
                    //: On the terminal, after the option and the value given. Keep 10KiB/s
                    return QStringLiteral("--%1 %2: ").arg(option, value) +
                           Text::tr("the rate must be above zero, such as 10KiB/s");
                trigger.rate = *rate;
                spanGiven = value.left(comma);
            } else if (!std::holds_alternative<std::chrono::milliseconds>(
                           readSpan(value.toStdString()))) {
                //: On the terminal, after the option and the value given. Keep 10KiB/s, 512B
                //: and 1.5M as they are: the option reads only these units (B bytes, K
                //: kibibytes, M mebibytes a second)
                return QStringLiteral("--%1 %2: ").arg(option, value) +
                       Text::tr("not a rate; give one such as 10KiB/s, 512B or 1.5M");
            }
        }
    } else {
        trigger.kind = TriggerKind::Idle;
    }
    const auto span = readTriggerSpan(option, spanGiven);
    if (const auto* error = std::get_if<QString>(&span))
        return *error;
    trigger.span = std::get<std::chrono::milliseconds>(span);
    return trigger;
}

// A process id that no process can have, whether it fits a number or not:
// the start ends as the running window would answer it, and sends nothing.
std::optional<CommandLine> noSuchProcess(const QString& value)
{
    const QString given = value.trimmed();
    if (given.isEmpty() ||
        !std::all_of(given.begin(), given.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool fits = false;
    const qint64 pid = given.toLongLong(&fits);
    if (fits && pid <= largestProcessId())
        return std::nullopt;
    CommandLine line;
    line.exitStatus = ExitStatus::Refused;
    line.error = QStringLiteral("%1: %2").arg(
        programName(),
        QCoreApplication::translate("sd::ProcessEnd", "No process %1 runs.").arg(given));
    return line;
}

CommandLine mistake(const QString& what)
{
    CommandLine line;
    line.exitStatus = ExitStatus::Usage;
    line.error = QStringLiteral("%1: %2\n%3")
                     .arg(programName(), what,
                          //: On the terminal, under a mistake on the command line; %1 is the
                          //: program's command, shutdown-timer
                          Text::tr("Try '%1 --help' for the options.").arg(programName()));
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
    parser.setApplicationDescription(
        //: The start of --help. Lines of at most 79 characters; keep --at, --in and --show
        Text::tr("Powers the computer off at a chosen date and time.\n"
                 "Without options it opens the window, or brings the running one to the front.\n"
                 "The options act on the running window as a person would in it; --at, --in\n"
                 "and --show open one when none runs.") +
        u'\n' +
        //: In --help, under its start. Lines of at most 79 characters; keep the options
        Text::tr(
            "Exit status: 0 done; 1 idle (--status), or the window refused; 2 a mistake\n"
            "on the command line, and nothing was sent; 3 no window runs (--status, --stop).") +
        u'\n' +
        //: In --help, under the exit statuses 0 to 3. Lines of at most 79 characters
        Text::tr("4 a window runs but does not answer, and nothing was done.") + u'\n' +
        //: In --help, under the exit status 4. Lines of at most 79 characters
        Text::tr("5 armed, but the system says it will not allow it (why: on standard error).") +
        u'\n' +
        //: In --help, under the exit status 5. Lines of at most 79 characters; keep --stop
        Text::tr("6 --stop came too late: the request to shut down had already gone out.") + u'\n' +
        //: In --help, under the exit status 6. Lines of at most 79 characters; keep --status
        Text::tr("7 armed, but the request was refused or came to nothing (--status)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    //: In --help, the value of --at, as in "--at <time>": one word
    const QString time = Text::tr("time");
    //: In --help, the value of --in, as in "--in <span>": one word
    const QString span = Text::tr("span");
    //: In --help, the value of --action, as in "--action <action>": one word
    const QString actionValue = Text::tr("action");
    //: In --help, the value of --when-exits, as in "--when-exits <program>": one word
    const QString program = Text::tr("program");
    QStringList actionNames;
    for (PowerAction action : AllPowerActions)
        actionNames << QString::fromLatin1(actionName(action));
    parser.addOptions({
        {At,
         //: In --help; <%1> is the value of --at, <time>. Keep hh:mm, hh:mm:ss and
         //: "YYYY-MM-DD hh:mm[:ss]" as they are, straight quotes included: they are what is typed
         Text::tr("Arms the countdown for <%1>: hh:mm or hh:mm:ss today, or tomorrow once it "
                  "has passed today; or a date and time, \"YYYY-MM-DD hh:mm[:ss]\" / "
                  "\"YYYY-MM-DDThh:mm[:ss]\".")
             .arg(time),
         time},
        {In,
         //: In --help; <%1> is the value of --in, <span>. Keep 45m, 1h30m, 2h, 1d12h, 90s and 90 as
         //: they are: the option reads only these letters (d days, h hours, m minutes, s seconds)
         Text::tr(
             "Arms the countdown for now plus <%1>, to the second: 45m, 1h30m, 2h, 1d12h, 90s, "
             "or a number of minutes (90).")
             .arg(span),
         span},
        {WhenIdle,
         //: In --help; <%1> is the value of --when-idle, <span>. Keep --in
         Text::tr("Arms the countdown to wait until nobody has used the computer for <%1> (a "
                  "span as for --in); it warns then, and acts a minute later.")
             .arg(span),
         span},
        {WhenExits,
         //: In --help; <%1> is the value of --when-exits, <program>
         Text::tr("Arms the countdown to wait until <%1> has ended: a program's name (all its "
                  "processes, later ones too, until none has run for 10 s) or a process id; it "
                  "warns then, and acts a minute later.")
             .arg(program),
         program},
        {WhenQuiet,
         //: In --help; <%1> is the value of --when-quiet, <span>. Keep 10m, 10m,50KiB/s,
         //: 10KiB/s, B, K and M as they are: the option reads only these units
         Text::tr("Arms the countdown to wait until the network has received less than a rate "
                  "for <%1>: 10m, or 10m,50KiB/s with a rate after the comma, 10KiB/s when none "
                  "is given (B, K or M a second); it warns then, and acts a minute later.")
             .arg(span),
         span},
        {Action,
         //: In --help, for --action; %1 lists the names it takes, which stay as they are. Keep
         //: --at, --in, --when and poweroff
         Text::tr("With --at, --in or a --when option: what happens then, one of %1; poweroff "
                  "when not given.")
             .arg(actionNames.join(QStringLiteral(", "))),
         actionValue},
        //: In --help, for --stop
        {QStringList{QStringLiteral("c"), Stop}, Text::tr("Disarms the countdown.")},
        //: In --help, for --show
        {Show, Text::tr("Brings the window to the front.")},
        // The lines themselves stay English in every language: scripts read them.
        {Status,
         //: In --help, for --status. %1, %2 and %3 are the lines it prints, which stay in
         //: English for the scripts that read them
         Text::tr("Prints \"%1\", \"%2\" or \"%3\", and exits with 0, 1 or 3 for them.")
                 .arg(QStringLiteral("armed: shuts down at YYYY-MM-DD hh:mm:ss, in h:mm:ss"),
                      QString::fromStdString(idleLine()), QString::fromLatin1(NotRunningLine)) +
             u' ' +
             //: In --help, for --status, after its other lines. %1 is the line it prints,
             //: which stays in English for the scripts that read it
             Text::tr("While a --when option waits, \"%1\" (exit 0).")
                 .arg(QStringLiteral("waiting: shuts down when ...")) +
             u' ' +
             //: In --help, for --status, after its other lines. %1 and %2 are the lines it
             //: prints, which stay in English for the scripts that read them
             Text::tr("Once the request at the moment was refused, or accepted and nothing "
                      "happened, \"%1\" or \"%2\" (exit 7): nothing more will happen then.")
                 .arg(QStringLiteral("refused: shuts down at ...: why"),
                      QStringLiteral("failed: shuts down at ...: why"))},
    });

    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    QStringList positional = parser.positionalArguments();
    QString spanGiven = parser.value(In);
    // "--in 1h 30m" unquoted: the rest of the span.
    if (parser.isSet(In) && parser.values(In).size() == 1 && !positional.isEmpty()) {
        const QString joined = (QStringList{spanGiven} + positional).join(u' ');
        if (!std::holds_alternative<TimeError>(readMoment(In, joined, dates))) {
            spanGiven = joined;
            positional.clear();
        }
    }

    CommandLine line;
    if (parser.isSet(help) || parser.isSet(HelpAll)) {
        line.exitStatus = ExitStatus::Done;
        line.output = parser.helpText().trimmed();
        // Qt has taken its own options out of the arguments by now, and keeps
        // their help to itself.
        if (parser.isSet(HelpAll))
            line.output +=
                QStringLiteral("\n\n") +
                //: At the end of --help-all. Keep the options and what follows them, and the
                //: names QApplication and QGuiApplication
                Text::tr("Qt's own options, such as -platform <name>, -display <display>, "
                         "-style <style> and -reverse, are described in the documentation of "
                         "Qt's QApplication and QGuiApplication.");
        return line;
    }
    if (parser.isSet(version)) {
        line.exitStatus = ExitStatus::Done;
        line.output = programName() + u' ' + QCoreApplication::applicationVersion();
        return line;
    }

    QStringList given;
    bool triggerGiven = false;
    for (const QString& name : {At, In, WhenIdle, WhenExits, WhenQuiet, Stop, Show, Status}) {
        if (parser.isSet(name))
            given << QStringLiteral("--") + name;
        triggerGiven = triggerGiven || (parser.isSet(name) && name.startsWith(u'w'));
    }
    // As shutdown(8) is given its time: "now", "+15" (minutes) or "23:30".
    std::optional<std::pair<QString, QString>> bare;
    if (positional.size() == 1) {
        const QString word = positional.constFirst();
        if (word.compare(QLatin1String("now"), Qt::CaseInsensitive) == 0 || word == u"+0")
            bare = {In, QString()};
        else if (word.startsWith(u'+'))
            bare = {In, word.mid(1)};
        else
            bare = {At, word};
        given << word;
    } else if (!positional.isEmpty()) {
        //: On the terminal; %1 is a word given without an option, as 23:30
        return mistake(Text::tr("unexpected argument '%1'").arg(positional.at(1)));
    }
    if (given.size() > 1 && triggerGiven)
        //: On the terminal; %1 lists the options given, as "--when-idle, --at". Keep the options
        return mistake(Text::tr("%1: give one of --at, --in, --when-idle, --when-exits, "
                                "--when-quiet, --stop, --show and --status")
                           .arg(given.join(QStringLiteral(", "))));
    if (given.size() > 1)
        //: On the terminal; %1 lists the options given, as "--at, --stop". Keep the options
        return mistake(Text::tr("%1: give one of --at, --in, --stop, --show and --status")
                           .arg(given.join(QStringLiteral(", "))));
    for (const QString& name : {At, In, Action, WhenIdle, WhenExits, WhenQuiet}) {
        if (parser.values(name).size() > 1)
            //: On the terminal; --%1 is an option given twice, --at or --in
            return mistake(Text::tr("give --%1 once").arg(name));
    }

    PowerAction action = PowerAction::PowerOff;
    if (parser.isSet(Action)) {
        if (!parser.isSet(At) && !parser.isSet(In) && !bare && !triggerGiven)
            //: On the terminal. Keep --action, --at, --in and --when
            return mistake(Text::tr("--action goes with --at, --in or a --when option"));
        const std::optional<PowerAction> named = actionNamed(parser.value(Action).toStdString());
        if (!named)
            //: On the terminal; %1 is the value given, %2 lists the names --action takes, which
            //: stay as they are
            return mistake(Text::tr("--action %1: not an action; give one of %2")
                               .arg(parser.value(Action), actionNames.join(QStringLiteral(", "))));
        action = *named;
    }

    using Kind = Command::Kind;
    if (bare && bare->first == In && bare->second.isEmpty()) {
        line.command = {Kind::Arm, momentNow(dates.now()), action};
        return line;
    }
    for (const QString& name : {At, In}) {
        if (!parser.isSet(name) && !(bare && bare->first == name))
            continue;
        const QString value = !parser.isSet(name) ? bare->second
                              : name == In        ? spanGiven
                                                  : parser.value(name);
        const CommandMoment moment = readMoment(name, value, dates);
        if (const auto* error = std::get_if<TimeError>(&moment)) {
            QString said = timeErrorText(name, value, *error);
            if (*error == TimeError::NotATime || *error == TimeError::NotASpan) {
                if (const QString hint = hintFor(name, value, dates); !hint.isEmpty())
                    said += QStringLiteral("; ") + hint;
            }
            return mistake(said);
        }
        line.command = {Kind::Arm, std::get<UtcTime>(moment), action};
    }
    for (const QString& name : {WhenIdle, WhenExits, WhenQuiet}) {
        if (!parser.isSet(name))
            continue;
        if (name == WhenExits) {
            if (std::optional<CommandLine> refused = noSuchProcess(parser.value(name)))
                return *refused;
        }
        const auto trigger = readTrigger(name, parser.value(name));
        if (const auto* error = std::get_if<QString>(&trigger))
            return mistake(*error);
        line.command.kind = Kind::Wait;
        line.command.action = action;
        line.command.trigger = std::get<Trigger>(trigger);
        if (std::optional<CommandLine> untravelled = cannotTravel(line.command))
            return *untravelled;
    }
    if (parser.isSet(Stop))
        line.command.kind = Kind::Stop;
    else if (parser.isSet(Show))
        line.command.kind = Kind::Show;
    else if (parser.isSet(Status))
        line.command.kind = Kind::Status;
    return line;
}

std::optional<CommandLine> cannotTravel(const Command& command)
{
    const WindowRequest request = requestFor(command);
    if (SingleInstance::carries({request.verb, request.arguments}))
        return std::nullopt;
    //: On the terminal; keep --when-exits
    return mistake(Text::tr("--when-exits: a name with a line break, or of some 4000 bytes or "
                            "more, cannot be sent to the window"));
}

WindowRequest requestFor(const Command& command)
{
    switch (command.kind) {
    case Command::Kind::Arm: {
        QByteArray arguments = QByteArray::fromStdString(instantText(command.moment));
        // Power off adds nothing, so a window of an earlier version still understands it.
        if (command.action != PowerAction::PowerOff)
            arguments += ' ' + QByteArray(actionName(command.action).data(),
                                          qsizetype(actionName(command.action).size()));
        return {WindowVerb::Arm, arguments};
    }
    case Command::Kind::Wait:
        return {WindowVerb::Wait,
                QByteArray::fromStdString(triggerRequest(command.trigger, command.action))};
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

ArmArguments readArmArguments(const QByteArray& arguments)
{
    const qsizetype space = arguments.lastIndexOf(' ');
    if (space >= 0) {
        const QByteArray last = arguments.mid(space + 1);
        if (const auto action = actionNamed(std::string_view(last.constData(), last.size())))
            return {arguments.left(space), *action};
    }
    return {arguments, PowerAction::PowerOff};
}

QString printable(const QByteArray& text)
{
    QString shown;
    for (const QChar c : QString::fromUtf8(text)) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7f && code < 0xa0))
            shown += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

int endWithAnswer(const Command& command, bool ok, const QByteArray& text)
{
    if (!ok) {
        //: On the terminal; %1 is the window's reason, as "not a moment: ..."
        const QString refused = Text::tr("the running window refused: %1").arg(printable(text));
        printLine(stderr, QStringLiteral("%1: %2").arg(programName(), refused));
        return ExitStatus::Refused;
    }
    printLine(stdout, printable(text));
    const auto inState = [&text](const char* state) {
        return text.startsWith(QByteArray(state) + ':');
    };
    if (command.kind == Command::Kind::Stop && inState(RequestedState)) {
        printLine(stderr, QStringLiteral("%1: %2").arg(
                              programName(),
                              //: On the terminal, after --stop once the request has gone out
                              Text::tr("too late to stop: the computer is already shutting down")));
        return ExitStatus::TooLate;
    }
    if (command.kind == Command::Kind::Status &&
        (text == QByteArray::fromStdString(idleLine()) || inState(PassedState)))
        return ExitStatus::Idle;
    if (command.kind == Command::Kind::Status && (inState(RefusedState) || inState(FailedState)))
        return ExitStatus::Failed;
    return ExitStatus::Done;
}

std::optional<int> endWithoutWindow(const Command& command)
{
    if (command.kind != Command::Kind::Status && command.kind != Command::Kind::Stop)
        return std::nullopt;
    printLine(stdout, QString::fromLatin1(NotRunningLine));
    return ExitStatus::NoWindow;
}

int endWithSilentWindow()
{
    printLine(stderr, QStringLiteral("%1: %2").arg(
                          programName(),
                          //: On the terminal, when the running window is stopped or hangs
                          Text::tr("a window runs but does not answer; nothing was done")));
    return ExitStatus::NoAnswer;
}

int endNotPermitted(const QString& reason)
{
    printLine(stderr, QStringLiteral("%1: %2").arg(programName(), reason));
    return ExitStatus::NotPermitted;
}

int endHere(const CommandLine& line)
{
    printLine(stdout, line.output);
    printLine(stderr, line.error);
    return line.exitStatus.value_or(ExitStatus::Done);
}

} // namespace sd
