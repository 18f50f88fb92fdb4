// The texts in the user's language: Qt's own (the pickers' context menu, the
// buttons of the error box) and the program's, which it carries built in.
#pragma once

#include <QLocale>
#include <memory>

class QCoreApplication;
class QTranslator;

namespace sd {

// Installs Qt's translation for locale from Qt's translations directory;
// false when there is none (English, or the translations are not installed).
bool installQtTranslations(QCoreApplication& app, const QLocale& locale);

// The program's own texts in the first of the locale's UI languages that it
// carries; null when it carries none of them, and its English texts stand.
std::unique_ptr<QTranslator> programTranslator(const QLocale& locale);

// Installs programTranslator(locale); false when there is none.
bool installProgramTranslations(QCoreApplication& app, const QLocale& locale);

} // namespace sd
