#include "pipeline/WatchFolderScan.h"

#include "foundation/MessageFormat.h"
#include "pipeline/FileKinds.h"
#include "platform/SafeFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WatchFolderScan {

namespace {

QString canonicalOrClean(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

struct Walk {
    bool recursive = false;
    QString excluded; // canonical
    const Examine* examine = nullptr;
    Listing listing;

    QString display(const QString& folder, const QString& name) const
    {
        return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
    }

    void ignore(const QString& folder, const QString& name, const char* reason)
    {
        listing.ignored.append({ display(folder, name), QString::fromUtf8(reason) });
    }

    void visit(const QString& absolute, const QString& folder)
    {
        DIR* dir = ::opendir(QFile::encodeName(absolute).constData());
        if (!dir)
            return;
        listing.listedFolders.insert(folder);
        QList<QByteArray> names;
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray raw(entry->d_name);
            if (raw == "." || raw == "..")
                continue;
            names.append(raw);
        }
        const int fd = ::dirfd(dir);
        std::sort(names.begin(), names.end());
        QStringList subfolders;
        for (const QByteArray& raw : names) {
            const QString name = QFile::decodeName(raw);
            if (name.startsWith(QLatin1Char('.')))
                continue;
            if (QFile::encodeName(name) != raw) {
                ignore(folder, name, "file name is not valid UTF-8");
                continue;
            }
            struct stat st {};
            const bool statted = ::fstatat(fd, raw.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
            const QString path = absolute + QLatin1Char('/') + name;
            if (name.startsWith(QStringLiteral("~$"))) {
                ignore(folder, name, "temporary Office lock file");
                continue;
            }
            const QString extension = FileKinds::lowerExtension(name);
            if (extension == u"json" || extension == u"csv") {
                ignore(folder, name, "sidecar format (.json/.csv)");
                continue;
            }
            if (statted && S_ISLNK(st.st_mode)) {
                ignore(folder, name, "symbolic link – not followed");
                continue;
            }
            if (statted && S_ISDIR(st.st_mode)) {
                const bool package = FileKinds::packageExtensions().contains(extension);
                if (!recursive) {
                    ignore(folder, name, "subfolder – subfolders are not watched (option off)");
                } else if (!excluded.isEmpty() && canonicalOrClean(path) == excluded) {
                    ignore(folder, name, "target folder for processed files – not watched");
                } else if (package) {
                    ignore(folder, name, "package – not a document");
                } else {
                    subfolders.append(name);
                }
                continue;
            }
            if (statted && !S_ISREG(st.st_mode)) {
                ignore(folder, name, "not a regular file");
                continue;
            }
            if (!isWatchedKind(name)) {
                ignore(folder, name, "unsupported file type");
                continue;
            }
            Candidate candidate;
            candidate.path = path;
            candidate.folder = folder;
            candidate.displayName = display(folder, name);
            candidate.version = FileVersion::of(path);
            if (candidate.version && candidate.version->size > 0 && *examine) {
                const Wanted wanted = (*examine)(candidate);
                if (wanted.probes) {
                    candidate.examined = true;
                    candidate.writerOpen = writerOpen(path);
                    candidate.complete = looksComplete(path);
                }
                if (wanted.hash)
                    candidate.hash = contentHash(path).value_or(QByteArray());
            }
            listing.supported.append(candidate);
        }
        ::closedir(dir);
        for (const QString& name : subfolders)
            visit(absolute + QLatin1Char('/') + name, display(folder, name));
    }
};

QByteArray tail(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    if (size > bytes)
        file.seek(size - bytes);
    return file.read(bytes);
}

} // namespace

Listing list(const QString& root, bool recursive, const QString& excluded, const Examine& examine)
{
    Walk walk;
    walk.recursive = recursive;
    walk.excluded = excluded.isEmpty() ? QString() : canonicalOrClean(excluded);
    walk.examine = &examine;
    walk.visit(QDir::cleanPath(root), QString());
    return walk.listing;
}

std::optional<QString> relativerOrdner(const QString& folder, const QString& root)
{
    const QString f = canonicalOrClean(folder);
    const QString r = canonicalOrClean(root);
    if (f == r)
        return QString();
    const QString prefix = r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/');
    if (f.startsWith(prefix))
        return f.mid(prefix.size());
    return std::nullopt;
}

bool isWatchedKind(const QString& fileName)
{
    const QString extension = FileKinds::lowerExtension(fileName);
    if (extension.isEmpty() || FileKinds::extractableExtensions().contains(extension))
        return false;
    return FileKinds::kindOfExtension(extension) != FileKinds::Kind::none;
}

bool looksComplete(const QString& path)
{
    const QString extension = FileKinds::lowerExtension(path);
    if (extension == u"pdf") {
        const QByteArray end = tail(path, 1024);
        return end.isEmpty() || end.contains("%%EOF");
    }
    if (extension == u"jpg" || extension == u"jpeg") {
        QByteArray end = tail(path, 64);
        if (end.isEmpty())
            return true;
        // Some writers pad the end with zero bytes.
        while (end.endsWith('\0'))
            end.chop(1);
        return end.endsWith("\xFF\xD9");
    }
    if (extension == u"png") {
        const QByteArray end = tail(path, 12);
        return end.isEmpty() || end.startsWith(QByteArray("\0\0\0\0IEND", 8));
    }
    return true;
}

bool writerOpen(const QString& path) { return SafeFiles::heldOpenForWriting(path); }

std::optional<QByteArray> contentHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

} // namespace WatchFolderScan
