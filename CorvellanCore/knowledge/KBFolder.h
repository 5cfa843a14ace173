#pragma once

#include "foundation/Date.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// One folder of a project's tree. Documents filed in it (kb_documents.folder_id) inherit its tags
// and those of every folder above it; the inheritance is written into their tag rows.
struct KBFolder {
    QString id;
    QString projectId;
    std::optional<QString> parentId;
    QString name;
    Date createdAt;
    std::optional<QString> icon;
    std::optional<QString> colorHex;
    QStringList tagIds;
    std::optional<QString> notes;

    bool operator==(const KBFolder&) const = default;

    // The id followed by its descendants among the folders, depth first, parents before
    // children, children in list order. A folder already walked is not walked again, so parent
    // links that form a cycle end the walk.
    static QStringList subtree(const QString& id, const QList<KBFolder>& folders);
    // The tags of the folder and of all its ancestors; a cycle ends the walk.
    static QSet<QString> inheritedTagIds(const std::optional<QString>& folderId, const QList<KBFolder>& folders);
};

// The folders and documents a folder operation touched or would touch.
struct KBFolderChange {
    QStringList folderIds;
    QStringList documentIds;

    bool operator==(const KBFolderChange&) const = default;
};
