#pragma once

#include <QString>

// Where the system keeps its files on Linux. Every function reads the XDG environment at the
// moment of the call, so tests can point a process at temporary folders.
//   Application Support  -> $XDG_DATA_HOME (default ~/.local/share), one folder per product
//   app-group container  -> $XDG_DATA_HOME/<group id>
//   user defaults        -> $XDG_CONFIG_HOME/Quillmark/defaults.json
//   caches               -> $XDG_CACHE_HOME
namespace Paths {

QString homeFolder();
QString dataHome();
QString configHome();
QString cacheHome();
QString runtimeFolder();     // $XDG_RUNTIME_DIR, else the temporary folder
QString temporaryFolder();   // $TMPDIR, else /tmp

// The user's Application Support folder (the root, without a product folder).
QString applicationSupportRoot();
// The running product's folder under Application Support ("…/Quillmark").
QString applicationSupport();
// The folder of the user-defaults file ("$XDG_CONFIG_HOME/Quillmark").
QString configFolder();
// The app-group container shared by the maker's applications.
QString sharedContainer(const QString& groupId);

// Creates the folder and its missing parents; folders this call creates get mode 0700.
// Returns whether the folder exists afterwards.
bool ensurePrivateFolder(const QString& path);

} // namespace Paths

// The app-group container of one group identifier, e.g.
// SharedContainer("Q4K7M2ZP9X.group.com.veltane.aimodels").
class SharedContainer {
public:
    explicit SharedContainer(QString groupId) : m_groupId(std::move(groupId)) {}

    QString groupId() const { return m_groupId; }
    QString path() const { return Paths::sharedContainer(m_groupId); }
    QString filePath(const QString& relative) const { return path() + QLatin1Char('/') + relative; }
    // Creates the container (0700) when missing; false when it cannot be created.
    bool ensureExists() const { return Paths::ensurePrivateFolder(path()); }

private:
    QString m_groupId;
};
