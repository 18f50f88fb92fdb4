// One window per user session: a second start brings the running window to the
// front instead of opening another, which could be armed as well.
//
// Later starts talk to the running window over a local socket, one request line
// and one answer line per connection:
//   request  "<by> <verb>[ <arguments>]\n"  e.g. "00000000075bcd15 raise\n"
//   answer   "ok[ <text>]\n" or "error <reason>\n"
// <by> is the moment until which the later start waits for its answer, in
// milliseconds of the system's monotonic clock, as 16 hexadecimal digits. A
// window that reads the request only after it (it was stopped, or too busy)
// drops it unanswered: the later start has already said that nothing was done.
// Only an answer shows that a window runs: a holder that stays silent is
// frozen or foreign, and is not obeyed. New verbs may be added; a window that
// does not know one answers "error unknown request: <verb>".
#pragma once

#include "InstanceChannel.h"
#include "InstancePlace.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <variant>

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

    // Why a request got no answer.
    enum class Unanswered
    {
        // Nothing listens: no window runs.
        NoWindow,
        // Something listens but has not answered in time: a window that is
        // stopped or hangs, or a stranger.
        Silent,
    };
    using Reply = std::variant<Answer, Unanswered>;

    // Answers the requests the guard does not answer itself; nullopt for a verb
    // it does not know either.
    using Handler = std::function<std::optional<Answer>(const Request&)>;

    enum class Claim
    {
        // The one window of the session, which listens for later starts.
        First,
        // Another window runs and has answered: this start opens none.
        OtherRuns,
        // Another window holds the session but has not answered: this start
        // arms nothing; at most it opens a window that is not armed.
        Silent,
        // No private place for the guard: a window opens without it.
        Unguarded,
    };

    // Brings the running window to the front: raiseRequested(), then "ok".
    // Its argument is the activation token the desktop gave the later start.
    static constexpr const char* RaiseVerb = "raise";
    // The longest activation token that travels.
    static constexpr qsizetype MaxToken = 512;
    // The longest line either side sends, its line end included.
    static constexpr qsizetype MaxLine = 4096;
    // The longest request, its verb, arguments and line end: the rest of the
    // line is its moment.
    static constexpr qsizetype MaxRequest = MaxLine - 17;
    // How long a later start waits for the running window, all in all.
    static constexpr std::chrono::milliseconds Patience = std::chrono::seconds(2);

    // The lock and the socket are named after key, in directory, which must be
    // the user's own (owned by the user, no access for others). On Windows the
    // lock is a named mutex of the session and the socket a named pipe that
    // only the user can open.
    SingleInstance(const QString& directory, const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Decided before any window exists; each reason to skip the guard is told
    // in one line on standard error. A window that runs is brought to the
    // front with activationToken.
    Claim claim(std::chrono::milliseconds patience = Patience,
                const QByteArray& activationToken = {});
    // The lock that a silent holder holds.
    QString lockFile() const;

    void setHandler(Handler handler);
    // How long a connected client may take to send its request.
    void setClientTimeout(std::chrono::milliseconds timeout);

    // Whether request fits the channel: one line, shorter than MaxRequest.
    static bool carries(const Request& request);
    // The running window's answer to one request. A place that is not the
    // user's own, or a request that cannot be sent, counts as no window.
    static Reply send(const QString& directory, const QString& key, const Request& request,
                      std::chrono::milliseconds patience = Patience);

    // The directory and key of the user's present session: the runtime
    // directory (empty when XDG_RUNTIME_DIR is not set), and the user, whatever
    // the display; on Windows the user's folder for temporary files, and the
    // user and session.
    static QString sessionDirectory();
    static QString sessionKey();
    // Why the session's place is not the user's own, so that no window is
    // looked for there; empty where it is.
    static QString distrustReason();
    // The token with which the desktop lets this start bring a window forward
    // (Wayland's XDG_ACTIVATION_TOKEN, else X11's DESKTOP_STARTUP_ID); empty
    // where there is none, or none that can travel in a request. To be read
    // before the application object is made: Qt's X11 plugin takes
    // DESKTOP_STARTUP_ID out of the environment.
    static QByteArray activationToken();

signals:
    // token: the later start's activation token, or empty.
    void raiseRequested(const QString& token);

private:
    void listen();
    Answer answer(const Request& request);

    QString m_directory;
    QString m_socketPath;
    instance::SessionLock m_lock;
    instance::Listener m_listener;
    Handler m_handler;
};

} // namespace sd
