#include "LoginManager.h"

#include "DesktopSession.h"
#include "Login1.h"
#include "platform/request/RequestLogging.h"
#include "platform/text/QtOutsideText.h"
#include "platform/text/TimeWords.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QStringList>

namespace sd {

namespace {

const QString ConsoleKitService = QStringLiteral("org.freedesktop.ConsoleKit");
const QString ConsoleKitPath = QStringLiteral("/org/freedesktop/ConsoleKit/Manager");
const QString ConsoleKitManagerInterface = QStringLiteral("org.freedesktop.ConsoleKit.Manager");

// The errors with which the bus answers when nobody serves the login manager.
const QStringList ManagerAbsentErrors = {
    QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
    QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
    QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
};

// Asks for the power-off interactively: polkit may ask the user for a password.
constexpr bool Interactive = true;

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

QStringList blockersIn(const QDBusMessage& reply)
{
    QStringList blockers;
    if (reply.arguments().isEmpty())
        return blockers;
    QList<Inhibitor> inhibitors;
    reply.arguments().constFirst().value<QDBusArgument>() >> inhibitors;
    for (const Inhibitor& inhibitor : std::as_const(inhibitors)) {
        if (inhibitor.mode == QLatin1String("block") &&
            inhibitor.what.split(u':').contains(QLatin1String("shutdown"))) {
            // Other programs' words: one line each, of a bounded length.
            const QString who = outsideText(inhibitor.who, ProgramNameBound);
            const QString why = outsideText(inhibitor.why, ProgramReasonBound);
            blockers.append(why.isEmpty() ? who : QStringLiteral("%1 (%2)").arg(who, why));
        }
    }
    return blockers;
}

// Why the system will not carry out an action other than power off: a hint
// beside the action in the window, and the error box's text at Go.
QString refusalOfAction(const QString& answer)
{
    if (answer == QLatin1String("na"))
        //: Hint of an action the system offers no program (restart, sleep, ...); also in an
        //: error box, which adds a full stop
        return LoginManager::tr("The system does not offer this to programs here");
    //: Hint of an action the system's rules (polkit) refuse this user; also in an error box,
    //: which adds a full stop
    return LoginManager::tr("The system's rules do not allow this for this user");
}

QString noSessionManager()
{
    //: Hint of "Log out" where no desktop session manager (GNOME's, KDE Plasma's, Xfce's) runs;
    //: also in an error box, which adds a full stop
    return LoginManager::tr("No session manager of a desktop runs that could log out");
}

QString refusalOf(PowerAction action, const QString& answer)
{
    if (action != PowerAction::PowerOff)
        return refusalOfAction(answer);
    if (answer == QLatin1String("na"))
        //: Shown in an error box (which adds a full stop) when the system offers programs no
        //: power-off at all
        return LoginManager::tr("This user may not power the computer off: the system offers no "
                                "power-off to programs here, so the computer will stay on at the "
                                "chosen moment");
    //: Shown in an error box (which adds a full stop) when the system's rules (polkit) refuse
    return LoginManager::tr("This user may not power the computer off: the system's rules do not "
                            "allow it, so the computer will stay on at the chosen moment");
}

} // namespace

LoginManager::LoginManager(BusConnector connector, std::chrono::milliseconds replyTimeout,
                           QObject* parent)
    : ShutdownRequest(parent), m_connector(std::move(connector)), m_bus(QString()),
      m_replyTimeout(replyTimeout)
{
    qDBusRegisterMetaType<Inhibitor>();
    qDBusRegisterMetaType<QList<Inhibitor>>();
    connectBus();
}

LoginManager::LoginManager(const QDBusConnection& bus, QObject* parent)
    : ShutdownRequest(parent), m_reconnects(false), m_bus(QString()),
      m_replyTimeout(DefaultReplyTimeout)
{
    qDBusRegisterMetaType<Inhibitor>();
    qDBusRegisterMetaType<QList<Inhibitor>>();
    useBus(bus);
}

LoginManager::~LoginManager() = default;

namespace {

// The login manager's method for the action, and the one that tells whether
// it is allowed.
struct ActionMethods
{
    QString request;
    QString permission;
};

// Locking and logging out have no question: the lock is the user's own, and
// the desktop's session manager answers for logging out.
ActionMethods methodsFor(PowerAction action)
{
    switch (action) {
    case PowerAction::PowerOff:
        break;
    case PowerAction::Reboot:
        return {QStringLiteral("Reboot"), QStringLiteral("CanReboot")};
    case PowerAction::Suspend:
        return {QStringLiteral("Suspend"), QStringLiteral("CanSuspend")};
    case PowerAction::Hibernate:
        return {QStringLiteral("Hibernate"), QStringLiteral("CanHibernate")};
    case PowerAction::LogOut:
        return {};
    case PowerAction::Lock:
        return {QStringLiteral("LockSession"), {}};
    }
    return {QStringLiteral("PowerOff"), QStringLiteral("CanPowerOff")};
}

// The session the program runs in, as the login manager names it; empty
// stands for the caller's own session, which logind finds by the caller.
QString ownSession()
{
    return qEnvironmentVariable("XDG_SESSION_ID");
}

} // namespace

void LoginManager::useSessionBus(BusConnector connector)
{
    delete m_desktop;
    m_desktop = new DesktopSession(std::move(connector), this);
}

void LoginManager::useSessionBus(const QDBusConnection& bus)
{
    delete m_desktop;
    m_desktop = new DesktopSession(bus, this);
}

void LoginManager::request(PowerAction action)
{
    const auto answer = [this, asked = round()](const QDBusMessage& reply) {
        if (reply.type() != QDBusMessage::ErrorMessage)
            answerAccepted(asked);
        else if (reply.errorName() == DesktopSession::AbsentError)
            answerFailed(asked, noSessionManager());
        else
            answerFailed(asked, reasonOf(QDBusError(reply), m_replyTimeout));
    };
    if (action == PowerAction::LogOut) {
        if (m_desktop)
            m_desktop->logOut(answer);
        else
            QMetaObject::invokeMethod(
                this,
                [answer] {
                    answer(QDBusMessage::createError(DesktopSession::AbsentError, QString()));
                },
                Qt::QueuedConnection);
        return;
    }
    const bool lock = action == PowerAction::Lock;
    send({methodsFor(action).request,
          {lock ? QVariant(ownSession()) : QVariant(Interactive)},
          m_replyTimeout,
          !lock,
          answer});
}

void LoginManager::askAvailable()
{
    for (PowerAction action : {PowerAction::Reboot, PowerAction::Suspend, PowerAction::Hibernate}) {
        send({methodsFor(action).permission,
              {},
              QuestionTimeout,
              false,
              [this, action](const QDBusMessage& reply) {
                  if (reply.type() == QDBusMessage::ErrorMessage || reply.arguments().isEmpty())
                      return;
                  const QString answer = reply.arguments().constFirst().toString();
                  if (answer == QLatin1String("no") || answer == QLatin1String("na"))
                      emit unavailable(action, refusalOfAction(answer));
              }});
    }
    if (!m_desktop) {
        QMetaObject::invokeMethod(
            this, [this] { emit unavailable(PowerAction::LogOut, noSessionManager()); },
            Qt::QueuedConnection);
        return;
    }
    m_desktop->askPresent([this](bool present) {
        if (!present)
            emit unavailable(PowerAction::LogOut, noSessionManager());
    });
}

void LoginManager::askPermission(PowerAction action)
{
    if (action == PowerAction::LogOut) {
        const auto answer = [this, asked = round()](bool present) {
            if (!present)
                answerNotPermitted(asked, noSessionManager());
            answerPermissionAsked(asked);
        };
        if (m_desktop)
            m_desktop->askPresent(answer);
        else
            QMetaObject::invokeMethod(
                this, [answer] { answer(false); }, Qt::QueuedConnection);
        return;
    }
    if (methodsFor(action).permission.isEmpty()) {
        ShutdownRequest::askPermission(action);
        return;
    }
    send({methodsFor(action).permission,
          {},
          QuestionTimeout,
          false,
          [this, action, asked = round()](const QDBusMessage& reply) {
              // A question that fails tells nothing about the moment.
              if (reply.type() != QDBusMessage::ErrorMessage && !reply.arguments().isEmpty()) {
                  const QString answer = reply.arguments().constFirst().toString();
                  if (answer == QLatin1String("challenge"))
                      answerPasswordNeeded(asked);
                  else if (answer == QLatin1String("no") || answer == QLatin1String("na"))
                      answerNotPermitted(asked, refusalOf(action, answer));
              }
              answerPermissionAsked(asked);
          }});
}

void LoginManager::askBlockers()
{
    send({QStringLiteral("ListInhibitors"),
          {},
          QuestionTimeout,
          false,
          [this, asked = round()](const QDBusMessage& reply) {
              answerBlockers(asked, reply.type() == QDBusMessage::ErrorMessage ? QStringList()
                                                                               : blockersIn(reply));
          }});
}

void LoginManager::useBus(const QDBusConnection& bus)
{
    m_bus = bus;
    delete m_watcher;
    m_watcher = nullptr;
    if (!m_bus.isConnected())
        return;
    m_watcher = new QDBusServiceWatcher(Login1::Service, m_bus,
                                        QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
            [this] { m_manager = Manager::Logind; });
}

void LoginManager::connectBus()
{
    if (m_connecting)
        return;
    m_connecting = true;
    connectInBackground(this, m_connector, [this](const QDBusConnection& bus) {
        m_connecting = false;
        useBus(bus);
        for (Call& call : std::exchange(m_waiting, {})) {
            if (m_bus.isConnected()) {
                sendTo(m_manager, std::move(call));
            } else {
                QDBusMessage failure = QDBusMessage::createError(m_bus.lastError());
                call.handler(failure);
            }
        }
    });
}

void LoginManager::send(Call call)
{
    if (m_bus.isConnected()) {
        sendTo(m_manager, std::move(call));
        return;
    }
    if (m_reconnects) {
        // Lost (the bus restarted) or never made: what is asked waits for the
        // connection, made without holding up the window.
        m_waiting.push_back(std::move(call));
        connectBus();
        return;
    }
    // Callers get every answer from the event loop, never from inside the call.
    QMetaObject::invokeMethod(
        this,
        [handler = std::move(call.handler), error = m_bus.lastError()] {
            handler(QDBusMessage::createError(error));
        },
        Qt::QueuedConnection);
}

void LoginManager::sendTo(Manager manager, Call call, const QDBusError& logindError)
{
    const bool logind = manager == Manager::Logind;
    QDBusMessage message = QDBusMessage::createMethodCall(
        logind ? Login1::Service : ConsoleKitService, logind ? Login1::Path : ConsoleKitPath,
        logind ? Login1::ManagerInterface : ConsoleKitManagerInterface, call.method);
    message.setArguments(call.arguments);
    message.setInteractiveAuthorizationAllowed(call.interactive);
    qCDebug(lcRequest) << "asking" << message.service() << call.method << call.arguments;

    auto* watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(message, static_cast<int>(call.timeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, manager, call = std::move(call),
             logindError](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusMessage reply = finished->reply();
                qCDebug(lcRequest)
                    << call.method << "answered:"
                    << (reply.type() == QDBusMessage::ErrorMessage ? reply.errorName()
                                                                   : QStringLiteral("ok"));
                const bool absent = reply.type() == QDBusMessage::ErrorMessage &&
                                    ManagerAbsentErrors.contains(reply.errorName());
                if (manager == Manager::Logind && absent) {
                    sendTo(Manager::ConsoleKit, call, QDBusError(reply));
                    return;
                }
                if (!absent)
                    m_manager = manager;
                // With neither manager on the bus, logind's absence is the one
                // to explain.
                if (absent && logindError.isValid())
                    call.handler(QDBusMessage::createError(logindError));
                else
                    call.handler(reply);
            });
}

QString LoginManager::reasonOf(const QDBusError& error, std::chrono::milliseconds timeout) const
{
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout ||
        error.type() == QDBusError::TimedOut)
        //: In an error box; %1 is how long the program waited, as "25 seconds"
        return tr("The login manager did not answer in %1").arg(spanInWords(timeout));
    if (const QString message = outsideText(error.message(), SystemReasonBound); !message.isEmpty())
        return message;
    if (!error.name().isEmpty())
        return error.name();
    //: In an error box: the program could not reach the system's message bus (D-Bus)
    return tr("No connection to the system bus");
}

QDBusConnection connectSystemBus()
{
    return connectOwnBus(QDBusConnection::SystemBus);
}

void prepareSystemServices()
{
    avoidSilentBuses();
}

std::unique_ptr<ShutdownRequest> createSystemShutdownRequest()
{
    auto manager = std::make_unique<LoginManager>(connectSystemBus);
    manager->useSessionBus([] { return connectOwnBus(QDBusConnection::SessionBus); });
    return manager;
}

} // namespace sd
