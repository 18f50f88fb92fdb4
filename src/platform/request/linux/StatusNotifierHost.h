// The tray on a Linux desktop: a panel's StatusNotifierWatcher on the session
// bus, else an X11 system tray (XEmbed) at the start.
#pragma once

#include "platform/request/TrayHost.h"

#include <QDBusConnection>
#include <QString>

namespace sd {

class StatusNotifierHost final : public TrayHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusNotifierHost)
public:
    static inline const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

    // x11TrayAtStart: an X11 tray owned its selection at the start.
    StatusNotifierHost(const QDBusConnection& bus, bool x11TrayAtStart, QObject* parent = nullptr);

    bool isPresent() const override { return m_present; }

private:
    bool m_present = false;
};

} // namespace sd
