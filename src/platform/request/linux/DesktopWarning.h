// The warning as desktop notifications (org.freedesktop.Notifications on the
// session bus), with what the login manager on the system bus says about the
// coming power-off.
#pragma once

#include "platform/request/ShutdownWarning.h"

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QStringList>
#include <optional>

namespace sd {

// The notification server's signals; the calls go out as plain messages.
class NotificationSignals final : public QDBusAbstractInterface
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationSignals)
public:
    explicit NotificationSignals(const QDBusConnection& bus, QObject* parent = nullptr);

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

class DesktopWarning final : public ShutdownWarning
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopWarning)
public:
    // Notifications go to session; the login manager is asked on system.
    DesktopWarning(const QDBusConnection& session, const QDBusConnection& system,
                   QObject* parent = nullptr);
    ~DesktopWarning() override;

    void arm() override;
    void tick(UtcTime now, UtcTime moment, const QDateTime& local) override;
    void disarm() override;
    void requested() override;

private:
    // What is shown for the moment planned for, in the order they come.
    enum class Stage
    {
        None,
        Early,
        Last,
        Done
    };

    void askPermission();
    void askBlockersThenShow();
    void show();
    void withdraw();
    void closeNotification(uint id);
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

    QDBusConnection m_session;
    QDBusConnection m_system;
    NotificationSignals m_signals;

    // Counts armed periods: answers that come after Stop or a new Go are dropped.
    quint64 m_period = 0;
    // Counts notifications sent and withdrawals: only the newest keeps its id.
    quint64 m_serial = 0;
    std::optional<UtcTime> m_moment;
    QDateTime m_local;
    int m_minutesLeft = 0;
    Stage m_stage = Stage::None;
    uint m_id = 0;
    bool m_challenge = false;
    QStringList m_blockers;
};

} // namespace sd
