#include "WaylandActivation.h"

namespace sd {

// Windows has no Wayland compositor to ask.
QString requestActivationToken(const QString&)
{
    return {};
}

} // namespace sd
