// The network's received traffic, as the system counts it, from which the
// countdown tells that the network has fallen quiet.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace sd {

struct ReceivedBytes
{
    // The sum over every interface but loopback, since each came up.
    std::optional<quint64> bytes;
    // Where bytes is empty: why the counters could not be read, for people.
    QString problem;
};

// Reads the counters afresh; cheap enough for once a second.
ReceivedBytes readReceivedBytes();

} // namespace sd
