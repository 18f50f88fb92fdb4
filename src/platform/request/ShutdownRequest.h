// Asking the operating system to power the computer off.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace sd {

class ShutdownRequest : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Sends the request and returns at once; the answer comes as a signal.
    virtual void request() = 0;

signals:
    void accepted();
    // The system refused or could not be reached; reason is its own message.
    void failed(const QString& reason);
};

// The request for the platform the program runs on.
std::unique_ptr<ShutdownRequest> createSystemShutdownRequest();

} // namespace sd
