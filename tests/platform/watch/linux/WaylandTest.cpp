// The compositor's idle notices as the program receives them: a headless
// sway of the test's own (sway 1.7 offers KDE's idle protocol), with sway's
// own seat commands as the person at the pointer.
#include "platform/watch/linux/WaylandInputIdle.h"
#include "support/DatesAndPrinters.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

// Runs a compositor for the test and checks that the idle count rises without input, falls to zero
// on input and is gone once the connection is lost. SetUp starts the compositor and finds its two
// sockets: the idle watcher connects through one, and seat() sends pointer input through the
// other. The watcher's notices arrive through the event loop, so the test polls with qWaitFor,
// which keeps that loop running. This limit, in milliseconds, bounds each such wait, which ends as
// soon as its condition holds.
constexpr int WaitMs = 15000;
// sway refuses to run as root: it runs as nobody, in a runtime folder of its own.
constexpr uid_t Nobody = 65534;

class WaylandTest : public ::testing::Test
{
protected:
    // A skip or fatal failure here keeps the test body from running, but TearDown still runs. It
    // then finds a process that was never started, for which its calls do nothing.
    void SetUp() override
    {
        const QString sway = QStandardPaths::findExecutable(QStringLiteral("sway"));
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (sway.isEmpty() || setpriv.isEmpty())
            GTEST_SKIP() << "sway or setpriv is not installed";
        if (::geteuid() != 0)
            GTEST_SKIP() << "sway runs here as another user, which only root can start";
        ASSERT_TRUE(runtime.isValid());
        // QTemporaryDir makes a folder only its owner can enter. It is handed over before the
        // start, as sway has to create its sockets there.
        ASSERT_EQ(::chown(QFile::encodeName(runtime.path()).constData(), Nobody, Nobody), 0);
        const QString config = runtime.filePath(QStringLiteral("config"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("output HEADLESS-1 resolution 640x480\n");
        // Closed by hand because the object outlives the start below, and buffered text might not
        // be on disk when sway reads it.
        file.close();

        // Starts empty, so no display variables of the session running the test reach sway. The
        // settings below let it run without a screen, a graphics card or input devices.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        compositor.setProcessEnvironment(environment);
        // sway's errors then show up in the message of the last assertion here.
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        // setpriv replaces itself with sway, so this process is the compositor and terminate()
        // reaches it directly.
        compositor.start(setpriv,
                         {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), sway, QStringLiteral("-c"), config});
        // Its sockets appear once it listens.
        const auto socketNamed = [this](const QString& pattern) {
            // Qt lists sockets only with the System filter. In the pattern for the display, the
            // single "?" matches "wayland-1" but not the lock file "wayland-1.lock" beside it.
            const QStringList found =
                QDir(runtime.path()).entryList({pattern}, QDir::System | QDir::Files);
            return found.isEmpty() ? QString() : runtime.filePath(found.first());
        };
        // The wait also ends when the process has stopped, so a compositor that fails to start is
        // reported at once and not after 15 seconds.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                display = socketNamed(QStringLiteral("wayland-?"));
                ipc = socketNamed(QStringLiteral("sway-ipc.*.sock"));
                return (!display.isEmpty() && !ipc.isEmpty()) ||
                       compositor.state() == QProcess::NotRunning;
            },
            WaitMs));
        ASSERT_FALSE(display.isEmpty()) << compositor.readAll().toStdString();
    }

    void TearDown() override
    {
        compositor.terminate();
        compositor.waitForFinished();
    }

    // A command to sway's seat, as input from the person there.
    [[nodiscard]] bool seat(const QStringList& command) const
    {
        // Waiting for this process does not run the test's event loop, so the watcher handles the
        // effect of the input only in the caller's next qWaitFor.
        QProcess message;
        message.start(QStringLiteral("swaymsg"),
                      QStringList{QStringLiteral("-s"), ipc, QStringLiteral("seat"),
                                  QStringLiteral("seat0")} +
                          command);
        return message.waitForFinished(WaitMs) && message.exitCode() == 0;
    }

    // Declared before the process so that it is destroyed after it: the folder is removed only
    // when sway no longer uses it.
    QTemporaryDir runtime;
    QProcess compositor;
    // A full path, which libwayland takes as it stands, without looking at XDG_RUNTIME_DIR.
    QString display;
    QString ipc;
};

TEST_F(WaylandTest, IdleTimeGrowsAfterTheCompositorsNoticeUntilInput)
{
    const std::unique_ptr<WaylandInputIdle> idle =
        WaylandInputIdle::open(QFile::encodeName(display));
    ASSERT_TRUE(idle) << "no idle protocol offered on " << display.toStdString();
    EXPECT_EQ(idle->protocol(), WaylandInputIdle::Protocol::KdeIdle);
    EXPECT_TRUE(idle->isAvailable());

    // The second round shows that input starts the cycle anew. 1500 ms is more than the notice's
    // one second, so it is reached only if the count grows by itself afterwards. An empty idle
    // time compares less than any duration, so it cannot end this wait.
    for (int round = 0; round < 2; ++round) {
        // The notice comes a second after the last input; the count goes on from it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return idle->idleTime() >= 1500ms; }, WaitMs))
            << "round " << round;
        ASSERT_TRUE(seat({QStringLiteral("cursor"), QStringLiteral("move"), QStringLiteral("5"),
                          QStringLiteral("5")}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return idle->idleTime() == 0ms; }, WaitMs))
            << "round " << round << ": input left the count at " << idle->idleTime()->count()
            << " ms";
    }

    // The connection's end is noticed in the event loop too. From then on there must be no idle
    // time at all, since an old count could pass for a person still away.
    compositor.terminate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !idle->isAvailable(); }, WaitMs));
    EXPECT_EQ(idle->unavailableReason(), QStringLiteral("The connection to the desktop was lost"));
    EXPECT_EQ(idle->idleTime(), std::nullopt);
}

} // namespace
} // namespace sd::test
