#include "CommandLine.h"
#include "ParentConsole.h"
#include "QtTranslations.h"
#include "RunningWindow.h"
#include "SingleInstance.h"
#include "Terminal.h"
#include "TerminationSignals.h"
#include "WindowCommands.h"
#include "WindowlessStart.h"
#include "countdown/Countdown.h"
#include "countdown/CountdownTray.h"
#include "countdown/MainWindow.h"
#include "countdown/TaskbarProgress.h"
#include "platform/clock/DateServices.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/ShutdownWarning.h"
#include "platform/request/TaskbarButton.h"
#include "platform/request/TrayHost.h"
#include "platform/watch/InputIdle.h"
#include "platform/watch/NetworkTraffic.h"
#include "platform/watch/ProcessEnd.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/HintStyle.h"
#include "platform/widgets/WaylandActivation.h"

#include <QByteArray>
#include <QIcon>
#include <QImageReader>
#include <QList>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

QList<QByteArray> startupMessages;

// A text of the program's for a message while the application is still being
// made, before any translation can be installed into it.
QString startupText(const char* text)
{
    const std::unique_ptr<QTranslator> translator = sd::programTranslator(QLocale());
    const QString translated = translator ? translator->translate("main", text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

// Until the window system is reached, Qt's messages are held back: without a
// display Qt would print several lines and abort; the user gets one line and
// an exit code instead.
void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtFatalMsg) {
        startupMessages.append(message.toLocal8Bit());
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        std::fprintf(stderr, "shutdown-timer: %s\n",
                     //: On the terminal, when the program is started outside a desktop
                     qPrintable(startupText(QT_TRANSLATE_NOOP(
                         "main", "no display to open the window on "
                                 "(neither DISPLAY nor WAYLAND_DISPLAY is set)"))));
    else
        std::fprintf(
            stderr, "shutdown-timer: %s\n",
            //: On the terminal; %1 names the display, as :0
            qPrintable(
                startupText(QT_TRANSLATE_NOOP("main", "cannot open the window on display %1"))
                    .arg(QString::fromLocal8Bit(display.isEmpty() ? wayland : display))));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv)
{
    sd::useParentConsole();
    if (const std::optional<int> status = sd::answerWithoutWindow(argc, argv))
        return *status;
    if (sd::armsWindow(argc, argv)) {
        if (const std::optional<int> status = sd::detachFromTerminal())
            return *status;
    }
    sd::prepareSystemServices();
    const QByteArray activationToken = sd::SingleInstance::activationToken();
    qInstallMessageHandler(startupMessageHandler);
    sd::Application app(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const QByteArray& message : std::as_const(startupMessages))
        std::fprintf(stderr, "%s\n", message.constData());
    sd::installProgramTranslations(app, QLocale());
    // Before the command line too: --help and the parser's own mistakes are Qt's texts.
    sd::installQtTranslations(app, QLocale());

    const sd::DateServices dates;
    // Everything a start is asked is settled before any window exists.
    const sd::CommandLine line = sd::readCommandLine(app.arguments(), dates);
    if (line.exitStatus)
        return sd::endHere(line);
    sd::SingleInstance instance(sd::SingleInstance::sessionDirectory(),
                                sd::SingleInstance::sessionKey());
    if (const std::optional<int> status = sd::handOver(instance, line.command, activationToken))
        return *status;

    app.setStyle(new sd::HintStyle);
    // Qt's own PNG reader, told the format: guessing it would load every image
    // plugin there is first.
    QImageReader icon(QStringLiteral(":/icons/shutdown-timer.png"), "png");
    icon.setAutoDetectImageFormat(false);
    app.setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));

    const auto shutdown = sd::createSystemShutdownRequest();
    const bool arms =
        line.command.kind == sd::Command::Kind::Arm || line.command.kind == sd::Command::Kind::Wait;
    if (arms) {
        // The terminal hears whether the system will allow what was armed
        // before the window's own word on it, which may be a box that waits.
        QObject::connect(
            shutdown.get(), &sd::ShutdownRequest::notPermitted, &app,
            [](const QString& reason) { sd::releaseTerminal(sd::endNotPermitted(reason)); });
        QObject::connect(shutdown.get(), &sd::ShutdownRequest::permissionAsked, &app,
                         [] { sd::releaseTerminal(sd::ExitStatus::Done); });
    }
    const auto warning = sd::createSystemShutdownWarning();
    sd::Countdown countdown(dates, *shutdown, *warning);
    const auto inputIdle = sd::createSystemInputIdle();
    const auto processEnd = sd::createSystemProcessEnd();
    countdown.setWatchers({inputIdle.get(), processEnd.get(), sd::readReceivedBytes,
                           sd::runningPrograms, sd::processesNamed});
    sd::MainWindow window(dates, countdown, *warning);
    sd::WindowCommands commands(countdown, dates);
    const auto taskbarButton = sd::createSystemTaskbarButton();
    taskbarButton->setMainWindow(&window);
    sd::TaskbarProgress progress(countdown, dates, *taskbarButton);
    sd::CountdownTray tray(countdown, dates, false);
    QObject::connect(&tray, &sd::CountdownTray::showChosen, &window, [&window] {
        // A panel's click may hand Qt its token (XDG_ACTIVATION_TOKEN); a menu
        // entry carries none, so the compositor is asked for one, and brings
        // the window forward or marks it, as it is set to.
        const QString token = qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN")
                                  ? sd::requestActivationToken(QStringLiteral("shutdown-timer"))
                                  : QString();
        window.bringToFront(token);
        if (!window.isActiveWindow())
            QApplication::alert(&window);
    });
    QObject::connect(&instance, &sd::SingleInstance::raiseRequested, &window,
                     &sd::MainWindow::bringToFront);
    sd::answerLaterStarts(instance, commands);
    sd::quitOnTerminationSignals();
    // Refused, as a program to wait for that does not run: no window, and
    // whoever started this hears so as it ends.
    if (const int status = commands.carryOut(line.command); status != sd::ExitStatus::Done)
        return status;
    window.show();
    // Qt's tray item on D-Bus gives the application's name as its title, the
    // one a panel lists; the window has taken its X11 class from it by now.
    QCoreApplication::setApplicationName(sd::applicationTitle());
    const auto trayHost = sd::createSystemTrayHost();
    QObject::connect(trayHost.get(), &sd::TrayHost::appeared, &tray,
                     &sd::CountdownTray::onTrayAppeared);
    if (trayHost->isPresent())
        tray.onTrayAppeared();
    return app.exec();
}
