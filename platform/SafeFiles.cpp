#include "platform/SafeFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <shared_mutex>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

std::shared_mutex g_hookLock;
FileFaults::Hook g_hook;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

int lastError() { return errno ? errno : EIO; }

QString folderOf(const QString& path)
{
    const QString folder = QFileInfo(path).path();
    return folder.isEmpty() ? QStringLiteral(".") : folder;
}

// Closes a descriptor when the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) { }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

int stepRenameNoReplace(const QString& from, const QString& to)
{
    if (const int e = FileFaults::injected(FileFaults::Step::RenameNoReplace, to))
        return e;
    return ::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0
        ? 0
        : lastError();
}

int stepExchange(const QString& a, const QString& b)
{
    if (const int e = FileFaults::injected(FileFaults::Step::Exchange, b))
        return e;
    return ::renameat2(AT_FDCWD, native(a).constData(), AT_FDCWD, native(b).constData(), RENAME_EXCHANGE) == 0
        ? 0
        : lastError();
}

int stepLink(const QString& from, const QString& to)
{
    if (const int e = FileFaults::injected(FileFaults::Step::Link, to))
        return e;
    return ::link(native(from).constData(), native(to).constData()) == 0 ? 0 : lastError();
}

int stepUnlink(const QString& path)
{
    if (const int e = FileFaults::injected(FileFaults::Step::Unlink, path))
        return e;
    return ::unlink(native(path).constData()) == 0 ? 0 : lastError();
}

int stepSync(int fd, const QString& path)
{
    if (const int e = FileFaults::injected(FileFaults::Step::Sync, path))
        return e;
    return ::fsync(fd) == 0 ? 0 : lastError();
}

int writeAll(int fd, const char* data, qsizetype size, const QString& path)
{
    while (size > 0) {
        if (const int e = FileFaults::injected(FileFaults::Step::Write, path))
            return e;
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return lastError();
        }
        data += n;
        size -= n;
    }
    return 0;
}

void syncFolder(const QString& folder)
{
    Descriptor fd(::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// A new, exclusively created file beside `near`, hidden by a leading dot; the name is chosen at
// random and retried when taken.
struct Temporary {
    QString path;
    int fd = -1;
    int error = 0;
};

Temporary createTemporaryBeside(const QString& near, mode_t mode)
{
    const QString folder = folderOf(near);
    const QString base = QFileInfo(near).fileName().left(40);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = folder + QLatin1String("/.") + base + QLatin1String(".")
            + QString::number(QRandomGenerator::global()->generate64(), 36) + QLatin1String(".part");
        if (const int e = FileFaults::injected(FileFaults::Step::CreateTemporary, candidate))
            return { {}, -1, e };
        const int fd = ::open(native(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return { candidate, fd, 0 };
        if (errno != EEXIST)
            return { {}, -1, lastError() };
    }
    return { {}, -1, EEXIST };
}

void copyUserAttributes(int fromFd, int toFd)
{
    const ssize_t listSize = ::flistxattr(fromFd, nullptr, 0);
    if (listSize <= 0)
        return;
    QByteArray names(listSize, '\0');
    const ssize_t got = ::flistxattr(fromFd, names.data(), names.size());
    if (got <= 0)
        return;
    for (const QByteArray& name : names.left(got).split('\0')) {
        if (!name.startsWith("user."))
            continue;
        const ssize_t valueSize = ::fgetxattr(fromFd, name.constData(), nullptr, 0);
        if (valueSize < 0)
            continue;
        QByteArray value(valueSize, '\0');
        const ssize_t read = ::fgetxattr(fromFd, name.constData(), value.data(), value.size());
        if (read >= 0)
            ::fsetxattr(toFd, name.constData(), value.constData(), static_cast<size_t>(read), 0);
    }
}

// Copies the regular file `from` into a new temporary file beside `near`, with its permission
// bits, times and user attributes, synced. The caller owns the temporary's removal.
Temporary copyToTemporaryBeside(const QString& from, const QString& near)
{
    Descriptor source(::open(native(from).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (source.get() < 0)
        return { {}, -1, lastError() };
    struct stat st {};
    if (::fstat(source.get(), &st) != 0)
        return { {}, -1, lastError() };
    if (!S_ISREG(st.st_mode))
        return { {}, -1, S_ISDIR(st.st_mode) ? EXDEV : EINVAL };

    Temporary temp = createTemporaryBeside(near, 0600);
    if (temp.fd < 0)
        return temp;
    auto fail = [&](int error) {
        ::close(temp.fd);
        ::unlink(native(temp.path).constData());
        return Temporary { {}, -1, error };
    };

    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(source.get(), buffer.data(), static_cast<size_t>(buffer.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(lastError());
        }
        if (n == 0)
            break;
        if (const int e = writeAll(temp.fd, buffer.constData(), n, temp.path))
            return fail(e);
    }
    ::fchmod(temp.fd, st.st_mode & 07777);
    const struct timespec times[2] = { st.st_atim, st.st_mtim };
    ::futimens(temp.fd, times);
    copyUserAttributes(source.get(), temp.fd);
    if (const int e = stepSync(temp.fd, temp.path))
        return fail(e);
    return temp;
}

// Gives the existing file `temp` the name `to` without replacing anything: a hard link where the
// file system has them, else renameat2(RENAME_NOREPLACE), else an exclusive placeholder that the
// rename takes over. On success `temp` no longer exists.
int publishWithoutReplacing(const QString& temp, const QString& to)
{
    int e = stepLink(temp, to);
    if (e == 0) {
        ::unlink(native(temp).constData());
        return 0;
    }
    if (e == EEXIST || e == ENOENT || e == EACCES || e == ENOSPC || e == EROFS || e == EDQUOT)
        return e;
    // No hard links here (FAT, some network shares).
    e = stepRenameNoReplace(temp, to);
    if (e != EINVAL && e != ENOSYS && e != ENOTSUP)
        return e;
    // Neither: reserve the name exclusively, then let the rename take over our own placeholder.
    const int fd = ::open(native(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return lastError();
    ::close(fd);
    if (::rename(native(temp).constData(), native(to).constData()) != 0) {
        const int renameError = lastError();
        ::unlink(native(to).constData());
        return renameError;
    }
    return 0;
}

int moveAcrossFileSystems(const QString& from, const QString& to)
{
    Temporary temp = copyToTemporaryBeside(from, to);
    if (temp.fd < 0)
        return temp.error;
    ::close(temp.fd);
    if (const int e = publishWithoutReplacing(temp.path, to)) {
        ::unlink(native(temp.path).constData());
        return e;
    }
    syncFolder(folderOf(to));
    // The copy is in place; only now does the source go. Should that fail, the copy is taken back
    // so the content does not exist twice.
    if (const int e = stepUnlink(from)) {
        ::unlink(native(to).constData());
        return e;
    }
    return 0;
}

} // namespace

bool FileOutcome::permissionDenied() const { return error == EACCES || error == EPERM; }

QString FileOutcome::message() const
{
    if (fileChanged)
        return QStringLiteral("The file was changed while it was being worked on");
    if (error == 0)
        return {};
    char buffer[256] = {};
    // The GNU strerror_r returns its text, which need not be in the buffer.
    const char* text = ::strerror_r(error, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text);
}

FileFaults::Scope::Scope(Hook hook)
{
    std::unique_lock lock(g_hookLock);
    g_hook = std::move(hook);
}

FileFaults::Scope::~Scope()
{
    std::unique_lock lock(g_hookLock);
    g_hook = nullptr;
}

int FileFaults::injected(Step step, const QString& path)
{
    std::shared_lock lock(g_hookLock);
    return g_hook ? g_hook(step, path) : 0;
}

FileOutcome SafeFiles::moveNoReplace(const QString& from, const QString& to)
{
    struct stat st {};
    if (::lstat(native(from).constData(), &st) != 0)
        return FileOutcome::failure(lastError());

    int e = stepRenameNoReplace(from, to);
    if (e == EINVAL || e == ENOSYS || e == ENOTSUP) {
        // The file system does not know the flag: a hard link fails on a taken name by itself.
        if (S_ISDIR(st.st_mode))
            return FileOutcome::failure(e);
        e = stepLink(from, to);
        if (e == 0) {
            if (const int u = stepUnlink(from)) {
                ::unlink(native(to).constData());
                return FileOutcome::failure(u);
            }
        } else if (e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == ENOSYS) {
            e = publishWithoutReplacing(from, to);
        }
    } else if (e == EXDEV) {
        e = moveAcrossFileSystems(from, to);
    }
    return e == 0 ? FileOutcome::success(to) : FileOutcome::failure(e);
}

FileOutcome SafeFiles::moveToFreeName(const QString& from, const std::function<QString(int)>& candidateFor,
                                      int maxAttempts)
{
    for (int n = 0; n < maxAttempts; ++n) {
        FileOutcome outcome = moveNoReplace(from, candidateFor(n));
        if (!outcome.nameTaken())
            return outcome;
    }
    return FileOutcome::failure(EEXIST);
}

FileOutcome SafeFiles::replaceIfUnchanged(const QString& target, const FileVersion& expected,
                                          const QString& replacement)
{
    FileOutcome changed { ESTALE, true, {} };
    int error = 0;
    const std::optional<FileVersion> current = FileVersion::of(target, &error);
    if (!current)
        return error == ENOENT ? changed : FileOutcome::failure(error);
    if (*current != expected)
        return changed;

    // The replacement must live in the target's file system for the exchange; a copy beside the
    // target is made otherwise.
    QString incoming = replacement;
    bool ownCopy = false;
    const std::optional<FileId> replacementId = FileId::of(replacement, false, &error);
    if (!replacementId)
        return FileOutcome::failure(error);
    if (replacementId->device != current->id.device) {
        Temporary temp = copyToTemporaryBeside(replacement, target);
        if (temp.fd < 0)
            return FileOutcome::failure(temp.error);
        ::close(temp.fd);
        incoming = temp.path;
        ownCopy = true;
    }
    auto dropOwnCopy = [&] {
        if (ownCopy)
            ::unlink(native(incoming).constData());
    };

    // The new file takes over what belongs to the document rather than to its bytes.
    {
        Descriptor oldFd(::open(native(target).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        Descriptor newFd(::open(native(incoming).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        struct stat st {};
        if (oldFd.get() >= 0 && newFd.get() >= 0 && ::fstat(oldFd.get(), &st) == 0) {
            ::fchmod(newFd.get(), st.st_mode & 07777);
            copyUserAttributes(oldFd.get(), newFd.get());
        }
        if (newFd.get() >= 0)
            stepSync(newFd.get(), incoming);
    }

    int e = stepExchange(incoming, target);
    if (e == 0) {
        // `incoming` now names what was at the target. Was it still the expected version?
        const std::optional<FileVersion> outgoing = FileVersion::of(incoming);
        if (!outgoing || *outgoing != expected) {
            // Someone wrote the target in between: put their file back and keep ours aside.
            if (stepExchange(incoming, target) == 0) {
                dropOwnCopy();
                return changed;
            }
            // Exchanging back failed: both files still exist, the newer one under `incoming`.
            return FileOutcome::failure(lastError());
        }
        syncFolder(folderOf(target));
        stepUnlink(incoming);
        if (ownCopy)
            ::unlink(native(replacement).constData());
        return FileOutcome::success(target);
    }
    if (e == EINVAL || e == ENOSYS || e == ENOTSUP) {
        // No atomic exchange on this file system: check once more, then replace.
        const std::optional<FileVersion> again = FileVersion::of(target);
        if (!again || *again != expected) {
            dropOwnCopy();
            return changed;
        }
        if (::rename(native(incoming).constData(), native(target).constData()) != 0) {
            const int renameError = lastError();
            dropOwnCopy();
            return FileOutcome::failure(renameError);
        }
        syncFolder(folderOf(target));
        if (ownCopy)
            ::unlink(native(replacement).constData());
        return FileOutcome::success(target);
    }
    dropOwnCopy();
    return FileOutcome::failure(e);
}
