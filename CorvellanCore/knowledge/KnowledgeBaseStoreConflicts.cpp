// The decisions around a file whose name a knowledge store already holds: the project's default
// answer, the stored document it clashes with, and the versions to switch between. They only
// read, each under the store's lock, so that one call sees one state of the databases.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/Text.h"

VersionConflictChoice KnowledgeBaseStore::defaultConflictChoice(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    const std::optional<KBProject> found = project(projectId);
    if (!found || !found->versionDefault)
        return VersionConflictChoice::replace;
    return versionConflictChoiceFromRawValue(*found->versionDefault).value_or(VersionConflictChoice::replace);
}

std::optional<KBDocument> KnowledgeBaseStore::nameCollision(const QString& projectId, const QString& filename)
{
    auto guard = lock();
    openIfNeeded();
    // Newest added first; a closed vault lists nothing.
    for (const KBDocument& d : listDocuments(projectId, KBSourceType::document))
        if ((!d.sourceURL || d.sourceURL->isEmpty()) && Unicode::canonicallyEqual(d.filename, filename))
            return d;
    return std::nullopt;
}

std::optional<KnowledgeBaseStore::ActiveVersionAdoption> KnowledgeBaseStore::activeVersionAdoption(const QString& docId,
                                                                                                  const QString& versionId)
{
    auto guard = lock();
    openIfNeeded();
    const QList<KBDocumentVersion> list = versions(docId);   // newest first
    const auto target = std::find_if(list.begin(), list.end(), [&](const KBDocumentVersion& v) { return v.id == versionId; });
    if (target == list.end() || target->isActive)
        return std::nullopt;
    const auto active = std::find_if(list.begin(), list.end(), [](const KBDocumentVersion& v) { return v.isActive; });
    return ActiveVersionAdoption { *target, active == list.end() ? std::nullopt : std::optional<KBDocumentVersion>(*active) };
}
