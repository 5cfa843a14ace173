#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// A read-only view of a Compound File Binary file (OLE2 structured storage, the container of
// Outlook .msg files and of the old binary office formats): its allocation tables and its
// directory of named streams and storages. The whole file is held in memory.
//
// Every walk is bounded: a sector chain stops at a sector it already visited (so a loop ends at
// once), at the end of the file or of its table, after 1,000,000 sectors, and - for a stream - as
// soon as the stream's declared size is reached; the sibling walk visits each directory entry
// once. A crafted file therefore costs at most about its own size in memory.
class CompoundFile {
public:
    static constexpr quint32 noStream = 0xFFFFFFFF;

    struct Entry {
        QString name;
        bool isStorage = false;   // a storage object or the root storage
        quint32 startSector = 0;
        qint64 size = 0;          // the low 32 bits of the stream size
        quint32 childId = noStream;
        quint32 leftId = noStream;
        quint32 rightId = noStream;
    };

    // The parsed container; nothing when the data are not a readable compound file (too short, a
    // wrong signature, a sector size other than 512 or 4096, a FAT or DIFAT sector outside the
    // file, an empty directory).
    static std::optional<CompoundFile> open(const QByteArray& data);

    int sectorSize() const { return m_sectorSize; }
    const std::vector<quint32>& fat() const { return m_fat; }
    const std::vector<quint32>& miniFat() const { return m_miniFat; }
    // Every 128-byte directory record in order, free ones included; an entry's index is its
    // directory identifier. The first is the root storage.
    const QList<Entry>& entries() const { return m_entries; }
    const QByteArray& miniStream() const { return m_miniStream; }

    // The bytes of the first entry in `entries` that has exactly that name and is no storage.
    std::optional<QByteArray> streamData(const QString& name, const QList<Entry>& entries) const;
    // The bytes of one stream: from the mini stream below 4096 bytes, else from file sectors; cut
    // to the declared size (a shorter chain gives what it holds).
    QByteArray contents(const Entry& entry) const;
    // The entries of one storage level, reached through the sibling tree from `startingAt`, each
    // once, depth first with an explicit stack (an entry, then its right subtree, then its left).
    QList<Entry> collectSiblings(quint32 startingAt) const;
    // The client submit time recorded in the property stream among `entries`, when there is one
    // after 1970.
    std::optional<Date> submitTime(const QList<Entry>& entries) const;

    // Little-endian reads at an offset; 0 when the value would reach past the end.
    static quint16 u16(QByteArrayView data, qint64 offset);
    static quint32 u32(QByteArrayView data, qint64 offset);

private:
    CompoundFile() = default;
    // Follows a chain of file sectors through the FAT, appending each sector's bytes, until one
    // of the stops above or until `limit` bytes are collected.
    QByteArray fileChain(quint32 start, qint64 limit) const;
    QByteArray miniChain(quint32 start, qint64 limit) const;

    QByteArray m_data;
    int m_sectorSize = 512;
    std::vector<quint32> m_fat;
    std::vector<quint32> m_miniFat;
    QList<Entry> m_entries;
    QByteArray m_miniStream;
};
