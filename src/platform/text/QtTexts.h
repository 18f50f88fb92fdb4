// Qt's own texts that Debian's Qt translations leave in English in languages
// the program speaks: marked here, so that the program's translations carry
// them. lupdate reads it with the sources; QCommandLineParser asks for them.
#pragma once

#include <QtGlobal>

namespace sd {

inline constexpr const char* QtTexts[] = {
    //: Qt's --help option in the command line's help
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    //: Qt's --help-all option in the command line's help
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

} // namespace sd
