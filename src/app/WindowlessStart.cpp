#include "WindowlessStart.h"

#include "CommandLine.h"
#include "QtTranslations.h"
#include "RunningWindow.h"
#include "platform/clock/DateServices.h"
#include "platform/widgets/Application.h"

#include <QCoreApplication>
#include <QLocale>
#include <vector>

namespace sd {

namespace {

// The arguments without Qt's own options for windows, which the application
// for windows takes out before the program reads them: -style Fusion, -reverse.
// Qt reads each with one dash or two.
QStringList withoutWindowOptions(const QStringList& arguments)
{
    static const QStringList withValue = {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
        QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
        QStringLiteral("display"),         QStringLiteral("name"),
        QStringLiteral("style"),           QStringLiteral("stylesheet"),
        QStringLiteral("session"),
    };
    static const QStringList flags = {
        QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability"),
        QStringLiteral("nograb"),  QStringLiteral("dograb"),      QStringLiteral("sync"),
    };
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (i == 0 || !argument.startsWith(u'-')) {
            kept << argument;
            continue;
        }
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (flags.contains(name))
            continue;
        const qsizetype equals = name.indexOf(u'=');
        if (equals > 0 && withValue.contains(name.left(equals)))
            continue;
        if (withValue.contains(name)) {
            ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

} // namespace

std::optional<int> answerWithoutWindow(int argc, char** argv)
{
    // Without options: a window of its own, or the running one to the front.
    if (argc < 2)
        return std::nullopt;
    // The application may take arguments out of what it is given; the start
    // that goes on keeps its own.
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    QCoreApplication app(count, arguments.data());
    nameProgram(app);
    installProgramTranslations(app, QLocale());
    installQtTranslations(app, QLocale());

    const DateServices dates;
    const CommandLine line = readCommandLine(withoutWindowOptions(app.arguments()), dates);
    if (line.exitStatus)
        return endHere(line);
    if (line.command.kind == Command::Kind::Open)
        return std::nullopt;
    // The running window is looked for first: a display is needed only to
    // open one.
    return askRunningWindow(line.command, SingleInstance::activationToken());
}

} // namespace sd
