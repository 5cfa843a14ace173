/*
 * Follows the parent links of a flat folder list, downwards to collect a subtree and upwards to
 * gather inherited tags. Each step searches the list from its start.
 */
#include "knowledge/KBFolder.h"

#include <algorithm>

namespace {

void walk(const QString& id, const QList<KBFolder>& folders, QStringList& result, QSet<QString>& seen)
{
    result.append(id);
    seen.insert(id);
    for (const KBFolder& folder : folders) {
        if (folder.parentId != id || seen.contains(folder.id))
            continue;
        walk(folder.id, folders, result, seen);
    }
}

} // namespace

QStringList KBFolder::subtree(const QString& id, const QList<KBFolder>& folders)
{
    QStringList result;
    QSet<QString> seen;
    // The starting id is put in the result even when no folder in the list has it.
    walk(id, folders, result, seen);
    return result;
}

QSet<QString> KBFolder::inheritedTagIds(const std::optional<QString>& folderId, const QList<KBFolder>& folders)
{
    QSet<QString> tags;
    QSet<QString> seen;
    std::optional<QString> current = folderId;
    while (current && !seen.contains(*current)) {
        seen.insert(*current);
        const auto it = std::find_if(folders.begin(), folders.end(), [&](const KBFolder& f) { return f.id == *current; });
        // A parent id that is not in the list ends the climb, and the tags gathered so far are
        // kept.
        if (it == folders.end())
            break;
        for (const QString& tag : it->tagIds)
            tags.insert(tag);
        current = it->parentId;
    }
    return tags;
}
