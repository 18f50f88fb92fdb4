#include "DesktopWarning.h"

#include "platform/request/WarningText.h"

#include <QMetaMethod>

namespace sd {

namespace {

const QString DefaultAction = QStringLiteral("default");
const QString StopAction = QStringLiteral("stop");
const QString LaterAction = QStringLiteral("later");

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
                else if (key == LaterAction)
                    emit laterChosen();
            });
    connect(&m_notifier, &Notifier::unavailable, this, [this] {
        if (m_notice)
            m_fallback.warn(*m_notice);
    });
    // A server that answers again shows the next notification itself.
    connect(&m_notifier, &Notifier::capabilitiesKnown, &m_fallback, &OwnWindowWarning::withdraw);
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
                       //: Button of the warning notification that brings the window up
                       {{DefaultAction, tr("Show the window")},
                        //: Button of the warning notification that disarms the countdown, as
                        //: the window's Stop does; the warning's text names it
                        {StopAction, tr("Stop")},
                        //: Button of the warning notification that puts the shutdown off
                        //: by ten minutes
                        {LaterAction, tr("10 more minutes")}}});
}

void DesktopWarning::withdraw()
{
    m_notice.reset();
    m_notifier.withdraw();
    m_fallback.withdraw();
}

std::unique_ptr<ShutdownWarning> createSystemShutdownWarning()
{
    return std::make_unique<DesktopWarning>(
        [] { return connectOwnBus(QDBusConnection::SessionBus); });
}

} // namespace sd
