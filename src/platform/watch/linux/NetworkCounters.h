// The network's received bytes from a listing in the form of /proc/net/dev.
#pragma once

#include "platform/watch/NetworkTraffic.h"

namespace sd {

// readReceivedBytes() reads /proc/net/dev, the counters of the program's own
// network namespace; this one reads the listing at path.
ReceivedBytes readReceivedBytes(const QString& path);

} // namespace sd
