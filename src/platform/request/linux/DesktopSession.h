// The desktop's session manager on the session bus, which alone can log the
// user out: GNOME's, KDE Plasma's or Xfce's, whichever runs. The login
// manager could only end the session outright, without the desktop saving
// what it keeps.
#pragma once

#include "platform/bus/BackgroundBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace sd {

class DesktopSession final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopSession)
public:
    // A session manager answers its logout once the session is on its way out.
    static constexpr std::chrono::milliseconds ReplyTimeout = std::chrono::seconds(25);

    // The connector is asked for a connection in the background, once.
    explicit DesktopSession(BusConnector connector, QObject* parent = nullptr);
    // A connection that is used as it is.
    explicit DesktopSession(const QDBusConnection& bus, QObject* parent = nullptr);

    // Asks the session manager there is to log out at once, without a dialog
    // of its own; done gets its reply, or an error where none runs. done is
    // always called from the event loop.
    void logOut(std::function<void(const QDBusMessage& reply)> done);
    // present gets whether a session manager that can log out runs.
    void askPresent(std::function<void(bool present)> present);

    // The error name of the reply to logOut when no session manager runs.
    static const QString AbsentError;

    // A desktop's session manager and its call to log out.
    struct Manager;

private:
    using Found = std::function<void(const Manager* manager, const QDBusMessage& failure)>;
    void find(Found found);
    void withBus(std::function<void()> then);

    BusConnector m_connector;
    QDBusConnection m_bus;
    bool m_connecting = false;
    std::vector<std::function<void()>> m_waiting;
};

} // namespace sd
