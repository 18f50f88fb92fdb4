#include "LogindShutdown.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>

namespace sd {

namespace {

const QString s_login1Service = QStringLiteral("org.freedesktop.login1");
const QString s_login1Path = QStringLiteral("/org/freedesktop/login1");
const QString s_login1ManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");

const QString s_consoleKitService = QStringLiteral("org.freedesktop.ConsoleKit");
const QString s_consoleKitPath = QStringLiteral("/org/freedesktop/ConsoleKit/Manager");
const QString s_consoleKitManagerInterface = QStringLiteral("org.freedesktop.ConsoleKit.Manager");

const QString s_powerOffMethod = QStringLiteral("PowerOff");

// The errors with which the bus answers when nobody serves the login manager.
const QStringList s_managerAbsentErrors = {
    QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
    QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
    QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
};

// The reply only comes once polkit has the user's password, or the user has
// given up; a shorter wait would report failure while the user is typing.
constexpr int s_replyTimeoutMs = 10 * 60 * 1000;

// Asks for the power-off interactively: polkit may ask the user for a password.
constexpr bool s_interactive = true;

QString reasonOf(const QDBusError& error)
{
    if (!error.message().isEmpty())
        return error.message();
    if (!error.name().isEmpty())
        return error.name();
    return QStringLiteral("No connection to the system bus");
}

} // namespace

LogindShutdown::LogindShutdown(const QDBusConnection& bus, QObject* parent)
    : ShutdownRequest(parent), m_bus(bus)
{
}

void LogindShutdown::request()
{
    if (!m_bus.isConnected()) {
        // Callers get every answer from the event loop, never from inside request().
        QMetaObject::invokeMethod(
            this, [this, reason = reasonOf(m_bus.lastError())] { emit failed(reason); },
            Qt::QueuedConnection);
        return;
    }
    powerOff(Manager::Logind);
}

void LogindShutdown::powerOff(Manager manager)
{
    const bool logind = manager == Manager::Logind;
    QDBusMessage message = QDBusMessage::createMethodCall(
        logind ? s_login1Service : s_consoleKitService, logind ? s_login1Path : s_consoleKitPath,
        logind ? s_login1ManagerInterface : s_consoleKitManagerInterface, s_powerOffMethod);
    message << s_interactive;
    message.setInteractiveAuthorizationAllowed(true);

    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, s_replyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, manager](QDBusPendingCallWatcher* finished) { onReply(manager, finished); });
}

void LogindShutdown::onReply(Manager manager, QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<> reply = *watcher;
    if (!reply.isError()) {
        emit accepted();
        return;
    }
    const QDBusError error = reply.error();
    if (manager == Manager::Logind && s_managerAbsentErrors.contains(error.name())) {
        powerOff(Manager::ConsoleKit);
        return;
    }
    emit failed(reasonOf(error));
}

std::unique_ptr<ShutdownRequest> createSystemShutdownRequest()
{
    return std::make_unique<LogindShutdown>(QDBusConnection::systemBus());
}

} // namespace sd
