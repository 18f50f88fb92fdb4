/*
 * Opens a picker's context menu before and after installing Qt's translations and compares the
 * texts. contextMenuTexts() builds a fresh picker for each reading, so the menu shows the language
 * installed by then. The English readings have to come before the German one, since nothing here
 * takes the German texts out again.
 */
#include "app/QtTranslations.h"

#include "platform/widgets/DateTimePicker.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace sd {
namespace {

// The texts of the context menu that a right click on a picker opens.
QStringList contextMenuTexts()
{
    DateTimePicker picker(DateTimePicker::Kind::Time, 0.5);
    picker.show();
    QStringList texts;
    // Queued before the event is sent, because sendEvent() returns only once the menu has closed:
    // the timer fires in the menu's own event loop, reads the texts and closes it.
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0); // without the shortcut
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            picker.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&picker, &event);
    return texts;
}

TEST(QtTranslations, ThePickersMenuSpeaksTheUsersLanguage)
{
    const QStringList english = contextMenuTexts();
    ASSERT_TRUE(english.contains(QStringLiteral("&Copy"))) << english.join(u' ').toStdString();

    EXPECT_FALSE(installQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::English)));
    EXPECT_EQ(contextMenuTexts(), english);

    ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::German)))
        << "Debian's qt6-translations-l10n installs qtbase_de.qm";
    const QStringList german = contextMenuTexts();
    EXPECT_TRUE(german.contains(QStringLiteral("&Kopieren"))) << german.join(u' ').toStdString();
    // The same number of entries shows that they were translated, not added or dropped.
    EXPECT_EQ(german.size(), english.size());
    EXPECT_FALSE(german.contains(QStringLiteral("&Copy")));
}

} // namespace
} // namespace sd
