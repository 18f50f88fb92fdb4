// GNOME's count of the time without input: Mutter's idle monitor on the
// session bus, asked once a tick without waiting for the answer, and asked
// again whenever a shell takes its name.
#pragma once

#include "platform/watch/InputIdle.h"

#include <QDBusConnection>
#include <functional>
#include <optional>

class QDBusPendingCallWatcher;

namespace sd {

class MutterIdleMonitor final : public InputIdle
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MutterIdleMonitor)
public:
    static inline const QString Service = QStringLiteral("org.gnome.Mutter.IdleMonitor");
    static inline const QString Path = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
    static inline const QString Interface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

    // Connects in the background with connector, then asks.
    explicit MutterIdleMonitor(std::function<QDBusConnection()> connector,
                               QObject* parent = nullptr);
    // Asks at once on bus.
    explicit MutterIdleMonitor(const QDBusConnection& bus, QObject* parent = nullptr);

    bool isAvailable() const override { return m_idleTime.has_value(); }
    QString unavailableReason() const override { return m_reason; }
    std::optional<std::chrono::milliseconds> idleTime() const override { return m_idleTime; }
    void refresh() override;

private:
    void onConnected(const QDBusConnection& bus);
    void onAnswer(QDBusPendingCallWatcher* call);
    void onOwnerChanged(const QString& newOwner);
    void setUnavailable(const QString& reason);

    std::optional<QDBusConnection> m_bus;
    QString m_reason;
    std::optional<std::chrono::milliseconds> m_idleTime;
    // One question at a time: a slow shell gets no queue of them.
    bool m_asking = false;
    // A shell took the name while a question was out, to its predecessor.
    bool m_askAgain = false;
};

} // namespace sd
