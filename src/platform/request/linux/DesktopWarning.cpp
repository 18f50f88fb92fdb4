#include "DesktopWarning.h"

#include "Login1.h"
#include "platform/request/QtOutsideText.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLocale>
#include <QVariantMap>
#include <utility>

namespace sd {

using namespace std::chrono_literals;

namespace {

const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString NotificationsInterface = QStringLiteral("org.freedesktop.Notifications");

const QString StopAction = QStringLiteral("stop");
const QString DefaultAction = QStringLiteral("default");

constexpr auto EarlyWarning = 5min;
constexpr auto LastWarning = 1min;

constexpr uchar UrgencyNormal = 1;
constexpr uchar UrgencyCritical = 2;
// The server's own timeout for the early one; the last one stays until the moment.
constexpr int ServerTimeout = -1;
constexpr int NeverExpires = 0;

// One entry of ListInhibitors: what, who, why, mode, uid, pid.
struct Inhibitor
{
    QString what;
    QString who;
    QString why;
    QString mode;
    uint uid = 0;
    uint pid = 0;
};

const QDBusArgument& operator>>(const QDBusArgument& argument, Inhibitor& inhibitor)
{
    argument.beginStructure();
    argument >> inhibitor.what >> inhibitor.who >> inhibitor.why >> inhibitor.mode >>
        inhibitor.uid >> inhibitor.pid;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const Inhibitor& inhibitor)
{
    argument.beginStructure();
    argument << inhibitor.what << inhibitor.who << inhibitor.why << inhibitor.mode << inhibitor.uid
             << inhibitor.pid;
    argument.endStructure();
    return argument;
}

QString minutesText(int minutes)
{
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}

QString timeText(const QTime& time)
{
    const QLocale locale;
    return time.second() == 0 ? locale.toString(time, QLocale::ShortFormat)
                              : locale.toString(time, QStringLiteral("HH:mm:ss"));
}

QString refusalOf(const QString& answer)
{
    if (answer == QLatin1String("na"))
        return QStringLiteral("This user may not power the computer off: the system offers no "
                              "power-off to programs here, so the computer will stay on at the "
                              "chosen moment");
    return QStringLiteral("This user may not power the computer off: the system's rules do not "
                          "allow it, so the computer will stay on at the chosen moment");
}

} // namespace

NotificationSignals::NotificationSignals(const QDBusConnection& bus, QObject* parent)
    // No service name: naming one would make Qt look up its owner, waiting on
    // the bus. Only the notification server sends these signals.
    : QDBusAbstractInterface(QString(), NotificationsPath,
                             NotificationsInterface.toLatin1().constData(), bus, parent)
{
}

DesktopWarning::DesktopWarning(const QDBusConnection& session, const QDBusConnection& system,
                               QObject* parent)
    : ShutdownWarning(parent), m_session(session), m_system(system), m_signals(session)
{
    qDBusRegisterMetaType<Inhibitor>();
    qDBusRegisterMetaType<QList<Inhibitor>>();
    connect(&m_signals, &NotificationSignals::ActionInvoked, this,
            &DesktopWarning::onActionInvoked);
    connect(&m_signals, &NotificationSignals::NotificationClosed, this,
            &DesktopWarning::onNotificationClosed);
}

DesktopWarning::~DesktopWarning()
{
    withdraw();
}

void DesktopWarning::arm()
{
    withdraw();
    ++m_period;
    m_moment.reset();
    m_stage = Stage::None;
    m_challenge = false;
    m_blockers.clear();
    askPermission();
}

void DesktopWarning::disarm()
{
    withdraw();
    ++m_period;
    m_moment.reset();
    m_stage = Stage::None;
}

void DesktopWarning::requested()
{
    withdraw();
    m_stage = Stage::Done;
}

void DesktopWarning::tick(UtcTime now, UtcTime moment, const QDateTime& local)
{
    if (m_moment != moment) {
        // A new moment: plan afresh; what is shown gets replaced or withdrawn.
        m_moment = moment;
        m_stage = Stage::None;
        m_blockers.clear();
    }
    m_local = local;
    const auto left = moment - now;
    Stage due = Stage::None;
    if (left > 0ms && left <= LastWarning)
        due = Stage::Last;
    else if (left > LastWarning && left <= EarlyWarning)
        due = Stage::Early;

    if (m_stage == Stage::Done)
        return;
    if (due == Stage::None) {
        // Far off (again, when the moment moved), or passed without a
        // request: nothing stands on screen.
        withdraw();
        m_stage = Stage::None;
        return;
    }
    if (due <= m_stage)
        return;
    m_stage = due;
    m_minutesLeft = static_cast<int>(std::chrono::ceil<std::chrono::minutes>(left).count());
    if (due == Stage::Last)
        askBlockersThenShow();
    else
        show();
}

void DesktopWarning::askPermission()
{
    if (!m_system.isConnected())
        return;
    const QDBusMessage message = QDBusMessage::createMethodCall(
        Login1::Service, Login1::Path, Login1::ManagerInterface, QStringLiteral("CanPowerOff"));
    auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, period = m_period](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QString> reply = *finished;
                // A question that fails tells nothing about the moment.
                if (reply.isError() || period != m_period)
                    return;
                const QString answer = reply.value();
                if (answer == QLatin1String("challenge")) {
                    m_challenge = true;
                    if (m_stage == Stage::Early || m_stage == Stage::Last)
                        show();
                } else if (answer == QLatin1String("no") || answer == QLatin1String("na")) {
                    emit notPermitted(refusalOf(answer));
                }
            });
}

void DesktopWarning::askBlockersThenShow()
{
    if (!m_system.isConnected()) {
        show();
        return;
    }
    const QDBusMessage message = QDBusMessage::createMethodCall(
        Login1::Service, Login1::Path, Login1::ManagerInterface, QStringLiteral("ListInhibitors"));
    auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, period = m_period, moment = m_moment](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (period != m_period || moment != m_moment || m_stage != Stage::Last)
                    return;
                const QDBusPendingReply<QList<Inhibitor>> reply = *finished;
                m_blockers.clear();
                if (!reply.isError()) {
                    for (const Inhibitor& inhibitor : reply.value()) {
                        if (inhibitor.mode == QLatin1String("block") &&
                            inhibitor.what.split(u':').contains(QLatin1String("shutdown"))) {
                            const QString who = outsideText(inhibitor.who, ProgramNameBound);
                            const QString why = outsideText(inhibitor.why, ProgramReasonBound);
                            m_blockers.append(
                                why.isEmpty() ? who : QStringLiteral("%1 (%2)").arg(who, why));
                        }
                    }
                }
                show();
            });
}

void DesktopWarning::show()
{
    const bool last = m_stage == Stage::Last;
    const QString summary =
        QStringLiteral("The computer will shut down at %1").arg(timeText(m_local.time()));
    QStringList body;
    body << QStringLiteral("It powers off in %1, on %2 at %3. Save your work in other programs, "
                           "or choose Stop to keep the computer on.")
                .arg(minutesText(m_minutesLeft),
                     QLocale().toString(m_local.date(), QLocale::LongFormat),
                     timeText(m_local.time()));
    if (m_challenge)
        body << QStringLiteral("The system will ask for a password at that moment; without it "
                               "the computer stays on.");
    if (last && !m_blockers.isEmpty())
        body << QStringLiteral("These programs hold the shutdown back and will stop it: %1.")
                    .arg(m_blockers.join(QStringLiteral("; ")));

    QDBusMessage message = QDBusMessage::createMethodCall(
        NotificationsService, NotificationsPath, NotificationsInterface, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"),
                 QVariant::fromValue(last ? UrgencyCritical : UrgencyNormal));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("shutdown-timer"));
    // The body may be read as markup; names and reasons from other programs
    // must show as they are.
    message << QStringLiteral("Shut Down") << m_id << QStringLiteral("shutdown-timer") << summary
            << body.join(u'\n').toHtmlEscaped()
            << QStringList{DefaultAction, QStringLiteral("Show the window"), StopAction,
                           QStringLiteral("Stop")}
            << hints << (last ? NeverExpires : ServerTimeout);

    const quint64 serial = ++m_serial;
    auto* watcher = new QDBusPendingCallWatcher(m_session.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, serial](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                // No server, or one that fails: the countdown goes on unwarned.
                if (reply.isError())
                    return;
                const uint id = reply.value();
                if (serial == m_serial)
                    m_id = id;
                else if (id != m_id)
                    closeNotification(id);
            });
}

void DesktopWarning::withdraw()
{
    ++m_serial;
    if (m_id != 0)
        closeNotification(std::exchange(m_id, 0));
}

void DesktopWarning::closeNotification(uint id)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(NotificationsService, NotificationsPath,
                                       NotificationsInterface, QStringLiteral("CloseNotification"));
    message << id;
    auto* watcher = new QDBusPendingCallWatcher(m_session.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                // A server that fails here leaves the notification until it
                // expires; nothing else depends on it.
                if (finished->isError())
                    qDebug("CloseNotification failed: %s", qPrintable(finished->error().message()));
            });
}

void DesktopWarning::onActionInvoked(uint id, const QString& actionKey)
{
    if (id == 0 || id != m_id)
        return;
    if (actionKey == StopAction)
        emit stopChosen();
    else if (actionKey == DefaultAction)
        emit showChosen();
}

void DesktopWarning::onNotificationClosed(uint id, uint)
{
    if (id != 0 && id == m_id)
        m_id = 0;
}

std::unique_ptr<ShutdownWarning> createSystemShutdownWarning()
{
    return std::make_unique<DesktopWarning>(QDBusConnection::sessionBus(),
                                            QDBusConnection::systemBus());
}

} // namespace sd
