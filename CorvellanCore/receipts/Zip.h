#pragma once

#include "foundation/Date.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// Packs named byte blobs into one uncompressed ZIP archive in memory: for each entry a local
// header, its UTF-8 name and its data as they are, then the central directory and the end record.
// No ZIP64 records, data descriptors, extra fields, comments or encryption; it never reads
// archives. Pure apart from reading the clock; any thread.
namespace Zip {

struct Eintrag {
    QString name;     // stored as UTF-8 bytes; "/" separates folders
    QByteArray daten;
};

// The largest number of entries and the largest name the 16-bit fields hold, and the largest
// size or offset the 32-bit fields hold (0xFFFFFFFF itself tells readers to look for ZIP64).
inline constexpr qsizetype maxEintraege = 0xFFFF;
inline constexpr qsizetype maxNamenslaenge = 0xFFFF;
inline constexpr qint64 maxGroesse = 0xFFFFFFFE;

// The archive of the entries in the given order, every entry stamped with the current local time.
// Nothing when the entries do not fit the format: more than 65,535 entries, a name of more than
// 65,535 bytes, or a size or offset past the 32-bit fields; no damaged archive is ever returned.
std::optional<QByteArray> archiv(const QList<Eintrag>& eintraege);
// The same with the given moment as every entry's time stamp.
std::optional<QByteArray> archiv(const QList<Eintrag>& eintraege, Date zeitpunkt);

// CRC-32 as ZIP, gzip and PNG use it (reflected, polynomial 0xEDB88320).
quint32 crc32(QByteArrayView daten);

struct DosZeit {
    quint16 zeit = 0;   // hour * 2048 + minute * 32 + second / 2
    quint16 datum = 0;  // (year - 1980) * 512 + month * 32 + day
};
// The local wall-clock time of a moment in the DOS fields: two-second steps, years before 1980 as
// 1980 with their own month and day, moments after 2107 as the last the fields hold
// (2107-12-31 23:59:58).
DosZeit dosZeit(Date zeitpunkt);

} // namespace Zip
