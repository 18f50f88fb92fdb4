// One window per user session: a second start brings the running window to the
// front instead of opening another, which could be armed as well.
//
// Later starts talk to the running window over a local socket, one request line
// and one answer line per connection:
//   request  "<verb>[ <arguments>]\n"      e.g. "raise\n"
//   answer   "ok[ <text>]\n" or "error <reason>\n"
// Only such an answer shows that a window runs: a holder that stays silent is
// frozen or foreign, and is not obeyed. New verbs may be added; a window that
// does not know one answers "error unknown request: <verb>".
#pragma once

#include "InstanceChannel.h"

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace sd {

class SingleInstance final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    struct Request
    {
        QByteArray verb;
        QByteArray arguments;
    };

    struct Answer
    {
        bool ok = false;
        // One line's worth: line breaks are folded and the rest is cut to fit.
        QByteArray text;
        friend bool operator==(const Answer&, const Answer&) = default;
    };

    // Answers the requests the guard does not answer itself; nullopt for a verb
    // it does not know either.
    using Handler = std::function<std::optional<Answer>(const Request&)>;

    enum class Claim
    {
        // The one window of the session, which listens for later starts.
        First,
        // Another window runs and has answered: this start opens none.
        OtherRuns,
        // No private place for the guard, or a holder that does not answer: a
        // window opens without the guard.
        Unguarded,
    };

    // Brings the running window to the front: raiseRequested(), then "ok".
    static constexpr const char* RaiseVerb = "raise";
    // The longest line either side sends, its line end included.
    static constexpr qsizetype MaxLine = 4096;
    // How long a later start waits for the running window, all in all.
    static constexpr std::chrono::milliseconds Patience = std::chrono::seconds(2);

    // The lock and the socket are named after key, in directory, which must be
    // the user's own (owned by the user, no access for others). On Windows the
    // socket is a named pipe that only the user can open.
    SingleInstance(const QString& directory, const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Decided before any window exists; each reason to skip the guard is told
    // in one line on standard error.
    Claim claim(std::chrono::milliseconds patience = Patience);

    void setHandler(Handler handler);
    // How long a connected client may take to send its request.
    void setClientTimeout(std::chrono::milliseconds timeout);

    // The running window's answer to one request; nullopt when no window runs,
    // none answers within patience, or the place is not the user's own.
    static std::optional<Answer> send(const QString& directory, const QString& key,
                                      const Request& request,
                                      std::chrono::milliseconds patience = Patience);

    // The directory and key of the user's present session: the runtime
    // directory (empty when XDG_RUNTIME_DIR is not set), and the user and
    // display; on Windows the user's folder for temporary files, and the user
    // and session.
    static QString sessionDirectory();
    static QString sessionKey();

signals:
    void raiseRequested();

private:
    void listen();
    Answer answer(const Request& request);

    QString m_directory;
    QString m_socketPath;
    QLockFile m_lock;
    instance::Listener m_listener;
    Handler m_handler;
};

} // namespace sd
