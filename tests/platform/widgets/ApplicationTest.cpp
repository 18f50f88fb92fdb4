#include "platform/widgets/Application.h"

#include "support/ErrorBox.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace sd {
namespace {

TEST(ErrorBox, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn)
{
    bool after = false;
    runGuarded([] { throw std::runtime_error("Invalid argument to time encode"); });
    after = true;
    QMessageBox* box = test::waitForErrorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(after);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Shut Down"));
    EXPECT_EQ(box->text(), QStringLiteral("Invalid argument to time encode."));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_TRUE(box->isModal());
    box->close();
}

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
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() == reason + u'.')
            shownAsTyped = label->textFormat() == Qt::PlainText;
    }
    EXPECT_TRUE(shownAsTyped);
    box->close();
}

} // namespace
} // namespace sd
