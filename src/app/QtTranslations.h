// Qt's own texts in the user's language: the pickers' context menu, the
// buttons of the error box. The program's own texts are not translated.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace sd {

// Installs Qt's translation for locale from Qt's translations directory;
// false when there is none (English, or the translations are not installed).
bool installQtTranslations(QCoreApplication& app, const QLocale& locale);

} // namespace sd
