#include "DesktopWarning.h"

#include "platform/request/WarningText.h"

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
}

void DesktopWarning::warn(const WarningNotice& notice)
{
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
    m_notifier.withdraw();
}

bool DesktopWarning::offersLater() const
{
    // The notifier sends actions only to a server that lists them.
    return m_notifier.capabilities().contains(QStringLiteral("actions"));
}

std::unique_ptr<ShutdownWarning> createSystemShutdownWarning()
{
    return std::make_unique<DesktopWarning>(
        [] { return connectOwnBus(QDBusConnection::SessionBus); });
}

} // namespace sd
