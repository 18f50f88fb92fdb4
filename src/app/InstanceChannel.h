// How later starts reach the running window: one connection for each request,
// one line there and one line back. A plain Unix socket where there is one, so
// that Qt's network module is not loaded on every start for this alone; Qt's
// local socket, a named pipe, on Windows. One source file per kind.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace sd::instance {

// Why no line came back.
enum class NoLine
{
    // Nothing listens, or the listener is not the user's own window.
    NoListener,
    // Connected, but no line came before the deadline.
    Silent,
};

// Sends line and waits for the first line back, its end included. Blocks: a
// later start decides before it has a window, and a command line has none.
std::variant<QByteArray, NoLine> exchange(const QString& server, const QByteArray& line,
                                          qsizetype maxLine,
                                          std::chrono::steady_clock::time_point deadline);

// Takes later starts' connections and answers each one's request.
class Listener final : public QObject
{
    Q_DISABLE_COPY_MOVE(Listener)
public:
    // Given a request line without its end, the whole answer line; empty to
    // hang up without one.
    using Answerer = std::function<QByteArray(const QByteArray& request)>;

    // A connected client that has not sent its request within clientTimeout
    // is hung up on, as one that sends a line longer than maxLine is.
    Listener(qsizetype maxLine, std::chrono::milliseconds clientTimeout, Answerer answerer,
             QObject* parent = nullptr);
    ~Listener() override;

    // Replaces what a crashed window left under the name. Empty once later
    // starts can connect; otherwise the system's reason.
    QString listen(const QString& server);
    void setClientTimeout(std::chrono::milliseconds timeout);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace sd::instance
