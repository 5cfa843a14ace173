/*
 * Chooses between the own and the shared model folder, hands the choice and the hub token to
 * HubConfiguration, and moves model entries across. activate() applies the token first, then sets
 * the folder, then moves the entries, so its early returns also leave a token and a folder set.
 * The move goes entry by entry through a mover; moveEntry() turns to copyTree() and removeTree()
 * when a rename cannot cross file systems. Error texts are empty on success.
 */
#include "content/SharedModelCache.h"

#include "foundation/CoreIdentity.h"
#include "foundation/CoreLog.h"
#include "foundation/HubConfiguration.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Paths.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SharedModelCache {
namespace {

const QString category = QStringLiteral("Model cache");

QString errorText(int error)
{
    return qt_error_string(error);
}

// A link whose target is gone counts as existing here, which QFileInfo::exists() would deny. A
// failing lstat() for another reason counts as absent.
bool existsNoFollow(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Removes a file, a link or a folder with everything in it; links are removed, never followed.
bool removeTree(const QString& path)
{
    // A path that does not exist counts as removed, so callers may clear a leftover without
    // checking for it first.
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(native.constData()) == 0;
    bool ok = true;
    const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The recursive call stands before "&& ok" so that the remaining entries are still removed
    // after one has failed.
    for (const QString& entry : entries)
        ok = removeTree(path + QLatin1Char('/') + entry) && ok;
    return ::rmdir(native.constData()) == 0 && ok;
}

// Copies a tree as it is: folders, regular files (with their permissions) and symbolic links
// (as links, so the hub layout's snapshot links keep pointing at their blobs).
QString copyTree(const QString& from, const QString& to)
{
    // Returns an empty text on success. The copy stops at the first error and leaves what it has
    // written so far; moveEntry() clears that away.
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat st {};
    if (::lstat(source.constData(), &st) != 0)
        return errorText(errno);
    if (S_ISLNK(st.st_mode)) {
        // Some file systems report size 0 for a link, hence the 4096 fallback. readlink() writes
        // no terminator and returns the length: a 40-byte target gets a 41-byte buffer, cut back
        // to 40 below.
        QByteArray link(qsizetype(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = ::readlink(source.constData(), link.data(), size_t(link.size()));
        if (n < 0)
            return errorText(errno);
        link.truncate(n);
        return ::symlink(link.constData(), target.constData()) == 0 ? QString() : errorText(errno);
    }
    if (S_ISDIR(st.st_mode)) {
        // The folder starts with 0700 and gets its real permissions after its entries are in. A
        // source folder with 0500 would otherwise refuse the files copied into it.
        if (::mkdir(target.constData(), 0700) != 0)
            return errorText(errno);
        // QDir::System is needed to list links whose target does not exist as well; without it
        // they would be missing from the copy.
        const QStringList entries = QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            const QString error = copyTree(from + QLatin1Char('/') + entry, to + QLatin1Char('/') + entry);
            if (!error.isEmpty())
                return error;
        }
        ::chmod(target.constData(), st.st_mode & 07777);
        return QString();
    }
    if (S_ISREG(st.st_mode)) {
        QFile file(from);
        // QFile::copy() does not overwrite, so a file already at the target is an error.
        if (!file.copy(to))
            return file.errorString();
        ::chmod(target.constData(), st.st_mode & 07777);
        return QString();
    }
    return QStringLiteral("%1 is neither a file, a folder nor a link").arg(QFileInfo(from).fileName());
}

bool isHubEntry(const QString& name)
{
    return name.startsWith(QLatin1String("models--")) || name.startsWith(QLatin1String("datasets--")) || name == u".locks";
}

bool sameLocation(const QString& a, const QString& b)
{
    // canonicalFilePath() resolves links but is empty for a path that does not exist. Two
    // spellings of one existing folder therefore compare equal, while a missing folder is compared
    // by its cleaned text alone.
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

bool isEmptyFolder(const QString& path)
{
    // A missing folder is not an empty one: the result is false, and the caller tries no rmdir().
    const QDir dir(path);
    return dir.exists() && dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

QString ownCacheDirectory()
{
    return HubConfiguration::ownCacheDirectory();
}

std::optional<QString> sharedCacheDirectory()
{
    // A relative path is turned down as well, since it would depend on the working directory.
    const QString container = Paths::sharedContainer(appGroupID);
    if (container.isEmpty() || !QDir::isAbsolutePath(container))
        return std::nullopt;
    return container + QStringLiteral("/huggingface/hub");
}

QString directory()
{
    return HubConfiguration::shared().cacheDirectory();
}

bool isShared()
{
    return HubConfiguration::shared().isShared();
}

void activate()
{
    applyToken();
    const QString own = ownCacheDirectory();
    const std::optional<QString> shared = sharedCacheDirectory();
    if (!shared) {
        CoreLog::write(category, QStringLiteral("App Group container unavailable \u2013 using ") + own);
        HubConfiguration::shared().setCacheDirectory(own, false);
        return;
    }
    // Cleared so that a value left by an earlier call is not logged as the reason when
    // ensurePrivateFolder() fails without setting errno.
    errno = 0;
    if (!Paths::ensurePrivateFolder(*shared)) {
        const QString reason = errno ? errorText(errno) : QStringLiteral("the folder could not be made");
        CoreLog::write(category, QStringLiteral("Shared folder could not be created (") + reason + QStringLiteral(") \u2013 using ") + own);
        HubConfiguration::shared().setCacheDirectory(own, false);
        return;
    }
    HubConfiguration::shared().setCacheDirectory(*shared, true);
    moveOwnCacheIntoSharedFolder(*shared);
}

std::optional<QString> storedToken()
{
    const QString key = SettingsKeys::huggingFaceToken;
    UserDefaults& defaults = UserDefaults::standard();
    // An earlier version kept the token in the settings file: move it into the secret store.
    // It leaves the file only once the secret store holds it for good.
    if (const std::optional<QString> old = defaults.string(key); old && defaults.hasStoredValue(key)) {
        // An empty old entry is dropped without touching the secret store, which is then read
        // below. If the write fails, the old token is still returned and the move is tried again
        // on the next call.
        if (old->isEmpty() || SecretStore::shared().write(key, *old) == SecretStore::WriteResult::stored)
            defaults.remove(key);
        if (!old->isEmpty())
            return old;
    }
    return SecretStore::shared().read(key);
}

void applyToken()
{
    HubConfiguration::shared().setToken(storedToken());
}

SecretStore::WriteResult storeToken(const QString& token)
{
    const SecretStore::WriteResult result = SecretStore::shared().write(SettingsKeys::huggingFaceToken, token);
    // Runs whatever the result was: the configuration gets what storedToken() now finds, not the
    // text passed in.
    applyToken();
    return result;
}

QString moveEntry(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return QString();
    if (errno != EXDEV)
        return errorText(errno);
    // Another file system: copy beside the target, put it in place in one step, then remove the
    // original. A failed copy leaves the original as it was.
    const QFileInfo target(to);
    // The copy lies in the target's own folder, so the final rename stays within one file system.
    // For "/s/models--a" it is "/s/.models--a.moving", a name isHubEntry() does not accept.
    const QString temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".moving");
    // A copy cut short earlier may still be there, and mkdir() in copyTree() would fail on it.
    removeTree(temporary);
    QString error = copyTree(from, temporary);
    if (error.isEmpty() && ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0)
        error = errorText(errno);
    if (!error.isEmpty()) {
        removeTree(temporary);
        return error;
    }
    removeTree(from); // what cannot be removed stays behind
    return QString();
}

int moveOwnCacheIntoSharedFolder(const QString& shared, const Mover& move)
{
    const QString own = ownCacheDirectory();
    // If both names lead to one folder there is nothing to move, and the tidying below must not
    // touch it.
    if (sameLocation(own, shared))
        return 0;
    const QStringList entries = QDir(own).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    int moved = 0;
    for (const QString& name : entries) {
        if (!isHubEntry(name))
            continue;
        const QString target = shared + QLatin1Char('/') + name;
        if (existsNoFollow(target))
            continue; // the shared copy stays as it is; nothing is merged
        // An empty std::function, the default argument, selects moveEntry(). A failure is logged
        // and the loop goes on, so one entry cannot hold up the others.
        const QString error = move ? move(own + QLatin1Char('/') + name, target) : moveEntry(own + QLatin1Char('/') + name, target);
        if (error.isEmpty())
            ++moved;
        else
            CoreLog::write(category, name + QStringLiteral(" could not be moved: ") + error);
    }
    if (moved == 0)
        return 0;
    // Only emptied folders go. For an own folder ".../huggingface/hub", "hub" is removed first and
    // then "huggingface", if nothing else lies in it.
    if (isEmptyFolder(own)) {
        QDir().rmdir(own);
        const QString parent = QFileInfo(own).absolutePath();
        if (isEmptyFolder(parent))
            QDir().rmdir(parent);
    }
    CoreLog::write(category, QStringLiteral("Moved %1 model folder(s) to %2").arg(moved).arg(shared));
    LogManager::shared().log(MessageFormat::localized("Downloaded models moved to the shared model folder \u2013 other Veltane apps can use them from there without downloading again."),
                             LogLevel::info);
    return moved;
}

} // namespace SharedModelCache
