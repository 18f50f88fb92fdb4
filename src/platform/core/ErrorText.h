#pragma once

#include <string>

namespace sd {

// The text of the application's error box: the message, with a full stop added
// when its last character sorts after '.'.
std::string errorBoxText(const std::string& message);

} // namespace sd
