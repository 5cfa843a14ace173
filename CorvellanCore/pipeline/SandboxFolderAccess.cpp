#include "pipeline/SandboxFolderAccess.h"

#include "fields/SidecarWriter.h"
#include "foundation/CoreIdentity.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/UserDefaults.h"
#include "pipeline/FileProcessor.h"
#include "pipeline/FolderBookmark.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QVariantMap>

using MessageFormat::localizedFormat;

namespace {

QString lastComponent(const QString& folder)
{
    const QString name = QFileInfo(FolderBookmark::standardized(folder)).fileName();
    return name.isEmpty() ? folder : name;
}

// The saved grants: folder key -> bookmark data; empty when the stored value is anything else.
QMap<QString, QByteArray> savedBookmarks(const UserDefaults& defaults)
{
    QMap<QString, QByteArray> saved;
    const std::optional<QVariantMap> stored = defaults.dictionary(QLatin1String(SandboxFolderAccess::bookmarksKey));
    if (!stored)
        return saved;
    for (auto it = stored->begin(); it != stored->end(); ++it) {
        if (it.value().typeId() != QMetaType::QByteArray)
            return {};
        saved.insert(it.key(), it.value().toByteArray());
    }
    return saved;
}

} // namespace

SandboxFolderAccess& SandboxFolderAccess::shared()
{
    static SandboxFolderAccess* instance = new SandboxFolderAccess(LogManager::shared(), UserDefaults::standard());
    return *instance;
}

SandboxFolderAccess::SandboxFolderAccess(LogManager& log, UserDefaults& defaults) : m_log(log), m_defaults(defaults) {}

QString SandboxFolderAccess::key(const QString& folder) { return FolderBookmark::standardized(folder); }

void SandboxFolderAccess::installAsAccessRequest()
{
    FileProcessor::folderAccessRequest.set([this](const QString& folder) { return ensureWriteAccess(folder); });
    SidecarWriter::writeAccessRequest.set([this](const QString& folder) { return ensureWriteAccess(folder); });
}

bool SandboxFolderAccess::ensureWriteAccess(const QString& folder)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return ensureOnGuiThread(folder);
    bool granted = false;
    QMetaObject::invokeMethod(app, [&] { granted = ensureOnGuiThread(folder); }, Qt::BlockingQueuedConnection);
    return granted;
}

bool SandboxFolderAccess::ensureOnGuiThread(const QString& folder)
{
    const QString folderKey = key(folder);
    if (m_activeFolders.contains(folderKey))
        return true;
    const QMap<QString, QByteArray> saved = savedBookmarks(m_defaults);
    if (const auto entry = saved.constFind(folderKey); entry != saved.constEnd()) {
        // A stale grant is used as long as it resolves; it is not renewed here.
        const std::optional<FolderBookmark::Resolved> resolved = FolderBookmark::resolve(entry.value());
        if (resolved && FolderBookmark::canWrite(resolved->path)) {
            m_activeFolders.insert(folderKey);
            m_log.log(LogText::localizedFormat("Used saved folder access for \"%@\".", lastComponent(folder)), LogLevel::success);
            return true;
        }
    }
    return requestAccessViaPanel(folder);
}

bool SandboxFolderAccess::requestAccessViaPanel(const QString& folder)
{
    m_log.log(LogText::localizedFormat("Access to folder \"%@\" required – showing picker dialog …", lastComponent(folder)),
              LogLevel::warning);
    const QString message = localizedFormat(
        "%@ needs write access to this folder to rename the file. Please confirm with \"Open\".",
        CoreIdentity::displayName());
    const QString confirm = MessageFormat::localized("Allow Access");
    std::optional<QString> chosen;
    if (const auto panel = folderPanel.get())
        chosen = (*panel)(key(folder), message, confirm);
    if (!chosen || chosen->isEmpty()) {
        m_log.log(LogText::localizedFormat("Folder access for \"%@\" was denied or cancelled.", lastComponent(folder)),
                  LogLevel::error);
        return false;
    }
    if (!FolderBookmark::canWrite(*chosen)) {
        m_log.log(LogText::localizedFormat("Access to \"%@\" could not be activated.", lastComponent(*chosen)), LogLevel::error);
        return false;
    }
    // The grant is remembered under the requested folder's key, whichever folder was confirmed.
    const QString folderKey = key(folder);
    m_activeFolders.insert(folderKey);
    if (const std::optional<QByteArray> bookmark = FolderBookmark::create(*chosen)) {
        QVariantMap stored;
        const QMap<QString, QByteArray> saved = savedBookmarks(m_defaults);
        for (auto it = saved.begin(); it != saved.end(); ++it)
            stored.insert(it.key(), it.value());
        stored.insert(folderKey, *bookmark);
        m_defaults.setDictionary(QLatin1String(bookmarksKey), stored);
    }
    m_log.log(LogText::localizedFormat("Access to \"%@\" granted and saved for future runs.", lastComponent(folder)),
              LogLevel::success);
    return true;
}
