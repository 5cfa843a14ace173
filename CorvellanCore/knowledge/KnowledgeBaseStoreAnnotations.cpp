// Marks on document pages with their annotation chunk, smart searches, and to-do lists.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/Text.h"
#include "knowledge/TodoRules.h"

#include <sqlite3.h>

// ---- Annotations ----------------------------------------------------------------------------------------

QList<KBDocumentAnnotation> KnowledgeBaseStore::annotations(const QString& docId, const QString& projectId)
{
    // The guard lives until the method returns, so opening the store, choosing a connection and
    // reading the rows all happen under one lock.
    auto guard = lock();
    openIfNeeded();
    // prepare() takes no connection, so statements are prepared inside the lambda, where scoped()
    // has already settled which one is meant.
    return scoped(projectId, [&] {
        QList<KBDocumentAnnotation> marks;
        // Within a page the rowid decides. setAnnotations() writes a document's marks in list
        // order, so marks saved as page 3, page 1 (A), page 1 (B) come back as A, B, then page 3.
        KBStatement st = prepare("SELECT id, kind, page, text, note, rect FROM document_annotations WHERE doc_id = ? ORDER BY page, rowid");
        st.bindText(1, docId);
        while (st.nextRow()) {
            const auto kind = kbAnnotationKindFromRawValue(st.text(1));
            // A row whose kind is not recognised is left out of the result instead of failing the
            // whole read; the row itself stays in the table.
            if (!kind)
                continue;
            marks.append(KBDocumentAnnotation { st.text(0), docId, *kind, st.int64(2), st.text(3), st.optionalText(4), st.optionalText(5) });
        }
        return marks;
    });
}

// Gathers the text and the note of each mark into one string per document, with strikeouts left
// out. A document without any other mark has no entry in the result, so a lookup must allow for a
// missing key.
QHash<QString, QString> KnowledgeBaseStore::annotationTextByDocument(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        // The base query has to end in a WHERE clause, because the project condition is written as
        // an " AND ..." that continues it. The join supplies the alias d which that condition
        // names.
        KBStatement st = prepareForProject("SELECT a.doc_id, a.text, a.note, d.project_id FROM document_annotations a "
                                           "JOIN kb_documents d ON d.id = a.doc_id WHERE a.kind <> 'strikeout'",
                                           " AND d.project_id = ?", projectId);
        // The pieces are collected first and joined at the end, so the line breaks stand only
        // between them: a mark "x" with the note "y" gives "x\ny", with no break at either end.
        QHash<QString, QStringList> pieces;
        while (st.nextRow()) {
            QStringList& list = pieces[st.text(0)];
            list.append(st.text(1));
            // setAnnotations() stores an empty note as NULL, so such a note adds no blank line
            // here.
            if (const auto note = st.optionalText(2))
                list.append(*note);
        }
        QHash<QString, QString> texts;
        for (auto it = pieces.constBegin(); it != pieces.constEnd(); ++it)
            texts.insert(it.key(), it.value().join(QLatin1Char('\n')));
        return texts;
    });
}

// Finds the chunks that setAnnotations() writes, recognised only by their seq of -3. The number
// here and the one passed to replaceSpecialChunk() must stay the same.
QSet<qint64> KnowledgeBaseStore::annotationChunkIds(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        // Only the first query has the alias d, which the project condition needs. Without a
        // project no condition is wanted, and the shorter query spares the join.
        KBStatement st = prepareForProject(projectId ? "SELECT c.id FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id WHERE c.seq = -3"
                                                     : "SELECT c.id FROM kb_chunks c WHERE c.seq = -3",
                                           " AND d.project_id = ?", projectId);
        QSet<qint64> ids;
        while (st.nextRow())
            ids.insert(st.int64(0));
        return ids;
    });
}

// Replaces the document's marks as a whole. The list must be complete: a stored mark that is
// missing from it is gone afterwards, and an empty list removes them all.
void KnowledgeBaseStore::setAnnotations(const QString& docId, const QString& projectId, const QString& title,
                                        const QList<KBDocumentAnnotation>& annotations, const QString& chunkText,
                                        const std::optional<std::vector<float>>& embedding)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        // Clearing comes first so that plain INSERTs can follow; a mark that keeps its id does not
        // meet its own old row.
        KBStatement clear = prepare("DELETE FROM document_annotations WHERE doc_id = ?");
        clear.bindText(1, docId);
        stepDone(clear);
        // Taken once before the loop, so all marks of one save carry the same updated_at,
        // including those whose content did not change.
        const Date now = Date::now();
        for (const KBDocumentAnnotation& mark : annotations) {
            KBStatement st = prepare("INSERT INTO document_annotations (id, doc_id, kind, page, text, note, rect, updated_at) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
            st.bindText(1, mark.id);
            // The document comes from the argument and not from the mark, so the new rows belong
            // to the same document whose rows were just deleted.
            st.bindText(2, docId);
            st.bindText(3, rawValue(mark.kind));
            st.bindInt64(4, mark.page);
            st.bindText(5, mark.text);
            // An empty note is written as NULL, which leaves one stored form for "no note".
            st.bindOptionalText(6, mark.note && !mark.note->isEmpty() ? mark.note : std::nullopt);
            st.bindOptionalText(7, mark.rect);
            st.bindDate(8, now);
            stepDone(st);
        }
        // Runs inside the same writeProject() call as the rows above, so the marks and their chunk
        // land in the same project's storage. The seq of -3 is what annotationChunkIds() looks
        // for.
        replaceSpecialChunk(docId, projectId, -3, title, chunkText, embedding);
    });
}

// ---- Smart searches ----------------------------------------------------------------------------------------

QList<KBSmartSearch> KnowledgeBaseStore::listSmartSearches(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        QList<KBSmartSearch> searches;
        // NOCASE makes "alpha" sort before "Beta"; SQLite folds only ASCII letters this way.
        KBStatement st = prepare("SELECT id, name, query, created_at, color FROM kb_smart_searches WHERE project_id = ? ORDER BY name COLLATE NOCASE");
        st.bindText(1, projectId);
        while (st.nextRow())
            searches.append(KBSmartSearch { st.text(0), projectId, st.text(1), st.text(2), st.date(3), st.optionalText(4) });
        return searches;
    });
}

void KnowledgeBaseStore::upsertSmartSearch(const KBSmartSearch& search)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(search.projectId, [&] {
        // For an id that is already stored only name, query and color change. The project and
        // created_at of the first insert stay, even though both values are bound each time.
        KBStatement st = prepare("INSERT INTO kb_smart_searches (id, project_id, name, query, created_at, color) VALUES (?, ?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET name = excluded.name, query = excluded.query, color = excluded.color");
        st.bindText(1, search.id);
        st.bindText(2, search.projectId);
        st.bindText(3, search.name);
        st.bindText(4, search.query);
        st.bindDate(5, search.createdAt);
        st.bindOptionalText(6, search.colorHex);
        stepDone(st);
    });
}

void KnowledgeBaseStore::deleteSmartSearch(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    // Only the id is given, so the row itself tells which connection to use. If no row is found,
    // the statements run on the main connection, where the DELETE matches nothing.
    on(locate("kb_smart_searches", "id", id).value_or(Connection::main()), [&] {
        // Chat sessions that use the search are unlinked first and survive without it; in the
        // other order they would for a moment point to a deleted row. Both statements take the id
        // as their single parameter, which is why one loop serves them.
        for (const char* sql : { "UPDATE chat_sessions SET smart_search_id = NULL WHERE smart_search_id = ?", "DELETE FROM kb_smart_searches WHERE id = ?" }) {
            KBStatement st = prepare(sql);
            st.bindText(1, id);
            stepDone(st);
        }
    });
}

QList<KBSmartSearch> KnowledgeBaseStore::listAllSmartSearches()
{
    auto guard = lock();
    openIfNeeded();
    QList<KBSmartSearch> searches = scoped(std::nullopt, [&] {
        QList<KBSmartSearch> here;
        KBStatement st = prepare("SELECT id, project_id, name, query, created_at, color FROM kb_smart_searches ORDER BY name COLLATE NOCASE");
        while (st.nextRow())
            here.append(KBSmartSearch { st.text(0), st.text(1), st.text(2), st.text(3), st.date(4), st.optionalText(5) });
        return here;
    });
    // The ORDER BY sorts only within one connection. If one yields "a, c" and another "b", the
    // joined list reads "a, c, b" until this sort puts it right.
    resortMerged(std::nullopt, searches,
                 [](const KBSmartSearch& a, const KBSmartSearch& b) { return Unicode::caseInsensitiveCompare(a.name, b.name) < 0; });
    return searches;
}

// ---- To-do lists ------------------------------------------------------------------------------------------

QList<KBTodoList> KnowledgeBaseStore::listTodoLists(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        QList<KBTodoList> lists;
        // Positions need not be unique: lists that share one are ordered by name.
        KBStatement st = prepare("SELECT id, name, position, created_at FROM kb_todo_lists WHERE project_id = ? ORDER BY position, name");
        st.bindText(1, projectId);
        while (st.nextRow())
            lists.append(KBTodoList { st.text(0), projectId, st.text(1), st.int64(2), st.date(3) });
        return lists;
    });
}

void KnowledgeBaseStore::upsertTodoList(const KBTodoList& list)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(list.projectId, [&] {
        // A later save can rename or move the list, but its project and created_at stay as first
        // inserted.
        KBStatement st = prepare("INSERT INTO kb_todo_lists (id, project_id, name, position, created_at) VALUES (?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET name = excluded.name, position = excluded.position");
        st.bindText(1, list.id);
        st.bindText(2, list.projectId);
        st.bindText(3, list.name);
        st.bindInt64(4, list.position);
        st.bindDate(5, list.createdAt);
        stepDone(st);
    });
}

// Deletes the list together with its to-dos and their tag rows, and returns the ids of the to-dos
// that went with it. An unknown id yields an empty result.
QStringList KnowledgeBaseStore::deleteTodoList(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    return on(locate("kb_todo_lists", "id", id).value_or(Connection::main()), [&] {
        // The ids must be read before the deletes, since afterwards nothing links them to the
        // list. The inner block ends the SELECT statement before the deletes start.
        QStringList todos;
        {
            KBStatement st = prepare("SELECT id FROM kb_todos WHERE list_id = ?");
            st.bindText(1, id);
            while (st.nextRow())
                todos.append(st.text(0));
        }
        // The order matters: tag rows are found through kb_todos, so they go while the to-dos
        // still exist. With the to-dos deleted first, the subquery would be empty and the tag rows
        // would stay behind. The list goes last.
        for (const char* sql : { "DELETE FROM kb_todo_tags WHERE todo_id IN (SELECT id FROM kb_todos WHERE list_id = ?)",
                                 "DELETE FROM kb_todos WHERE list_id = ?", "DELETE FROM kb_todo_lists WHERE id = ?" }) {
            KBStatement st = prepare(sql);
            st.bindText(1, id);
            stepDone(st);
        }
        return todos;
    });
}

QList<KBTodo> KnowledgeBaseStore::listTodos(const QString& listId, const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    const QList<KBTodo> todos = scoped(projectId, [&] {
        // All tags of the list are read in one query and grouped by to-do, instead of running a
        // query for each to-do.
        QHash<QString, QStringList> tags;
        {
            // A to-do's tag rows are written in its order, so their rowids keep that order.
            KBStatement st = prepare("SELECT t.todo_id, t.tag_id FROM kb_todo_tags t JOIN kb_todos a ON a.id = t.todo_id WHERE a.list_id = ? "
                                     "ORDER BY t.rowid");
            st.bindText(1, listId);
            while (st.nextRow())
                tags[st.text(0)].append(st.text(1));
        }
        QList<KBTodo> list;
        KBStatement st = prepare("SELECT id, title, note, due_at, done, done_at, done_by, done_changed_at, assigned_to, position, created_at, "
                                 "modified_at FROM kb_todos WHERE list_id = ?");
        st.bindText(1, listId);
        // Keeps a missing date apart from a real one. The column type is asked before the value is
        // read, because SQLite no longer defines it after a conversion.
        const auto optionalDate = [&](int column) -> std::optional<Date> {
            if (sqlite3_column_type(st.get(), column) == SQLITE_NULL)
                return std::nullopt;
            return st.date(column);
        };
        while (st.nextRow()) {
            KBTodo task;
            task.id = st.text(0);
            task.listId = listId;
            task.projectId = projectId;
            task.title = st.text(1);
            task.note = st.optionalText(2);
            task.dueAt = optionalDate(3);
            task.done = st.flag(4);
            task.doneAt = optionalDate(5);
            task.doneBy = st.optionalText(6);
            task.doneChangedAt = optionalDate(7);
            task.assignedTo = st.optionalText(8);
            task.position = st.int64(9);
            task.createdAt = st.date(10);
            task.modifiedAt = st.date(11);
            // value() gives an empty list for a to-do without tags and adds no entry to the hash.
            task.tagIds = tags.value(task.id);
            list.append(task);
        }
        return list;
    });
    return TodoRules::sorted(todos);
}

QHash<QString, qint64> KnowledgeBaseStore::openTodoCounts(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        QHash<QString, qint64> counts;
        // A list without open to-dos forms no group and is absent from the result, so a missing
        // key means zero. With three to-dos of which one is done, the list counts 2.
        KBStatement st = prepare("SELECT list_id, COUNT(*) FROM kb_todos WHERE project_id = ? AND done = 0 GROUP BY list_id");
        st.bindText(1, projectId);
        while (st.nextRow())
            counts.insert(st.text(0), st.int64(1));
        return counts;
    });
}

void KnowledgeBaseStore::upsertTodo(const KBTodo& task)
{
    auto guard = lock();
    openIfNeeded();
    const bool intoVault = m_vaultProjectIds.contains(task.projectId);
    writeProject(task.projectId, [&] {
        // Inside a vault the to-do's tags are mirrored first, in the same transaction, so that
        // its tag rows have tags to refer to and a failure leaves neither.
        const QList<KBTag> master = intoVault ? listTagsOnMain() : QList<KBTag>();
        const auto write = [&] {
            if (intoVault) {
                // The set removes repeats, so each tag is mirrored once. Its loose order does no
                // harm, because only the tag rows further down carry the order.
                for (const QString& tagId : QSet<QString>(task.tagIds.begin(), task.tagIds.end())) {
                    // A tag id that the main database does not know is skipped here, while the
                    // insert of its tag row below is still attempted.
                    const auto tag = std::find_if(master.begin(), master.end(), [&](const KBTag& t) { return t.id == tagId; });
                    if (tag != master.end())
                        upsertMirroredTag(*tag);
                }
            }
            // list_id is among the updated columns, so saving a to-do can move it to another list.
            // project_id and created_at are not, and keep their first values.
            KBStatement st = prepare("INSERT INTO kb_todos (id, list_id, project_id, title, note, due_at, done, done_at, done_by, done_changed_at, "
                                     "assigned_to, position, created_at, modified_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                     "ON CONFLICT(id) DO UPDATE SET list_id = excluded.list_id, title = excluded.title, note = excluded.note, "
                                     "due_at = excluded.due_at, done = excluded.done, done_at = excluded.done_at, done_by = excluded.done_by, "
                                     "done_changed_at = excluded.done_changed_at, assigned_to = excluded.assigned_to, "
                                     "position = excluded.position, modified_at = excluded.modified_at");
            // An unset date is bound as NULL, which also clears a stored one on update: saving
            // without dueAt removes the earlier due date.
            const auto bindDate = [&](int index, const std::optional<Date>& date) {
                if (date)
                    st.bindDate(index, *date);
                else
                    st.bindNull(index);
            };
            st.bindText(1, task.id);
            st.bindText(2, task.listId);
            st.bindText(3, task.projectId);
            st.bindText(4, task.title);
            st.bindOptionalText(5, task.note);
            bindDate(6, task.dueAt);
            st.bindFlag(7, task.done);
            bindDate(8, task.doneAt);
            st.bindOptionalText(9, task.doneBy);
            bindDate(10, task.doneChangedAt);
            st.bindOptionalText(11, task.assignedTo);
            st.bindInt64(12, task.position);
            st.bindDate(13, task.createdAt);
            st.bindDate(14, task.modifiedAt);
            stepDone(st);
            // The old tag rows must go even if the tags are the same. With [a, b] stored and [b,
            // a] saved, both inserts would otherwise be ignored as repeats and the old order would
            // remain.
            KBStatement clear = prepare("DELETE FROM kb_todo_tags WHERE todo_id = ?");
            clear.bindText(1, task.id);
            stepDone(clear);
            // In the to-do's order, each tag at its first place (a repeat is ignored): the rows'
            // rowids rise in that order, which is the order they are read back in.
            for (const QString& tagId : task.tagIds) {
                KBStatement tag = prepare("INSERT OR IGNORE INTO kb_todo_tags (todo_id, tag_id) VALUES (?, ?)");
                tag.bindText(1, task.id);
                tag.bindText(2, tagId);
                stepDone(tag);
            }
        };
        // Both branches run the same steps; only a vault write, which mirrors tags as well, is
        // wrapped in a transaction here.
        if (intoVault)
            inTransaction(write);
        else
            write();
    });
}

void KnowledgeBaseStore::deleteTodo(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    on(locate("kb_todos", "id", id).value_or(Connection::main()), [&] {
        // Tag rows go first, so that none is left pointing to a deleted to-do.
        for (const char* sql : { "DELETE FROM kb_todo_tags WHERE todo_id = ?", "DELETE FROM kb_todos WHERE id = ?" }) {
            KBStatement st = prepare(sql);
            st.bindText(1, id);
            stepDone(st);
        }
    });
}
