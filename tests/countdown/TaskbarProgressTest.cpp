// The progress on the task-bar button, as the docks hear it: the countdown on
// a replaced clock, its launcher entry on a private session bus, and the
// test listening there for the entry's Update signal.
#include "countdown/TaskbarProgress.h"

#include "countdown/Countdown.h"
#include "platform/request/ShutdownRequest.h"
#include "platform/request/ShutdownWarning.h"
#include "platform/request/linux/LauncherEntry.h"
#include "support/DBusMock.h"
#include "support/DatesAndPrinters.h"
#include "support/FakeTime.h"
#include "support/FakeWatchers.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

constexpr int WaitMs = 10'000;
const QString PingSignal = QStringLiteral("Ping");

class QuietRequest final : public ShutdownRequest
{
public:
    void request(PowerAction) override {}
};

// The entry's signals as any dock receives them, from whoever sends them.
class LauncherEntryListener final : public QObject
{
    Q_OBJECT
public:
    LauncherEntryListener(const QString& path, QDBusConnection bus)
    {
        for (const QString& name : {QStringLiteral("Update"), PingSignal})
            connected = bus.connect(QString(), path, LauncherEntry::Interface, name, this,
                                    SLOT(onSignal(QDBusMessage))) &&
                        connected;
    }

    bool connected = true;

signals:
    void update(const QString& appUri, const QVariantMap& properties);
    // Sent by the test after the program's signals, over the program's
    // connection: once it is here, everything before it is.
    void ping();

private slots:
    void onSignal(const QDBusMessage& message)
    {
        if (message.member() == PingSignal) {
            emit ping();
            return;
        }
        const QVariantList arguments = message.arguments();
        if (arguments.size() != 2) {
            ADD_FAILURE() << "Update with " << arguments.size() << " arguments";
            return;
        }
        emit update(arguments.at(0).toString(), qdbus_cast<QVariantMap>(arguments.at(1)));
    }
};

// What one Update said: the progress, or none where it is hidden.
struct Shown
{
    std::optional<double> progress;
    friend bool operator==(const Shown&, const Shown&) = default;
    friend void PrintTo(const Shown& shown, std::ostream* out)
    {
        if (shown.progress)
            *out << "progress " << *shown.progress;
        else
            *out << "hidden";
    }
};

class TaskbarProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString error = bus.start(dir.path());
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        program = std::make_unique<ProgramConnection>(bus.address());
        entry = std::make_unique<LauncherEntry>(program->get());
        listener = std::make_unique<LauncherEntryListener>(entry->path(), bus.connection());
        ASSERT_TRUE(listener->connected);
        listen(listener.get());
        // The bus handles each connection's messages in order: once it has
        // answered, it has the listener's match rules.
        const QDBusMessage answer = bus.connection().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
        ASSERT_EQ(answer.type(), QDBusMessage::ReplyMessage) << errorOf(answer).toStdString();

        time.set(utc(10, 0, 0));
        countdown = std::make_unique<Countdown>(dates, request, warning);
        countdown->findChild<QTimer*>(QStringLiteral("tickTimer"))->stop();
        progress = std::make_unique<TaskbarProgress>(*countdown, dates, *entry);
        countdown->setMoment(utc(10, 10, 0));
    }

    void listen(LauncherEntryListener* entrySignals)
    {
        QObject::connect(entrySignals, &LauncherEntryListener::update,
                         [this](const QString& appUri, const QVariantMap& properties) {
                             EXPECT_EQ(appUri, LauncherEntry::AppUri);
                             Shown shown;
                             if (properties.value(QStringLiteral("progress-visible")).toBool())
                                 shown.progress =
                                     properties.value(QStringLiteral("progress")).toDouble();
                             updates.push_back(shown);
                         });
    }

    UtcTime utc(int hour, int minute, int second) const
    {
        return dates.utcFromLocal(localValue(2026, 12, 15, hour, minute, second));
    }

    void tickAt(UtcTime instant)
    {
        time.set(instant);
        countdown->tick();
    }

    // The Updates that have come since the last call.
    std::vector<Shown> received()
    {
        QSignalSpy pinged(listener.get(), &LauncherEntryListener::ping);
        program->get().send(
            QDBusMessage::createSignal(entry->path(), LauncherEntry::Interface, PingSignal));
        EXPECT_TRUE(pinged.wait(WaitMs));
        return std::exchange(updates, {});
    }

    QTemporaryDir dir;
    PrivateBus bus;
    std::unique_ptr<ProgramConnection> program;
    std::unique_ptr<LauncherEntry> entry;
    std::unique_ptr<LauncherEntryListener> listener;
    std::vector<Shown> updates;

    FakeTime time;
    DateServices dates{time};
    QuietRequest request;
    NoWarning warning;
    std::unique_ptr<Countdown> countdown;
    std::unique_ptr<TaskbarProgress> progress;
};

TEST_F(TaskbarProgressTest, IdleSaysNothing)
{
    tickAt(utc(10, 0, 1));
    tickAt(utc(10, 5, 0));
    countdown->disarm();
    EXPECT_EQ(received(), std::vector<Shown>());
}

TEST_F(TaskbarProgressTest, ProgressRisesOverTheArmedPeriod)
{
    // Armed at 10:00:00 for 10:10:00.
    const struct
    {
        const char* name;
        UtcTime tick;
        std::vector<Shown> expected;
    } steps[] = {
        {"a minute in", utc(10, 1, 0), {{0.1}}},
        {"half way", utc(10, 5, 0), {{0.5}}},
        {"no visible change", utc(10, 5, 0) + 300ms, {}},
        {"a minute before", utc(10, 9, 0), {{0.9}}},
        {"the moment", utc(10, 10, 0), {{1.0}}},
    };
    ASSERT_TRUE(countdown->arm());
    EXPECT_EQ(received(), std::vector<Shown>{{0.0}}) << "at Go";
    for (const auto& step : steps) {
        tickAt(step.tick);
        EXPECT_EQ(received(), step.expected) << step.name;
    }
}

TEST_F(TaskbarProgressTest, LaterMomentDrawsLessDone)
{
    ASSERT_TRUE(countdown->arm());
    tickAt(utc(10, 5, 0));
    ASSERT_EQ(received().size(), 2u);
    countdown->postpone();
    // Five minutes gone of the twenty now armed.
    EXPECT_EQ(received(), std::vector<Shown>{{0.25}});
}

TEST_F(TaskbarProgressTest, StopHidesTheProgress)
{
    ASSERT_TRUE(countdown->arm());
    tickAt(utc(10, 2, 0));
    ASSERT_EQ(received().size(), 2u);
    countdown->disarm();
    EXPECT_EQ(received(), std::vector<Shown>{{}});
    tickAt(utc(10, 3, 0));
    EXPECT_EQ(received(), std::vector<Shown>()) << "idle again";
}

TEST_F(TaskbarProgressTest, LeavingTheProgramHidesTheProgress)
{
    ASSERT_TRUE(countdown->arm());
    tickAt(utc(10, 2, 0));
    ASSERT_EQ(received().size(), 2u);
    // The window closed, or a signal ended the program, while armed.
    progress.reset();
    EXPECT_EQ(received(), std::vector<Shown>{{}});
}

// What the button is handed, without a bus.
class RecordingButton final : public TaskbarButton
{
public:
    void showProgress(double done) override { shown.push_back(done); }
    void hideProgress() override { shown.push_back(-1); }
    std::vector<double> shown;
};

// Waiting for a trigger there is no moment to fill towards; once it has
// fired, the bar fills over the minute to the action.
TEST(TaskbarProgressWhileWaiting, StaysEmptyThenFillsOverTheMinuteAfterTheFiring)
{
    FakeTime time;
    DateServices dates{time};
    QuietRequest request;
    NoWarning warning;
    Countdown countdown(dates, request, warning);
    countdown.findChild<QTimer*>(QStringLiteral("tickTimer"))->stop();
    FakeWatchers fake;
    countdown.setWatchers(fake.watchers());
    RecordingButton button;
    TaskbarProgress progress(countdown, dates, button);

    const UtcTime start = dates.utcFromLocal(localValue(2026, 12, 15, 10, 0, 0));
    time.set(start);
    ASSERT_TRUE(countdown.armWhen(idleTrigger(10min), PowerAction::PowerOff));
    for (const auto idle : {1min, 5min, 9min}) {
        fake.idle.idle = idle;
        time.advance(1s);
        countdown.tick();
    }
    EXPECT_EQ(button.shown, std::vector<double>{0.0}) << "nothing to fill while waiting";

    fake.idle.idle = 10min;
    time.advance(1s);
    countdown.tick();
    time.advance(30s);
    countdown.tick();
    ASSERT_GE(button.shown.size(), 2u);
    EXPECT_NEAR(button.shown.back(), 0.5, 0.01) << "half the minute after the firing";
    countdown.disarm();
    EXPECT_EQ(button.shown.back(), -1);
}

} // namespace
} // namespace sd::test

#include "TaskbarProgressTest.moc"
