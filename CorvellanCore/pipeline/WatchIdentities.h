#pragma once

#include "platform/FileId.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class UserDefaults;

// A set of file identities (device, inode, birth time) that the watched-folder monitor keeps, each
// with the folder, relative to the watched folder, in which the file was last seen. The order of
// insertion is kept: when the stored list is capped, entries of files that the latest look did not
// find go first, then the oldest.
//
// Stored form: a list of texts "device:inode:birth|folder", birth being "seconds.nanoseconds" or
// "-" where the file system keeps no birth time. Texts that do not parse are dropped on reading.
class WatchIdentities {
public:
    static constexpr int storedMaximum = 20000;

    struct Entry {
        FileId id;
        QString folder;
    };

    static WatchIdentities load(const UserDefaults& defaults, const QString& key);
    // The stored texts, capped to storedMaximum.
    QStringList storedForm(const QSet<QString>& presentKeys = {}) const;

    bool contains(const FileId& id) const;
    // Adds the identity (or updates the folder of one already there, keeping its place).
    void insert(const FileId& id, const QString& folder);
    bool remove(const FileId& id);
    // Removes the entries for which `drop` holds; returns how many.
    template <typename Predicate>
    int removeIf(Predicate drop)
    {
        int removed = 0;
        for (qsizetype i = m_entries.size() - 1; i >= 0; --i)
            if (drop(m_entries[i])) {
                m_entries.removeAt(i);
                ++removed;
            }
        if (removed)
            rebuildIndex();
        return removed;
    }

    const QList<Entry>& entries() const { return m_entries; }
    int size() const { return int(m_entries.size()); }
    bool operator==(const WatchIdentities& other) const;
    bool operator!=(const WatchIdentities& other) const { return !(*this == other); }

    // The lookup key of an identity: device and inode (the birth time is compared on lookup).
    static QString lookupKey(const FileId& id);
    static QString text(const Entry& entry);
    static std::optional<Entry> parse(const QString& text);

private:
    void rebuildIndex();
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};
