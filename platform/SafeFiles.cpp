#include "platform/SafeFiles.h"

#include "foundation/JsonValues.h"
#include "foundation/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <shared_mutex>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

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
    int release() { return std::exchange(m_fd, -1); }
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

// The start of a temporary's name: the first 40 UTF-16 units of the name it stands beside,
// without cutting a character in two.
QString temporaryHead(const QString& name)
{
    QString head = name.left(40);
    if (!head.isEmpty() && head.back().isHighSurrogate())
        head.chop(1);
    return QLatin1Char('.') + head + QLatin1Char('.');
}

constexpr int temporaryRandomLength = 6;
constexpr QLatin1StringView temporaryEnd(".part");

// A name for a temporary file beside `near`: ".<name, cut>.XXXXXX.part", six letters or digits at random.
QString temporaryNameBeside(const QString& near)
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = temporaryHead(QFileInfo(near).fileName());
    for (int i = 0; i < temporaryRandomLength; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return name + temporaryEnd;
}

// Whether `name` is exactly a name temporaryNameBeside() gives for a file named `target`.
bool isTemporaryNameFor(const QString& name, const QString& target)
{
    const QString head = temporaryHead(target);
    if (name.size() != head.size() + temporaryRandomLength + temporaryEnd.size() || !name.startsWith(head)
        || !name.endsWith(temporaryEnd))
        return false;
    const QStringView random = QStringView(name).mid(head.size(), temporaryRandomLength);
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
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
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = folder + QLatin1Char('/') + temporaryNameBeside(near);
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

// What exchanging a replacement into a target's place came to.
struct Exchanged {
    FileOutcome outcome;
    bool newerAside = false;   // the target's newer file lies under the replacement's name: exchanging back failed
    bool outgoingLeft = false; // replaced, but the old file could not be removed from under the replacement's name
};

// Puts `incoming` (beside `target`, on its file system) in the target's place when the target is
// still the version `expected`: it takes over the target's permission bits and user attributes,
// is synced, exchanged atomically, and exchanged back when the file that came out is not the
// expected one; `beforeExchangingBack` then learns the identity of the file that came out. On
// success the old file is removed from under `incoming`.
Exchanged exchangeIfUnchanged(const QString& target, const FileVersion& expected, const QString& incoming,
                              const std::function<void(const FileId&)>& beforeExchangingBack = {})
{
    const FileOutcome changed { ESTALE, true, {} };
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

    const int e = stepExchange(incoming, target);
    if (e == 0) {
        // `incoming` now names what was at the target. Was it still the expected version?
        const std::optional<FileVersion> outgoing = FileVersion::of(incoming);
        if (!outgoing || *outgoing != expected) {
            // Someone wrote the target in between: put their file back and keep ours aside.
            if (outgoing && beforeExchangingBack)
                beforeExchangingBack(outgoing->id);
            if (const int back = stepExchange(incoming, target))
                return { FileOutcome::failure(back), true, false }; // both files exist, the newer one under `incoming`
            return { changed };
        }
        syncFolder(folderOf(target));
        const bool left = stepUnlink(incoming) != 0;
        return { FileOutcome::success(target), false, left };
    }
    if (e == EINVAL || e == ENOSYS || e == ENOTSUP) {
        // No atomic exchange on this file system: check once more, then replace.
        const std::optional<FileVersion> again = FileVersion::of(target);
        if (!again || *again != expected)
            return { changed };
        if (::rename(native(incoming).constData(), native(target).constData()) != 0)
            return { FileOutcome::failure(lastError()) };
        syncFolder(folderOf(target));
        return { FileOutcome::success(target) };
    }
    return { FileOutcome::failure(e) };
}

// --- The ledger of replacements in flight -------------------------------------------------------

// The moment this process began, on the coarse clock the file systems stamp files with: a file
// whose status changed before it was last touched by an earlier process.
const struct timespec g_processStart = [] {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}();

bool olderThanThisProcess(const struct stat& st)
{
    return st.st_ctim.tv_sec < g_processStart.tv_sec
        || (st.st_ctim.tv_sec == g_processStart.tv_sec && st.st_ctim.tv_nsec < g_processStart.tv_nsec);
}

// What one replacement in flight leaves in the ledger: which temporary beside which target, the
// version of the target it replaces and the new file's identity. Numbers are written as decimal
// text (JSON numbers lose 64-bit values). The folder's device and the outgoing file are later
// additions: notes of earlier versions lack them, and those versions read the notes written now.
struct Note {
    QString folder;    // absolute
    QString temporary; // a name in the folder
    QString target;    // a name in the folder
    FileVersion replaced;
    FileId copy;
    std::optional<std::uint64_t> folderDevice; // the device of the file system the folder was found on
    std::optional<FileId> outgoing; // a file other than `replaced` that came out of the target's name
                                    // and is being exchanged back
};

QString decimal(std::uint64_t value) { return QString::number(value); }
QString decimal(std::int64_t value) { return QString::number(value); }

QJsonObject idJson(const FileId& id)
{
    QJsonObject object { { QStringLiteral("device"), decimal(id.device) }, { QStringLiteral("inode"), decimal(id.inode) } };
    if (id.hasBirthTime) {
        object.insert(QStringLiteral("birthSeconds"), decimal(id.birthSeconds));
        object.insert(QStringLiteral("birthNanoseconds"), decimal(std::uint64_t(id.birthNanoseconds)));
    }
    return object;
}

// A decimal field of `object`; nothing when it is missing or not a whole number.
template <typename Number>
std::optional<Number> number(const QJsonObject& object, const char* key)
{
    bool ok = false;
    const QString text = object.value(QLatin1String(key)).toString();
    if constexpr (std::is_signed_v<Number>) {
        const qlonglong value = text.toLongLong(&ok);
        return ok ? std::optional<Number>(Number(value)) : std::nullopt;
    } else {
        const qulonglong value = text.toULongLong(&ok);
        return ok ? std::optional<Number>(Number(value)) : std::nullopt;
    }
}

std::optional<FileId> idFrom(const QJsonObject& object)
{
    const std::optional<std::uint64_t> device = number<std::uint64_t>(object, "device");
    const std::optional<std::uint64_t> inode = number<std::uint64_t>(object, "inode");
    if (!device || !inode)
        return std::nullopt;
    FileId id;
    id.device = *device;
    id.inode = *inode;
    if (object.contains(QLatin1String("birthSeconds"))) {
        const std::optional<std::int64_t> seconds = number<std::int64_t>(object, "birthSeconds");
        const std::optional<std::uint64_t> nanoseconds = number<std::uint64_t>(object, "birthNanoseconds");
        if (!seconds || !nanoseconds || *nanoseconds >= 1000000000)
            return std::nullopt;
        id.hasBirthTime = true;
        id.birthSeconds = *seconds;
        id.birthNanoseconds = std::uint32_t(*nanoseconds);
    }
    return id;
}

QByteArray noteBytes(const Note& note)
{
    QJsonObject replaced = idJson(note.replaced.id);
    replaced.insert(QStringLiteral("size"), decimal(note.replaced.size));
    replaced.insert(QStringLiteral("mtimeNanoseconds"), decimal(note.replaced.mtimeNanoseconds));
    QJsonObject object { { QStringLiteral("folder"), note.folder },
                         { QStringLiteral("temporary"), note.temporary },
                         { QStringLiteral("target"), note.target },
                         { QStringLiteral("replaces"), replaced },
                         { QStringLiteral("copy"), idJson(note.copy) } };
    if (note.folderDevice)
        object.insert(QStringLiteral("folderDevice"), decimal(*note.folderDevice));
    if (note.outgoing)
        object.insert(QStringLiteral("outgoing"), idJson(*note.outgoing));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// The note in `bytes`, when it is whole and names a temporary of exactly our pattern for its
// target, both plainly inside an absolute folder; nothing otherwise.
std::optional<Note> noteFrom(const QByteArray& bytes)
{
    const QJsonObject object = JsonValues::read(bytes).object();
    Note note;
    note.folder = object.value(QLatin1String("folder")).toString();
    note.temporary = object.value(QLatin1String("temporary")).toString();
    note.target = object.value(QLatin1String("target")).toString();
    const QJsonObject replaced = object.value(QLatin1String("replaces")).toObject();
    const std::optional<FileId> replacedId = idFrom(replaced);
    const std::optional<std::int64_t> size = number<std::int64_t>(replaced, "size");
    const std::optional<std::int64_t> mtime = number<std::int64_t>(replaced, "mtimeNanoseconds");
    const std::optional<FileId> copy = idFrom(object.value(QLatin1String("copy")).toObject());
    if (!replacedId || !size || !mtime || !copy || !QDir::isAbsolutePath(note.folder) || note.folder.contains(QChar(0))
        || !isPlainName(note.target) || !isPlainName(note.temporary) || !isTemporaryNameFor(note.temporary, note.target))
        return std::nullopt;
    note.replaced = { *replacedId, *size, *mtime };
    note.copy = *copy;
    if (object.contains(QLatin1String("folderDevice"))) {
        note.folderDevice = number<std::uint64_t>(object, "folderDevice");
        if (!note.folderDevice)
            return std::nullopt;
    }
    if (object.contains(QLatin1String("outgoing"))) {
        note.outgoing = idFrom(object.value(QLatin1String("outgoing")).toObject());
        if (!note.outgoing)
            return std::nullopt;
    }
    return note;
}

// The note of one live replacement: written whole under a hidden name, locked, and only then
// given its name, so a note that can be seen is complete, and while it is locked its
// replacement is running. The lock goes with the process.
class NoteFile {
public:
    NoteFile() = default;
    NoteFile(const NoteFile&) = delete;
    NoteFile& operator=(const NoteFile&) = delete;

    // Writes the note into `ledger`, or rewrites this note; false when the ledger cannot hold it.
    // A rewrite never shortens the note (the temporary's name keeps its length, fields are only
    // added), so writing over it in one call and cutting it to size after leaves it whole at
    // every moment.
    bool write(const QString& ledger, const Note& note)
    {
        const QByteArray bytes = noteBytes(note);
        if (m_fd.get() >= 0)
            return ::pwrite(m_fd.get(), bytes.constData(), bytes.size(), 0) == bytes.size()
                && ::ftruncate(m_fd.get(), bytes.size()) == 0;
        if (ledger.isEmpty() || !Paths::ensurePrivateFolder(ledger))
            return false;
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QString stem = QString::number(QRandomGenerator::global()->generate64(), 16);
            const QString piece = ledger + QStringLiteral("/.") + stem;
            Descriptor fd(::open(native(piece).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
            if (fd.get() < 0) {
                if (errno == EEXIST)
                    continue;
                return false;
            }
            const QString path = ledger + QLatin1Char('/') + stem + QStringLiteral(".json");
            if (::flock(fd.get(), LOCK_EX) != 0 || writeAll(fd.get(), bytes.constData(), bytes.size(), {}) != 0
                || ::renameat2(AT_FDCWD, native(piece).constData(), AT_FDCWD, native(path).constData(), RENAME_NOREPLACE) != 0) {
                ::unlink(native(piece).constData());
                return false;
            }
            m_fd.reset(fd.release());
            m_path = path;
            return true;
        }
        return false;
    }

    // The replacement has nothing left under a temporary name: the note goes.
    void remove()
    {
        if (!m_path.isEmpty())
            ::unlink(native(m_path).constData());
        m_path.clear();
        m_fd.reset();
    }

private:
    Descriptor m_fd;
    QString m_path;
};

// An unnamed file in `folder`, to be named once complete; -1 with errno set where the file
// system has no unnamed files.
int openUnnamed(const QString& folder)
{
    if (const int e = FileFaults::injected(FileFaults::Step::CreateTemporary, folder)) {
        errno = e;
        return -1;
    }
    return ::open(native(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

// Gives the unnamed file `fd` the name `to`, failing with EEXIST when the name is taken.
int stepLinkUnnamed(int fd, const QString& to)
{
    if (const int e = FileFaults::injected(FileFaults::Step::Link, to))
        return e;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native(to).constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return lastError();
    // No /proc: the descriptor itself is linked (allowed to privileged processes only).
    return ::linkat(fd, "", AT_FDCWD, native(to).constData(), AT_EMPTY_PATH) == 0 ? 0 : lastError();
}

// What the note of an ended replacement proves about its temporary, done: see
// SafeFiles::finishInterruptedReplacements. Nothing when the temporary is not there.
std::optional<SafeFiles::Leftover> settle(const Note& note)
{
    using Fate = SafeFiles::Leftover::Fate;
    const QString temporary = note.folder + QLatin1Char('/') + note.temporary;
    const QString target = note.folder + QLatin1Char('/') + note.target;
    SafeFiles::Leftover leftover { temporary, target, Fate::kept, 0 };
    auto later = [&](int error) {
        leftover.fate = Fate::later;
        leftover.error = error;
        return leftover;
    };
    int error = 0;
    // A folder that is not there now (a disk not mounted) is asked again by the next run, and so
    // is one found on another device than noted: the empty mount point of a file system that is
    // not mounted now, where the temporary only seems gone.
    const std::optional<FileId> folder = FileId::of(note.folder, true, &error);
    if (!folder)
        return later(error);
    if (note.folderDevice && folder->device != *note.folderDevice)
        return later(ENODEV);
    struct stat st {};
    if (::lstat(native(temporary).constData(), &st) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return later(lastError());
    }
    if (!S_ISREG(st.st_mode))
        return leftover;
    if (!olderThanThisProcess(st))
        return later(0); // changed since this process began: not left by the ended one as it is
    const std::optional<FileVersion> left = FileVersion::of(temporary, &error);
    if (!left)
        return later(error);
    const std::optional<FileVersion> named = FileVersion::of(target, &error);
    if (!named && error != ENOENT)
        return later(error);

    auto removed = [&] {
        if (SafeFiles::heldOpenForWriting(temporary))
            return later(EBUSY);
        if (const int e = stepUnlink(temporary))
            return later(e);
        syncFolder(note.folder);
        leftover.fate = Fate::removed;
        return leftover;
    };
    auto restored = [&](int e) {
        if (e)
            return later(e);
        syncFolder(note.folder);
        leftover.fate = Fate::restored;
        return leftover;
    };
    if (left->id == note.copy) {
        // The new file under the temporary name: a duplicate while the version it was made from
        // still stands. Once that changed, the new file may hold the only copy of the old content.
        return named && *named == note.replaced ? removed() : leftover;
    }
    // Another file under the temporary name: the exchange took it from the target's name.
    const bool copyNamed = named && named->id == note.copy;
    if (copyNamed && *left == note.replaced)
        return removed(); // the old version, after the new file had taken its place
    // Written under the target's name in the last moment, it gets its name back, when the note
    // names it as the file that came out of the exchange. A note that names none (of an earlier
    // version, or ended right after the exchange) proves it only by the new file under the
    // target's name, and then only by exchanging the two, which keeps both.
    const bool cameOut = note.outgoing ? left->id == *note.outgoing : copyNamed;
    if (!cameOut)
        return leftover;
    if (copyNamed)
        return restored(stepExchange(temporary, target)); // the new file goes under the temporary name
    if (!named)
        return restored(stepRenameNoReplace(temporary, target));
    return leftover;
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

    const Exchanged swap = exchangeIfUnchanged(target, expected, incoming);
    if (swap.outcome.ok()) {
        if (ownCopy)
            ::unlink(native(replacement).constData());
    } else if (ownCopy && !swap.newerAside) {
        ::unlink(native(incoming).constData());
    }
    return swap.outcome;
}

FileOutcome SafeFiles::replaceWithContent(const QString& target, const FileVersion& expected, QByteArrayView content,
                                          const QString& ledger, const std::function<void(const FileId&)>& beforeExchange)
{
    int error = 0;
    const std::optional<FileVersion> current = FileVersion::of(target, &error);
    if (!current)
        return error == ENOENT ? FileOutcome { ESTALE, true, {} } : FileOutcome::failure(error);
    if (*current != expected)
        return { ESTALE, true, {} };

    const QFileInfo info(target);
    Note note { info.absolutePath(), {}, info.fileName(), expected, {}, {}, {} };
    if (const std::optional<FileId> folder = FileId::of(note.folder, true))
        note.folderDevice = folder->device;
    NoteFile noted;
    auto fill = [&](int fd, const QString& path) {
        if (const int e = writeAll(fd, content.data(), content.size(), path))
            return e;
        return stepSync(fd, path);
    };

    // The new file is complete and synced before it has a name, and noted before it gets one.
    QString temporary;
    {
        Descriptor unnamed(openUnnamed(note.folder));
        if (unnamed.get() >= 0) {
            if (const int e = fill(unnamed.get(), note.folder))
                return FileOutcome::failure(e);
            note.copy = FileId::ofDescriptor(unnamed.get()).value_or(FileId());
            int e = EEXIST;
            for (int attempt = 0; attempt < 100 && e == EEXIST; ++attempt) {
                temporary = note.folder + QLatin1Char('/') + temporaryNameBeside(target);
                note.temporary = QFileInfo(temporary).fileName();
                noted.write(ledger, note);
                e = stepLinkUnnamed(unnamed.get(), temporary);
            }
            if (e != 0) {
                // Not to be named here: a named file takes its place below.
                noted.remove();
                temporary.clear();
            }
        }
    }
    if (temporary.isEmpty()) {
        // A file system without unnamed files: the new file is named and noted at once.
        const Temporary named = createTemporaryBeside(target, 0600);
        if (named.fd < 0)
            return FileOutcome::failure(named.error);
        const Descriptor fd(named.fd);
        temporary = named.path;
        note.temporary = QFileInfo(temporary).fileName();
        note.copy = FileId::ofDescriptor(fd.get()).value_or(FileId());
        noted.write(ledger, note);
        if (const int e = fill(fd.get(), temporary)) {
            ::unlink(native(temporary).constData());
            noted.remove();
            return FileOutcome::failure(e);
        }
    }

    if (beforeExchange)
        beforeExchange(note.copy);
    const Exchanged swap = exchangeIfUnchanged(target, expected, temporary, [&](const FileId& outgoing) {
        note.outgoing = outgoing;
        noted.write(ledger, note);
    });
    // A file that came out of the target's name and could not be handled stays noted: the next
    // run puts it right.
    if (swap.newerAside || swap.outgoingLeft)
        return swap.outcome;
    if (!swap.outcome.ok() && stepUnlink(temporary) != 0)
        return swap.outcome;
    noted.remove();
    return swap.outcome;
}

SafeFiles::Settling SafeFiles::finishInterruptedReplacements(const QString& ledger)
{
    using Reason = Refusal::Reason;
    Settling settling;
    if (ledger.isEmpty())
        return settling;
    const QString ledgerPath = QDir::cleanPath(ledger);
    auto refuse = [&](const QString& path, Reason reason) { settling.refused.append({ path, reason }); };
    // Settling renames and removes what the notes name, so only notes that this user alone can
    // have written are read: in a folder of the user's, closed to everyone else, and the user's own.
    Descriptor folder(::open(native(ledgerPath).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.get() < 0) {
        if (errno == ELOOP || errno == ENOTDIR)
            refuse(ledgerPath, Reason::notAFolder);
        return settling; // missing: nothing was ever noted
    }
    struct stat st {};
    if (::fstat(folder.get(), &st) != 0)
        return settling;
    if (st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
        refuse(ledgerPath, st.st_uid != ::geteuid() ? Reason::otherOwner : Reason::openToOthers);
        return settling;
    }
    QList<QByteArray> names;
    if (DIR* listing = ::fdopendir(::dup(folder.get()))) {
        while (const dirent* entry = ::readdir(listing))
            names.append(QByteArray(entry->d_name));
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());

    for (const QByteArray& name : std::as_const(names)) {
        const bool piece = name.startsWith('.');
        if (name == "." || name == ".." || (!piece && !name.endsWith(".json")))
            continue;
        const QString path = ledgerPath + QLatin1Char('/') + QFile::decodeName(name);
        // Opened without blocking: a pipe would wait for a writer for ever.
        Descriptor fd(::openat(folder.get(), name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0) {
            if (errno == ELOOP || errno == ENXIO) // a symbolic link, a socket
                refuse(path, Reason::notAFile);
            continue;
        }
        if (::fstat(fd.get(), &st) != 0)
            continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
            refuse(path, S_ISREG(st.st_mode) ? Reason::otherOwner : Reason::notAFile);
            continue;
        }
        // A locked note belongs to a replacement that is running.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || ::fstat(fd.get(), &st) != 0 || st.st_nlink == 0
            || !olderThanThisProcess(st))
            continue;
        if (piece) {
            // A note that never got its name: no temporary was named after it.
            ::unlinkat(folder.get(), name.constData(), 0);
            continue;
        }
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        const ssize_t got = ::read(fd.get(), bytes.data(), size_t(bytes.size()));
        bytes.resize(got > 0 ? got : 0);
        const std::optional<Note> note = noteFrom(bytes);
        const std::optional<Leftover> leftover = note ? settle(*note) : std::nullopt;
        if (!leftover || leftover->fate != Leftover::Fate::later)
            ::unlinkat(folder.get(), name.constData(), 0);
        if (leftover)
            settling.leftovers.append(*leftover);
    }
    return settling;
}

bool SafeFiles::heldOpenForWriting(const QString& path)
{
    Descriptor fd(::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    // A writer opening the file while the lease is held would signal this process; SIGURG is
    // ignored unless someone asks for it, unlike the default SIGIO.
    ::fcntl(fd.get(), F_SETSIG, SIGURG);
    const int result = ::fcntl(fd.get(), F_SETLEASE, F_RDLCK);
    const int error = errno;
    if (result == 0)
        ::fcntl(fd.get(), F_SETLEASE, F_UNLCK);
    return result != 0 && error == EAGAIN;
}
