#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

struct zip;

// A zipped office or iWork package read in memory: nothing is unpacked to disk, so entry names
// are only keys. A name with "../" or an absolute path is looked up like any other and never
// resolves to a place outside the package; an entry stored as a symbolic link holds the link's
// target text, not a document part, and is treated as absent.
//
// Decompression is capped per part and in total over the life of the package, because a few
// kilobytes of archive can inflate to gigabytes. A part over a cap, an encrypted part and a part
// whose data are damaged all throw KBStoreError::noReadableText: the file is unreadable, as a
// whole, and nothing of it is used.
class OfficePackage {
public:
    struct Limits {
        qint64 maxPartBytes = 128LL * 1024 * 1024;
        qint64 maxTotalBytes = 256LL * 1024 * 1024;
        // The longest text (UTF-16 code units) a reader of the package builds from it: a few
        // repeat elements (runs of spaces, one long shared string in many cells) can otherwise
        // turn a part within its cap into gigabytes of text.
        qint64 maxTextLength = 64LL * 1024 * 1024;
    };

    // Opens the archive held in `bytes`; isOpen() tells whether it is a readable zip archive.
    explicit OfficePackage(QByteArray bytes, Limits limits);
    ~OfficePackage();
    OfficePackage(const OfficePackage&) = delete;
    OfficePackage& operator=(const OfficePackage&) = delete;

    bool isOpen() const { return m_archive != nullptr; }
    const Limits& limits() const { return m_limits; }

    bool contains(const QString& name) const { return m_index.contains(name); }
    // The decompressed bytes of one part; nothing when the package has no such part.
    std::optional<QByteArray> read(const QString& name);
    // The names of the parts directly inside a folder ("ppt/slides"), without the folder, in the
    // order of the archive.
    QStringList filesIn(const QString& folder) const;

private:
    QByteArray m_bytes;
    Limits m_limits;
    zip* m_archive = nullptr;
    QStringList m_names;               // part names in archive order, each once
    QHash<QString, quint64> m_index;   // part name -> entry index (the last of duplicates, as unpacking would leave it)
    qint64 m_totalRead = 0;
};
