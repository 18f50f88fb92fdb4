// Outside text (platform/core/OutsideText.h) for Qt's strings.
#pragma once

#include "platform/core/OutsideText.h"

#include <QString>

namespace sd {

inline QString outsideText(const QString& text, std::size_t maxCharacters)
{
    return QString::fromStdString(outsideText(text.toStdString(), maxCharacters));
}

} // namespace sd
