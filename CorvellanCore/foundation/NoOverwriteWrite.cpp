#include "foundation/NoOverwriteWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

FileWriteError::FileWriteError(int errorNumber, QString path)
    : m_errno(errorNumber)
    , m_path(std::move(path))
{
    m_what = description().toUtf8();
}

QString FileWriteError::description() const
{
    char buffer[256] = {};
    // GNU strerror_r returns the text, which may or may not live in the buffer.
    const char* text = strerror_r(m_errno, buffer, sizeof buffer);
    return QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(text), m_path);
}

bool FileWriteError::isPermissionError() const
{
    return m_errno == EACCES || m_errno == EPERM;
}

namespace NoOverwriteWrite {
namespace {

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// The process's file-mode mask, read without changing it (umask(2) can only set it, and setting
// it twice would race with other threads creating files).
mode_t processUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    return 022;
}

// Moves the finished temporary file to its name without replacing anything; errno on failure.
int publish(const QByteArray& temporary, const QByteArray& target)
{
    if (::link(temporary.constData(), target.constData()) == 0) {
        ::unlink(temporary.constData());
        return 0;
    }
    const int linkError = errno;
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP && linkError != EMLINK)
        return linkError;
    // File systems without hard links (FAT, some network mounts).
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    const int renameError = errno;
    return renameError == EINVAL || renameError == ENOSYS ? linkError : renameError;
}

} // namespace

void write(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    QByteArray temporary = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                             + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw FileWriteError(error, path);
    }
    int error = 0;
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0)
        error = errno;
    // mkostemp creates 0600; the finished file gets the usual mode of new files.
    if (error == 0)
        ::fchmod(fd, 0666 & ~processUmask());
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        error = publish(temporary, target);
    if (error != 0) {
        ::unlink(temporary.constData());
        throw FileWriteError(error, path);
    }
}

} // namespace NoOverwriteWrite
