// Vault files opened through the page layer, their key bundles, the tag mirror, and converting a
// project into a vault and back.
#include "KnowledgeBaseTestSupport.h"
#include "Sqlcipher4Decoder.h"

#include "foundation/CoreLog.h"
#include "knowledge/CipherVfs.h"
#include "platform/Crypto.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <tuple>

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;
using Chunk = KnowledgeBaseStore::ChunkInput;

namespace {

// Every line of every table of the main database (keyword index by its rows), sorted per table,
// read by the sqlite3 program.
QByteArray mainContents(const StoreFolder& folder)
{
    // The shadow tables of the keyword index and the sequence table are left out here and added
    // below in a form of their own. Ordering by name keeps two results comparable byte for byte.
    const QByteArray tables = sqlite3Program(folder.mainDatabase(),
                                             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'kb_fts%' "
                                             "AND name <> 'sqlite_sequence' ORDER BY name;");
    QByteArray all;
    for (const QByteArray& table : tables.trimmed().split('\n')) {
        // The rows are compared as printed text and sorted, because a conversion removes rows and
        // inserts them again: the order in which SQLite returns them may change while the contents
        // do not.
        QList<QByteArray> rows = sqlite3Program(folder.mainDatabase(), "SELECT * FROM " + table + ";").split('\n');
        std::sort(rows.begin(), rows.end());
        all += "== " + table + "\n" + rows.join('\n') + "\n";
    }
    // The index is read through its virtual table, since its internal storage can differ for the
    // same contents. The rowid is part of the output, so rows that come back under other ids count
    // as a difference.
    all += "== kb_fts\n" + sqlite3Program(folder.mainDatabase(), "SELECT rowid, title, text FROM kb_fts ORDER BY rowid;");
    // The counters of the AUTOINCREMENT tables belong to the comparison: a round trip that raised
    // a counter in the main database would show up here even with equal rows.
    all += "== seq\n" + sqlite3Program(folder.mainDatabase(), "SELECT * FROM sqlite_sequence ORDER BY name;");
    return all;
}

// Whether any file in the folder tree holds the bytes (UTF-8 and UTF-16 forms of an ASCII text).
QStringList filesContaining(const QString& folder, const QByteArray& marker)
{
    // Each ASCII byte followed by a zero byte is its little-endian UTF-16 form: "Ze" becomes 5A 00
    // 65 00. This only holds for ASCII, so markers must not contain other characters.
    QByteArray wide;
    for (char c : marker)
        wide += QByteArray(1, c) + QByteArray(1, '\0');
    QStringList hits;
    // Hidden files and subfolders are included, so the search also reaches the vault files and the
    // -wal and -shm files beside a database.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains(marker) || bytes.contains(wide))
            hits << file.fileName();
    }
    return hits;
}

// Gives each test a fresh store with two projects that both start out plain. A test turns the
// second into a vault either with setVaultBundle, which marks an empty project, or with
// encryptProjectData, which also carries existing rows over.
class VaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Neither project has a key bundle yet, so both keep their rows in the main database until
        // a test changes that.
        store.createProject(plain, QStringLiteral("Plain"));
        store.createProject(vault, QStringLiteral("Vault"));
    }

    // The project id alone decides which database receives the rows, so this works for a plain
    // project and for an open vault alike.
    void addDocument(const QString& id, const QString& project, const QString& text)
    {
        store.addDocument(id, project, id + QStringLiteral(".pdf"), KBSourceType::document, 10, QStringLiteral("embed"), std::nullopt,
                          std::nullopt, Date::fromTimeIntervalSince1970(100));
        // Each document gets two chunks, the second being the first text plus " more", with
        // embeddings of 4 values. Tests count on this: two ids are used per document, and a text
        // of 4 characters adds 4 + 9 to the statistics.
        store.insertChunks(id, project, { Chunk { 0, 1, text, vectorFor(1, 4) }, Chunk { 1, 2, text + QStringLiteral(" more"), vectorFor(2, 4) } },
                           {});
    }

    // A project with a row in every table that a conversion carries.
    void fillProject(const QString& project, const QString& marker)
    {
        // Only D1 carries the marker, in both of its chunks, so a keyword search for it finds 2
        // rows. D2 shows that documents without the marker travel too.
        addDocument(QStringLiteral("D1"), project, marker + QStringLiteral(" first page"));
        addDocument(QStringLiteral("D2"), project, QStringLiteral("second document"));
        const KBTag docTag = store.createTag(QStringLiteral("Invoices"), QStringLiteral("#ff0000"));
        store.createTag(QStringLiteral("Unused"), std::nullopt);
        store.setTag(QStringLiteral("D1"), docTag.id, true);
        // The project id goes in as a quoted SQL literal for %1, while %2 stands inside quotes
        // already. Both are filled by one arg call, so a marker that contained "%1" would not be
        // replaced a second time.
        const QString p = QLatin1Char('\'') + project + QLatin1Char('\'');
        const QString sql = QStringLiteral(
            "INSERT INTO tags (id, name, color) VALUES ('TT', 'TodoOnly', NULL);"
            "INSERT INTO document_notes VALUES ('D1', '%2 note', 5);"
            "INSERT INTO kb_document_rows (doc_id, seq, json) VALUES ('D1', 0, '{}');"
            "INSERT INTO document_annotations (id, doc_id, kind, page, text, updated_at) VALUES ('A1', 'D1', 'highlight', 1, 'x', 5);"
            "INSERT INTO document_deadlines (doc_id, kind, date) VALUES ('D1', 'event', 7);"
            "INSERT INTO kb_document_fields VALUES ('D1', 'F1', 'v');"
            "INSERT INTO kb_document_versions (id, doc_id, created_at, byte_size, is_active) VALUES ('V1', 'D1', 1, 10, 1);"
            "INSERT INTO kb_version_chunks (id, version_id, seq, text, embedding, embedding_dim) VALUES (77, 'V1', 0, 'old', x'00', 0);"
            "INSERT INTO kb_image_refs VALUES ('D1', 'D2');"
            "INSERT INTO kb_folders (id, project_id, name, created_at) VALUES ('FO', %1, 'Folder', 1);"
            "INSERT INTO kb_smart_searches (id, project_id, name, query, created_at) VALUES ('S1', %1, 'Smart', 'tax', 1);"
            "INSERT INTO kb_project_fields (id, project_id, name, type, position) VALUES ('F1', %1, 'Amount', 'text', 0);"
            "INSERT INTO kb_todo_lists (id, project_id, name, created_at) VALUES ('L1', %1, 'List', 1);"
            "INSERT INTO kb_todos (id, list_id, project_id, title, created_at, modified_at) VALUES ('T1', 'L1', %1, '%2 to-do', 1, 1);"
            "INSERT INTO kb_todo_tags VALUES ('T1', 'TT');"
            "INSERT INTO kb_drafts (id, project_id, title, created_at, modified_at) VALUES ('DR', %1, 'Draft', 1, 1);"
            "INSERT INTO kb_doc_templates (id, project_id, name, created_at, modified_at) VALUES ('TP', %1, 'Tpl', 1, 1);"
            "INSERT INTO kb_draft_sections (id, draft_id, modified_at) VALUES ('DS', 'DR', 1);"
            "INSERT INTO kb_draft_turns (id, draft_id, kind, created_at) VALUES ('DT', 'DR', 'k', 1);"
            "INSERT INTO kb_draft_fields (id, draft_id, name) VALUES ('DF', 'DR', 'n');"
            "INSERT INTO chat_messages (id, session_id, role, text, created_at) SELECT 'M1', id, 'user', '%2 question', 1 "
            "  FROM chat_sessions WHERE project_id = %1;"
            "INSERT INTO custom_commands (id, project_id, name, prompt, created_at) VALUES ('C1', %1, 'cmd', 'p', 1);"
            "INSERT INTO api_requests (id, project_id, endpoint, question, status, duration_ms, created_at) "
            "  VALUES ('R1', %1, '/ask', '%2 asked', 200, 1, 1);")
                                .arg(p, marker);
        // The session has to exist before the SQL runs: the chat message is inserted by a SELECT
        // over the project's sessions, which would add no row, and raise no error, if there were
        // none.
        store.createSession(QStringLiteral("CS"), project, QStringLiteral("Chat"), std::nullopt);
        Probe::exec(store, std::nullopt, sql);
    }

    // Runs a statement on the main database for nullopt, or on the given vault's connection, which
    // the tests have open at that point. A statement without rows gives 0, because value(0) of an
    // empty list is an empty string and toLongLong turns that into 0.
    qint64 count(const std::optional<QString>& connection, const char* sql)
    {
        if (connection)
            return Probe::onVault(store, *connection, [&] { return Probe::column(store, sql).value(0).toLongLong(); });
        return Probe::onMain(store, [&] { return Probe::column(store, sql).value(0).toLongLong(); });
    }

    // The folder must be declared before the store: the store's initializer uses its path, and
    // members are destroyed in reverse order, so the store is gone before the temporary folder is
    // deleted.
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
    const QString plain = QStringLiteral("P-plain");
    // Several SQL texts and log prefixes in the tests spell this id out as P-vault, so the two
    // have to change together.
    const QString vault = QStringLiteral("P-vault");
    const SecureBytes key = Crypto::randomKey(32);
    // Serves as the wrong key in some tests and as the proper key of a second vault in others.
    // Both keys are drawn anew for each test.
    const SecureBytes otherKey = Crypto::randomKey(32);
};

} // namespace

// Uses both ways to unlock: openVaultDatabase for the first opening, and setVaultKey, which
// reports a failure in the log and through the locked state instead of throwing.
TEST_F(VaultTest, UnlockingOpensTheFileWithItsKeyAndLockingClosesIt)
{
    LogCapture log;
    // Storing a bundle is what makes the project a vault. It counts as locked at once, because no
    // connection to its file is open yet.
    store.setVaultBundle(sampleBundle(), vault);
    EXPECT_TRUE(store.isVaultLocked(vault));

    // A new file is made encrypted, with the whole schema and chunk ids far above the main range.
    store.openVaultDatabase(vault, key);
    addDocument(QStringLiteral("V"), vault, QStringLiteral("vault text"));
    const qint64 firstId = count(vault, "SELECT min(id) FROM kb_chunks");
    // The lowest chunk id must lie between 2^44 (17,592,186,044,416) and 2^51 + 1. The extra 1
    // leaves room for a first id that comes right after a starting value of 2^51. Ids this high
    // stay clear of those the main database counts up from 1.
    EXPECT_GE(firstId, qint64(1) << 44);
    EXPECT_LE(firstId, (qint64(1) << 51) + 1);
    store.closeVaultDatabase(vault);
    EXPECT_TRUE(store.isVaultLocked(vault));
    QFile file(*store.vaultDatabasePath(vault));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An ordinary SQLite file begins with this text in its first 16 bytes. In an encrypted file
    // the readable header must not appear.
    EXPECT_FALSE(file.read(16).startsWith("SQLite format 3"));
    file.close();

    // A wrong key leaves it locked with one log line; the right key then opens it.
    store.setVaultKey(otherKey, vault);
    EXPECT_TRUE(store.isVaultLocked(vault));
    EXPECT_FALSE(store.isVaultDatabaseOpen(vault));
    // The prefix runs through the colon after the project id, so only failures for this vault
    // count. One attempt must give one line, not one per layer that sees the error.
    EXPECT_EQ(log.count(QStringLiteral("VAULT DB: open FAILED for ") + vault + QStringLiteral(": ")), 1) << log.entries.join(u'\n').toStdString();
    store.setVaultKey(key, vault);
    EXPECT_FALSE(store.isVaultLocked(vault));
    EXPECT_TRUE(store.isVaultDatabaseOpen(vault));
    // Any key while open changes nothing; the seed is not drawn again.
    store.setVaultKey(otherKey, vault);
    // An open vault keeps its connection whatever key is handed in. A test that wants to prove a
    // key right or wrong therefore has to close the vault first.
    EXPECT_TRUE(store.isVaultDatabaseOpen(vault));
    addDocument(QStringLiteral("W"), vault, QStringLiteral("later"));
    // Document V took firstId and firstId + 1, so W begins at firstId + 2. A new starting value
    // drawn on reopening would break this sum.
    EXPECT_EQ(count(vault, "SELECT min(id) FROM kb_chunks WHERE doc_id = 'W'"), firstId + 2);
    EXPECT_EQ(store.listDocuments(vault).size(), 2);

    // An absent key means lock: it closes the connection just as closeVaultDatabase does.
    store.setVaultKey(std::nullopt, vault);
    EXPECT_TRUE(store.isVaultLocked(vault));
    // Listing a locked vault gives an empty list and no error, so callers have to ask
    // isVaultLocked to tell a locked vault from an empty one.
    EXPECT_TRUE(store.listDocuments(vault).isEmpty());
    // Two closings are certain, the explicit one and the one by the absent key; the test leaves
    // room for more.
    EXPECT_GE(log.count(QStringLiteral("VAULT DB: closed ")), 2);

    // A plain project ignores keys.
    store.setVaultKey(key, plain);
    EXPECT_FALSE(store.isVaultLocked(plain));
    EXPECT_FALSE(store.isVaultDatabaseOpen(plain));
    // The path can be asked for a plain project as well. It only says where the file would be, so
    // its existence has to be checked separately.
    EXPECT_FALSE(QFile::exists(*store.vaultDatabasePath(plain)));
}

TEST_F(VaultTest, KeysOfTheWrongLengthFailAsStoreErrorsAndChangeNothing)
{
    LogCapture log;
    store.setVaultBundle(sampleBundle(), vault);
    // The lengths cover an empty key, half the size, one byte too few, one too many, and double
    // the size.
    for (const int length : { 0, 16, 31, 33, 64 }) {
        SCOPED_TRACE(length);
        const SecureBytes wrong(QByteArray(length, '\x07'));
        // setVaultKey swallows the failure and leaves the vault locked, whereas openVaultDatabase
        // and encryptProjectData below hand the same kind of failure to the caller as a
        // KBStoreError.
        EXPECT_NO_THROW(store.setVaultKey(wrong, vault));
        EXPECT_TRUE(store.isVaultLocked(vault));
        try {
            store.openVaultDatabase(vault, wrong);
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // throwing, so the handler below does not mistake it for the expected error.
            ADD_FAILURE() << "a key of the wrong length opened the vault";
        } catch (const KBStoreError& error) {
            EXPECT_EQ(error.text(), QStringLiteral("a vault key has %1 bytes, not 32").arg(length));
        }
        // The conversion has to refuse the key before it leaves a trace: the two checks after it
        // look for a vault flag and for a file begun on disk.
        EXPECT_THROW(store.encryptProjectData(plain, sampleBundle(), wrong), KBStoreError);
        EXPECT_FALSE(store.project(plain)->isVault);
        EXPECT_FALSE(QFile::exists(*store.vaultDatabasePath(plain)));
    }
    // Five lengths give five lines, all from setVaultKey. The explicit openings in the same loop
    // add none, otherwise the count would be 10.
    EXPECT_EQ(log.count(QStringLiteral("VAULT DB: open FAILED for ") + vault), 5);
    // The failed attempts must not leave anything behind that keeps the right key from opening the
    // vault.
    store.setVaultKey(key, vault);
    EXPECT_TRUE(store.isVaultDatabaseOpen(vault));
    // The vault is open here, so the wrong length has to be noticed in the key passed to the
    // conversion, not in the opening of the file. The project stays a vault.
    EXPECT_THROW(store.decryptProjectData(vault, SecureBytes(QByteArray(16, '\x07'))), KBStoreError);
    EXPECT_TRUE(store.project(vault)->isVault);
}

TEST_F(VaultTest, KeysNeverStayRegisteredAndSqlKeysAreRefused)
{
    store.setVaultBundle(sampleBundle(), vault);
    store.openVaultDatabase(vault, key);
    // The page layer finds a key by the file's path while the file is being opened. Once the
    // connection exists, the entry must be gone, so that no later opening of the same path picks
    // it up.
    EXPECT_FALSE(CipherVfs::hasRegisteredKey(*store.vaultDatabasePath(vault)));
    EXPECT_THROW(Probe::exec(store, vault, QStringLiteral("PRAGMA key = \"x'00'\";")), KBStoreError);
}

TEST_F(VaultTest, BundlesRoundTripAndDamagedOnesReadAsAbsent)
{
    EXPECT_FALSE(store.vaultBundle(plain).has_value());
    store.setVaultBundle(sampleBundle(), vault);
    EXPECT_EQ(store.vaultBundle(vault), sampleBundle());
    EXPECT_EQ(store.project(vault)->isVault, true);
    // Overwrites the stored bundle with bytes that do not form one. Reading it must then give
    // nothing instead of an error or a half-filled bundle.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE projects SET vault_keys = x'7b7d' WHERE id = 'P-vault'"));
    EXPECT_FALSE(store.vaultBundle(vault).has_value());
    // Removing the bundle also takes the vault flag away, which is why the project is no longer
    // locked. The column must be NULL afterwards, not an empty value, as the count below checks.
    store.setVaultBundle(std::nullopt, vault);
    EXPECT_FALSE(store.isVaultLocked(vault));
    EXPECT_EQ(store.project(vault)->isVault, false);
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM projects WHERE vault_keys IS NOT NULL"), 0);
}

TEST_F(VaultTest, TheTagMirrorFollowsTheMasterListOnOpening)
{
    store.setVaultBundle(sampleBundle(), vault);
    store.openVaultDatabase(vault, key);
    addDocument(QStringLiteral("V"), vault, QStringLiteral("text"));
    const KBTag kept = store.createTag(QStringLiteral("Kept"), QStringLiteral("#111111"));
    const KBTag tax = store.createTag(QStringLiteral("tax"), QStringLiteral("#222222"));
    store.createTag(QStringLiteral("NotInVault"), std::nullopt);
    // The rows go straight into the vault, past the store's tag calls, so that its list disagrees
    // with the master list in three ways: an outdated name under a known id, a known name under
    // another id, and a tag the master list lacks.
    Probe::exec(store, vault,
                QStringLiteral("INSERT INTO tags VALUES ('%1', 'Old name', NULL), ('X-TAX', 'Tax', NULL), ('GONE', 'Gone', NULL);"
                               "INSERT INTO document_tags VALUES ('V', '%1'), ('V', 'X-TAX'), ('V', 'GONE');")
                    .arg(kept.id));
    store.closeVaultDatabase(vault);
    // Opening is the moment of the comparison, so the vault has to be closed and opened again for
    // the rows above to be brought into line.
    store.openVaultDatabase(vault, key);

    // id match takes the master's name and colour; name match (any case) takes the master's id
    // with its links; no match goes with its links; master tags the vault does not use stay out.
    const QStringList mirrored = Probe::onVault(store, vault, [&] { return Probe::column(store, "SELECT id || '|' || name || '|' || ifnull(color, '') FROM tags ORDER BY name"); });
    // Traced through: "Old name" becomes Kept with #111111 under its own id, X-TAX becomes the
    // master's tax with #222222, and GONE disappears. The binary order puts the capital K before
    // the small t.
    EXPECT_EQ(mirrored, QStringList({ kept.id + QStringLiteral("|Kept|#111111"), tax.id + QStringLiteral("|tax|#222222") }));
    const auto tags = store.tagsByDocument(vault).value(QStringLiteral("V"));
    // An ASSERT, because the next lines index into the list and must not run when it is shorter.
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags[0], kept);
    // The link was stored under X-TAX, so finding the master's tag here shows that the link was
    // moved to the new id and not dropped with the old one.
    EXPECT_EQ(tags[1], tax);
}

TEST_F(VaultTest, TaggingInsideAVaultMirrorsTheTagAndRenamesReachOpenVaults)
{
    store.setVaultBundle(sampleBundle(), vault);
    store.openVaultDatabase(vault, key);
    addDocument(QStringLiteral("V"), vault, QStringLiteral("text"));
    const KBTag tag = store.createTag(QStringLiteral("Receipts"), std::nullopt);
    // The tag was created in the master list while the document lives in the vault's file. Setting
    // it must therefore bring the tag's name and colour into the vault along with the link.
    store.setTag(QStringLiteral("V"), tag.id, true);
    EXPECT_EQ(store.tagsByDocument(vault).value(QStringLiteral("V")), QList<KBTag>({ tag }));
    // Without a project the search covers the open vaults as well as the main database, so it
    // finds a document whose link is stored only in the vault.
    EXPECT_EQ(store.documentIdsWithAnyTag({ tag.id }, std::nullopt), QSet<QString>({ QStringLiteral("V") }));

    // The same id with a new name is a rename. The vault is open and is not reopened here, so the
    // change has to reach it directly and not through the comparison on opening.
    store.upsertTag(tag.id, QStringLiteral("Bills"), QStringLiteral("#00ff00"));
    const KBTag renamed { tag.id, QStringLiteral("Bills"), QStringLiteral("#00ff00") };
    EXPECT_EQ(store.tagsByDocument(vault).value(QStringLiteral("V")), QList<KBTag>({ renamed }));

    // Deleting a tag has to clear the open vault too, otherwise the document there would still
    // show a tag that the master list no longer has.
    store.deleteTag(tag.id);
    EXPECT_TRUE(store.tagsByDocument(vault).isEmpty());
    EXPECT_TRUE(store.listTags().isEmpty());
}

// Needs no vault and so goes without the fixture: it checks the merging of tags inside the main
// database alone.
TEST(VaultTags, TagsMergeByNameAcrossLetterCase)
{
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
    store.createProject(QStringLiteral("P"), QStringLiteral("P"));
    for (const char* id : { "A", "B" })
        store.addDocument(QString::fromLatin1(id), QStringLiteral("P"), QStringLiteral("x.pdf"), KBSourceType::document, 1, QStringLiteral("e"),
                          std::nullopt, std::nullopt, Date::fromTimeIntervalSince1970(1));
    const KBTag first = store.createTag(QStringLiteral("Tax"), std::nullopt);
    // The same name in another case answers the existing tag.
    EXPECT_EQ(store.createTag(QStringLiteral("TAX"), QStringLiteral("#fff")), first);
    store.setTag(QStringLiteral("A"), first.id, true);
    store.setTag(QStringLiteral("B"), first.id, true);
    // A tag stored under a new id with a namesake's name takes over its links; a pair that is
    // there already is not doubled.
    Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO tags VALUES ('NEW', 'other', NULL); INSERT INTO document_tags VALUES ('A', 'NEW');"));
    // Before this call A is linked to both tags and B only to the first. Because "tax" and "Tax"
    // count as one name, the first tag gives way to NEW: A ends with one link to NEW and B's link
    // moves over to it.
    store.upsertTag(QStringLiteral("NEW"), QStringLiteral("tax"), QStringLiteral("#123456"));
    const QList<KBTag> tags = store.listTags();
    ASSERT_EQ(tags.size(), 1);
    EXPECT_EQ(tags[0], (KBTag { QStringLiteral("NEW"), QStringLiteral("tax"), QStringLiteral("#123456") }));
    const auto byDocument = store.tagsByDocument(std::nullopt);
    EXPECT_EQ(byDocument.value(QStringLiteral("A")), QList<KBTag>({ tags[0] }));
    EXPECT_EQ(byDocument.value(QStringLiteral("B")), QList<KBTag>({ tags[0] }));
    store.setTag(QStringLiteral("A"), QStringLiteral("NEW"), false);
    // The unknown id "nothing" neither matches nor fails. A lost its link one line earlier, so
    // only B is left.
    EXPECT_EQ(store.documentIdsWithAnyTag({ QStringLiteral("NEW"), QStringLiteral("nothing") }, QStringLiteral("P")),
              QSet<QString>({ QStringLiteral("B") }));
    // An empty tag list matches no document, as opposed to acting as no filter.
    EXPECT_TRUE(store.documentIdsWithAnyTag({}, std::nullopt).isEmpty());
}

// Takes a full picture of the main database before the conversion and demands the same picture
// after converting back. In between it checks what sits where and searches the files for the
// marker.
TEST_F(VaultTest, ConversionRoundTripKeepsEveryRowAndLeavesNoPlainCopy)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    LogCapture log;
    // An invented word, so a hit in a file can only come from this project's data.
    const QByteArray marker = "Zephyrquartz";
    fillProject(vault, QString::fromLatin1(marker));
    addDocument(QStringLiteral("OTHER"), plain, QStringLiteral("plain project text"));
    // An older backup exists: the user hears once that it still holds the data.
    QDir(folder.path()).mkpath(KnowledgeBaseStore::backupsFolderName);
    // An empty file under a backup's name is enough, as its presence and not its contents leads to
    // the notice.
    QFile(folder.file(KnowledgeBaseStore::backupsFolderName + QStringLiteral("/KnowledgeBase-old.sqlite"))).open(QIODevice::WriteOnly);
    // Called before the files are read from outside the store. The store goes on working
    // afterwards, as the conversion below shows.
    store.beimBeenden();
    const QByteArray before = mainContents(folder);

    store.encryptProjectData(vault, sampleBundle(), key);
    EXPECT_FALSE(store.isVaultLocked(vault));
    EXPECT_EQ(store.vaultBundle(vault), sampleBundle());
    EXPECT_TRUE(store.takePlainBackupNotice());
    // Taking the notice clears it, so the second call answers false and the user is told once.
    EXPECT_FALSE(store.takePlainBackupNotice());
    EXPECT_EQ(log.count(QStringLiteral("VAULT: project P-vault encrypted: ")), 1);
    // Nothing of the project is left in the main database; the vault has it under the same ids.
    for (const char* table : { "kb_documents", "kb_folders", "kb_smart_searches", "kb_project_fields", "kb_todo_lists", "kb_todos",
                               "kb_drafts", "kb_doc_templates", "custom_commands", "api_requests" }) {
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table + " WHERE project_id = 'P-vault'";
        EXPECT_EQ(count(std::nullopt, sql.constData()), 0) << table;
        // The comparison adds 1 as a number: kb_documents holds D1 and D2, while fillProject puts
        // one row into each of the other tables.
        EXPECT_EQ(count(vault, sql.constData()), 1 + (QByteArray(table) == "kb_documents")) << table;
    }
    // These tables have no project column and belong to the project only through a document, draft
    // or to-do. Counting whole tables works because the plain project has no rows in them.
    for (const char* table : { "kb_draft_sections", "kb_draft_turns", "kb_draft_fields", "kb_image_refs", "kb_todo_tags", "kb_version_chunks",
                               "document_notes" }) {
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
        EXPECT_EQ(count(std::nullopt, sql.constData()), 0) << table;
        EXPECT_EQ(count(vault, sql.constData()), 1) << table;
    }
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM chat_sessions WHERE project_id = 'P-vault'"), 0);
    EXPECT_EQ(count(vault, "SELECT count(*) FROM chat_messages WHERE text = 'Zephyrquartz question'"), 1);
    // The two hits are D1's chunks, which shows that the vault has a working keyword index of its
    // own.
    EXPECT_EQ(count(vault, "SELECT count(*) FROM kb_fts WHERE kb_fts MATCH 'Zephyrquartz'"), 2);
    // Unused is missing here on purpose: a vault takes along only the tags that its documents or
    // to-dos link to.
    EXPECT_EQ(Probe::onVault(store, vault, [&] { return Probe::column(store, "SELECT name FROM tags ORDER BY name"); }),
              QStringList({ QStringLiteral("Invoices"), QStringLiteral("TodoOnly") }));
    // No plaintext residue anywhere in the data folder (backups aside).
    store.beimBeenden();
    QDir(folder.file(KnowledgeBaseStore::backupsFolderName)).removeRecursively();
    EXPECT_EQ(filesContaining(folder.path(), marker), QStringList());
    // The counter-check for the search above: text of the plain project is found in the same
    // folder, so the empty result for the marker is not due to a search that finds nothing at all.
    EXPECT_FALSE(filesContaining(folder.path(), "plain project text").isEmpty());

    store.decryptProjectData(vault, key);
    EXPECT_FALSE(store.isVaultLocked(vault));
    EXPECT_FALSE(QFile::exists(*store.vaultDatabasePath(vault)));
    // The log beside the vault file has to go too, or it would be left in the folder without its
    // database.
    EXPECT_FALSE(QFile::exists(*store.vaultDatabasePath(vault) + QStringLiteral("-wal")));
    EXPECT_EQ(log.count(QStringLiteral("VAULT: project P-vault decrypted: ")), 1);
    store.beimBeenden();
    // Equality covers rows, chunk ids, index contents and the sequence counters at once, so a
    // table that the conversion forgot would show up as missing rows.
    EXPECT_EQ(mainContents(folder), before);
    // The keyword index answers for the project again.
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_fts WHERE kb_fts MATCH 'Zephyrquartz'"), 2);
}

TEST_F(VaultTest, ConvertingTwiceOrBackAPlainProjectChangesNothing)
{
    addDocument(QStringLiteral("D"), plain, QStringLiteral("text"));
    // Converting back a project that is already plain does nothing and raises no error, whatever
    // key is passed.
    store.decryptProjectData(plain, key);
    EXPECT_EQ(store.listDocuments(plain).size(), 1);
    store.encryptProjectData(vault, sampleBundle(), key);
    // The second conversion comes with another key and must be ignored. If it replaced the key,
    // the original one could no longer open the file below.
    store.encryptProjectData(vault, sampleBundle(), otherKey);
    // Needed for the check to mean something, as an open vault would accept any key without trying
    // it.
    store.closeVaultDatabase(vault);
    store.setVaultKey(key, vault);
    EXPECT_FALSE(store.isVaultLocked(vault));
}

// Breaks the conversion at two different points and demands the same outcome for both: a plain
// project, unchanged contents, and no vault file.
TEST_F(VaultTest, AFailedConversionLeavesAPlainProjectAndNoVaultFile)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    fillProject(vault, QStringLiteral("marker"));
    store.beimBeenden();
    const QByteArray before = mainContents(folder);
    // One fault to provoke: the SQL that brings it about and the SQL that takes it back, both run
    // on the main database, and a piece of the error text by which it is recognized.
    struct Injection {
        const char* name;
        const char* setUp;
        const char* tearDown;
        const char* message;
    };
    const Injection injections[] = {
        // The copy stops at a table the source lacks.
        { "missing table", "ALTER TABLE kb_doc_templates RENAME TO kept_templates;", "ALTER TABLE kept_templates RENAME TO kb_doc_templates;",
          "vault move: table kb_doc_templates is missing" },
        // The removal from the main database fails after the copy was committed.
        { "removal fails", "CREATE TRIGGER refuse BEFORE DELETE ON chat_sessions BEGIN SELECT RAISE(ABORT, 'refused'); END;",
          "DROP TRIGGER refuse;", "refused" },
    };
    // Both faults run on the same store, one after the other, so the second round also shows that
    // the first left nothing behind.
    for (const Injection& injection : injections) {
        SCOPED_TRACE(injection.name);
        Probe::exec(store, std::nullopt, QString::fromLatin1(injection.setUp));
        try {
            store.encryptProjectData(vault, sampleBundle(), key);
            ADD_FAILURE() << "no error";
        } catch (const KBStoreError& e) {
            // Looks for a part of the text only, since an error coming from SQLite carries more
            // than the trigger's own word.
            EXPECT_TRUE(e.errorDescription().contains(QString::fromLatin1(injection.message))) << e.errorDescription().toStdString();
        }
        // In the second case the file was already complete when the removal failed, so it has to
        // be deleted again, and its connection closed, to get back to a plain project.
        EXPECT_FALSE(QFile::exists(*store.vaultDatabasePath(vault)));
        EXPECT_FALSE(store.isVaultDatabaseOpen(vault));
        EXPECT_FALSE(store.project(vault)->isVault);
        EXPECT_FALSE(store.isVaultLocked(vault));
        // Taking the fault back comes before the comparison, since a renamed table would itself be
        // a difference.
        Probe::exec(store, std::nullopt, QString::fromLatin1(injection.tearDown));
        store.beimBeenden();
        EXPECT_EQ(mainContents(folder), before);
    }
    // With the faults gone the same project converts.
    store.encryptProjectData(vault, sampleBundle(), key);
    EXPECT_EQ(store.listDocuments(vault).size(), 2);
}

// Goes through four failures in turn: a wrong key on a locked vault, a wrong key on an open one, a
// missing table, and an id clash. After each the vault must still be there, and at the end the
// conversion succeeds.
TEST_F(VaultTest, AFailedConversionBackLeavesTheVaultAsItWas)
{
    fillProject(vault, QStringLiteral("marker"));
    store.encryptProjectData(vault, sampleBundle(), key);
    store.closeVaultDatabase(vault);
    // A wrong key fails before anything changes.
    EXPECT_THROW(store.decryptProjectData(vault, otherKey), KBStoreError);
    // The failed attempt must not leave the vault open either; it was locked before and is locked
    // afterwards.
    EXPECT_TRUE(store.isVaultLocked(vault));
    store.setVaultKey(key, vault);
    // Open with the right key, a wrong one fails at the attachment.
    EXPECT_THROW(store.decryptProjectData(vault, otherKey), KBStoreError);
    EXPECT_TRUE(store.project(vault)->isVault);

    // A table the main database lacks stops the copy back.
    Probe::exec(store, std::nullopt, QStringLiteral("ALTER TABLE kb_doc_templates RENAME TO kept_templates"));
    try {
        store.decryptProjectData(vault, key);
        ADD_FAILURE() << "no error";
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.text(), u"vault move: table kb_doc_templates is missing");
    }
    EXPECT_TRUE(store.project(vault)->isVault);
    // No document may remain in the main database when the copy stops partway, because the project
    // would then have rows in both files.
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_documents WHERE project_id = 'P-vault'"), 0);
    Probe::exec(store, std::nullopt, QStringLiteral("ALTER TABLE kept_templates RENAME TO kb_doc_templates"));

    // A chunk id that the main database holds already stops the copy back.
    addDocument(QStringLiteral("CLASH"), plain, QStringLiteral("plain"));
    const qint64 vaultChunk = count(vault, "SELECT min(id) FROM kb_chunks");
    // CLASH is the only document in the main database at this point, so the lowest chunk id there
    // is one of its two. It is replaced by the lowest id in the vault, which makes the two files
    // claim the same id.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE kb_chunks SET id = %1 WHERE id = (SELECT min(id) FROM kb_chunks)").arg(vaultChunk));
    EXPECT_THROW(store.decryptProjectData(vault, key), KBStoreError);
    EXPECT_TRUE(store.project(vault)->isVault);
    EXPECT_FALSE(store.isVaultLocked(vault));
    EXPECT_EQ(store.listDocuments(vault).size(), 2);
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_documents WHERE project_id = 'P-vault'"), 0);
    // The clash concerns chunks only, yet rows of other tables must not stay behind either: the
    // copy counts as a whole or not at all.
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_todos"), 0);
    // Removing the document frees the disputed chunk id as well; otherwise the conversion that
    // follows would run into the same clash.
    Probe::exec(store, std::nullopt, QStringLiteral("DELETE FROM kb_documents WHERE id = 'CLASH'"));
    store.decryptProjectData(vault, key);
    EXPECT_EQ(store.listDocuments(vault).size(), 2);
    EXPECT_FALSE(store.project(vault)->isVault);
}

TEST_F(VaultTest, ConversionBackDropsLinksToTagsTheMasterListLost)
{
    fillProject(vault, QStringLiteral("marker"));
    store.encryptProjectData(vault, sampleBundle(), key);
    // Runs on the main database behind the store's back, so the open vault keeps its own tags and
    // links. The conversion back then meets links whose tags no longer exist in the master list.
    Probe::exec(store, std::nullopt, QStringLiteral("DELETE FROM tags"));
    store.decryptProjectData(vault, key);
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM document_tags"), 0);
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_todo_tags"), 0);
    // Only the link is dropped; the to-do it belonged to comes back.
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_todos"), 1);
}

TEST_F(VaultTest, StatisticsCountOpenConnectionsAndLockedVaultsKeepTheMainNumbers)
{
    const auto empty = store.statistics();
    EXPECT_EQ(empty.totalDocuments, 0);
    EXPECT_EQ(empty.embeddingDimensions, 0);
    // Projects without any content still get an entry.
    EXPECT_EQ(empty.perProject.size(), 2);
    // The size is the database plus its -wal and -shm files. QFileInfo gives 0 for a file that
    // does not exist, so the sum also holds when one of the two is missing.
    EXPECT_EQ(empty.databaseBytes, QFileInfo(folder.mainDatabase()).size() + QFileInfo(folder.mainDatabase() + QStringLiteral("-wal")).size()
                                       + QFileInfo(folder.mainDatabase() + QStringLiteral("-shm")).size());
    EXPECT_FALSE(store.hasAnyChunks());
    EXPECT_FALSE(store.anyProjectHasContent());

    addDocument(QStringLiteral("M"), plain, QStringLiteral("abcd"));   // chunks "abcd" and "abcd more"
    fillProject(vault, QStringLiteral("xy"));
    store.encryptProjectData(vault, sampleBundle(), key);
    // A metadata chunk counts in the totals, not in the project's chunk count.
    Probe::exec(store, vault, QStringLiteral("INSERT INTO kb_chunks (doc_id, seq, text, embedding, embedding_dim) VALUES ('D1', -2, 'meta', x'', 8)"));

    const auto open = store.statistics();
    EXPECT_EQ(open.totalDocuments, 3);
    // Three documents with 2 chunks each make 6, and the metadata chunk makes 7.
    EXPECT_EQ(open.totalChunks, 7);
    // Document M gives 4 + 9, "xy first page" 13 + 18, "second document" 15 + 20 and "meta" 4,
    // which makes 83 characters in total.
    EXPECT_EQ(open.totalTextCharacters, 4 + 9 + (13 + 18) + (15 + 20) + 4);
    EXPECT_EQ(open.totalSessions, 1);
    EXPECT_EQ(open.totalMessages, 1);
    // The metadata chunk states 8 dimensions, yet 4 must be reported, the size of the documents'
    // own embeddings.
    EXPECT_EQ(open.embeddingDimensions, 4);
    const auto vaultEntry = std::find_if(open.perProject.begin(), open.perProject.end(), [&](const auto& p) { return p.id == vault; });
    ASSERT_NE(vaultEntry, open.perProject.end());
    EXPECT_EQ(vaultEntry->documents, 2);
    // Two documents with 2 chunks each. The metadata chunk has the negative seq -2 and is not
    // counted here.
    EXPECT_EQ(vaultEntry->chunks, 4);
    EXPECT_EQ(vaultEntry->chats, 1);
    EXPECT_GT(open.databaseBytes, empty.databaseBytes);
    // The project's own figures mix both rules: 4 chunks without the metadata row, but 70
    // characters with its 4 included.
    EXPECT_EQ(store.projectStatistics(vault), (KnowledgeBaseStore::ProjectDetailStats { 2, 0, 4, 13 + 18 + 15 + 20 + 4, 1, 1 }));
    EXPECT_TRUE(store.projectHasContent(vault));

    store.closeVaultDatabase(vault);
    const auto locked = store.statistics();
    // Only document M in the main database is left to count, as the rows of a locked vault cannot
    // be read.
    EXPECT_EQ(locked.totalDocuments, 1);
    // The locked project keeps its entry in the list, with zeros. The entry's presence therefore
    // says nothing about whether the vault is open.
    const auto lockedEntry = std::find_if(locked.perProject.begin(), locked.perProject.end(), [&](const auto& p) { return p.id == vault; });
    EXPECT_EQ(lockedEntry->documents, 0);
    EXPECT_EQ(store.projectStatistics(vault), KnowledgeBaseStore::ProjectDetailStats());
    EXPECT_FALSE(store.projectHasContent(vault));
    EXPECT_TRUE(store.projectHasContent(plain));
    EXPECT_TRUE(store.hasAnyChunks());
}

// Makes one backup without any vault and one with an open and a locked vault, then opens the
// copied files on their own, outside the store.
TEST_F(VaultTest, BackupsCopyTheMainDatabaseAndTheEncryptedVaultFiles)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    const QString plainOnly = store.backupDatabase();
    EXPECT_TRUE(plainOnly.startsWith(folder.file(QStringLiteral("Backups/KnowledgeBase-"))));
    EXPECT_TRUE(QFileInfo(plainOnly).fileName().contains(QRegularExpression(QStringLiteral("^KnowledgeBase-\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d\\.\\d{3}Z\\.sqlite$"))))
        << plainOnly.toStdString();
    // Without a vault there is no folder for vault copies beside the backup, not even an empty
    // one.
    EXPECT_EQ(QDir(folder.file(QStringLiteral("Backups"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());

    addDocument(QStringLiteral("M"), plain, QStringLiteral("plain text"));
    store.createProject(QStringLiteral("P-locked"), QStringLiteral("Locked"));
    addDocument(QStringLiteral("L"), QStringLiteral("P-locked"), QStringLiteral("locked text"));
    // This vault has another key and is closed again, so the backup has to copy its file as it is,
    // without being able to read it.
    store.encryptProjectData(QStringLiteral("P-locked"), sampleBundle(), otherKey);
    store.closeVaultDatabase(QStringLiteral("P-locked"));
    fillProject(vault, QStringLiteral("vaulted"));
    store.encryptProjectData(vault, sampleBundle(), key);
    // A stray file in the vaults folder that is no vault. It must not turn up among the copies,
    // which are listed below with hidden files included.
    QFile(folder.file(QStringLiteral("vaults/.hidden"))).open(QIODevice::WriteOnly);

    const QString path = store.backupDatabase();
    EXPECT_NE(path, plainOnly);
    // Only the plain project's document may be in this copy. The documents of both vaults are
    // missing here and have to come from their own files.
    EXPECT_EQ(sqlite3Program(path, "SELECT id FROM kb_documents;"), QByteArray("M\n"));
    // This copy holds plain projects unencrypted, so neither the group nor other users may read
    // it.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    // Cutting the 7 characters of ".sqlite" and adding "-vaults" turns the backup's name into the
    // name of its folder, which ties the two together.
    QDir copies(path.chopped(int(strlen(".sqlite"))) + QStringLiteral("-vaults"));
    QStringList names = copies.entryList(QDir::Files | QDir::Hidden);
    // A log file beside the open vault's copy is tolerated but not required, so it is taken out
    // before the exact comparison.
    names.removeAll(QStringLiteral("P-vault.sqlite-wal"));
    EXPECT_EQ(names, QStringList({ QStringLiteral("P-locked.sqlite"), QStringLiteral("P-vault.sqlite") }));
    // The open vault's log was emptied first, so its copy stands alone and opens with the key only.
    EXPECT_EQ(QFileInfo(*store.vaultDatabasePath(vault) + QStringLiteral("-wal")).size(), 0);
    // Each copy is opened with its own vault's key and asked for its smallest document id: D1 out
    // of D1 and D2, and L as the only one.
    for (const auto& [file, dek, document] : { std::tuple { copies.filePath(QStringLiteral("P-vault.sqlite")), key, QStringLiteral("D1") },
                                               std::tuple { copies.filePath(QStringLiteral("P-locked.sqlite")), otherKey, QStringLiteral("L") } }) {
        CipherVfs::install();
        sqlite3* db = nullptr;
        {
            // The key is registered only for the length of this block. The connection has taken it
            // over by the time the block ends, so the queries below work without the entry.
            CipherVfs::ScopedKey registered(file, dek);
            ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        }
        EXPECT_TRUE(CipherVfs::isKeyed(db));
        sqlite3_stmt* st = nullptr;
        // SQLite reads the file's first page only when it needs the schema. A wrong key would
        // therefore show up here and not at opening.
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT min(id) FROM kb_documents", -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), document);
        sqlite3_finalize(st);
        sqlite3_close_v2(db);
    }
    // A decoder of the published format, with nothing of ours, reads the vault's copy by its key.
    if (TestEnvironment::hasPythonModule(QStringLiteral("cryptography"))) {
        // The script receives the copy's path, the key as 64 hex digits, and a place for the
        // decoded file. That place lies in the test's folder, so the decoded text is deleted with
        // it.
        const auto decoded = TestEnvironment::runPython(
            QString::fromLatin1(sqlcipher4DecoderPrelude)
                + QStringLiteral("print(db.execute('PRAGMA integrity_check').fetchone()[0])\n"
                                 "print(','.join(r[0] for r in db.execute('SELECT id FROM kb_documents ORDER BY id')))\n"),
            { copies.filePath(QStringLiteral("P-vault.sqlite")), QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(key.data()), 32).toHex()),
              folder.file(QStringLiteral("decoded.sqlite")) });
        ASSERT_TRUE(decoded.ok()) << decoded.standardError.toStdString();
        // The first line is the answer of SQLite's integrity check, the second the ids of both
        // documents.
        EXPECT_EQ(decoded.standardOutput, QByteArray("ok\nD1,D2\n"));
    }
}

// Sends one document along the chain main, vault, second vault, main, and checks at each stop that
// its rows arrived and that the place it left holds none.
TEST_F(VaultTest, DocumentsMoveBetweenTheMainDatabaseAndVaults)
{
    LogCapture log;
    const QString second = QStringLiteral("P-second");
    store.createProject(second, QStringLiteral("Second"));
    store.encryptProjectData(vault, sampleBundle(), key);
    store.encryptProjectData(second, sampleBundle(), otherKey);
    const KBTag tag = store.createTag(QStringLiteral("Travel"), QStringLiteral("#0000ff"));
    store.upsertFieldDef({ QStringLiteral("SRC-F"), plain, QStringLiteral("Amount"), KBFieldType::currency, 0 });
    store.upsertFieldDef({ QStringLiteral("SRC-G"), plain, QStringLiteral("Kunde"), KBFieldType::string, 1 });
    // Differs from the source's Amount in id, letter case and position. The name still has to
    // match without regard to case, and position 3 decides where a newly added field goes.
    store.upsertFieldDef({ QStringLiteral("V-F"), vault, QStringLiteral("amount"), KBFieldType::currency, 3 });
    addDocument(QStringLiteral("DOC"), plain, QStringLiteral("Quokkamarker itinerary"));
    addDocument(QStringLiteral("IMG"), plain, QStringLiteral("picture"));
    store.setTag(QStringLiteral("DOC"), tag.id, true);
    store.setFieldValue(QStringLiteral("DOC"), plain, QStringLiteral("SRC-F"), QStringLiteral("12.50"));
    store.setFieldValue(QStringLiteral("DOC"), plain, QStringLiteral("SRC-G"), QStringLiteral("Meier"));
    // A value without a field definition has no name by which it could be matched in the target,
    // so it does not travel.
    store.setFieldValue(QStringLiteral("DOC"), plain, QStringLiteral("no-def"), QStringLiteral("dropped"));
    store.setNote(QStringLiteral("DOC"), plain, QStringLiteral("DOC"), QStringLiteral("Quokkamarker note"), vectorFor(3, 4));
    Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO kb_image_refs VALUES ('DOC', 'IMG');"
                                                    "INSERT INTO kb_document_versions (id, doc_id, created_at, byte_size) VALUES ('VER', 'DOC', 1, 1);"));
    // Kept for comparison after each move, since chunks must arrive with unchanged ids and
    // contents.
    const auto chunksBefore = store.chunkPreviews(QStringLiteral("DOC"));

    // Without the key, or with the vault locked, the move is refused and nothing changes.
    try {
        // The vault was left open by its conversion, so it is the missing key that leads to the
        // refusal, reported with the same text as a locked vault.
        store.moveDocument(QStringLiteral("DOC"), vault, std::nullopt);
        ADD_FAILURE();
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.text(), u"move between projects: vault P-vault is locked");
    }
    EXPECT_EQ(store.documentInfo(QStringLiteral("DOC"))->projectId, plain);

    // main -> vault: every row travels under its ids, values map onto the target's fields by name.
    store.moveDocument(QStringLiteral("DOC"), vault, QStringLiteral("FOLDER"), { { vault, key } });
    EXPECT_EQ(store.documentInfo(QStringLiteral("DOC"))->projectId, vault);
    EXPECT_EQ(store.chunkPreviews(QStringLiteral("DOC")), chunksBefore);
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_documents WHERE id = 'DOC'"), 0);
    // The reference pointed to IMG, which stays in the plain project. It is removed, as a link
    // cannot reach from one database file into another.
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_image_refs"), 0);
    EXPECT_EQ(count(vault, "SELECT count(*) FROM kb_document_versions WHERE id = 'VER'"), 1);
    EXPECT_EQ(count(vault, "SELECT count(*) FROM document_notes"), 1);
    // No folder with this id was created; the move stores the id as it was given.
    EXPECT_EQ(store.listDocuments(vault).first().folderId, QStringLiteral("FOLDER"));
    EXPECT_EQ(store.tagsByDocument(vault).value(QStringLiteral("DOC")), QList<KBTag>({ tag }));
    const auto values = store.fieldValuesByDocument(vault).value(QStringLiteral("DOC"));
    EXPECT_EQ(values.value(QStringLiteral("V-F")), u"12.50");
    const auto definitions = store.listFieldDefs(vault);
    ASSERT_EQ(definitions.size(), 2);
    EXPECT_EQ(definitions[1].name, u"Kunde");
    // Kunde had no namesake in the vault, so its definition was created there, one place after the
    // highest position: 3 + 1 = 4.
    EXPECT_EQ(definitions[1].position, 4);
    EXPECT_EQ(values.value(definitions[1].id), u"Meier");
    // Amount and Kunde arrived; the value under no-def is the one that is missing.
    EXPECT_EQ(values.size(), 2);
    // The hits are the two chunks and the note, which is searchable as well.
    EXPECT_EQ(count(vault, "SELECT count(*) FROM kb_fts WHERE kb_fts MATCH 'quokkamarker'"), 3);
    // The deleted rows could still stand in the main database's log as plain text. It has to be
    // emptied after the move for the file search below to find nothing.
    EXPECT_EQ(QFileInfo(folder.mainDatabase() + QStringLiteral("-wal")).size(), 0);
    EXPECT_EQ(log.count(QStringLiteral("VAULT: document DOC moved from main to vault")), 1);
    store.beimBeenden();
    EXPECT_EQ(filesContaining(folder.path(), "Quokkamarker"), QStringList());

    // vault -> vault with both keys; a locked side is refused.
    store.closeVaultDatabase(second);
    // The key for the second vault is passed, but that does not open it: both vaults have to be
    // open before the move.
    EXPECT_THROW(store.moveDocument(QStringLiteral("DOC"), second, std::nullopt, { { vault, key }, { second, otherKey } }), KBStoreError);
    store.setVaultKey(otherKey, second);
    store.moveDocument(QStringLiteral("DOC"), second, std::nullopt, { { vault, key }, { second, otherKey } });
    EXPECT_EQ(store.documentInfo(QStringLiteral("DOC"))->projectId, second);
    EXPECT_EQ(count(vault, "SELECT count(*) FROM kb_chunks"), 0);
    EXPECT_EQ(store.chunkPreviews(QStringLiteral("DOC")), chunksBefore);

    // vault -> main: only tag links whose tag the master list still has.
    store.deleteTag(tag.id);
    // Only the vault being left needs a key here, since the main database has none.
    store.moveDocument(QStringLiteral("DOC"), plain, std::nullopt, { { second, otherKey } });
    EXPECT_EQ(store.documentInfo(QStringLiteral("DOC"))->projectId, plain);
    EXPECT_EQ(count(second, "SELECT count(*) FROM kb_documents"), 0);
    EXPECT_TRUE(store.tagsByDocument(plain).isEmpty());
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_fts WHERE kb_fts MATCH 'quokkamarker'"), 3);
    EXPECT_EQ(log.count(QStringLiteral("VAULT: document DOC moved out of vault to main")), 1);
}

TEST_F(VaultTest, AMoveThatClashesInTheTargetLeavesBothFilesAsTheyWere)
{
    store.encryptProjectData(vault, sampleBundle(), key);
    addDocument(QStringLiteral("DOC"), plain, QStringLiteral("text"));
    addDocument(QStringLiteral("THERE"), vault, QStringLiteral("vault text"));
    // The vault holds a chunk under the id of one of the document's chunks.
    const qint64 clash = count(std::nullopt, "SELECT min(id) FROM kb_chunks WHERE doc_id = 'DOC'");
    // THERE is the vault's only document, so one of its chunks takes on the id that a chunk of DOC
    // has in the main database.
    Probe::exec(store, vault, QStringLiteral("UPDATE kb_chunks SET id = %1 WHERE id = (SELECT min(id) FROM kb_chunks)").arg(clash));
    EXPECT_THROW(store.moveDocument(QStringLiteral("DOC"), vault, std::nullopt, { { vault, key } }), KBStoreError);
    EXPECT_EQ(store.documentInfo(QStringLiteral("DOC"))->projectId, plain);
    // The one document is THERE. The row of DOC, if it was copied before the chunk failed, must
    // have been taken back.
    EXPECT_EQ(count(vault, "SELECT count(*) FROM kb_documents"), 1);
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_chunks WHERE doc_id = 'DOC'"), 2);
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM pragma_database_list"), 1);   // nothing stays attached
}

TEST_F(VaultTest, OpeningAVaultRemovesTheMainCopyOfADocumentItHolds)
{
    store.encryptProjectData(vault, sampleBundle(), key);
    addDocument(QStringLiteral("TWICE"), vault, QStringLiteral("vault copy"));
    store.closeVaultDatabase(vault);
    // What a move cut short between its two commits leaves behind.
    addDocument(QStringLiteral("TWICE"), plain, QStringLiteral("main copy"));
    // Opening compares the document ids of both files. For an id held twice the vault's row stays
    // and the main one goes.
    store.setVaultKey(key, vault);
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_documents WHERE id = 'TWICE'"), 0);
    // The keyword rows of the removed copy have to go as well, or a search would still show its
    // text outside the vault.
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_fts"), 0);
    EXPECT_EQ(store.documentInfo(QStringLiteral("TWICE"))->projectId, vault);
}

TEST_F(VaultTest, PlainMovesAndFolderMoves)
{
    const QString target = QStringLiteral("P-target");
    store.createProject(target, QStringLiteral("Target"));
    // Folder TOP contains SUB, and ELSE stands beside them. The documents are spread as A in TOP,
    // B in SUB and C in ELSE.
    store.createFolder(plain, std::nullopt, QStringLiteral("Top"), QStringLiteral("TOP"), Date::fromTimeIntervalSince1970(1), std::nullopt,
                       std::nullopt, {}, std::nullopt);
    store.createFolder(plain, QStringLiteral("TOP"), QStringLiteral("Sub"), QStringLiteral("SUB"), Date::fromTimeIntervalSince1970(2),
                       std::nullopt, std::nullopt, {}, std::nullopt);
    store.createFolder(plain, std::nullopt, QStringLiteral("Else"), QStringLiteral("ELSE"), Date::fromTimeIntervalSince1970(3), std::nullopt,
                       std::nullopt, {}, std::nullopt);
    for (const auto& [id, folderId] : { std::pair { "A", "TOP" }, std::pair { "B", "SUB" }, std::pair { "C", "ELSE" } }) {
        addDocument(QString::fromLatin1(id), plain, QStringLiteral("text"));
        store.setDocumentFolder(QString::fromLatin1(id), QString::fromLatin1(folderId));
    }
    Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO kb_image_refs VALUES ('A', 'C')"));
    // An unknown document id is passed over without an error.
    store.moveDocument(QStringLiteral("nothing"), target, std::nullopt);
    // Within the same project a move only changes the folder. C now lies in TOP and so travels
    // with that folder below.
    store.moveDocument(QStringLiteral("C"), plain, QStringLiteral("TOP"));
    EXPECT_EQ(store.documentInfo(QStringLiteral("C"))->projectId, plain);

    store.moveFolder(QStringLiteral("TOP"), plain, QStringLiteral("ELSE"));   // its own project: nothing, not even the parent
    EXPECT_FALSE(store.listFolders(plain).first().parentId.has_value());
    // The whole subtree changes project: SUB stays below TOP, and the documents of both folders go
    // along while keeping their folder ids.
    store.moveFolder(QStringLiteral("TOP"), target, std::nullopt);
    QStringList moved;
    for (const KBDocument& d : store.listDocuments(target))
        moved.append(d.id + QLatin1Char('@') + d.folderId.value_or(QString()));
    moved.sort();
    EXPECT_EQ(moved, QStringList({ QStringLiteral("A@TOP"), QStringLiteral("B@SUB"), QStringLiteral("C@TOP") }));
    EXPECT_EQ(store.listFolders(target).size(), 2);
    // Only ELSE is left, which lost its one document to TOP before the move.
    EXPECT_EQ(store.listFolders(plain).size(), 1);
    EXPECT_EQ(count(std::nullopt, "SELECT count(*) FROM kb_image_refs"), 1);   // a plain move keeps references

    store.encryptProjectData(vault, sampleBundle(), key);
    try {
        // Unlike a single document, a folder cannot be moved into a vault. The refusal comes
        // although the folder is empty by now and the vault is open.
        store.moveFolder(QStringLiteral("ELSE"), vault, std::nullopt);
        ADD_FAILURE();
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.text(), u"move between projects: vaults keep their rows in their own encrypted file");
    }
}
