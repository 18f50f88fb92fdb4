/*
 * Loads translation catalogues for a locale and installs them in the application, which owns each
 * installed translator as its parent.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace sd {

bool installQtTranslations(QCoreApplication& app, const QLocale& locale)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The parent would otherwise keep this empty translator until the application ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

std::unique_ptr<QTranslator> programTranslator(const QLocale& locale)
{
    // Built into the program by the build (translations/), so that no
    // installation, the Windows one included, can lose them.
    auto translator = std::make_unique<QTranslator>();
    // For de_AT, a file named shutdown-timer_de_AT is tried before shutdown-timer_de.
    if (!translator->load(locale, QStringLiteral("shutdown-timer"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        return nullptr;
    return translator;
}

bool installProgramTranslations(QCoreApplication& app, const QLocale& locale)
{
    std::unique_ptr<QTranslator> translator = programTranslator(locale);
    if (!translator)
        return false;
    // installTranslator takes no ownership, so the application becomes the parent before release()
    // gives the pointer up.
    translator->setParent(&app);
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace sd
