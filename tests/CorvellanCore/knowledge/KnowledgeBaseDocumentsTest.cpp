/*
 * Runs a KnowledgeBaseStore through its document calls and checks the results by reading them back
 * through the store, through raw SQL, and in one case through the sqlite3 program and numpy. Each
 * test gets its own store with a project P, and a document has to be added before its chunks
 * because the chunk rows carry a foreign key to it. One insertChunks call feeds four things that
 * must stay in step: the chunk rows, the keyword rows in kb_fts, the document's chunkCount and the
 * embedding cache if it is loaded. KnowledgeBaseStoreProbe sets up what the tests don't do through
 * the store's own calls, such as hand-written rows and opening or closing a vault.
 */
#include "KnowledgeBaseTestSupport.h"

#include "foundation/UserDefaults.h"

#include <cmath>

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;
using Chunk = KnowledgeBaseStore::ChunkInput;

namespace {

// GoogleTest builds a new fixture object for each test, so documents, revisions and caches do not
// carry over from one test to the next, and ids such as D can be reused freely.
class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override { store.createProject(QStringLiteral("P"), QStringLiteral("Project")); }

    // The fixed values (size 42, model embed-x, the hash and the URL) are the starting state that
    // later checks compare with. After a reindex, for example, size and model must have changed
    // while the URL must still be the one given here.
    void add(const QString& id, const QString& filename = QStringLiteral("report.pdf"), const QString& project = QStringLiteral("P"),
             KBSourceType type = KBSourceType::document, double addedAt = 100)
    {
        store.addDocument(id, project, filename, type, 42, QStringLiteral("embed-x"), QStringLiteral("hash"),
                          QStringLiteral("https://example.org/a"), Date::fromTimeIntervalSince1970(addedAt));
    }
    // Must stay declared before the store: members are built in this order and destroyed in
    // reverse, so the store gets its path from a live folder and is gone before the folder is.
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
};

} // namespace

// Writes vectors through the store but reads them with two outside programs, so that the bytes in
// the file are tested and not merely that the store can decode what it encoded itself.
TEST_F(DocumentsTest, EmbeddingsAreLittleEndianFloatBlobsAsNumpyReadsThem)
{
    QM_REQUIRE_PROGRAM("sqlite3");
    QM_REQUIRE_PYTHON_MODULE("numpy");
    add(QStringLiteral("D"));
    std::vector<float> v384 = vectorFor(3, 384);
    // Values that a detour through text or a flush to zero would spoil: a negative zero, a number
    // below the smallest normal float, and the largest finite float.
    v384[5] = -0.0f;
    v384[6] = 1e-38f;
    v384[7] = 3.4028235e38f;
    store.insertChunks(QStringLiteral("D"), QStringLiteral("P"), { { 0, 1, QStringLiteral("first"), v384 }, { 1, 2, QStringLiteral("empty"), {} } },
                       {});
    // Comes before the separate sqlite3 process opens the database file, which sees only what has
    // reached that file.
    store.beimBeenden();
    // Each row prints as hex, dimension and byte length. For 384 floats of 4 bytes the tail is
    // "384 1536". An empty vector must be an empty blob with dimension 0, which prints as " 0 0";
    // with a NULL blob, length() would be NULL and so would the whole concatenated row.
    const QByteArray hex = sqlite3Program(folder.mainDatabase(),
                                          "SELECT hex(embedding) || ' ' || embedding_dim || ' ' || length(embedding) FROM kb_chunks ORDER BY seq;");
    const QList<QByteArray> rows = hex.trimmed().split('\n');
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].endsWith(" 384 1536")) << rows[0].right(20).constData();
    EXPECT_EQ(rows[1], QByteArray(" 0 0"));
    // The script takes the hex as the first word on its input, reads it as little-endian 4-byte
    // floats and prints each with repr. That text is exact enough to come back as the same float,
    // which is why the loop below compares with plain equality and no tolerance.
    const auto result = TestEnvironment::runPython(
        QStringLiteral("import sys, numpy\n"
                       "blob = bytes.fromhex(sys.stdin.read().split()[0])\n"
                       "for f in numpy.frombuffer(blob, '<f4'): print(repr(float(f)))\n"),
        {}, rows[0]);
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QList<QByteArray> values = result.standardOutput.trimmed().split('\n');
    ASSERT_EQ(values.size(), 384);
    for (int i = 0; i < 384; ++i)
        EXPECT_EQ(float(values[i].toDouble()), v384[std::size_t(i)]) << i << " " << values[i].constData();
    // The loop cannot see this, since -0.0f == 0.0f is true; only the sign bit shows that the
    // negative zero survived.
    EXPECT_TRUE(std::signbit(float(values[5].toDouble())));
}

TEST_F(DocumentsTest, ChunksCarryHeadingsPagesKeywordRowsAndTheirCount)
{
    add(QStringLiteral("D"), QStringLiteral("report.final.pdf"));
    const QString withNul = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    // Three chunks meet four headings. The second chunk has no heading, the third gets "ignored",
    // and "beyond" has no chunk to go with and must not turn up in the previews.
    store.insertChunks(QStringLiteral("D"), QStringLiteral("P"),
                       { { 0, 1, QStringLiteral("alpha"), { 1 } }, { 1, std::nullopt, withNul, { 2 } }, { 2, 3, QStringLiteral("gamma"), { 3 } } },
                       { QStringLiteral("Intro > Scope"), std::nullopt, QStringLiteral("ignored"), QStringLiteral("beyond") });
    const QList<KnowledgeBaseStore::ChunkPreview> previews = store.chunkPreviews(QStringLiteral("D"));
    ASSERT_EQ(previews.size(), 3);
    EXPECT_EQ(previews[0], (KnowledgeBaseStore::ChunkPreview { 0, 1, QStringLiteral("alpha"), QStringLiteral("Intro > Scope") }));
    EXPECT_EQ(previews[1].text, withNul); // the text is stored with its length, NUL included
    EXPECT_EQ(previews[1].page, std::nullopt);
    EXPECT_EQ(previews[1].headingPath, std::nullopt);
    EXPECT_EQ(previews[2].headingPath, u"ignored");
    EXPECT_EQ(store.listDocuments(QStringLiteral("P")).first().chunkCount, 3);

    // Special chunks come first when all chunks are listed.
    store.insertChunks(QStringLiteral("D"), QStringLiteral("P"), { { -3, std::nullopt, QStringLiteral("marks"), { 4 } } }, {});
    const QList<KBRetrievedChunk> all = store.allChunks(QStringLiteral("D"));
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0].text, u"marks");
    EXPECT_EQ(all[0].filename, u"report.final.pdf");
    EXPECT_EQ(all[0].score, 1.0f);
    EXPECT_EQ(all[1].headingPath, u"Intro > Scope");
    // The answer is the text of chunk 0, even though the special chunk -3 now has the lowest seq
    // of the document.
    EXPECT_EQ(store.qaChunkText(QStringLiteral("D")), u"alpha");

    // An empty list commits and changes no count.
    store.insertChunks(QStringLiteral("D"), QStringLiteral("P"), {}, {});
    // Special chunks count as well: 3 from the first call plus the one with seq -3 make 4.
    EXPECT_EQ(store.listDocuments(QStringLiteral("P")).first().chunkCount, 4);

    // Keyword rows: one per chunk, rowid = chunk id, title the name without its last extension.
    const QStringList titles = Probe::scoped(store, QStringLiteral("P"), [&] {
        return Probe::column(store, "SELECT f.title || '/' || count(*) FROM kb_fts f JOIN kb_chunks c ON c.id = f.rowid "
                                    "WHERE c.doc_id = 'D' GROUP BY f.title");
    });
    // A single result row means that all four keyword rows share one title, the special chunk's
    // included. Only the last extension is cut, so report.final.pdf gives report.final.
    EXPECT_EQ(titles, QStringList({ QStringLiteral("report.final/4") }));

    // Renaming rewrites every keyword title; re-reading keeps the special chunk with its old title.
    store.renameDocument(QStringLiteral("D"), QStringLiteral("invoice.v2.pdf"));
    // Removes chunks 0 to 2 with their keyword rows and writes the new name, size and model to the
    // document row. The keyword title of the chunk that stays is not touched, so it still reads
    // invoice.v2 although the document is now other.txt.
    store.prepareDocumentForReindex(QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("other.txt"), 7, QStringLiteral("embed-y"),
                                    std::nullopt);
    const QStringList left = Probe::scoped(store, QStringLiteral("P"),
                                           [&] { return Probe::column(store, "SELECT c.seq || ':' || f.title FROM kb_chunks c JOIN kb_fts f ON f.rowid = c.id"); });
    EXPECT_EQ(left, QStringList({ QStringLiteral("-3:invoice.v2") }));
    const KBDocument d = store.listDocuments(QStringLiteral("P")).first();
    EXPECT_EQ(d.filename, u"other.txt");
    // The count restarts at 0 even though chunk -3 is still stored, so right after this call it is
    // not the number of chunk rows.
    EXPECT_EQ(d.chunkCount, 0);
    EXPECT_EQ(d.byteSize, 7);
    EXPECT_EQ(d.embeddingModel, u"embed-y");
    // Passing no hash clears the old one rather than keeping it, whereas the source URL, which the
    // call does not take, stays.
    EXPECT_EQ(d.contentHash, std::nullopt);
    EXPECT_EQ(d.sourceURL, u"https://example.org/a");
}

TEST_F(DocumentsTest, OneDocumentsReadsGiveWhatTheProjectWideReadsGiveForIt)
{
    store.createProject(QStringLiteral("Q"), QStringLiteral("Other"));
    add(QStringLiteral("D1"));
    add(QStringLiteral("D2"), QStringLiteral("empty.txt"));
    add(QStringLiteral("QD"), QStringLiteral("other.pdf"), QStringLiteral("Q"));
    // Content chunks stored out of order around a NUL, beside a note, a field and an annotation chunk.
    const QString withNul = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    // Seq 1 is stored before seq 0, yet the text expected below starts with "first". The order
    // therefore has to come from seq and not from the order of insertion, and "marks" with its
    // negative seq has to be left out.
    store.insertChunks(QStringLiteral("D1"), QStringLiteral("P"),
                       { { 1, std::nullopt, QStringLiteral("second"), { 1 } }, { 0, 1, QStringLiteral("first"), { 1 } },
                         { 2, std::nullopt, withNul, { 1 } }, { -3, std::nullopt, QStringLiteral("marks"), { 1 } } },
                       {});
    store.setNote(QStringLiteral("D1"), QStringLiteral("P"), QStringLiteral("report"), QStringLiteral("paid"), vectorFor(1, 1));
    store.setFieldsChunk(QStringLiteral("D1"), QStringLiteral("P"), QStringLiteral("report"), QStringLiteral("Amount: 5"), vectorFor(2, 1));
    store.insertChunks(QStringLiteral("QD"), QStringLiteral("Q"), { { 0, std::nullopt, QStringLiteral("elsewhere"), { 1 } } }, {});
    // Alpha is created second but is expected first below, so the tags of a document do not come
    // back in the order they were created.
    for (const QString& name : { QStringLiteral("beta"), QStringLiteral("Alpha"), QStringLiteral("gamma") })
        store.setTag(QStringLiteral("D1"), store.createTag(name, std::nullopt).id, true);

    const QList<KBDocument> all = store.listDocuments();
    const QHash<QString, QList<KBTag>> tags = store.tagsByDocument(std::nullopt);
    const QHash<QString, QString> notes = store.notesByDocument(std::nullopt);
    // Four cases: a document with everything, one without chunks, tags or note, one in another
    // project, and an id that does not exist. The project-wide lists serve as the expected values,
    // so the two ways of reading cannot drift apart unnoticed.
    for (const QString& id : { QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("QD"), QStringLiteral("none") }) {
        SCOPED_TRACE(id.toStdString());
        const auto listed = std::find_if(all.begin(), all.end(), [&](const KBDocument& d) { return d.id == id; });
        EXPECT_EQ(store.document(id), listed == all.end() ? std::nullopt : std::optional<KBDocument>(*listed));
        EXPECT_EQ(store.documentTags(id), tags.value(id));
        // Asks contains() first because value() alone would turn a document without a note into an
        // empty string, and the single read must give nullopt there.
        EXPECT_EQ(store.note(id), notes.contains(id) ? std::optional<QString>(notes.value(id)) : std::nullopt);
    }
    ASSERT_EQ(store.documentTags(QStringLiteral("D1")).size(), 3);
    EXPECT_EQ(store.documentTags(QStringLiteral("D1")).first().name, u"Alpha");
    // The content chunks only, in their order; a document of another project or none reads empty.
    EXPECT_EQ(store.contentTexts(QStringLiteral("P"), { QStringLiteral("D2"), QStringLiteral("D1"), QStringLiteral("QD"), QStringLiteral("none") }),
              (QStringList { QString(), QStringLiteral("first\nsecond\n") + withNul, QString(), QString() }));
    // contentTexts answers with one entry per requested id, in the order asked, and uses an empty
    // string where it finds nothing. Callers can thus pair ids and texts by index, and an empty
    // request gives an empty list.
    EXPECT_EQ(store.contentTexts(QStringLiteral("Q"), { QStringLiteral("QD") }), QStringList { QStringLiteral("elsewhere") });
    EXPECT_TRUE(store.contentTexts(QStringLiteral("P"), {}).isEmpty());

    // A vault's documents are read from its file while it is open, and not at all while it is locked.
    store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
    // The project is marked and opened as a vault before its first document is added, so that
    // document and its chunks go to the vault's own file.
    Probe::markVault(store, QStringLiteral("V"));
    Probe::openVault(store, QStringLiteral("V"));
    add(QStringLiteral("VD"), QStringLiteral("will.pdf"), QStringLiteral("V"));
    store.insertChunks(QStringLiteral("VD"), QStringLiteral("V"), { { 0, std::nullopt, QStringLiteral("secret"), { 1 } } }, {});
    store.setNote(QStringLiteral("VD"), QStringLiteral("V"), QStringLiteral("will"), QStringLiteral("sealed"), vectorFor(1, 1));
    EXPECT_EQ(store.document(QStringLiteral("VD"))->projectId, u"V");
    EXPECT_EQ(store.contentTexts(QStringLiteral("V"), { QStringLiteral("VD") }), QStringList { QStringLiteral("secret") });
    EXPECT_EQ(store.note(QStringLiteral("VD")), QStringLiteral("sealed"));
    Probe::closeVault(store, QStringLiteral("V"));
    // With the vault closed its document reads just like an unknown one: nullopt for the document
    // and the note, and one empty string from contentTexts instead of an error.
    EXPECT_EQ(store.document(QStringLiteral("VD")), std::nullopt);
    EXPECT_EQ(store.contentTexts(QStringLiteral("V"), { QStringLiteral("VD") }), QStringList { QString() });
    EXPECT_EQ(store.note(QStringLiteral("VD")), std::nullopt);
}

TEST_F(DocumentsTest, AFailedInsertRollsBackAndLeavesTheCacheClean)
{
    add(QStringLiteral("D"));
    store.insertChunks(QStringLiteral("D"), QStringLiteral("P"), { { 0, std::nullopt, QStringLiteral("kept"), { 1, 0 } } }, {});
    // Loads the cache before the inserts that follow, since the test is about what they do to a
    // cache already in memory. The pointer is kept to show later that a reader's snapshot does not
    // change.
    const auto before = store.loadedCache();
    ASSERT_EQ(before->size(), 1u);

    // The second chunk collides with an existing keyword row: the whole call is undone.
    Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO kb_fts (rowid, title, text) VALUES (1000, 'x', 'y');"
                                                    "UPDATE sqlite_sequence SET seq = 998 WHERE name = 'kb_chunks';"));
    // With the sequence set to 998 the first chunk gets id 999 and goes in, and the second gets
    // 1000, where the planted keyword row already sits. The failure thus comes halfway, after one
    // chunk has been written, which is what makes the rollback visible.
    EXPECT_THROW(store.insertChunks(QStringLiteral("D"), QStringLiteral("P"),
                                    { { 1, std::nullopt, QStringLiteral("a"), { 0, 1 } }, { 2, std::nullopt, QStringLiteral("b"), { 1, 1 } } }, {}),
                 KBStoreError);
    // Must still be 1: the first chunk of the failed call may reach neither the cache nor the
    // table nor the document's count.
    EXPECT_EQ(store.loadedCache()->size(), 1u);
    EXPECT_EQ(store.chunkPreviews(QStringLiteral("D")).size(), 1);
    EXPECT_EQ(store.listDocuments(QStringLiteral("P")).first().chunkCount, 1);

    // Chunks of a document without a row fail on the foreign key and leave nothing behind.
    try {
        store.insertChunks(QStringLiteral("ghost"), QStringLiteral("P"), { { 0, std::nullopt, QStringLiteral("g"), { 1 } } }, {});
        ADD_FAILURE() << "chunks written for a missing document";
    } catch (const KBStoreError& e) {
        // The part after the prefix is SQLite's own message, passed on unchanged.
        EXPECT_EQ(e.errorDescription(), u"Document store error: FOREIGN KEY constraint failed");
    }
    EXPECT_EQ(store.loadedCache()->size(), 1u);
    // The rollback also puts the id sequence back, so the next insert would run into row 1000
    // again if it stayed.
    Probe::exec(store, std::nullopt, QStringLiteral("DELETE FROM kb_fts WHERE rowid = 1000;"));

    // A successful insert extends the loaded cache in place; the snapshot a reader holds stays as it was.
    store.insertChunks(QStringLiteral("D"), QStringLiteral("P"),
                       { { 1, std::nullopt, QStringLiteral("n"), { 0, 2 } }, { -1, std::nullopt, QStringLiteral("note"), { 3, 3 } },
                         { -3, std::nullopt, QStringLiteral("marks"), { 4, 4 } } },
                       {});
    EXPECT_EQ(before->size(), 1u);
    const auto after = store.loadedCache();
    // One old entry plus three new ones, appended in the order of the call. Of these the chunk
    // with seq -1 has normal priority like an ordinary chunk, while seq -3 has high priority.
    ASSERT_EQ(after->size(), 4u);
    EXPECT_EQ(after->entries()[1].priority, KBSearchPriority::normal);
    EXPECT_EQ(after->entries()[2].priority, KBSearchPriority::normal);
    EXPECT_EQ(after->entries()[3].priority, KBSearchPriority::high);
    const auto v = after->vector(3);
    EXPECT_EQ(std::vector<float>(v.begin(), v.end()), (std::vector<float> { 4, 4 }));
    EXPECT_EQ(after->entries()[3].projectId, u"P");
    // A reload gives the same entries as the patched cache.
    store.deleteDocument(QStringLiteral("nobody"));
    // Deleting an id that does not exist still drops the cache. The test uses this to force a full
    // reload, which must reach the same 4 entries as the in-place update.
    EXPECT_FALSE(store.isEmbeddingCacheLoaded());
    EXPECT_EQ(store.loadedCache()->size(), 4u);
}

TEST_F(DocumentsTest, CacheLoadsEveryOpenConnectionAndSkipsMissingAndEmptyVectors)
{
    add(QStringLiteral("D1"));
    add(QStringLiteral("D2"));
    store.insertChunks(QStringLiteral("D1"), QStringLiteral("P"),
                       { { 0, std::nullopt, QStringLiteral("a"), { 1, 2 } }, { 1, std::nullopt, QStringLiteral("empty"), {} } }, {});
    store.insertChunks(QStringLiteral("D2"), QStringLiteral("P"), { { 0, std::nullopt, QStringLiteral("b"), { 3, 4 } } }, {});
    // A blob of 10 bytes holds two whole floats.
    Probe::exec(store, std::nullopt,
                QStringLiteral("UPDATE kb_chunks SET embedding = x'0000803F00000040FFFF' WHERE doc_id = 'D1' AND seq = 0;"));
    // Two of the three chunks are loaded, as the one with the empty vector is skipped. For the odd
    // blob, 10 bytes divided by 4 give 2 floats and the 2 bytes left over are ignored.
    EXPECT_EQ(store.loadedCache()->size(), 2u);
    EXPECT_EQ(store.loadedCache()->entries()[0].dimension, 2u);
    EXPECT_EQ(store.loadedCache()->vector(0)[1], 2.0f);

    // A missing document leaves the next load; marking it does not drop a loaded cache.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE kb_documents SET missing_since = 5 WHERE id = 'D2';"));
    EXPECT_EQ(store.loadedCache()->size(), 2u);
    // Again only a way to drop the cache. The reload then leaves out D2 because of its
    // missing_since mark, although its rows are still in the table, and keeps the one usable chunk
    // of D1.
    store.deleteDocument(QStringLiteral("none"));
    EXPECT_EQ(store.loadedCache()->size(), 1u);

    // A vault's chunks are in the cache while it is open, after main's.
    store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
    Probe::markVault(store, QStringLiteral("V"));
    Probe::openVault(store, QStringLiteral("V"));
    add(QStringLiteral("VD"), QStringLiteral("v.pdf"), QStringLiteral("V"));
    store.insertChunks(QStringLiteral("VD"), QStringLiteral("V"), { { 0, std::nullopt, QStringLiteral("v"), { 9, 9 } } }, {});
    auto cache = store.loadedCache();
    ASSERT_EQ(cache->size(), 2u);
    EXPECT_EQ(cache->entries()[1].projectId, u"V");
    Probe::closeVault(store, QStringLiteral("V"));
    // Closing a vault has to drop the loaded cache, or the vault's vectors would stay in it after
    // the vault is locked. The next load finds only the entry from main.
    EXPECT_FALSE(store.isEmbeddingCacheLoaded());
    EXPECT_EQ(store.loadedCache()->size(), 1u);
    EXPECT_EQ(cache->size(), 2u);  // the old snapshot is untouched
}

TEST_F(DocumentsTest, SimilarDocumentsCompareSummedNormalisedVectors)
{
    // Stores one document per call and one chunk per vector, numbered from 0, so the first vector
    // listed is also the chunk with the lowest seq.
    auto doc = [&](const QString& id, std::initializer_list<std::vector<float>> vectors, KBSourceType type = KBSourceType::document) {
        add(id, id + QStringLiteral(".pdf"), QStringLiteral("P"), type);
        QList<Chunk> chunks;
        qint64 seq = 0;
        for (const auto& v : vectors)
            chunks.append(Chunk { seq++, std::nullopt, QStringLiteral("t"), v });
        store.insertChunks(id, QStringLiteral("P"), chunks, {});
    };
    // Sums to (2, 0, 0), which has length 1 after normalising. The scores below are therefore the
    // first component of each other document's normalised sum.
    doc(QStringLiteral("T"), { { 1, 0, 0 }, { 1, 0, 0 } });
    doc(QStringLiteral("SAME"), { { 3, 0, 0 } });                       // same direction: 1
    doc(QStringLiteral("HALF"), { { 1, 1, 0 }, { 0, 0, 0 } });          // 1/sqrt(2)
    doc(QStringLiteral("ORTHO"), { { 0, 0, 5 } });                      // 0
    doc(QStringLiteral("SHORT"), { { 1, 0 } });                         // other length: skipped
    doc(QStringLiteral("ZERO"), { { 0, 0, 0 } });                       // zero vector: skipped
    // The first vector fixes the length at 3. The shorter one adds to the first two components
    // only, and the longer one is cut to its first three.
    doc(QStringLiteral("MIXED"), { { 0, 1, 0 }, { 1, 0 }, { 7, 7, 7, 7 } }); // summed over the first vector's length
    doc(QStringLiteral("QA"), { { 1, 0, 0 } }, KBSourceType::qa);      // question-and-answer entries are left out
    doc(QStringLiteral("EMPTY"), { {} });

    // Of the nine documents four remain: T itself is not listed, and SHORT, ZERO, QA and EMPTY
    // drop out. The results run from the highest score to the lowest.
    const auto similar = store.similarDocuments(QStringLiteral("T"), std::nullopt, 10);
    QStringList order;
    for (const auto& s : similar)
        order << s.docId;
    ASSERT_EQ(order.size(), 4) << qPrintable(order.join(u','));
    EXPECT_EQ(order[0], u"SAME");
    EXPECT_NEAR(similar[0].score, 1.0, 1e-6);
    EXPECT_EQ(order[1], u"HALF");
    EXPECT_NEAR(similar[1].score, 1.0 / std::sqrt(2.0), 1e-6);
    // MIXED sums to (1, 1, 0) + (7, 7, 7) = (8, 8, 7): 8 / sqrt(177) against T.
    EXPECT_EQ(order[2], u"MIXED");
    EXPECT_NEAR(similar[2].score, 8.0 / std::sqrt(177.0), 1e-6);
    // A score of 0 is still a result; there is no cut-off at zero, only the limit passed by the
    // caller.
    EXPECT_EQ(order[3], u"ORTHO");
    EXPECT_EQ(store.similarDocuments(QStringLiteral("T"), QStringLiteral("P"), 2).size(), 2);
    EXPECT_TRUE(store.similarDocuments(QStringLiteral("T"), std::nullopt, 0).isEmpty());
    // The same exclusions hold for the document asked about. QA points in the same direction as T
    // and still gets no results, and neither an empty nor a zero vector has a direction to
    // compare.
    EXPECT_TRUE(store.similarDocuments(QStringLiteral("QA"), std::nullopt, 5).isEmpty());
    EXPECT_TRUE(store.similarDocuments(QStringLiteral("EMPTY"), std::nullopt, 5).isEmpty());
    EXPECT_TRUE(store.similarDocuments(QStringLiteral("ZERO"), std::nullopt, 5).isEmpty());
    EXPECT_TRUE(store.similarDocuments(QStringLiteral("T"), QStringLiteral("other"), 5).isEmpty());
}

TEST_F(DocumentsTest, BookkeepingAndLookupsOfUnknownDocuments)
{
    add(QStringLiteral("D"), QStringLiteral("a.pdf"), QStringLiteral("P"), KBSourceType::qa, 50);
    // Returns the new revision, counting up from 0 for a fresh document. An unknown id gives 0,
    // which a successful bump from there does not return.
    EXPECT_EQ(store.bumpFileRevision(QStringLiteral("D")), 1);
    EXPECT_EQ(store.bumpFileRevision(QStringLiteral("D")), 2);
    EXPECT_EQ(store.bumpFileRevision(QStringLiteral("unknown")), 0);
    store.setFileRevision(QStringLiteral("D"), 9);
    store.setStoredFile(QStringLiteral("D"), QStringLiteral("D-9"), std::nullopt);
    store.setDocumentFileInfo(QStringLiteral("D"), 77, QStringLiteral("h2"));
    const KBDocument d = store.listDocuments(QStringLiteral("P"), KBSourceType::qa).first();
    EXPECT_EQ(d.fileRevision, 9);
    EXPECT_EQ(d.storedName, u"D-9");
    EXPECT_EQ(d.storedExt, std::nullopt);
    EXPECT_EQ(d.byteSize, 77);
    EXPECT_EQ(d.contentHash, u"h2");
    EXPECT_EQ(d.sourceType, KBSourceType::qa);
    EXPECT_EQ(d.addedAt.timeIntervalSince1970(), 50.0);
    EXPECT_TRUE(store.listDocuments(QStringLiteral("P"), KBSourceType::document).isEmpty());
    EXPECT_EQ(store.storedFileRows(), (QList<KnowledgeBaseStore::StoredFileRow> { { QStringLiteral("D"), QStringLiteral("D-9"), std::nullopt } }));

    // A question-and-answer document without chunks gives nullopt, the same as an id that does not
    // exist.
    EXPECT_EQ(store.qaChunkText(QStringLiteral("D")), std::nullopt);
    EXPECT_EQ(store.qaChunkText(QStringLiteral("x")), std::nullopt);
    EXPECT_TRUE(store.allChunks(QStringLiteral("x")).isEmpty());
    EXPECT_EQ(store.documentInfo(QStringLiteral("x")), std::nullopt);
    // Neither call on an unknown id may throw; an exception here would fail the test.
    store.renameDocument(QStringLiteral("x"), QStringLiteral("y"));
    store.deleteDocument(QStringLiteral("x"));

    // Stored rows that other versions wrote read leniently.
    Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO kb_documents (id, filename, source_type, added_at, embedding_model, auto_attrs) "
                                                    "VALUES ('L', 'l.pdf', 'document', 1, 'm', 'not json');"
                                                    "UPDATE kb_documents SET suggestion_dismissed = 5 WHERE id = 'L';"));
    // The inserted row names no project, which reads as an empty project id. Broken JSON gives an
    // empty attribute list, and 5 counts as true. D has type qa, so filtering for plain documents
    // below leaves this row alone.
    EXPECT_EQ(store.documentInfo(QStringLiteral("L")), (KnowledgeBaseStore::DocumentInfo { QString(), QStringLiteral("l.pdf") }));
    const KBDocument legacy = store.listDocuments(std::nullopt, KBSourceType::document).first();
    EXPECT_TRUE(legacy.autoAttributes.isEmpty());
    EXPECT_TRUE(legacy.suggestionDismissed);
    EXPECT_EQ(legacy.projectId, QString());

    // Deleting takes chunks, keyword rows and everything hanging on the document with it.
    store.insertChunks(QStringLiteral("D"), QStringLiteral("P"), { { 0, std::nullopt, QStringLiteral("t"), { 1 } } }, {});
    // Hangs a note and a version off D, and a chunk off that version, so the delete has to reach
    // two levels down.
    Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO document_notes VALUES ('D', 'n', 1);"
                                                    "INSERT INTO kb_document_versions (id, doc_id, created_at, byte_size) VALUES ('V', 'D', 1, 1);"
                                                    "INSERT INTO kb_version_chunks (version_id, seq, text, embedding, embedding_dim) VALUES ('V', 0, 't', x'', 0);"));
    store.deleteDocument(QStringLiteral("D"));
    // Joins four row counts into one string: chunks, keyword rows, notes and version chunks. The
    // counts cover whole tables, which works because L has none of these; one keyword row left
    // behind would read "0100".
    EXPECT_EQ(Probe::scoped(store, std::nullopt, [&] {
                  return Probe::column(store, "SELECT (SELECT count(*) FROM kb_chunks) || (SELECT count(*) FROM kb_fts) || "
                                              "(SELECT count(*) FROM document_notes) || (SELECT count(*) FROM kb_version_chunks)");
              }),
              QStringList({ QStringLiteral("0000") }));
}

TEST_F(DocumentsTest, IndexMetadataAndSettings)
{
    EXPECT_EQ(store.indexedEmbeddingModel(), std::nullopt);
    EXPECT_EQ(store.indexFormat(), 1);
    store.setIndexedEmbeddingModel(QStringLiteral("nomic-embed"));
    EXPECT_EQ(store.indexedEmbeddingModel(), u"nomic-embed");
    // Without stored metadata the format reads 1. Setting the embedding model has also written the
    // format, which is now 2.
    EXPECT_EQ(store.indexFormat(), 2);
    // A number with at most one sign is accepted, negative ones included. Empty text, letters, two
    // signs or a leading space fall back to 1, the value also given when nothing is stored.
    for (const auto& [stored, format] : { std::pair { "+7", 7 }, { "-3", -3 }, { "", 1 }, { "x", 1 }, { "+-2", 1 }, { " 4", 1 } }) {
        // An UPDATE changes only a row that exists, so this loop depends on the
        // setIndexedEmbeddingModel call above having written the index_format row.
        Probe::exec(store, std::nullopt, QStringLiteral("UPDATE kb_meta SET value = '%1' WHERE key = 'index_format';").arg(QLatin1String(stored)));
        EXPECT_EQ(store.indexFormat(), format) << stored;
    }
    EXPECT_FALSE(store.istNeuEinlesenErledigt());
    store.setzeNeuEinlesenErledigt();
    EXPECT_TRUE(store.istNeuEinlesenErledigt());

    // These settings lie outside the fixture's store and could outlast the test, so the key is
    // removed before the first check and again at the end. The checks are EXPECT and not ASSERT,
    // so a failed one does not skip that last removal.
    UserDefaults& defaults = UserDefaults::standard();
    defaults.remove(KnowledgeBaseStore::companionChunksKey);
    EXPECT_TRUE(KnowledgeBaseStore::companionsDefault());
    defaults.setBool(KnowledgeBaseStore::companionChunksKey, false);
    EXPECT_FALSE(KnowledgeBaseStore::companionsDefault());
    // The setting is on by default: a missing key gives true, and so does a non-zero integer. The
    // string "no" is not taken as false either, so of the values tried here only a stored boolean
    // false turns it off.
    defaults.setInteger(KnowledgeBaseStore::companionChunksKey, 2);
    EXPECT_TRUE(KnowledgeBaseStore::companionsDefault());
    defaults.setString(KnowledgeBaseStore::companionChunksKey, QStringLiteral("no"));
    EXPECT_TRUE(KnowledgeBaseStore::companionsDefault());
    defaults.remove(KnowledgeBaseStore::companionChunksKey);
}
