// Tags: the master list lives in the main database; a vault keeps copies of the tags its
// documents and to-dos use (the tag mirror), under the master ids.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/Text.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// Keeps the list of tags and their links to documents. Public methods take the lock and open the
// store first; listTagsOnMain, mainTag and setTagHere expect that to have happened. Changes to a
// tag go to the main database and from there to the mirrors of the open vaults, while links are
// written where the document lives. When a link is set inside a vault, the tag is copied there
// beforehand, because the link table refers to the tags table of its own file.
KBTag readTag(const KBStatement& st, int first)
{
    return KBTag { st.text(first), st.text(first + 1), st.optionalText(first + 2) };
}

// A document's tags by name, case-insensitively; namesakes keep the order they came in.
void sortByName(QList<KBTag>& tags)
{
    // The sort happens here and not in SQL because SQLite's NOCASE folds ASCII letters only, so it
    // would treat "Ä" and "ä" as different.
    std::stable_sort(tags.begin(), tags.end(), [](const KBTag& a, const KBTag& b) { return Unicode::caseInsensitiveCompare(a.name, b.name) < 0; });
}

} // namespace

// Switches to the main database itself, so it can be called while a vault is the current
// connection, as setTagHere does.
QList<KBTag> KnowledgeBaseStore::listTagsOnMain()
{
    return on(Connection::main(), [&] {
        QList<KBTag> tags;
        KBStatement st = prepare("SELECT id, name, color FROM tags ORDER BY name COLLATE NOCASE");
        while (st.nextRow())
            tags.append(readTag(st, 0));
        return tags;
    });
}

// Reads the whole list and searches it; an unknown id gives nullopt.
std::optional<KBTag> KnowledgeBaseStore::mainTag(const QString& tagId)
{
    for (const KBTag& tag : listTagsOnMain())
        if (tag.id == tagId)
            return tag;
    return std::nullopt;
}

QList<KBTag> KnowledgeBaseStore::listTags()
{
    auto guard = lock();
    openIfNeeded();
    return listTagsOnMain();
}

// Does not fail on a name that is taken: it returns the existing tag with its own id, spelling and
// color, and the color passed in is ignored. With "Tax" stored, asking for "tax" gives back "Tax".
KBTag KnowledgeBaseStore::createTag(const QString& name, const std::optional<QString>& colorHex)
{
    auto guard = lock();
    openIfNeeded();
    for (const KBTag& tag : listTagsOnMain())
        if (Unicode::equalsIgnoringCase(tag.name, name))
            return tag;
    const KBTag tag { newId(), name, colorHex };
    on(Connection::main(), [&] {
        KBStatement st = prepare("INSERT INTO tags (id, name, color) VALUES (?, ?, ?)");
        st.bindText(1, tag.id);
        st.bindText(2, tag.name);
        st.bindOptionalText(3, tag.colorHex);
        stepDone(st);
    });
    return tag;
}

// Creates or changes a tag under an id chosen by the caller. In contrast to createTag, the given
// id wins over an existing namesake, which is merged into it.
void KnowledgeBaseStore::upsertTag(const QString& id, const QString& name, const std::optional<QString>& colorHex)
{
    auto guard = lock();
    openIfNeeded();
    const QList<KBTag> tags = listTagsOnMain();
    on(Connection::main(), [&] {
        for (const KBTag& other : tags) {
            // The tag's own entry is skipped, so changing only its capitals, from "tax" to "Tax",
            // is a plain rename and no merge.
            if (other.id == id || !Unicode::equalsIgnoringCase(other.name, name))
                continue;
            // Merge the namesake into this id: its links move (a pair the document or to-do has
            // already is skipped), then it goes.
            inTransaction([&] {
                for (const char* sql : { "UPDATE OR IGNORE document_tags SET tag_id = ? WHERE tag_id = ?",
                                         "UPDATE OR IGNORE kb_todo_tags SET tag_id = ? WHERE tag_id = ?" }) {
                    KBStatement st = prepare(sql);
                    st.bindText(1, id);
                    st.bindText(2, other.id);
                    stepDone(st);
                }
                // A document that had both tags keeps its row for the old one, because the update
                // ignored the pair that would have become a duplicate. That row is removed here
                // before the tag itself.
                for (const char* sql : { "DELETE FROM document_tags WHERE tag_id = ?", "DELETE FROM tags WHERE id = ?" }) {
                    KBStatement st = prepare(sql);
                    st.bindText(1, other.id);
                    stepDone(st);
                }
            });
            break;
        }
        // The conflict clause covers the id only. A row with the same name under another id would
        // still break the UNIQUE rule on name, so the namesake has to be gone by now.
        KBStatement st = prepare("INSERT INTO tags (id, name, color) VALUES (?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET name = excluded.name, color = excluded.color");
        st.bindText(1, id);
        st.bindText(2, name);
        st.bindOptionalText(3, colorHex);
        stepDone(st);
    });
    if (m_vaultHandles.isEmpty())
        return;
    // Read again, because the list from the start of the method predates the merge and the new
    // name.
    const QList<KBTag> master = listTagsOnMain();
    // Reaches only the vaults that are open at this moment.
    for (auto it = m_vaultHandles.keyBegin(); it != m_vaultHandles.keyEnd(); ++it)
        on(Connection::vault(*it), [&] { syncTagMirror(master); });
}

// Removes the master and the copies in the open vaults, which share its id. The link tables follow
// through their ON DELETE CASCADE, and an id that a file does not have changes nothing there.
void KnowledgeBaseStore::deleteTag(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    for (const Connection& connection : openConnections()) {
        on(connection, [&] {
            KBStatement st = prepare("DELETE FROM tags WHERE id = ?");
            st.bindText(1, id);
            stepDone(st);
        });
    }
}

// Works on the current connection, so the caller must have chosen the one that holds the document.
void KnowledgeBaseStore::setTagHere(const QString& docId, const QString& tagId, bool assigned)
{
    // Taking a tag off deletes the link alone; the vault's copy of the tag stays in its tags
    // table.
    if (!assigned) {
        KBStatement st = prepare("DELETE FROM document_tags WHERE doc_id = ? AND tag_id = ?");
        st.bindText(1, docId);
        st.bindText(2, tagId);
        stepDone(st);
        return;
    }
    if (m_activeVaultId) {
        // The vault's copy of the tag comes first, so that the link has a tag to refer to.
        const QString vault = *m_activeVaultId;
        // If the main database does not know the id, nothing is copied, and the insert below has
        // to find the tag already in the vault.
        if (const auto tag = mainTag(tagId)) {
            try {
                // Fails when the vault has the same name under a different id, as names are unique
                // there too.
                upsertMirroredTag(*tag);
            } catch (const KBStoreError&) {
                // A copy under another id may hold the name: bring the whole mirror in line first.
                const QList<KBTag> master = listTagsOnMain();
                on(Connection::vault(vault), [&] {
                    syncTagMirror(master);
                    upsertMirroredTag(*tag);
                });
            }
        }
    }
    // Setting a tag that the document already has is ignored and leaves the existing row.
    KBStatement st = prepare("INSERT OR IGNORE INTO document_tags (doc_id, tag_id) VALUES (?, ?)");
    st.bindText(1, docId);
    st.bindText(2, tagId);
    stepDone(st);
}

void KnowledgeBaseStore::setTag(const QString& docId, const QString& tagId, bool assigned)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(docId, [&] { setTagHere(docId, tagId, assigned); });
}

// Documents without tags do not appear in the result, because the query starts from the links. A
// missing key therefore means no tags.
QHash<QString, QList<KBTag>> KnowledgeBaseStore::tagsByDocument(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        KBStatement st = prepareForProject("SELECT dt.doc_id, t.id, t.name, t.color FROM document_tags dt JOIN tags t ON t.id = dt.tag_id",
                                           " JOIN kb_documents d ON d.id = dt.doc_id WHERE d.project_id = ?", projectId);
        QHash<QString, QList<KBTag>> result;
        while (st.nextRow())
            result[st.text(0)].append(readTag(st, 1));
        // Sorted per document after reading, as the rows arrive in no promised order.
        for (QList<KBTag>& tags : result)
            sortByName(tags);
        return result;
    });
}

QList<KBTag> KnowledgeBaseStore::documentTags(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(docId, [&] {
        KBStatement st = prepare("SELECT t.id, t.name, t.color FROM document_tags dt JOIN tags t ON t.id = dt.tag_id WHERE dt.doc_id = ?");
        st.bindText(1, docId);
        QList<KBTag> tags;
        while (st.nextRow())
            tags.append(readTag(st, 0));
        sortByName(tags);
        return tags;
    });
}

// One matching tag is enough; a document with several of them is returned once.
QSet<QString> KnowledgeBaseStore::documentIdsWithAnyTag(const QSet<QString>& tagIds, const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    // Without ids there can be no match, and the query would otherwise be built with an empty
    // list.
    if (tagIds.isEmpty())
        return {};
    // A QSet has no fixed order, so sorting makes the same set bind its values in the same
    // sequence each time.
    QStringList sortedIds(tagIds.begin(), tagIds.end());
    std::sort(sortedIds.begin(), sortedIds.end());
    // Three ids give "?,?,?". Only placeholders enter the SQL text; the ids themselves are bound.
    const QString placeholders = QStringList(sortedIds.size(), QStringLiteral("?")).join(QLatin1Char(','));
    QString sql = projectId ? QStringLiteral("SELECT DISTINCT dt.doc_id FROM document_tags dt JOIN kb_documents d ON d.id = dt.doc_id "
                                             "WHERE dt.tag_id IN (")
                                  + placeholders + QStringLiteral(") AND d.project_id = ?")
                            : QStringLiteral("SELECT DISTINCT doc_id FROM document_tags WHERE tag_id IN (") + placeholders
                                  + QLatin1Char(')');
    return scoped(projectId, [&] {
        KBStatement st = prepare(sql);
        // Placeholders count from 1. After three ids the index stands at 4, which is the place of
        // the project in the longer query.
        int index = 1;
        for (const QString& id : sortedIds)
            st.bindText(index++, id);
        if (projectId)
            st.bindText(index, *projectId);
        QSet<QString> ids;
        while (st.nextRow())
            ids.insert(st.text(0));
        return ids;
    });
}
