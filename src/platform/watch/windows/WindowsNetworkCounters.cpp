// The network's received bytes from Windows' table of interfaces.
#include "platform/watch/NetworkTraffic.h"

#include <QCoreApplication>

// The interface table's headers need the sockets' (with their IP
// definitions, which declare the table) and the system's first.
#include <winsock2.h>
#include <ws2ipdef.h>
// After winsock2.h, which must come first.
#include <windows.h>
// After both.
#include <iphlpapi.h>
#include <netioapi.h>

namespace sd {

ReceivedBytes readReceivedBytes()
{
    MIB_IF_TABLE2* table = nullptr;
    if (const DWORD error = GetIfTable2(&table); error != NO_ERROR)
        //: %1 is the system's reason
        return {std::nullopt, QCoreApplication::translate(
                                  "sd::NetworkTraffic", "The network's counters cannot be read: %1")
                                  .arg(qt_error_string(static_cast<int>(error)))};
    quint64 sum = 0;
    for (ULONG index = 0; index < table->NumEntries; ++index) {
        const MIB_IF_ROW2& row = table->Table[index];
        // The filter drivers bound to an adapter list its traffic again as
        // interfaces of their own.
        if (row.Type == IF_TYPE_SOFTWARE_LOOPBACK ||
            row.InterfaceAndOperStatusFlags.FilterInterface)
            continue;
        // Wraps as each counter does, so that differences stay right.
        sum += row.InOctets;
    }
    FreeMibTable(table);
    return {sum, QString()};
}

} // namespace sd
