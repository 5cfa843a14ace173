// Folder trees, folder tags handed down to documents, folder deletion and document copies.
#include "KnowledgeBaseTestSupport.h"

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;
using Chunk = KnowledgeBaseStore::ChunkInput;

namespace {

// Checks how the store keeps a folder tree and what travels along it: tags go down to subfolders
// and the documents in them, while deleting a folder moves its children and documents up. The
// fixture builds the same four folders and two tags in project P before each test, and the tests
// file documents in them and read the result back mostly through the store's own lists. The walks
// over the tree are also tested without a store, on lists made by hand with the helper below,
// which can form a cycle.
KBFolder folder(const char* id, std::optional<QString> parent, QStringList tags = {})
{
    return KBFolder { QString::fromLatin1(id), QStringLiteral("P"), parent, QString::fromLatin1(id), Date(), std::nullopt, std::nullopt, tags,
                      std::nullopt };
}

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.createProject(QStringLiteral("P"), QStringLiteral("Project"));
        tag = store.createTag(QStringLiteral("Tax"), std::nullopt).id;
        other = store.createTag(QStringLiteral("Other"), std::nullopt).id;
        // A at the top; B (made first) and C below A; D below B.
        int t = 0;
        // Parents come before their children. An empty parent string means the top level. The
        // counter gives A the creation time 1, B 2, C 3 and D 4; a later test relies on A having
        // 1.
        for (const auto& [id, parent] : { std::pair { "A", "" }, std::pair { "B", "A" }, std::pair { "C", "A" }, std::pair { "D", "B" } })
            store.createFolder(QStringLiteral("P"), *parent ? std::optional<QString>(QString::fromLatin1(parent)) : std::nullopt,
                               QStringLiteral("Folder ") + QString::fromLatin1(id), QString::fromLatin1(id),
                               Date::fromTimeIntervalSince1970(++t), std::nullopt, std::nullopt, {}, std::nullopt);
    }
    // The folder is set by a second call, as addDocument() of the store takes none. addedAt
    // decides the place in lists, which run from newest to oldest.
    void addDocument(const QString& id, const std::optional<QString>& folderId, double addedAt)
    {
        store.addDocument(id, QStringLiteral("P"), id + QStringLiteral(".pdf"), KBSourceType::document, 10, QStringLiteral("embed"),
                          std::nullopt, std::nullopt, Date::fromTimeIntervalSince1970(addedAt));
        store.setDocumentFolder(id, folderId);
    }
    // The store makes the tag ids, so their order cannot be known beforehand and they are sorted.
    // An unknown document gives an empty list, just like one without tags.
    QStringList tagIdsOf(const QString& docId)
    {
        QStringList ids;
        for (const KBTag& t : store.tagsByDocument(QStringLiteral("P")).value(docId))
            ids.append(t.id);
        ids.sort();
        return ids;
    }
    QHash<QString, QStringList> folderTags()
    {
        QHash<QString, QStringList> tags;
        for (const KBFolder& f : store.listFolders(QStringLiteral("P")))
            tags.insert(f.id, f.tagIds);
        return tags;
    }

    // Has to stay ahead of store, whose initializer reads its path.
    StoreFolder storeFolder;
    KnowledgeBaseStore store { storeFolder.path() };
    QString tag;
    QString other;
};

} // namespace

TEST(FolderWalks, SubtreeAndAncestorsEndAtCycles)
{
    const QList<KBFolder> tree { folder("A", std::nullopt, { "a" }), folder("B", QStringLiteral("A"), { "b" }), folder("C", QStringLiteral("A")),
                                 folder("D", QStringLiteral("B"), { "d", "a" }) };
    // Depth first, each folder ahead of its children: A, then B with its child D, then C.
    EXPECT_EQ(KBFolder::subtree(QStringLiteral("A"), tree), QStringList({ "A", "B", "D", "C" }));
    // An unknown id still comes back as its own subtree, so the result is not empty, whereas
    // inheritedTagIds() below finds nothing for it.
    EXPECT_EQ(KBFolder::subtree(QStringLiteral("X"), tree), QStringList({ "X" }));
    // D brings d and a, B brings b, and A brings a again, which the set holds once.
    EXPECT_EQ(KBFolder::inheritedTagIds(QStringLiteral("D"), tree), QSet<QString>({ "a", "b", "d" }));
    EXPECT_TRUE(KBFolder::inheritedTagIds(std::nullopt, tree).isEmpty());
    EXPECT_TRUE(KBFolder::inheritedTagIds(QStringLiteral("X"), tree).isEmpty());
    // A and B are each other's parent. Both walks must visit a folder only once, or they would
    // never end.
    const QList<KBFolder> cycle { folder("A", QStringLiteral("B"), { "a" }), folder("B", QStringLiteral("A"), { "b" }) };
    EXPECT_EQ(KBFolder::subtree(QStringLiteral("A"), cycle), QStringList({ "A", "B" }));
    EXPECT_EQ(KBFolder::inheritedTagIds(QStringLiteral("A"), cycle), QSet<QString>({ "a", "b" }));
}

TEST_F(FoldersTest, FolderTagsReachTheSubtreeAndItsDocuments)
{
    addDocument(QStringLiteral("inB"), QStringLiteral("B"), 1);
    addDocument(QStringLiteral("inD"), QStringLiteral("D"), 2);
    addDocument(QStringLiteral("top"), std::nullopt, 3);
    // Saves over the existing C, which then carries the tag before A passes it down. The check
    // below expects the tag once in each folder, so handing it down must not add a duplicate.
    store.createFolder(QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("Folder C"), QStringLiteral("C"), Date(), std::nullopt,
                       std::nullopt, { tag }, std::nullopt);

    const KBFolderChange set = store.setFolderTag(tag, QStringLiteral("A"), QStringLiteral("P"), true);
    // The result names the whole subtree, including C, which had the tag already.
    EXPECT_EQ(set.folderIds, QStringList({ "A", "B", "D", "C" }));
    EXPECT_EQ(set.documentIds, QStringList({ "inD", "inB" }));   // newest first
    for (const char* id : { "A", "B", "C", "D" })
        EXPECT_EQ(folderTags().value(QString::fromLatin1(id)), QStringList({ tag })) << id;
    EXPECT_EQ(tagIdsOf(QStringLiteral("inB")), QStringList({ tag }));
    EXPECT_TRUE(tagIdsOf(QStringLiteral("top")).isEmpty());

    // Removing it from B takes it off B, D and their documents; A and C keep it.
    const KBFolderChange removed = store.setFolderTag(tag, QStringLiteral("B"), QStringLiteral("P"), false);
    EXPECT_EQ(removed.folderIds, QStringList({ "B", "D" }));
    EXPECT_EQ(folderTags().value(QStringLiteral("A")), QStringList({ tag }));
    EXPECT_TRUE(folderTags().value(QStringLiteral("D")).isEmpty());
    EXPECT_TRUE(tagIdsOf(QStringLiteral("inD")).isEmpty());

    // Filing a document gives it the tags of the folder and those above; the top adds nothing.
    store.setFolderTag(other, QStringLiteral("D"), QStringLiteral("P"), true);
    // D itself has only the second tag. The first comes from A, two levels up, past B, which has
    // none.
    store.moveDocumentToFolder(QStringLiteral("top"), QStringLiteral("D"), QStringLiteral("P"));
    QStringList both { tag, other };
    both.sort();
    EXPECT_EQ(tagIdsOf(QStringLiteral("top")), both);
    store.moveDocumentToFolder(QStringLiteral("top"), std::nullopt, QStringLiteral("P"));
    // Moving only adds tags: those gained in D stay after the document leaves it.
    EXPECT_EQ(tagIdsOf(QStringLiteral("top")), both);
    EXPECT_FALSE(store.listDocuments(QStringLiteral("P")).first().folderId.has_value());
}

TEST_F(FoldersTest, DeletingMovesChildrenAndDocumentsUp)
{
    addDocument(QStringLiteral("inB"), QStringLiteral("B"), 1);
    const KBFolderChange plan = store.folderDeletionPlan(QStringLiteral("A"), QStringLiteral("P"));
    // Children come before their parents, so the folders can be deleted in this order. The plan
    // itself changes nothing, as the deletions below still find all four.
    EXPECT_EQ(plan.folderIds, QStringList({ "C", "D", "B", "A" }));
    EXPECT_EQ(plan.documentIds, QStringList({ "inB" }));

    // Deletes B alone and not its subtree: D and the document in B move to B's parent, A.
    store.deleteFolder(QStringLiteral("B"));
    QHash<QString, std::optional<QString>> parents;
    for (const KBFolder& f : store.listFolders(QStringLiteral("P")))
        parents.insert(f.id, f.parentId);
    EXPECT_EQ(parents.value(QStringLiteral("D")), QStringLiteral("A"));
    EXPECT_FALSE(parents.contains(QStringLiteral("B")));
    EXPECT_EQ(store.listDocuments(QStringLiteral("P")).first().folderId, QStringLiteral("A"));
    // The unknown id is passed over without an error. A was at the top, so its children C and D
    // and the document end up there too.
    store.deleteFolders({ QStringLiteral("A"), QStringLiteral("nothing") });
    EXPECT_FALSE(store.listDocuments(QStringLiteral("P")).first().folderId.has_value());
    for (const KBFolder& f : store.listFolders(QStringLiteral("P")))
        EXPECT_FALSE(f.parentId.has_value()) << f.id.toStdString();
}

TEST_F(FoldersTest, SavingKeepsProjectAndCreationTimeAndNotesAreTrimmed)
{
    // The id exists, so this saves over A. The given time 99 is ignored and 1 stays, and the name
    // keeps its spaces.
    const KBFolder saved = store.createFolder(QStringLiteral("P"), std::nullopt, QStringLiteral("  Renamed "), QStringLiteral("A"),
                                              Date::fromTimeIntervalSince1970(99), QStringLiteral("star"), QStringLiteral("#abc"), { tag },
                                              QString());
    // The returned folder carries the empty notes as they were given, while the row read back
    // below has none.
    EXPECT_EQ(saved.notes, QString());
    const KBFolder read = store.listFolders(QStringLiteral("P")).first();
    EXPECT_EQ(read.id, u"A");
    EXPECT_EQ(read.name, u"  Renamed ");
    EXPECT_EQ(read.createdAt, Date::fromTimeIntervalSince1970(1));
    EXPECT_EQ(read.icon, QStringLiteral("star"));
    EXPECT_FALSE(read.notes.has_value());
    store.setFolderNotes(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("  note\n"));
    EXPECT_EQ(store.listFolders(QStringLiteral("P")).first().notes, QStringLiteral("note"));
    // Text that is empty after trimming removes the notes instead of storing an empty string.
    store.setFolderNotes(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral(" \n "));
    EXPECT_FALSE(store.listFolders(QStringLiteral("P")).first().notes.has_value());
    store.renameFolder(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("Again"));
    EXPECT_EQ(store.listFolders(QStringLiteral("P")).first().name, u"Again");
    // Puts a JSON object where a list of ids belongs. It must read as no tags, both for A and for
    // D, which would inherit from it.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE kb_folders SET tags = '{\"a\":1}' WHERE id = 'A'"));
    EXPECT_TRUE(store.listFolders(QStringLiteral("P")).first().tagIds.isEmpty());
    EXPECT_EQ(store.inheritedTagIds(QStringLiteral("D"), QStringLiteral("P")), QSet<QString>());
}

TEST_F(FoldersTest, LockedVaultsRefuseWritesAndHaveNoFolders)
{
    store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
    Probe::markVault(store, QStringLiteral("V"));
    EXPECT_TRUE(store.listFolders(QStringLiteral("V")).isEmpty());
    // Caught by hand because the message is checked too, which EXPECT_THROW cannot do.
    try {
        store.createFolder(QStringLiteral("V"), std::nullopt, QStringLiteral("x"), QStringLiteral("X"), Date(), std::nullopt, std::nullopt, {},
                           std::nullopt);
        ADD_FAILURE();
    } catch (const KBStoreError& e) {
        EXPECT_EQ(e.text(), u"This vault is locked.");
    }
    // Unlike createFolder(), this does not throw on a locked vault. It returns the folder asked
    // for and no documents, so the result is no proof that a tag was set.
    const KBFolderChange change = store.setFolderTag(tag, QStringLiteral("X"), QStringLiteral("V"), true);
    EXPECT_EQ(change, (KBFolderChange { { QStringLiteral("X") }, {} }));
}

TEST_F(FoldersTest, DuplicatesCopyChunksAndIndexUnderTheNewName)
{
    addDocument(QStringLiteral("SRC"), QStringLiteral("A"), 1);
    store.insertChunks(QStringLiteral("SRC"), QStringLiteral("P"),
                       { Chunk { 0, 1, QStringLiteral("alpha text"), vectorFor(1, 4) }, Chunk { -2, std::nullopt, QStringLiteral("meta"), {} } }, {});
    store.setTag(QStringLiteral("SRC"), tag, true);
    // Loaded before copying, so that the check below can show that a copy drops a loaded cache.
    // Its entry count also serves as the measure at the end.
    const auto cache = store.loadedCache();
    EXPECT_FALSE(store.duplicateDocument(QStringLiteral("nothing"), std::nullopt, std::nullopt).has_value());

    const auto copy = store.duplicateDocument(QStringLiteral("SRC"), QStringLiteral("C"), QStringLiteral("renamed copy.pdf"));
    ASSERT_TRUE(copy.has_value());
    EXPECT_FALSE(store.isEmbeddingCacheLoaded());
    const auto documents = store.listDocuments(QStringLiteral("P"));
    const auto it = std::find_if(documents.begin(), documents.end(), [&](const KBDocument& d) { return d.id == *copy; });
    ASSERT_NE(it, documents.end());
    EXPECT_EQ(it->filename, u"renamed copy.pdf");
    EXPECT_EQ(it->folderId, QStringLiteral("C"));
    // The source has a tag, but the copy does not take it over.
    EXPECT_TRUE(tagIdsOf(*copy).isEmpty());
    EXPECT_EQ(store.chunkPreviews(*copy), store.chunkPreviews(QStringLiteral("SRC")));
    const QString vectors = QStringLiteral("SELECT seq || ':' || hex(embedding) || ':' || embedding_dim FROM kb_chunks WHERE doc_id = '%1' ORDER BY seq");
    const auto vectorsOf = [&](const QString& docId) {
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid throughout the call.
        return Probe::onMain(store, [&] { return Probe::column(store, vectors.arg(docId).toUtf8().constData()); });
    };
    EXPECT_EQ(vectorsOf(*copy), vectorsOf(QStringLiteral("SRC")));
    // Two empty results would be equal as well, so the count makes sure that both chunks were
    // really copied.
    EXPECT_EQ(vectorsOf(*copy).size(), 2);
    // The title is the new file name without its extension, once for each of the two chunks. This
    // has to run before the second copy, whose chunks would match the query too.
    const QStringList titles = Probe::onMain(store, [&] {
        return Probe::column(store, "SELECT title FROM kb_fts WHERE rowid IN (SELECT id FROM kb_chunks WHERE doc_id <> 'SRC')");
    });
    EXPECT_EQ(titles, QStringList({ "renamed copy", "renamed copy" }));
    const auto plainCopy = store.duplicateDocument(QStringLiteral("SRC"), std::nullopt, std::nullopt);
    EXPECT_EQ(store.documentInfo(*plainCopy)->filename, u"SRC.pdf");
    // Retrieval sees the copies' chunks.
    EXPECT_EQ(store.loadedCache()->entries().size(), cache->entries().size() * 3);
}
