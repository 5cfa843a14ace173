#pragma once

#include "platform/FileId.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// The file-system half of a look at the watched folder: listing, the reasons entries are skipped,
// and what each candidate looks like on disk. It touches no state of the monitor and runs off the
// GUI thread.
namespace WatchFolderScan {

struct Candidate {
    QString path;
    QString displayName;             // relative folder, "/", name; the name alone at the top
    QString folder;                  // the relative folder ("" at the top)
    std::optional<FileVersion> version;
    bool examined = false;           // the two probes below were run
    bool writerOpen = false;         // a process holds the file open for writing
    bool complete = true;            // the format's end marker is there (or the format has none)
    std::optional<QByteArray> hash;  // SHA-256 of the content when asked for; empty when unreadable
};

struct Listing {
    QList<Candidate> supported;
    QList<std::pair<QString, QString>> ignored;  // display name, reason
    QSet<QString> listedFolders;                 // relative folders whose listing succeeded
};

// What is read of a candidate beyond its version (asked once the version is known): the probes
// for a writer and the end marker, and the content hash.
struct Wanted {
    bool probes = false;
    bool hash = false;
};
using Examine = std::function<Wanted(const Candidate&)>;

// The candidates of `root`: recursive or only its own entries; `excluded` (a folder inside) is
// reported and not entered. Hidden entries are passed over silently.
Listing list(const QString& root, bool recursive, const QString& excluded, const Examine& examine);

// The relative folder of `folder` within `root` after standardising both and resolving their
// links: "" for the root itself, "a/b" below it, nothing outside.
std::optional<QString> relativerOrdner(const QString& folder, const QString& root);

// Whether the watched-folder listing takes a file of this name (PDF, image or plain text).
bool isWatchedKind(const QString& fileName);

// The content's end marker is present: "%%EOF" near the end of a PDF, the end-of-image marker of
// a JPEG, the IEND chunk of a PNG. Other formats are complete. Unreadable counts as complete.
bool looksComplete(const QString& path);

// Whether another process holds the file open for writing, asked through a read lease (refused
// while a writer is open). False when that cannot be told (another owner, no lease support).
bool writerOpen(const QString& path);

// SHA-256 of the file; nothing when it cannot be read.
std::optional<QByteArray> contentHash(const QString& path);

} // namespace WatchFolderScan
