#include "platform/request/widgets/OwnWindowWarning.h"

namespace sd {

// Windows has no notification server that a program could rely on for a
// warning with buttons: the program shows its own window.
std::unique_ptr<ShutdownWarning> createSystemShutdownWarning()
{
    return std::make_unique<OwnWindowWarning>();
}

} // namespace sd
