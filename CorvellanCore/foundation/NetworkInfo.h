#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The primary IPv4 address of the machine's Ethernet or Wi-Fi connection, as dotted-decimal text.
// The interface that carries the default route stands where macOS has "en0": its (last) address
// wins; otherwise the first IPv4 address of a hardware Ethernet or Wi-Fi interface, in the
// system's order. Loopback and virtual interfaces (bridges, tunnels, container links) only count
// when they carry the default route. The up or down state is not consulted.
namespace NetworkInfo {

std::optional<QString> primaryIPv4Address();

// One IPv4 address of the interface list, in the system's order.
struct Adresse {
    QString schnittstelle;
    QString ipv4;
    bool loopback = false;
    bool hardware = false; // an Ethernet or Wi-Fi device (not virtual)
};

// The decision on a given list; `standardroute` names the default route's interface (may be empty).
std::optional<QString> waehle(const QList<Adresse>& adressen, const QString& standardroute);

// The interface of the default route with the lowest metric in the text of /proc/net/route.
QString standardrouteAus(const QByteArray& procNetRoute);

} // namespace NetworkInfo
