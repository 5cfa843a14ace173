// Notes, summaries and automatic attributes; the project's own field definitions and values; the
// special chunks of a document (note -1, metadata -2, annotations -3) and the metadata chunk text.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/Text.h"
#include "foundation/Stichwortform.h"

#include <sqlite3.h>

#include <algorithm>

KBStatement KnowledgeBaseStore::prepareForProject(const char* sql, const char* projectCondition, const std::optional<QString>& projectId)
{
    KBStatement st = prepare(projectId ? QString::fromUtf8(sql) + QString::fromUtf8(projectCondition) : QString::fromUtf8(sql));
    if (projectId)
        st.bindText(1, *projectId);
    return st;
}

// ---- Special chunks ---------------------------------------------------------------------------------

void KnowledgeBaseStore::removeSpecialChunk(const QString& docId, qint64 seq)
{
    std::optional<qint64> existing;
    {
        KBStatement st = prepare("SELECT id FROM kb_chunks WHERE doc_id = ? AND seq = ?");
        st.bindText(1, docId);
        st.bindInt64(2, seq);
        if (st.nextRow())
            existing = st.int64(0);
    }
    if (!existing)
        return;
    for (const char* sql : { "DELETE FROM kb_fts WHERE rowid = ?", "DELETE FROM kb_chunks WHERE id = ?" }) {
        KBStatement st = prepare(sql);
        st.bindInt64(1, *existing);
        stepDone(st);
    }
    if (auto cache = mutableCache())
        cache->removeChunk(*existing);
}

void KnowledgeBaseStore::writeSpecialChunk(const QString& docId, const QString& projectId, qint64 seq, const QString& title,
                                           const QString& text, const std::vector<float>& embedding)
{
    {
        KBStatement st = prepare("INSERT INTO kb_chunks (doc_id, seq, page, text, embedding, embedding_dim) VALUES (?, ?, NULL, ?, ?, ?)");
        st.bindText(1, docId);
        st.bindInt64(2, seq);
        st.bindText(3, text);
        bindEmbedding(st, 4, embedding);
        st.bindInt64(5, qint64(embedding.size()));
        stepDone(st);
    }
    const qint64 chunkId = sqlite3_last_insert_rowid(handle());
    KBStatement keyword = prepare("INSERT INTO kb_fts(rowid, title, text) VALUES (?, ?, ?)");
    keyword.bindInt64(1, chunkId);
    keyword.bindText(2, Stichwortform::fuerIndex(title));
    keyword.bindText(3, Stichwortform::fuerIndex(text));
    stepDone(keyword);
    if (auto cache = mutableCache())
        cache->append(chunkId, projectId, docId, seq, KBSearchPriorities::priority(seq, QString(), std::nullopt), embedding);
}

void KnowledgeBaseStore::replaceSpecialChunk(const QString& docId, const QString& projectId, qint64 seq, const QString& title,
                                             const QString& text, const std::optional<std::vector<float>>& embedding)
{
    removeSpecialChunk(docId, seq);
    if (text.isEmpty() || !embedding)
        return;
    writeSpecialChunk(docId, projectId, seq, title, text, *embedding);
}

// ---- Notes, summary, attributes -----------------------------------------------------------------------

QHash<QString, QString> KnowledgeBaseStore::notesByDocument(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        KBStatement st = prepareForProject("SELECT n.doc_id, n.text, d.project_id FROM document_notes n JOIN kb_documents d ON d.id = n.doc_id",
                                           " WHERE d.project_id = ?", projectId);
        QHash<QString, QString> notes;
        while (st.nextRow())
            notes.insert(st.text(0), st.text(1));
        return notes;
    });
}

std::optional<QString> KnowledgeBaseStore::note(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(docId, [&]() -> std::optional<QString> {
        KBStatement st = prepare("SELECT text FROM document_notes WHERE doc_id = ?");
        st.bindText(1, docId);
        if (!st.nextRow())
            return std::nullopt;
        return st.text(0);
    });
}

void KnowledgeBaseStore::setNote(const QString& docId, const QString& projectId, const QString& title, const QString& text,
                                 const std::optional<std::vector<float>>& embedding)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        removeSpecialChunk(docId, -1);
        if (text.isEmpty() || !embedding) {
            KBStatement st = prepare("DELETE FROM document_notes WHERE doc_id = ?");
            st.bindText(1, docId);
            stepDone(st);
            return;
        }
        writeSpecialChunk(docId, projectId, -1, title, text, *embedding);
        KBStatement st = prepare("INSERT OR REPLACE INTO document_notes (doc_id, text, updated_at) VALUES (?, ?, ?)");
        st.bindText(1, docId);
        st.bindText(2, text);
        st.bindDate(3, Date::now());
        stepDone(st);
    });
}

void KnowledgeBaseStore::setDocumentAnalysis(const QString& docId, const QString& projectId, const std::optional<QString>& summary,
                                             const std::optional<KBAttributeList>& attributes)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        if (summary) {
            KBStatement st = prepare("UPDATE kb_documents SET summary = ? WHERE id = ?");
            st.bindOptionalText(1, summary->isEmpty() ? std::nullopt : summary);
            st.bindText(2, docId);
            stepDone(st);
        }
        if (attributes) {
            KBStatement st = prepare("UPDATE kb_documents SET auto_attrs = ? WHERE id = ?");
            st.bindOptionalText(1, encodeAttributes(*attributes));
            st.bindText(2, docId);
            stepDone(st);
        }
    });
}

// ---- Field definitions and values -----------------------------------------------------------------------

QList<KBFieldDef> KnowledgeBaseStore::listFieldDefsHere(const QString& projectId)
{
    QList<KBFieldDef> definitions;
    KBStatement st = prepare("SELECT id, name, type, position FROM kb_project_fields WHERE project_id = ? ORDER BY position, name");
    st.bindText(1, projectId);
    while (st.nextRow())
        definitions.append(KBFieldDef { st.text(0), projectId, st.text(1), kbFieldTypeFromRawValue(st.text(2)).value_or(KBFieldType::string),
                                        st.int64(3) });
    return definitions;
}

QList<KBFieldDef> KnowledgeBaseStore::listFieldDefs(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] { return listFieldDefsHere(projectId); });
}

void KnowledgeBaseStore::upsertFieldDefHere(const KBFieldDef& definition)
{
    KBStatement st = prepare("INSERT INTO kb_project_fields (id, project_id, name, type, position) VALUES (?, ?, ?, ?, ?) "
                             "ON CONFLICT(id) DO UPDATE SET name = excluded.name, type = excluded.type, position = excluded.position");
    st.bindText(1, definition.id);
    st.bindText(2, definition.projectId);
    st.bindText(3, definition.name);
    st.bindText(4, rawValue(definition.type));
    st.bindInt64(5, definition.position);
    stepDone(st);
}

void KnowledgeBaseStore::upsertFieldDef(const KBFieldDef& definition)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(definition.projectId, [&] { upsertFieldDefHere(definition); });
}

QStringList KnowledgeBaseStore::deleteFieldDef(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    return on(locate("kb_project_fields", "id", id).value_or(Connection::main()), [&] {
        QStringList documents;
        {
            KBStatement st = prepare("SELECT doc_id FROM kb_document_fields WHERE field_id = ?");
            st.bindText(1, id);
            while (st.nextRow())
                documents.append(st.text(0));
        }
        for (const char* sql : { "DELETE FROM kb_document_fields WHERE field_id = ?", "DELETE FROM kb_project_fields WHERE id = ?" }) {
            KBStatement st = prepare(sql);
            st.bindText(1, id);
            stepDone(st);
        }
        return documents;
    });
}

QHash<QString, QHash<QString, QString>> KnowledgeBaseStore::fieldValuesHere(const std::optional<QString>& projectId)
{
    KBStatement st = prepareForProject("SELECT f.doc_id, f.field_id, f.value, d.project_id FROM kb_document_fields f "
                                       "JOIN kb_documents d ON d.id = f.doc_id",
                                       " WHERE d.project_id = ?", projectId);
    QHash<QString, QHash<QString, QString>> values;
    while (st.nextRow())
        values[st.text(0)].insert(st.text(1), st.text(2));
    return values;
}

QHash<QString, QHash<QString, QString>> KnowledgeBaseStore::fieldValuesByDocument(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] { return fieldValuesHere(projectId); });
}

void KnowledgeBaseStore::setFieldValueHere(const QString& docId, const QString& fieldId, const QString& value)
{
    if (value.isEmpty()) {
        KBStatement st = prepare("DELETE FROM kb_document_fields WHERE doc_id = ? AND field_id = ?");
        st.bindText(1, docId);
        st.bindText(2, fieldId);
        stepDone(st);
        return;
    }
    KBStatement st = prepare("INSERT INTO kb_document_fields (doc_id, field_id, value) VALUES (?, ?, ?) "
                             "ON CONFLICT(doc_id, field_id) DO UPDATE SET value = excluded.value");
    st.bindText(1, docId);
    st.bindText(2, fieldId);
    st.bindText(3, value);
    stepDone(st);
}

void KnowledgeBaseStore::setFieldValue(const QString& docId, const QString& projectId, const QString& fieldId, const QString& value)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] { setFieldValueHere(docId, fieldId, value); });
}

void KnowledgeBaseStore::setFieldsChunk(const QString& docId, const QString& projectId, const QString& title, const QString& text,
                                        const std::optional<std::vector<float>>& embedding)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] { replaceSpecialChunk(docId, projectId, -2, title, text, embedding); });
}

// ---- Metadata chunk text ----------------------------------------------------------------------------------

bool KnowledgeBaseStore::isEmptyAttributeValue(const QString& value)
{
    static const char* const placeholders[] = {
        "nicht angegeben", "nicht vorhanden", "nicht bekannt", "keine angabe", "unbekannt", "not specified", "not provided",
        "not available", "not stated", "unknown", "n/a", "na", "none", "-", "\u2013", "null", "nil", "no especificado",
        "no disponible", "desconocido", "non spécifié", "non précisé", "inconnu", "non disponible", "non specificato",
        "sconosciuto", "não especificado", "desconhecido", "niet opgegeven", "onbekend", "nie podano", "nieznany",
        "belirtilmemiş", "bilinmiyor", "ej angivet", "okänd", "ikke angivet", "ukendt", "ikke oppgitt", "ukjent",
        "ei ilmoitettu", "tuntematon", "未指定", "未知", "无", "無", "不明", "記載なし", "なし", "미지정", "알 수 없음", "없음",
        "غير محدد", "غير معروف", "निर्दिष्ट नहीं", "अज्ञात", "không xác định", "không có", "tidak disebutkan",
        "tidak diketahui", "tidak dinyatakan", "ไม่ระบุ", "ไม่ทราบ",
    };
    static const QSet<QString> normalized = [] {
        QSet<QString> set;
        for (const char* placeholder : placeholders)
            set.insert(Unicode::nfc(QString::fromUtf8(placeholder)));
        return set;
    }();
    const QString folded = Unicode::nfc(Unicode::lowercased(Unicode::trimmed(value)));
    return folded.isEmpty() || normalized.contains(folded);
}

std::optional<KnowledgeBaseStore::MetaChunkText> KnowledgeBaseStore::metaChunkText(const QString& docId, const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    if (isLockedVault(projectId))
        return std::nullopt;
    const QList<KBDocument> documents = listDocuments(projectId);
    const auto document = std::find_if(documents.begin(), documents.end(), [&](const KBDocument& d) { return d.id == docId; });
    if (document == documents.end())
        return std::nullopt;
    const QHash<QString, QString> values = fieldValuesByDocument(projectId).value(docId);
    QStringList lines;
    if (document->summary && !document->summary->isEmpty())
        lines.append(*document->summary);
    for (const auto& [name, value] : document->autoAttributes)
        if (!isEmptyAttributeValue(value))
            lines.append(name + QStringLiteral(": ") + value);
    for (const KBFieldDef& definition : listFieldDefs(projectId)) {
        if (definition.type == KBFieldType::password)
            continue;
        const QString value = values.value(definition.id);
        if (!value.isEmpty())
            lines.append(definition.name + QStringLiteral(": ") + value);
    }
    return MetaChunkText { document->filename, lines.join(QLatin1Char('\n')) };
}
