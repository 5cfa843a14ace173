// Where documents came from (source file, missing mark, address, duplicate, image references),
// their deadlines and their form rows.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/JsonValues.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

namespace {

KBDeadline deadlineRow(const QString& docId, const KBStatement& st, int first)
{
    return KBDeadline { docId,
                        st.text(first) == u"reminder" ? KBDeadline::Kind::reminder : KBDeadline::Kind::event,
                        st.date(first + 1),
                        st.int64(first + 2),
                        st.optionalText(first + 3),
                        st.optionalText(first + 4),
                        KnowledgeBaseStore::recurrence(st.optionalText(first + 5)) };
}

KBDocumentRow formRow(const KBStatement& st, int first)
{
    KBDocumentRow row;
    const QJsonDocument document = JsonValues::read(st.text(first).toUtf8());
    if (document.isObject()) {
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString()) {
                row.values.clear();
                break;
            }
            row.values.insert(it.key(), it.value().toString());
        }
    }
    row.checkFailed = st.int64(first + 1) != 0;
    row.computedField = st.optionalText(first + 2);
    return row;
}

} // namespace

// ---- Source tracking --------------------------------------------------------------------------------

void KnowledgeBaseStore::setDocumentSource(const QString& docId, const std::optional<QString>& path, std::optional<qint64> inode)
{
    updateDocumentColumns(docId, "UPDATE kb_documents SET source_path = ?, inode = ? WHERE id = ?", [&](KBStatement& st) {
        st.bindOptionalText(1, path);
        st.bindOptionalInt64(2, inode);
        st.bindText(3, docId);
    });
}

void KnowledgeBaseStore::setDocumentMissing(const QString& docId, std::optional<Date> since)
{
    auto guard = lock();
    if (!since) {
        updateDocumentColumns(docId, "UPDATE kb_documents SET missing_since = NULL WHERE id = ?", [&](KBStatement& st) { st.bindText(1, docId); });
    } else {
        updateDocumentColumns(docId, "UPDATE kb_documents SET missing_since = ? WHERE id = ? AND missing_since IS NULL",
                              [&](KBStatement& st) {
                                  st.bindDate(1, *since);
                                  st.bindText(2, docId);
                              });
    }
    // The cache holds only documents that are present: a missing document leaves the search at
    // once, a found one comes back.
    dropEmbeddingCache();
}

void KnowledgeBaseStore::setDocumentSourceURL(const QString& docId, const std::optional<QString>& url)
{
    updateDocumentColumns(docId, "UPDATE kb_documents SET source_url = ? WHERE id = ?", [&](KBStatement& st) {
        st.bindOptionalText(1, url);
        st.bindText(2, docId);
    });
}

void KnowledgeBaseStore::setDocumentDuplicate(const QString& docId, const std::optional<QString>& of)
{
    updateDocumentColumns(docId, "UPDATE kb_documents SET duplicate_of = ? WHERE id = ?", [&](KBStatement& st) {
        st.bindOptionalText(1, of);
        st.bindText(2, docId);
    });
}

void KnowledgeBaseStore::setImageReferences(const QString& pageDocId, const QStringList& imageDocIds)
{
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(pageDocId, [&] {
        KBStatement clear = prepare("DELETE FROM kb_image_refs WHERE page_doc_id = ?");
        clear.bindText(1, pageDocId);
        stepDone(clear);
        const QSet<QString> distinct(imageDocIds.begin(), imageDocIds.end());
        for (const QString& image : distinct) {
            KBStatement st = prepare("INSERT OR IGNORE INTO kb_image_refs (page_doc_id, image_doc_id) VALUES (?, ?)");
            st.bindText(1, pageDocId);
            st.bindText(2, image);
            stepDone(st);
        }
    });
}

QStringList KnowledgeBaseStore::pagesReferencing(const QString& imageDocId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(imageDocId, [&] {
        QStringList pages;
        KBStatement st = prepare("SELECT page_doc_id FROM kb_image_refs WHERE image_doc_id = ?");
        st.bindText(1, imageDocId);
        while (st.nextRow())
            pages.append(st.text(0));
        return pages;
    });
}

bool KnowledgeBaseStore::missingIsExpired(std::optional<Date> since, Date now)
{
    return since && now.timeIntervalSince1970() - since->timeIntervalSince1970() >= missingGrace;
}

QStringList KnowledgeBaseStore::expiredMissingDocumentIds(Date now)
{
    QStringList ids;
    for (const KBDocument& document : listDocuments())
        if (missingIsExpired(document.missingSince, now))
            ids.append(document.id);
    return ids;
}

// ---- Deadlines --------------------------------------------------------------------------------------------

std::optional<KBRecurrence> KnowledgeBaseStore::recurrence(const std::optional<QString>& json)
{
    if (!json || json->isEmpty())
        return std::nullopt;
    return KBRecurrence::fromJsonText(*json);
}

std::optional<KBDeadline> KnowledgeBaseStore::deadline(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(docId, [&]() -> std::optional<KBDeadline> {
        KBStatement st = prepare("SELECT kind, date, lead_days, ek_identifier, calendar_title, recurrence FROM document_deadlines WHERE doc_id = ?");
        st.bindText(1, docId);
        if (!st.nextRow())
            return std::nullopt;
        return deadlineRow(docId, st, 0);
    });
}

QHash<QString, KBDeadline> KnowledgeBaseStore::deadlinesByDocument(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        KBStatement st = prepareForProject("SELECT dl.doc_id, dl.kind, dl.date, dl.lead_days, dl.ek_identifier, dl.calendar_title, dl.recurrence "
                                           "FROM document_deadlines dl",
                                           " JOIN kb_documents d ON d.id = dl.doc_id WHERE d.project_id = ?", projectId);
        QHash<QString, KBDeadline> deadlines;
        while (st.nextRow())
            deadlines.insert(st.text(0), deadlineRow(st.text(0), st, 1));
        return deadlines;
    });
}

void KnowledgeBaseStore::setDeadline(const KBDeadline& deadline)
{
    // A recurrence that has no JSON form (a date or amount that is no finite number) is refused:
    // stored as none, the payment would be lost without a word.
    std::optional<QString> recurrence;
    if (deadline.recurrence) {
        const auto text = deadline.recurrence->toJsonText();
        if (!text)
            throw KBStoreError::sqlError(QStringLiteral("The recurrence cannot be stored: a date or the amount is not a finite number."));
        recurrence = QString::fromUtf8(*text);
    }
    updateDocumentColumns(deadline.docId,
                          "INSERT OR REPLACE INTO document_deadlines (doc_id, kind, date, lead_days, ek_identifier, calendar_title, recurrence) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)",
                          [&](KBStatement& st) {
                              st.bindText(1, deadline.docId);
                              st.bindText(2, rawValue(deadline.kind));
                              st.bindDate(3, deadline.date);
                              st.bindInt64(4, deadline.leadDays);
                              st.bindOptionalText(5, deadline.ekIdentifier);
                              st.bindOptionalText(6, deadline.calendarTitle);
                              st.bindOptionalText(7, recurrence);
                          });
}

void KnowledgeBaseStore::deleteDeadline(const QString& docId)
{
    updateDocumentColumns(docId, "DELETE FROM document_deadlines WHERE doc_id = ?", [&](KBStatement& st) { st.bindText(1, docId); });
}

// ---- Form rows ------------------------------------------------------------------------------------------------

void KnowledgeBaseStore::setRows(const QString& docId, const QString& projectId, const QList<KBDocumentRow>& rows)
{
    Q_UNUSED(projectId);
    auto guard = lock();
    openIfNeeded();
    onDocumentOrMain(docId, [&] {
        KBStatement clear = prepare("DELETE FROM kb_document_rows WHERE doc_id = ?");
        clear.bindText(1, docId);
        stepDone(clear);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject values;
            for (auto it = rows[i].values.cbegin(); it != rows[i].values.cend(); ++it)
                values.insert(it.key(), it.value());
            KBStatement st = prepare("INSERT INTO kb_document_rows (doc_id, seq, json, check_failed, computed_field) VALUES (?, ?, ?, ?, ?)");
            st.bindText(1, docId);
            st.bindInt64(2, i);
            st.bindText(3, QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Compact)));
            st.bindFlag(4, rows[i].checkFailed);
            st.bindOptionalText(5, rows[i].computedField);
            stepDone(st);
        }
    });
}

QList<KBDocumentRow> KnowledgeBaseStore::rows(const QString& docId)
{
    auto guard = lock();
    openIfNeeded();
    return onDocumentHolder(docId, [&] {
        QList<KBDocumentRow> list;
        KBStatement st = prepare("SELECT seq, json, check_failed, computed_field FROM kb_document_rows WHERE doc_id = ? ORDER BY seq");
        st.bindText(1, docId);
        while (st.nextRow())
            list.append(formRow(st, 1));
        return list;
    });
}

QHash<QString, QList<KBDocumentRow>> KnowledgeBaseStore::rowsByDocument(const std::optional<QString>& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        QString sql = QStringLiteral("SELECT r.doc_id, r.seq, r.json, r.check_failed, r.computed_field FROM kb_document_rows r");
        if (projectId)
            sql += QStringLiteral(" JOIN kb_documents d ON d.id = r.doc_id WHERE d.project_id = ?");
        sql += QStringLiteral(" ORDER BY r.doc_id, r.seq");
        KBStatement st = prepare(sql);
        if (projectId)
            st.bindText(1, *projectId);
        QHash<QString, QList<KBDocumentRow>> rows;
        while (st.nextRow())
            rows[st.text(0)].append(formRow(st, 2));
        return rows;
    });
}

void KnowledgeBaseStore::setDocumentKind(const QString& docId, const std::optional<QString>& kind)
{
    if (!kind || kind->isEmpty())
        return;
    updateDocumentColumns(docId, "UPDATE kb_documents SET doc_kind = ? WHERE id = ?", [&](KBStatement& st) {
        st.bindText(1, *kind);
        st.bindText(2, docId);
    });
}
