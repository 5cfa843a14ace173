/*
 * Asks the kernel about a file through statx and turns the answer into an identity or a written
 * state. Paths and open descriptors go through the same two helpers, so identities taken either
 * way can be compared. A failure gives an empty optional and leaves errno in the caller's `error`;
 * success sets it to 0.
 */
#include "platform/FileId.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

bool runStatx(int dirfd, const char* path, int flags, struct statx& sx, int* error)
{
    if (::statx(dirfd, path, flags, STATX_INO | STATX_BTIME | STATX_SIZE | STATX_MTIME, &sx) != 0) {
        if (error)
            *error = errno;
        return false;
    }
    if (error)
        *error = 0;
    return true;
}

FileId idOf(const struct statx& sx)
{
    FileId id;
    id.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    id.inode = sx.stx_ino;
    // The mask tells which fields the file system really filled in. Without this test a missing
    // birth time would count as known and compare as zero.
    if (sx.stx_mask & STATX_BTIME) {
        id.hasBirthTime = true;
        id.birthSeconds = sx.stx_btime.tv_sec;
        id.birthNanoseconds = sx.stx_btime.tv_nsec;
    }
    return id;
}

std::optional<FileId> fromStatx(int dirfd, const char* path, int flags, int* error)
{
    struct statx sx {};
    if (!runStatx(dirfd, path, flags, sx, error))
        return std::nullopt;
    return idOf(sx);
}

} // namespace

std::optional<FileId> FileId::of(const QString& path, bool followSymlinks, int* error)
{
    const QByteArray native = QFile::encodeName(path);
    return fromStatx(AT_FDCWD, native.constData(), followSymlinks ? 0 : AT_SYMLINK_NOFOLLOW, error);
}

std::optional<FileId> FileId::ofDescriptor(int fd, int* error)
{
    // With AT_EMPTY_PATH the empty path means the descriptor itself.
    return fromStatx(fd, "", AT_EMPTY_PATH, error);
}

bool FileId::operator==(const FileId& other) const
{
    if (device != other.device || inode != other.inode)
        return false;
    // One side without a birth time is enough to fall back to device and inode, so equality is not
    // transitive.
    if (hasBirthTime && other.hasBirthTime)
        return birthSeconds == other.birthSeconds && birthNanoseconds == other.birthNanoseconds;
    return true;
}

std::optional<FileVersion> FileVersion::of(const QString& path, int* error)
{
    const QByteArray native = QFile::encodeName(path);
    struct statx sx {};
    if (!runStatx(AT_FDCWD, native.constData(), AT_SYMLINK_NOFOLLOW, sx, error))
        return std::nullopt;
    FileVersion version;
    version.id = idOf(sx);
    version.size = static_cast<std::int64_t>(sx.stx_size);
    version.mtimeNanoseconds = static_cast<std::int64_t>(sx.stx_mtime.tv_sec) * 1000000000 + sx.stx_mtime.tv_nsec;
    return version;
}
