// Outside text (platform/core/OutsideText.h) for Qt's strings.
#pragma once

#include "platform/core/OutsideText.h"

#include <QString>

namespace sd {

// The text on one line, cut to maxCharacters with the shortened mark in the
// user's language.
QString outsideText(const QString& text, std::size_t maxCharacters);

} // namespace sd
