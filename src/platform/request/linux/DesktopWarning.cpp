#include "DesktopWarning.h"

#include "platform/request/WarningText.h"

#include <QMetaMethod>

namespace sd {

namespace {

const QString DefaultAction = QStringLiteral("default");
const QString StopAction = QStringLiteral("stop");

} // namespace

DesktopWarning::DesktopWarning(BusConnector connector, QObject* parent)
    : ShutdownWarning(parent), m_notifier(std::move(connector))
{
    connectNotifier();
}

DesktopWarning::DesktopWarning(const QDBusConnection& session, QObject* parent)
    : ShutdownWarning(parent), m_notifier(session)
{
    connectNotifier();
}

void DesktopWarning::connectNotifier()
{
    connect(&m_notifier, &Notifier::actionInvoked, this,
            [this](const QString& key, const QString& token) {
                if (key == StopAction)
                    emit stopChosen();
                else if (key == DefaultAction)
                    emit showChosen(token);
            });
    connect(&m_notifier, &Notifier::unavailable, this, [this] {
        if (m_notice)
            m_fallback.warn(*m_notice);
    });
    // A server that answers again shows the next notification itself.
    connect(&m_notifier, &Notifier::capabilitiesKnown, &m_fallback, &WindowWarning::withdraw);
    connect(&m_fallback, &ShutdownWarning::stopChosen, this, &ShutdownWarning::stopChosen);
}

void DesktopWarning::connectNotify(const QMetaMethod& signal)
{
    // The window offers a later moment only where something acts on it.
    if (signal == QMetaMethod::fromSignal(&ShutdownWarning::laterChosen))
        connect(&m_fallback, &ShutdownWarning::laterChosen, this, &ShutdownWarning::laterChosen,
                Qt::UniqueConnection);
}

void DesktopWarning::setMainWindow(QWidget* window)
{
    m_fallback.setMainWindow(window);
}

void DesktopWarning::warn(const WarningNotice& notice)
{
    m_notice = notice;
    m_notifier.notify({warningSummary(notice),
                       warningBody(notice),
                       notice.last,
                       notice.last,
                       {{DefaultAction, QStringLiteral("Show the window")},
                        {StopAction, QStringLiteral("Stop")}}});
}

void DesktopWarning::withdraw()
{
    m_notice.reset();
    m_notifier.withdraw();
    m_fallback.withdraw();
}

bool DesktopWarning::offersLater() const
{
    return false;
}

std::unique_ptr<ShutdownWarning> createSystemShutdownWarning()
{
    return std::make_unique<DesktopWarning>(
        [] { return connectOwnBus(QDBusConnection::SessionBus); });
}

} // namespace sd
