// The one-window guard: what a later start finds in the session's directory,
// how the running window answers it, and what the window does with clients
// that misbehave. A window that answers runs on a thread of its own here, so
// that the blocking exchange of a later start on the test's thread gets its
// answer.
#include "app/SingleInstance.h"

#include "app/RunningWindow.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace sd {

void PrintTo(const SingleInstance::Answer& answer, std::ostream* os)
{
    *os << (answer.ok ? "ok" : "error") << " \"" << answer.text.toStdString() << '"';
}

void PrintTo(SingleInstance::Claim claim, std::ostream* os)
{
    switch (claim) {
    case SingleInstance::Claim::First:
        *os << "First";
        break;
    case SingleInstance::Claim::OtherRuns:
        *os << "OtherRuns";
        break;
    case SingleInstance::Claim::Silent:
        *os << "Silent";
        break;
    case SingleInstance::Claim::Unguarded:
        *os << "Unguarded";
        break;
    }
}

namespace {

using namespace std::chrono_literals;
using Answer = SingleInstance::Answer;
using Claim = SingleInstance::Claim;
using Request = SingleInstance::Request;
using Reply = SingleInstance::Reply;
using Unanswered = SingleInstance::Unanswered;

const QString Key = QStringLiteral("session");
const Request Raise{SingleInstance::RaiseVerb, {}};
// How long a later start waits where no answer can come.
constexpr auto ShortPatience = 300ms;
constexpr int WaitMs = 10'000;

QString placeOf(const QString& directory, const char* suffix)
{
    return QDir(directory).filePath(Key + QLatin1String(suffix));
}

// A request line as a later start sends it, to be answered before by.
QByteArray requestLine(const QByteArray& request,
                       std::chrono::steady_clock::time_point by = std::chrono::steady_clock::now() +
                                                                  1h)
{
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(by.time_since_epoch()).count();
    return QByteArray::number(milliseconds, 16).rightJustified(16, '0') + ' ' + request + '\n';
}

// Sets environment variables for one test and puts the old values back.
class Environment final
{
    Q_DISABLE_COPY_MOVE(Environment)
public:
    Environment() = default;
    ~Environment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }

    void set(const char* name, const std::optional<QString>& value)
    {
        if (std::none_of(m_saved.begin(), m_saved.end(),
                         [name](const auto& saved) { return saved.first == name; })) {
            m_saved.emplace_back(name, qEnvironmentVariableIsSet(name)
                                           ? std::optional(qgetenv(name))
                                           : std::nullopt);
        }
        if (value)
            qputenv(name, value->toLocal8Bit());
        else
            qunsetenv(name);
    }

private:
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

// Runs work on a thread of its own, one piece at a time.
class Worker final
{
    Q_DISABLE_COPY_MOVE(Worker)
public:
    Worker()
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }
    ~Worker()
    {
        m_thread.quit();
        m_thread.wait();
    }

    void run(const std::function<void()>& work)
    {
        QMetaObject::invokeMethod(&m_context, work, Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_context;
};

// The running window's instance, counting its calls to come forward. Unless
// told otherwise it hangs up on a client only for what the client sent.
class RunningInstance final
{
    Q_DISABLE_COPY_MOVE(RunningInstance)
public:
    explicit RunningInstance(const QString& directory, SingleInstance::Handler handler = {},
                             std::chrono::milliseconds clientTimeout = 1h, const QString& key = Key)
    {
        m_worker.run([&] {
            m_instance = std::make_unique<SingleInstance>(directory, key);
            m_instance->setHandler(std::move(handler));
            m_instance->setClientTimeout(clientTimeout);
            QObject::connect(m_instance.get(), &SingleInstance::raiseRequested, m_instance.get(),
                             [this](const QString& token) {
                                 const std::lock_guard lock(m_tokenLock);
                                 m_token = token;
                                 ++m_raises;
                             });
            m_claim = m_instance->claim();
        });
    }
    ~RunningInstance()
    {
        m_worker.run([this] { m_instance.reset(); });
    }

    Claim claim() const { return m_claim; }
    int raises() const { return m_raises; }
    // The token the last raise came with.
    QString token() const
    {
        const std::lock_guard lock(m_tokenLock);
        return m_token;
    }

private:
    mutable std::mutex m_tokenLock;
    QString m_token;
    Worker m_worker;
    std::unique_ptr<SingleInstance> m_instance;
    Claim m_claim = Claim::Unguarded;
    std::atomic<int> m_raises = 0;
};

TEST(SingleInstance, ALaterStartIsAnsweredByTheRunningWindowAndGivesWay)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    RunningInstance first(directory.path());
    ASSERT_EQ(first.claim(), Claim::First);

    for (int start = 1; start <= 2; ++start) {
        SingleInstance later(directory.path(), Key);
        EXPECT_EQ(later.claim(), Claim::OtherRuns) << "start " << start;
        // The window answers once it has been asked to come forward.
        EXPECT_EQ(first.raises(), start);
    }

    // Another session, another window.
    SingleInstance other(directory.path(), QStringLiteral("other-session"));
    EXPECT_EQ(other.claim(), Claim::First);
    EXPECT_EQ(first.raises(), 2);
}

struct TokenCase
{
    const char* name;
    const char* wayland;
    const char* x11;
    const char* carried;
};

void PrintTo(const TokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class ActivationToken : public ::testing::TestWithParam<TokenCase>
{
};

// A launcher hands a start the desktop's leave to bring a window forward; a
// later start carries it to the running window, which needs it on Wayland.
// A token that could not be the desktop's travels not at all.
TEST_P(ActivationToken, TravelsFromTheLaterStartToTheRunningWindow)
{
    const TokenCase& c = GetParam();
    const QByteArray wayland = qgetenv("XDG_ACTIVATION_TOKEN");
    const QByteArray x11 = qgetenv("DESKTOP_STARTUP_ID");
    const auto set = [](const char* name, const char* value) {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    set("XDG_ACTIVATION_TOKEN", c.wayland);
    set("DESKTOP_STARTUP_ID", c.x11);
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    RunningInstance first(directory.path());
    ASSERT_EQ(first.claim(), Claim::First);
    SingleInstance later(directory.path(), Key);
    EXPECT_EQ(later.claim(SingleInstance::Patience, SingleInstance::activationToken()),
              Claim::OtherRuns);
    EXPECT_EQ(first.raises(), 1);
    EXPECT_EQ(first.token(), QString::fromLatin1(c.carried));
    // As --show sends it.
    EXPECT_EQ(SingleInstance::send(directory.path(), Key,
                                   {SingleInstance::RaiseVerb, SingleInstance::activationToken()}),
              Reply(Answer{true, {}}));
    EXPECT_EQ(first.token(), QString::fromLatin1(c.carried));
    set("XDG_ACTIVATION_TOKEN", wayland.isNull() ? nullptr : wayland.constData());
    set("DESKTOP_STARTUP_ID", x11.isNull() ? nullptr : x11.constData());
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, ActivationToken,
    ::testing::Values(TokenCase{"None", nullptr, nullptr, ""},
                      TokenCase{"Wayland", "kwin-1234_TIME5678", nullptr, "kwin-1234_TIME5678"},
                      TokenCase{"X11", nullptr, "xfce4-panel-9_TIME42", "xfce4-panel-9_TIME42"},
                      TokenCase{"WaylandBeforeX11", "w-1", "x-1", "w-1"},
                      TokenCase{"WithASpace", "kwin 1234", nullptr, ""},
                      TokenCase{"WithANewline", "kwin\nstop", nullptr, ""},
                      TokenCase{"BadWaylandGoodX11", "a b", "x-2", "x-2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleInstance, TheNameBelongsToTheNextStartOnceTheFirstHasEnded)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    {
        SingleInstance first(directory.path(), Key);
        ASSERT_EQ(first.claim(), Claim::First);
    }
    SingleInstance next(directory.path(), Key);
    EXPECT_EQ(next.claim(500ms), Claim::First);
}

TEST(SingleInstance, TheLockAndSocketOfACrashedWindowAreTakenOver)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QByteArray socketPath = QFile::encodeName(placeOf(directory.path(), ".socket"));
    // The child takes the lock and binds the socket as a window does, and ends
    // without releasing either.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        QLockFile lock(placeOf(directory.path(), ".lock"));
        const bool locked = lock.tryLock(0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(socket, 1) == 0;
        ::_exit(locked && bound ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(placeOf(directory.path(), ".lock")));
    ASSERT_TRUE(QFile::exists(placeOf(directory.path(), ".socket")));

    // Nothing listens there: no window runs.
    EXPECT_EQ(SingleInstance::send(directory.path(), Key, Raise), Reply(Unanswered::NoWindow));
    RunningInstance next(directory.path());
    EXPECT_EQ(next.claim(), Claim::First);
    EXPECT_EQ(SingleInstance::send(directory.path(), Key, Raise), Reply(Answer{true, {}}));
}

struct AnswerCase
{
    const char* name;
    Request request;
    Answer answer;
    int raises;
};

const AnswerCase AnswerCases[] = {
    {"Raise", {"raise", {}}, {true, {}}, 1},
    {"VerbOfTheWindow", {"echo", "two words"}, {true, "two words"}, 0},
    {"LineBreaksOfTheWindowFolded", {"lines", {}}, {true, "one two"}, 0},
    {"UnknownVerb", {"frobnicate", "now"}, {false, "unknown request: frobnicate"}, 0},
    // Shown on the later start's terminal: its control bytes cannot steer it.
    {"UnknownVerbWithControlBytes",
     {QByteArray("a\0\x1b[2J\x7f", 7), {}},
     {false, "unknown request: a\\x00\\x1b[2J\\x7f"},
     0},
    // "echo ", the text and the line end fill the longest line.
    {"LongestRequest",
     {"echo", QByteArray(SingleInstance::MaxRequest - 6, 'x')},
     {true, QByteArray(SingleInstance::MaxRequest - 6, 'x')},
     0},
    // Cut to fit "ok ", the text and the line end into the longest line.
    {"LongAnswerCut", {"long", {}}, {true, QByteArray(SingleInstance::MaxLine - 4, 'y')}, 0},
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleInstanceAnswer : public ::testing::TestWithParam<AnswerCase>
{
};

TEST_P(SingleInstanceAnswer, TheRunningWindowAnswersEachRequestInOneLine)
{
    const AnswerCase& c = GetParam();
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    RunningInstance running(directory.path(), [](const Request& request) -> std::optional<Answer> {
        if (request.verb == "echo")
            return Answer{true, request.arguments};
        if (request.verb == "lines")
            return Answer{true, "one\ntwo"};
        if (request.verb == "long")
            return Answer{true, QByteArray(10'000, 'y')};
        return std::nullopt;
    });
    ASSERT_EQ(running.claim(), Claim::First);

    EXPECT_EQ(SingleInstance::send(directory.path(), Key, c.request), Reply(c.answer));
    EXPECT_EQ(running.raises(), c.raises);
}

INSTANTIATE_TEST_SUITE_P(Requests, SingleInstanceAnswer, ::testing::ValuesIn(AnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What another program, or another user, could leave where the guard looks.
struct Planting
{
    Planting(QString session, QString elsewhere, Environment& environment)
        : session(std::move(session)), elsewhere(std::move(elsewhere)), environment(environment)
    {
    }

    QString session;
    QString elsewhere;
    Environment& environment;

    // A held lock and a listening socket of the session's names in directory.
    void plant(const QString& directory, bool lock, bool socket)
    {
        if (lock) {
            plantedLock = std::make_unique<QLockFile>(placeOf(directory, ".lock"));
            ASSERT_TRUE(plantedLock->tryLock(0));
        }
        if (socket) {
            ASSERT_TRUE(listener.listen(placeOf(directory, ".socket")));
        }
    }
    // The session's name for the lock or the socket leads to elsewhere.
    void link(const char* suffix)
    {
        ASSERT_TRUE(QFile::link(placeOf(elsewhere, suffix), placeOf(session, suffix)));
    }
    void giveAway(const QString& path)
    {
        const passwd* nobody = ::getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid, uid), 0);
    }

    std::unique_ptr<QLockFile> plantedLock;
    QLocalServer listener;
};

struct UnsafeCase
{
    const char* name;
    // Only the super-user can make files of another user.
    bool foreignOwner;
    // Only the lock is not the user's own: a request to the window may go to
    // the socket.
    bool socketOwn;
    // Plants and returns the value of XDG_RUNTIME_DIR; none to unset it.
    std::function<std::optional<QString>(Planting&)> prepare;
};

const UnsafeCase UnsafeCases[] = {
    {"NoRuntimeDirectory", false, false,
     [](Planting& p) -> std::optional<QString> {
         // Where a shared temporary directory would be used instead.
         p.plant(p.session, true, true);
         p.environment.set("TMPDIR", p.session);
         return std::nullopt;
     }},
    {"DirectoryOfAnotherUser", true, false,
     [](Planting& p) -> std::optional<QString> {
         p.plant(p.session, true, true);
         p.giveAway(p.session);
         return p.session;
     }},
    {"DirectoryOpenToOthers", false, false,
     [](Planting& p) -> std::optional<QString> {
         p.plant(p.session, true, true);
         ::chmod(QFile::encodeName(p.session).constData(), 0755);
         return p.session;
     }},
    {"LockOfAnotherUser", true, true,
     [](Planting& p) -> std::optional<QString> {
         p.plant(p.session, true, true);
         p.giveAway(placeOf(p.session, ".lock"));
         return p.session;
     }},
    {"SocketOfAnotherUser", true, false,
     [](Planting& p) -> std::optional<QString> {
         p.plant(p.session, true, true);
         p.giveAway(placeOf(p.session, ".socket"));
         return p.session;
     }},
    {"LockIsALink", false, true,
     [](Planting& p) -> std::optional<QString> {
         p.plant(p.elsewhere, true, false);
         p.plant(p.session, false, true);
         p.link(".lock");
         return p.session;
     }},
    {"SocketIsALink", false, false,
     [](Planting& p) -> std::optional<QString> {
         p.plant(p.session, true, false);
         p.plant(p.elsewhere, false, true);
         p.link(".socket");
         return p.session;
     }},
};

void PrintTo(const UnsafeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleInstanceUnsafePlace : public ::testing::TestWithParam<UnsafeCase>
{
};

TEST_P(SingleInstanceUnsafePlace, TheGuardIsSkippedAndNothingThereIsAsked)
{
    const UnsafeCase& c = GetParam();
    if (c.foreignOwner && ::geteuid() != 0)
        GTEST_SKIP() << "only the super-user can plant files of another user";
    QTemporaryDir session;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(session.isValid() && elsewhere.isValid());
    Environment environment;
    Planting planting(session.path(), elsewhere.path(), environment);
    const std::optional<QString> runtimeDirectory = c.prepare(planting);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    environment.set("XDG_RUNTIME_DIR", runtimeDirectory);

    const auto asked = [&] {
        bool timedOut = false;
        return planting.listener.waitForNewConnection(0, &timedOut);
    };
    const QString directory = SingleInstance::sessionDirectory();
    SingleInstance later(directory, Key);
    EXPECT_EQ(later.claim(ShortPatience), Claim::Unguarded);
    EXPECT_FALSE(asked()) << "a start asked the planted socket";
    EXPECT_TRUE(planting.plantedLock->isLocked());

    // The planted socket answers nothing here either way; where it is the
    // user's own, it may be a window.
    EXPECT_EQ(SingleInstance::send(directory, Key, Raise, ShortPatience),
              Reply(c.socketOwn ? Unanswered::Silent : Unanswered::NoWindow));
    if (!c.socketOwn) {
        EXPECT_FALSE(asked()) << "a request went to the planted socket";
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SingleInstanceUnsafePlace, ::testing::ValuesIn(UnsafeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds the lock and listens on the socket, and answers no request properly.
struct Holder
{
    Q_DISABLE_COPY_MOVE(Holder)
    Holder() = default;
    ~Holder()
    {
        worker.run([this] { foreign.reset(); });
    }

    // A listener on the worker that greets every connection with reply, or
    // hangs up at once when reply is empty.
    void listen(const QString& directory, const QByteArray& reply)
    {
        lock = std::make_unique<QLockFile>(placeOf(directory, ".lock"));
        ASSERT_TRUE(lock->tryLock(0));
        bool listening = false;
        worker.run([&] {
            foreign = std::make_unique<QLocalServer>();
            QLocalServer* server = foreign.get();
            QObject::connect(server, &QLocalServer::newConnection, server, [server, reply] {
                while (QLocalSocket* client = server->nextPendingConnection()) {
                    if (reply.isEmpty())
                        client->abort();
                    else
                        client->write(reply);
                }
            });
            listening = server->listen(placeOf(directory, ".socket"));
        });
        ASSERT_TRUE(listening);
    }

    Worker worker;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QLocalServer> foreign;
    std::unique_ptr<SingleInstance> frozen;
};

struct SilentCase
{
    const char* name;
    void (*start)(const QString& directory, Holder& holder);
};

const SilentCase SilentCases[] = {
    // On this thread, which is busy with the later start's own claim.
    {"FrozenWindow",
     [](const QString& directory, Holder& holder) {
         holder.frozen = std::make_unique<SingleInstance>(directory, Key);
         ASSERT_EQ(holder.frozen->claim(), Claim::First);
     }},
    {"ListenerSayingSomethingElse",
     [](const QString& directory, Holder& holder) { holder.listen(directory, "220 ready\n"); }},
    {"ListenerHangingUp",
     [](const QString& directory, Holder& holder) { holder.listen(directory, {}); }},
};

void PrintTo(const SilentCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleInstanceNoAnswer : public ::testing::TestWithParam<SilentCase>
{
};

TEST_P(SingleInstanceNoAnswer, ALaterStartIsToldThatAWindowHoldsTheSession)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    Holder holder;
    GetParam().start(directory.path(), holder);
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    SingleInstance later(directory.path(), Key);
    EXPECT_EQ(later.claim(ShortPatience), Claim::Silent);
    EXPECT_EQ(SingleInstance::send(directory.path(), Key, Raise, ShortPatience),
              Reply(Unanswered::Silent));
}

INSTANTIATE_TEST_SUITE_P(Holders, SingleInstanceNoAnswer, ::testing::ValuesIn(SilentCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct StalledCase
{
    const char* name;
    Command::Kind command;
    std::optional<int> status;
};

// Not even a window that is not armed opens: it could be armed then.
const StalledCase StalledCases[] = {
    {"Arm", Command::Kind::Arm, ExitStatus::NoAnswer},
    {"Stop", Command::Kind::Stop, ExitStatus::NoAnswer},
    {"Status", Command::Kind::Status, ExitStatus::NoAnswer},
    {"Show", Command::Kind::Show, ExitStatus::NoAnswer},
    {"Open", Command::Kind::Open, ExitStatus::NoAnswer},
};

void PrintTo(const StalledCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleInstanceStalledWindow : public ::testing::TestWithParam<StalledCase>
{
};

// The window of the session stopped (kill -STOP), as a later start finds it:
// it must not be joined by a second one, nor be told "not running".
TEST_P(SingleInstanceStalledWindow, ALaterStartArmsNoSecondWindow)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    Environment environment;
    environment.set("XDG_RUNTIME_DIR", directory.path());
    // On this thread, which is busy with the later start's own hand-over.
    SingleInstance stalled(SingleInstance::sessionDirectory(), SingleInstance::sessionKey());
    ASSERT_EQ(stalled.claim(), Claim::First);

    SingleInstance later(SingleInstance::sessionDirectory(), SingleInstance::sessionKey());
    EXPECT_EQ(handOver(later, {GetParam().command, {}}, {}, ShortPatience), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Commands, SingleInstanceStalledWindow, ::testing::ValuesIn(StalledCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A command the channel cannot carry (a program's name with a line break,
// or too long a one) is never taken for "no window": the start sends nothing
// and opens nothing, whether a window runs or not.
TEST(SingleInstance, ACommandThatCannotTravelOpensNoWindow)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    Environment environment;
    environment.set("XDG_RUNTIME_DIR", directory.path());
    Command command;
    command.kind = Command::Kind::Wait;
    for (const std::string& name : {std::string("ev\nil"), std::string(4080, 'x')}) {
        command.trigger = programTrigger(name);
        {
            RunningInstance running(SingleInstance::sessionDirectory(), {}, 1h,
                                    SingleInstance::sessionKey());
            ASSERT_EQ(running.claim(), Claim::First);
            SingleInstance later(SingleInstance::sessionDirectory(), SingleInstance::sessionKey());
            EXPECT_EQ(handOver(later, command, {}, ShortPatience), ExitStatus::Usage)
                << "with a window, " << name.size() << " bytes";
        }
        SingleInstance alone(SingleInstance::sessionDirectory(), SingleInstance::sessionKey());
        EXPECT_EQ(handOver(alone, command, {}, ShortPatience), ExitStatus::Usage)
            << "without a window, " << name.size() << " bytes";
    }
}

struct LauncherCase
{
    const char* name;
    Command::Kind command;
    QByteArray token;
    // Whether the window comes forward, with the token.
    bool raised;
};

const LauncherCase LauncherCases[] = {
    {"ArmedFromALauncher", Command::Kind::Arm, "launcher-7_TIME123", true},
    {"ArmedFromAScript", Command::Kind::Arm, {}, false},
    {"ShownFromALauncher", Command::Kind::Show, "launcher-8_TIME124", true},
    {"StoppedWithAToken", Command::Kind::Stop, "launcher-9_TIME125", false},
    {"StatusWithAToken", Command::Kind::Status, "launcher-10_TIME126", false},
};

void PrintTo(const LauncherCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleInstanceLauncher : public ::testing::TestWithParam<LauncherCase>
{
};

// A launcher's start of --at or --in brings the window it armed forward with
// the launcher's token, as --show and a start without options do.
TEST_P(SingleInstanceLauncher, TheRunningWindowComesForwardWithTheToken)
{
    const LauncherCase& c = GetParam();
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    Environment environment;
    environment.set("XDG_RUNTIME_DIR", directory.path());
    // Refused: an armed answer would have the start ask the login manager.
    RunningInstance running(
        SingleInstance::sessionDirectory(),
        [](const Request&) {
            return Answer{false, "that moment has passed"};
        },
        1h, SingleInstance::sessionKey());
    ASSERT_EQ(running.claim(), Claim::First);

    askRunningWindow({c.command, {}}, c.token);
    EXPECT_EQ(running.raises(), c.raised ? 1 : 0);
    if (c.raised) {
        EXPECT_EQ(running.token(), QString::fromLatin1(c.token));
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, SingleInstanceLauncher, ::testing::ValuesIn(LauncherCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClientCase
{
    const char* name;
    QByteArray (*sent)();
    // What the client gets back before the window hangs up.
    QByteArray answered;
    int raises;
};

const ClientCase ClientCases[] = {
    {"EightMebibytesWithoutALineEnd", [] { return QByteArray(8 << 20, 'x'); }, {}, 0},
    {"LineLongerThanAnyRequest",
     [] { return requestLine(QByteArray(SingleInstance::MaxRequest, 'x')); },
     {},
     0},
    {"ManyRequestsAtOnce", [] { return requestLine("raise").repeated(1000); }, "ok\n", 1},
    // Read too late, or sent by something that is not a later start.
    {"MomentPassed", [] { return requestLine("raise", std::chrono::steady_clock::now()); }, {}, 0},
    {"NoMoment", [] { return QByteArray("raise\n"); }, {}, 0},
};

void PrintTo(const ClientCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleInstanceClient : public ::testing::TestWithParam<ClientCase>
{
};

// What the client got before the window hung up; nullopt when it did not.
std::optional<QByteArray> exchangeRaw(const QString& directory, const QByteArray& sent)
{
    QLocalSocket client;
    QByteArray received;
    QObject::connect(&client, &QLocalSocket::readyRead, &client,
                     [&] { received += client.readAll(); });
    client.connectToServer(placeOf(directory, ".socket"));
    if (!client.waitForConnected(WaitMs))
        return std::nullopt;
    client.write(sent);
    if (!QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, WaitMs))
        return std::nullopt;
    return received + client.readAll();
}

TEST_P(SingleInstanceClient, IsHungUpOnAndTheWindowStillAnswers)
{
    const ClientCase& c = GetParam();
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    RunningInstance running(directory.path());
    ASSERT_EQ(running.claim(), Claim::First);

    EXPECT_EQ(exchangeRaw(directory.path(), c.sent()), c.answered);
    EXPECT_EQ(running.raises(), c.raises);
    EXPECT_EQ(SingleInstance::send(directory.path(), Key, Raise), Reply(Answer{true, {}}));
    EXPECT_EQ(running.raises(), c.raises + 1);
}

INSTANTIATE_TEST_SUITE_P(Clients, SingleInstanceClient, ::testing::ValuesIn(ClientCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleInstance, AClientThatSendsNothingIsHungUpOn)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    RunningInstance running(directory.path(), {}, 50ms);
    ASSERT_EQ(running.claim(), Claim::First);

    EXPECT_EQ(exchangeRaw(directory.path(), {}), QByteArray());
    EXPECT_EQ(SingleInstance::send(directory.path(), Key, Raise), Reply(Answer{true, {}}));
}

// Takes every free descriptor of the process, under a lowered limit, and gives
// them back.
class FullTable final
{
    Q_DISABLE_COPY_MOVE(FullTable)
public:
    FullTable()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_limit);
        rlimit lowered = m_limit;
        lowered.rlim_cur = std::min<rlim_t>(m_limit.rlim_cur, 1024);
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_taken.push_back(fd);
    }
    ~FullTable()
    {
        freeAll();
        ::setrlimit(RLIMIT_NOFILE, &m_limit);
    }
    void freeOne()
    {
        ::close(m_taken.back());
        m_taken.pop_back();
    }
    void freeAll()
    {
        for (const int fd : m_taken)
            ::close(fd);
        m_taken.clear();
    }

private:
    rlimit m_limit{};
    std::vector<int> m_taken;
};

double processSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(SingleInstance, AFullDescriptorTableIsWaitedOutWithoutSpinning)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' own checks open files as they go (their type check
    // reads the process's memory map): with no descriptor free they report
    // faults that are not there.
    GTEST_SKIP() << "needs a full descriptor table, where the sanitizers cannot work";
#endif
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    RunningInstance running(directory.path());
    ASSERT_EQ(running.claim(), Claim::First);
    const QByteArray socketPath = QFile::encodeName(placeOf(directory.path(), ".socket"));

    int client = -1;
    {
        FullTable table;
        // The one descriptor left goes to a later start, which the window
        // cannot take: it has none left to accept it with.
        table.freeOne();
        client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(client, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
        ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const QByteArray raise = requestLine("raise");
        ASSERT_EQ(::send(client, raise.constData(), raise.size(), MSG_NOSIGNAL), raise.size());

        // While the table stays full, no answer comes, and the window waits
        // for a descriptor rather than asking for one over and over.
        const double before = processSeconds();
        const auto start = std::chrono::steady_clock::now();
        pollfd entry{client, POLLIN, 0};
        EXPECT_EQ(::poll(&entry, 1, 500), 0);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double used = processSeconds() - before;
        EXPECT_LT(used, wall / 4) << used << " s of processor time in " << wall << " s";
    }

    // Once descriptors are free again, the later start is answered.
    pollfd entry{client, POLLIN, 0};
    EXPECT_EQ(::poll(&entry, 1, WaitMs), 1);
    char answer[16] = {};
    EXPECT_EQ(::recv(client, answer, sizeof answer - 1, 0), 3);
    EXPECT_STREQ(answer, "ok\n");
    ::close(client);
    EXPECT_EQ(running.raises(), 1);
}

TEST(SingleInstance, TheDirectoryIsTheRuntimeDirectoryOrNone)
{
    Environment environment;
    environment.set("XDG_RUNTIME_DIR", QStringLiteral("/run/user/4242"));
    EXPECT_EQ(SingleInstance::sessionDirectory(), QStringLiteral("/run/user/4242"));
    environment.set("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(SingleInstance::sessionDirectory(), QString());
}

struct DisplayCase
{
    const char* name;
    std::optional<QString> display;
    std::optional<QString> wayland;
};

const DisplayCase DisplayCases[] = {
    {"SameDisplay", QStringLiteral(":81"), std::nullopt},
    {"DisplayWithScreen", QStringLiteral(":81.0"), std::nullopt},
    {"OtherDisplay", QStringLiteral(":82"), std::nullopt},
    {"Wayland", std::nullopt, QStringLiteral("wayland-1")},
    {"WaylandAndDisplay", QStringLiteral(":81"), QStringLiteral("wayland-1")},
    // ssh, cron: only the runtime directory.
    {"NoDisplay", std::nullopt, std::nullopt},
};

void PrintTo(const DisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleInstanceDisplay : public ::testing::TestWithParam<DisplayCase>
{
};

// One window for each login session, as the session bus has one.
TEST_P(SingleInstanceDisplay, TheWindowOfTheSessionIsFoundWhateverTheDisplay)
{
    const DisplayCase& c = GetParam();
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    Environment environment;
    environment.set("XDG_RUNTIME_DIR", directory.path());
    environment.set("DISPLAY", QStringLiteral(":81"));
    environment.set("WAYLAND_DISPLAY", std::nullopt);
    RunningInstance first(SingleInstance::sessionDirectory(), {}, 1h, SingleInstance::sessionKey());
    ASSERT_EQ(first.claim(), Claim::First);

    environment.set("DISPLAY", c.display);
    environment.set("WAYLAND_DISPLAY", c.wayland);
    SingleInstance later(SingleInstance::sessionDirectory(), SingleInstance::sessionKey());
    EXPECT_EQ(later.claim(), Claim::OtherRuns);
    EXPECT_EQ(SingleInstance::send(SingleInstance::sessionDirectory(), SingleInstance::sessionKey(),
                                   Raise),
              Reply(Answer{true, {}}));
    EXPECT_EQ(first.raises(), 2);
}

INSTANTIATE_TEST_SUITE_P(Displays, SingleInstanceDisplay, ::testing::ValuesIn(DisplayCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the logging rules let through while it lives: the guard's messages,
// and the program's words to the terminal, which no rule hides.
class LoggingRules final
{
    Q_DISABLE_COPY_MOVE(LoggingRules)
public:
    explicit LoggingRules(const QString& rules)
    {
        QLoggingCategory::setFilterRules(rules);
        s_guardMessages.clear();
        m_previous = qInstallMessageHandler(&record);
    }
    ~LoggingRules()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }

    static QStringList guardMessages()
    {
        const std::lock_guard lock(s_lock);
        return s_guardMessages;
    }

    // What reaches standard error while work runs.
    static QByteArray standardErrorOf(const std::function<void()>& work)
    {
        QTemporaryFile captured;
        if (!captured.open())
            return "cannot capture: " + captured.errorString().toLocal8Bit();
        std::fflush(stderr);
        const int saved = ::dup(STDERR_FILENO);
        ::dup2(captured.handle(), STDERR_FILENO);
        work();
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        captured.seek(0);
        return captured.readAll();
    }

private:
    static void record(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        const std::lock_guard lock(s_lock);
        if (context.category && std::strcmp(context.category, "shutdown-timer.guard") == 0)
            s_guardMessages.append(message);
    }

    static inline std::mutex s_lock;
    static inline QStringList s_guardMessages;
    QtMessageHandler m_previous = nullptr;
};

TEST(SingleInstanceLogging, TheGuardSaysWhatItClaimsWhereItsCategoryIsOn)
{
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    {
        const LoggingRules quiet{QString()};
        RunningInstance first(directory.path());
        ASSERT_EQ(first.claim(), Claim::First);
        EXPECT_EQ(LoggingRules::guardMessages(), QStringList()) << "the guard talks by default";
    }
    const LoggingRules shown(QStringLiteral("shutdown-timer.*=true"));
    RunningInstance first(directory.path(), {}, 1h, QStringLiteral("logged"));
    ASSERT_EQ(first.claim(), Claim::First);
    EXPECT_FALSE(LoggingRules::guardMessages().isEmpty());

    SingleInstance later(directory.path(), QStringLiteral("logged"));
    const qsizetype before = LoggingRules::guardMessages().size();
    EXPECT_EQ(later.claim(), Claim::OtherRuns);
    EXPECT_GT(LoggingRules::guardMessages().size(), before);
}

TEST(SingleInstanceLogging, ItsWordsToTheTerminalPrintWhateverTheRules)
{
    QTemporaryDir session;
    ASSERT_TRUE(session.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(session.path()).constData(), 0755), 0);
    Environment environment;
    environment.set("XDG_RUNTIME_DIR", session.path());
    const LoggingRules silenced(QStringLiteral("*=false"));
    SingleInstance start(SingleInstance::sessionDirectory(), Key);
    Claim claim = Claim::First;
    const QByteArray words =
        LoggingRules::standardErrorOf([&] { claim = start.claim(ShortPatience); });
    EXPECT_EQ(claim, Claim::Unguarded);
    EXPECT_TRUE(words.startsWith("shutdown-timer: not checking for another window: "))
        << words.constData();
    EXPECT_TRUE(words.endsWith('\n')) << words.constData();
    EXPECT_EQ(words.count('\n'), 1) << words.constData();
}

} // namespace
} // namespace sd
