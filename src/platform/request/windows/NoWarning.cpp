/*
 * Supplies the system's shutdown warning as a NoWarning object the caller owns.
 */
#include "platform/request/ShutdownWarning.h"

namespace sd {

std::unique_ptr<ShutdownWarning> createSystemShutdownWarning()
{
    return std::make_unique<NoWarning>();
}

} // namespace sd
