// Desktop notifications (org.freedesktop.Notifications on the session bus):
// one notification of the program's own at a time, sent, replaced and
// withdrawn, and the actions the person chooses in it.
#pragma once

#include "platform/bus/BackgroundBus.h"

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <optional>

class QDBusServiceWatcher;

namespace sd {

// The server's signals, taken only from the current owner of its name.
class NotificationSignals final : public QDBusAbstractInterface
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationSignals)
public:
    explicit NotificationSignals(const QDBusConnection& bus, QObject* parent = nullptr);

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void ActivationToken(uint id, const QString& token);
    void NotificationClosed(uint id, uint reason);
};

class Notifier final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Notifier)
public:
    struct Action
    {
        QString key;
        QString label;
    };
    struct Notice
    {
        QString summary;
        // Plain text.
        QString body;
        bool critical = false;
        // Stays until withdrawn, where the server's own timeout would end it.
        bool persistent = false;
        // Offered only where the server shows actions.
        QList<Action> actions;
    };

    // A new owner of the server's name is asked once it has held the name this
    // long: a server that the bus starts and that dies at once is never asked
    // again.
    static constexpr std::chrono::milliseconds StayTime = std::chrono::milliseconds(500);

    // The connection is made in the background.
    explicit Notifier(BusConnector connector, QObject* parent = nullptr);
    // A connection that is used as it is.
    explicit Notifier(const QDBusConnection& bus, QObject* parent = nullptr);
    ~Notifier() override;

    // Shows notice, replacing the one that stands.
    void notify(const Notice& notice);
    void withdraw();

    // What the server said it can do; empty until it has answered.
    QStringList capabilities() const { return m_capabilities.value_or(QStringList()); }

signals:
    // An action of the notification that stands, with the token that lets
    // the desktop bring a window to the front (empty where none came).
    void actionInvoked(const QString& key, const QString& activationToken);
    // No server, or one that failed: nothing is shown.
    void unavailable();
    // The server says what it can do (again, after it was replaced).
    void capabilitiesKnown();

private:
    void useBus(const QDBusConnection& bus);
    void askCapabilities();
    void send();
    void close(uint id);
    void setUpStay();
    void onOwnerChanged(const QString& newOwner);
    void onActionInvoked(uint id, const QString& key);
    void onNotificationClosed(uint id);

    QDBusConnection m_bus;
    // Withdrawals on their way: the program waits for them as it ends, or the
    // last message may never leave and the notification stays on the screen.
    QList<QDBusPendingCallWatcher*> m_closing;
    // The connection has been tried: a bus without it has no server.
    bool m_ready = false;
    NotificationSignals* m_signals = nullptr;
    QDBusServiceWatcher* m_watcher = nullptr;
    std::optional<QStringList> m_capabilities;
    bool m_asking = false;
    // A new owner is asked once it has stayed.
    QTimer m_stay;
    // No question before this, after failures.
    std::optional<QDeadlineTimer> m_retryAfter;
    int m_failures = 0;
    // What should stand; shown once the server has said what it can do.
    std::optional<Notice> m_current;
    // Counts notifications sent and withdrawals: only the newest keeps its id.
    quint64 m_serial = 0;
    uint m_id = 0;
    uint m_tokenId = 0;
    QString m_token;
};

} // namespace sd
