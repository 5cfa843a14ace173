// Documents and their chunks. Each chunk has one keyword-index row whose rowid is the chunk id
// and an embedding stored as little-endian floats without a header. Content chunks have seq 0,
// 1, 2, …; the note, metadata and annotation chunks have -1, -2 and -3.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/CoreLog.h"
#include "foundation/Stichwortform.h"

#include <QtEndian>

#include <sqlite3.h>

namespace {

// The marks of a document waiting for its chunks (see KnowledgeBaseStore::chunksPendingPrefix).
const QString addedMark = QStringLiteral("1");
// Written by prepareDocumentForReindex() when the old content chunks go, deleted by insertChunks()
// when the new ones are in. If the repair still finds it, the rereading broke off in between.
const QString rereadMark = QStringLiteral("reread");
// Set by the repair in place of rereadMark. It stays until insertChunks() stores chunks or the
// document is read again or deleted, and documentsToReadAgain() looks for exactly this value.
const QString rereadCutOffMark = QStringLiteral("reread cut off");
const QString repairLog = QStringLiteral("KB REPAIR");

// The order is a contract with readDocument(), which reads by position: id is 0, beleg_json is 28.
// A new column belongs at the end, or the indexes there have to move with it.
const char* const documentColumns =
    "SELECT id, project_id, filename, source_type, byte_size, added_at, embedding_model, chunk_count, content_hash, "
    "source_url, folder_id, summary, auto_attrs, file_revision, stored_name, stored_ext, doc_type, doc_kind, page_count, "
    "extracted_fields, fields_version, doc_status, creator_name, suggestion_dismissed, source_path, inode, missing_since, "
    "duplicate_of, beleg_json FROM kb_documents";

// Expects a statement built from documentColumns that stands on a row, so nextRow() must have
// returned true just before.
KBDocument readDocument(const KBStatement& st)
{
    KBDocument d;
    d.id = st.text(0);
    d.projectId = st.text(1);
    d.filename = st.text(2);
    d.sourceType = kbSourceTypeFromColumn(st.text(3));
    d.byteSize = st.int64(4);
    d.addedAt = st.date(5);
    d.embeddingModel = st.text(6);
    d.chunkCount = st.int64(7);
    d.contentHash = st.optionalText(8);
    d.sourceURL = st.optionalText(9);
    d.folderId = st.optionalText(10);
    d.summary = st.optionalText(11);
    d.autoAttributes = KnowledgeBaseStore::decodeAttributes(st.optionalText(12));
    d.fileRevision = st.int64(13);
    d.storedName = st.optionalText(14);
    d.storedExt = st.optionalText(15);
    d.docType = st.optionalText(16);
    d.kind = st.optionalText(17);
    d.pageCount = st.optionalInt64(18);
    d.extractedFieldsJSON = st.optionalText(19);
    d.fieldsVersion = st.int64(20);
    d.status = st.optionalText(21);
    d.creatorName = st.optionalText(22);
    d.suggestionDismissed = st.flag(23);
    d.sourcePath = st.optionalText(24);
    d.inode = st.optionalInt64(25);
    d.missingSince = st.optionalDate(26);
    d.duplicateOf = st.optionalText(27);
    d.belegJSON = st.optionalText(28);
    return d;
}

// Titles go through the same Stichwortform as the chunk texts, so both columns of the index hold
// words in one form. Storing and renaming both use this function; otherwise a renamed document
// would be indexed differently from a new one.
QString keywordTitle(const QString& filename) { return Stichwortform::fuerIndex(KnowledgeBaseStore::deletingPathExtension(filename)); }

} // namespace

// The vector as the blob stores it: little-endian IEEE floats, one after the other.
void KnowledgeBaseStore::bindEmbedding(KBStatement& st, int index, const std::vector<float>& vector)
{
    // On a little-endian machine the floats already lie in memory as the blob wants them, so they
    // are bound without conversion. The size is given in bytes: 3 floats make 12.
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        st.bindBlob(index, vector.data(), qint64(vector.size()) * 4);
    } else {
        // The buffer can start uninitialized because the loop fills every byte: float i covers
        // bytes 4 * i to 4 * i + 3.
        QByteArray bytes(qsizetype(vector.size()) * 4, Qt::Uninitialized);
        for (std::size_t i = 0; i < vector.size(); ++i)
            qToLittleEndian<float>(vector[i], bytes.data() + 4 * i);
        st.bindBlob(index, bytes);
    }
}


// First half of adding a document: the row goes in with a chunk count of 0, and insertChunks()
// delivers the rest. If that second call never comes, the mark lets
// repairDocumentsWithoutTheirChunks() remove the row again.
void KnowledgeBaseStore::addDocument(const QString& id, const QString& projectId, const QString& filename, KBSourceType sourceType,
                                     qint64 byteSize, const QString& embeddingModel, const std::optional<QString>& contentHash,
                                     const std::optional<QString>& sourceURL, Date addedAt)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        // The document is marked as waiting for its chunks in the same transaction; insertChunks()
        // takes the mark away with the chunks it writes.
        inTransaction([&] {
            // Ten columns but nine placeholders, as chunk_count is a literal 0. The content hash
            // is therefore parameter 8 and not 9.
            KBStatement st = prepare("INSERT INTO kb_documents (id, project_id, filename, source_type, byte_size, added_at, "
                                     "embedding_model, chunk_count, content_hash, source_url) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?)");
            st.bindText(1, id);
            st.bindText(2, projectId);
            st.bindText(3, filename);
            st.bindText(4, rawValue(sourceType));
            st.bindInt64(5, byteSize);
            st.bindDate(6, addedAt);
            st.bindText(7, embeddingModel);
            st.bindOptionalText(8, contentHash);
            st.bindOptionalText(9, sourceURL);
            stepDone(st);
            KBStatement mark = prepare("INSERT OR REPLACE INTO kb_meta (key, value) VALUES (?, ?)");
            mark.bindText(1, chunksPendingKey(id));
            mark.bindText(2, addedMark);
            stepDone(mark);
        });
    });
}

// Settles what an interrupted run left behind. A document marked as added is removed, one marked
// for rereading is kept and parked under rereadCutOffMark, and a mark without a document is just
// deleted. It takes no lock and opens nothing itself, so the caller has to see to both.
void KnowledgeBaseStore::repairDocumentsWithoutTheirChunks()
{
    // The marks are collected first and the statement is closed with its block, because the loop
    // below changes and deletes rows of the very table it reads.
    QList<std::pair<QString, QString>> marked;   // document id, mark
    {
        // SQLite counts characters from 1, so the id begins at prefix length + 1: with a prefix of
        // 4 characters it starts at character 5. Comparing with substr instead of LIKE keeps any
        // wildcard character in the prefix literal.
        KBStatement st = prepare("SELECT substr(key, ?), value FROM kb_meta WHERE substr(key, 1, ?) = ?");
        st.bindInt64(1, chunksPendingPrefix.size() + 1);
        st.bindInt64(2, chunksPendingPrefix.size());
        st.bindText(3, chunksPendingPrefix);
        while (st.nextRow())
            marked.append({ st.text(0), st.text(1) });
    }
    bool changed = false;
    for (const auto& [id, mark] : std::as_const(marked)) {
        // Parked by an earlier run and still waiting for its file. Without this line it would
        // count as not reread and fall through to the deletion below.
        if (mark == rereadCutOffMark)
            continue;
        bool present = false;
        const bool reread = mark == rereadMark;
        inTransaction([&] {
            KBStatement exists = prepare("SELECT 1 FROM kb_documents WHERE id = ?");
            exists.bindText(1, id);
            present = exists.nextRow();
            // Ends the read before the same row is updated or deleted; otherwise the statement
            // would stay open until the lambda returns.
            exists.finalize();
            if (present && reread) {
                // Its old chunks are gone and its new ones never came: the document stays with
                // what hangs on it, and no longer claims the hash of a file it does not hold.
                KBStatement hash = prepare("UPDATE kb_documents SET content_hash = NULL WHERE id = ?");
                hash.bindText(1, id);
                stepDone(hash);
                KBStatement cutOff = prepare("UPDATE kb_meta SET value = ? WHERE key = ?");
                cutOff.bindText(1, rereadCutOffMark);
                cutOff.bindText(2, chunksPendingKey(id));
                stepDone(cutOff);
                // Leaves only the lambda. The mark just rewritten must survive, so the deletion of
                // the mark further down may not run.
                return;
            }
            if (present)
                deleteDocumentRows(QStringLiteral("main"), id);
            // Also reached when the document no longer exists, so that an orphaned mark does not
            // come up again at each repair.
            KBStatement gone = prepare("DELETE FROM kb_meta WHERE key = ?");
            gone.bindText(1, chunksPendingKey(id));
            stepDone(gone);
        });
        // A mark without a document had no chunks to lose, so it alone is no reason to drop the
        // cache.
        changed = changed || present;
        if (present && reread)
            CoreLog::write(repairLog, QStringLiteral("document %1 waits to be read again: its new chunks were never stored").arg(id));
        else if (present)
            CoreLog::write(repairLog, QStringLiteral("document %1 removed: it was added, but its chunks were never stored").arg(id));
    }
    if (changed)
        dropEmbeddingCache();
}

// Lists only documents the repair has parked. One that still carries rereadMark is left out, since
// its new chunks may be on their way.
QStringList KnowledgeBaseStore::documentsToReadAgain(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        QStringList ids;
        // Rebuilds the key from prefix and document id, the reverse of the substr in the repair:
        // prefix "p:" and id "7" match the key "p:7". The inner join drops marks whose document is
        // gone.
        QString sql = QStringLiteral("SELECT d.id FROM kb_meta m JOIN kb_documents d ON m.key = ? || d.id WHERE m.value = ?");
        if (projectId)
            sql += QStringLiteral(" AND d.project_id = ?");
        KBStatement st = prepare(sql);
        st.bindText(1, chunksPendingPrefix);
        st.bindText(2, rereadCutOffMark);
        if (projectId)
            st.bindText(3, *projectId);
        while (st.nextRow())
            ids.append(st.text(0));
        return ids;
    });
}

// Second half of adding or rereading a document. Chunks, keyword rows, chunk count and removal of
// the mark are one transaction, so the mark disappears only together with stored chunks. An empty
// list still removes the mark: a file without any text then counts as finished. headingPaths runs
// parallel to chunks by index and may be shorter; the chunks beyond its end get no heading.
void KnowledgeBaseStore::insertChunks(const QString& docId, const QString& projectId, const QList<ChunkInput>& chunks,
                                      const QList<std::optional<QString>>& headingPaths)
{
    auto guard = lock();
    openIfNeeded();
    struct Written {
        qint64 chunkId;
        qsizetype index;
    };
    // Remembers which row id each chunk received, because the cache is filled only after the
    // transaction, when the insert statement has long moved on.
    std::vector<Written> written;
    written.reserve(std::size_t(chunks.size()));
    writeProject(projectId, [&] {
        // The title is the same for all chunks, so it is read and converted once. If there is no
        // such document it stays empty.
        QString title;
        {
            KBStatement st = prepare("SELECT filename FROM kb_documents WHERE id = ?");
            st.bindText(1, docId);
            if (st.nextRow())
                title = keywordTitle(st.text(0));
        }
        inTransaction([&] {
            KBStatement insert = prepare("INSERT INTO kb_chunks (doc_id, seq, page, text, embedding, embedding_dim, heading_path) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?)");
            KBStatement keyword = prepare("INSERT INTO kb_fts (rowid, title, text) VALUES (?, ?, ?)");
            for (qsizetype i = 0; i < chunks.size(); ++i) {
                const ChunkInput& chunk = chunks[i];
                insert.reset();
                insert.bindText(1, docId);
                insert.bindInt64(2, chunk.seq);
                insert.bindOptionalInt64(3, chunk.page);
                insert.bindText(4, chunk.text);
                bindEmbedding(insert, 5, chunk.embedding);
                insert.bindInt64(6, qint64(chunk.embedding.size()));
                insert.bindOptionalText(7, i < headingPaths.size() ? headingPaths[i] : std::nullopt);
                insert.run();
                // Must be read before keyword.run(): that insert runs on the same connection and
                // sets this value too.
                const qint64 chunkId = sqlite3_last_insert_rowid(handle());
                written.push_back(Written { chunkId, i });
                keyword.reset();
                keyword.bindInt64(1, chunkId);
                keyword.bindText(2, title);
                keyword.bindText(3, Stichwortform::fuerIndex(chunk.text));
                keyword.run();
            }
            // Adds to the count instead of setting it, so several calls for one document sum up: 3
            // chunks and then 2 give 5. This relies on addDocument() and
            // prepareDocumentForReindex() starting it at 0.
            KBStatement count = prepare("UPDATE kb_documents SET chunk_count = chunk_count + ? WHERE id = ?");
            count.bindInt64(1, chunks.size());
            count.bindText(2, docId);
            stepDone(count);
            KBStatement mark = prepare("DELETE FROM kb_meta WHERE key = ?");
            mark.bindText(1, chunksPendingKey(docId));
            stepDone(mark);
        });
    });
    // Only committed chunks reach the cache: after a rollback their ids do not exist and may be
    // handed out again.
    if (auto cache = mutableCache()) {
        // Without a cache in memory there is nothing to keep in step; the chunks are in the
        // database either way.
        for (const Written& w : written) {
            const ChunkInput& chunk = chunks[w.index];
            cache->append(w.chunkId, projectId, docId, chunk.seq, KBSearchPriorities::priority(chunk.seq, QString(), std::nullopt),
                          chunk.embedding);
        }
    }
}

// Works on whichever database the caller has selected and takes no lock. The title is repeated in
// the keyword row of each chunk, notes and metadata included, so all of them change with the
// filename.
void KnowledgeBaseStore::renameDocumentHere(const QString& id, const QString& filename)
{
    KBStatement st = prepare("UPDATE kb_documents SET filename = ? WHERE id = ?");
    st.bindText(1, filename);
    st.bindText(2, id);
    stepDone(st);
    KBStatement keyword = prepare("UPDATE kb_fts SET title = ? WHERE rowid IN (SELECT id FROM kb_chunks WHERE doc_id = ?)");
    keyword.bindText(1, keywordTitle(filename));
    keyword.bindText(2, id);
    stepDone(keyword);
}

// For callers that do not know the project: the database is found through the document id. The
// check inside makes an unknown id a call without effect.
void KnowledgeBaseStore::renameDocument(const QString& id, const QString& filename)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(id, [&] {
        if (documentInfoRaw(id))
            renameDocumentHere(id, filename);
    });
}

// Here the caller names the project, so no search for the document is needed. An unknown id
// matches no row in either update.
void KnowledgeBaseStore::renameDocument(const QString& id, const QString& projectId, const QString& filename)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] { renameDocumentHere(id, filename); });
}

void KnowledgeBaseStore::deleteDocument(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(id, [&] {
        // The keyword rows go first, since they can only be found through the chunk rows of the
        // document.
        KBStatement keyword = prepare("DELETE FROM kb_fts WHERE rowid IN (SELECT id FROM kb_chunks WHERE doc_id = ?)");
        keyword.bindText(1, id);
        stepDone(keyword);
        KBStatement st = prepare("DELETE FROM kb_documents WHERE id = ?");
        st.bindText(1, id);
        stepDone(st);
        // A mark left behind would send the repair after a document that was deleted on purpose.
        KBStatement mark = prepare("DELETE FROM kb_meta WHERE key = ?");
        mark.bindText(1, chunksPendingKey(id));
        stepDone(mark);
    });
    // The cache still holds vectors of the removed chunks, and a search could return ids that no
    // longer exist.
    dropEmbeddingCache();
}

// Removes only seq 0 and up; the chunks with -1, -2 and -3 do not come from the file's content and
// survive a rereading.
void KnowledgeBaseStore::deleteContentChunksHere(const QString& docId)
{
    // The order counts: the first statement finds its rowids through kb_chunks, which the second
    // one empties.
    for (const char* sql : { "DELETE FROM kb_fts WHERE rowid IN (SELECT id FROM kb_chunks WHERE doc_id = ? AND seq >= 0)",
                             "DELETE FROM kb_chunks WHERE doc_id = ? AND seq >= 0" }) {
        KBStatement st = prepare(sql);
        st.bindText(1, docId);
        stepDone(st);
    }
}

// Readies an existing document for a new version of its content. The row keeps its id and all
// columns not named here, and insertChunks() has to follow with the new chunks. Until then the
// document has no content and carries a mark.
void KnowledgeBaseStore::prepareDocumentForReindex(const QString& id, const QString& projectId, const QString& filename,
                                                   qint64 byteSize, const QString& embeddingModel,
                                                   const std::optional<QString>& contentHash)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        // The mark comes in the same transaction as the removal; insertChunks() takes it away. A
        // document still waiting for its first chunks keeps the mark it has.
        inTransaction([&] {
            deleteContentChunksHere(id);
            KBStatement st = prepare("UPDATE kb_documents SET filename = ?, byte_size = ?, embedding_model = ?, content_hash = ?, "
                                     "chunk_count = 0 WHERE id = ?");
            st.bindText(1, filename);
            st.bindInt64(2, byteSize);
            st.bindText(3, embeddingModel);
            st.bindOptionalText(4, contentHash);
            st.bindText(5, id);
            stepDone(st);
            // Has to come directly after the update, as it reports on the latest change. SQLite
            // counts matched rows even if the values were the same, so 0 means the id does not
            // exist, and no mark may be left for it.
            if (sqlite3_changes(handle()) == 0)
                return;
            // Three cases: without a mark, rereadMark is inserted; a parked "reread cut off" goes
            // back to "reread"; "1" stays. The last matters because such a document never had
            // chunks, and the repair should remove it instead of parking it.
            KBStatement mark = prepare("INSERT INTO kb_meta (key, value) VALUES (?, ?) "
                                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value WHERE value <> ?");
            mark.bindText(1, chunksPendingKey(id));
            mark.bindText(2, rereadMark);
            mark.bindText(3, addedMark);
            stepDone(mark);
        });
    });
    dropEmbeddingCache();
}

// Returns the revision after the increase: 4 in the row becomes 5 and 5 comes back. An unknown id
// changes nothing and yields 0.
qint64 KnowledgeBaseStore::bumpFileRevision(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentOrMain(docId, [&]() -> qint64 {
        KBStatement st = prepare("UPDATE kb_documents SET file_revision = file_revision + 1 WHERE id = ?");
        st.bindText(1, docId);
        stepDone(st);
        KBStatement read = prepare("SELECT file_revision FROM kb_documents WHERE id = ?");
        read.bindText(1, docId);
        return read.nextRow() ? read.int64(0) : 0;
    });
}

void KnowledgeBaseStore::setFileRevision(const QString& docId, qint64 value)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(docId, [&] {
        KBStatement st = prepare("UPDATE kb_documents SET file_revision = ? WHERE id = ?");
        st.bindInt64(1, value);
        st.bindText(2, docId);
        stepDone(st);
    });
}

// Both columns are written each time, so leaving one argument empty clears its column to NULL
// instead of keeping the old value.
void KnowledgeBaseStore::setStoredFile(const QString& docId, const std::optional<QString>& name, const std::optional<QString>& ext)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(docId, [&] {
        KBStatement st = prepare("UPDATE kb_documents SET stored_name = ?, stored_ext = ? WHERE id = ?");
        st.bindOptionalText(1, name);
        st.bindOptionalText(2, ext);
        st.bindText(3, docId);
        stepDone(st);
    });
}

// Changes only the facts about the file. Chunks, chunk count and marks stay as they are, and a
// missing hash clears the stored one.
void KnowledgeBaseStore::setDocumentFileInfo(const QString& id, qint64 byteSize, const std::optional<QString>& contentHash)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(id, [&] {
        KBStatement st = prepare("UPDATE kb_documents SET byte_size = ?, content_hash = ? WHERE id = ?");
        st.bindInt64(1, byteSize);
        st.bindOptionalText(2, contentHash);
        st.bindText(3, id);
        stepDone(st);
    });
}

// ---- Reading -------------------------------------------------------------------------------------

QList<KBDocument> KnowledgeBaseStore::listDocumentsHere(const std::optional<QString>& projectId,
                                                        std::optional<KBSourceType> sourceType)
{
    QString sql = QLatin1String(documentColumns);
    QStringList conditions;
    if (projectId)
        conditions << QStringLiteral("project_id = ?");
    if (sourceType)
        conditions << QStringLiteral("source_type = ?");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY added_at DESC");
    KBStatement st = prepare(sql);
    // Conditions and bindings must come in the same order. With both filters the source type is
    // parameter 2, with the source type alone it is parameter 1.
    int index = 1;
    if (projectId)
        st.bindText(index++, *projectId);
    if (sourceType)
        st.bindText(index++, rawValue(*sourceType));
    QList<KBDocument> documents;
    while (st.nextRow())
        documents.append(readDocument(st));
    return documents;
}

QList<KBDocument> KnowledgeBaseStore::listDocuments(const std::optional<QString>& projectId, std::optional<KBSourceType> sourceType)
{
    auto guard = lock();
    openIfNeeded();
    QList<KBDocument> documents = scoped(projectId, [&] { return listDocumentsHere(projectId, sourceType); });
    // ORDER BY sorts only within one query. Rows gathered from several databases need the same
    // newest-first order across the whole list.
    resortMerged(projectId, documents, [](const KBDocument& a, const KBDocument& b) { return a.addedAt > b.addedAt; });
    return documents;
}

QList<KnowledgeBaseStore::StoredFileRow> KnowledgeBaseStore::storedFileRows()
{
    auto guard = lock();
    openIfNeeded();
    return scoped(std::nullopt, [&] {
        QList<StoredFileRow> rows;
        KBStatement st = prepare("SELECT id, stored_name, stored_ext FROM kb_documents");
        while (st.nextRow())
            rows.append(StoredFileRow { st.text(0), st.optionalText(1), st.optionalText(2) });
        return rows;
    });
}

// Looks only in the database currently selected and takes no lock, so it can be used inside a
// block that has already chosen one, as renameDocument() does.
std::optional<KnowledgeBaseStore::DocumentInfo> KnowledgeBaseStore::documentInfoRaw(const QString& id)
{
    KBStatement st = prepare("SELECT project_id, filename FROM kb_documents WHERE id = ?");
    st.bindText(1, id);
    if (!st.nextRow())
        return std::nullopt;
    return DocumentInfo { st.text(0), st.text(1) };
}

std::optional<KnowledgeBaseStore::DocumentInfo> KnowledgeBaseStore::documentInfo(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(id, [&] { return documentInfoRaw(id); });
}

std::optional<KBDocument> KnowledgeBaseStore::document(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(id, [&]() -> std::optional<KBDocument> {
        KBStatement st = prepare(QLatin1String(documentColumns) + QStringLiteral(" WHERE id = ?"));
        st.bindText(1, id);
        if (!st.nextRow())
            return std::nullopt;
        return readDocument(st);
    });
}

// Returns one text per requested id, in the order of docIds, with the chunks joined by line
// breaks. Chunks "a" and "b" become "a\nb". An id that is unknown, belongs to another project or
// has no content chunks gives an empty entry, so positions still match.
QStringList KnowledgeBaseStore::contentTexts(const QString& projectId, const QStringList& docIds)
{
    auto guard = lock();
    openIfNeeded();
    QStringList texts = readOnProject(projectId, [&] {
        QStringList found;
        KBStatement st = prepare("SELECT c.text FROM kb_documents d JOIN kb_chunks c ON c.doc_id = d.id "
                                 "WHERE d.id = ? AND d.project_id = ? AND c.seq >= 0 ORDER BY c.seq");
        for (const QString& docId : docIds) {
            // One prepared statement serves all ids; it has to be reset before it can take new
            // values and run again.
            st.reset();
            st.bindText(1, docId);
            st.bindText(2, projectId);
            QStringList chunks;
            while (st.nextRow())
                chunks << st.text(0);
            found << chunks.join(QLatin1Char('\n'));
        }
        return found;
    });
    // Fills up with empty texts if fewer came back than were asked for, so that entry i can be
    // read for docIds[i] in every case.
    texts.resize(docIds.size());
    return texts;
}

QList<KnowledgeBaseStore::ChunkPreview> KnowledgeBaseStore::chunkPreviews(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(docId, [&] {
        QList<ChunkPreview> previews;
        // Sorting by seq puts the special chunks before the content: -3, -2, -1, then 0, 1 and so
        // on.
        KBStatement st = prepare("SELECT seq, page, text, heading_path FROM kb_chunks WHERE doc_id = ? ORDER BY seq");
        st.bindText(1, docId);
        while (st.nextRow())
            previews.append(ChunkPreview { st.int64(0), st.optionalInt64(1), st.text(2), st.optionalText(3) });
        return previews;
    });
}

QList<KBRetrievedChunk> KnowledgeBaseStore::allChunks(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(docId, [&] {
        QList<KBRetrievedChunk> result;
        KBStatement st = prepare("SELECT c.id, c.doc_id, d.filename, d.source_type, c.page, c.text, c.heading_path "
                                 "FROM kb_chunks c JOIN kb_documents d ON d.id = c.doc_id WHERE c.doc_id = ? ORDER BY c.seq");
        st.bindText(1, docId);
        while (st.nextRow()) {
            KBRetrievedChunk chunk;
            chunk.chunkId = st.int64(0);
            chunk.docId = st.text(1);
            chunk.filename = st.text(2);
            chunk.sourceType = kbSourceTypeFromColumn(st.text(3));
            chunk.page = st.optionalInt64(4);
            chunk.text = st.text(5);
            // No search took place, so there is nothing to rank; each chunk gets the same fixed
            // score.
            chunk.score = 1.0f;
            chunk.headingPath = st.optionalText(6);
            result.append(std::move(chunk));
        }
        return result;
    });
}

std::optional<QString> KnowledgeBaseStore::qaChunkText(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(docId, [&]() -> std::optional<QString> {
        // Takes the lowest chunk id, not the lowest seq. If seq 0 was stored as id 10 and a note
        // with seq -1 later as id 14, the text of seq 0 is returned.
        KBStatement st = prepare("SELECT text FROM kb_chunks WHERE doc_id = ? ORDER BY id LIMIT 1");
        st.bindText(1, docId);
        if (st.nextRow())
            return st.text(0);
        return std::nullopt;
    });
}
