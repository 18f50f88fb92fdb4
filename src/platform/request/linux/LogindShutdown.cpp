/*
 * Asks the login manager on the system bus to power the computer off and reports the outcome
 * through the base class's answer methods. A request first makes sure of a connection, then calls
 * logind, and turns to ConsoleKit only when the bus says that nobody serves logind. The calls are
 * asynchronous, so the round number taken at the request travels through each step and ties the
 * late answer to the request it belongs to. Errors end up as one readable reason.
 */
#include "LogindShutdown.h"

#include "Login1.h"
#include "platform/request/QtOutsideText.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>

namespace sd {

namespace {

const QString ConsoleKitService = QStringLiteral("org.freedesktop.ConsoleKit");
const QString ConsoleKitPath = QStringLiteral("/org/freedesktop/ConsoleKit/Manager");
const QString ConsoleKitManagerInterface = QStringLiteral("org.freedesktop.ConsoleKit.Manager");

const QString PowerOffMethod = QStringLiteral("PowerOff");

// The errors with which the bus answers when nobody serves the login manager.
const QStringList ManagerAbsentErrors = {
    QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
    QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
    QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
};

// Asks for the power-off interactively: polkit may ask the user for a password.
constexpr bool Interactive = true;

// Whole minutes are told in minutes, anything else in seconds with fractions cut off: 600000 ms
// gives "10 minutes", 90 s gives "90 seconds", 1500 ms gives "1 second".
QString inWords(std::chrono::milliseconds span)
{
    using namespace std::chrono;
    if (span >= minutes(1) && span % minutes(1) == 0ms) {
        const auto count = duration_cast<minutes>(span).count();
        return count == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(count);
    }
    const auto count = duration_cast<seconds>(span).count();
    return count == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(count);
}

} // namespace

// The connector is called right here, for m_bus, which works because m_connector is declared
// before m_bus and so is initialized first.
LogindShutdown::LogindShutdown(BusConnector connector, std::chrono::milliseconds replyTimeout,
                               QObject* parent)
    : ShutdownRequest(parent), m_connector(std::move(connector)), m_bus(m_connector()),
      m_replyTimeout(replyTimeout)
{
}

// The connector hands back the same connection each time, so asking it again after a loss brings
// no new one.
LogindShutdown::LogindShutdown(const QDBusConnection& bus, QObject* parent)
    : LogindShutdown([bus] { return bus; }, DefaultReplyTimeout, parent)
{
}

void LogindShutdown::request()
{
    if (!m_bus.isConnected())
        m_bus = m_connector();
    if (!m_bus.isConnected()) {
        // Callers get every answer from the event loop, never from inside request().
        QMetaObject::invokeMethod(
            this,
            [this, sent = round(), reason = reasonOf(m_bus.lastError())] {
                answerFailed(sent, reason);
            },
            Qt::QueuedConnection);
        return;
    }
    // Each request starts with logind again; an earlier fallback to ConsoleKit is not remembered.
    powerOff(Manager::Logind, round());
}

// logindError is empty on the first try and holds logind's error when ConsoleKit is tried after
// it.
void LogindShutdown::powerOff(Manager manager, quint64 round, const QDBusError& logindError)
{
    const bool logind = manager == Manager::Logind;
    QDBusMessage message = QDBusMessage::createMethodCall(
        logind ? Login1::Service : ConsoleKitService, logind ? Login1::Path : ConsoleKitPath,
        logind ? Login1::ManagerInterface : ConsoleKitManagerInterface, PowerOffMethod);
    message << Interactive;
    // The argument above speaks to the manager's method; this sets the message's own flag, by
    // which D-Bus services learn that the caller will wait for an authorization dialog.
    message.setInteractiveAuthorizationAllowed(true);

    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(message, static_cast<int>(m_replyTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, manager, round, logindError](QDBusPendingCallWatcher* finished) {
                onReply(manager, round, logindError, finished);
            });
}

void LogindShutdown::onReply(Manager manager, quint64 round, const QDBusError& logindError,
                             QDBusPendingCallWatcher* watcher)
{
    // Deleted later, since this runs inside the watcher's own finished signal.
    watcher->deleteLater();
    const QDBusPendingReply<> reply = *watcher;
    if (!reply.isError()) {
        answerAccepted(round);
        return;
    }
    const QDBusError error = reply.error();
    const bool absent = ManagerAbsentErrors.contains(error.name());
    // Only absence leads to the second manager. A refusal by logind is final, and an absent
    // ConsoleKit falls through, so there are at most two calls.
    if (manager == Manager::Logind && absent) {
        powerOff(Manager::ConsoleKit, round, error);
        return;
    }
    // With neither manager on the bus, logind's absence is the one to explain.
    answerFailed(round, reasonOf(absent && logindError.isValid() ? logindError : error));
}

// Goes from the most telling to the least: a timeout in words, the error's message, its bare name,
// and a fixed sentence when the error carries neither.
QString LogindShutdown::reasonOf(const QDBusError& error) const
{
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout ||
        error.type() == QDBusError::TimedOut)
        return tr("The login manager did not answer in %1").arg(inWords(m_replyTimeout));
    if (const QString message = outsideText(error.message(), SystemReasonBound); !message.isEmpty())
        return message;
    if (!error.name().isEmpty())
        return error.name();
    return tr("No connection to the system bus");
}

QDBusConnection connectSystemBus()
{
    // The shared system bus connection cannot be made again once lost; one of
    // the program's own, under its own name, can.
    const QString name = QStringLiteral("shutdown-timer-system-bus");
    // Qt returns the existing connection for a name still in use, so without this a lost one would
    // come back.
    QDBusConnection::disconnectFromBus(name);
    return QDBusConnection::connectToBus(QDBusConnection::SystemBus, name);
}

std::unique_ptr<ShutdownRequest> createSystemShutdownRequest()
{
    return std::make_unique<LogindShutdown>(connectSystemBus);
}

} // namespace sd
