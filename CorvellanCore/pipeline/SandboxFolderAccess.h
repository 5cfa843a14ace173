#pragma once

#include "foundation/HookSlot.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class LogManager;
class UserDefaults;

// Write access to the folders the pipeline writes into. When a rename or a sidecar write was
// refused, the writer asks ensureWriteAccess() for the file's folder and tries once more when it
// says yes. A folder counts as accessible when it exists and may be written into; access that was
// granted once is remembered under "sandboxFolderBookmarks" (folder key -> bookmark data), so later
// runs use it without asking. Without a usable remembered grant the user is asked through the
// folder panel hook, which shows the folder in question.
//
// The state lives on the GUI thread; ensureWriteAccess() may be called from any thread and waits
// for the GUI thread.
class SandboxFolderAccess {
public:
    static SandboxFolderAccess& shared();
    SandboxFolderAccess(LogManager& log, UserDefaults& defaults);

    static constexpr const char* bookmarksKey = "sandboxFolderBookmarks";

    // True when access to the folder is active afterwards. Never throws.
    bool ensureWriteAccess(const QString& folder);

    // The folder panel of the host: shown with the folder it starts in, the message and the title
    // of its confirm button; returns the folder the user confirmed, or nothing when cancelled.
    using FolderPanel = std::function<std::optional<QString>(const QString& folder, const QString& message,
                                                             const QString& confirmTitle)>;
    static inline HookSlot<FolderPanel> folderPanel;

    // Points the pipeline's and the sidecar writer's access requests at this object.
    void installAsAccessRequest();

    // The key of a folder: its standardised path.
    static QString key(const QString& folder);

private:
    bool ensureOnGuiThread(const QString& folder);
    bool requestAccessViaPanel(const QString& folder);

    LogManager& m_log;
    UserDefaults& m_defaults;
    QSet<QString> m_activeFolders;
};
