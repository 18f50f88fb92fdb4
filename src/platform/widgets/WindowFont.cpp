/*
 * Builds the font anew on each call, with a sans-serif hint for when Liberation Sans is missing.
 */
#include "WindowFont.h"

#include <QString>

namespace sd {

QFont windowFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

} // namespace sd
