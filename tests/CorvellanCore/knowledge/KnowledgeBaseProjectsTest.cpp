/*
 * Checks how the store creates, configures, links and deletes projects. Each test works on a fresh
 * store, writes through the public setters and reads the result back through the project record.
 * Where the setters cannot produce a state, raw SQL is run through the probe, and the big deletion
 * test inspects the database file with the sqlite3 program instead of trusting the store's own
 * reads. The deletion tests first establish what must disappear, such as a loaded cache or an
 * existing vault file, since a check for absence would otherwise prove nothing.
 */
#include "KnowledgeBaseTestSupport.h"

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;

namespace {

class ProjectsTest : public ::testing::Test {
protected:
    // A missing project is recorded as a failure, but the test carries on with a default-built
    // record, so the checks that follow never dereference an empty optional.
    KBProject get(const QString& id)
    {
        auto p = store.project(id);
        EXPECT_TRUE(p.has_value()) << qPrintable(id);
        return p.value_or(KBProject {});
    }
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
};

} // namespace

TEST_F(ProjectsTest, DefaultProjectIsTheOldestOrANewOne)
{
    // The store starts without projects, so this call creates one. The next call must return the
    // same id instead of creating another.
    const QString first = store.defaultProjectId();
    EXPECT_EQ(store.defaultProjectId(), first);
    ASSERT_EQ(store.listProjects().size(), 1);
    EXPECT_EQ(get(first).name, u"My First Project");
    store.createProject(QStringLiteral("B"), QStringLiteral("Second"));
    // Archiving does not disqualify a project from being the default; only deleting it passes the
    // role on.
    store.setProjectArchived(first, true);
    EXPECT_EQ(store.defaultProjectId(), first);
    store.deleteProject(first);
    // With the first project gone, B is the oldest one left and takes over.
    EXPECT_EQ(store.defaultProjectId(), u"B");
    store.deleteProject(QStringLiteral("B"));
    // No project is left, so a new one is made, under a new id and not the deleted one's.
    const QString fresh = store.defaultProjectId();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(store.listProjects().size(), 1);
}

TEST_F(ProjectsTest, SettingsAreClampedTrimmedAndReadBack)
{
    store.createProject(QStringLiteral("P"), QStringLiteral("Project"));
    // Pins the defaults of a new project: copying documents and logging requests start on, the
    // other flags checked here start off.
    const KBProject fresh = get(QStringLiteral("P"));
    EXPECT_TRUE(fresh.copyDocuments);
    EXPECT_TRUE(fresh.apiLogEnabled);
    EXPECT_FALSE(fresh.syncEnabled || fresh.isVault || fresh.canBeParent || fresh.archived);

    // The first three fields are what is passed in, the last three what must be read back. The
    // limits are 1 to 20 for topK, 0 to 2000 for the context characters and 0 to 1 for the
    // similarity, so 50, 5000 and -0.25 become 20, 2000 and 0. NaN needs its own row because it
    // fails every ordering comparison and can slip through an ordinary clamp; it is stored as 0.
    struct Clamp {
        std::optional<qint64> topK, chars;
        std::optional<double> similarity;
        std::optional<qint64> storedTopK, storedChars;
        std::optional<double> storedSimilarity;
    } clamps[] = {
        { 0, -5, 1.5, 1, 0, 1.0 },
        { 50, 5000, -0.25, 20, 2000, 0.0 },
        { 7, 300, 0.4, 7, 300, 0.4 },
        { 1, 0, std::numeric_limits<double>::quiet_NaN(), 1, 0, 0.0 },
        { std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt },
    };
    // The rows run in order on the same project. The last one passes nothing and must read back as
    // absent, which shows that a missing value clears the setting left by the row before it.
    for (const Clamp& c : clamps) {
        store.setProjectTopK(QStringLiteral("P"), c.topK);
        store.setProjectNeighborContextChars(QStringLiteral("P"), c.chars);
        store.setProjectMinSimilarity(QStringLiteral("P"), c.similarity);
        const KBProject p = get(QStringLiteral("P"));
        EXPECT_EQ(p.topK, c.storedTopK);
        EXPECT_EQ(p.neighborContextChars, c.storedChars);
        EXPECT_EQ(p.minSimilarity, c.storedSimilarity);
    }

    // Text is trimmed before it is stored. A hint of nothing but white space ends up absent, while
    // the prompt loses only its outer white space.
    store.setProjectSearchHint(QStringLiteral("P"), QStringLiteral("  \n "));
    store.setProjectCustomPrompt(QStringLiteral("P"), QStringLiteral("\t Answer briefly.\n"));
    store.setProjectAppearance(QStringLiteral("P"), QString(), QStringLiteral("#FF8800"), QByteArray());
    store.setProjectShareInfo(QStringLiteral("P"), QString());
    store.setProjectVaultDeviceSettings(QStringLiteral("P"), true, 15);
    // The store keeps this text as given, without checking it against a list of known values.
    store.setProjectVersionDefault(QStringLiteral("P"), QStringLiteral("anything"));
    store.setProjectAnalysisBudget(QStringLiteral("P"), 12);
    store.setProjectAPILogEnabled(QStringLiteral("P"), false);
    store.setProjectCopyDocuments(QStringLiteral("P"), false);
    // The length is passed explicitly because the data starts with a zero byte, at which a plain C
    // string would end. Reading back all three bytes shows that the bookmark is handled as binary.
    store.setProjectFolderBookmark(QStringLiteral("P"), QByteArray("\0bm", 3));
    KBProject p = get(QStringLiteral("P"));
    EXPECT_EQ(p.searchHint, std::nullopt);
    EXPECT_EQ(p.customPrompt, u"Answer briefly.");
    EXPECT_EQ(p.icon, QString());          // empty text stays empty text
    EXPECT_EQ(p.colorHex, u"#FF8800");
    EXPECT_EQ(p.customIconData, std::nullopt); // a zero-length blob reads as absent
    EXPECT_EQ(p.shareInfoJSON, QString());
    EXPECT_TRUE(p.vaultBiometricsEnabled);
    EXPECT_EQ(p.vaultAutoLockMinutes, 15);
    EXPECT_EQ(store.projectVersionDefault(QStringLiteral("P")), u"anything");
    EXPECT_EQ(p.analysisBudget, 12);
    EXPECT_FALSE(p.apiLogEnabled);
    EXPECT_FALSE(p.copyDocuments);
    EXPECT_EQ(p.folderBookmark, QByteArray("\0bm", 3));

    // Any non-zero flag reads as true.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE projects SET copy_documents = 2 WHERE id = 'P'"));
    EXPECT_TRUE(get(QStringLiteral("P")).copyDocuments);

    // Unknown ids: setters change nothing, the bookmark reports the missing row.
    store.setProjectArchived(QStringLiteral("nope"), true);
    store.renameProject(QStringLiteral("nope"), QStringLiteral("x"));
    // Caught by hand because the message is checked as well. Without the explicit failure, a call
    // that throws nothing would pass unnoticed.
    try {
        store.setProjectFolderBookmark(QStringLiteral("nope"), QByteArray("b"));
        ADD_FAILURE() << "bookmark saved for a missing project";
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.errorDescription(), u"Nothing was saved: knowledge store nope no longer exists in the document store.");
    }
    // Reading an unknown project gives an absent value, not an error, and shows that the setters
    // above did not create a row for it.
    EXPECT_EQ(store.project(QStringLiteral("nope")), std::nullopt);
    EXPECT_EQ(store.projectVersionDefault(QStringLiteral("nope")), std::nullopt);

    // A duplicate id is the database's constraint error.
    try {
        store.createProject(QStringLiteral("P"), QStringLiteral("again"));
        ADD_FAILURE() << "created a project twice";
    } catch (const KBStoreError& e) {
        // The part after the prefix is SQLite's own text and names the table and column, so
        // renaming either changes this message.
        EXPECT_EQ(e.errorDescription(), u"Document store error: UNIQUE constraint failed: projects.id");
    }
}

// The upsert owns only part of the row. On an existing id it replaces the name and the owner,
// while the creation date and the local settings stay as they were.
TEST_F(ProjectsTest, SyncedProjectsUpsertWithoutLosingTheirSettings)
{
    store.upsertProject(QStringLiteral("S"), QStringLiteral("Shared"), Date(1000.5), QStringLiteral("Ann"));
    // A local setting made between the two upserts. It would be lost if the second one replaced
    // the whole row.
    store.setProjectTopK(QStringLiteral("S"), 5);
    store.upsertProject(QStringLiteral("S"), QStringLiteral("Renamed"), Date(9999), std::nullopt);
    KBProject s = get(QStringLiteral("S"));
    EXPECT_EQ(s.name, u"Renamed");
    // The date 9999 passed with the second upsert is ignored; the one from the first stays.
    EXPECT_EQ(s.createdAt, Date(1000.5));
    EXPECT_TRUE(s.syncEnabled);
    // An absent owner is written too: it clears "Ann" instead of leaving the name in place.
    EXPECT_EQ(s.cloudOwnerName, std::nullopt);
    EXPECT_EQ(s.topK, 5);
    // Gives the project an owner again, so that marking it local has one to remove along with the
    // sync flag.
    store.upsertProject(QStringLiteral("S"), QStringLiteral("Renamed"), Date(0), QStringLiteral("Bob"));
    store.markProjectLocal(QStringLiteral("S"));
    s = get(QStringLiteral("S"));
    EXPECT_FALSE(s.syncEnabled);
    EXPECT_EQ(s.cloudOwnerName, std::nullopt);
}

// A project flagged as a possible parent has no parents of its own. Both ways of breaking this are
// tried: saving a list for a flagged project, and flagging a project that already has a list.
TEST_F(ProjectsTest, ParentListsStayOneLevelDeep)
{
    for (const char* id : { "C", "P", "Q", "R" })
        store.createProject(QString::fromLatin1(id), QString::fromLatin1(id));
    store.setProjectCanBeParent(QStringLiteral("P"), true);
    store.setProjectCanBeParent(QStringLiteral("Q"), true);
    EXPECT_EQ(store.parentCandidates().size(), 2);

    // Repeats end at their last position; the project itself and non-parents are skipped.
    store.setParentProjectIds({ "P", "C", "Q", "R", "P" }, QStringLiteral("C"));
    // From P, C, Q, R, P the project C itself and the unflagged R fall out. P stands first and
    // last and counts at its last place, which leaves Q, P.
    EXPECT_EQ(store.parentProjectIds(QStringLiteral("C")), QStringList({ "Q", "P" }));
    // The scope starts with the project itself, followed by its parents in their saved order.
    EXPECT_EQ(store.searchScope(QStringLiteral("C")), QStringList({ "C", "Q", "P" }));
    // Besides filling the map below, this gives R a parent that setting its flag can remove later.
    store.setParentProjectIds({ "P" }, QStringLiteral("R"));
    // Only projects that have parents appear as keys; P and Q are absent instead of mapping to
    // empty lists.
    EXPECT_EQ(store.allParentProjectIds(), (QHash<QString, QStringList> { { "C", { "Q", "P" } }, { "R", { "P" } } }));

    // A parent has no parents: saving a list for it leaves it empty.
    store.setParentProjectIds({ "Q" }, QStringLiteral("P"));
    EXPECT_TRUE(store.parentProjectIds(QStringLiteral("P")).isEmpty());
    // Turning the flag on removes the project's own parents; turning it off keeps links naming it.
    store.setProjectCanBeParent(QStringLiteral("R"), true);
    EXPECT_TRUE(store.parentProjectIds(QStringLiteral("R")).isEmpty());
    store.setProjectCanBeParent(QStringLiteral("P"), false);
    // P can no longer be chosen as a parent, but C still searches it, because the scope follows
    // the saved links and not the flag.
    EXPECT_EQ(store.searchScope(QStringLiteral("C")), QStringList({ "C", "Q", "P" }));
    // An unknown id is not rejected; its scope is just itself.
    EXPECT_EQ(store.searchScope(QStringLiteral("unknown")), QStringList({ "unknown" }));

    // Deleting a parent removes every link that names it.
    store.deleteProject(QStringLiteral("Q"));
    EXPECT_EQ(store.parentProjectIds(QStringLiteral("C")), QStringList({ "P" }));
}

// A new table that hangs on a project or its documents needs a row in the insert script and a
// count in the query below. Otherwise rows left behind in it go unnoticed here.
TEST_F(ProjectsTest, DeletingAProjectLeavesNoRowInAnyTable)
{
    store.createProject(QStringLiteral("GONE"), QStringLiteral("Gone"));
    store.createProject(QStringLiteral("KEEP"), QStringLiteral("Keep"));
    store.setProjectCanBeParent(QStringLiteral("GONE"), true);
    // KEEP names GONE as its parent, so the deletion must also remove a link that belongs to a
    // surviving project.
    store.setParentProjectIds({ "GONE" }, QStringLiteral("KEEP"));
    // Both projects get the same document, chunk and session. KEEP is the control that shows the
    // deletion does not reach too far.
    for (const char* project : { "GONE", "KEEP" }) {
        const QString p = QString::fromLatin1(project);
        // The ids built here, GONE-D and GONE-S, are spelled out again in the SQL below, so the
        // two must change together.
        store.addDocument(p + "-D", p, QStringLiteral("doc.pdf"), KBSourceType::document, 1, QStringLiteral("m"), std::nullopt,
                          std::nullopt, Date(1));
        // The chunk carries an embedding, and storing it also fills the keyword index, from which
        // GONE's entry must vanish while KEEP's remains.
        store.insertChunks(p + "-D", p, { { 0, std::nullopt, QStringLiteral("text"), { 1.0f, 2.0f } } }, {});
        store.createSession(p + "-S", p, QStringLiteral("chat"), std::nullopt);
    }
    // One row of every table that hangs on the project, written the way their features write them.
    Probe::exec(store, std::nullopt, QStringLiteral(R"SQL(
        INSERT INTO tags (id, name) VALUES ('T', 'tag');
        INSERT INTO kb_document_versions (id, doc_id, created_at, byte_size) VALUES ('V', 'GONE-D', 1, 1);
        INSERT INTO kb_version_chunks (version_id, seq, text, embedding, embedding_dim) VALUES ('V', 0, 't', x'', 0);
        INSERT INTO kb_document_fields VALUES ('GONE-D', 'F', 'v');
        INSERT INTO document_tags VALUES ('GONE-D', 'T');
        INSERT INTO document_notes VALUES ('GONE-D', 'n', 1);
        INSERT INTO kb_document_rows (doc_id, seq, json) VALUES ('GONE-D', 0, '{}');
        INSERT INTO document_annotations (id, doc_id, kind, page, text, updated_at) VALUES ('A', 'GONE-D', 'k', 1, 't', 1);
        INSERT INTO document_deadlines (doc_id, kind, date) VALUES ('GONE-D', 'event', 1);
        INSERT INTO kb_image_refs VALUES ('GONE-D', 'GONE-D');
        INSERT INTO kb_folders (id, project_id, name, created_at) VALUES ('F', 'GONE', 'f', 1);
        INSERT INTO kb_smart_searches (id, project_id, name, query, created_at) VALUES ('SS', 'GONE', 's', 'q', 1);
        INSERT INTO kb_project_fields (id, project_id, name, type) VALUES ('PF', 'GONE', 'f', 'string');
        INSERT INTO kb_todo_lists (id, project_id, name, created_at) VALUES ('L', 'GONE', 'l', 1);
        INSERT INTO kb_todos (id, list_id, project_id, title, created_at, modified_at) VALUES ('TD', 'L', 'GONE', 't', 1, 1);
        INSERT INTO kb_todo_tags VALUES ('TD', 'T');
        INSERT INTO kb_drafts (id, project_id, title, created_at, modified_at) VALUES ('DR', 'GONE', 't', 1, 1);
        INSERT INTO kb_draft_sections (id, draft_id, modified_at) VALUES ('DS', 'DR', 1);
        INSERT INTO kb_draft_turns (id, draft_id, kind, created_at) VALUES ('DT', 'DR', 'k', 1);
        INSERT INTO kb_draft_fields (id, draft_id, name) VALUES ('DF', 'DR', 'n');
        INSERT INTO kb_doc_templates (id, project_id, name, created_at, modified_at) VALUES ('TP', 'GONE', 'n', 1, 1);
        INSERT INTO chat_messages (id, session_id, role, text, created_at) VALUES ('M', 'GONE-S', 'user', 'hi', 1);
        INSERT INTO custom_commands VALUES ('CC', 'GONE', 'c', 'p', 1);
    )SQL"));
    // Loaded on purpose: the check after the deletion would hold trivially for a cache that was
    // never filled.
    ASSERT_TRUE(store.loadedCache());
    store.deleteProject(QStringLiteral("GONE"));
    // The cache has to go with the rows, or embeddings of deleted chunks could still be served
    // from memory.
    EXPECT_FALSE(store.isEmbeddingCacheLoaded());

    // No table, the keyword index included, holds anything of GONE (custom commands and tags are shared).
    const QByteArray leftovers = sqlite3Program(folder.mainDatabase(), R"SQL(
        SELECT 'docs', count(*) FROM kb_documents WHERE project_id = 'GONE' OR id = 'GONE-D';
        SELECT 'chunks', count(*) FROM kb_chunks WHERE doc_id = 'GONE-D';
        SELECT 'fts', count(*) FROM kb_fts;
        SELECT 'versions', count(*) FROM kb_document_versions;
        SELECT 'version chunks', count(*) FROM kb_version_chunks;
        SELECT 'fields', count(*) FROM kb_document_fields;
        SELECT 'doc tags', count(*) FROM document_tags;
        SELECT 'notes', count(*) FROM document_notes;
        SELECT 'rows', count(*) FROM kb_document_rows;
        SELECT 'annotations', count(*) FROM document_annotations;
        SELECT 'deadlines', count(*) FROM document_deadlines;
        SELECT 'image refs', count(*) FROM kb_image_refs;
        SELECT 'folders', count(*) FROM kb_folders;
        SELECT 'smart', count(*) FROM kb_smart_searches;
        SELECT 'project fields', count(*) FROM kb_project_fields;
        SELECT 'to-do lists', count(*) FROM kb_todo_lists;
        SELECT 'todos', count(*) FROM kb_todos;
        SELECT 'to-do tags', count(*) FROM kb_todo_tags;
        SELECT 'drafts', count(*) FROM kb_drafts;
        SELECT 'sections', count(*) FROM kb_draft_sections;
        SELECT 'turns', count(*) FROM kb_draft_turns;
        SELECT 'draft fields', count(*) FROM kb_draft_fields;
        SELECT 'templates', count(*) FROM kb_doc_templates;
        SELECT 'parents', count(*) FROM kb_project_parents;
        SELECT 'messages', count(*) FROM chat_messages;
        SELECT 'sessions', count(*) FROM chat_sessions WHERE project_id = 'GONE';
        SELECT 'projects', count(*) FROM projects WHERE id = 'GONE';
        SELECT 'commands', count(*) FROM custom_commands;
        SELECT 'tags', count(*) FROM tags;
    )SQL");
    // The keyword row of KEEP's chunk stays, as do the shared custom commands and tags.
    EXPECT_EQ(leftovers, QByteArray("docs|0\nchunks|0\nfts|1\nversions|0\nversion chunks|0\nfields|0\ndoc tags|0\nnotes|0\nrows|0\n"
                                    "annotations|0\ndeadlines|0\nimage refs|0\nfolders|0\nsmart|0\nproject fields|0\nto-do lists|0\n"
                                    "todos|0\nto-do tags|0\ndrafts|0\nsections|0\nturns|0\ndraft fields|0\ntemplates|0\nparents|0\n"
                                    "messages|0\nsessions|0\nprojects|0\ncommands|1\ntags|1\n"));
    // The document count above looks only at GONE, so KEEP's document is checked separately.
    EXPECT_EQ(store.listDocuments(QStringLiteral("KEEP")).size(), 1);
    // An unknown id commits without deleting anything and still drops the cache.
    ASSERT_TRUE(store.loadedCache());
    // The cache was loaded again just before, because the earlier deletion had emptied it.
    store.deleteProject(QStringLiteral("unknown"));
    EXPECT_FALSE(store.isEmbeddingCacheLoaded());
    EXPECT_EQ(store.listProjects().size(), 1);
}

// A vault project keeps its data in a file of its own, so deletion has to remove that file as well
// as the project's row. Afterwards a session can still be created under the old id, which shows
// that the store no longer treats it as a vault.
TEST_F(ProjectsTest, DeletingAVaultProjectRemovesItsFile)
{
    store.createProject(QStringLiteral("V1"), QStringLiteral("Vault"));
    // The vault state is set through the probe instead of by encrypting the project, so the test
    // needs neither key nor bundle.
    Probe::markVault(store, QStringLiteral("V1"));
    Probe::openVault(store, QStringLiteral("V1"));
    store.addDocument(QStringLiteral("VD"), QStringLiteral("V1"), QStringLiteral("v.pdf"), KBSourceType::document, 1, QStringLiteral("m"),
                      std::nullopt, std::nullopt, Date(1));
    // Fetched before the deletion, while the project is still a vault and has a path to give.
    const QString file = *store.vaultDatabasePath(QStringLiteral("V1"));
    // Without this, the later check that the file is gone could pass for a file that never
    // existed.
    ASSERT_TRUE(QFile::exists(file));
    store.deleteProject(QStringLiteral("V1"));
    EXPECT_FALSE(QFile::exists(file));
    // The listing names no project, so the vault's document must be gone from the whole store and
    // not merely from V1.
    EXPECT_TRUE(store.listDocuments().isEmpty());
    // No longer a vault: the id now routes to the main database.
    EXPECT_NO_THROW(store.createSession(QStringLiteral("S"), QStringLiteral("V1"), QStringLiteral("t"), std::nullopt));
}
