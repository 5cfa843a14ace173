// Projects ("knowledge stores"): their rows and parent links live in the main database only,
// also for vault projects, so every operation here runs on the main connection.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

#include <sqlite3.h>

#include <cmath>

namespace {

const char* const projectColumns =
    "SELECT id, name, created_at, custom_prompt, copy_documents, icon, color, custom_icon, sync_enabled, is_vault, "
    "cloud_owner, analysis_budget, version_default, vault_biometrics, vault_autolock_minutes, share_info, "
    "neighbor_chars, top_k, min_similarity, folder_bookmark, api_log, search_hint, can_be_parent, archived "
    "FROM projects ORDER BY created_at";

KBProject readProject(const KBStatement& st)
{
    KBProject p;
    p.id = st.text(0);
    p.name = st.text(1);
    p.createdAt = st.date(2);
    p.customPrompt = st.optionalText(3);
    p.copyDocuments = st.flag(4);
    p.icon = st.optionalText(5);
    p.colorHex = st.optionalText(6);
    p.customIconData = st.blob(7);
    p.syncEnabled = st.flag(8);
    p.isVault = st.flag(9);
    p.cloudOwnerName = st.optionalText(10);
    p.analysisBudget = st.optionalInt64(11);
    p.versionDefault = st.optionalText(12);
    p.vaultBiometricsEnabled = st.flag(13);
    p.vaultAutoLockMinutes = st.optionalInt64(14);
    p.shareInfoJSON = st.optionalText(15);
    p.neighborContextChars = st.optionalInt64(16);
    p.topK = st.optionalInt64(17);
    p.minSimilarity = st.optionalReal(18);
    p.folderBookmark = st.blob(19);
    p.apiLogEnabled = st.flag(20);
    p.searchHint = st.optionalText(21);
    p.canBeParent = st.flag(22);
    p.archived = st.flag(23);
    return p;
}

// Trimmed of white space and line breaks; absent when nothing is left.
std::optional<QString> trimmedOrAbsent(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString t = Unicode::trimmed(*text);
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

} // namespace

QList<KBProject> KnowledgeBaseStore::listProjectsOnMain()
{
    return on(Connection::main(), [&] {
        QList<KBProject> projects;
        KBStatement st = prepare(projectColumns);
        while (st.nextRow())
            projects.append(readProject(st));
        return projects;
    });
}

QList<KBProject> KnowledgeBaseStore::listProjects()
{
    auto guard = lock();
    openIfNeeded();
    return listProjectsOnMain();
}

std::optional<KBProject> KnowledgeBaseStore::project(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    for (const KBProject& p : listProjectsOnMain())
        if (p.id == id)
            return p;
    return std::nullopt;
}

std::optional<QString> KnowledgeBaseStore::projectVersionDefault(const QString& id)
{
    auto guard = lock();
    const auto p = project(id);
    return p ? p->versionDefault : std::nullopt;
}

QList<KBProject> KnowledgeBaseStore::parentCandidates()
{
    auto guard = lock();
    openIfNeeded();
    QList<KBProject> candidates;
    for (const KBProject& p : listProjectsOnMain())
        if (p.canBeParent)
            candidates.append(p);
    return candidates;
}

QString KnowledgeBaseStore::defaultProjectId()
{
    auto guard = lock();
    openIfNeeded();
    const QList<KBProject> projects = listProjectsOnMain();
    if (!projects.isEmpty())
        return projects.first().id;
    const QString id = newId();
    createProject(id, MessageFormat::localized("My First Project"));
    return id;
}

void KnowledgeBaseStore::createProject(const QString& id, const QString& name)
{
    auto guard = lock();
    openIfNeeded();
    on(Connection::main(), [&] {
        KBStatement st = prepare("INSERT INTO projects (id, name, created_at) VALUES (?, ?, ?)");
        st.bindText(1, id);
        st.bindText(2, name);
        st.bindDate(3, Date::now());
        stepDone(st);
    });
}

void KnowledgeBaseStore::upsertProject(const QString& id, const QString& name, Date createdAt, const std::optional<QString>& owner)
{
    auto guard = lock();
    openIfNeeded();
    on(Connection::main(), [&] {
        KBStatement st = prepare("INSERT INTO projects (id, name, created_at, sync_enabled, cloud_owner) VALUES (?, ?, ?, 1, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET name = excluded.name, sync_enabled = 1, "
                                 "cloud_owner = excluded.cloud_owner");
        st.bindText(1, id);
        st.bindText(2, name);
        st.bindDate(3, createdAt);
        st.bindOptionalText(4, owner);
        stepDone(st);
    });
}

void KnowledgeBaseStore::updateProjectColumn(const QString& id, const char* assignments, const std::function<void(KBStatement&)>& bind)
{
    auto guard = lock();
    openIfNeeded();
    on(Connection::main(), [&] {
        KBStatement st = prepare(QStringLiteral("UPDATE projects SET ") + QLatin1String(assignments) + QStringLiteral(" WHERE id = ?"));
        if (bind)
            bind(st);
        // The id is always the last parameter.
        st.bindText(sqlite3_bind_parameter_count(st.get()), id);
        stepDone(st);
    });
}

void KnowledgeBaseStore::renameProject(const QString& id, const QString& name)
{
    updateProjectColumn(id, "name = ?", [&](KBStatement& st) { st.bindText(1, name); });
}

void KnowledgeBaseStore::setProjectSyncEnabled(const QString& id, bool enabled)
{
    updateProjectColumn(id, "sync_enabled = ?", [&](KBStatement& st) { st.bindFlag(1, enabled); });
}

void KnowledgeBaseStore::markProjectLocal(const QString& id)
{
    updateProjectColumn(id, "cloud_owner = NULL, sync_enabled = 0", nullptr);
}

void KnowledgeBaseStore::setProjectAppearance(const QString& id, const std::optional<QString>& icon,
                                              const std::optional<QString>& colorHex, const std::optional<QByteArray>& customIcon)
{
    updateProjectColumn(id, "icon = ?, color = ?, custom_icon = ?", [&](KBStatement& st) {
        st.bindOptionalText(1, icon);
        st.bindOptionalText(2, colorHex);
        st.bindOptionalBlob(3, customIcon);
    });
}

void KnowledgeBaseStore::setProjectCopyDocuments(const QString& id, bool enabled)
{
    updateProjectColumn(id, "copy_documents = ?", [&](KBStatement& st) { st.bindFlag(1, enabled); });
}

void KnowledgeBaseStore::setProjectArchived(const QString& id, bool archived)
{
    updateProjectColumn(id, "archived = ?", [&](KBStatement& st) { st.bindFlag(1, archived); });
}

void KnowledgeBaseStore::setProjectAPILogEnabled(const QString& id, bool enabled)
{
    updateProjectColumn(id, "api_log = ?", [&](KBStatement& st) { st.bindFlag(1, enabled); });
}

void KnowledgeBaseStore::setProjectOptionalInt(const QString& id, const char* column, std::optional<qint64> value)
{
    // The column name is one of the store's own constants, never a caller's text.
    const QByteArray assignment = QByteArray(column) + " = ?";
    updateProjectColumn(id, assignment.constData(), [&](KBStatement& st) { st.bindOptionalInt64(1, value); });
}

void KnowledgeBaseStore::setProjectNeighborContextChars(const QString& id, std::optional<qint64> chars)
{
    if (chars)
        chars = std::clamp<qint64>(*chars, 0, 2000);
    setProjectOptionalInt(id, "neighbor_chars", chars);
}

void KnowledgeBaseStore::setProjectTopK(const QString& id, std::optional<qint64> topK)
{
    if (topK)
        topK = std::clamp<qint64>(*topK, 1, 20);
    setProjectOptionalInt(id, "top_k", topK);
}

void KnowledgeBaseStore::setProjectMinSimilarity(const QString& id, std::optional<double> minSimilarity)
{
    if (minSimilarity)
        minSimilarity = std::isnan(*minSimilarity) ? 0.0 : std::clamp(*minSimilarity, 0.0, 1.0);
    updateProjectColumn(id, "min_similarity = ?", [&](KBStatement& st) { st.bindOptionalDouble(1, minSimilarity); });
}

void KnowledgeBaseStore::setProjectFolderBookmark(const QString& id, const std::optional<QByteArray>& bookmark)
{
    auto guard = lock();
    updateProjectColumn(id, "folder_bookmark = ?", [&](KBStatement& st) { st.bindOptionalBlob(1, bookmark); });
    const int changed = sqlite3_changes(m_db);
    if (changed == 0)
        throw KBStoreError::rowNotFound(QStringLiteral("knowledge store ") + id);
}

void KnowledgeBaseStore::setProjectVersionDefault(const QString& id, const std::optional<QString>& choice)
{
    updateProjectColumn(id, "version_default = ?", [&](KBStatement& st) { st.bindOptionalText(1, choice); });
}

void KnowledgeBaseStore::setProjectAnalysisBudget(const QString& id, std::optional<qint64> budget)
{
    updateProjectColumn(id, "analysis_budget = ?", [&](KBStatement& st) { st.bindOptionalInt64(1, budget); });
}

void KnowledgeBaseStore::setProjectSearchHint(const QString& id, const std::optional<QString>& hint)
{
    const auto value = trimmedOrAbsent(hint);
    updateProjectColumn(id, "search_hint = ?", [&](KBStatement& st) { st.bindOptionalText(1, value); });
}

void KnowledgeBaseStore::setProjectCustomPrompt(const QString& id, const std::optional<QString>& prompt)
{
    const auto value = trimmedOrAbsent(prompt);
    updateProjectColumn(id, "custom_prompt = ?", [&](KBStatement& st) { st.bindOptionalText(1, value); });
}

void KnowledgeBaseStore::setProjectVaultDeviceSettings(const QString& id, bool biometrics, std::optional<qint64> autoLockMinutes)
{
    updateProjectColumn(id, "vault_biometrics = ?, vault_autolock_minutes = ?", [&](KBStatement& st) {
        st.bindFlag(1, biometrics);
        st.bindOptionalInt64(2, autoLockMinutes);
    });
}

void KnowledgeBaseStore::setProjectShareInfo(const QString& id, const std::optional<QString>& json)
{
    updateProjectColumn(id, "share_info = ?", [&](KBStatement& st) { st.bindOptionalText(1, json); });
}

// ---- Parent projects ------------------------------------------------------------------------------

std::optional<bool> KnowledgeBaseStore::canBeParentFlag(const QString& projectId)
{
    KBStatement st = prepare("SELECT can_be_parent FROM projects WHERE id = ?");
    st.bindText(1, projectId);
    if (!st.nextRow())
        return std::nullopt;
    return st.flag(0);
}

void KnowledgeBaseStore::setProjectCanBeParent(const QString& id, bool enabled)
{
    auto guard = lock();
    updateProjectColumn(id, "can_be_parent = ?", [&](KBStatement& st) { st.bindFlag(1, enabled); });
    if (!enabled)
        return;
    // A parent has no parents of its own: the relation stays one level deep and free of cycles.
    on(Connection::main(), [&] {
        KBStatement st = prepare("DELETE FROM kb_project_parents WHERE project_id = ?");
        st.bindText(1, id);
        stepDone(st);
    });
}

void KnowledgeBaseStore::setParentProjectIds(const QStringList& parentIds, const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    on(Connection::main(), [&] {
        const bool ownFlag = canBeParentFlag(projectId).value_or(false);
        {
            KBStatement st = prepare("DELETE FROM kb_project_parents WHERE project_id = ?");
            st.bindText(1, projectId);
            stepDone(st);
        }
        if (ownFlag)
            return;
        qint64 position = 0;
        for (const QString& parentId : parentIds) {
            if (parentId == projectId || !canBeParentFlag(parentId).value_or(false))
                continue;
            KBStatement st = prepare("INSERT OR REPLACE INTO kb_project_parents (project_id, parent_id, position) VALUES (?, ?, ?)");
            st.bindText(1, projectId);
            st.bindText(2, parentId);
            st.bindInt64(3, position++);
            stepDone(st);
        }
    });
}

QStringList KnowledgeBaseStore::parentProjectIds(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return on(Connection::main(), [&] {
        QStringList parents;
        KBStatement st = prepare("SELECT parent_id FROM kb_project_parents WHERE project_id = ? ORDER BY position, parent_id");
        st.bindText(1, projectId);
        while (st.nextRow())
            parents.append(st.text(0));
        return parents;
    });
}

QHash<QString, QStringList> KnowledgeBaseStore::allParentProjectIds()
{
    auto guard = lock();
    openIfNeeded();
    return on(Connection::main(), [&] {
        QHash<QString, QStringList> parents;
        KBStatement st = prepare("SELECT project_id, parent_id FROM kb_project_parents ORDER BY project_id, position, parent_id");
        while (st.nextRow())
            parents[st.text(0)].append(st.text(1));
        return parents;
    });
}

QStringList KnowledgeBaseStore::searchScope(const QString& projectId)
{
    auto guard = lock();
    QStringList scope { projectId };
    scope += parentProjectIds(projectId);
    return scope;
}

// ---- Deleting ------------------------------------------------------------------------------------------

void KnowledgeBaseStore::deleteProject(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    static const char* const statements[] = {
        "DELETE FROM kb_fts WHERE rowid IN (SELECT c.id FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id WHERE d.project_id = ?)",
        "DELETE FROM kb_chunks WHERE doc_id IN (SELECT id FROM kb_documents WHERE project_id = ?)",
        "DELETE FROM kb_version_chunks WHERE version_id IN (SELECT v.id FROM kb_document_versions v "
        "JOIN kb_documents d ON d.id = v.doc_id WHERE d.project_id = ?)",
        "DELETE FROM kb_document_versions WHERE doc_id IN (SELECT id FROM kb_documents WHERE project_id = ?)",
        "DELETE FROM kb_document_fields WHERE doc_id IN (SELECT id FROM kb_documents WHERE project_id = ?)",
        "DELETE FROM document_tags WHERE doc_id IN (SELECT id FROM kb_documents WHERE project_id = ?)",
        "DELETE FROM document_notes WHERE doc_id IN (SELECT id FROM kb_documents WHERE project_id = ?)",
        "DELETE FROM document_annotations WHERE doc_id IN (SELECT id FROM kb_documents WHERE project_id = ?)",
        "DELETE FROM document_deadlines WHERE doc_id IN (SELECT id FROM kb_documents WHERE project_id = ?)",
        "DELETE FROM kb_documents WHERE project_id = ?",
        "DELETE FROM kb_folders WHERE project_id = ?",
        "DELETE FROM kb_smart_searches WHERE project_id = ?",
        "DELETE FROM kb_project_fields WHERE project_id = ?",
        "DELETE FROM kb_todo_tags WHERE todo_id IN (SELECT id FROM kb_todos WHERE project_id = ?)",
        "DELETE FROM kb_todos WHERE project_id = ?",
        "DELETE FROM kb_todo_lists WHERE project_id = ?",
        "DELETE FROM kb_draft_sections WHERE draft_id IN (SELECT id FROM kb_drafts WHERE project_id = ?)",
        "DELETE FROM kb_draft_turns WHERE draft_id IN (SELECT id FROM kb_drafts WHERE project_id = ?)",
        "DELETE FROM kb_draft_fields WHERE draft_id IN (SELECT id FROM kb_drafts WHERE project_id = ?)",
        "DELETE FROM kb_drafts WHERE project_id = ?",
        "DELETE FROM kb_doc_templates WHERE project_id = ?",
        "DELETE FROM kb_project_parents WHERE project_id = ? OR parent_id = ?",
        "DELETE FROM chat_messages WHERE session_id IN (SELECT id FROM chat_sessions WHERE project_id = ?)",
        "DELETE FROM chat_sessions WHERE project_id = ?",
        "DELETE FROM projects WHERE id = ?",
    };
    on(Connection::main(), [&] {
        inTransaction([&] {
            for (const char* sql : statements) {
                KBStatement st = prepare(sql);
                for (int i = 1, n = sqlite3_bind_parameter_count(st.get()); i <= n; ++i)
                    st.bindText(i, id);
                stepDone(st);
            }
        });
    });
    if (m_vaultProjectIds.remove(id))
        removeVaultDatabaseFile(id);
    dropEmbeddingCache();
}
