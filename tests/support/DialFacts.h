// What the window's dial draws at its stored setting, as the tests check it.
#pragma once

#include "countdown/rules/StoredLayout.h"

namespace sd::test {

// The face: 629 points a hundredth of a radian apart, on this many pixels.
constexpr int DialFacePixels = 109;

} // namespace sd::test
