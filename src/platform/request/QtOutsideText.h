// Outside text (platform/core/OutsideText.h) for Qt's strings.
#pragma once

#include "platform/core/OutsideText.h"

#include <QCoreApplication>
#include <QString>

namespace sd {

inline QString outsideText(const QString& text, std::size_t maxCharacters)
{
    // The mark is translated on each call, so it follows the translator installed then; the text
    // itself passes through UTF-8 and back.
    const QString mark = QCoreApplication::translate("sd::OutsideText", ShortenedMark.data());
    return QString::fromStdString(
        outsideText(text.toStdString(), maxCharacters, mark.toStdString()));
}

} // namespace sd
