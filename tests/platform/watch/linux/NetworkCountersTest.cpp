// The network's received bytes read from a listing of the kernel's form.
#include "platform/watch/linux/NetworkCounters.h"

#include "support/DatesAndPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace sd::test {
namespace {

TEST(ReadReceivedBytes, ReadsTheSystemsCounters)
{
    const ReceivedBytes received = readReceivedBytes();
    EXPECT_TRUE(received.bytes.has_value()) << received.problem.toStdString();
    EXPECT_TRUE(received.problem.isEmpty());
}

TEST(ReadReceivedBytes, SaysWhyWhereTheListingCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("dev"));
    const QString cut = dir.filePath(QStringLiteral("cut"));
    const QString missing = dir.filePath(QStringLiteral("missing"));
    const QByteArray listing =
        "Inter-|   Receive                                                |  Transmit\n"
        " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets "
        "errs drop fifo colls carrier compressed\n"
        "    lo:  900    9    0    0    0     0          0         0  900    9    0    0    0 "
        "    0       0          0\n"
        "  eth0: 1234   12    0    0    0     0          0         0  456    4    0    0    0 "
        "    0       0          0\n";
    for (const auto& [path, content] :
         {std::pair{good, listing}, std::pair{cut, listing.left(230)}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    const struct
    {
        QString path;
        std::optional<quint64> bytes;
        QString problem;
    } cases[] = {
        {good, 1234, QString()},
        {cut, std::nullopt,
         QStringLiteral("The network's counters in %1 are not in a known form").arg(cut)},
        {missing, std::nullopt,
         QStringLiteral("The network's counters cannot be read: %1: No such file or directory")
             .arg(missing)},
    };
    for (const auto& listed : cases) {
        const ReceivedBytes received = readReceivedBytes(listed.path);
        EXPECT_EQ(received.bytes, listed.bytes) << listed.path.toStdString();
        EXPECT_EQ(received.problem, listed.problem) << listed.path.toStdString();
    }
}

} // namespace
} // namespace sd::test
