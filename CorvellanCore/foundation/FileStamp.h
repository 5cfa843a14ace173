#pragma once

#include <QString>

#include <optional>

// What identifies one state of a file cheaply: modification time in nanoseconds, size, inode and
// device. Two stamps differ when the file was written, replaced or grew, even within one second.
struct FileStamp {
    qint64 mtimeNs = 0;
    qint64 size = 0;
    quint64 inode = 0;
    quint64 device = 0;

    // The stamp of the file at path (following a final symbolic link when asked); nothing when
    // the file does not exist or cannot be examined.
    static std::optional<FileStamp> of(const QString& path, bool followSymlinks = true);

    bool operator==(const FileStamp&) const = default;
};
