// Power-off through the login manager on the system bus: systemd-logind,
// or ConsoleKit2 where logind is not running.
#pragma once

#include "platform/request/ShutdownRequest.h"

#include <QDBusConnection>

class QDBusPendingCallWatcher;

namespace sd {

class LogindShutdown : public ShutdownRequest
{
    Q_OBJECT
public:
    explicit LogindShutdown(const QDBusConnection& bus, QObject* parent = nullptr);

    void request() override;

private:
    enum class Manager
    {
        Logind,
        ConsoleKit
    };

    void powerOff(Manager manager);
    void onReply(Manager manager, QDBusPendingCallWatcher* watcher);

    QDBusConnection m_bus;
};

} // namespace sd
