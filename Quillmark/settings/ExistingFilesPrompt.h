#pragma once

#include <QString>

#include <optional>

// The confirmation of "Process Existing Files…" on the Filing page: title and message for the
// files the watched folder still holds unprocessed.
namespace ExistingFilesPrompt {

QString title(qint64 count);
// `folderPath` is the watched folder as the monitor shows it; its last component names it.
QString message(qint64 count, bool includeSubfolders, const std::optional<QString>& folderPath);

} // namespace ExistingFilesPrompt
