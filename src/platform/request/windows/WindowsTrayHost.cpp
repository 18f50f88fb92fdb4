// The notification area of the task bar. Qt adds its icon again when the task
// bar comes back (Explorer's TaskbarCreated), so the tray is always there.
#include "platform/request/TrayHost.h"

#include <QSystemTrayIcon>

namespace sd {

namespace {

class NotificationArea final : public TrayHost
{
public:
    using TrayHost::TrayHost;
    bool isPresent() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
};

} // namespace

std::unique_ptr<TrayHost> createSystemTrayHost()
{
    return std::make_unique<NotificationArea>();
}

} // namespace sd
