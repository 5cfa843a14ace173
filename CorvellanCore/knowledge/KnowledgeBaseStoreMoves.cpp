// Moving documents and folders between projects. Between plain projects a document only changes
// its project; when a vault is on either side its rows are copied into the other file and then
// removed from their own.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/CoreLog.h"
#include "foundation/Text.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

KBStoreError lockedSide(const QString& projectId)
{
    return KBStoreError::sqlError(QStringLiteral("move between projects: vault ") + projectId + QStringLiteral(" is locked"));
}

} // namespace

QList<QPair<QString, QString>> KnowledgeBaseStore::mapFieldValues(const QString& docId, const QString& fromProject, const QString& toProject)
{
    const QList<KBFieldDef> source = listFieldDefs(fromProject);
    QList<KBFieldDef> target = listFieldDefs(toProject);
    const QHash<QString, QString> values = fieldValuesByDocument(fromProject).value(docId);
    QList<QPair<QString, QString>> mapping;
    for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
        const auto definition = std::find_if(source.begin(), source.end(), [&](const KBFieldDef& d) { return d.id == value.key(); });
        if (definition == source.end())
            continue;
        const auto match = std::find_if(target.begin(), target.end(),
                                        [&](const KBFieldDef& d) { return Unicode::equalsIgnoringCase(d.name, definition->name); });
        if (match != target.end()) {
            mapping.append({ match->id, value.value() });
            continue;
        }
        qint64 position = 0;
        for (const KBFieldDef& d : target)
            position = std::max(position, d.position + 1);
        const KBFieldDef created { newId(), toProject, definition->name, definition->type, position };
        upsertFieldDef(created);
        target.append(created);
        mapping.append({ created.id, value.value() });
    }
    return mapping;
}

void KnowledgeBaseStore::moveDocument(const QString& id, const QString& toProject, const std::optional<QString>& folderId,
                                      const QHash<QString, SecureBytes>& keys)
{
    auto guard = lock();
    openIfNeeded();
    const auto info = documentInfo(id);
    if (!info)
        return;
    if (info->projectId == toProject) {
        setDocumentFolder(id, folderId);
        return;
    }
    const auto sourceProject = project(info->projectId);
    const auto targetProject = project(toProject);
    const bool fromVault = sourceProject && sourceProject->isVault;
    const bool toVault = targetProject && targetProject->isVault;
    if (fromVault || toVault) {
        moveDocumentAcrossFiles(id, info->projectId, toProject, folderId, fromVault, toVault, keys);
        return;
    }
    const auto mapping = mapFieldValues(id, info->projectId, toProject);
    onDocumentOrMain(id, [&] {
        KBStatement st = prepare("UPDATE kb_documents SET project_id = ?, folder_id = ? WHERE id = ?");
        st.bindText(1, toProject);
        st.bindOptionalText(2, folderId);
        st.bindText(3, id);
        stepDone(st);
        KBStatement fields = prepare("DELETE FROM kb_document_fields WHERE doc_id = ?");
        fields.bindText(1, id);
        stepDone(fields);
    });
    for (const auto& [fieldId, value] : mapping)
        setFieldValue(id, toProject, fieldId, value);
    dropEmbeddingCache();
}

void KnowledgeBaseStore::moveDocumentAcrossFiles(const QString& id, const QString& from, const QString& to,
                                                 const std::optional<QString>& folderId, bool fromVault, bool toVault,
                                                 const QHash<QString, SecureBytes>& keys)
{
    for (const auto& [side, isVault] : { std::pair { from, fromVault }, std::pair { to, toVault } })
        if (isVault && (!m_vaultHandles.contains(side) || !keys.contains(side)))
            throw lockedSide(side);
    openIfNeeded();
    const auto mapping = mapFieldValues(id, from, to);
    const QString source = fromVault ? QStringLiteral("umzugvon") : QStringLiteral("main");
    const QString target = toVault ? QStringLiteral("umzugnach") : QStringLiteral("main");
    on(Connection::main(), [&] {
        if (fromVault)
            attachVaultFile(from, keys.value(from), "umzugvon");
        const auto detachAll = [&] {
            if (toVault)
                detachQuietly("umzugnach");
            if (fromVault)
                detachQuietly("umzugvon");
        };
        try {
            if (toVault)
                attachVaultFile(to, keys.value(to), "umzugnach");
        } catch (...) {
            detachAll();
            throw;
        }
        try {
            // In write-ahead-log mode a transaction over several files is atomic per file only,
            // so the target file commits first and the source file after it: a move cut short
            // in between leaves the document in both, never in neither (opening a vault removes
            // the main database's copy of a document the vault holds).
            inTransaction([&] {
                copyRows(documentTables(source, target), id, source, target);
                copyKeywordIndex(QStringLiteral("SELECT id FROM ") + source + QStringLiteral(".kb_chunks WHERE doc_id = ?1"), id, source, target);
                KBStatement st = prepare(QStringLiteral("UPDATE ") + target + QStringLiteral(".kb_documents SET project_id = ?, folder_id = ? WHERE id = ?"));
                st.bindText(1, to);
                st.bindOptionalText(2, folderId);
                st.bindText(3, id);
                stepDone(st);
                KBStatement fields = prepare(QStringLiteral("DELETE FROM ") + target + QStringLiteral(".kb_document_fields WHERE doc_id = ?"));
                fields.bindText(1, id);
                stepDone(fields);
            });
            try {
                inTransaction([&] { deleteDocumentRows(source, id); });
            } catch (...) {
                // The source could not let go: the target's copy goes again, so one copy stays.
                try {
                    inTransaction([&] { deleteDocumentRows(target, id); });
                } catch (const KBStoreError&) {
                }
                throw;
            }
        } catch (...) {
            detachAll();
            throw;
        }
        detachAll();
    });
    if (!fromVault)
        scrubMainAfterRemoval();
    dropEmbeddingCache();
    for (const auto& [fieldId, value] : mapping)
        setFieldValue(id, to, fieldId, value);
    CoreLog::write(QStringLiteral("VAULT"), QStringLiteral("document ") + id + QStringLiteral(" moved ")
                                               + (fromVault ? QStringLiteral("out of vault") : QStringLiteral("from main")) + QStringLiteral(" to ")
                                               + (toVault ? QStringLiteral("vault") : QStringLiteral("main")));
}

void KnowledgeBaseStore::moveFolder(const QString& id, const QString& toProject, const std::optional<QString>& parentId)
{
    auto guard = lock();
    openIfNeeded();
    const QString fromProject = on(Connection::main(), [&] {
        KBStatement st = prepare("SELECT project_id FROM kb_folders WHERE id = ?");
        st.bindText(1, id);
        return st.nextRow() ? st.text(0) : QString();
    });
    const QList<KBFolder> folders = listFolders(fromProject);
    if (std::none_of(folders.begin(), folders.end(), [&](const KBFolder& f) { return f.id == id; }))
        return;
    if (fromProject == toProject)
        return;
    const auto sourceProject = project(fromProject);
    const auto targetProject = project(toProject);
    if ((sourceProject && sourceProject->isVault) || (targetProject && targetProject->isVault))
        throw KBStoreError::sqlError(QStringLiteral("move between projects: vaults keep their rows in their own encrypted file"));
    const QStringList subtree = KBFolder::subtree(id, folders);
    for (const KBDocument& document : listDocuments(fromProject))
        if (document.folderId && subtree.contains(*document.folderId))
            moveDocument(document.id, toProject, document.folderId, {});
    on(Connection::main(), [&] {
        for (const QString& folder : subtree) {
            KBStatement st = prepare("UPDATE kb_folders SET project_id = ? WHERE id = ?");
            st.bindText(1, toProject);
            st.bindText(2, folder);
            stepDone(st);
        }
        KBStatement st = prepare("UPDATE kb_folders SET parent_id = ? WHERE id = ?");
        st.bindOptionalText(1, parentId);
        st.bindText(2, id);
        stepDone(st);
    });
}
