// The schema as an independent reader sees it: the sqlite3 program lists tables, columns, keys
// and indexes of files the store created or migrated, and runs SQLite's own integrity checks.
#include "KnowledgeBaseTestSupport.h"

#include "foundation/CoreLog.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

using namespace KnowledgeBaseTest;

namespace {

// The schema in the golden file's form, read by the sqlite3 program.
const QByteArray schemaQuery = R"SQL(
SELECT 'column ' || m.name || ' ' || p.name || ' ' || p.type || ' notnull=' || p."notnull" || ' default=' || COALESCE(p.dflt_value, 'NULL') || ' pk=' || p.pk
  FROM sqlite_master m, pragma_table_info(m.name) p
 WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%' AND m.name NOT LIKE 'kb_fts%' ORDER BY m.name, p.cid;
SELECT 'fk ' || m.name || ' ' || f."from" || ' -> ' || f."table" || '.' || f."to" || ' on_delete=' || f.on_delete
  FROM sqlite_master m, pragma_foreign_key_list(m.name) f WHERE m.type = 'table' AND m.name NOT LIKE 'kb_fts%';
SELECT 'unique ' || m.name || ' ' || ii.name
  FROM sqlite_master m, pragma_index_list(m.name) il, pragma_index_info(il.name) ii
 WHERE m.type = 'table' AND il.origin = 'u';
SELECT 'index ' || il.name || ' (' || (SELECT group_concat(name, ', ') FROM (SELECT name FROM pragma_index_info(il.name) ORDER BY seqno)) || ')'
  FROM sqlite_master m, pragma_index_list(m.name) il WHERE m.type = 'table' AND il.origin = 'c';
SELECT 'sql ' || name || ' ' || replace(sql, char(10), ' ') FROM sqlite_master WHERE type = 'table';
)SQL";

// Both sides of a comparison come in this form, one from the golden file and one from a real
// database. Columns keep the order they were read in, so a test can compare that order or sort it
// away. The other lines are sorted because their queries promise no order. Only the golden side
// fills checks: SQLite shows CHECK constraints nowhere but in the table's SQL, which schemaOf
// hands out separately.
struct Schema {
    QStringList columns;      // in column order per table
    QStringList others;       // keys, unique constraints, indexes: sorted
    QStringList checks;       // "check <table> <expression>"
};

// Sorts the golden lines by their first word. What is neither a column nor a check (fk, unique,
// index) lands in others, worded exactly as schemaQuery builds it, because the comparison is by
// plain text.
Schema goldenSchema()
{
    Schema s;
    const QString text = QString::fromUtf8(TestEnvironment::readFile(TestEnvironment::fixture(QStringLiteral("knowledge/schema.golden"))));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(u"column "))
            s.columns << line;
        else if (line.startsWith(u"check "))
            s.checks << line;
        else
            s.others << line;
    }
    s.others.sort();
    return s;
}

// The schema of a database file; the table SQL checked against the golden CHECK constraints.
Schema schemaOf(const QString& database, QHash<QString, QString>* tableSql = nullptr)
{
    Schema s;
    const QString out = QString::fromUtf8(sqlite3Program(database, schemaQuery));
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(u"column ")) {
            s.columns << line;
        } else if (line.startsWith(u"sql ")) {
            // Splits "sql <table> <statement>" at the first blank after the prefix: "projects
            // CREATE TABLE ..." has it at 8, so the name is left(8) and the statement starts at 9.
            // The query turned the line breaks inside a statement into blanks, otherwise one
            // statement would arrive as several lines.
            const QString rest = line.mid(4);
            const qsizetype space = rest.indexOf(QLatin1Char(' '));
            // The sql lines are consumed even when the caller wants no table SQL; in others they
            // would break the comparison with the golden file.
            if (tableSql)
                tableSql->insert(rest.left(space), rest.mid(space + 1));
        } else {
            s.others << line;
        }
    }
    s.others.sort();
    return s;
}

// Looks for each golden expression literally in the CREATE statement, so spelling and spacing
// count. A table that is absent yields an empty string and fails too.
void expectChecksPresent(const Schema& golden, const QHash<QString, QString>& tableSql)
{
    for (const QString& check : golden.checks) {
        const QString table = check.section(QLatin1Char(' '), 1, 1);
        // Takes everything from the third word on, since an expression contains blanks itself.
        const QString expression = check.section(QLatin1Char(' '), 2);
        EXPECT_TRUE(tableSql.value(table).contains(QStringLiteral("CHECK (") + expression)) << qPrintable(check);
    }
}

// The file is sound when nothing stands between the two expected lines: foreign_key_check returns
// a row per violation, and the INSERT is FTS5's command form, which stores no row and reports a
// damaged index as an error.
void expectIntegrity(const QString& database)
{
    const QByteArray out = sqlite3Program(database, "PRAGMA integrity_check;\nPRAGMA foreign_key_check;\n"
                                                    "INSERT INTO kb_fts(kb_fts, rank) VALUES('integrity-check', 1);\n"
                                                    "SELECT 'fts ok';\n");
    EXPECT_EQ(out, QByteArray("ok\nfts ok\n"));
}

// The whole content as SQL text. Equal dumps mean the same definitions and rows, however the pages
// of the file are laid out.
QByteArray dump(const QString& database) { return sqlite3Program(database, ".dump\n"); }

// Runs the script into the main database path before any store exists there, so the first store
// opened on the folder meets an old layout. EXPECT is used because ASSERT cannot return from a
// function with a result.
QString buildFixture(const StoreFolder& folder, const QString& script)
{
    bool ok = false;
    sqlite3Program(folder.mainDatabase(), TestEnvironment::readFile(TestEnvironment::fixture(QStringLiteral("knowledge/") + script)), &ok);
    EXPECT_TRUE(ok) << qPrintable(script);
    return folder.mainDatabase();
}

QStringList lines(const QByteArray& out) { return QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

} // namespace

TEST(KnowledgeBaseSchema, FreshFileMatchesTheGoldenSchemaAndPassesSQLiteChecks)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    StoreFolder folder;
    // A path two levels below the test folder, so that the store has to create folders itself and
    // their mode can be checked.
    const QString dataFolder = folder.file(QStringLiteral("data/Quillmark"));
    {
        KnowledgeBaseStore store(dataFolder);
        store.open();
        // Project, document and chunk refer to one another, which gives the later integrity checks
        // stored rows to work on.
        store.createProject(QStringLiteral("P1"), QStringLiteral("One"));
        store.addDocument(QStringLiteral("D1"), QStringLiteral("P1"), QStringLiteral("a.pdf"), KBSourceType::document, 3,
                          QStringLiteral("m"), std::nullopt, std::nullopt, Date(1));
        store.insertChunks(QStringLiteral("D1"), QStringLiteral("P1"), { { 0, 1, QStringLiteral("x"), { 1.0f } } }, {});
        // The folders the store creates are private, its database files too (the side files
        // exist while the store is open).
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(dataFolder).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        // The empty suffix stands for the database file itself.
        for (const char* suffix : { "", "-wal", "-shm" }) {
            const QByteArray path = QFile::encodeName(store.mainDatabasePath()) + suffix;
            ASSERT_EQ(::stat(path.constData(), &info), 0) << path.constData();
            EXPECT_EQ(info.st_mode & 0777, 0600u) << path.constData();
        }
    }
    const QString database = dataFolder + QStringLiteral("/KnowledgeBase.sqlite");

    const Schema golden = goldenSchema();
    QHash<QString, QString> sql;
    const Schema actual = schemaOf(database, &sql);
    // Compared in order, which only a freshly created file can be held to: ALTER TABLE appends its
    // columns at the end of a table, so the migrated files below are compared as sorted lists.
    EXPECT_EQ(actual.columns, golden.columns);
    EXPECT_EQ(actual.others, golden.others);
    expectChecksPresent(golden, sql);
    // schemaQuery leaves kb_fts out of the column list, so its definition is checked here by its
    // text. The remove_diacritics option is what lets a query without accents find accented words.
    EXPECT_TRUE(sql.value(QStringLiteral("kb_fts")).contains(u"USING fts5(title, text, tokenize='unicode61 remove_diacritics 2')"));
    // SQLite creates this table only for AUTOINCREMENT, which the column list does not show.
    EXPECT_TRUE(sql.contains(QStringLiteral("sqlite_sequence")));
    expectIntegrity(database);
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT key || '=' || value FROM kb_meta ORDER BY key;")),
              QStringList({ QStringLiteral("fts_form=2"), QStringLiteral("schema_version=2") }));

}

TEST(KnowledgeBaseSchema, NewFileGetsNoProjectAndASecondOpeningChangesNothing)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    StoreFolder folder;
    {
        KnowledgeBaseStore store(folder.path());
        // No open() before it: the first call that needs the database opens it, and creates the
        // schema, by itself.
        EXPECT_TRUE(store.listProjects().isEmpty());
        store.beimBeenden();
    }
    const QByteArray before = dump(folder.mainDatabase());
    {
        KnowledgeBaseStore store(folder.path());
        store.open();
        store.beimBeenden();
    }
    EXPECT_EQ(dump(folder.mainDatabase()), before);
    // The quit checkpoint leaves an empty write-ahead log.
    EXPECT_EQ(QFileInfo(folder.mainDatabase() + QStringLiteral("-wal")).size(), 0);
}

TEST(KnowledgeBaseSchema, EarliestLayoutGetsTheDefaultProjectAndItsKeywordIndex)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    StoreFolder folder;
    const QString database = buildFixture(folder, QStringLiteral("legacy-initial.sql"));
    // Must exist before the store's first call, because the migration and its log messages happen
    // there.
    LogCapture log;
    QString projectId;
    {
        KnowledgeBaseStore store(folder.path());
        const QList<KBProject> projects = store.listProjects();
        ASSERT_EQ(projects.size(), 1);
        EXPECT_EQ(projects[0].name, u"My First Project");
        projectId = projects[0].id;
        // A generated id has the 8-4-4-4-12 form in upper case and without braces, unlike the text
        // QUuid::toString gives by default.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")).match(projectId).hasMatch());
        for (const KBDocument& d : store.listDocuments())
            EXPECT_EQ(d.projectId, projectId) << qPrintable(d.id);
        // The loop above would pass on an empty list; this count shows that both old documents
        // arrived in the default project.
        EXPECT_EQ(store.listDocuments(projectId).size(), 2);
    }
    // A session left without a project would show here: joining with NULL gives NULL, which prints
    // as an empty line, and lines() drops it.
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT title || '|' || project_id FROM chat_sessions ORDER BY created_at;")),
              QStringList({ QStringLiteral("Old chat|") + projectId, QStringLiteral("New Chat|") + projectId }));
    // Every chunk got its keyword row, titles and texts in the keyword form.
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT rowid || '|' || title || '|' || text FROM kb_fts ORDER BY rowid;")),
              QStringList({ QStringLiteral("1|Rechnung März|Stromrechnung für März"), QStringLiteral("2|Rechnung März|Zahlbar bis Ende April"),
                            QString::fromUtf8(" 東  京  レ  ポ  ー  ト | 東  京  の  天  気 ").prepend(QStringLiteral("3|")) }));
    // The index answers keyword queries without diacritics and single ideographs.
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT rowid FROM kb_fts WHERE kb_fts MATCH 'marz' ORDER BY rowid;")),
              QStringList({ QStringLiteral("1"), QStringLiteral("2") }));
    // Works only because the keyword form sets ideographs apart with blanks; the tokenizer would
    // otherwise keep 東京の天気 as one word. The text: prefix limits the search to that column.
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT rowid FROM kb_fts WHERE kb_fts MATCH 'text:天';")), QStringList({ QStringLiteral("3") }));
    // The duration varies, so the pattern fixes only its shape and the count of 3.
    EXPECT_TRUE(log.entries.filter(QRegularExpression(QStringLiteral("^FTS BACKFILL: 3 chunks indexed in \\d+\\.\\d\\ds$"))).size() == 1)
        << qPrintable(log.entries.join(u'\n'));

    // Columns appear in the order of the steps that added them; as a set the schema is the golden one.
    const Schema golden = goldenSchema();
    QHash<QString, QString> sql;
    Schema actual = schemaOf(database, &sql);
    QStringList goldenColumns = golden.columns;
    goldenColumns.sort();
    actual.columns.sort();
    EXPECT_EQ(actual.columns, goldenColumns);
    EXPECT_EQ(actual.others, golden.others);
    expectChecksPresent(golden, sql);
    expectIntegrity(database);

    // A second opening must neither add another default project nor index the chunks again.
    const QByteArray before = dump(database);
    {
        KnowledgeBaseStore store(folder.path());
        EXPECT_EQ(store.listProjects().size(), 1);
    }
    EXPECT_EQ(dump(database), before);
}

TEST(KnowledgeBaseSchema, HalfMigratedFileIsCompletedAndOnlyRowsWithoutProjectMove)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    StoreFolder folder;
    const QString database = buildFixture(folder, QStringLiteral("legacy-half-migrated.sql"));
    LogCapture log;
    {
        KnowledgeBaseStore store(folder.path());
        const QList<KBProject> projects = store.listProjects();
        // No default project is added where projects exist already. The first one listed, P-OLD,
        // takes in the rows without a project.
        ASSERT_EQ(projects.size(), 2);
        EXPECT_EQ(projects[0].id, u"P-OLD");
        EXPECT_EQ(projects[1].icon, u"folder");
        // The colour column is one this opening adds, so a row from before has no value in it.
        EXPECT_EQ(projects[1].colorHex, std::nullopt);
    }
    // DA belongs to P-NEW and stays there; only rows without a project may go to P-OLD. The
    // sessions below follow the same rule.
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT id || '=' || project_id FROM kb_documents ORDER BY id;")),
              QStringList({ QStringLiteral("DA=P-NEW"), QStringLiteral("DB=P-OLD"), QStringLiteral("DC=P-OLD") }));
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT id || '=' || project_id FROM chat_sessions ORDER BY id;")),
              QStringList({ QStringLiteral("SA=P-OLD"), QStringLiteral("SB=P-NEW") }));
    // Each column of a group that an interrupted opening left out is added.
    for (const char* column : { "projects.color", "projects.custom_icon", "kb_folders.color", "document_annotations.rect" }) {
        const QString c = QString::fromLatin1(column);
        // "projects.color" becomes the table name projects and the column name color. A count of 1
        // means the column is there, 0 that its step was passed over.
        const QByteArray query = "SELECT count(*) FROM pragma_table_info('" + c.section(u'.', 0, 0).toLatin1() + "') WHERE name = '"
            + c.section(u'.', 1).toLatin1() + "';";
        EXPECT_EQ(sqlite3Program(database, query), QByteArray("1\n")) << column;
    }
    // Rows of the earlier keyword form in scripts without spaces were brought to the current form.
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT rowid || '|' || title || '|' || text FROM kb_fts ORDER BY rowid;")),
              QStringList({ QStringLiteral("1|kept|plain text"), QString::fromUtf8("2| ソ  ウ  ル | 서  울   날  씨 ") }));
    // The one chunk counted is row 2; row 1 is plain Latin text, which has the same keyword form
    // before and after.
    EXPECT_EQ(log.entries.filter(QStringLiteral("FTS FORM: 1 chunks in scripts without spaces re-indexed in ")).size(), 1)
        << qPrintable(log.entries.join(u'\n'));

    const Schema golden = goldenSchema();
    Schema actual = schemaOf(database);
    QStringList goldenColumns = golden.columns;
    goldenColumns.sort();
    actual.columns.sort();
    EXPECT_EQ(actual.columns, goldenColumns);
    EXPECT_EQ(actual.others, golden.others);
    expectIntegrity(database);

    const QByteArray before = dump(database);
    // Cleared so that only the next opening is judged: an empty log then shows that neither the
    // backfill nor the re-indexing ran again.
    log.entries.clear();
    {
        KnowledgeBaseStore store(folder.path());
        store.open();
    }
    EXPECT_EQ(dump(database), before);
    EXPECT_TRUE(log.entries.isEmpty()) << qPrintable(log.entries.join(u'\n'));
}

TEST(KnowledgeBaseSchema, LateColumnsAreAddedAndVaultChunksStayOutOfTheMainIndex)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    StoreFolder folder;
    const QString database = buildFixture(folder, QStringLiteral("legacy-before-late-columns.sql"));
    {
        KnowledgeBaseStore store(folder.path());
        // The test never tells the store a model, so this value can only have been kept from the
        // old file.
        EXPECT_EQ(store.indexedEmbeddingModel(), u"embed-b");
        EXPECT_EQ(store.indexFormat(), 1);
        // The vault project's rows are locked away; the plain one reads as before.
        EXPECT_TRUE(store.listDocuments(QStringLiteral("PV")).isEmpty());
        const QList<KBDocument> plain = store.listDocuments(QStringLiteral("PN"));
        ASSERT_EQ(plain.size(), 1);
        EXPECT_EQ(plain[0].autoAttributes, KBAttributeList({ { QStringLiteral("Typ"), QStringLiteral("Rechnung") } }));
        // Reading a locked project gives an empty list, but writing to it has to throw, otherwise
        // the caller would take the document for stored.
        try {
            store.addDocument(QStringLiteral("DX"), QStringLiteral("PV"), QStringLiteral("x"), KBSourceType::document, 0,
                              QStringLiteral("m"), std::nullopt, std::nullopt, Date(0));
            ADD_FAILURE() << "a locked vault accepted a document";
        } catch (const KBStoreError& e) {
            EXPECT_EQ(e.errorDescription(), u"Document store error: This vault is locked.");
        }
    }
    // The index holds the plain project's chunk and nothing else. The stored title and text keep
    // their accents; only the matching ignores them, as the query for cafe shows.
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT rowid || '|' || title || '|' || text FROM kb_fts;")),
              QStringList({ QStringLiteral("1|notes.v2|Café au lait") }));
    EXPECT_EQ(lines(sqlite3Program(database, "SELECT rowid FROM kb_fts WHERE kb_fts MATCH 'cafe';")), QStringList({ QStringLiteral("1") }));
    const Schema golden = goldenSchema();
    Schema actual = schemaOf(database);
    QStringList goldenColumns = golden.columns;
    goldenColumns.sort();
    actual.columns.sort();
    EXPECT_EQ(actual.columns, goldenColumns);
    expectIntegrity(database);
}

TEST(KnowledgeBaseSchema, AMigrationThatFailedHalfWayIsResumedByTheNextCall)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    StoreFolder folder;
    // A view in the place of kb_folders makes the folder column step fail after the earlier
    // steps have added their columns.
    const QString database = buildFixture(folder, QStringLiteral("legacy-initial.sql"));
    sqlite3Program(database, "CREATE VIEW kb_folders AS SELECT 1 AS id;");
    // The same store object serves both attempts, so a failed opening must not leave it believing
    // that it is ready.
    KnowledgeBaseStore store(folder.path());
    try {
        store.listProjects();
        ADD_FAILURE() << "the migration did not fail";
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.kind(), KBStoreError::Kind::sqlError);
        // SQLite refuses to add a column to a view, and its own message has to reach the caller.
        EXPECT_TRUE(e.text().contains(u"view")) << qPrintable(e.text());
    }
    // The steps are not undone as a whole: columns added before the failure stay, so each step has
    // to cope with finding its work done already.
    EXPECT_EQ(sqlite3Program(database, "SELECT count(*) FROM pragma_table_info('projects') WHERE name = 'custom_icon';"), QByteArray("1\n"));
    // The version is absent after a failure and present after a complete run, so a file that
    // stopped half way never passes for a current one.
    EXPECT_EQ(sqlite3Program(database, "SELECT count(*) FROM kb_meta WHERE key = 'schema_version';"), QByteArray("0\n"));

    sqlite3Program(database, "DROP VIEW kb_folders;");
    // Exactly one project: going through the steps again creates no second default project.
    EXPECT_EQ(store.listProjects().size(), 1);
    EXPECT_EQ(sqlite3Program(database, "SELECT value FROM kb_meta WHERE key = 'schema_version';"), QByteArray("2\n"));
    Schema actual = schemaOf(database);
    const Schema golden = goldenSchema();
    QStringList goldenColumns = golden.columns;
    goldenColumns.sort();
    actual.columns.sort();
    EXPECT_EQ(actual.columns, goldenColumns);
}

TEST(KnowledgeBaseSchema, UnopenableFileReportsTheDatabaseMessageAndQuitStaysQuiet)
{
    StoreFolder folder;
    // A folder where the database file should be.
    ASSERT_TRUE(QDir(folder.path()).mkpath(KnowledgeBaseStore::mainDatabaseName));
    // Constructing the store does not touch the file in a way that can fail; the error comes with
    // the first call, inside the try block.
    KnowledgeBaseStore store(folder.path());
    try {
        store.listProjects();
        ADD_FAILURE() << "opened a folder as a database";
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.kind(), KBStoreError::Kind::openFailed);
        EXPECT_TRUE(e.errorDescription().startsWith(u"Could not open document store: ")) << qPrintable(e.errorDescription());
    }
    // Quitting with a database that never opened must not throw; an exception here would fail the
    // test.
    store.beimBeenden();
    // A file that is no database fails on its first statement with SQLite's message.
    StoreFolder other;
    // SQLite reads the file header only when a statement runs, so opening succeeds and the error
    // arrives as a statement error, not as openFailed.
    TestEnvironment::writeFile(other.mainDatabase(), QByteArray(4096, 'x'));
    KnowledgeBaseStore broken(other.path());
    try {
        broken.listProjects();
        ADD_FAILURE() << "read a file that is no database";
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.errorDescription(), u"Document store error: file is not a database");
    }
    // A file the store cannot read keeps its bytes: it is neither replaced by a new database nor
    // written to.
    EXPECT_EQ(TestEnvironment::readFile(other.mainDatabase()), QByteArray(4096, 'x'));
}
