#include "QtTranslations.h"
#ifdef SHUTDOWN_ONE_INSTANCE
#include "SingleInstance.h"
#endif
#include "countdown/Unit1.h"
#include "platform/clock/DateServices.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/ShutdownWarning.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/HintStyle.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

namespace {

QList<QByteArray> startupMessages;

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
        std::fprintf(stderr, "shutdown-timer: no display to open the window on "
                             "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    else
        std::fprintf(stderr, "shutdown-timer: cannot open the window on display %s\n",
                     (display.isEmpty() ? wayland : display).constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(startupMessageHandler);
    sd::TApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const QByteArray& message : std::as_const(startupMessages))
        std::fprintf(stderr, "%s\n", message.constData());

#ifdef SHUTDOWN_ONE_INSTANCE
    sd::SingleInstance instance(sd::SingleInstance::sessionDirectory(),
                                sd::SingleInstance::sessionKey());
    if (instance.claim() == sd::SingleInstance::Claim::OtherRuns)
        return EXIT_SUCCESS;
#endif

    sd::installQtTranslations(app, QLocale());
    app.setStyle(new sd::HintStyle);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/shutdown-timer.png")));

    const sd::DateServices dates;
    const auto shutdown = sd::createSystemShutdownRequest();
    const auto warning = sd::createSystemShutdownWarning();
    sd::TFShutDown window(dates, *shutdown, *warning);
    sd::FShutDown = &window;
#ifdef SHUTDOWN_ONE_INSTANCE
    QObject::connect(&instance, &sd::SingleInstance::raiseRequested, &window,
                     [&window] { window.bringToFront(); });
#endif
    window.show();
    return app.exec();
}
