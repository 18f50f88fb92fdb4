// Values of the window's stored layout that more than the window relies on.
#pragma once

#include "platform/core/DateTime.h"

namespace sd::StoredLayout {

// The value every picker holds until the program sets it: 2003-04-06 15:23:04.5.
constexpr TDateTime PickerValue = 37717.6410243056;

// Where the dial stands and how big it is, in client pixels: below the
// months/days/years label, over the time label's box, above Analog.
constexpr int DialRadius = 15;
constexpr int DialCenterX = 50;
constexpr int DialCenterY = 150;

} // namespace sd::StoredLayout
