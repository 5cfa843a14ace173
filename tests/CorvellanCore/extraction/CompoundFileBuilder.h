/*
 * Lays out a compound file in memory from a tree of nodes and returns its bytes with the positions
 * a test needs to damage it. build flattens the tree into directory records, links siblings, packs
 * short streams into the mini stream, sizes the tables, then hands out sector numbers in one run:
 * directory, mini FAT, mini stream, large streams, FAT, DIFAT. Bytes are written only after that,
 * because the records and tables hold those numbers. The little-endian writers serve build as well
 * as tests that patch a finished file, and the property helpers make the named streams and folders
 * of a message.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// Writes small compound files (OLE2 structured storage) for the tests: version 3 with 512-byte
// sectors or version 4 with 4096-byte sectors, streams below 4096 bytes in the mini stream, a
// balanced sibling tree per storage, a DIFAT when the FAT outgrows the header. Python's olefile
// reads what it writes back (see CompoundFileTest), so crafted damage can be applied on top of
// files that are otherwise well formed.
namespace CompoundFileBuilder {

// A stream carries data and a storage carries children; the two factories leave the other member
// empty.
struct Node {
    QString name;
    bool storage = false;
    QByteArray data;
    QList<Node> children;

    static Node stream(const QString& name, const QByteArray& data) { return { name, false, data, {} }; }
    static Node folder(const QString& name, QList<Node> children) { return { name, true, {}, std::move(children) }; }
};

struct Built {
    QByteArray bytes;
    int sectorSize = 512;
    // Directory identifier -> path of the entry ("Root Entry", "a/b"), in identifier order.
    QStringList paths;
    qint64 firstDirectorySector = 0;
    qint64 firstFatSector = 0;
    qint64 firstMiniFatSector = 0;
    // For a stream of 1 to 4095 bytes this is a mini sector, for a larger one a file sector. Empty
    // streams and storages have 0xFFFFFFFE, and the root has the first sector of the mini stream.
    QList<quint32> startSectors; // per directory identifier

    // The header takes up the first sector-sized block, so sector 0 starts at byte 512 or 4096.
    // Widening before the addition keeps large sector numbers from wrapping.
    qint64 sectorOffset(quint32 sector) const { return (qint64(sector) + 1) * sectorSize; }
    // Byte offset of a directory record (the directory is written in consecutive sectors).
    qint64 directoryEntryOffset(int id) const { return sectorOffset(quint32(firstDirectorySector)) + qint64(id) * 128; }
    // Byte offset of a FAT entry (the FAT is written in consecutive sectors).
    qint64 fatEntryOffset(quint32 sector) const { return sectorOffset(quint32(firstFatSector)) + qint64(sector) * 4; }
    qint64 miniFatEntryOffset(quint32 miniSector) const { return sectorOffset(quint32(firstMiniFatSector)) + qint64(miniSector) * 4; }
    // Gives -1 for an unknown path, which must not go on to directoryEntryOffset: it would yield
    // the 128 bytes before the directory.
    int idOf(const QString& path) const { return int(paths.indexOf(path)); }
};

namespace detail {

constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 fatSectorMark = 0xFFFFFFFD;
constexpr quint32 difatSectorMark = 0xFFFFFFFC;

struct Flat {
    QString name;
    QString path;
    int type = 2; // 1 storage, 2 stream, 5 root
    QByteArray data;
    QList<int> children; // sorted by the directory's order
    // In these three links the value of a free sector means "no entry", since 0 would name the
    // root.
    quint32 left = freeSector, right = freeSector, child = freeSector;
    quint32 start = endOfChain;
};

// The directory's order of sibling names: shorter first, then by upper-cased UTF-16 units.
inline bool lessInDirectory(const QString& a, const QString& b)
{
    // Length decides before spelling, so "b" comes before "aa" and "small" before "Storage A".
    if (a.size() != b.size())
        return a.size() < b.size();
    return a.toUpper() < b.toUpper();
}

inline qint64 sectorsFor(qint64 bytes, qint64 sectorSize)
{
    // Rounds up: 100 bytes in 64-byte sectors give 163 / 64 = 2, and 0 bytes give 0.
    return (bytes + sectorSize - 1) / sectorSize;
}

} // namespace detail

inline void putU16(QByteArray& bytes, qint64 offset, quint16 value)
{
    // Overwrites in place, low byte first; the array must already reach offset + 1.
    bytes[offset] = char(value & 0xFF);
    bytes[offset + 1] = char(value >> 8);
}

inline void putU32(QByteArray& bytes, qint64 offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

inline QByteArray utf16(const QString& text)
{
    QByteArray out;
    // Low byte first and without a terminating zero; where one is needed, the caller provides for
    // it.
    for (const QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// sectorShift is 9 or 12: any value but 12 is labelled version 3 in the header, which goes with
// 512-byte sectors.
inline Built build(const QList<Node>& rootChildren, int sectorShift = 9)
{
    using namespace detail;
    const qint64 ss = qint64(1) << sectorShift;
    const qint64 perSector = ss / 4;

    // Directory identifiers: the root, then each storage's children together, depth first.
    QList<Flat> flat;
    flat.append({ QStringLiteral("Root Entry"), QStringLiteral("Root Entry"), 5, {}, {}, freeSector, freeSector, freeSector, endOfChain });
    std::function<void(int, const QList<Node>&, const QString&)> add = [&](int parent, const QList<Node>& nodes, const QString& prefix) {
        // Ordering happens here, before identifiers are given out, so the tree built later is a
        // search tree in the directory's order.
        QList<Node> sorted = nodes;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Node& a, const Node& b) { return lessInDirectory(a.name, b.name); });
        QList<int> ids;
        for (const Node& node : sorted) {
            ids.append(int(flat.size()));
            flat.append({ node.name, prefix + node.name, node.storage ? 1 : 2, node.data, {}, freeSector, freeSector, freeSector, endOfChain });
        }
        flat[parent].children = ids;
        // Descends only once all siblings have their identifiers, which keeps them consecutive.
        // Entries are reached by index because the appends in the recursion can move the list's
        // storage.
        for (qsizetype i = 0; i < sorted.size(); ++i) {
            if (sorted[i].storage)
                add(ids[i], sorted[i].children, prefix + sorted[i].name + QLatin1Char('/'));
        }
    };
    add(0, rootChildren, QString());

    // A balanced binary tree of each storage's children.
    std::function<quint32(const QList<int>&, qsizetype, qsizetype)> tree = [&](const QList<int>& ids, qsizetype from, qsizetype to) -> quint32 {
        if (from >= to)
            return freeSector;
        // The middle entry becomes the parent: of three siblings the second is the top, with the
        // first on its left and the third on its right.
        const qsizetype mid = (from + to) / 2;
        const int id = ids[mid];
        flat[id].left = tree(ids, from, mid);
        flat[id].right = tree(ids, mid + 1, to);
        return quint32(id);
    };
    for (Flat& entry : flat)
        entry.child = tree(entry.children, 0, entry.children.size());

    // Mini stream for the small streams, file sectors for the others.
    QByteArray miniStream;
    QList<quint32> miniFat;
    for (Flat& entry : flat) {
        // Empty streams take no sector and keep the end-of-chain start; 4095 bytes still go here,
        // 4096 go to file sectors.
        if (entry.type != 2 || entry.data.isEmpty() || entry.data.size() >= 4096)
            continue;
        const qint64 count = sectorsFor(entry.data.size(), 64);
        entry.start = quint32(miniFat.size());
        // Each entry holds the number of the next mini sector. A 100-byte stream starting at 5
        // gives entry 5 = 6 and entry 6 = end of chain.
        for (qint64 i = 0; i < count; ++i)
            miniFat.append(i + 1 < count ? quint32(miniFat.size() + 1) : endOfChain);
        // Zero padding makes the next stream start on a mini sector boundary; 100 bytes get 28
        // more.
        QByteArray padded = entry.data;
        padded.append(QByteArray(count * 64 - entry.data.size(), '\0'));
        miniStream.append(padded);
    }

    const qint64 directorySectors = sectorsFor(flat.size() * 128, ss);
    const qint64 miniFatSectors = sectorsFor(miniFat.size() * 4, ss);
    const qint64 miniStreamSectors = sectorsFor(miniStream.size(), ss);
    qint64 bigSectors = 0;
    for (const Flat& entry : flat)
        if (entry.type == 2 && entry.data.size() >= 4096)
            bigSectors += sectorsFor(entry.data.size(), ss);
    const qint64 dataSectors = directorySectors + miniFatSectors + miniStreamSectors + bigSectors;
    qint64 fatSectors = 1;
    qint64 difatSectors = 0;
    // The FAT also has to describe its own sectors and the DIFAT's, so its size depends on itself.
    // Counting up from 1 finds the smallest fit: 15241 data sectors of 512 bytes need 121 FAT
    // sectors and 1 DIFAT sector, because 120 × 128 = 15360 falls short of 15241 + 120 + 1.
    for (;;) {
        difatSectors = fatSectors > 109 ? sectorsFor(fatSectors - 109, perSector - 1) : 0;
        if (fatSectors * perSector >= dataSectors + fatSectors + difatSectors)
            break;
        ++fatSectors;
    }
    const qint64 totalSectors = dataSectors + fatSectors + difatSectors;

    std::vector<quint32> fat(size_t(fatSectors * perSector), freeSector);
    qint64 next = 0;
    // Reserves the next count sectors as one consecutive chain. The writes below rely on this when
    // they copy whole streams and tables in one piece.
    auto chain = [&](qint64 count) -> quint32 {
        if (count == 0)
            return endOfChain;
        const qint64 first = next;
        for (qint64 i = 0; i < count; ++i)
            fat[size_t(first + i)] = i + 1 < count ? quint32(first + i + 1) : endOfChain;
        next += count;
        return quint32(first);
    };
    const quint32 directoryStart = chain(directorySectors);
    const quint32 miniFatStart = chain(miniFatSectors);
    // The root record describes the mini stream, so it gets its start and, through data, its size.
    // Its type 5 keeps it out of the loops over large streams.
    flat[0].start = chain(miniStreamSectors);
    flat[0].data = miniStream;
    for (Flat& entry : flat)
        if (entry.type == 2 && entry.data.size() >= 4096)
            entry.start = chain(sectorsFor(entry.data.size(), ss));
    // FAT and DIFAT sectors are marked rather than chained; a reader finds them through the header
    // and the DIFAT.
    const quint32 fatStart = quint32(next);
    for (qint64 i = 0; i < fatSectors; ++i)
        fat[size_t(next++)] = fatSectorMark;
    const quint32 difatStart = difatSectors ? quint32(next) : endOfChain;
    for (qint64 i = 0; i < difatSectors; ++i)
        fat[size_t(next++)] = difatSectorMark;

    // One more block than there are sectors, for the header. The zero fill also supplies name
    // terminators and padding.
    QByteArray bytes((totalSectors + 1) * ss, '\0');
    auto offsetOf = [&](quint32 sector) { return (qint64(sector) + 1) * ss; };

    // Header.
    const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    bytes.replace(0, 8, QByteArray(signature, 8));
    putU16(bytes, 0x18, 0x003E);
    putU16(bytes, 0x1A, sectorShift == 12 ? 4 : 3);
    putU16(bytes, 0x1C, 0xFFFE);
    putU16(bytes, 0x1E, quint16(sectorShift));
    putU16(bytes, 0x20, 6);
    putU32(bytes, 0x28, sectorShift == 12 ? quint32(directorySectors) : 0);
    putU32(bytes, 0x2C, quint32(fatSectors));
    putU32(bytes, 0x30, directoryStart);
    // Must agree with the 4096 comparisons in this function, as it tells a reader which streams
    // are in the mini stream.
    putU32(bytes, 0x38, 4096);
    putU32(bytes, 0x3C, miniFatSectors ? miniFatStart : endOfChain);
    putU32(bytes, 0x40, quint32(miniFatSectors));
    putU32(bytes, 0x44, difatStart);
    putU32(bytes, 0x48, quint32(difatSectors));
    for (int i = 0; i < 109; ++i)
        putU32(bytes, 0x4C + 4 * i, i < fatSectors ? fatStart + quint32(i) : freeSector);
    for (qint64 d = 0; d < difatSectors; ++d) {
        const qint64 base = offsetOf(difatStart + quint32(d));
        for (qint64 k = 0; k < perSector - 1; ++k) {
            // The header lists the first 109 FAT sectors. With 121 of them, the first DIFAT sector
            // continues at index 109, and its slots 0 to 11 are used.
            const qint64 index = 109 + d * (perSector - 1) + k;
            putU32(bytes, base + 4 * k, index < fatSectors ? fatStart + quint32(index) : freeSector);
        }
        // The last slot of a DIFAT sector links to the next one, which is why only perSector - 1
        // slots hold FAT sectors.
        putU32(bytes, base + ss - 4, d + 1 < difatSectors ? difatStart + quint32(d + 1) : endOfChain);
    }
    for (qint64 i = 0; i < qint64(fat.size()); ++i)
        putU32(bytes, offsetOf(fatStart) + 4 * i, fat[size_t(i)]);

    // Directory (unused records of the last sector stay free: no name, no siblings).
    for (qint64 i = 0; i < directorySectors * ss / 128; ++i) {
        // Left at zero, these links would name the root record as a sibling.
        const qint64 at = offsetOf(directoryStart) + i * 128;
        putU32(bytes, at + 68, freeSector);
        putU32(bytes, at + 72, freeSector);
        putU32(bytes, at + 76, freeSector);
    }
    for (qsizetype id = 0; id < flat.size(); ++id) {
        const Flat& entry = flat[id];
        const qint64 at = offsetOf(directoryStart) + id * 128;
        const QByteArray name = utf16(entry.name);
        bytes.replace(at, name.size(), name);
        // The length is in bytes and counts the terminating zero: "Root Entry" gives 20 + 2 = 22.
        // A name may have at most 31 UTF-16 units to fit the 64 bytes before this field.
        putU16(bytes, at + 64, quint16(name.size() + 2));
        bytes[at + 66] = char(entry.type);
        bytes[at + 67] = 1; // black
        putU32(bytes, at + 68, entry.left);
        putU32(bytes, at + 72, entry.right);
        putU32(bytes, at + 76, entry.type == 2 ? freeSector : entry.child);
        putU32(bytes, at + 116, entry.type == 1 ? 0 : entry.start);
        putU32(bytes, at + 120, entry.type == 1 ? 0 : quint32(entry.data.size()));
    }

    // Mini FAT, mini stream and the large streams.
    for (qsizetype i = 0; i < miniFat.size(); ++i)
        putU32(bytes, offsetOf(miniFatStart) + 4 * i, miniFat[i]);
    // A zero left here would read as a link to mini sector 0.
    for (qint64 i = miniFat.size(); i < miniFatSectors * perSector; ++i)
        putU32(bytes, offsetOf(miniFatStart) + 4 * i, freeSector);
    if (!miniStream.isEmpty())
        bytes.replace(offsetOf(flat[0].start), miniStream.size(), miniStream);
    for (const Flat& entry : flat)
        if (entry.type == 2 && entry.data.size() >= 4096)
            bytes.replace(offsetOf(entry.start), entry.data.size(), entry.data);

    Built built;
    built.bytes = bytes;
    built.sectorSize = int(ss);
    built.firstDirectorySector = directoryStart;
    built.firstFatSector = fatStart;
    // Without small streams this is the end-of-chain value, so miniFatEntryOffset has no meaning
    // then.
    built.firstMiniFatSector = miniFatStart;
    for (const Flat& entry : flat) {
        built.paths.append(entry.path);
        built.startSectors.append(entry.start);
    }
    return built;
}

// The suffix goes with the encoding of the data: 001F here for UTF-16, 001E and 0102 below for
// bytes stored as given. An id of "0037" yields "__substg1.0_0037001F".
inline Node stringProperty(const char* id, const QString& text)
{
    return Node::stream(QStringLiteral("__substg1.0_") + QLatin1String(id) + QStringLiteral("001F"), utf16(text));
}

inline Node ansiProperty(const char* id, const QByteArray& bytes)
{
    return Node::stream(QStringLiteral("__substg1.0_") + QLatin1String(id) + QStringLiteral("001E"), bytes);
}

inline Node binaryProperty(const char* id, const QByteArray& bytes)
{
    return Node::stream(QStringLiteral("__substg1.0_") + QLatin1String(id) + QStringLiteral("0102"), bytes);
}

inline Node messageProperties(std::optional<quint64> submitFileTime = std::nullopt)
{
    // The records follow 32 leading bytes, so the stream is 32 bytes long without a submit time
    // and 48 with one.
    QByteArray stream(32, '\0');
    if (submitFileTime) {
        QByteArray record(16, '\0');
        putU16(record, 0, 0x0040);
        putU16(record, 2, 0x0039);
        putU32(record, 4, 0x6); // readable and writable
        // The 64-bit time is stored as two 32-bit halves, the low one first.
        putU32(record, 8, quint32(*submitFileTime & 0xFFFFFFFF));
        putU32(record, 12, quint32(*submitFileTime >> 32));
        stream.append(record);
    }
    return Node::stream(QStringLiteral("__properties_version1.0"), stream);
}

inline Node attachment(int index, QList<Node> properties)
{
    properties.append(Node::stream(QStringLiteral("__properties_version1.0"), QByteArray(8, '\0')));
    // The index becomes eight upper-case hexadecimal digits: 10 gives "0000000A".
    return Node::folder(QStringLiteral("__attach_version1.0_#") + QStringLiteral("%1").arg(index, 8, 16, QLatin1Char('0')).toUpper(),
                        std::move(properties));
}


} // namespace CompoundFileBuilder
