/*
 * Takes a QString through the core outsideText and back, as UTF-8.
 */
#include "QtOutsideText.h"

#include <QCoreApplication>

namespace sd {

QString outsideText(const QString& text, std::size_t maxCharacters)
{
    const QString mark = QCoreApplication::translate("sd::OutsideText", ShortenedMark.data());
    // The third argument selects the core overload, so this never calls itself.
    return QString::fromStdString(
        outsideText(text.toStdString(), maxCharacters, mark.toStdString()));
}

} // namespace sd
