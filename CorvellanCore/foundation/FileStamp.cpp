/*
 * Fills a stamp from a single stat call, so its values belong together; an empty path or a failed
 * call gives nothing.
 */
#include "foundation/FileStamp.h"

#include <QFile>

#include <sys/stat.h>

std::optional<FileStamp> FileStamp::of(const QString& path, bool followSymlinks)
{
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    const int rc = followSymlinks ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st);
    if (rc != 0)
        return std::nullopt;
    FileStamp stamp;
    // Seconds are widened to 64 bits before multiplying: 2 s and 5 ns give 2000000005.
    stamp.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + qint64(st.st_mtim.tv_nsec);
    stamp.size = qint64(st.st_size);
    stamp.inode = quint64(st.st_ino);
    stamp.device = quint64(st.st_dev);
    return stamp;
}
