#include "platform/request/ShutdownWarning.h"

namespace sd {

// Windows has no notification server to call; its warning is still to come.
std::unique_ptr<ShutdownWarning> createSystemShutdownWarning()
{
    return nullptr;
}

} // namespace sd
