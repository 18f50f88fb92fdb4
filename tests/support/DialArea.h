// Where the dial is on the window.
#pragma once

#include "countdown/rules/StoredLayout.h"

#include <QRect>

namespace sd::test {

// The square the dial covers, in logical pixels: x 35..65, y 135..165.
constexpr QRect DialArea(StoredLayout::DialCenterX - StoredLayout::DialRadius,
                         StoredLayout::DialCenterY - StoredLayout::DialRadius,
                         2 * StoredLayout::DialRadius + 1, 2 * StoredLayout::DialRadius + 1);

} // namespace sd::test
