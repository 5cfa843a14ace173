// Drafts with their sections, turns and fields, document templates and the checklist results of
// a draft, in the five drafting tables of every database file. Rows convert column by column:
// instants as REAL seconds since 1970, flags as 0 or 1 (any other number reads as set), lists as
// their non-empty entries joined by "\n", vocabularies as their raw texts (an unknown text reads
// as the vocabulary's fallback), JSON columns compact with instants as seconds since 2001 (a text
// that does not decode reads as an empty list). A list record's owner (the draft's project, the
// section's draft) is the one the caller asked for, not read back from the row.
#include "knowledge/KnowledgeBaseStore.h"

#include "knowledge/KBDocTemplate.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

// An empty array comes out as the two characters [], not as an empty text, so a saved empty list
// stays a readable JSON value.
QString compactJson(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Array order is list order, so the order of a template's fields survives the round trip through
// templateRow() without a position of its own.
QString templateFieldsJson(const QList<KBTemplateField>& fields)
{
    QJsonArray array;
    for (const KBTemplateField& field : fields)
        array.append(field.toJson());
    return compactJson(array);
}

// The numbers are positions in the SELECT of listDrafts(), counted from 0, so a column added or
// moved there has to be moved here too. The project id has no column in that SELECT and comes from
// the caller. checks_json is not loaded either: checklistResults() reads it separately.
KBDraft draftRow(const KBStatement& st, const QString& projectId)
{
    KBDraft draft;
    draft.id = st.text(0);
    draft.projectId = projectId;
    draft.title = st.text(1);
    draft.kind = st.text(2);
    draft.templateDocId = st.optionalText(3);
    draft.task = st.text(4);
    // The inverse of joinIds() in upsertDraft(). A list "a", "", "b" is stored as "a\nb" and comes
    // back as "a", "b", so positions in the list do not survive when an entry was empty.
    draft.pinnedDocIds = KnowledgeBaseStore::splitIds(st.text(5));
    // A status that falls back here is lost for good once this draft is passed to upsertDraft(),
    // which writes the raw text of whatever value the record then holds.
    draft.status = draftVocabularyFromColumn<DraftStatus>(st.text(6));
    draft.createdAt = st.date(7);
    draft.modifiedAt = st.date(8);
    draft.tone = draftVocabularyFromColumn<DraftTone>(st.text(9));
    draft.citeSources = st.flag(10);
    draft.templateId = st.optionalText(11);
    return draft;
}

// Depends on the column order of listDraftSections(). The function is handed over as a pointer, so
// its signature has to stay the one listDraftParts() expects.
KBDraftSection sectionRow(const KBStatement& st, const QString& draftId)
{
    KBDraftSection section;
    section.id = st.text(0);
    section.draftId = draftId;
    section.order = st.int64(1);
    section.heading = st.text(2);
    section.text = st.text(3);
    section.sourceIds = KnowledgeBaseStore::splitIds(st.text(4));
    section.origin = draftVocabularyFromColumn<DraftOrigin>(st.text(5));
    section.state = draftVocabularyFromColumn<DraftSectionState>(st.text(6));
    section.lastGenerated = st.optionalText(7);
    section.modifiedAt = st.date(8);
    return section;
}

// Depends on the column order of listDraftTurns(), where before_text and after_text fill positions
// 7 and 8 and the outcome follows them at 9.
KBDraftTurn turnRow(const KBStatement& st, const QString& draftId)
{
    KBDraftTurn turn;
    turn.id = st.text(0);
    turn.draftId = draftId;
    turn.order = st.int64(1);
    turn.kind = draftVocabularyFromColumn<KBDraftTurn::Kind>(st.text(2));
    turn.text = st.text(3);
    // Source names are stored in the same newline-joined form as id lists, which is why the id
    // splitter reads them.
    turn.sourceNames = KnowledgeBaseStore::splitIds(st.text(4));
    turn.rangeLocation = st.int64(5);
    turn.rangeLength = st.int64(6);
    turn.before = st.text(7);
    turn.after = st.text(8);
    turn.outcome = draftVocabularyFromColumn<KBDraftTurn::Outcome>(st.text(9));
    turn.createdAt = st.date(10);
    return turn;
}

KBDraftField fieldRow(const KBStatement& st, const QString& draftId)
{
    KBDraftField field;
    field.id = st.text(0);
    field.draftId = draftId;
    field.order = st.int64(1);
    field.name = st.text(2);
    field.value = st.text(3);
    // The type lookup gives an optional instead of choosing a fallback itself, so the fallback is
    // named here: a text that matches no type makes the field a plain string, and its value is
    // kept as it was stored.
    field.type = kbFieldTypeFromRawValue(st.text(4)).value_or(KBFieldType::string);
    field.suggested = st.flag(5);
    field.sourceDocId = st.optionalText(6);
    field.hint = st.optionalText(7);
    return field;
}

// Builds a template from the columns of listDocTemplates(). The fields have two sources, the full
// JSON in column 10 and the bare names in column 9, and the JSON wins whenever it yields at least
// one field.
KBDocTemplate templateRow(const KBStatement& st, const QString& projectId)
{
    KBDocTemplate docTemplate;
    docTemplate.id = st.text(0);
    docTemplate.projectId = projectId;
    docTemplate.name = st.text(1);
    docTemplate.kind = st.text(2);
    docTemplate.structure = st.text(3);
    docTemplate.tone = draftVocabularyFromColumn<DraftTone>(st.text(4));
    docTemplate.citeSources = st.flag(5);
    docTemplate.position = st.int64(6);
    docTemplate.createdAt = st.date(7);
    docTemplate.modifiedAt = st.date(8);
    // The JSON columns reach the parser as the UTF-8 the database holds.
    const QByteArray fieldsJson = st.blob(10).value_or(QByteArray());
    // An empty column skips the parser and counts as "no fields", the same as a text that fails to
    // decode.
    const auto fields = fieldsJson.isEmpty() ? std::nullopt : KBTemplateField::listFromJson(fieldsJson);
    // Three cases lead to the names column: no JSON, JSON that does not decode, and a decoded list
    // without entries. With "[]" in column 10 and "Client\nCity" in column 9, the fields are
    // therefore built from those two names. The null check has to stand before the emptiness
    // check, because fields may hold no list at all.
    docTemplate.fields = fields && !fields->isEmpty() ? *fields : KnowledgeBaseStore::templateFields(QString(), st.text(9));
    // The checklist has no second column to fall back on, so a missing or undecodable text simply
    // gives a template without checks.
    docTemplate.checklist = KBChecklistItem::listFromJson(st.blob(11).value_or(QByteArray())).value_or(QList<KBChecklistItem>());
    return docTemplate;
}

} // namespace

// ---- Routing by the draft's row -----------------------------------------------------------------

KnowledgeBaseStore::Connection KnowledgeBaseStore::draftHolder(const QString& draftId)
{
    return locate("kb_drafts", "id", draftId).value_or(Connection::main());
}

// Stricter than draftHolder(): a read from the wrong database just finds nothing, but a write
// there would leave draft text in the main database although the draft belongs to a vault. The
// draft's row has to exist before its parts are written, since the row is what decides the place.
KnowledgeBaseStore::Connection KnowledgeBaseStore::draftHolderForWriting(const QString& draftId)
{
    // A vault counts as locked when its project is known but has no open handle. With vault
    // projects P1 and P2 and a handle for P1 alone, the result is true; without any vault project
    // it is false.
    const bool aVaultIsLocked = std::any_of(m_vaultProjectIds.cbegin(), m_vaultProjectIds.cend(),
                                            [&](const QString& projectId) { return !m_vaultHandles.contains(projectId); });
    // With every vault open, the ordinary lookup can see all the databases, and its fallback to
    // the main database hides no locked one.
    if (!aVaultIsLocked)
        return draftHolder(draftId);
    // locate() takes the main database unasked while no vault is open: ask every open database.
    for (const Connection& connection : openConnections()) {
        const bool holds = on(connection, [&] {
            KBStatement st = prepare("SELECT 1 FROM kb_drafts WHERE id = ? LIMIT 1");
            st.bindText(1, draftId);
            return st.nextRow();
        });
        if (holds)
            return connection;
    }
    // The draft is in none of the open databases, so it may be in the locked one. Refusing the
    // write keeps the part from landing in the main database. A draft id that exists nowhere ends
    // here as well while a vault is locked.
    throw KBStoreError::sqlError(MessageFormat::localized("This vault is locked."));
}

// Shared by the section, turn and field lists. The SQL needs exactly one placeholder, for the
// draft id, and its columns in the order the reader function expects; the compiler checks neither.
// Sorting is left to the SQL as well.
template <typename Record>
QList<Record> KnowledgeBaseStore::listDraftParts(const QString& draftId, const char* sql, Record (*read)(const KBStatement&, const QString&))
{
    // The guard is held until the last row is read, so the database chosen by draftHolder() stays
    // the one the statement runs on.
    auto guard = lock();
    openIfNeeded();
    return on(draftHolder(draftId), [&] {
        QList<Record> records;
        KBStatement st = prepare(sql);
        st.bindText(1, draftId);
        while (st.nextRow())
            records.append(read(st, draftId));
        return records;
    });
}

// Removes one row by its own id and does not renumber the others: with ord 0, 1, 2, deleting the
// middle one leaves 0 and 2, which still sort correctly. The owning draft's modified_at is not
// changed.
void KnowledgeBaseStore::deleteDraftPart(const char* table, const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    on(locate(table, "id", id).value_or(Connection::main()), [&] {
        // A table name cannot be bound as an SQL parameter, so it is joined into the text. It has
        // to be a fixed name from the code, as both callers in this file pass, while the id goes
        // in as a bound value.
        KBStatement st = prepare(QStringLiteral("DELETE FROM ") + QLatin1String(table) + QStringLiteral(" WHERE id = ?"));
        st.bindText(1, id);
        stepDone(st);
    });
}

// ---- Drafts ---------------------------------------------------------------------------------------

QList<KBDraft> KnowledgeBaseStore::listDrafts(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        QList<KBDraft> drafts;
        KBStatement st = prepare("SELECT id, title, kind, template_doc_id, task, pinned_doc_ids, status, created_at, modified_at, tone, "
                                 "cite_sources, template_id FROM kb_drafts WHERE project_id = ? ORDER BY modified_at DESC");
        st.bindText(1, projectId);
        while (st.nextRow())
            drafts.append(draftRow(st, projectId));
        return drafts;
    });
}

// Inserts a draft or updates the one with the same id. The place is chosen by project and not by
// draft id, because a new draft has no row to be found by yet.
void KnowledgeBaseStore::upsertDraft(const KBDraft& draft)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(draft.projectId, [&] {
        // On conflict, project_id and created_at keep their stored values, so saving again neither
        // moves a draft to another project nor changes its creation time. checks_json is not
        // named, so the checklist results survive a save; replacing the whole row would drop them.
        KBStatement st = prepare("INSERT INTO kb_drafts (id, project_id, title, kind, template_doc_id, task, pinned_doc_ids, status, "
                                 "created_at, modified_at, tone, cite_sources, template_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET title = excluded.title, kind = excluded.kind, "
                                 "template_doc_id = excluded.template_doc_id, task = excluded.task, "
                                 "pinned_doc_ids = excluded.pinned_doc_ids, status = excluded.status, "
                                 "modified_at = excluded.modified_at, tone = excluded.tone, cite_sources = excluded.cite_sources, "
                                 "template_id = excluded.template_id");
        // Placeholders count from 1 and follow the INSERT column list, while the row readers count
        // from 0: the title is placeholder 3 here and column 1 in draftRow().
        st.bindText(1, draft.id);
        st.bindText(2, draft.projectId);
        st.bindText(3, draft.title);
        st.bindText(4, draft.kind);
        st.bindOptionalText(5, draft.templateDocId);
        st.bindText(6, draft.task);
        st.bindText(7, joinIds(draft.pinnedDocIds));
        st.bindText(8, rawValue(draft.status));
        st.bindDate(9, draft.createdAt);
        st.bindDate(10, draft.modifiedAt);
        st.bindText(11, rawValue(draft.tone));
        st.bindFlag(12, draft.citeSources);
        st.bindOptionalText(13, draft.templateId);
        stepDone(st);
    });
}

// The database is looked up once, before anything is deleted, because the lookup needs the
// kb_drafts row that the last statement removes.
void KnowledgeBaseStore::deleteDraft(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    on(draftHolder(id), [&] {
        // One transaction for the four deletes: if one fails, the draft does not stay behind with
        // some of its parts gone.
        inTransaction([&] {
            for (const char* sql : { "DELETE FROM kb_draft_sections WHERE draft_id = ?", "DELETE FROM kb_draft_turns WHERE draft_id = ?",
                                     "DELETE FROM kb_draft_fields WHERE draft_id = ?", "DELETE FROM kb_drafts WHERE id = ?" }) {
                KBStatement st = prepare(sql);
                st.bindText(1, id);
                stepDone(st);
            }
        });
    });
}

// ---- Sections -------------------------------------------------------------------------------------

QList<KBDraftSection> KnowledgeBaseStore::listDraftSections(const QString& draftId)
{
    return listDraftParts(draftId,
                          "SELECT id, ord, heading, text, source_ids, origin, state, last_generated, modified_at "
                          "FROM kb_draft_sections WHERE draft_id = ? ORDER BY ord ASC",
                          sectionRow);
}

// Call upsertDraft() first for a new draft, since the section is placed where the draft's row is
// found. Writing a section leaves the draft's modified_at alone, so the draft moves up in
// listDrafts() only when it is saved itself.
void KnowledgeBaseStore::upsertDraftSection(const KBDraftSection& section)
{
    auto guard = lock();
    openIfNeeded();
    on(draftHolderForWriting(section.draftId), [&] {
        // draft_id is missing from the update list: an existing section stays with its draft even
        // if the record passed in names another one.
        KBStatement st = prepare("INSERT INTO kb_draft_sections (id, draft_id, ord, heading, text, source_ids, origin, state, last_generated, "
                                 "modified_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET ord = excluded.ord, heading = excluded.heading, text = excluded.text, "
                                 "source_ids = excluded.source_ids, origin = excluded.origin, state = excluded.state, "
                                 "last_generated = excluded.last_generated, modified_at = excluded.modified_at");
        st.bindText(1, section.id);
        st.bindText(2, section.draftId);
        st.bindInt64(3, section.order);
        st.bindText(4, section.heading);
        st.bindText(5, section.text);
        st.bindText(6, joinIds(section.sourceIds));
        st.bindText(7, rawValue(section.origin));
        st.bindText(8, rawValue(section.state));
        st.bindOptionalText(9, section.lastGenerated);
        st.bindDate(10, section.modifiedAt);
        stepDone(st);
    });
}

void KnowledgeBaseStore::deleteDraftSection(const QString& id)
{
    deleteDraftPart("kb_draft_sections", id);
}

// ---- Turns ----------------------------------------------------------------------------------------

QList<KBDraftTurn> KnowledgeBaseStore::listDraftTurns(const QString& draftId)
{
    return listDraftParts(draftId,
                          "SELECT id, ord, kind, text, source_names, range_location, range_length, before_text, after_text, outcome, "
                          "created_at FROM kb_draft_turns WHERE draft_id = ? ORDER BY ord ASC",
                          turnRow);
}

// Placed by the draft's row, like a section. A repeated id updates the turn, for instance with a
// new outcome, while its draft_id and created_at stay as first written.
void KnowledgeBaseStore::upsertDraftTurn(const KBDraftTurn& turn)
{
    auto guard = lock();
    openIfNeeded();
    on(draftHolderForWriting(turn.draftId), [&] {
        KBStatement st = prepare("INSERT INTO kb_draft_turns (id, draft_id, ord, kind, text, source_names, range_location, range_length, "
                                 "before_text, after_text, outcome, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET ord = excluded.ord, kind = excluded.kind, text = excluded.text, "
                                 "source_names = excluded.source_names, range_location = excluded.range_location, "
                                 "range_length = excluded.range_length, before_text = excluded.before_text, "
                                 "after_text = excluded.after_text, outcome = excluded.outcome");
        st.bindText(1, turn.id);
        st.bindText(2, turn.draftId);
        st.bindInt64(3, turn.order);
        st.bindText(4, rawValue(turn.kind));
        st.bindText(5, turn.text);
        st.bindText(6, joinIds(turn.sourceNames));
        st.bindInt64(7, turn.rangeLocation);
        st.bindInt64(8, turn.rangeLength);
        st.bindText(9, turn.before);
        st.bindText(10, turn.after);
        st.bindText(11, rawValue(turn.outcome));
        st.bindDate(12, turn.createdAt);
        stepDone(st);
    });
}

// Removes the whole conversation in one statement and keeps the draft, its sections and its
// fields. A draft without turns is left as it is.
void KnowledgeBaseStore::clearDraftTurns(const QString& draftId)
{
    auto guard = lock();
    openIfNeeded();
    on(draftHolder(draftId), [&] {
        KBStatement st = prepare("DELETE FROM kb_draft_turns WHERE draft_id = ?");
        st.bindText(1, draftId);
        stepDone(st);
    });
}

// ---- Fields ---------------------------------------------------------------------------------------

QList<KBDraftField> KnowledgeBaseStore::listDraftFields(const QString& draftId)
{
    return listDraftParts(draftId,
                          "SELECT id, ord, name, value, type, suggested, source_doc_id, hint FROM kb_draft_fields "
                          "WHERE draft_id = ? ORDER BY ord ASC",
                          fieldRow);
}

// Gives the most recent value entered for a field of this name in the project's drafts, or nothing
// when there is none. It asks the main database alone, so values held in vault databases are not
// offered.
std::optional<QString> KnowledgeBaseStore::lastDraftFieldValue(const QString& name, const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return on(Connection::main(), [&]() -> std::optional<QString> {
        // Recency is that of the draft, not of the field. If the draft changed at 200 holds a
        // blank value and the one changed at 100 holds "Berlin", the answer is "Berlin". Suggested
        // values are left out, so a suggestion does not feed further ones. TRIM serves the blank
        // test only; the value is returned with its spaces.
        KBStatement st = prepare("SELECT f.value FROM kb_draft_fields f JOIN kb_drafts d ON d.id = f.draft_id "
                                 "WHERE d.project_id = ? AND f.name = ? AND f.suggested = 0 AND TRIM(f.value) <> '' "
                                 "ORDER BY d.modified_at DESC LIMIT 1");
        st.bindText(1, projectId);
        st.bindText(2, name);
        if (!st.nextRow())
            return std::nullopt;
        return st.text(0);
    });
}

// Saving a field does not touch the draft's modified_at, by which lastDraftFieldValue() ranks its
// candidates; that changes when the draft itself is saved.
void KnowledgeBaseStore::upsertDraftField(const KBDraftField& field)
{
    auto guard = lock();
    openIfNeeded();
    on(draftHolderForWriting(field.draftId), [&] {
        KBStatement st = prepare("INSERT INTO kb_draft_fields (id, draft_id, ord, name, value, type, suggested, source_doc_id, hint) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET ord = excluded.ord, name = excluded.name, value = excluded.value, "
                                 "type = excluded.type, suggested = excluded.suggested, source_doc_id = excluded.source_doc_id, "
                                 "hint = excluded.hint");
        st.bindText(1, field.id);
        st.bindText(2, field.draftId);
        st.bindInt64(3, field.order);
        st.bindText(4, field.name);
        st.bindText(5, field.value);
        st.bindText(6, rawValue(field.type));
        // This flag decides whether lastDraftFieldValue() may return the value later: it has to be
        // cleared once a suggestion is to count as entered.
        st.bindFlag(7, field.suggested);
        st.bindOptionalText(8, field.sourceDocId);
        st.bindOptionalText(9, field.hint);
        stepDone(st);
    });
}

void KnowledgeBaseStore::deleteDraftField(const QString& id)
{
    deleteDraftPart("kb_draft_fields", id);
}

// ---- Templates ------------------------------------------------------------------------------------

QList<KBDocTemplate> KnowledgeBaseStore::listDocTemplates(const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        QList<KBDocTemplate> templates;
        // Templates that share a position are ordered by name, compared byte by byte, so "Zebra"
        // comes before "alpha". The column order is the one templateRow() reads by number.
        KBStatement st = prepare("SELECT id, name, kind, structure, tone, cite_sources, position, created_at, modified_at, field_names, "
                                 "fields_json, checklist_json FROM kb_doc_templates WHERE project_id = ? "
                                 "ORDER BY position ASC, name COLLATE BINARY ASC");
        st.bindText(1, projectId);
        while (st.nextRow())
            templates.append(templateRow(st, projectId));
        return templates;
    });
}

// Chosen by project, as for drafts, because a new template has no row yet. Saving again keeps the
// stored project and creation time.
void KnowledgeBaseStore::upsertDocTemplate(const KBDocTemplate& docTemplate)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(docTemplate.projectId, [&] {
        KBStatement st = prepare("INSERT INTO kb_doc_templates (id, project_id, name, kind, structure, tone, cite_sources, position, "
                                 "created_at, modified_at, field_names, fields_json, checklist_json) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET name = excluded.name, kind = excluded.kind, "
                                 "structure = excluded.structure, tone = excluded.tone, cite_sources = excluded.cite_sources, "
                                 "position = excluded.position, modified_at = excluded.modified_at, "
                                 "field_names = excluded.field_names, fields_json = excluded.fields_json, "
                                 "checklist_json = excluded.checklist_json");
        st.bindText(1, docTemplate.id);
        st.bindText(2, docTemplate.projectId);
        st.bindText(3, docTemplate.name);
        st.bindText(4, docTemplate.kind);
        st.bindText(5, docTemplate.structure);
        st.bindText(6, rawValue(docTemplate.tone));
        st.bindFlag(7, docTemplate.citeSources);
        st.bindInt64(8, docTemplate.position);
        st.bindDate(9, docTemplate.createdAt);
        st.bindDate(10, docTemplate.modifiedAt);
        // The names are derived from the same fields as the JSON on the next line, so the column
        // templateRow() falls back on stays in step with it. Writing one without the other would
        // let the two disagree.
        st.bindText(11, joinIds(docTemplate.fieldNames()));
        st.bindText(12, templateFieldsJson(docTemplate.fields));
        st.bindText(13, compactJson(KBChecklistItem::listToJson(docTemplate.checklist)));
        stepDone(st);
    });
}

// Drafts made from the template are kept and merely lose the reference. Their modified_at is not
// changed, so their order in listDrafts() stays the same.
void KnowledgeBaseStore::deleteDocTemplate(const QString& id)
{
    auto guard = lock();
    openIfNeeded();
    on(locate("kb_doc_templates", "id", id).value_or(Connection::main()), [&] {
        // Clearing the references and deleting the template succeed or fail together, so no draft
        // in this database is left naming a template that is gone.
        inTransaction([&] {
            for (const char* sql : { "UPDATE kb_drafts SET template_id = NULL WHERE template_id = ?", "DELETE FROM kb_doc_templates WHERE id = ?" }) {
                KBStatement st = prepare(sql);
                st.bindText(1, id);
                stepDone(st);
            }
        });
    });
}

// ---- Checklist results ----------------------------------------------------------------------------

QList<KBChecklistResult> KnowledgeBaseStore::checklistResults(const QString& draftId, const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    return scoped(projectId, [&] {
        KBStatement st = prepare("SELECT checks_json FROM kb_drafts WHERE id = ?");
        st.bindText(1, draftId);
        // A draft that is not in this project's database reads as one without results, not as an
        // error.
        if (!st.nextRow())
            return QList<KBChecklistResult>();
        return KBChecklistResult::listFromJson(st.text(0).toUtf8()).value_or(QList<KBChecklistResult>());
    });
}

void KnowledgeBaseStore::setChecklistResults(const QList<KBChecklistResult>& results, const QString& draftId, const QString& projectId)
{
    auto guard = lock();
    openIfNeeded();
    writeProject(projectId, [&] {
        // A plain UPDATE: the draft has to be saved before its results, because without its row
        // nothing is stored and no row is created. The new list replaces the old one as a whole,
        // and the draft's modified_at stays unchanged.
        KBStatement st = prepare("UPDATE kb_drafts SET checks_json = ? WHERE id = ?");
        st.bindText(1, results.isEmpty() ? QString() : compactJson(KBChecklistResult::listToJson(results)));
        st.bindText(2, draftId);
        stepDone(st);
    });
}
