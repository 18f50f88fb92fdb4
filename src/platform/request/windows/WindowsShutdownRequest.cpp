#include "platform/request/RequestLogging.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/windows/WindowsShutdown.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace sd {

namespace {

// ExitWindowsEx answers at once; the answer is still delivered through the
// event loop, so that callers see the same order of events on every platform.
class WindowsShutdownRequest : public ShutdownRequest
{
public:
    using ShutdownRequest::ShutdownRequest;

    void request(PowerAction action) override
    {
        const WindowsError error = requestWindowsAction(action);
        qCDebug(lcRequest) << "asked Windows for action" << static_cast<int>(action)
                           << "answer:" << (error ? error->c_str() : "done");
        QMetaObject::invokeMethod(
            this,
            [this, sent = round(), error] {
                if (error)
                    answerFailed(sent, QString::fromStdString(*error));
                else
                    answerAccepted(sent);
            },
            Qt::QueuedConnection);
    }

    void askPermission(PowerAction action) override
    {
        // Logging off and the lock need no privilege. Where the token cannot
        // be read, the request at the moment tells.
        const bool missing = action != PowerAction::LogOut && action != PowerAction::Lock &&
                             shutdownPrivilege() == ShutdownPrivilege::Missing;
        QMetaObject::invokeMethod(
            this,
            [this, action, asked = round(), missing] {
                if (missing)
                    answerNotPermitted(
                        asked,
                        action == PowerAction::PowerOff
                            //: In the error box at Go, on Windows
                            ? QCoreApplication::translate(
                                  "sd::ShutdownRequest",
                                  "This user may not power the computer off: Windows does not "
                                  "give this account the right to shut the system down, so the "
                                  "computer will stay on at the chosen moment")
                            //: In the error box at Go, on Windows, for restart, sleep or
                            //: hibernation
                            : QCoreApplication::translate(
                                  "sd::ShutdownRequest",
                                  "Windows does not give this account the right to shut the "
                                  "system down, so nothing will happen at the chosen moment"));
                answerPermissionAsked(asked);
            },
            Qt::QueuedConnection);
    }

    void askAvailable() override
    {
        for (PowerAction action : AllPowerActions) {
            if (windowsAllows(action))
                continue;
            QMetaObject::invokeMethod(
                this,
                [this, action] {
                    //: Hint of sleep or hibernation where Windows' power settings do not allow it
                    emit unavailable(action, QCoreApplication::translate(
                                                 "sd::ShutdownRequest",
                                                 "Windows does not allow this on this computer"));
                },
                Qt::QueuedConnection);
        }
    }
};

} // namespace

// ExitWindowsEx needs nothing set up beforehand.
void prepareSystemServices() {}

std::unique_ptr<ShutdownRequest> createSystemShutdownRequest()
{
    return std::make_unique<WindowsShutdownRequest>();
}

} // namespace sd
