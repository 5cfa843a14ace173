#pragma once

#include "pipeline/FileProcessor.h"
#include "platform/FileId.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <optional>

class UserDefaults;

// What the watched-folder monitor must know to finish, in the next run, a file that this run
// leaves half done when the process ends in the middle of its road: the identity a scan took
// when its searchable copy replaced it, the naming the model gave before the rename (so the file
// is not named again, and its sidecar is not written twice), and the move of a document into the
// target folder whose sidecar had not followed yet.
//
// Only files the monitor handed to the pipeline are journaled. Each entry is written before the
// step it describes is taken, so a run that ends at any moment leaves an entry for it. The
// journal is a small JSON file of its own (beside the user defaults, which hold the large
// identity lists): it holds only the files in work, and a new version replaces the old one in
// one rename; what a run that ended in the middle of a write left beside it goes when the next
// run opens the journal. Any thread may call; the pipeline's worker tells it of its steps.
class WatchJournal final : public FileProcessor::Journal {
public:
    // The journal kept beside the given user defaults.
    static QString pathBeside(const UserDefaults& defaults);
    explicit WatchJournal(QString path);

    // The files the monitor queued; the pipeline's steps of other files are not written down.
    void track(const QList<FileId>& ids);
    // A file that was finished (or left the watched folder): its entry goes.
    void forget(const FileId& id);
    bool isTracked(const FileId& id) const;
    // Entries the last run left: the identities to look for, with the naming where it was known.
    struct Entry {
        FileId id;
        std::optional<FileProcessor::KnownNaming> naming;
    };
    QList<Entry> entries() const;
    std::optional<Entry> entry(const FileId& id) const;

    void replacing(const FileId& id, const FileId& replacement) override;
    void naming(const FileId& id, const FileProcessor::KnownNaming& naming) override;

    // A document about to be moved into `folder`, its sidecar at `sidecar` to follow.
    struct Move {
        FileId document;
        QString sidecar;
        QString folder;
    };
    void beginMove(const Move& move);
    void endMove(const FileId& document);
    QList<Move> moves() const;

private:
    void saveLocked();

    mutable QMutex m_mutex;
    QString m_path;
    QHash<QString, FileId> m_tracked;   // by lookup key
    QHash<QString, Entry> m_entries;    // by lookup key; the ones stored
    QList<Move> m_moves;
};
