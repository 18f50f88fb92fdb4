#include "SingleInstance.h"

#include "InstanceChannel.h"
#include "InstancePlace.h"

namespace sd {

using namespace std::chrono_literals;

namespace {

constexpr auto AttemptWait = 100ms;
// A later start of ours sends its request as soon as it is connected.
constexpr auto DefaultClientTimeout = 2s;

QByteArray folded(QByteArray text, qsizetype limit)
{
    text.replace('\n', ' ').replace('\r', ' ');
    text.truncate(limit);
    return text;
}

std::optional<QByteArray> requestLine(const SingleInstance::Request& request)
{
    QByteArray line = request.verb;
    if (!request.arguments.isEmpty())
        line += ' ' + request.arguments;
    if (request.verb.isEmpty() || line.contains('\n') || line.size() >= SingleInstance::MaxLine)
        return std::nullopt;
    return line + '\n';
}

SingleInstance::Request parsedRequest(const QByteArray& line)
{
    const qsizetype space = line.indexOf(' ');
    if (space < 0)
        return {line, {}};
    return {line.left(space), line.mid(space + 1)};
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

} // namespace

SingleInstance::SingleInstance(const QString& directory, const QString& key, QObject* parent)
    : QObject(parent), m_directory(directory), m_socketPath(instance::serverName(directory, key)),
      m_lock(instance::lockPath(directory, key)),
      m_listener(MaxLine, DefaultClientTimeout,
                 [this](const QByteArray& line) { return answerLine(answer(parsedRequest(line))); })
{
    // Held for the whole run: only a lock whose process has gone is stale.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds patience)
{
    const QString distrust = instance::distrustPlaces(m_directory, m_lock.fileName(), m_socketPath);
    if (!distrust.isEmpty()) {
        //: On the terminal; %1 says why
        qWarning("shutdown-timer: %s",
                 qPrintable(tr("not checking for another window: %1").arg(distrust)));
        return Claim::Unguarded;
    }

    // The other instance may be between taking the lock and listening, or may
    // just have ended: try both ways until one works.
    const QByteArray raise = *requestLine({RaiseVerb, {}});
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
        if (m_lock.tryLock(AttemptWait)) {
            listen();
            return Claim::First;
        }
        if (m_lock.error() != QLockFile::LockFailedError) {
            //: On the terminal; %1 is a path
            qWarning("shutdown-timer: %s",
                     qPrintable(tr("not checking for another window: cannot create %1")
                                    .arg(m_lock.fileName())));
            return Claim::Unguarded;
        }
        if (const std::optional<QByteArray> line =
                instance::exchange(m_socketPath, raise, MaxLine, deadline);
            line && parsedAnswer(*line))
            return Claim::OtherRuns;
    } while (std::chrono::steady_clock::now() < deadline);
    // A frozen instance, or something else that holds the lock: the user still
    // gets a window.
    //: On the terminal; %1 is a path
    qWarning("shutdown-timer: %s",
             qPrintable(tr("another window holds %1 but does not answer; opening one more")
                            .arg(m_lock.fileName())));
    return Claim::Unguarded;
}

void SingleInstance::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

void SingleInstance::setClientTimeout(std::chrono::milliseconds timeout)
{
    m_listener.setClientTimeout(timeout);
}

std::optional<SingleInstance::Answer> SingleInstance::send(const QString& directory,
                                                           const QString& key,
                                                           const Request& request,
                                                           std::chrono::milliseconds patience)
{
    const QString server = instance::serverName(directory, key);
    if (!instance::distrustServer(directory, server).isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> line = requestLine(request);
    if (!line)
        return std::nullopt;
    const std::optional<QByteArray> answer =
        instance::exchange(server, *line, MaxLine, std::chrono::steady_clock::now() + patience);
    return answer ? parsedAnswer(*answer) : std::nullopt;
}

void SingleInstance::listen()
{
    const QString reason = m_listener.listen(m_socketPath);
    if (!reason.isEmpty())
        //: On the terminal; %1 is the system's reason
        qWarning("shutdown-timer: %s",
                 qPrintable(tr("later starts cannot reach this window: %1").arg(reason)));
}

SingleInstance::Answer SingleInstance::answer(const Request& request)
{
    if (request.verb.isEmpty())
        //: The running window's answer to a later start that sent nothing
        return {false, tr("empty request").toUtf8()};
    if (request.verb == RaiseVerb) {
        emit raiseRequested();
        return {true, {}};
    }
    if (m_handler) {
        if (std::optional<Answer> answer = m_handler(request))
            return *answer;
    }
    //: The running window's answer to a request it does not know; %1 is its first word
    return {false, tr("unknown request: %1").arg(QString::fromUtf8(request.verb)).toUtf8()};
}

QString SingleInstance::sessionDirectory()
{
    return instance::sessionDirectory();
}

QString SingleInstance::sessionKey()
{
    return instance::sessionKey();
}

} // namespace sd
