/*
 * Packs named byte arrays into a ZIP archive in memory, stored without compression. archiv() makes
 * two passes: the first adds up the sizes and refuses what the 16- and 32-bit fields cannot hold,
 * the second writes the entries and collects the directory alongside, which then follows them.
 * Because the limits are settled first, the narrowing casts of the second pass lose nothing.
 */
#include "receipts/Zip.h"

#include <QDateTime>

#include <array>
#include <limits>

namespace Zip {
namespace {

// Each entry is the effect of one byte on the checksum, worked out bit by bit. For 128, seven
// shifts bring the bit down to 1 and the eighth yields the polynomial itself.
const std::array<quint32, 256>& tabelle()
{
    // Built once; a function-local static is initialised safely when several threads ask first.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

// Little-endian writes into a buffer whose size was reserved up front.
void u16(QByteArray& out, quint16 v)
{
    const char b[2] = { char(v & 0xFF), char(v >> 8) };
    out.append(b, 2);
}

void u32(QByteArray& out, quint32 v)
{
    const char b[4] = { char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24) };
    out.append(b, 4);
}

constexpr quint16 version = 20;
constexpr quint16 utf8Namen = 0x0800;
// Fixed lengths of the three headers without names. They must equal the sum of the fields written
// in archiv(), or the checked sizes no longer match the output.
constexpr qint64 lokalerKopf = 30;
constexpr qint64 zentralerKopf = 46;
constexpr qint64 endeKopf = 22;

} // namespace

quint32 crc32(QByteArrayView daten)
{
    const auto& t = tabelle();
    // The register starts with all bits set and is inverted at the end, so empty data gives 0.
    quint32 reg = 0xFFFFFFFFu;
    const auto* p = reinterpret_cast<const unsigned char*>(daten.data());
    const auto* end = p + daten.size();
    for (; p != end; ++p)
        reg = t[(reg ^ *p) & 0xFF] ^ (reg >> 8);
    return ~reg;
}

// Packs local time into two 16-bit fields with seconds halved: 2025-01-01 13:45:30 gives 13 * 2048
// + 45 * 32 + 15 = 28079 and 45 * 512 + 32 + 1 = 23073. An invalid moment becomes 1980-01-01.
DosZeit dosZeit(Date zeitpunkt)
{
    const QDateTime local = zeitpunkt.toQDateTime();
    if (!local.isValid())
        return { 0, quint16(1 * 32 + 1) };
    const QDate day = local.date();
    const QTime time = local.time();
    // The year has seven bits, so later moments are held at the last one that fits, 2107-12-31
    // 23:59:58.
    if (day.year() > 2107)
        return { quint16(23 * 2048 + 59 * 32 + 29), quint16(127 * 512 + 12 * 32 + 31) };
    const int yearPart = day.year() < 1980 ? 0 : day.year() - 1980;
    return { quint16(time.hour() * 2048 + time.minute() * 32 + time.second() / 2),
             quint16(yearPart * 512 + day.month() * 32 + day.day()) };
}

std::optional<QByteArray> archiv(const QList<Eintrag>& eintraege)
{
    // The current time goes into the headers, so equal entries packed at different moments differ
    // in their bytes; pass a time to avoid that.
    return archiv(eintraege, Date::now());
}

std::optional<QByteArray> archiv(const QList<Eintrag>& eintraege, Date zeitpunkt)
{
    if (eintraege.size() > maxEintraege)
        return std::nullopt;
    QList<QByteArray> namen;
    namen.reserve(eintraege.size());
    // Sizes first: every offset, size and count must fit its field before a byte is written.
    qint64 datenTeil = 0;
    qint64 verzeichnis = 0;
    for (const Eintrag& e : eintraege) {
        // Names are measured and later written in UTF-8, where an umlaut takes two bytes. They are
        // not compared, so keeping them distinct is up to the caller.
        namen.append(e.name.toUtf8());
        const qint64 name = namen.last().size();
        if (name > maxNamenslaenge || e.daten.size() > maxGroesse)
            return std::nullopt;
        // This entry's local header starts at datenTeil: the offset field must hold it.
        if (datenTeil > maxGroesse)
            return std::nullopt;
        datenTeil += lokalerKopf + name + e.daten.size();
        verzeichnis += zentralerKopf + name;
    }
    if (datenTeil > maxGroesse || verzeichnis > maxGroesse)
        return std::nullopt;
    // One entry "a.txt" with 10 bytes takes 30 + 5 + 10 = 45, its directory record 46 + 5 = 51,
    // and the end 22: 118 bytes.
    const qint64 gesamt = datenTeil + verzeichnis + endeKopf;
    if (gesamt > qint64(std::numeric_limits<qsizetype>::max()))
        return std::nullopt;

    const DosZeit stempel = dosZeit(zeitpunkt);
    QByteArray out;
    out.reserve(qsizetype(gesamt));
    QByteArray zentral;
    zentral.reserve(qsizetype(verzeichnis));
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const QByteArray& name = namen[i];
        const QByteArray& daten = eintraege[i].daten;
        const quint32 crc = crc32(daten);
        // Taken before the header is appended, as the directory must point to the header's first
        // byte.
        const quint32 offset = quint32(out.size());
        const quint32 groesse = quint32(daten.size());

        u32(out, 0x04034B50u);
        u16(out, version);
        u16(out, utf8Namen);
        // Method 0 means stored, which is why the two size fields below hold the same number.
        u16(out, 0);
        u16(out, stempel.zeit);
        u16(out, stempel.datum);
        u32(out, crc);
        u32(out, groesse);
        u32(out, groesse);
        u16(out, quint16(name.size()));
        u16(out, 0);
        out.append(name);
        out.append(daten);

        u32(zentral, 0x02014B50u);
        u16(zentral, version);
        u16(zentral, version);
        u16(zentral, utf8Namen);
        u16(zentral, 0);
        u16(zentral, stempel.zeit);
        u16(zentral, stempel.datum);
        u32(zentral, crc);
        u32(zentral, groesse);
        u32(zentral, groesse);
        u16(zentral, quint16(name.size()));
        u16(zentral, 0);
        u16(zentral, 0);
        u16(zentral, 0);
        u16(zentral, 0);
        u32(zentral, 0);
        u32(zentral, offset);
        zentral.append(name);
    }
    // The directory starts where the last entry ends; readers find it through this offset in the
    // closing record.
    const quint32 verzeichnisOffset = quint32(out.size());
    out.append(zentral);
    u32(out, 0x06054B50u);
    u16(out, 0);
    u16(out, 0);
    u16(out, quint16(eintraege.size()));
    u16(out, quint16(eintraege.size()));
    u32(out, quint32(zentral.size()));
    u32(out, verzeichnisOffset);
    u16(out, 0);
    return out;
}

} // namespace Zip
