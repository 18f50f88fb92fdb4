// The notifier against a stand-in notification server on a private session
// bus: what it sends, what it takes back, and whose signals it believes; and
// the warning made of it, which offers a later moment where actions show.
#include "platform/request/linux/Notifier.h"

#include "platform/request/linux/DesktopWarning.h"
#include "support/FakeNotifications.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace sd::test {
namespace {

using Notification = FakeNotifications::Notification;
using Delivery = FakeNotifications::Delivery;

constexpr int WaitMs = 10000;

Notifier::Notice noticeSaying(const QString& summary)
{
    return {summary,
            QStringLiteral("Save your work."),
            false,
            false,
            {{QStringLiteral("default"), QStringLiteral("Show the window")},
             {QStringLiteral("stop"), QStringLiteral("Stop")}}};
}

class NotifierTest : public ::testing::Test
{
protected:
    explicit NotifierTest(FakeNotifications::Server server = FakeNotifications::Server::Running,
                          QStringList capabilities = FakeNotifications::DesktopCapabilities)
        : notes(server, std::move(capabilities))
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(notes.isRunning()) << notes.error().toStdString();
        program = std::make_unique<ProgramConnection>(notes.address());
        ASSERT_TRUE(program->get().isConnected());
        notifier = std::make_unique<Notifier>(program->get());
        actions = std::make_unique<QSignalSpy>(notifier.get(), &Notifier::actionInvoked);
        unavailable = std::make_unique<QSignalSpy>(notifier.get(), &Notifier::unavailable);
    }

    void TearDown() override
    {
        // As the program ends: nothing may be left on the screen.
        notifier.reset();
        ASSERT_TRUE(settled());
    }

    // Lets the notifier's calls reach the server and the answers and signals
    // come back.
    [[nodiscard]] bool settled() const { return settle(notes.routes(program->get())); }

    // The notice is on screen under the id the server gave it.
    [[nodiscard]] uint shown(const Notifier::Notice& notice)
    {
        const qsizetype before = notes.notifications().size();
        notifier->notify(notice);
        if (!settled() || notes.notifications().size() != before + 1)
            return 0;
        return notes.idOf(int(before));
    }

    FakeNotifications notes;
    std::unique_ptr<ProgramConnection> program;
    std::unique_ptr<Notifier> notifier;
    std::unique_ptr<QSignalSpy> actions;
    std::unique_ptr<QSignalSpy> unavailable;
};

// ---- Sent, replaced, withdrawn ----------------------------------------------

TEST_F(NotifierTest, OneNotificationIsSentReplacedAndWithdrawn)
{
    Notifier::Notice early = noticeSaying(QStringLiteral("Early"));
    const uint id = shown(early);
    ASSERT_NE(id, 0u);

    Notifier::Notice last = noticeSaying(QStringLiteral("Last"));
    last.critical = true;
    last.persistent = true;
    ASSERT_EQ(shown(last), id);

    notifier->withdraw();
    notifier->withdraw();
    ASSERT_TRUE(settled());
    EXPECT_EQ(notes.closed(), QList<uint>{id}) << "withdrawn once, and only ours";

    const QList<Notification> sent = notes.notifications();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].appName, QStringLiteral("Shut Down"));
    EXPECT_EQ(sent[0].icon, QStringLiteral("shutdown-timer"));
    EXPECT_EQ(sent[0].summary, QStringLiteral("Early"));
    EXPECT_EQ(sent[0].replacesId, 0u);
    EXPECT_EQ(sent[0].urgency(), 1);
    EXPECT_EQ(sent[0].timeout, -1) << "the server's own timeout";
    EXPECT_EQ(sent[0].hints.value(QStringLiteral("desktop-entry")),
              QStringLiteral("shutdown-timer"));
    EXPECT_EQ(sent[1].summary, QStringLiteral("Last"));
    EXPECT_EQ(sent[1].replacesId, id);
    EXPECT_EQ(sent[1].urgency(), 2);
    EXPECT_EQ(sent[1].timeout, 0) << "stays until withdrawn";
    EXPECT_EQ(notes.capabilityQuestions(), 1) << "the server is asked what it can do once";

    // After a withdrawal the next one is new.
    EXPECT_NE(shown(early), 0u);
    EXPECT_EQ(notes.notifications().last().replacesId, 0u);
    EXPECT_EQ(unavailable->count(), 0);
}

// ---- What the server can do -------------------------------------------------

struct CapabilitiesCase
{
    const char* name;
    QStringList capabilities;
    QString body; // the body the server receives
    bool actions;
};

const QString Body = QStringLiteral("Disc <b>Burner</b> & Co (writing)");

const CapabilitiesCase CapabilitiesCases[] = {
    {"Desktop", FakeNotifications::DesktopCapabilities,
     QStringLiteral("Disc &lt;b&gt;Burner&lt;/b&gt; &amp; Co (writing)"), true},
    // An escape would show as written where the server shows plain text.
    {"PlainBodyWithActions", {QStringLiteral("actions"), QStringLiteral("body")}, Body, true},
    {"MarkupWithoutActions",
     {QStringLiteral("body"), QStringLiteral("body-markup")},
     QStringLiteral("Disc &lt;b&gt;Burner&lt;/b&gt; &amp; Co (writing)"),
     false},
    {"Nothing", {}, Body, false},
};

void PrintTo(const CapabilitiesCase& c, std::ostream* os)
{
    *os << c.name;
}

class Capabilities : public NotifierTest, public ::testing::WithParamInterface<CapabilitiesCase>
{
protected:
    Capabilities() : NotifierTest(FakeNotifications::Server::Running, GetParam().capabilities) {}
};

TEST_P(Capabilities, MarkupAndActionsOnlyWhereTheServerHasThem)
{
    const CapabilitiesCase& c = GetParam();
    Notifier::Notice notice = noticeSaying(QStringLiteral("Summary"));
    notice.body = Body;
    ASSERT_NE(shown(notice), 0u);
    const Notification sent = notes.notifications().value(0);
    EXPECT_EQ(sent.body.toStdString(), c.body.toStdString());
    const QStringList actions = {QStringLiteral("default"), QStringLiteral("Show the window"),
                                 QStringLiteral("stop"), QStringLiteral("Stop")};
    EXPECT_EQ(sent.actions, c.actions ? actions : QStringList());
    EXPECT_EQ(notifier->capabilities(), c.capabilities);
}

TEST_P(Capabilities, TheWarningOffersTenMoreMinutesOnlyWhereTheServerHasActions)
{
    DesktopWarning warning(program->get());
    ASSERT_TRUE(settled());
    QSignalSpy later(&warning, &ShutdownWarning::laterChosen);
    WarningNotice notice;
    notice.left = std::chrono::minutes(1);
    notice.moment = QDateTime(QDate(2026, 12, 15), QTime(22, 0), Qt::UTC);
    warning.warn(notice);
    ASSERT_TRUE(settled());
    ASSERT_EQ(notes.notifications().size(), 1);
    const QStringList actions = notes.notifications().value(0).actions;
    EXPECT_EQ(actions.contains(QStringLiteral("later")), GetParam().actions)
        << actions.join(u' ').toStdString();
    if (GetParam().actions) {
        ASSERT_TRUE(notes.invokeAction(notes.idOf(0), QStringLiteral("later")));
        EXPECT_TRUE(later.wait(10'000));
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, Capabilities, ::testing::ValuesIn(CapabilitiesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Actions ------------------------------------------------------------------

TEST_F(NotifierTest, AnActionComesWithItsActivationToken)
{
    const uint id = shown(noticeSaying(QStringLiteral("Summary")));
    ASSERT_NE(id, 0u);

    ASSERT_TRUE(notes.invokeAction(id, QStringLiteral("default"), QStringLiteral("token-1")))
        << notes.error().toStdString();
    ASSERT_TRUE(settled());
    ASSERT_EQ(actions->count(), 1);
    EXPECT_EQ(actions->at(0), (QVariantList{QStringLiteral("default"), QStringLiteral("token-1")}));

    // A token belongs to the one action it came with.
    ASSERT_TRUE(notes.invokeAction(id + 1, QStringLiteral("stop"), QStringLiteral("token-2")));
    ASSERT_TRUE(notes.invokeAction(id, QStringLiteral("stop")));
    ASSERT_TRUE(settled());
    ASSERT_EQ(actions->count(), 2) << "an action on another program's notification is not ours";
    EXPECT_EQ(actions->at(1), (QVariantList{QStringLiteral("stop"), QString()}));
}

// ---- Signals from anyone but the server ----------------------------------------

struct ForgedCase
{
    const char* name;
    QString signal;
    Delivery delivery;
};

const ForgedCase ForgedCases[] = {
    {"StopToAll", QStringLiteral("ActionInvoked"), Delivery::Broadcast},
    {"StopToUs", QStringLiteral("ActionInvoked"), Delivery::Addressed},
    {"ClosedToAll", QStringLiteral("NotificationClosed"), Delivery::Broadcast},
    {"ClosedToUs", QStringLiteral("NotificationClosed"), Delivery::Addressed},
    {"TokenToUs", QStringLiteral("ActivationToken"), Delivery::Addressed},
};

void PrintTo(const ForgedCase& c, std::ostream* os)
{
    *os << c.name;
}

class Forged : public NotifierTest, public ::testing::WithParamInterface<ForgedCase>
{
};

TEST_P(Forged, AnotherProgramCannotActForTheServer)
{
    const ForgedCase& c = GetParam();
    const uint id = shown(noticeSaying(QStringLiteral("Summary")));
    ASSERT_NE(id, 0u);

    const QVariantList arguments = c.signal == QLatin1String("ActionInvoked")
                                       ? QVariantList{id, QStringLiteral("stop")}
                                   : c.signal == QLatin1String("NotificationClosed")
                                       ? QVariantList{id, 2u}
                                       : QVariantList{id, QStringLiteral("forged")};
    ASSERT_TRUE(notes.forge(c.signal, arguments, program->get(), c.delivery))
        << notes.error().toStdString();
    QCoreApplication::processEvents();
    ASSERT_TRUE(settled());
    EXPECT_EQ(actions->count(), 0);

    // The notification is still ours: the person's Stop in it still counts,
    // and withdrawing still takes it away.
    ASSERT_TRUE(notes.invokeAction(id, QStringLiteral("stop"))) << notes.error().toStdString();
    ASSERT_TRUE(settled());
    ASSERT_EQ(actions->count(), 1);
    EXPECT_EQ(actions->at(0), (QVariantList{QStringLiteral("stop"), QString()}));
    notifier->withdraw();
    ASSERT_TRUE(settled());
    EXPECT_EQ(notes.closed(), QList<uint>{id});
}

INSTANTIATE_TEST_SUITE_P(Signals, Forged, ::testing::ValuesIn(ForgedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A server replaced ------------------------------------------------------------

class Replaced : public NotifierTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(Replaced, TheOldIdMeansNothingToTheNewServer)
{
    const bool notifyAgain = GetParam();
    const uint id = shown(noticeSaying(QStringLiteral("Before")));
    ASSERT_NE(id, 0u);

    // The notifier learns of the new owner before that serves, and the new
    // server then hands the same number to another program.
    ASSERT_TRUE(notes.restart(FakeNotifications::Start::Later)) << notes.error().toStdString();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(notes.serve()) << notes.error().toStdString();
    ASSERT_EQ(notes.notifyAsAnotherProgram(QStringLiteral("Someone else's")), id)
        << notes.error().toStdString();

    if (notifyAgain) {
        const uint next = shown(noticeSaying(QStringLiteral("After")));
        ASSERT_NE(next, 0u);
        EXPECT_NE(next, id);
        EXPECT_EQ(notes.notifications().last().replacesId, 0u)
            << "the other program's notification was replaced";
        // Nor does the person's choice in the other one act for us.
        ASSERT_TRUE(notes.invokeAction(id, QStringLiteral("stop")));
        ASSERT_TRUE(settled());
        EXPECT_EQ(actions->count(), 0);
    }
    notifier->withdraw();
    ASSERT_TRUE(settled());
    EXPECT_FALSE(notes.closed().contains(id)) << "the other program's notification was closed";
    EXPECT_EQ(notes.closed().size(), notifyAgain ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(NextCall, Replaced, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Notify" : "Withdraw");
});

// ---- No server ----------------------------------------------------------------

class Absent : public NotifierTest
{
protected:
    Absent() : NotifierTest(FakeNotifications::Server::Absent) {}
};

TEST_F(Absent, WithoutAServerNothingIsShown)
{
    notifier->notify(noticeSaying(QStringLiteral("Summary")));
    EXPECT_TRUE(unavailable->count() == 1 || unavailable->wait(WaitMs));
}

TEST_F(NotifierTest, AServerThatFailsIsNoServer)
{
    ASSERT_TRUE(notes.failNotify()) << notes.error().toStdString();
    notifier->notify(noticeSaying(QStringLiteral("Summary")));
    EXPECT_TRUE(unavailable->count() == 1 || unavailable->wait(WaitMs));
    notifier->withdraw();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(notes.closed().isEmpty()) << "nothing was shown to withdraw";
}

// ---- A server that cannot run ------------------------------------------------

class Dying : public NotifierTest
{
protected:
    Dying() : NotifierTest(FakeNotifications::Server::DiesWhenStarted) {}

    // Each warning falls back to the window.
    [[nodiscard]] bool fellBack()
    {
        const qsizetype before = unavailable->count();
        notifier->notify(noticeSaying(QStringLiteral("Summary")));
        return unavailable->count() > before ||
               QTest::qWaitFor([this, before] { return unavailable->count() > before; }, WaitMs);
    }
};

TEST_F(Dying, AServerThatDiesAtItsStartIsStartedOnceAndTheNextServerIsAsked)
{
    // The bus starts the server for the question the notifier asks at once;
    // it dies, and each warning after it goes to the window without starting
    // it again, however often the name comes and goes.
    for (int warning = 0; warning < 5; ++warning)
        ASSERT_TRUE(fellBack()) << "warning " << warning;
    ASSERT_TRUE(settled());
    EXPECT_EQ(notes.starts(), 1);

    // A server that comes to stay is asked, and shows what stands.
    ASSERT_TRUE(notes.startServing()) << notes.error().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return notes.notifications().size() == 1; }, WaitMs));
    ASSERT_TRUE(settled());
    EXPECT_EQ(notes.notifications().size(), 1);
    EXPECT_EQ(notes.starts(), 1);
}

class OnDemand : public NotifierTest
{
protected:
    OnDemand() : NotifierTest(FakeNotifications::Server::StartedOnDemand) {}
};

TEST_F(OnDemand, AServerThatAppearsWhileAWarningIsDueShowsItOnce)
{
    // The notifier's first question starts the server, and the warning comes
    // while it is starting.
    notifier->notify(noticeSaying(QStringLiteral("Summary")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !notes.notifications().isEmpty(); }, WaitMs));
    // The new owner has stayed once StayTime has passed: whatever the
    // notifier does then, it has done well within twice that.
    (void)QTest::qWaitFor(
        [this] { return notes.notifications().size() > 1 || !notes.closed().isEmpty(); },
        int(2 * Notifier::StayTime.count()));
    ASSERT_TRUE(settled());
    EXPECT_EQ(notes.notifications().size(), 1);
    EXPECT_TRUE(notes.closed().isEmpty());
    EXPECT_EQ(notes.starts(), 1);
    EXPECT_EQ(unavailable->count(), 0);
}

} // namespace
} // namespace sd::test
