// The warning as desktop notifications; where no server shows them, or the
// one there fails, as a window of the program's own.
#pragma once

#include "platform/request/ShutdownWarning.h"
#include "platform/request/linux/Notifier.h"
#include "platform/request/widgets/OwnWindowWarning.h"

#include <optional>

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
    void setMainWindow(QWidget* window) override;

    // The window shown in place of notifications.
    const OwnWindowWarning& fallback() const { return m_fallback; }

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void connectNotifier();

    Notifier m_notifier;
    OwnWindowWarning m_fallback;
    // What stands, for the window should the notification not come.
    std::optional<WarningNotice> m_notice;
};

} // namespace sd
