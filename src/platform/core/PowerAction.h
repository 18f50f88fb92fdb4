// What the program asks of the system at the moment.
#pragma once

namespace sd {

// Each platform's request carries it out, its permission check asks about it,
// and the program's words name it; the countdown only hands it on.
enum class PowerAction
{
    PowerOff,
};

} // namespace sd
