// Power-off through the login manager on the system bus: systemd-logind,
// or ConsoleKit2 where logind is not running.
#pragma once

#include "platform/request/ShutdownRequest.h"

#include <QDBusConnection>
#include <QDBusError>
#include <chrono>
#include <functional>

class QDBusPendingCallWatcher;

namespace sd {

class LogindShutdown final : public ShutdownRequest
{
    Q_OBJECT
public:
    // Gives a connection to the bus; asked again whenever the one in hand has
    // been lost (the bus restarted), so that later moments still reach it.
    using BusConnector = std::function<QDBusConnection()>;

    // The reply only comes once polkit has the user's password, or the user
    // has given up; a shorter wait would report failure while the user types.
    static constexpr std::chrono::milliseconds DefaultReplyTimeout = std::chrono::minutes(10);

    explicit LogindShutdown(BusConnector connector,
                            std::chrono::milliseconds replyTimeout = DefaultReplyTimeout,
                            QObject* parent = nullptr);
    // A connection that is used as it is, never made again.
    explicit LogindShutdown(const QDBusConnection& bus, QObject* parent = nullptr);

    void request() override;

private:
    enum class Manager
    {
        Logind,
        ConsoleKit
    };

    void powerOff(Manager manager, quint64 round, const QDBusError& logindError = {});
    void onReply(Manager manager, quint64 round, const QDBusError& logindError,
                 QDBusPendingCallWatcher* watcher);
    QString reasonOf(const QDBusError& error) const;

    BusConnector m_connector;
    QDBusConnection m_bus;
    std::chrono::milliseconds m_replyTimeout;
};

// A connection of the program's own to the system bus, made anew on each call.
QDBusConnection connectSystemBus();

} // namespace sd
