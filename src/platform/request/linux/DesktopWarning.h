// The warning as desktop notifications.
#pragma once

#include "platform/request/ShutdownWarning.h"
#include "platform/request/linux/Notifier.h"

namespace sd {

class DesktopWarning final : public ShutdownWarning
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopWarning)
public:
    // The connection to the session bus is made in the background.
    explicit DesktopWarning(BusConnector connector, QObject* parent = nullptr);
    explicit DesktopWarning(const QDBusConnection& session, QObject* parent = nullptr);

    void warn(const WarningNotice& notice) override;
    void withdraw() override;
    bool offersLater() const override;

private:
    void connectNotifier();

    Notifier m_notifier;
};

} // namespace sd
