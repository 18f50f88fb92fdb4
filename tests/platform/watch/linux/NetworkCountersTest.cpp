// The network's received bytes read from a listing of the kernel's form.
#include "platform/watch/linux/NetworkCounters.h"

#include "support/DatesAndPrinters.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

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

// Sends count Ethernet frames of the given size from the interface named,
// with no address of any network: a type of its own, to everyone.
bool sendFrames(const char* interface, int count, std::size_t size)
{
    const int packets = ::socket(AF_PACKET, SOCK_RAW, 0);
    if (packets < 0)
        return false;
    sockaddr_ll to{};
    to.sll_family = AF_PACKET;
    to.sll_ifindex = static_cast<int>(::if_nametoindex(interface));
    to.sll_halen = ETH_ALEN;
    std::fill_n(to.sll_addr, ETH_ALEN, 0xff);
    QByteArray frame(static_cast<qsizetype>(size), 'x');
    std::fill_n(frame.data(), ETH_ALEN, '\xff');
    std::fill_n(frame.data() + ETH_ALEN, ETH_ALEN, '\x02');
    // IEEE's type for local experiments.
    frame[12] = '\x88';
    frame[13] = '\xb5';
    bool sent = to.sll_ifindex != 0;
    for (int index = 0; sent && index < count; ++index)
        sent = ::sendto(packets, frame.constData(), frame.size(), 0,
                        reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == frame.size();
    ::close(packets);
    return sent;
}

// Traffic of the test's own on a network of its own: a new network namespace
// with a pair of virtual Ethernet devices, frames sent in at one end and
// received at the other, and as many on loopback, which does not count.
TEST(ReadReceivedBytes, CountsWhatArrivesButNotLoopback)
{
    const QString ip = QStandardPaths::findExecutable(QStringLiteral("ip"));
    if (ip.isEmpty())
        GTEST_SKIP() << "ip is not installed (Debian package iproute2)";
    if (::geteuid() != 0)
        GTEST_SKIP() << "a network of the test's own needs root";
    if (::unshare(CLONE_NEWNET) != 0)
        GTEST_SKIP() << "no network namespace of the test's own: " << std::strerror(errno);
    // No IPv6 of its own accord: the devices send nothing but the test's frames.
    for (const char* path : {"/proc/sys/net/ipv6/conf/default/disable_ipv6",
                             "/proc/sys/net/ipv6/conf/all/disable_ipv6"}) {
        QFile setting(QString::fromLatin1(path));
        if (setting.open(QIODevice::WriteOnly))
            setting.write("1");
    }
    for (const QString& command :
         {QStringLiteral("link add sent0 type veth peer name received0"),
          QStringLiteral("link set sent0 up"), QStringLiteral("link set received0 up"),
          QStringLiteral("link set lo up")}) {
        QProcess configure;
        configure.start(ip, command.split(QLatin1Char(' ')));
        ASSERT_TRUE(configure.waitForFinished() && configure.exitCode() == 0)
            << "ip " << command.toStdString() << ": "
            << configure.readAllStandardError().toStdString();
    }
    const ReceivedBytes before = readReceivedBytes();
    ASSERT_TRUE(before.bytes.has_value()) << before.problem.toStdString();

    constexpr std::size_t FrameSize = 114;
    ASSERT_TRUE(sendFrames("sent0", 5, FrameSize)) << std::strerror(errno);
    ASSERT_TRUE(sendFrames("lo", 5, FrameSize)) << std::strerror(errno);
    const quint64 expected = *before.bytes + 5 * FrameSize;
    ASSERT_TRUE(QTest::qWaitFor([&] { return readReceivedBytes().bytes >= expected; }, 5000));
    EXPECT_EQ(readReceivedBytes().bytes, expected);
}

} // namespace
} // namespace sd::test
