// The warning as a window of the program's own: what it says, where it
// appears, that the person keeps typing where they were, and what its buttons
// and its title bar do.
#include "platform/request/WarningText.h"
#include "platform/request/widgets/OwnWindowWarning.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace sd::test {
namespace {

using namespace std::chrono_literals;

constexpr int WaitMs = 10'000;

WarningNotice noticeOf(bool last, std::chrono::milliseconds left, QStringList blockers = {})
{
    WarningNotice notice;
    notice.last = last;
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(22, 0));
    notice.left = left;
    notice.blockers = std::move(blockers);
    return notice;
}

// The person works in another program's window (here: one of the test's
// own) while the warning comes.
class WarningWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main.setWindowTitle(QStringLiteral("Shut down"));
        main.resize(126, 243);
        other.setWindowTitle(QStringLiteral("Another program"));
        other.move(300, 300);
        warning.setMainWindow(&main);
    }

    [[nodiscard]] bool typingElsewhere()
    {
        main.show();
        other.show();
        other.activateWindow();
        other.setFocus();
        return QTest::qWaitForWindowExposed(&main) && QTest::qWaitForWindowActive(&other);
    }

    QWidget main;
    QLineEdit other;
    OwnWindowWarning warning;
};

struct NoticeCase
{
    const char* name;
    WarningNotice notice;
};

const NoticeCase NoticeCases[] = {
    {"FiveMinutesBefore", noticeOf(false, 5min)},
    {"LastWithBlockers",
     noticeOf(true, 1min, {QStringLiteral("Disc <b>Burner</b> (Writing & verifying)")})},
    {"LastWithManyBlockersAndALongReason",
     noticeOf(true, 1min,
              [] {
                  QStringList blockers{QStringLiteral("Backup (%1)").arg(QString(190, u'x'))};
                  for (int i = 1; i < 40; ++i)
                      blockers << QStringLiteral("Program %1 (busy)").arg(i);
                  return blockers;
              }())},
};

void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.name;
}

class WarningWindowNotice : public WarningWindowTest,
                            public ::testing::WithParamInterface<NoticeCase>
{
};

TEST_P(WarningWindowNotice, SaysItInPlainWordsAboveOtherWindowsOnTheMainWindowsScreen)
{
    ASSERT_TRUE(typingElsewhere());
    const WarningNotice& notice = GetParam().notice;

    warning.warn(notice);

    WarningWindow* window = warning.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Shut Down"));
    EXPECT_EQ(window->summary()->text(), warningSummary(notice));
    // Names from other programs are shown as they came, never as markup.
    EXPECT_EQ(window->body()->text(), warningBody(notice));
    EXPECT_EQ(window->body()->textFormat(), Qt::PlainText);
    EXPECT_EQ(window->screen(), main.screen());
    EXPECT_TRUE(main.screen()->availableGeometry().contains(window->frameGeometry()))
        << "the warning does not lie within the screen's free area";
    EXPECT_LE(window->width(), 440) << "the text is wrapped, not the window widened";
    for (const QPushButton* button : {window->stopButton(), window->laterButton()})
        EXPECT_TRUE(window->rect().contains(button->geometry()));

    // It stays above other windows and asks not to be activated. (Qt's
    // offscreen platform activates whatever it shows; that the keys stay in
    // the other program is seen on a real display, in the end-to-end tests.)
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(window->stopButton()->focusPolicy(), Qt::NoFocus);
}

INSTANTIATE_TEST_SUITE_P(Notices, WarningWindowNotice, ::testing::ValuesIn(NoticeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WarningWindowTest, TheLastReplacesTheEarlyOneAndWithdrawingTakesItAway)
{
    ASSERT_TRUE(typingElsewhere());
    warning.warn(noticeOf(false, 5min));
    WarningWindow* window = warning.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    const WarningNotice last = noticeOf(true, 1min, {QStringLiteral("Updater")});
    warning.warn(last);
    EXPECT_EQ(warning.window(), window) << "a second window beside the first";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->body()->text(), warningBody(last));
    EXPECT_TRUE(main.screen()->availableGeometry().contains(window->frameGeometry()))
        << "grown with the blockers, the warning left the screen's free area";

    warning.withdraw();
    EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isVisible(); }, WaitMs));
    // Withdrawn, a warning of the same stage is shown again (a new Go), also
    // before the window has left the screen.
    warning.warn(last);
    EXPECT_TRUE(window->isVisible());
    warning.withdraw();
    warning.warn(last);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible()) << "a new Go's warning taken away by the Stop before it";
}

TEST_F(WarningWindowTest, ClosedByItsTitleBarItStaysAwayUntilTheNextStage)
{
    QSignalSpy stops(&warning, &ShutdownWarning::stopChosen);
    warning.warn(noticeOf(false, 5min));
    WarningWindow* window = warning.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    window->close();
    EXPECT_FALSE(window->isVisible());
    // What comes later in the same stage (a password to come) does not bring it back.
    warning.warn(noticeOf(false, 4min));
    EXPECT_FALSE(window->isVisible());
    warning.warn(noticeOf(true, 1min));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stops.count(), 0) << "closing the warning stopped the countdown";
}

TEST_F(WarningWindowTest, StopIsChosenFromItAndTheLaterMomentOnlyWhereSomethingMovesIt)
{
    QSignalSpy stops(&warning, &ShutdownWarning::stopChosen);
    warning.warn(noticeOf(false, 5min));
    WarningWindow* window = warning.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->laterButton()->isHidden()) << "a later moment that nothing would move to";

    QTest::mouseClick(window->stopButton(), Qt::LeftButton);
    EXPECT_EQ(stops.count(), 1);

    QSignalSpy later(&warning, &ShutdownWarning::laterChosen);
    warning.warn(noticeOf(true, 1min));
    ASSERT_FALSE(window->laterButton()->isHidden());
    EXPECT_EQ(window->laterButton()->text(), QStringLiteral("10 more minutes"));
    QTest::mouseClick(window->laterButton(), Qt::LeftButton);
    EXPECT_EQ(later.count(), 1);
    EXPECT_EQ(stops.count(), 1);
}

// Counts the times a window is hidden and shown.
class Appearances final : public QObject
{
public:
    int hides = 0;
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        hides += event->type() == QEvent::Hide;
        shows += event->type() == QEvent::Show;
        return false;
    }
};

struct ReappearanceCase
{
    const char* name;
    const char* platform;
    // Hidden and shown anew for the last warning, else only raised.
    bool mappedAnew;
};

const ReappearanceCase ReappearanceCases[] = {
    {"WaylandMapsItAnew", "wayland", true},
    {"WaylandWithEglToo", "wayland-egl", true},
    {"X11RaisesIt", "xcb", false},
    {"WindowsRaisesIt", "windows", false},
};

void PrintTo(const ReappearanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class WarningWindowReappearance : public ::testing::TestWithParam<ReappearanceCase>
{
};

// A compositor stacks a window above the others only as it maps it: there the
// last warning is a new window, where the others raise the one on the screen.
TEST_P(WarningWindowReappearance, TheLastWarningComesIntoViewAgain)
{
    const ReappearanceCase& c = GetParam();
    OwnWindowWarning warning(reappearanceOn(QString::fromLatin1(c.platform)));
    warning.warn(noticeOf(false, 5min));
    WarningWindow* window = warning.window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    Appearances appearances;
    window->installEventFilter(&appearances);

    warning.warn(noticeOf(false, 4min));
    EXPECT_EQ(appearances.hides + appearances.shows, 0) << "the same stage came into view again";

    warning.warn(noticeOf(true, 1min));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(appearances.hides, c.mappedAnew ? 1 : 0);
    EXPECT_EQ(appearances.shows, c.mappedAnew ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, WarningWindowReappearance,
                         ::testing::ValuesIn(ReappearanceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the compositor gives the warning the keyboard, what the person goes on
// typing, meant for another program, presses none of its buttons.
TEST_F(WarningWindowTest, KeysTypedIntoItPressNothing)
{
    QSignalSpy stops(&warning, &ShutdownWarning::stopChosen);
    QSignalSpy later(&warning, &ShutdownWarning::laterChosen);
    warning.warn(noticeOf(true, 1min));
    WarningWindow* window = warning.window();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->laterButton()->isHidden());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_S, Qt::NoModifier},
        {Qt::Key_1, Qt::NoModifier},      {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_S, Qt::AltModifier},     {Qt::Key_1, Qt::AltModifier},
        {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_Space, Qt::NoModifier},
    };
    for (const auto& [key, modifiers] : keys)
        QTest::keyClick(window->windowHandle(), key, modifiers);
    EXPECT_EQ(stops.count(), 0);
    EXPECT_EQ(later.count(), 0);
    EXPECT_TRUE(window->isVisible());
}

// Answers each text with the context it was asked in.
class ContextTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char*, const char*, int) const override
    {
        return QString::fromUtf8(context);
    }
    bool isEmpty() const override { return false; }
};

TEST(WarningWindowWords, AreTranslatedInTheWindowsOwnContext)
{
    ContextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const WarningWindow window;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(window.stopButton()->text(), QStringLiteral("sd::WarningWindow"));
    EXPECT_EQ(window.laterButton()->text(), QStringLiteral("sd::WarningWindow"));
}

} // namespace
} // namespace sd::test
