/*
 * Checks what a person sees when a handler throws or the system refuses a shutdown. An exception
 * caught by runGuarded or guarded, or a text given to showErrorBox, ends up in a critical message
 * box with a single OK button, while the calling code carries on. The text is tidied on the way:
 * whitespace runs become one space, a full stop closes it, and a very long one is cut. Every test
 * ends by closing its box, so that none is left open for the next.
 */
#include "platform/widgets/Application.h"

#include "platform/core/OutsideText.h"
#include "support/ErrorBox.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace sd {
namespace {

TEST(ErrorBox, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn)
{
    // The box does not hold the handler's caller: it is still open once the
    // call has returned.
    EXPECT_NO_THROW(
        runGuarded([] { throw std::runtime_error("Invalid argument to time encode"); }));
    QMessageBox* box = test::waitForErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Shut Down"));
    EXPECT_EQ(box->text(), QStringLiteral("Invalid argument to time encode."));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(box->isModal());
    box->close();
}

// The connection is direct, so the handler runs inside setObjectName. An exception that got out of
// it would pass through Qt's signal code, which does not support that.
TEST(ErrorBox, AGuardedSlotCatchesWhatItsHandlerThrows)
{
    QObject sender;
    int calls = 0;
    QObject::connect(&sender, &QObject::objectNameChanged, &sender, guarded([&] {
        ++calls;
        throw std::runtime_error("Done.");
    }));
    sender.setObjectName(QStringLiteral("x"));
    QMessageBox* box = test::waitForErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box->text(), QStringLiteral("Done."));
    box->close();
}

TEST(ErrorBox, TheSystemsReasonIsShownAsTypedNeverAsMarkup)
{
    const QString reason = QStringLiteral("<b>Denied</b> <img src=\"/usr/share/pixmaps/x.png\">");
    QMessageBox* box = showErrorBox(reason);
    bool shownAsTyped = false;
    // The message box builds its own labels, so the right one is found by its text, which is the
    // reason plus the full stop added to it. Qt::AutoText would also leave the text unchanged but
    // draw the tags as markup, hence the check of the format.
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() == reason + u'.')
            shownAsTyped = label->textFormat() == Qt::PlainText;
    }
    EXPECT_TRUE(shownAsTyped);
    box->close();
}

TEST(ErrorBox, ANewlineLadenReasonReadsAsOneParagraph)
{
    // Both "\r\n\r\n" and "\n\t" must come out as a single space, and the missing full stop is
    // added after "now".
    const QString reason = QStringLiteral("Denied by the administrator.\r\n\r\n"
                                          "No need to save your work\n\tnow");
    QMessageBox* box =
        showErrorBox(QStringLiteral("The computer could not be shut down: %1").arg(reason));
    EXPECT_EQ(box->text(), QStringLiteral("The computer could not be shut down: Denied by the "
                                          "administrator. No need to save your work now."));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Shut Down"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->close();
}

// The application's font for one test, the usual one back afterwards.
class ErrorBoxOnScreen : public ::testing::TestWithParam<std::optional<int>>
{
protected:
    // Without a parameter the usual font stays as it is.
    void SetUp() override
    {
        if (const auto pixels = GetParam()) {
            QFont large = m_font;
            large.setPixelSize(*pixels);
            QApplication::setFont(large);
        }
    }
    void TearDown() override { QApplication::setFont(m_font); }

private:
    // Read when the fixture is constructed, before SetUp changes the font, so TearDown has the
    // real one to put back.
    QFont m_font = QApplication::font();
};

TEST_P(ErrorBoxOnScreen, ARefusalOfThousandsOfLinesFitsWithItsOkButton)
{
    // The 2000 lines come to 38,893 characters, far more than a screen can hold at either font
    // size.
    QString reason;
    for (int line = 1; line <= 2000; ++line)
        reason += QStringLiteral("Denied by rule %1\n").arg(line);
    QMessageBox* box =
        showErrorBox(QStringLiteral("The computer could not be shut down: %1").arg(reason));
    // The frame's size and place can be relied on only once the window system has shown the box.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));

    const QRect screen = box->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box->frameGeometry()))
        << "box " << box->frameGeometry().height() << " px tall, screen " << screen.height();
    const QAbstractButton* ok = box->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    // Checked twice, in the box's own coordinates and in the screen's: a button can lie within the
    // screen and still be cut off by the box.
    EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size())));
    EXPECT_TRUE(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));

    // One paragraph, saying that it was cut; no full stop after the closing bracket.
    EXPECT_TRUE(box->text().startsWith(
        QStringLiteral("The computer could not be shut down: Denied by rule 1 Denied by rule 2 ")));
    EXPECT_FALSE(box->text().contains(u'\n'));
    EXPECT_TRUE(box->text().endsWith(QString::fromUtf8(ShortenedMark)));
    box->close();
}

// The usual font, and one so large that even a bounded text is too tall.
INSTANTIATE_TEST_SUITE_P(Fonts, ErrorBoxOnScreen, ::testing::Values(std::nullopt, 48),
                         [](const auto& info) {
                             return info.param ? std::string("LargeFont")
                                               : std::string("UsualFont");
                         });

} // namespace
} // namespace sd
