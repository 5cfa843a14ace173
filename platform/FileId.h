#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The identity of one file on disk: its device, its inode and, where the file system records it,
// its birth time. A file keeps its identity across renames within its file system; a file written
// anew under the same name (an editor saving by replacement, a scanner overwriting its output) gets
// another one, also when the inode number is reused, as long as the birth time is known.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t birthSeconds = 0;
    std::uint32_t birthNanoseconds = 0;
    bool hasBirthTime = false;

    // The identity of the file at `path`. A symbolic link is not followed unless asked, so the
    // identity is that of the link itself. Nothing when the path cannot be examined; `error`
    // then receives the errno value.
    static std::optional<FileId> of(const QString& path, bool followSymlinks = false, int* error = nullptr);
    // The identity of an open file descriptor.
    static std::optional<FileId> ofDescriptor(int fd, int* error = nullptr);

    // Device and inode must match; the birth times must match as well when both sides know them.
    bool operator==(const FileId& other) const;
    bool operator!=(const FileId& other) const { return !(*this == other); }
};

// One written state of a file: its identity plus its size and modification time in nanoseconds.
// Differs when the file was replaced or written to in place since the version was taken.
struct FileVersion {
    FileId id;
    std::int64_t size = 0;
    std::int64_t mtimeNanoseconds = 0;

    static std::optional<FileVersion> of(const QString& path, int* error = nullptr);

    bool operator==(const FileVersion& other) const
    {
        return id == other.id && size == other.size && mtimeNanoseconds == other.mtimeNanoseconds;
    }
    bool operator!=(const FileVersion& other) const { return !(*this == other); }
};
