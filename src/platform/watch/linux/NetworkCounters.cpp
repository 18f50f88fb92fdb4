#include "platform/watch/linux/NetworkCounters.h"

#include "platform/core/NetDevCounters.h"

#include <QCoreApplication>
#include <QFile>

namespace sd {

ReceivedBytes readReceivedBytes(const QString& path)
{
    QFile listing(path);
    // A listing of the kernel's has no size until read: read to its end.
    if (!listing.open(QIODevice::ReadOnly))
        //: %1 names the file and the system's reason, as "/proc/net/dev: Permission denied"
        return {std::nullopt, QCoreApplication::translate(
                                  "sd::NetworkTraffic", "The network's counters cannot be read: %1")
                                  .arg(QStringLiteral("%1: %2").arg(path, listing.errorString()))};
    const QByteArray text = listing.readAll();
    if (const auto bytes = sumReceivedBytes(std::string_view(text.constData(), text.size())))
        return {bytes, QString()};
    return {std::nullopt,
            //: %1 names the file, as /proc/net/dev
            QCoreApplication::translate("sd::NetworkTraffic",
                                        "The network's counters in %1 are not in a known form")
                .arg(path)};
}

ReceivedBytes readReceivedBytes()
{
    return readReceivedBytes(QStringLiteral("/proc/net/dev"));
}

} // namespace sd
