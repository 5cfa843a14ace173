#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Writes small compound files (OLE2 structured storage) for the tests: version 3 with 512-byte
// sectors or version 4 with 4096-byte sectors, streams below 4096 bytes in the mini stream, a
// balanced sibling tree per storage, a DIFAT when the FAT outgrows the header. Python's olefile
// reads what it writes back (see CompoundFileTest), so crafted damage can be applied on top of
// files that are otherwise well formed.
namespace CompoundFileBuilder {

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
    QList<quint32> startSectors; // per directory identifier

    qint64 sectorOffset(quint32 sector) const { return (qint64(sector) + 1) * sectorSize; }
    // Byte offset of a directory record (the directory is written in consecutive sectors).
    qint64 directoryEntryOffset(int id) const { return sectorOffset(quint32(firstDirectorySector)) + qint64(id) * 128; }
    // Byte offset of a FAT entry (the FAT is written in consecutive sectors).
    qint64 fatEntryOffset(quint32 sector) const { return sectorOffset(quint32(firstFatSector)) + qint64(sector) * 4; }
    qint64 miniFatEntryOffset(quint32 miniSector) const { return sectorOffset(quint32(firstMiniFatSector)) + qint64(miniSector) * 4; }
    int idOf(const QString& path) const { return int(paths.indexOf(path)); }
};

Built build(const QList<Node>& rootChildren, int sectorShift = 9);

// Little-endian writes into existing bytes.
void putU16(QByteArray& bytes, qint64 offset, quint16 value);
void putU32(QByteArray& bytes, qint64 offset, quint32 value);
QByteArray utf16(const QString& text);

// The pieces of an Outlook message: a UTF-16 string property, an 8-bit one, a binary one, the
// top-level property stream (optionally with a client submit time as a FILETIME) and an
// attachment storage.
Node stringProperty(const char* id, const QString& text);
Node ansiProperty(const char* id, const QByteArray& bytes);
Node binaryProperty(const char* id, const QByteArray& bytes);
Node messageProperties(std::optional<quint64> submitFileTime = std::nullopt);
Node attachment(int index, QList<Node> properties);

} // namespace CompoundFileBuilder
