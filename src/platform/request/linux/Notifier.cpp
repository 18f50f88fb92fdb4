#include "Notifier.h"

#include "platform/request/RequestLogging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QVariantMap>
#include <algorithm>
#include <chrono>
#include <utility>

namespace sd {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

const QString BodyMarkup = QStringLiteral("body-markup");
const QString Actions = QStringLiteral("actions");

constexpr uchar UrgencyNormal = 1;
constexpr uchar UrgencyCritical = 2;
constexpr int ServerTimeout = -1;
constexpr int NeverExpires = 0;

// A server that takes longer than this to say what it can do is taken as none.
constexpr std::chrono::milliseconds AnswerTimeout = std::chrono::seconds(5);
// A program that ends waits this long at most for its withdrawal's answer.
constexpr std::chrono::milliseconds CloseTimeout = std::chrono::seconds(2);
// After a server failed to answer, no question for this long, doubling with
// each failure up to the longest: each question may start a server that
// cannot run. A new owner that stays ends the wait.
constexpr std::chrono::milliseconds FirstRetry = std::chrono::seconds(30);
constexpr std::chrono::milliseconds LongestRetry = std::chrono::minutes(30);

QDBusMessage callOf(const QString& method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

} // namespace

NotificationSignals::NotificationSignals(const QDBusConnection& bus, QObject* parent)
    : QDBusAbstractInterface(Service, Path, Interface.toLatin1().constData(), bus, parent)
{
}

Notifier::Notifier(BusConnector connector, QObject* parent) : QObject(parent), m_bus(QString())
{
    setUpStay();
    connectInBackground(this, std::move(connector),
                        [this](const QDBusConnection& bus) { useBus(bus); });
}

Notifier::Notifier(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(QString())
{
    setUpStay();
    useBus(bus);
}

void Notifier::setUpStay()
{
    m_stay.setSingleShot(true);
    m_stay.setInterval(StayTime);
    connect(&m_stay, &QTimer::timeout, this, [this] {
        // It stayed: a server that runs, whatever failed before it.
        m_retryAfter.reset();
        m_failures = 0;
        // A question that started it may have been answered by it already.
        if (m_current && !m_capabilities)
            askCapabilities();
    });
}

Notifier::~Notifier()
{
    withdraw();
    for (QDBusPendingCallWatcher* closing : std::as_const(m_closing))
        closing->waitForFinished();
}

void Notifier::useBus(const QDBusConnection& bus)
{
    m_bus = bus;
    m_ready = true;
    if (!m_bus.isConnected()) {
        if (m_current)
            emit unavailable();
        return;
    }
    // Named after the service: Qt then takes the signals only from the name's
    // present owner, so no other program on the bus can act for the person.
    m_signals = new NotificationSignals(m_bus, this);
    connect(m_signals, &NotificationSignals::ActionInvoked, this, &Notifier::onActionInvoked);
    connect(m_signals, &NotificationSignals::ActivationToken, this,
            [this](uint id, const QString& token) {
                m_tokenId = id;
                m_token = token;
            });
    connect(m_signals, &NotificationSignals::NotificationClosed, this,
            [this](uint id, uint) { onNotificationClosed(id); });
    m_watcher =
        new QDBusServiceWatcher(Service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                onOwnerChanged(newOwner);
            });
    askCapabilities();
}

void Notifier::notify(const Notice& notice)
{
    m_current = notice;
    if (m_capabilities)
        send();
    else if (m_ready && !m_bus.isConnected())
        emit unavailable();
    else
        askCapabilities();
}

void Notifier::withdraw()
{
    m_current.reset();
    ++m_serial;
    if (m_id != 0)
        close(std::exchange(m_id, 0));
}

void Notifier::askCapabilities()
{
    if (m_asking || !m_bus.isConnected())
        return;
    if (m_retryAfter && !m_retryAfter->hasExpired()) {
        if (m_current)
            emit unavailable();
        return;
    }
    m_asking = true;
    auto* watcher =
        new QDBusPendingCallWatcher(m_bus.asyncCall(callOf(QStringLiteral("GetCapabilities")),
                                                    static_cast<int>(AnswerTimeout.count())),
                                    this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                m_asking = false;
                const QDBusPendingReply<QStringList> reply = *finished;
                if (reply.isError()) {
                    // No server, or one that cannot run: asked again when
                    // there is something to show, once the wait is over.
                    m_retryAfter = QDeadlineTimer(std::min<std::chrono::milliseconds>(
                        LongestRetry, FirstRetry * (1 << std::min(m_failures, 10))));
                    ++m_failures;
                    if (m_current)
                        emit unavailable();
                    return;
                }
                // Asked twice as the name changed hands: the first answer
                // sent what stands, once.
                if (m_capabilities)
                    return;
                m_failures = 0;
                m_retryAfter.reset();
                m_capabilities = reply.value();
                emit capabilitiesKnown();
                if (m_current)
                    send();
            });
}

void Notifier::send()
{
    const Notice& notice = *m_current;
    const QStringList& capabilities = *m_capabilities;
    QStringList actions;
    if (capabilities.contains(Actions)) {
        for (const Action& action : notice.actions)
            actions << action.key << action.label;
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"),
                 QVariant::fromValue(notice.critical ? UrgencyCritical : UrgencyNormal));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("shutdown-timer"));
    // Where the server reads markup, names and reasons from other programs
    // must still show as they are; elsewhere an escape would show as written.
    const QString body =
        capabilities.contains(BodyMarkup) ? notice.body.toHtmlEscaped() : notice.body;

    QDBusMessage message = callOf(QStringLiteral("Notify"));
    //: The program's name, as the desktop shows it with the warning; as in the menu entry
    message << tr("Shut Down") << m_id << QStringLiteral("shutdown-timer") << notice.summary << body
            << actions << hints << (notice.persistent ? NeverExpires : ServerTimeout);

    const quint64 serial = ++m_serial;
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(message, static_cast<int>(AnswerTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, serial](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                qCDebug(lcWarning)
                    << "Notify answered:"
                    << (reply.isError() ? reply.error().message() : QString::number(reply.value()));
                if (reply.isError()) {
                    if (serial == m_serial)
                        emit unavailable();
                    return;
                }
                const uint id = reply.value();
                if (serial == m_serial)
                    m_id = id;
                else if (id != m_id)
                    close(id);
            });
}

void Notifier::close(uint id)
{
    QDBusMessage message = callOf(QStringLiteral("CloseNotification"));
    message << id;
    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(message, static_cast<int>(CloseTimeout.count())), this);
    m_closing.append(watcher);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                m_closing.removeOne(finished);
                finished->deleteLater();
                // A server that fails here leaves the notification until it
                // expires; nothing else depends on it.
                if (finished->isError())
                    qCDebug(lcWarning)
                        << "CloseNotification failed:" << finished->error().message();
            });
}

void Notifier::onOwnerChanged(const QString& newOwner)
{
    // Another server, or none: the ids of the last one mean nothing to it, and
    // may be handed to another program's notification.
    ++m_serial;
    m_id = 0;
    m_tokenId = 0;
    m_token.clear();
    m_capabilities.reset();
    if (newOwner.isEmpty()) {
        // Gone. Asking now would start it again where the bus starts it on
        // demand, and it may have died at its start: what stands goes to the
        // window, as where no server runs.
        m_stay.stop();
        if (m_current)
            emit unavailable();
        return;
    }
    m_stay.start();
}

void Notifier::onActionInvoked(uint id, const QString& key)
{
    if (id == 0 || id != m_id)
        return;
    emit actionInvoked(key, m_tokenId == id ? m_token : QString());
}

void Notifier::onNotificationClosed(uint id)
{
    if (id == 0 || id != m_id)
        return;
    m_id = 0;
    m_current.reset();
}

} // namespace sd
