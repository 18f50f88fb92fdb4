// The X server's idle count and the window manager's list of windows, on an
// Xvfb of the test's own, with xdotool as the person at the keyboard.
#include "platform/watch/linux/X11InputIdle.h"
#include "platform/watch/linux/X11WindowTitles.h"

#include <QAbstractEventDispatcher>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <xcb/xcb.h>
// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

constexpr int WaitMs = 10000;

class X11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
        // The server writes its display's number where -displayfd says, once it listens.
        server.start(xvfb,
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("640x480x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return server.canReadLine() || server.state() == QProcess::NotRunning; },
            WaitMs));
        ASSERT_TRUE(server.canReadLine()) << server.readAllStandardError().toStdString();
        display = ":" + server.readLine().trimmed();
    }

    void TearDown() override
    {
        server.terminate();
        server.waitForFinished();
    }

    // Runs xdotool on the test's display; false where it failed.
    [[nodiscard]] bool xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xdotool"), arguments);
        return tool.waitForFinished(WaitMs) && tool.exitStatus() == QProcess::NormalExit &&
               tool.exitCode() == 0;
    }

    QProcess server;
    QByteArray display;
};

TEST_F(X11Test, IdleTimeGrowsUntilAKeyOrThePointerMoves)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    const std::unique_ptr<X11InputIdle> idle = X11InputIdle::open(display);
    ASSERT_TRUE(idle) << "no MIT-SCREEN-SAVER extension on " << display.constData();
    EXPECT_TRUE(idle->isAvailable());

    const struct
    {
        const char* what;
        QStringList input;
    } inputs[] = {
        {"pointer", {QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("120")}},
        {"key", {QStringLiteral("key"), QStringLiteral("a")}},
        {"click", {QStringLiteral("click"), QStringLiteral("1")}},
    };
    for (const auto& input : inputs) {
        // The server's count goes on by itself.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                idle->refresh();
                return idle->idleTime() >= 700ms;
            },
            WaitMs))
            << input.what;
        const auto before = *idle->idleTime();
        ASSERT_TRUE(xdotool(input.input)) << input.what;
        // Where the server's alarm tells it, the word of the input may come a little later.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                idle->refresh();
                return idle->idleTime() < 500ms;
            },
            WaitMs))
            << input.what << " input left the count at " << idle->idleTime()->count()
            << " ms, from " << before.count() << " ms";
    }
}

// Past the first second without input the server's alarm says so, and the
// next input says so too: nothing is asked meanwhile, and this goes on. On a
// connection of its own, or on one whose events another reads and passes to
// the application's native event filters, as Qt does with its own.
TEST_F(X11Test, AlarmsTellTheIdleTimeWithoutBeingAsked)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    Display* const shared = XOpenDisplay(display.constData());
    ASSERT_TRUE(shared);
    XSetEventQueueOwner(shared, XCBOwnsEventQueue);
    const auto passEvents = [connection = XGetXCBConnection(shared)] {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            qintptr result = 0;
            QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event,
                                                                    &result);
            std::free(event);
        }
    };
    const struct
    {
        const char* connection;
        std::unique_ptr<X11InputIdle> idle;
        std::function<void()> pump;
    } cases[] = {
        {"its own", X11InputIdle::open(display), [] {}},
        {"another's", X11InputIdle::onDisplay(shared), passEvents},
    };
    for (const auto& [connection, idle, pump] : cases) {
        ASSERT_TRUE(idle) << connection;
        EXPECT_TRUE(idle->hearsAlarms()) << connection;
        const auto idleTime = [&] {
            pump();
            return idle->idleTime();
        };
        for (const char* round : {"first", "second", "third"}) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return idleTime() >= 1s; }, WaitMs))
                << connection << ", " << round;
            ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("a")})) << round;
            ASSERT_TRUE(QTest::qWaitFor([&] { return idleTime() < 500ms; }, WaitMs))
                << connection << ", " << round;
        }
    }
    XCloseDisplay(shared);
}

// The window manager's part played by the test: windows with their process
// and title, listed on the root window.
TEST_F(X11Test, TitlesComeFromTheWindowManagersList)
{
    Display* const x = XOpenDisplay(display.constData());
    ASSERT_TRUE(x);
    const Window root = DefaultRootWindow(x);
    const auto atom = [x](const char* name) { return XInternAtom(x, name, False); };
    const auto window = [&](long pid) {
        const Window made = XCreateSimpleWindow(x, root, 0, 0, 10, 10, 0, 0, 0);
        XChangeProperty(x, made, atom("_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        return made;
    };
    const auto name = [&](Window of, const char* property, Atom type, const QByteArray& text) {
        XChangeProperty(x, of, atom(property), type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.constData()),
                        static_cast<int>(text.size()));
    };
    const Window render = window(4100);
    name(render, "_NET_WM_NAME", atom("UTF8_STRING"),
         QStringLiteral("Render — scene.blend").toUtf8());
    name(render, "WM_NAME", XA_STRING, "Render");
    const Window terminal = window(4200);
    name(terminal, "WM_NAME", XA_STRING, "rsync in xterm");
    const Window secondOfRender = window(4100);
    name(secondOfRender, "_NET_WM_NAME", atom("UTF8_STRING"), "Preferences");
    const Window untitled = window(4300);
    // Listed, but gone before it is read.
    const Window gone = window(4400);
    const long list[] = {static_cast<long>(render), static_cast<long>(gone),
                         static_cast<long>(terminal), static_cast<long>(secondOfRender),
                         static_cast<long>(untitled)};
    XChangeProperty(x, root, atom("_NET_CLIENT_LIST"), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(list), 5);
    XDestroyWindow(x, gone);
    XSync(x, False);

    const QHash<qint64, QString> titles = windowTitlesOn(x);
    EXPECT_EQ(titles, (QHash<qint64, QString>{{4100, QStringLiteral("Render — scene.blend")},
                                              {4200, QStringLiteral("rsync in xterm")}}));
    XCloseDisplay(x);
}

} // namespace
} // namespace sd::test
