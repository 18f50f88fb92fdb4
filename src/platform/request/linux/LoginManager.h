// The one client of the login manager on the system bus: systemd-logind, or
// ConsoleKit2 where logind is not running. It powers off, restarts, suspends,
// hibernates and locks this session, says beforehand whether the user may,
// and names the programs that hold shutdown back. Logging out it leaves to
// the desktop's session manager on the session bus, where it is given one.
#pragma once

#include "platform/bus/BackgroundBus.h"
#include "platform/request/ShutdownRequest.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <chrono>
#include <functional>
#include <vector>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace sd {

class DesktopSession;

class LoginManager final : public ShutdownRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoginManager)
public:
    // The reply to PowerOff only comes once polkit has the user's password, or
    // the user has given up; a shorter wait would report failure while the
    // user types.
    static constexpr std::chrono::milliseconds DefaultReplyTimeout = std::chrono::minutes(10);
    // The questions before the moment: the last warning waits for the answer.
    static constexpr std::chrono::milliseconds QuestionTimeout = std::chrono::seconds(3);

    // The connector is asked for a connection at once, in the background, and
    // again whenever the one in hand has been lost (the bus restarted).
    explicit LoginManager(BusConnector connector,
                          std::chrono::milliseconds replyTimeout = DefaultReplyTimeout,
                          QObject* parent = nullptr);
    // A connection that is used as it is, never made again.
    explicit LoginManager(const QDBusConnection& bus, QObject* parent = nullptr);
    ~LoginManager() override;

    // Logging out goes through the session manager on this bus; without one
    // it is unavailable.
    void useSessionBus(BusConnector connector);
    void useSessionBus(const QDBusConnection& bus);

    void request(PowerAction action) override;
    void askPermission(PowerAction action) override;
    void askBlockers() override;
    void askAvailable() override;

private:
    enum class Manager
    {
        Logind,
        ConsoleKit
    };
    using ReplyHandler = std::function<void(const QDBusMessage& reply)>;
    struct Call
    {
        QString method;
        QVariantList arguments;
        std::chrono::milliseconds timeout;
        bool interactive = false;
        ReplyHandler handler;
    };

    void useBus(const QDBusConnection& bus);
    void connectBus();
    void send(Call call);
    void sendTo(Manager manager, Call call, const QDBusError& logindError = {});
    QString reasonOf(const QDBusError& error, std::chrono::milliseconds timeout) const;

    BusConnector m_connector;
    bool m_reconnects = true;
    QDBusConnection m_bus;
    bool m_connecting = false;
    std::vector<Call> m_waiting;
    QDBusServiceWatcher* m_watcher = nullptr;
    // The manager that answered last: ConsoleKit2 once logind was found absent,
    // until logind comes onto the bus.
    Manager m_manager = Manager::Logind;
    std::chrono::milliseconds m_replyTimeout;
    DesktopSession* m_desktop = nullptr;
};

// A connection of the program's own to the system bus, made anew on each call.
QDBusConnection connectSystemBus();

} // namespace sd
