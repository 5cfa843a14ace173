#pragma once

#include "platform/FileId.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What stands for a folder the user once chose: its path together with the identity of the folder
// that was there. A bookmark resolves while a folder exists at the path; it is stale when the
// folder there is another one than the chosen (the chosen folder was deleted and made again, or
// another folder was moved into its place). The data is a small JSON object.
namespace FolderBookmark {

struct Resolved {
    QString path;
    bool stale = false;
};

// The bookmark of the folder at `path` (standardised; links are not resolved). Nothing when no
// folder is there.
std::optional<QByteArray> create(const QString& path);
// The folder of a bookmark; nothing when the data is no bookmark or no folder is at its path.
std::optional<Resolved> resolve(const QByteArray& data);

// "." and ".." components removed and a trailing slash dropped; links are not resolved.
QString standardized(const QString& path);

// Whether the folder may be listed (read and search permission), or written into as well.
bool canList(const QString& folder);
bool canWrite(const QString& folder);

} // namespace FolderBookmark
