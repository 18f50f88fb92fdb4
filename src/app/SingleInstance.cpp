#include "SingleInstance.h"

#include "InstanceChannel.h"
#include "InstanceLines.h"
#include "InstancePlace.h"
#include "TerminalWords.h"
#include "app/CommandLine.h"

#include <QLoggingCategory>

namespace sd {

using namespace std::chrono_literals;

namespace {

Q_LOGGING_CATEGORY(lcGuard, "shutdown-timer.guard", QtWarningMsg)

// A token as desktops make them: printable, without spaces, and short. Any
// other is dropped, never cut or mended: half a token activates nothing.
QByteArray travellingToken(const QByteArray& token)
{
    if (token.size() > SingleInstance::MaxToken)
        return {};
    for (const char c : token) {
        if (c <= ' ' || c > '~')
            return {};
    }
    return token;
}

constexpr auto AttemptWait = 100ms;
// What a window has left, at least, to answer a request it reads before the
// request's moment: the later start waits that much longer.
constexpr auto AnswerRoom = 250ms;
constexpr int MomentDigits = 16;

// A moment as both sides read it: steady_clock is the system's monotonic
// clock (CLOCK_MONOTONIC, or the performance counter on Windows), the same in
// every process.
qint64 monotonicMilliseconds(std::chrono::steady_clock::time_point moment)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}
// A later start of ours sends its request as soon as it is connected.
constexpr auto DefaultClientTimeout = 2s;

QByteArray folded(QByteArray text, qsizetype limit)
{
    text.replace('\n', ' ').replace('\r', ' ');
    text.truncate(limit);
    return text;
}

} // namespace

// The request for a later start that waits for its answer until deadline.
std::optional<QByteArray> requestLine(const SingleInstance::Request& request,
                                      std::chrono::steady_clock::time_point deadline)
{
    if (!SingleInstance::carries(request))
        return std::nullopt;
    QByteArray line = request.verb;
    if (!request.arguments.isEmpty())
        line += ' ' + request.arguments;
    const QByteArray by = QByteArray::number(monotonicMilliseconds(deadline - AnswerRoom), 16)
                              .rightJustified(MomentDigits, '0');
    return by + ' ' + line + '\n';
}

// The request in line, without its line end; nullopt for a line that names
// no moment, or whose moment has passed.
std::optional<SingleInstance::Request> parsedRequest(const QByteArray& line)
{
    bool isNumber = false;
    const qint64 by = line.left(MomentDigits).toLongLong(&isNumber, 16);
    if (!isNumber || line.size() <= MomentDigits || line.at(MomentDigits) != ' ' ||
        monotonicMilliseconds(std::chrono::steady_clock::now()) >= by)
        return std::nullopt;
    const QByteArray request = line.mid(MomentDigits + 1);
    const qsizetype space = request.indexOf(' ');
    if (space < 0)
        return SingleInstance::Request{request, {}};
    return SingleInstance::Request{request.left(space), request.mid(space + 1)};
}

QByteArray answerLine(const SingleInstance::Answer& answer)
{
    QByteArray line = answer.ok ? "ok" : "error";
    if (!answer.text.isEmpty())
        line += ' ' + folded(answer.text, SingleInstance::MaxLine - line.size() - 2);
    return line + '\n';
}

std::optional<SingleInstance::Answer> parsedAnswer(QByteArray line)
{
    if (!line.endsWith('\n'))
        return std::nullopt;
    line.chop(1);
    for (const bool ok : {true, false}) {
        const QByteArray word = ok ? "ok" : "error";
        if (line == word)
            return SingleInstance::Answer{ok, {}};
        if (line.startsWith(word + ' '))
            return SingleInstance::Answer{ok, line.mid(word.size() + 1)};
    }
    return std::nullopt;
}

SingleInstance::SingleInstance(const QString& directory, const QString& key, QObject* parent)
    : QObject(parent), m_directory(directory), m_socketPath(instance::serverName(directory, key)),
      m_lock(directory, key),
      m_listener(MaxLine, DefaultClientTimeout, [this](const QByteArray& line) {
          // A request read too late is not carried out: its sender has given up.
          const std::optional<Request> request = parsedRequest(line);
          return request ? answerLine(answer(*request)) : QByteArray();
      })
{
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds patience,
                                            const QByteArray& activationToken)
{
    const QString distrust = instance::distrustPlaces(m_directory, m_lock.name(), m_socketPath);
    if (!distrust.isEmpty()) {
        //: On the terminal; %1 says why
        sayToTerminal(tr("not checking for another window: %1").arg(distrust));
        return Claim::Unguarded;
    }

    // The other instance may be between taking the lock and listening, or may
    // just have ended: try both ways until one works.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
        QString reason;
        switch (m_lock.tryLock(AttemptWait, &reason)) {
        case instance::SessionLock::Outcome::Taken:
            qCDebug(lcGuard) << "claimed the session with" << m_lock.name();
            listen();
            return Claim::First;
        case instance::SessionLock::Outcome::Failed:
            if (reason.isEmpty())
                //: On the terminal; %1 is a path
                reason = tr("not checking for another window: cannot create %1").arg(m_lock.name());
            else
                reason = tr("not checking for another window: %1").arg(reason);
            sayToTerminal(reason);
            return Claim::Unguarded;
        case instance::SessionLock::Outcome::Held:
            break;
        }
        const std::optional<QByteArray> raise =
            requestLine({RaiseVerb, travellingToken(activationToken)}, deadline);
        const auto line = instance::exchange(m_socketPath, *raise, MaxLine, deadline);
        if (const auto* answer = std::get_if<QByteArray>(&line); answer && parsedAnswer(*answer)) {
            qCDebug(lcGuard) << "the session's window answered at" << m_socketPath;
            return Claim::OtherRuns;
        }
    } while (std::chrono::steady_clock::now() < deadline);
    // A frozen instance, or something else that holds the lock.
    qCDebug(lcGuard) << "the session is held and nothing answers at" << m_socketPath;
    return Claim::Silent;
}

QString SingleInstance::lockFile() const
{
    return m_lock.name();
}

void SingleInstance::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void SingleInstance::setClientTimeout(std::chrono::milliseconds timeout)
{
    m_listener.setClientTimeout(timeout);
}

bool SingleInstance::carries(const Request& request)
{
    const qsizetype length =
        request.verb.size() + (request.arguments.isEmpty() ? 0 : 1 + request.arguments.size());
    return !request.verb.isEmpty() && !request.verb.contains('\n') &&
           !request.arguments.contains('\n') && length < MaxRequest;
}

SingleInstance::Reply SingleInstance::send(const QString& directory, const QString& key,
                                           const Request& request,
                                           std::chrono::milliseconds patience)
{
    const QString server = instance::serverName(directory, key);
    if (!instance::distrustServer(directory, server).isEmpty())
        return Unanswered::NoWindow;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const std::optional<QByteArray> line = requestLine(request, deadline);
    if (!line)
        return Unanswered::NoWindow;
    const auto answer = instance::exchange(server, *line, MaxLine, deadline);
    if (std::holds_alternative<instance::NoLine>(answer))
        return std::get<instance::NoLine>(answer) == instance::NoLine::NoListener
                   ? Unanswered::NoWindow
                   : Unanswered::Silent;
    if (const std::optional<Answer> parsed = parsedAnswer(std::get<QByteArray>(answer)))
        return *parsed;
    return Unanswered::Silent;
}

void SingleInstance::listen()
{
    const QString reason = m_listener.listen(m_socketPath);
    if (!reason.isEmpty())
        //: On the terminal; %1 is the system's reason
        sayToTerminal(tr("later starts cannot reach this window: %1").arg(reason));
    else
        qCDebug(lcGuard) << "later starts find this window at" << m_socketPath;
}

SingleInstance::Answer SingleInstance::answer(const Request& request)
{
    if (request.verb.isEmpty())
        //: The running window's answer to a later start that sent nothing
        return {false, tr("empty request").toUtf8()};
    if (request.verb == RaiseVerb) {
        emit raiseRequested(QString::fromLatin1(travellingToken(request.arguments)));
        return {true, {}};
    }
    if (m_handler) {
        if (std::optional<Answer> answer = m_handler(request))
            return *answer;
    }
    //: The running window's answer to a request it does not know; %1 is its first word
    return {false, tr("unknown request: %1").arg(printable(request.verb)).toUtf8()};
}

QByteArray SingleInstance::activationToken()
{
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        if (const QByteArray token = travellingToken(qgetenv(name)); !token.isEmpty())
            return token;
    }
    return {};
}

QString SingleInstance::sessionDirectory()
{
    return instance::sessionDirectory();
}

QString SingleInstance::sessionKey()
{
    return instance::sessionKey();
}

QString SingleInstance::distrustReason()
{
    const QString directory = sessionDirectory();
    return instance::distrustServer(directory, instance::serverName(directory, sessionKey()));
}

} // namespace sd
