// The schema of the knowledge base and its migrations. The same schema serves the main database
// and every vault file. Each opening runs the base schema and then every migration step; every
// step tests before it changes anything, so a current file is left as it is and a file that an
// earlier failure left half-migrated is completed. Nothing is ever dropped or renamed.
#include "knowledge/KnowledgeBaseStore.h"

#include "foundation/MessageFormat.h"

#include <sqlite3.h>

namespace {

// Creates the tables of the open database and brings older files up to date. The base script and
// the later CREATE scripts lay down whole tables, and addColumnIfMissing then adds single columns
// to tables that already exist. migrateIfNeeded strings these steps together in a fixed order,
// because an ALTER needs its table and some queries need a column added a few lines earlier.
// m_activeVaultId tells it whether it works on a vault file or on the main database. Only the main
// database reloads the set of vault projects, fills the keyword index, adopts rows without a
// project and records a schema version.
const char* const baseSchema = R"SQL(
CREATE TABLE IF NOT EXISTS kb_meta (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS projects (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    created_at REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS kb_project_parents (
    project_id TEXT NOT NULL,
    parent_id TEXT NOT NULL,
    position INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (project_id, parent_id)
);
CREATE INDEX IF NOT EXISTS idx_project_parents ON kb_project_parents(project_id);
CREATE TABLE IF NOT EXISTS kb_documents (
    id TEXT PRIMARY KEY,
    filename TEXT NOT NULL,
    source_type TEXT NOT NULL CHECK (source_type IN ('document','qa')),
    byte_size INTEGER NOT NULL DEFAULT 0,
    added_at REAL NOT NULL,
    embedding_model TEXT NOT NULL,
    chunk_count INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kb_chunks (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    doc_id TEXT NOT NULL REFERENCES kb_documents(id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    page INTEGER,
    text TEXT NOT NULL,
    embedding BLOB NOT NULL,
    embedding_dim INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_kb_chunks_doc ON kb_chunks(doc_id);
CREATE INDEX IF NOT EXISTS idx_kb_chunks_doc_seq ON kb_chunks(doc_id, seq);
CREATE TABLE IF NOT EXISTS chat_sessions (
    id TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    created_at REAL NOT NULL,
    updated_at REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS chat_messages (
    id TEXT PRIMARY KEY,
    session_id TEXT NOT NULL REFERENCES chat_sessions(id) ON DELETE CASCADE,
    role TEXT NOT NULL CHECK (role IN ('user','assistant')),
    text TEXT NOT NULL,
    sources_json TEXT,
    created_at REAL NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_chat_messages_session ON chat_messages(session_id, created_at);
CREATE TABLE IF NOT EXISTS custom_commands (
    id TEXT PRIMARY KEY,
    project_id TEXT,
    name TEXT NOT NULL,
    prompt TEXT NOT NULL,
    created_at REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS api_requests (
    id TEXT PRIMARY KEY,
    project_id TEXT NOT NULL,
    session TEXT,
    client TEXT,
    endpoint TEXT NOT NULL,
    question TEXT NOT NULL,
    answer TEXT,
    status INTEGER NOT NULL,
    duration_ms INTEGER NOT NULL,
    queue_ms INTEGER,
    tokens_in INTEGER,
    tokens_out INTEGER,
    hits INTEGER,
    trace_json TEXT,
    model TEXT,
    cost_usd REAL,
    created_at REAL NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_api_requests_project ON api_requests(project_id, created_at);
)SQL";

// parent_id may be NULL and carries no foreign key, and neither does project_id, so the schema
// itself removes no folder when its parent or project goes. The icon, color, tags and notes
// columns are missing here on purpose of order: migrateIfNeeded adds them right after this script,
// in new files as well.
const char* const createFolders = R"SQL(
CREATE TABLE IF NOT EXISTS kb_folders (
    id TEXT PRIMARY KEY,
    project_id TEXT NOT NULL,
    parent_id TEXT,
    name TEXT NOT NULL,
    created_at REAL NOT NULL
);)SQL";

// The color column is not part of this script; migrateIfNeeded adds it in a later step, so new and
// old files get it the same way.
const char* const createSmartSearches = R"SQL(
CREATE TABLE IF NOT EXISTS kb_smart_searches (
    id TEXT PRIMARY KEY,
    project_id TEXT NOT NULL,
    name TEXT NOT NULL,
    query TEXT NOT NULL,
    created_at REAL NOT NULL
);)SQL";

// The statements run one at a time in this order, so each index follows its table. kb_todo_tags
// refers to tags, which a later script creates; SQLite accepts that, because it looks up the
// referenced table when rows change and not when the table is created. The text defaults are
// stored values: editing one here affects only files that do not have the table yet, since IF NOT
// EXISTS skips the rest.
const char* const createFieldsAndTodos[] = {
    R"SQL(CREATE TABLE IF NOT EXISTS kb_project_fields (
    id TEXT PRIMARY KEY,
    project_id TEXT NOT NULL,
    name TEXT NOT NULL,
    type TEXT NOT NULL,
    position INTEGER NOT NULL DEFAULT 0
);)SQL",
    R"SQL(CREATE TABLE IF NOT EXISTS kb_document_fields (
    doc_id TEXT NOT NULL REFERENCES kb_documents(id) ON DELETE CASCADE,
    field_id TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (doc_id, field_id)
);)SQL",
    R"SQL(CREATE TABLE IF NOT EXISTS kb_todo_lists (
    id TEXT PRIMARY KEY,
    project_id TEXT NOT NULL,
    name TEXT NOT NULL,
    position INTEGER NOT NULL DEFAULT 0,
    created_at REAL NOT NULL
);)SQL",
    R"SQL(CREATE TABLE IF NOT EXISTS kb_todos (
    id TEXT PRIMARY KEY,
    list_id TEXT NOT NULL,
    project_id TEXT NOT NULL,
    title TEXT NOT NULL,
    note TEXT,
    due_at REAL,
    done INTEGER NOT NULL DEFAULT 0,
    done_at REAL,
    done_by TEXT,
    done_changed_at REAL,
    assigned_to TEXT,
    position INTEGER NOT NULL DEFAULT 0,
    created_at REAL NOT NULL,
    modified_at REAL NOT NULL
);)SQL",
    "CREATE INDEX IF NOT EXISTS kb_todos_list ON kb_todos(list_id);",
    R"SQL(CREATE TABLE IF NOT EXISTS kb_todo_tags (
    todo_id TEXT NOT NULL REFERENCES kb_todos(id) ON DELETE CASCADE,
    tag_id TEXT NOT NULL REFERENCES tags(id) ON DELETE CASCADE,
    PRIMARY KEY (todo_id, tag_id)
);)SQL",
    "CREATE INDEX IF NOT EXISTS idx_kb_todo_tags_tag ON kb_todo_tags(tag_id);",
    R"SQL(CREATE TABLE IF NOT EXISTS kb_drafts (
    id TEXT PRIMARY KEY,
    project_id TEXT NOT NULL,
    title TEXT NOT NULL,
    kind TEXT NOT NULL DEFAULT '',
    template_doc_id TEXT,
    task TEXT NOT NULL DEFAULT '',
    pinned_doc_ids TEXT NOT NULL DEFAULT '',
    status TEXT NOT NULL DEFAULT 'inArbeit',
    created_at REAL NOT NULL,
    modified_at REAL NOT NULL
);)SQL",
    R"SQL(CREATE TABLE IF NOT EXISTS kb_draft_sections (
    id TEXT PRIMARY KEY,
    draft_id TEXT NOT NULL,
    ord INTEGER NOT NULL DEFAULT 0,
    heading TEXT NOT NULL DEFAULT '',
    text TEXT NOT NULL DEFAULT '',
    source_ids TEXT NOT NULL DEFAULT '',
    origin TEXT NOT NULL DEFAULT 'erzeugt',
    state TEXT NOT NULL DEFAULT 'fertig',
    last_generated TEXT,
    modified_at REAL NOT NULL
);)SQL",
    "CREATE INDEX IF NOT EXISTS kb_draft_sections_draft ON kb_draft_sections(draft_id);",
    R"SQL(CREATE TABLE IF NOT EXISTS kb_doc_templates (
    id TEXT PRIMARY KEY,
    project_id TEXT NOT NULL,
    name TEXT NOT NULL,
    kind TEXT NOT NULL DEFAULT '',
    structure TEXT NOT NULL DEFAULT '',
    tone TEXT NOT NULL DEFAULT 'sachlich',
    cite_sources INTEGER NOT NULL DEFAULT 0,
    position INTEGER NOT NULL DEFAULT 0,
    created_at REAL NOT NULL,
    modified_at REAL NOT NULL
);)SQL",
    R"SQL(CREATE TABLE IF NOT EXISTS kb_draft_turns (
    id TEXT PRIMARY KEY,
    draft_id TEXT NOT NULL,
    ord INTEGER NOT NULL DEFAULT 0,
    kind TEXT NOT NULL,
    text TEXT NOT NULL DEFAULT '',
    source_names TEXT NOT NULL DEFAULT '',
    range_location INTEGER NOT NULL DEFAULT 0,
    range_length INTEGER NOT NULL DEFAULT 0,
    before_text TEXT NOT NULL DEFAULT '',
    after_text TEXT NOT NULL DEFAULT '',
    outcome TEXT NOT NULL DEFAULT 'offen',
    created_at REAL NOT NULL
);)SQL",
    "CREATE INDEX IF NOT EXISTS kb_draft_turns_draft ON kb_draft_turns(draft_id);",
    R"SQL(CREATE TABLE IF NOT EXISTS kb_draft_fields (
    id TEXT PRIMARY KEY,
    draft_id TEXT NOT NULL,
    ord INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    value TEXT NOT NULL DEFAULT '',
    type TEXT NOT NULL DEFAULT 'string',
    suggested INTEGER NOT NULL DEFAULT 0,
    source_doc_id TEXT
);)SQL",
    "CREATE INDEX IF NOT EXISTS kb_draft_fields_draft ON kb_draft_fields(draft_id);",
};

// The link tables use the pair as primary key, so a document cannot carry the same tag twice.
// Notes and deadlines use doc_id alone, which limits a document to one of each. The UNIQUE on
// tags.name compares exact text, so "Tax" and "tax" would both fit; createTag does the
// case-insensitive comparison before it inserts. The cascades work only on connections that have
// foreign key enforcement switched on.
const char* const createTagsNotesAnnotations = R"SQL(
CREATE TABLE IF NOT EXISTS tags (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    color TEXT
);
CREATE TABLE IF NOT EXISTS document_tags (
    doc_id TEXT NOT NULL REFERENCES kb_documents(id) ON DELETE CASCADE,
    tag_id TEXT NOT NULL REFERENCES tags(id) ON DELETE CASCADE,
    PRIMARY KEY (doc_id, tag_id)
);
CREATE INDEX IF NOT EXISTS idx_document_tags_tag ON document_tags(tag_id);
CREATE TABLE IF NOT EXISTS document_notes (
    doc_id TEXT PRIMARY KEY REFERENCES kb_documents(id) ON DELETE CASCADE,
    text TEXT NOT NULL,
    updated_at REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS kb_document_rows (
    doc_id TEXT NOT NULL REFERENCES kb_documents(id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    json TEXT NOT NULL,
    check_failed INTEGER NOT NULL DEFAULT 0,
    computed_field TEXT,
    PRIMARY KEY (doc_id, seq)
);
CREATE TABLE IF NOT EXISTS document_annotations (
    id TEXT PRIMARY KEY,
    doc_id TEXT NOT NULL REFERENCES kb_documents(id) ON DELETE CASCADE,
    kind TEXT NOT NULL,
    page INTEGER NOT NULL,
    text TEXT NOT NULL,
    note TEXT,
    rect TEXT,
    updated_at REAL NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_document_annotations_doc ON document_annotations(doc_id);
CREATE TABLE IF NOT EXISTS document_deadlines (
    doc_id TEXT PRIMARY KEY REFERENCES kb_documents(id) ON DELETE CASCADE,
    kind TEXT NOT NULL CHECK (kind IN ('event','reminder')),
    date REAL NOT NULL,
    lead_days INTEGER NOT NULL DEFAULT 0,
    ek_identifier TEXT
);
)SQL";

// Versions hang on their document and version chunks hang on their version, so with foreign keys
// enforced one deleted document takes both levels with it.
const char* const createVersions = R"SQL(
CREATE TABLE IF NOT EXISTS kb_document_versions (
    id TEXT PRIMARY KEY,
    doc_id TEXT NOT NULL REFERENCES kb_documents(id) ON DELETE CASCADE,
    created_at REAL NOT NULL,
    byte_size INTEGER NOT NULL,
    content_hash TEXT,
    stored_name TEXT,
    stored_ext TEXT,
    comment TEXT,
    is_active INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS idx_versions_doc ON kb_document_versions(doc_id);
)SQL";

// The columns match the base columns of kb_chunks, but the owner is a version instead of a
// document. The id has no AUTOINCREMENT, so SQLite may hand out the highest id again after its row
// was deleted; kb_chunks never reuses one.
const char* const createVersionChunks = R"SQL(
CREATE TABLE IF NOT EXISTS kb_version_chunks (
    id INTEGER PRIMARY KEY,
    version_id TEXT NOT NULL REFERENCES kb_document_versions(id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    page INTEGER,
    text TEXT NOT NULL,
    embedding BLOB NOT NULL,
    embedding_dim INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS idx_version_chunks ON kb_version_chunks(version_id);
)SQL";

// The primary key already serves lookups by page, because page_doc_id is its first column. The
// extra index covers the other direction, from an image to the pages that use it.
const char* const createImageRefs = R"SQL(
CREATE TABLE IF NOT EXISTS kb_image_refs (
    page_doc_id TEXT NOT NULL REFERENCES kb_documents(id) ON DELETE CASCADE,
    image_doc_id TEXT NOT NULL REFERENCES kb_documents(id) ON DELETE CASCADE,
    PRIMARY KEY (page_doc_id, image_doc_id)
);
CREATE INDEX IF NOT EXISTS idx_image_refs_image ON kb_image_refs(image_doc_id);
)SQL";

// The tokenizer folds case and strips diacritics, so a search for "ubung" finds "Übung". The table
// keeps its own title and text and has no foreign key, so no cascade from kb_documents reaches it.
// It needs an SQLite library with FTS5 built in.
const char* const createKeywordIndex =
    "CREATE VIRTUAL TABLE IF NOT EXISTS kb_fts USING fts5(title, text, tokenize='unicode61 remove_diacritics 2');";

// One ALTER TABLE step as data. The parts are pasted into the SQL unquoted, so they must be fixed
// literals and never come from outside.
struct ColumnAddition {
    // The table must exist by the time the loop in migrateIfNeeded runs; document_deadlines, for
    // example, is created only by createTagsNotesAnnotations.
    const char* table;
    const char* column;
    // Type and constraints as they follow the column name. SQLite refuses to add a NOT NULL column
    // without a non-null default, and existing rows then read that default: api_log gives 1 for
    // every project that was there before.
    const char* definition;
};

// The column additions that follow the keyword index, in the order they were introduced.
const ColumnAddition lateColumns[] = {
    { "chat_messages", "attachment_name", "TEXT" },
    { "chat_messages", "context_json", "TEXT" },
    { "api_requests", "cost_usd", "REAL" },
    { "api_requests", "system_text", "TEXT" },
    { "api_requests", "model", "TEXT" },
    { "chat_messages", "trace_json", "TEXT" },
    { "kb_chunks", "heading_path", "TEXT" },
    { "chat_messages", "pinned", "INTEGER NOT NULL DEFAULT 0" },
    { "chat_messages", "excluded", "INTEGER NOT NULL DEFAULT 0" },
    { "chat_messages", "kind", "TEXT" },
    { "chat_messages", "attachment_text", "TEXT" },
    { "kb_documents", "doc_type", "TEXT" },
    { "kb_documents", "doc_kind", "TEXT" },
    { "kb_documents", "page_count", "INTEGER" },
    { "kb_documents", "extracted_text", "TEXT" },
    { "kb_documents", "page_texts", "TEXT" },
    { "kb_documents", "extracted_fields", "TEXT" },
    { "kb_documents", "fields_version", "INTEGER NOT NULL DEFAULT 0" },
    { "kb_documents", "doc_status", "TEXT" },
    { "kb_documents", "creator_name", "TEXT" },
    { "kb_documents", "suggestion_dismissed", "INTEGER NOT NULL DEFAULT 0" },
    { "document_deadlines", "calendar_title", "TEXT" },
    { "document_deadlines", "recurrence", "TEXT" },
    { "chat_messages", "attachment_doc_id", "TEXT" },
    { "chat_messages", "attachment_project_id", "TEXT" },
    { "projects", "vault_biometrics", "INTEGER NOT NULL DEFAULT 0" },
    { "projects", "vault_autolock_minutes", "INTEGER" },
    { "projects", "share_info", "TEXT" },
    { "projects", "rest_chat", "INTEGER NOT NULL DEFAULT 0" },
    { "projects", "api_log", "INTEGER NOT NULL DEFAULT 1" },
    { "projects", "can_be_parent", "INTEGER NOT NULL DEFAULT 0" },
    { "projects", "archived", "INTEGER NOT NULL DEFAULT 0" },
    { "projects", "search_hint", "TEXT" },
    { "projects", "neighbor_chars", "INTEGER" },
    { "projects", "top_k", "INTEGER" },
    { "projects", "min_similarity", "REAL" },
    { "projects", "folder_bookmark", "BLOB" },
    { "kb_documents", "source_path", "TEXT" },
    { "kb_documents", "inode", "INTEGER" },
    { "kb_documents", "missing_since", "REAL" },
    { "kb_documents", "duplicate_of", "TEXT" },
    { "kb_documents", "beleg_json", "TEXT" },
};

} // namespace

// IF NOT EXISTS looks at the name only. A table from an older file keeps its old columns, which is
// why migrateIfNeeded has to run afterwards, and a column added to the script alone would never
// reach existing files.
void KnowledgeBaseStore::applyBaseSchema() { exec(baseSchema); }

// Works on the connection currently in use, and the table must already exist. A column that is
// present is left alone even if its type or default differs from the definition given here.
void KnowledgeBaseStore::addColumnIfMissing(const char* table, const char* column, const char* definition)
{
    // SQLite has no IF NOT EXISTS for ADD COLUMN and reports a duplicate column as an error, so a
    // second opening would fail without this test.
    if (columnExists(QLatin1String(table), QLatin1String(column)))
        return;
    // For projects, top_k and INTEGER this builds "ALTER TABLE projects ADD COLUMN top_k
    // INTEGER;".
    exec(QStringLiteral("ALTER TABLE ") + QLatin1String(table) + QStringLiteral(" ADD COLUMN ") + QLatin1String(column)
         + QLatin1Char(' ') + QLatin1String(definition) + QLatin1Char(';'));
}

// Tells whether the adoption step in migrateIfNeeded has work to do. A project_id column that was
// just added is NULL in every existing row, so all documents and sessions of such a file count.
bool KnowledgeBaseStore::hasRowsWithoutProject()
{
    // LIMIT 1 ends each query at its first hit, since the number of rows does not matter here.
    for (const char* sql : { "SELECT 1 FROM kb_documents WHERE project_id IS NULL LIMIT 1",
                             "SELECT 1 FROM chat_sessions WHERE project_id IS NULL LIMIT 1" }) {
        // An older file without the column has no such rows; a failed read throws.
        auto st = prepareIfValid(QString::fromLatin1(sql));
        // An unusable statement and an empty result are treated alike: the loop goes on to the
        // next table.
        if (st && st->nextRow())
            return true;
    }
    return false;
}

// Refills the cached set from the current connection. It needs projects.is_vault, so during a
// migration it can run only after that column was added.
void KnowledgeBaseStore::reloadVaultProjectIds()
{
    // Without the clear, a project that was deleted or is no longer a vault would stay in the set.
    m_vaultProjectIds.clear();
    KBStatement st = prepare("SELECT id FROM projects WHERE is_vault = 1");
    while (st.nextRow())
        m_vaultProjectIds.insert(st.text(0));
}

// Runs at each opening, after applyBaseSchema. A new step belongs behind the creation of its table
// and before the first query that uses its column.
void KnowledgeBaseStore::migrateIfNeeded()
{
    // Read once, so that every later branch of this run decides the same way.
    const bool isMain = !m_activeVaultId.has_value();
    // Every column of a group is tested on its own, so a group that an interrupted opening left
    // half-added is completed.
    addColumnIfMissing("kb_documents", "project_id", "TEXT");
    // Both project_id columns stay nullable, because NULL is the mark by which
    // hasRowsWithoutProject finds rows that still need a project.
    addColumnIfMissing("chat_sessions", "project_id", "TEXT");
    addColumnIfMissing("projects", "custom_prompt", "TEXT");
    addColumnIfMissing("chat_messages", "image", "BLOB");
    // The default is 1, so projects from before this column read 1, whereas sync_enabled below
    // starts at 0 for them.
    addColumnIfMissing("projects", "copy_documents", "INTEGER NOT NULL DEFAULT 1");
    addColumnIfMissing("projects", "icon", "TEXT");
    addColumnIfMissing("projects", "color", "TEXT");
    addColumnIfMissing("projects", "custom_icon", "BLOB");
    addColumnIfMissing("kb_documents", "content_hash", "TEXT");
    addColumnIfMissing("projects", "sync_enabled", "INTEGER NOT NULL DEFAULT 0");
    addColumnIfMissing("kb_documents", "source_url", "TEXT");
    // Has to come before the kb_folders columns below, or their ALTER statements would find no
    // table in an older file.
    exec(createFolders);
    addColumnIfMissing("kb_documents", "folder_id", "TEXT");
    addColumnIfMissing("kb_folders", "icon", "TEXT");
    addColumnIfMissing("kb_folders", "color", "TEXT");
    addColumnIfMissing("kb_folders", "tags", "TEXT");
    addColumnIfMissing("kb_folders", "notes", "TEXT");
    addColumnIfMissing("kb_documents", "summary", "TEXT");
    addColumnIfMissing("kb_documents", "auto_attrs", "TEXT");
    addColumnIfMissing("kb_documents", "file_revision", "INTEGER NOT NULL DEFAULT 0");
    addColumnIfMissing("kb_documents", "stored_name", "TEXT");
    addColumnIfMissing("kb_documents", "stored_ext", "TEXT");
    // In a new file this table does not exist yet, and createTagsNotesAnnotations further down
    // creates it with rect included. Only a table from an older file lacks the column, and an
    // ALTER without this test would fail on the new one.
    if (tableExists(QStringLiteral("document_annotations")))
        addColumnIfMissing("document_annotations", "rect", "TEXT");
    exec(createSmartSearches);
    // Creates kb_drafts, kb_doc_templates and kb_draft_fields, which the additions directly below
    // extend.
    for (const char* sql : createFieldsAndTodos)
        exec(sql);
    // The empty default is required for NOT NULL here and means that older templates read as empty
    // text and not as NULL.
    addColumnIfMissing("kb_doc_templates", "checklist_json", "TEXT NOT NULL DEFAULT ''");
    addColumnIfMissing("kb_drafts", "checks_json", "TEXT NOT NULL DEFAULT ''");
    addColumnIfMissing("kb_doc_templates", "fields_json", "TEXT NOT NULL DEFAULT ''");
    addColumnIfMissing("kb_draft_fields", "hint", "TEXT");
    addColumnIfMissing("kb_doc_templates", "field_names", "TEXT NOT NULL DEFAULT ''");
    addColumnIfMissing("kb_drafts", "template_id", "TEXT");
    // Uses the same default as kb_doc_templates.tone, so a draft and a template with nothing set
    // agree. The same holds for cite_sources.
    addColumnIfMissing("kb_drafts", "tone", "TEXT NOT NULL DEFAULT 'sachlich'");
    addColumnIfMissing("kb_drafts", "cite_sources", "INTEGER NOT NULL DEFAULT 0");
    addColumnIfMissing("chat_sessions", "smart_search_id", "TEXT");
    addColumnIfMissing("projects", "analysis_budget", "INTEGER");
    addColumnIfMissing("kb_smart_searches", "color", "TEXT");
    addColumnIfMissing("chat_messages", "device", "TEXT");
    addColumnIfMissing("projects", "cloud_owner", "TEXT");
    // reloadVaultProjectIds selects by this column a few lines down, so it cannot move to
    // lateColumns.
    addColumnIfMissing("projects", "is_vault", "INTEGER NOT NULL DEFAULT 0");
    addColumnIfMissing("projects", "vault_keys", "BLOB");
    // The set describes the projects listed in the main database. Running this for a vault file
    // would replace it with whatever that file's own projects table says.
    if (isMain)
        reloadVaultProjectIds();
    // Also creates the tags table that kb_todo_tags already refers to. Rows can be written to that
    // link table with foreign keys enforced only from here on.
    exec(createTagsNotesAnnotations);
    exec(createVersions);
    exec(createVersionChunks);
    exec(createImageRefs);
    // Needs createVersions to have run, since the base schema does not contain
    // kb_document_versions.
    addColumnIfMissing("kb_document_versions", "snapshot_model", "TEXT");
    addColumnIfMissing("kb_document_versions", "snapshot_summary", "TEXT");
    addColumnIfMissing("kb_document_versions", "snapshot_attrs", "TEXT");
    addColumnIfMissing("projects", "version_default", "TEXT");
    // Must precede backfillFTSIfNeeded, which has no table to fill otherwise.
    exec(createKeywordIndex);
    // This setting belongs to the connection and is not stored in the file, so it has to be given
    // at every opening. Temporary tables and indices then stay in memory instead of going to
    // temporary files.
    exec("PRAGMA temp_store = MEMORY;");
    if (isMain)
        backfillFTSIfNeeded();
    // Runs for vault files too. It comes before lateColumns, so at the first opening of an older
    // file it cannot count on columns such as kb_chunks.heading_path.
    stichwortformNachziehen();
    // Every table named in the list exists by now. Some entries, such as api_requests.model, are
    // in the base schema as well; they change nothing in a new file and serve tables created
    // before the column was part of it.
    for (const ColumnAddition& c : lateColumns)
        addColumnIfMissing(c.table, c.column, c.definition);
    // A vault file holds one project's rows and needs neither a project assignment nor a version.
    if (!isMain)
        return;

    // Once every row has a project this stays false, so later openings skip the whole block.
    if (hasRowsWithoutProject()) {
        openIfNeeded();
        const QList<KBProject> projects = listProjectsOnMain();
        // The project that takes in the stray rows: the first one listed, or a new one if there is
        // none.
        QString target;
        if (!projects.isEmpty()) {
            target = projects.first().id;
        } else {
            target = newId();
            // Only three columns are given; the rest are nullable or have defaults, so the new
            // project starts with copy_documents 1 and archived 0. The row must exist before the
            // session and the updates below refer to its id.
            KBStatement st = prepare("INSERT INTO projects (id, name, created_at) VALUES (?, ?, ?)");
            st.bindText(1, target);
            // The translated name is stored as plain text, so a later change of language does not
            // rename the project.
            st.bindText(2, MessageFormat::localized("My First Project"));
            st.bindDouble(3, Date::now().timeIntervalSince1970());
            stepDone(st);
            createSession(newId(), target, MessageFormat::localized("New Chat"), std::nullopt);
        }
        // Only the rows without a project move; documents of existing projects stay where they are.
        for (const char* sql : { "UPDATE kb_documents SET project_id = ? WHERE project_id IS NULL",
                                 "UPDATE chat_sessions SET project_id = ? WHERE project_id IS NULL" }) {
            // If the run stops between the two updates, the next opening finds the remaining
            // sessions. A project created the first time is then in the list, so no second one is
            // made.
            KBStatement st = prepare(sql);
            st.bindText(1, target);
            stepDone(st);
        }
    }
    // Written last, so the entry is set only when the steps before it went through. The key is
    // unique, so each opening replaces the same row. No step above reads the number; they look at
    // the tables and columns themselves.
    exec("INSERT OR REPLACE INTO kb_meta (key, value) VALUES ('schema_version', '2');");
}
