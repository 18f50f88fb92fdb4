// The warning on a Linux desktop, on a private session bus: notifications
// where a server shows them, the program's own window where none does or the
// one there fails.
#include "platform/request/linux/DesktopWarning.h"

#include "platform/request/WarningText.h"
#include "support/FakeNotifications.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace sd::test {
namespace {

using namespace std::chrono_literals;
using Server = FakeNotifications::Server;

// An upper bound in milliseconds; qWaitFor returns as soon as its condition holds, so a passing
// run seldom comes near it.
constexpr int WaitMs = 10'000;

// Every value is fixed, so warningBody() can be given the same notice again in the test and its
// text compared with the window's.
WarningNotice lastNotice()
{
    WarningNotice notice;
    notice.last = true;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(22, 0));
    notice.left = 1min;
    notice.blockers = {QStringLiteral("Updater")};
    return notice;
}

struct ServerCase
{
    const char* name;
    Server server;
    // Makes the running server fail the Notify call, which is a different path from having no
    // server on the bus.
    bool failing;
    // The program's own window shows the warning, not a notification.
    bool window;
};

const ServerCase ServerCases[] = {
    {"ServerRunning", Server::Running, false, false},
    {"NoServer", Server::Absent, false, true},
    {"ServerFailing", Server::Running, true, true},
};

void PrintTo(const ServerCase& c, std::ostream* os)
{
    *os << c.name;
}

// Members are destroyed in reverse order: the warning goes before the connection it uses, and the
// connection before its bus.
class DesktopWarningTest : public ::testing::TestWithParam<ServerCase>
{
protected:
    DesktopWarningTest() : notes(GetParam().server) {}

    // A fatal failure here keeps the test body from running, so the body can rely on all three
    // members. The server is made to fail before the warning exists, so no notification can slip
    // through first.
    void SetUp() override
    {
        ASSERT_TRUE(notes.isRunning()) << notes.error().toStdString();
        if (GetParam().failing) {
            ASSERT_TRUE(notes.failNotify()) << notes.error().toStdString();
        }
        program = std::make_unique<ProgramConnection>(notes.address());
        ASSERT_TRUE(program->get().isConnected());
        warning = std::make_unique<DesktopWarning>(program->get());
    }

    [[nodiscard]] bool settled() const { return settle(notes.routes(program->get())); }

    // The fallback's window may be null, so the pointer is tested before its visibility. The test
    // polls this while the event loop runs.
    bool windowShown() const
    {
        const OwnWindowWarning& fallback = warning->fallback();
        return fallback.window() && fallback.window()->isVisible();
    }

    FakeNotifications notes;
    std::unique_ptr<ProgramConnection> program;
    std::unique_ptr<DesktopWarning> warning;
};

TEST_P(DesktopWarningTest, ComesAsANotificationOrElseAsTheProgramsWindow)
{
    QSignalSpy stops(warning.get(), &ShutdownWarning::stopChosen);
    const WarningNotice notice = lastNotice();
    warning->warn(notice);

    if (GetParam().window) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return windowShown(); }, WaitMs))
            << "no warning at all";
        const WarningWindow* window = warning->fallback().window();
        EXPECT_EQ(window->body()->text(), warningBody(notice));
        QTest::mouseClick(window->stopButton(), Qt::LeftButton);
        EXPECT_EQ(stops.count(), 1);
        warning->withdraw();
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, WaitMs));
    } else {
        // Looking for a missing window straight after warn() would prove nothing; the checks wait
        // until the exchange on the bus has settled.
        ASSERT_TRUE(settled());
        EXPECT_EQ(notes.notifications().size(), 1);
        EXPECT_EQ(warning->fallback().window(), nullptr) << "a window besides the notification";
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, DesktopWarningTest, ::testing::ValuesIn(ServerCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sd::test
