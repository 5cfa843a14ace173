/*
 * Works out the per-user folders from environment variables and can create a folder path with
 * private permissions. The application and group folders are built on the data and config roots,
 * which xdg() resolves with homeFolder() as the base of its defaults. Nothing is cached, and apart
 * from ensurePrivateFolder() the functions only compose text, so a returned folder need not exist.
 */
#include "foundation/Paths.h"

#include "foundation/CoreIdentity.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace Paths {
namespace {

// With HOME=/home/u and XDG_DATA_HOME unset or set to "data", dataHome() gives
// /home/u/.local/share; set to /srv/data/ it gives /srv/data.
QString xdg(const char* variable, const char* fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    // The XDG rules ignore relative paths.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return homeFolder() + QLatin1Char('/') + QLatin1String(fallbackBelowHome);
}

} // namespace

QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? QDir::homePath() : QDir::cleanPath(home);
}

QString dataHome() { return xdg("XDG_DATA_HOME", ".local/share"); }
QString configHome() { return xdg("XDG_CONFIG_HOME", ".config"); }
QString cacheHome() { return xdg("XDG_CACHE_HOME", ".cache"); }

QString runtimeFolder()
{
    const QString value = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return temporaryFolder();
}

QString temporaryFolder()
{
    const QString value = qEnvironmentVariable("TMPDIR");
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QStringLiteral("/tmp");
}

QString applicationSupportRoot() { return dataHome(); }

QString applicationSupport()
{
    return applicationSupportRoot() + QLatin1Char('/') + CoreIdentity::displayName();
}

QString configFolder() { return configHome() + QStringLiteral("/Quillmark"); }

QString sharedContainer(const QString& groupId)
{
    return dataHome() + QLatin1Char('/') + groupId;
}

bool ensurePrivateFolder(const QString& path)
{
    // An empty path would otherwise resolve to the current directory and be reported as present.
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    QFileInfo info(clean);
    // An existing folder is accepted as it is; its mode is neither checked nor changed.
    if (info.isDir())
        return true;
    // Create each missing component ourselves, so only the folders made here get 0700.
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        // EEXIST is expected for the parents already there, and also covers another process
        // creating the same folder in between.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // EEXIST also arises when a plain file has the name, so the result is tested again. A new
    // QFileInfo is used because the earlier one may hold cached file data.
    return QFileInfo(clean).isDir();
}

} // namespace Paths
