// File versions of documents with snapshots of their searchable content, and the analysis
// columns of the document row.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/JsonValues.h"
#include "foundation/Text.h"
#include "foundation/Stichwortform.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

namespace {

const char* const versionColumns =
    "SELECT v.id, v.doc_id, v.created_at, v.byte_size, v.content_hash, v.stored_name, v.stored_ext, v.comment, v.is_active "
    "FROM kb_document_versions v JOIN kb_documents d ON d.id = v.doc_id ";

KBDocumentVersion versionRow(const KBStatement& st)
{
    return KBDocumentVersion { st.text(0),         st.text(1),         st.date(2),         st.int64(3), st.optionalText(4),
                               st.optionalText(5), st.optionalText(6), st.optionalText(7), st.flag(8) };
}

} // namespace

// ---- Versions ---------------------------------------------------------------------------------------

QList<KBDocumentVersion> KnowledgeBaseStore::versions(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(docId, [&] {
        QList<KBDocumentVersion> list;
        KBStatement st = prepare(QString::fromUtf8(versionColumns) + QStringLiteral("WHERE v.doc_id = ? ORDER BY v.created_at DESC"));
        st.bindText(1, docId);
        while (st.nextRow())
            list.append(versionRow(st));
        return list;
    });
}

std::optional<KBDocumentVersion> KnowledgeBaseStore::versionHere(const QString& id)
{
    KBStatement st = prepare(QString::fromUtf8(versionColumns) + QStringLiteral("WHERE v.id = ?"));
    st.bindText(1, id);
    if (!st.nextRow())
        return std::nullopt;
    return versionRow(st);
}

std::optional<KBDocumentVersion> KnowledgeBaseStore::version(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    const auto connection = locate("kb_document_versions", "id", id);
    if (!connection)
        return std::nullopt;
    return on(*connection, [&] { return versionHere(id); });
}

QHash<QString, qint64> KnowledgeBaseStore::versionCounts(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        QString sql = QStringLiteral("SELECT v.doc_id, COUNT(*) FROM kb_document_versions v JOIN kb_documents d ON d.id = v.doc_id");
        if (projectId)
            sql += QStringLiteral(" WHERE d.project_id = ?");
        sql += QStringLiteral(" GROUP BY v.doc_id");
        KBStatement st = prepare(sql);
        if (projectId)
            st.bindText(1, *projectId);
        QHash<QString, qint64> counts;
        while (st.nextRow())
            counts.insert(st.text(0), st.int64(1));
        return counts;
    });
}

void KnowledgeBaseStore::addVersionHere(const KBDocumentVersion& version)
{
    if (!documentInfoRaw(version.docId))
        return;
    KBStatement st = prepare("INSERT INTO kb_document_versions (id, doc_id, created_at, byte_size, content_hash, stored_name, stored_ext, "
                             "comment, is_active) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    st.bindText(1, version.id);
    st.bindText(2, version.docId);
    st.bindDate(3, version.createdAt);
    st.bindInt64(4, version.byteSize);
    st.bindOptionalText(5, version.contentHash);
    st.bindOptionalText(6, version.storedName);
    st.bindOptionalText(7, version.storedExt);
    st.bindOptionalText(8, version.comment);
    st.bindFlag(9, version.isActive);
    stepDone(st);
}

void KnowledgeBaseStore::addVersion(const KBDocumentVersion& version)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(version.docId, [&] { addVersionHere(version); });
}

void KnowledgeBaseStore::upsertSyncedVersion(const KBDocumentVersion& version)
{
    auto guard = lock();
    openIfNeeded();
    if (this->version(version.id)) {
        setVersionComment(version.id, version.comment);
        return;
    }
    KBDocumentVersion inactive = version;
    inactive.isActive = false;
    addVersion(inactive);
}

void KnowledgeBaseStore::setVersionComment(const QString& id, const std::optional<QString>& comment)
{
    auto guard = lock();
    openIfNeeded();
    on(locate("kb_document_versions", "id", id).value_or(Connection::main()), [&] {
        const QString trimmed = comment ? Unicode::trimmed(*comment) : QString();
        KBStatement st = prepare("UPDATE kb_document_versions SET comment = ? WHERE id = ?");
        st.bindOptionalText(1, trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
        st.bindText(2, id);
        stepDone(st);
    });
}

void KnowledgeBaseStore::updateActiveVersion(const QString& docId, qint64 byteSize, const std::optional<QString>& contentHash, Date createdAt)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(docId, [&] {
        KBStatement st = prepare("UPDATE kb_document_versions SET byte_size = ?, content_hash = ?, created_at = ? WHERE doc_id = ? AND is_active = 1");
        st.bindInt64(1, byteSize);
        st.bindOptionalText(2, contentHash);
        st.bindDate(3, createdAt);
        st.bindText(4, docId);
        stepDone(st);
    });
}

void KnowledgeBaseStore::setActiveVersion(const QString& id, const QString& docId, const std::optional<QString>& storedNameOfOldActive)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(docId, [&] {
        inTransaction([&] {
            KBStatement others = prepare("UPDATE kb_document_versions SET is_active = 0, stored_name = ? WHERE doc_id = ? AND is_active = 1 AND id != ?");
            others.bindOptionalText(1, storedNameOfOldActive);
            others.bindText(2, docId);
            others.bindText(3, id);
            stepDone(others);
            KBStatement chosen = prepare("UPDATE kb_document_versions SET is_active = 1, stored_name = NULL WHERE id = ?");
            chosen.bindText(1, id);
            stepDone(chosen);
        });
    });
}

void KnowledgeBaseStore::deleteVersion(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    on(locate("kb_document_versions", "id", id).value_or(Connection::main()), [&] {
        KBStatement st = prepare("DELETE FROM kb_document_versions WHERE id = ?");
        st.bindText(1, id);
        stepDone(st);
    });
}

bool KnowledgeBaseStore::versionBelongsTo(const QString& versionId, const QString& docId)
{
    KBStatement st = prepare("SELECT 1 FROM kb_document_versions WHERE id = ? AND doc_id = ?");
    st.bindText(1, versionId);
    st.bindText(2, docId);
    return st.nextRow();
}

void KnowledgeBaseStore::snapshotContent(const QString& docId, const QString& versionId)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(docId, [&] {
        // Another document's content kept under this version would later be put back into the
        // wrong document.
        if (!versionBelongsTo(versionId, docId))
            return;
        inTransaction([&] {
            KBStatement clear = prepare("DELETE FROM kb_version_chunks WHERE version_id = ?");
            clear.bindText(1, versionId);
            stepDone(clear);
            KBStatement copy = prepare("INSERT INTO kb_version_chunks (version_id, seq, page, text, embedding, embedding_dim) "
                                       "SELECT ?, seq, page, text, embedding, embedding_dim FROM kb_chunks WHERE doc_id = ? AND seq >= 0 ORDER BY seq");
            copy.bindText(1, versionId);
            copy.bindText(2, docId);
            stepDone(copy);
            KBStatement mark = prepare("UPDATE kb_document_versions SET (snapshot_model, snapshot_summary, snapshot_attrs) = "
                                       "(SELECT embedding_model, summary, auto_attrs FROM kb_documents WHERE id = ?) WHERE id = ?");
            mark.bindText(1, docId);
            mark.bindText(2, versionId);
            stepDone(mark);
        });
    });
}

bool KnowledgeBaseStore::restoreSnapshot(const QString& docId, const QString& versionId, const QString& embeddingModel)
{
    auto guard = lock();
    openIfNeeded();
    const bool restored = onDocumentOrMain(docId, [&] {
        const auto info = documentInfoRaw(docId);
        if (!info)
            return false;
        std::optional<QString> summary, attributes, contentHash;
        qint64 byteSize = 0;
        {
            KBStatement st = prepare("SELECT snapshot_model, snapshot_summary, snapshot_attrs, byte_size, content_hash FROM kb_document_versions "
                                     "WHERE id = ? AND doc_id = ?");
            st.bindText(1, versionId);
            st.bindText(2, docId);
            if (!st.nextRow() || st.optionalText(0) != embeddingModel)
                return false;
            summary = st.optionalText(1);
            attributes = st.optionalText(2);
            byteSize = st.int64(3);
            contentHash = st.optionalText(4);
        }
        const QString title = Stichwortform::fuerIndex(deletingPathExtension(info->filename));
        inTransaction([&] {
            deleteContentChunksHere(docId);
            {
                KBStatement st = prepare("INSERT INTO kb_chunks (doc_id, seq, page, text, embedding, embedding_dim) "
                                         "SELECT ?, seq, page, text, embedding, embedding_dim FROM kb_version_chunks WHERE version_id = ? ORDER BY seq");
                st.bindText(1, docId);
                st.bindText(2, versionId);
                stepDone(st);
            }
            QList<QPair<qint64, QString>> chunks;
            {
                KBStatement st = prepare("SELECT id, text FROM kb_chunks WHERE doc_id = ? AND seq >= 0");
                st.bindText(1, docId);
                while (st.nextRow())
                    chunks.append({ st.int64(0), st.text(1) });
            }
            KBStatement keyword = prepare("INSERT INTO kb_fts (rowid, title, text) VALUES (?, ?, ?)");
            for (const auto& [chunkId, text] : chunks) {
                keyword.reset();
                keyword.bindInt64(1, chunkId);
                keyword.bindText(2, title);
                keyword.bindText(3, Stichwortform::fuerIndex(text));
                keyword.run();
            }
            keyword.finalize();
            {
                KBStatement st = prepare("UPDATE kb_documents SET chunk_count = ?, summary = ?, auto_attrs = ?, byte_size = ?, content_hash = ?, "
                                         "embedding_model = ? WHERE id = ?");
                st.bindInt64(1, chunks.size());
                st.bindOptionalText(2, summary);
                st.bindOptionalText(3, attributes);
                st.bindInt64(4, byteSize);
                st.bindOptionalText(5, contentHash);
                st.bindText(6, embeddingModel);
                st.bindText(7, docId);
                stepDone(st);
            }
            KBStatement consume = prepare("DELETE FROM kb_version_chunks WHERE version_id = ?");
            consume.bindText(1, versionId);
            stepDone(consume);
            KBStatement unmark = prepare("UPDATE kb_document_versions SET snapshot_model = NULL, snapshot_summary = NULL, snapshot_attrs = NULL WHERE id = ?");
            unmark.bindText(1, versionId);
            stepDone(unmark);
        });
        return true;
    });
    if (restored)
        dropEmbeddingCache();
    return restored;
}

// ---- Analysis columns ------------------------------------------------------------------------------------

void KnowledgeBaseStore::updateDocumentColumns(const QString& docId, const char* sql, const std::function<void(KBStatement&)>& bind)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(docId, [&] {
        KBStatement st = prepare(sql);
        bind(st);
        stepDone(st);
    });
}

void KnowledgeBaseStore::setDocumentDetails(const QString& docId, const KBDocumentDetails& details)
{
    std::optional<QString> pages;
    if (details.pageTexts)
        pages = QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(*details.pageTexts)).toJson(QJsonDocument::Compact));
    updateDocumentColumns(docId,
                          "UPDATE kb_documents SET doc_type = ?, doc_kind = ?, page_count = ?, extracted_text = ?, page_texts = ?, "
                          "extracted_fields = ?, fields_version = ?, creator_name = ? WHERE id = ?",
                          [&](KBStatement& st) {
                              st.bindOptionalText(1, details.docType);
                              st.bindOptionalText(2, details.kind);
                              st.bindOptionalInt64(3, details.pageCount);
                              st.bindOptionalText(4, details.extractedText);
                              st.bindOptionalText(5, pages);
                              st.bindOptionalText(6, details.extractedFieldsJSON);
                              st.bindInt64(7, details.fieldsVersion);
                              st.bindOptionalText(8, details.creatorName);
                              st.bindText(9, docId);
                          });
}

std::optional<KBDocumentText> KnowledgeBaseStore::documentText(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(docId, [&]() -> std::optional<KBDocumentText> {
        KBStatement st = prepare("SELECT extracted_text, page_texts FROM kb_documents WHERE id = ?");
        st.bindText(1, docId);
        if (!st.nextRow())
            return std::nullopt;
        KBDocumentText text { st.text(0), std::nullopt };
        if (const auto pages = st.optionalText(1)) {
            const QJsonDocument document = JsonValues::read(pages->toUtf8());
            if (document.isArray()) {
                QStringList list;
                bool allText = true;
                for (const QJsonValue& value : document.array()) {
                    allText = allText && value.isString();
                    list.append(value.toString());
                }
                if (allText)
                    text.pageTexts = list;
            }
        }
        return text;
    });
}

void KnowledgeBaseStore::setDocumentStatus(const QString& docId, const std::optional<QString>& status)
{
    updateDocumentColumns(docId, "UPDATE kb_documents SET doc_status = ? WHERE id = ?", [&](KBStatement& st) {
        st.bindOptionalText(1, status);
        st.bindText(2, docId);
    });
}

void KnowledgeBaseStore::setSuggestionDismissed(const QString& docId, bool dismissed)
{
    updateDocumentColumns(docId, "UPDATE kb_documents SET suggestion_dismissed = ? WHERE id = ?", [&](KBStatement& st) {
        st.bindFlag(1, dismissed);
        st.bindText(2, docId);
    });
}

void KnowledgeBaseStore::setExtractedFields(const QString& docId, const std::optional<QString>& json, qint64 version)
{
    updateDocumentColumns(docId, "UPDATE kb_documents SET extracted_fields = ?, fields_version = ? WHERE id = ?", [&](KBStatement& st) {
        st.bindOptionalText(1, json);
        st.bindInt64(2, version);
        st.bindText(3, docId);
    });
}

void KnowledgeBaseStore::setBelegdaten(const QString& docId, const std::optional<QString>& json)
{
    updateDocumentColumns(docId, "UPDATE kb_documents SET beleg_json = ? WHERE id = ?", [&](KBStatement& st) {
        st.bindOptionalText(1, json);
        st.bindText(2, docId);
    });
}

void KnowledgeBaseStore::setModellauskunft(const QString& docId, const std::optional<QString>& art, const std::optional<QString>& felderJSON,
                                           qint64 version)
{
    updateDocumentColumns(docId, "UPDATE kb_documents SET doc_kind = COALESCE(?, doc_kind), extracted_fields = ?, fields_version = ? WHERE id = ?",
                          [&](KBStatement& st) {
                              st.bindOptionalText(1, art);
                              st.bindOptionalText(2, felderJSON);
                              st.bindInt64(3, version);
                              st.bindText(4, docId);
                          });
}
