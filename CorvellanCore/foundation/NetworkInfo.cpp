/*
 * Finds the one IPv4 address that stands for this machine. primaryIPv4Address() gathers the
 * addresses from getifaddrs, marks each as loopback or hardware with the help of sysfs, and reads
 * the default route's interface from the kernel's routing table. The choice itself is made by
 * waehle(), which like standardrouteAus() works only on its arguments and needs no real network.
 */
#include "foundation/NetworkInfo.h"

#include <QFile>
#include <QFileInfo>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <netdb.h>
#include <netinet/in.h>

#include <limits>

namespace NetworkInfo {
namespace {

// Wi-Fi devices normally report the Ethernet type as well, so the type alone does not tell the two
// apart. Bridges and container links report it too, hence the second check.
bool isHardwareEthernet(const QString& name)
{
    const QString base = QStringLiteral("/sys/class/net/") + name;
    QFile type(base + QStringLiteral("/type"));
    if (!type.open(QIODevice::ReadOnly) || type.readAll().trimmed() != QByteArray::number(ARPHRD_ETHER))
        return false;
    // Virtual interfaces have no device behind them.
    return QFileInfo::exists(base + QStringLiteral("/device"));
}

} // namespace

std::optional<QString> waehle(const QList<Adresse>& adressen, const QString& standardroute)
{
    std::optional<QString> gewaehlt;
    for (const Adresse& a : adressen) {
        if (a.ipv4.isEmpty())
            continue;
        const bool primaer = !standardroute.isEmpty() && a.schnittstelle == standardroute;
        if (primaer)
            gewaehlt = a.ipv4; // a later address of this interface replaces whatever was kept
        else if (!gewaehlt && !a.loopback && a.hardware)
            gewaehlt = a.ipv4;
    }
    return gewaehlt;
}

QString standardrouteAus(const QByteArray& procNetRoute)
{
    QString beste;
    qint64 besteMetrik = std::numeric_limits<qint64>::max();
    const QList<QByteArray> zeilen = procNetRoute.split('\n');
    for (qsizetype i = 1; i < zeilen.size(); ++i) { // the first line names the columns
        const QList<QByteArray> spalten = zeilen[i].simplified().split(' ');
        if (spalten.size() < 8)
            continue;
        bool ok = false;
        const quint32 ziel = spalten[1].toUInt(&ok, 16);
        // Once a field fails to parse, ok stays false and the remaining fields are not read, so a
        // later success cannot hide the failure.
        const quint32 maske = ok ? spalten[7].toUInt(&ok, 16) : 1;
        const quint32 flags = ok ? spalten[3].toUInt(&ok, 16) : 0;
        const qint64 metrik = ok ? spalten[6].toLongLong(&ok) : 0;
        // Destination and mask must both be zero for a default route. "wlan0 00000000 0101A8C0
        // 0003 0 0 600 00000000" passes with metric 600.
        if (!ok || ziel != 0 || maske != 0 || !(flags & 0x1)) // RTF_UP
            continue;
        // The strict comparison keeps the first of several routes with equal metric.
        if (metrik < besteMetrik) {
            besteMetrik = metrik;
            beste = QString::fromUtf8(spalten[0]);
        }
    }
    return beste;
}

std::optional<QString> primaryIPv4Address()
{
    ifaddrs* liste = nullptr;
    if (getifaddrs(&liste) != 0)
        return std::nullopt;
    QList<Adresse> adressen;
    for (ifaddrs* e = liste; e; e = e->ifa_next) {
        // getifaddrs may list an interface without an address, so the pointer is tested before the
        // family is read.
        if (!e->ifa_addr || e->ifa_addr->sa_family != AF_INET || !e->ifa_name)
            continue;
        char host[NI_MAXHOST + 1] = {};
        // NI_NUMERICHOST yields the dotted text without a name lookup.
        if (getnameinfo(e->ifa_addr, sizeof(sockaddr_in), host, sizeof host, nullptr, 0, NI_NUMERICHOST) != 0)
            continue;
        const QString name = QString::fromLocal8Bit(e->ifa_name);
        adressen.append({ name, QString::fromLatin1(host), (e->ifa_flags & IFF_LOOPBACK) != 0, isHardwareEthernet(name) });
    }
    // The name and address texts were copied into QString, so the list can be released before the
    // choice is made.
    freeifaddrs(liste);

    QFile route(QStringLiteral("/proc/net/route"));
    const QString standard = route.open(QIODevice::ReadOnly) ? standardrouteAus(route.readAll()) : QString();
    return waehle(adressen, standard);
}

} // namespace NetworkInfo
