#include "foundation/Drosselschutz.h"
#include "foundation/Modellpuffer.h"
#include "foundation/NetworkInfo.h"

#include "support/QtPrinters.h"

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Drosselschutz, ActivityEndsOnceByCallOrRelease)
{
    const QStringList before = Drosselschutz::laufende();
    auto a = Drosselschutz::beginne(QStringLiteral("language model"));
    ASSERT_TRUE(a->marke());
    EXPECT_EQ(Drosselschutz::laufende(), before + QStringList { "language model" });
    a->beenden();
    EXPECT_FALSE(a->marke());
    a->beenden();
    EXPECT_EQ(Drosselschutz::laufende(), before);

    // Releasing the last reference ends it; a second holder keeps it running until then.
    auto b = Drosselschutz::beginne(QStringLiteral("connection test"));
    auto copy = b;
    b.reset();
    EXPECT_EQ(Drosselschutz::laufende(), before + QStringList { "connection test" });
    copy.reset();
    EXPECT_EQ(Drosselschutz::laufende(), before);
}

TEST(Drosselschutz, WhileRunsTheOperationAndEndsBeforeResultOrError)
{
    const QStringList before = Drosselschutz::laufende();
    const int result = Drosselschutz::waehrend(QStringLiteral("language model"), [&] {
        EXPECT_EQ(Drosselschutz::laufende().size(), before.size() + 1);
        return 42;
    });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(Drosselschutz::laufende(), before);

    bool runningWhenCaught = true;
    try {
        Drosselschutz::waehrend(QStringLiteral("language model"), []() -> int { throw std::runtime_error("model failed"); });
    } catch (const std::runtime_error&) {
        runningWhenCaught = Drosselschutz::laufende().size() != before.size();
    }
    EXPECT_FALSE(runningWhenCaught);
}

TEST(Modellpuffer, LimitByPhysicalMemory)
{
    const quint64 GiB = 1073741824ull;
    const QList<std::pair<quint64, int>> rows {
        { 2 * GiB, 64 }, { 4294967295ull, 64 }, { 4 * GiB, 64 }, { 4 * GiB + 67108864ull, 65 }, { 8 * GiB, 128 },
        { 16 * GiB, 256 }, { 24 * GiB, 384 }, { 36 * GiB, 576 }, { 68719476736ull, 1024 }, { 512 * GiB, 1024 }, { 0, 64 },
    };
    for (const auto& [memory, mb] : rows)
        EXPECT_EQ(Modellpuffer::grenzeMB(memory), mb) << memory;
    EXPECT_EQ(Modellpuffer::grenzeBytes(16 * GiB), 268435456ull);
    EXPECT_GT(Modellpuffer::arbeitsspeicher(), 0ull);
}

TEST(NetworkInfo, PrefersTheDefaultRouteInterface)
{
    using NetworkInfo::Adresse;
    const Adresse lo { "lo", "127.0.0.1", true, false };
    const Adresse wlan { "wlp3s0", "192.168.1.20", false, true };
    const Adresse eth { "enp0s31f6", "10.0.0.5", false, true };
    const Adresse eth2 { "enp0s31f6", "10.0.0.6", false, true };
    const Adresse docker { "docker0", "172.17.0.1", false, false };
    const Adresse vpn { "tun0", "10.8.0.2", false, false };

    EXPECT_EQ(NetworkInfo::waehle({ lo, wlan }, QString()), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(NetworkInfo::waehle({ lo, wlan, eth }, QStringLiteral("enp0s31f6")), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(NetworkInfo::waehle({ eth, wlan, eth2 }, QStringLiteral("enp0s31f6")), QStringLiteral("10.0.0.6"));
    EXPECT_EQ(NetworkInfo::waehle({ docker, eth, wlan }, QString()), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(NetworkInfo::waehle({ wlan, vpn }, QStringLiteral("tun0")), QStringLiteral("10.8.0.2"));
    EXPECT_FALSE(NetworkInfo::waehle({ lo }, QString()));
    EXPECT_FALSE(NetworkInfo::waehle({ lo, docker }, QStringLiteral("wlp3s0")));

    const QByteArray route =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "wlp3s0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
        "docker0\t000011AC\t00000000\t0001\t0\t0\t0\t0000FFFF\t0\t0\t0\n"
        "enp0s31f6\t00000000\t0100000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "tun0\t00000000\t00000000\t0000\t0\t0\t0\t00000000\t0\t0\t0\n";
    EXPECT_EQ(NetworkInfo::standardrouteAus(route), QStringLiteral("enp0s31f6"));
    EXPECT_EQ(NetworkInfo::standardrouteAus("Iface\tDestination\n"), QString());

    // The machine's own answer, whatever it is, is a dotted IPv4 address or nothing.
    if (const auto own = NetworkInfo::primaryIPv4Address()) {
        in_addr parsed {};
        EXPECT_EQ(inet_pton(AF_INET, own->toLatin1().constData(), &parsed), 1) << own->toStdString();
    }
}
