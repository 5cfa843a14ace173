/*
 * Parses a compound file in one pass and then answers reads from memory. Opening builds the tables
 * in a fixed order: the list of FAT sectors, the FAT, the directory, the mini FAT and last the
 * mini stream, because each later step follows chains through what an earlier one filled. After
 * that, a caller gathers one storage level from the sibling tree and hands that list to the stream
 * lookup, which picks the mini or the regular chain by size. Damaged tables end in a refusal while
 * opening; damaged chains end in shorter data.
 */
#include "extraction/CompoundFile.h"

#include "foundation/Textkodierung.h"

#include <QSet>

#include <cstring>

namespace {

// Lower marker values such as 0xFFFFFFFD pass a test against this limit; in the chain walks the
// comparison with the table size stops them instead.
constexpr quint32 endOfChain = 0xFFFFFFFE; // this value and everything above end a chain
constexpr qint64 maxChainSectors = 1000000;
constexpr int maxDifatSectors = 4096;
constexpr int headerFatSlots = 109;
constexpr int directoryEntrySize = 128;
constexpr int miniSectorSize = 64;
constexpr qint64 miniStreamCutoff = 4096;

const char signature[8] = { char(0xD0), char(0xCF), char(0x11), char(0xE0), char(0xA1), char(0xB1), char(0x1A), char(0xE1) };

} // namespace

quint16 CompoundFile::u16(QByteArrayView data, qint64 offset)
{
    if (offset < 0 || offset + 2 > data.size())
        return 0;
    // Read as unsigned bytes: a plain char of 0x80 or more could be negative and would spill its
    // sign into the higher bits.
    const auto* p = reinterpret_cast<const uchar*>(data.data()) + offset;
    return quint16(p[0] | (p[1] << 8));
}

quint32 CompoundFile::u32(QByteArrayView data, qint64 offset)
{
    if (offset < 0 || offset + 4 > data.size())
        return 0;
    const auto* p = reinterpret_cast<const uchar*>(data.data()) + offset;
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

std::optional<CompoundFile> CompoundFile::open(const QByteArray& data)
{
    if (data.size() < 512 || std::memcmp(data.constData(), signature, sizeof signature) != 0)
        return std::nullopt;
    const quint16 shift = u16(data, 0x1E);
    if (shift != 9 && shift != 12)
        return std::nullopt;

    CompoundFile file;
    file.m_data = data;
    file.m_sectorSize = 1 << shift;
    const qint64 sectorSize = file.m_sectorSize;
    const qint64 valuesPerSector = sectorSize / 4;
    // The header takes the place of one whole sector, hence the + 1: with 512-byte sectors, sector
    // 0 starts at byte 512 and sector 3 at byte 2048.
    auto sectorOffset = [&](quint32 sector) { return (qint64(sector) + 1) * sectorSize; };
    auto sectorInFile = [&](quint32 sector) { return sectorOffset(sector) + sectorSize <= data.size(); };

    // The FAT sector list. A sector listed twice is read once: no well-formed file lists one twice,
    // and a crafted one could otherwise make the table far larger than the file.
    std::vector<quint32> fatSectors;
    QSet<quint32> listed;
    auto listFatSector = [&](quint32 sector) {
        if (sector < endOfChain && !listed.contains(sector)) {
            listed.insert(sector);
            fatSectors.push_back(sector);
        }
    };
    // 109 slots of 4 bytes from 0x4C end exactly at byte 512, which the size check above
    // guarantees to exist.
    for (int i = 0; i < headerFatSlots; ++i)
        listFatSector(u32(data, 0x4C + 4 * i));

    QSet<quint32> difatSeen;
    quint32 difat = u32(data, 0x44);
    // FAT sectors beyond the 109 header slots are listed in a chain of DIFAT sectors. The last 4
    // bytes of each name the next one, so a 512-byte sector holds 127 list values and one link. A
    // link back to a sector already read ends the list; a link outside the file rejects the file.
    for (int read = 0; difat < endOfChain && read < maxDifatSectors; ++read) {
        if (!sectorInFile(difat))
            return std::nullopt;
        if (difatSeen.contains(difat))
            break;
        difatSeen.insert(difat);
        const qint64 offset = sectorOffset(difat);
        for (qint64 k = 0; k < valuesPerSector - 1; ++k)
            listFatSector(u32(data, offset + 4 * k));
        difat = u32(data, offset + sectorSize - 4);
    }

    file.m_fat.reserve(fatSectors.size() * size_t(valuesPerSector));
    // The order of the list is significant: value k of the n-th FAT sector (from 0) belongs to
    // file sector n * valuesPerSector + k. Skipping a sector that lies outside the file would
    // shift all later values, so the file is refused.
    for (const quint32 sector : fatSectors) {
        if (!sectorInFile(sector))
            return std::nullopt;
        const qint64 offset = sectorOffset(sector);
        for (qint64 k = 0; k < valuesPerSector; ++k)
            file.m_fat.push_back(u32(data, offset + 4 * k));
    }

    // From here on fileChain() works, since it needs m_data, m_sectorSize and the complete m_fat.
    const QByteArray directory = file.fileChain(u32(data, 0x30), std::numeric_limits<qint64>::max());
    const qsizetype entryCount = directory.size() / directoryEntrySize;
    file.m_entries.reserve(entryCount);
    for (qsizetype i = 0; i < entryCount; ++i) {
        const QByteArrayView record = QByteArrayView(directory).sliced(i * directoryEntrySize, directoryEntrySize);
        Entry entry;
        const quint16 nameLength = u16(record, 64);
        if (nameLength >= 2) {
            // The length counts bytes including the two of the terminator, and the name field is
            // 64 bytes long: a length of 10 reads 8 bytes, four UTF-16 units. The cap at 66 keeps
            // a larger value inside the field.
            const std::optional<QString> name = Textkodierung::Kodierung::utf16LittleEndian().decodeStrict(
                record.first(std::min<qsizetype>(nameLength, 66) - 2));
            // A name that does not decode becomes empty, but the entry is still appended: sibling
            // and child identifiers are indexes into this list, so no record may be left out.
            entry.name = name.value_or(QString());
        }
        const uchar type = uchar(record[66]);
        entry.isStorage = type == 1 || type == 5;
        entry.leftId = u32(record, 68);
        entry.rightId = u32(record, 72);
        entry.childId = u32(record, 76);
        entry.startSector = u32(record, 116);
        entry.size = u32(record, 120);
        file.m_entries.append(entry);
    }
    if (file.m_entries.isEmpty())
        return std::nullopt;

    const QByteArray miniFatBytes = file.fileChain(u32(data, 0x3C), std::numeric_limits<qint64>::max());
    file.m_miniFat.reserve(size_t(miniFatBytes.size() / 4));
    for (qsizetype k = 0; k + 4 <= miniFatBytes.size(); k += 4)
        file.m_miniFat.push_back(u32(miniFatBytes, k));

    // The root entry's chain holds the mini stream. It is taken in whole sectors, without a cut to
    // the root's declared size.
    file.m_miniStream = file.fileChain(file.m_entries.first().startSector, std::numeric_limits<qint64>::max());
    return file;
}

QByteArray CompoundFile::fileChain(quint32 start, qint64 limit) const
{
    QByteArray out;
    // One flag per table value, so the walk takes no sector twice and a chain that loops ends with
    // the data collected so far.
    std::vector<bool> visited(m_fat.size(), false);
    quint32 sector = start;
    for (qint64 count = 0; sector < endOfChain && count < maxChainSectors && out.size() < limit; ++count) {
        if (sector >= m_fat.size() || visited[sector])
            break;
        visited[sector] = true;
        const qint64 offset = (qint64(sector) + 1) * m_sectorSize;
        if (offset >= m_data.size())
            break;
        // The last sector of a file whose writer did not pad it gives what it holds.
        const qint64 take = std::min<qint64>(m_sectorSize, m_data.size() - offset);
        out.append(m_data.constData() + offset, qsizetype(take));
        if (take < m_sectorSize)
            break;
        sector = m_fat[sector];
    }
    return out;
}

QByteArray CompoundFile::miniChain(quint32 start, qint64 limit) const
{
    QByteArray out;
    std::vector<bool> visited(m_miniFat.size(), false);
    quint32 sector = start;
    for (qint64 count = 0; sector < endOfChain && count < maxChainSectors && out.size() < limit; ++count) {
        if (sector >= m_miniFat.size() || visited[sector])
            break;
        visited[sector] = true;
        const qint64 offset = qint64(sector) * miniSectorSize;
        // Unlike a file sector, a mini sector that is not wholly present in the mini stream is
        // left out.
        if (offset + miniSectorSize > m_miniStream.size())
            break;
        out.append(m_miniStream.constData() + offset, miniSectorSize);
        sector = m_miniFat[sector];
    }
    return out;
}

std::optional<QByteArray> CompoundFile::streamData(const QString& name, const QList<Entry>& entries) const
{
    for (const Entry& entry : entries) {
        if (entry.name == name && !entry.isStorage)
            return contents(entry);
    }
    return std::nullopt;
}

QByteArray CompoundFile::contents(const Entry& entry) const
{
    if (entry.size < 1)
        return QByteArray();
    // Chains deliver whole sectors, so the surplus is cut afterwards: a stream of 5000 bytes in
    // 512-byte sectors collects ten sectors, 5120 bytes, and loses 120. One of 4095 bytes collects
    // 64 mini sectors, 4096 bytes, and loses one.
    QByteArray bytes = entry.size < miniStreamCutoff ? miniChain(entry.startSector, entry.size)
                                                     : fileChain(entry.startSector, entry.size);
    if (bytes.size() > entry.size)
        bytes.truncate(qsizetype(entry.size));
    return bytes;
}

QList<CompoundFile::Entry> CompoundFile::collectSiblings(quint32 startingAt) const
{
    QList<Entry> level;
    std::vector<bool> seen(size_t(m_entries.size()), false);
    std::vector<quint32> stack { startingAt };
    while (!stack.empty()) {
        const quint32 id = stack.back();
        stack.pop_back();
        // Covers the missing-sibling marker, identifiers beyond the directory and links that lead
        // back to an entry already taken.
        if (id == noStream || id >= quint32(m_entries.size()) || seen[id])
            continue;
        seen[id] = true;
        const Entry& entry = m_entries.at(id);
        level.append(entry);
        // The left sibling is pushed first and therefore popped last, which gives the documented
        // order.
        stack.push_back(entry.leftId);
        stack.push_back(entry.rightId);
    }
    return level;
}

std::optional<Date> CompoundFile::submitTime(const QList<Entry>& entries) const
{
    const std::optional<QByteArray> properties = streamData(QStringLiteral("__properties_version1.0"), entries);
    if (!properties)
        return std::nullopt;
    // Fixed records of 16 bytes follow the first 32 bytes: the type at 0, the property number at 2
    // and the value at 8. A remainder shorter than a record is ignored.
    for (qint64 offset = 32; offset + 16 <= properties->size(); offset += 16) {
        if (u16(*properties, offset) != 0x0040 || u16(*properties, offset + 2) != 0x0039)
            continue;
        const quint64 fileTime = quint64(u32(*properties, offset + 8)) | (quint64(u32(*properties, offset + 12)) << 32);
        // The value counts steps of 100 nanoseconds from 1601; dividing gives seconds, and the
        // subtraction moves the origin to 1970. A raw value of 116444736010000000 gives 1 second.
        // The first matching record decides, even when its time is zero or before 1970.
        const double seconds = double(fileTime) / 10000000.0 - 11644473600.0;
        if (seconds > 0)
            return Date::fromTimeIntervalSince1970(seconds);
        return std::nullopt;
    }
    return std::nullopt;
}
