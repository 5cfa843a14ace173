// Folders of a project's tree, folder tags handed down to the documents filed below them, and
// duplicating a document.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/JsonValues.h"
#include "foundation/Text.h"
#include "foundation/Stichwortform.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

namespace {

QString encodeTagIds(const QStringList& ids)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(ids)).toJson(QJsonDocument::Compact));
}

QStringList decodeTagIds(const std::optional<QString>& text)
{
    if (!text)
        return {};
    const QJsonDocument document = JsonValues::read(text->toUtf8());
    if (!document.isArray())
        return {};
    QStringList ids;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString())
            return {};
        ids.append(value.toString());
    }
    return ids;
}

} // namespace

QList<KBFolder> KnowledgeBaseStore::listFoldersHere(const QString& projectId)
{
    QList<KBFolder> folders;
    KBStatement st = prepare("SELECT id, parent_id, name, created_at, icon, color, tags, notes FROM kb_folders WHERE project_id = ? "
                             "ORDER BY created_at");
    st.bindText(1, projectId);
    while (st.nextRow()) {
        folders.append(KBFolder { st.text(0), projectId, st.optionalText(1), st.text(2), Date::fromTimeIntervalSince1970(st.real(3)),
                                  st.optionalText(4), st.optionalText(5), decodeTagIds(st.optionalText(6)), st.optionalText(7) });
    }
    return folders;
}

QList<KBFolder> KnowledgeBaseStore::listFolders(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] { return listFoldersHere(projectId); });
}

void KnowledgeBaseStore::writeFolder(const KBFolder& folder)
{
    KBStatement st = prepare("INSERT INTO kb_folders (id, project_id, parent_id, name, created_at, icon, color, tags, notes) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                             "ON CONFLICT(id) DO UPDATE SET name = excluded.name, parent_id = excluded.parent_id, icon = excluded.icon, "
                             "color = excluded.color, tags = excluded.tags, notes = excluded.notes");
    st.bindText(1, folder.id);
    st.bindText(2, folder.projectId);
    st.bindOptionalText(3, folder.parentId);
    st.bindText(4, folder.name);
    st.bindDouble(5, folder.createdAt.timeIntervalSince1970());
    st.bindOptionalText(6, folder.icon);
    st.bindOptionalText(7, folder.colorHex);
    st.bindText(8, encodeTagIds(folder.tagIds));
    st.bindOptionalText(9, folder.notes && !folder.notes->isEmpty() ? folder.notes : std::nullopt);
    stepDone(st);
}

KBFolder KnowledgeBaseStore::createFolder(const QString& projectId, const std::optional<QString>& parentId, const QString& name,
                                          const QString& id, Date createdAt, const std::optional<QString>& icon,
                                          const std::optional<QString>& colorHex, const QStringList& tagIds,
                                          const std::optional<QString>& notes)
{
    auto guard = lock();
    openIfNeeded();
    const KBFolder folder { id, projectId, parentId, name, createdAt, icon, colorHex, tagIds, notes };
    writeProject(projectId, [&] { writeFolder(folder); });
    return folder;
}

void KnowledgeBaseStore::renameFolder(const QString& id, const QString& projectId, const QString& name)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        KBStatement st = prepare("UPDATE kb_folders SET name = ? WHERE id = ?");
        st.bindText(1, name);
        st.bindText(2, id);
        stepDone(st);
    });
}

void KnowledgeBaseStore::setFolderNotes(const QString& folderId, const QString& projectId, const std::optional<QString>& notes)
{
    auto guard = lock();
    openIfNeeded();
    const QList<KBFolder> folders = scoped(projectId, [&] { return listFoldersHere(projectId); });
    for (KBFolder folder : folders) {
        if (folder.id != folderId)
            continue;
        const QString trimmed = notes ? Unicode::trimmed(*notes) : QString();
        folder.notes = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
        writeProject(projectId, [&] { writeFolder(folder); });
        return;
    }
}

KBFolderChange KnowledgeBaseStore::setFolderTag(const QString& tagId, const QString& folderId, const QString& projectId, bool assigned)
{
    auto guard = lock();
    openIfNeeded();
    const QList<KBFolder> folders = scoped(projectId, [&] { return listFoldersHere(projectId); });
    KBFolderChange change;
    change.folderIds = KBFolder::subtree(folderId, folders);
    const QSet<QString> inTree(change.folderIds.begin(), change.folderIds.end());
    for (const QString& id : change.folderIds) {
        const auto it = std::find_if(folders.begin(), folders.end(), [&](const KBFolder& f) { return f.id == id; });
        if (it == folders.end())
            continue;
        KBFolder folder = *it;
        if (assigned) {
            if (!folder.tagIds.contains(tagId))
                folder.tagIds.append(tagId);
        } else {
            folder.tagIds.removeAll(tagId);
        }
        writeProject(projectId, [&] { writeFolder(folder); });
    }
    for (const KBDocument& document : listDocuments(projectId))
        if (document.folderId && inTree.contains(*document.folderId))
            change.documentIds.append(document.id);
    for (const QString& docId : change.documentIds)
        setTag(docId, tagId, assigned);
    return change;
}

QSet<QString> KnowledgeBaseStore::inheritedTagIds(const std::optional<QString>& folderId, const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return KBFolder::inheritedTagIds(folderId, scoped(projectId, [&] { return listFoldersHere(projectId); }));
}

KBFolderChange KnowledgeBaseStore::folderDeletionPlan(const QString& folderId, const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    const QStringList subtree = KBFolder::subtree(folderId, scoped(projectId, [&] { return listFoldersHere(projectId); }));
    const QSet<QString> inTree(subtree.begin(), subtree.end());
    KBFolderChange plan;
    plan.folderIds = QStringList(subtree.rbegin(), subtree.rend());
    for (const KBDocument& document : listDocuments(projectId))
        if (document.folderId && inTree.contains(*document.folderId))
            plan.documentIds.append(document.id);
    return plan;
}

void KnowledgeBaseStore::deleteFolder(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    on(locate("kb_folders", "id", id).value_or(Connection::main()), [&] {
        std::optional<QString> parent;
        {
            KBStatement st = prepare("SELECT parent_id FROM kb_folders WHERE id = ?");
            st.bindText(1, id);
            if (st.nextRow())
                parent = st.optionalText(0);
        }
        for (const char* sql : { "UPDATE kb_documents SET folder_id = ? WHERE folder_id = ?", "UPDATE kb_folders SET parent_id = ? WHERE parent_id = ?" }) {
            KBStatement st = prepare(sql);
            st.bindOptionalText(1, parent);
            st.bindText(2, id);
            stepDone(st);
        }
        KBStatement st = prepare("DELETE FROM kb_folders WHERE id = ?");
        st.bindText(1, id);
        stepDone(st);
    });
}

void KnowledgeBaseStore::deleteFolders(const QStringList& ids)
{
    auto guard = lock();
    for (const QString& id : ids)
        deleteFolder(id);
}

void KnowledgeBaseStore::setDocumentFolder(const QString& docId, const std::optional<QString>& folderId)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(docId, [&] {
        KBStatement st = prepare("UPDATE kb_documents SET folder_id = ? WHERE id = ?");
        st.bindOptionalText(1, folderId);
        st.bindText(2, docId);
        stepDone(st);
    });
}

void KnowledgeBaseStore::moveDocumentToFolder(const QString& docId, const std::optional<QString>& toFolder, const QString& projectId)
{
    auto guard = lock();
    setDocumentFolder(docId, toFolder);
    for (const QString& tagId : inheritedTagIds(toFolder, projectId))
        setTag(docId, tagId, true);
}

std::optional<QString> KnowledgeBaseStore::duplicateDocument(const QString& id, const std::optional<QString>& toFolder,
                                                             const std::optional<QString>& newName)
{
    auto guard = lock();
    openIfNeeded();
    const auto connection = locate("kb_documents", "id", id);
    if (!connection)
        return std::nullopt;
    const std::optional<QString> copyId = on(*connection, [&]() -> std::optional<QString> {
        const auto source = documentInfoRaw(id);
        if (!source)
            return std::nullopt;
        const QString newId = KnowledgeBaseStore::newId();
        const QString filename = newName.value_or(source->filename);
        const QString title = Stichwortform::fuerIndex(deletingPathExtension(filename));
        // One transaction: a copy cut short would be a document with only part of its chunks.
        inTransaction([&] {
            {
                KBStatement st = prepare("INSERT INTO kb_documents (id, filename, added_at, folder_id, project_id, source_type, byte_size, "
                                         "embedding_model, chunk_count, content_hash, source_url) "
                                         "SELECT ?, ?, ?, ?, project_id, source_type, byte_size, embedding_model, chunk_count, content_hash, "
                                         "source_url FROM kb_documents WHERE id = ?");
                st.bindText(1, newId);
                st.bindText(2, filename);
                st.bindDouble(3, Date::now().timeIntervalSince1970());
                st.bindOptionalText(4, toFolder);
                st.bindText(5, id);
                stepDone(st);
            }
            KBStatement chunks = prepare("SELECT seq, page, text, embedding, embedding_dim FROM kb_chunks WHERE doc_id = ? ORDER BY seq");
            chunks.bindText(1, id);
            KBStatement insert = prepare("INSERT INTO kb_chunks (doc_id, seq, page, text, embedding, embedding_dim) VALUES (?, ?, ?, ?, ?, ?)");
            KBStatement keyword = prepare("INSERT INTO kb_fts (rowid, title, text) VALUES (?, ?, ?)");
            while (chunks.nextRow()) {
                insert.reset();
                insert.bindText(1, newId);
                insert.bindInt64(2, chunks.int64(0));
                if (const auto page = chunks.optionalInt64(1))
                    insert.bindInt64(3, *page);
                else
                    insert.bindNull(3);
                const QString text = chunks.text(2);
                insert.bindText(4, text);
                insert.bindBlob(5, chunks.blob(3).value_or(QByteArray()));
                insert.bindInt64(6, chunks.int64(4));
                // Both statements run once per chunk, so they are stepped here, not finished.
                insert.run();
                keyword.reset();
                keyword.bindInt64(1, sqlite3_last_insert_rowid(handle()));
                keyword.bindText(2, title);
                keyword.bindText(3, Stichwortform::fuerIndex(text));
                keyword.run();
            }
        });
        return newId;
    });
    if (copyId)
        dropEmbeddingCache();
    return copyId;
}
