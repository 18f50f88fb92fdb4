/*
 * Asks for the idle time over the bus without blocking and keeps either the last answer or the
 * reason there is none. refresh() sends a question and onAnswer() stores what comes back,
 * signalling only a changed availability or reason. When the service name changes hands, the new
 * owner is asked; a question still out then has its answer dropped and is repeated. Until a
 * connection sets m_bus, refresh() does nothing.
 */
#include "platform/watch/linux/MutterIdleMonitor.h"

#include "platform/bus/BackgroundBus.h"
#include "platform/text/QtOutsideText.h"
#include "platform/watch/Unwatched.h"
#include "platform/watch/WatchLogging.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QPointer>
#include <utility>

namespace sd {

namespace {

// The shell answers at once; longer, and it is not answering this tick.
constexpr int AnswerTimeoutMs = 5000;

} // namespace

MutterIdleMonitor::MutterIdleMonitor(std::function<QDBusConnection()> connector, QObject* parent)
    : InputIdle(parent),
      //: Why the countdown cannot wait for idleness yet: the desktop has not answered
      m_reason(QCoreApplication::translate("sd::InputIdle",
                                           "Still asking the desktop how long it has been idle"))
{
    connectInBackground(this, std::move(connector),
                        [this](const QDBusConnection& bus) { onConnected(bus); });
}

MutterIdleMonitor::MutterIdleMonitor(const QDBusConnection& bus, QObject* parent)
    : InputIdle(parent)
{
    onConnected(bus);
}

void MutterIdleMonitor::onConnected(const QDBusConnection& bus)
{
    // m_bus stays empty here, so later refreshes return at once and this reason stands.
    if (!bus.isConnected()) {
        m_reason = NoInputIdle::notOfferedReason();
        emit availabilityChanged();
        return;
    }
    m_bus = bus;
    // Watching starts before the first question, so a shell that takes the name in between is
    // still noticed.
    auto* owner =
        new QDBusServiceWatcher(Service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                onOwnerChanged(newOwner);
            });
    refresh();
}

void MutterIdleMonitor::onOwnerChanged(const QString& newOwner)
{
    qCDebug(lcIdle) << "GNOME's idle monitor is now owned by" << newOwner;
    if (newOwner.isEmpty()) {
        setUnavailable(NoInputIdle::notOfferedReason());
        return;
    }
    // With a question out, refresh() returns without asking, and the flag makes onAnswer() ask
    // again; with none out, the flag stays false and refresh() asks now.
    m_askAgain = m_asking;
    refresh();
}

void MutterIdleMonitor::setUnavailable(const QString& reason)
{
    // Compared before the fields are overwritten, or no change would ever be seen.
    const bool changed = isAvailable() || m_reason != reason;
    m_idleTime.reset();
    m_reason = reason;
    if (changed)
        emit availabilityChanged();
}

void MutterIdleMonitor::refresh()
{
    if (!m_bus || m_asking)
        return;
    QDBusMessage question =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetIdletime"));
    // Only the running shell answers: the bus starts nothing for it.
    question.setAutoStartService(false);
    m_asking = true;
    auto* call = new QDBusPendingCallWatcher(m_bus->asyncCall(question, AnswerTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &MutterIdleMonitor::onAnswer);
}

void MutterIdleMonitor::onAnswer(QDBusPendingCallWatcher* call)
{
    // Deleted later because the call is still emitting the signal that led here.
    call->deleteLater();
    // Cleared before the refresh() below, which would otherwise send nothing.
    m_asking = false;
    // This answer may be the former owner's, so it is not stored; the flag is cleared so that one
    // change of owner causes one repeat.
    if (std::exchange(m_askAgain, false)) {
        refresh();
        return;
    }
    const bool wasAvailable = isAvailable();
    const QString oldReason = m_reason;
    const QDBusPendingReply<quint64> reply = *call;
    if (reply.isValid()) {
        m_idleTime = std::chrono::milliseconds(reply.value());
        m_reason.clear();
    } else {
        m_idleTime.reset();
        // No shell owns the name (the bus says so in one of two ways), or
        // it is not Mutter's.
        const QDBusError::ErrorType error = reply.error().type();
        // These errors mean that nobody offers the monitor; others, such as a timeout, are shown
        // with their own message.
        const bool notOffered =
            error == QDBusError::ServiceUnknown || error == QDBusError::UnknownObject ||
            error == QDBusError::UnknownMethod || error == QDBusError::UnknownInterface ||
            reply.error().name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
        m_reason = notOffered ? NoInputIdle::notOfferedReason()
                              //: %1 is the desktop's own error message
                              : QCoreApplication::translate(
                                    "sd::InputIdle",
                                    "The desktop did not say how long it has been idle: %1")
                                    .arg(outsideText(reply.error().message(), SystemReasonBound));
    }
    // A new idle time alone is not signalled: from 4000 to 5000 ms, availability and the empty
    // reason stay the same.
    if (isAvailable() == wasAvailable && m_reason == oldReason)
        return;
    qCDebug(lcIdle) << "GNOME's idle monitor" << (isAvailable() ? "answers" : "does not answer:")
                    << m_reason;
    emit availabilityChanged();
}

} // namespace sd
