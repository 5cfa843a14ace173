// Routing between the main database and the vault files: one main and two vault files (plain
// files here) whose rows are chosen so that every merge rule shows.
#include "KnowledgeBaseTestSupport.h"

#include <QFile>

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;

namespace {

// Main holds project M; vaults A and B (ids sorted A < B) hold their own. The table kb_meta of
// each file carries the keys that show the merge rules: "shared" everywhere, "vaults" in A and B
// only, and one key of its own per file.
class RoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.createProject(QStringLiteral("M"), QStringLiteral("Main project"));
        store.createProject(vaultA, QStringLiteral("Vault A"));
        store.createProject(vaultB, QStringLiteral("Vault B"));
        store.createProject(locked, QStringLiteral("Locked"));
        for (const QString& id : { vaultA, vaultB, locked })
            Probe::markVault(store, id);
        Probe::openVault(store, vaultB);
        Probe::openVault(store, vaultA);
        Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO kb_meta VALUES ('shared', 'main'), ('own-main', 'm');"));
        Probe::exec(store, vaultA, QStringLiteral("INSERT INTO kb_meta VALUES ('shared', 'A'), ('vaults', 'A'), ('own-A', 'a');"));
        Probe::exec(store, vaultB, QStringLiteral("INSERT INTO kb_meta VALUES ('shared', 'B'), ('vaults', 'B'), ('own-B', 'b');"));
    }

    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
    const QString vaultA = QStringLiteral("AAAA-1");
    const QString vaultB = QStringLiteral("BBBB-2");
    const QString locked = QStringLiteral("CCCC-3");
};

// Reads kb_meta of the active connection.
struct MetaReader {
    KnowledgeBaseStore& store;
    QHash<QString, QString> map() const
    {
        QHash<QString, QString> m;
        for (const QString& row : Probe::column(store, "SELECT key || '=' || value FROM kb_meta WHERE key NOT IN ('fts_form', 'schema_version')"))
            m.insert(row.section(u'=', 0, 0), row.section(u'=', 1));
        return m;
    }
    QStringList list() const { return Probe::column(store, "SELECT value FROM kb_meta WHERE key NOT IN ('fts_form', 'schema_version') ORDER BY key"); }
    QSet<QString> set() const
    {
        const QStringList values = list();
        return QSet<QString>(values.begin(), values.end());
    }
};

} // namespace

TEST_F(RoutingTest, ReadsWithoutProjectMergeEveryOpenConnectionByItsRule)
{
    MetaReader reader { store };
    // Maps: the first connection's value wins, main before the vaults, A before B.
    const QHash<QString, QString> merged = Probe::scoped(store, std::nullopt, [&] { return reader.map(); });
    EXPECT_EQ(merged.value(QStringLiteral("shared")), u"main");
    EXPECT_EQ(merged.value(QStringLiteral("vaults")), u"A");
    EXPECT_EQ(merged.value(QStringLiteral("own-B")), u"b");
    EXPECT_EQ(merged.size(), 5);
    // Lists: appended in connection order (main, A, B), each connection's rows as it ordered them.
    EXPECT_EQ(Probe::scoped(store, std::nullopt, [&] { return reader.list(); }),
              QStringList({ QStringLiteral("m"), QStringLiteral("main"), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("A"),
                            QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("B") }));
    // Sets: united.
    EXPECT_EQ(Probe::scoped(store, std::nullopt, [&] { return reader.set(); }),
              QSet<QString>({ QStringLiteral("m"), QStringLiteral("main"), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"),
                              QStringLiteral("B") }));
}

TEST_F(RoutingTest, ProjectReadsAndWritesPickTheProjectsConnection)
{
    MetaReader reader { store };
    EXPECT_EQ(Probe::scoped(store, vaultB, [&] { return reader.map(); }).value(QStringLiteral("shared")), u"B");
    EXPECT_EQ(Probe::scoped(store, QStringLiteral("M"), [&] { return reader.map(); }).value(QStringLiteral("shared")), u"main");
    // An id of no project at all reads and writes the main database.
    EXPECT_EQ(Probe::scoped(store, QStringLiteral("nobody"), [&] { return reader.map(); }).value(QStringLiteral("shared")), u"main");
    Probe::writeProject(store, QStringLiteral("nobody"), [&] { Probe::execHere(store, "INSERT INTO kb_meta VALUES ('w', 'main')"); });
    Probe::writeProject(store, vaultA, [&] { Probe::execHere(store, "INSERT INTO kb_meta VALUES ('w', 'A')"); });
    EXPECT_EQ(Probe::scoped(store, std::nullopt, [&] { return reader.list(); }).count(QStringLiteral("A")), 3);
    EXPECT_EQ(Probe::activeVaultId(store), std::nullopt);

    // A locked vault: reads are empty without error, writes refused before the body runs.
    EXPECT_TRUE(Probe::scoped(store, locked, [&] { return reader.map(); }).isEmpty());
    EXPECT_TRUE(Probe::scoped(store, locked, [&] { return reader.list(); }).isEmpty());
    EXPECT_TRUE(Probe::scoped(store, locked, [&] { return reader.set(); }).isEmpty());
    bool ran = false;
    try {
        Probe::writeProject(store, locked, [&] { ran = true; });
        ADD_FAILURE() << "wrote into a locked vault";
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.errorDescription(), u"Document store error: This vault is locked.");
    }
    EXPECT_FALSE(ran);
}

TEST_F(RoutingTest, ErrorsRestoreTheActiveConnectionAndAClosedVaultIsNotFallenBackFrom)
{
    MetaReader reader { store };
    // An error in the second connection of a merged read drops the partial result and restores main.
    Probe::exec(store, vaultA, QStringLiteral("DROP TABLE kb_meta;"));
    EXPECT_THROW(Probe::scoped(store, std::nullopt, [&] { return reader.list(); }), KBStoreError);
    EXPECT_EQ(Probe::activeVaultId(store), std::nullopt);
    EXPECT_THROW(Probe::writeProject(store, vaultA, [&] { return reader.list(); }), KBStoreError);
    EXPECT_EQ(Probe::activeVaultId(store), std::nullopt);

    // A body naming a vault that is not open fails with "connection not open" and runs nothing on main.
    Probe::closeVault(store, vaultB);
    try {
        Probe::onVault(store, vaultB, [&] { Probe::execHere(store, "INSERT INTO kb_meta VALUES ('stray', 'x')"); });
        ADD_FAILURE() << "ran on a closed vault";
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.errorDescription(), u"Document store error: connection not open");
    }
    EXPECT_FALSE(Probe::scoped(store, QStringLiteral("M"), [&] { return reader.map(); }).contains(QStringLiteral("stray")));
}

TEST_F(RoutingTest, LocateFindsTheFirstConnectionHoldingTheRow)
{
    Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO kb_meta VALUES ('only-main', '1');"));
    EXPECT_EQ(Probe::locate(store, "kb_meta", "key", QStringLiteral("vaults")), vaultA);
    EXPECT_EQ(Probe::locate(store, "kb_meta", "key", QStringLiteral("own-B")), vaultB);
    EXPECT_EQ(Probe::locate(store, "kb_meta", "key", QStringLiteral("shared")), u"main");
    EXPECT_EQ(Probe::locate(store, "kb_meta", "key", QStringLiteral("nowhere")), QString());
    // The value is bound, never part of the statement.
    EXPECT_EQ(Probe::locate(store, "kb_meta", "key", QStringLiteral("x' OR '1'='1")), QString());
    // With no vault open the main database answers without a query, even for rows it lacks.
    Probe::closeVault(store, vaultA);
    Probe::closeVault(store, vaultB);
    EXPECT_EQ(Probe::locate(store, "kb_meta", "key", QStringLiteral("nowhere")), u"main");
}

TEST_F(RoutingTest, DocumentListsAreReSortedOnlyWhenAVaultContributes)
{
    auto add = [&](const QString& id, const QString& project, double addedAt) {
        store.addDocument(id, project, id + QStringLiteral(".pdf"), KBSourceType::document, 1, QStringLiteral("m"), std::nullopt,
                          std::nullopt, Date(addedAt));
    };
    add(QStringLiteral("m-old"), QStringLiteral("M"), 10);
    add(QStringLiteral("m-tie"), QStringLiteral("M"), 30);
    add(QStringLiteral("b-new"), vaultB, 40);
    add(QStringLiteral("b-tie"), vaultB, 30);
    add(QStringLiteral("a-tie"), vaultA, 30);
    add(QStringLiteral("a-mid"), vaultA, 20);
    QStringList ids;
    for (const KBDocument& d : store.listDocuments())
        ids << d.id;
    // Newest first; equal dates keep connection order (main, A, B).
    EXPECT_EQ(ids, QStringList({ QStringLiteral("b-new"), QStringLiteral("m-tie"), QStringLiteral("a-tie"), QStringLiteral("b-tie"),
                                 QStringLiteral("a-mid"), QStringLiteral("m-old") }));
    EXPECT_EQ(store.listDocuments(vaultA).size(), 2);
    EXPECT_TRUE(store.listDocuments(locked).isEmpty());
    EXPECT_EQ(store.documentInfo(QStringLiteral("b-tie")), (KnowledgeBaseStore::DocumentInfo { vaultB, QStringLiteral("b-tie.pdf") }));
    store.renameDocument(QStringLiteral("a-mid"), QStringLiteral("renamed.txt"));
    EXPECT_EQ(store.documentInfo(QStringLiteral("a-mid"))->filename, u"renamed.txt");
    EXPECT_EQ(store.bumpFileRevision(QStringLiteral("b-new")), 1);
    EXPECT_EQ(store.storedFileRows().size(), 6);

    // Once the vaults are closed their documents are gone from every list and lookup.
    Probe::closeVault(store, vaultA);
    Probe::closeVault(store, vaultB);
    ids.clear();
    for (const KBDocument& d : store.listDocuments())
        ids << d.id;
    EXPECT_EQ(ids, QStringList({ QStringLiteral("m-tie"), QStringLiteral("m-old") }));
    EXPECT_EQ(store.bumpFileRevision(QStringLiteral("b-new")), 0);
}

TEST_F(RoutingTest, RemovingAVaultFileNeverReachesBeyondTheVaultsFolder)
{
    const QString vaultFile = *store.vaultDatabasePath(vaultA);
    ASSERT_TRUE(QFile::exists(vaultFile));
    // An id that is no file name is refused as a path: the main database stays.
    for (const QString& id : { QStringLiteral("../KnowledgeBase"), QStringLiteral(".."), QStringLiteral("."), QString(),
                               QStringLiteral("a/b"), QString(65, u'A') }) {
        EXPECT_EQ(store.vaultDatabasePath(id), std::nullopt) << qPrintable(id);
        Probe::removeVaultFile(store, id);
    }
    EXPECT_TRUE(QFile::exists(folder.mainDatabase()));
    EXPECT_EQ(store.listProjects().size(), 4);
    EXPECT_TRUE(KnowledgeBaseStore::isSafeProjectIdForFileName(QString(64, u'a')));

    Probe::removeVaultFile(store, vaultA);
    EXPECT_FALSE(QFile::exists(vaultFile));
    EXPECT_FALSE(QFile::exists(vaultFile + QStringLiteral("-wal")));
    EXPECT_TRUE(store.listDocuments(vaultA).isEmpty());
    // Removing again, or a vault without a file, is quiet.
    Probe::removeVaultFile(store, vaultA);
    Probe::removeVaultFile(store, locked);
}
