#include "platform/request/ShutdownRequest.h"
#include "platform/request/windows/WindowsShutdown.h"

#include <QMetaObject>

namespace sd {

namespace {

// ExitWindowsEx answers at once; the answer is still delivered through the
// event loop, so that callers see the same order of events on every platform.
class WindowsShutdownRequest : public ShutdownRequest
{
public:
    using ShutdownRequest::ShutdownRequest;

    void request() override
    {
        const WindowsError error = requestWindowsShutdown();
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
};

} // namespace

// ExitWindowsEx needs nothing set up beforehand.
void prepareSystemServices() {}

std::unique_ptr<ShutdownRequest> createSystemShutdownRequest()
{
    return std::make_unique<WindowsShutdownRequest>();
}

} // namespace sd
