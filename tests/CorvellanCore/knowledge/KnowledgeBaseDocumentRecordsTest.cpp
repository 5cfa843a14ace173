// Versions and snapshots, analysis columns, source marks, deadlines, form rows and annotations.
#include "KnowledgeBaseTestSupport.h"

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;
using Chunk = KnowledgeBaseStore::ChunkInput;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and
// store holding project P and document D.
class DocumentRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.createProject(project, QStringLiteral("Project"));
        add(doc, 10);
    }
    // Size 10, hash "h1" and model "embed-a" differ from or match later values on purpose:
    // versions carry 100 and "hash", which shows where restored values come from, and the model
    // name decides whether a snapshot may be restored.
    void add(const QString& id, double addedAt)
    {
        store.addDocument(id, project, id + QStringLiteral(".pdf"), KBSourceType::document, 10, QStringLiteral("embed-a"), QStringLiteral("h1"),
                          std::nullopt, Date::fromTimeIntervalSince1970(addedAt));
    }
    // Follows the rule that the active version has no stored name, while an inactive one names its
    // stored copy.
    KBDocumentVersion version(const char* id, double createdAt, bool active = false)
    {
        return KBDocumentVersion { QString::fromLatin1(id), doc, Date::fromTimeIntervalSince1970(createdAt), 100, QStringLiteral("hash"),
                                   active ? std::nullopt : std::optional<QString>(QStringLiteral("stored")), QStringLiteral("pdf"),
                                   std::nullopt, active };
    }
    // Reads one column straight from the main database, past the store's own readers. The queries
    // wrap nullable columns in ifnull because in SQL joining text with NULL gives NULL.
    QStringList rows(const char* sql) { return Probe::onMain(store, [&] { return Probe::column(store, sql); }); }
    // Leaves project V marked as a vault that was never opened. The per-project readers tested
    // here then answer empty, while setAnnotations throws.
    void markLockedVault()
    {
        store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
        Probe::markVault(store, QStringLiteral("V"));
    }

    // The folder must stay declared before the store: the store is built from its path and, since
    // members are destroyed in reverse order, is gone before the folder is.
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
    const QString project = QStringLiteral("P");
    const QString doc = QStringLiteral("D");
};

} // namespace

TEST_F(DocumentRecordsTest, VersionsListCountCommentAndSwitch)
{
    store.addVersion(version("V1", 1, true));
    store.addVersion(version("V2", 3));
    store.addVersion(version("V3", 2));
    // A version of an unknown document raises no error and is not listed afterwards, whereas a
    // repeated version id throws.
    store.addVersion(KBDocumentVersion { QStringLiteral("X"), QStringLiteral("nodoc"), Date(), 1, {}, {}, {}, {}, false });
    EXPECT_THROW(store.addVersion(version("V1", 5)), KBStoreError);
    QStringList order;
    for (const auto& v : store.versions(doc))
        order.append(v.id);
    // Newest first by creation time (3, 2, 1), not by order of insertion.
    EXPECT_EQ(order, QStringList({ "V2", "V3", "V1" }));
    EXPECT_TRUE(store.versions(QStringLiteral("nodoc")).isEmpty());
    add(QStringLiteral("B"), 11);
    // Document B has no versions and therefore no entry at all, not an entry of 0.
    EXPECT_EQ(store.versionCounts(project), (QHash<QString, qint64> { { doc, 3 } }));
    markLockedVault();
    EXPECT_TRUE(store.versionCounts(QStringLiteral("V")).isEmpty());

    // Comments are trimmed before they are stored. One that is blank after trimming clears the
    // comment.
    store.setVersionComment(QStringLiteral("V2"), QStringLiteral("  "));
    EXPECT_FALSE(store.version(QStringLiteral("V2"))->comment.has_value());
    store.setVersionComment(QStringLiteral("V2"), QStringLiteral("final\n"));
    EXPECT_EQ(store.version(QStringLiteral("V2"))->comment, QStringLiteral("final"));

    // A synced known version takes over only its comment; an unknown one arrives inactive.
    KBDocumentVersion synced = version("V2", 99, true);
    // Differs from the stored V2 in size, date and active flag, so the checks below can tell what
    // the sync overwrote.
    synced.byteSize = 5;
    synced.comment = QStringLiteral("from sync");
    store.upsertSyncedVersion(synced);
    const auto v2 = *store.version(QStringLiteral("V2"));
    EXPECT_EQ(v2.byteSize, 100);
    EXPECT_FALSE(v2.isActive);
    EXPECT_EQ(v2.comment, QStringLiteral("from sync"));
    store.upsertSyncedVersion(version("V4", 4, true));
    EXPECT_FALSE(store.version(QStringLiteral("V4"))->isActive);

    // Makes V3 active next to V1, so that the switch has two active rows to clear.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE kb_document_versions SET is_active = 1 WHERE id = 'V3'"));
    store.setActiveVersion(QStringLiteral("V2"), doc, QStringLiteral("old-name"));
    // Both formerly active rows receive the old name, and V2 becomes active and loses its stored
    // name. V4 was already inactive, so its NULL is left alone.
    EXPECT_EQ(rows("SELECT id || ':' || is_active || ':' || ifnull(stored_name, 'NULL') FROM kb_document_versions ORDER BY id"),
              QStringList({ "V1:0:old-name", "V2:1:NULL", "V3:0:old-name", "V4:0:NULL" }));
    // Finds its row by document, not by version id, and so changes V2. An absent hash clears the
    // stored one.
    store.updateActiveVersion(doc, 77, std::nullopt, Date::fromTimeIntervalSince1970(50));
    EXPECT_EQ(store.version(QStringLiteral("V2"))->byteSize, 77);
    EXPECT_FALSE(store.version(QStringLiteral("V2"))->contentHash.has_value());
    // V2 is the active version here; deleting it is not refused.
    store.deleteVersion(QStringLiteral("V2"));
    EXPECT_FALSE(store.version(QStringLiteral("V2")).has_value());
}

TEST_F(DocumentRecordsTest, SnapshotsRestoreContentOnceAndOnlyIntoTheirDocument)
{
    store.insertChunks(doc, project, { Chunk { 0, 1, QStringLiteral("old one"), vectorFor(1, 3) }, Chunk { 1, 2, QStringLiteral("old two"), vectorFor(2, 3) } },
                       {});
    // The note must outlive both the reindexing and the restore below.
    store.setNote(doc, project, doc, QStringLiteral("kept note"), vectorFor(9, 3));
    store.setDocumentAnalysis(doc, project, QStringLiteral("old summary"), KBAttributeList { { QStringLiteral("a"), QStringLiteral("b") } });
    // The condition seq >= 0 keeps the note out of the comparison, and hex() makes the embeddings
    // comparable byte for byte.
    const char* const content = "SELECT seq || ':' || text || ':' || hex(embedding) FROM kb_chunks WHERE seq >= 0 ORDER BY seq";
    const QStringList before = rows(content);
    store.addVersion(version("OLD", 1));
    // The snapshot has to be taken before prepareDocumentForReindex, since it copies the content
    // the document has at that moment.
    store.snapshotContent(doc, QStringLiteral("OLD"));
    // Another document's version is not used for this one.
    add(QStringLiteral("OTHER"), 12);
    store.addVersion(KBDocumentVersion { QStringLiteral("FOREIGN"), QStringLiteral("OTHER"), Date(), 1, {}, {}, {}, {}, false });
    // A version of another document is passed over without an error: no chunks are copied and no
    // model is recorded.
    store.snapshotContent(doc, QStringLiteral("FOREIGN"));
    EXPECT_TRUE(rows("SELECT id FROM kb_version_chunks WHERE version_id = 'FOREIGN'").isEmpty());
    EXPECT_EQ(rows("SELECT ifnull(snapshot_model, 'NULL') FROM kb_document_versions WHERE id = 'FOREIGN'"), QStringList({ "NULL" }));

    // New content replaces the old.
    store.prepareDocumentForReindex(doc, project, QStringLiteral("D.pdf"), 20, QStringLiteral("embed-a"), QStringLiteral("h2"));
    store.insertChunks(doc, project, { Chunk { 0, 1, QStringLiteral("new"), vectorFor(3, 3) } }, {});
    store.setDocumentAnalysis(doc, project, QStringLiteral("new summary"), KBAttributeList());
    // Loads the cache so that the later check means something. Had it never been loaded,
    // isEmbeddingCacheLoaded() would be false even if the restore forgot to drop it.
    const auto loaded = store.loadedCache();

    // Vectors of different embedding models cannot be compared, so a snapshot made with "embed-a"
    // is refused for "embed-b". The two refused calls must leave the snapshot in place for the
    // third.
    EXPECT_FALSE(store.restoreSnapshot(doc, QStringLiteral("OLD"), QStringLiteral("embed-b")));
    EXPECT_FALSE(store.restoreSnapshot(QStringLiteral("OTHER"), QStringLiteral("OLD"), QStringLiteral("embed-a")));
    EXPECT_TRUE(store.restoreSnapshot(doc, QStringLiteral("OLD"), QStringLiteral("embed-a")));
    EXPECT_FALSE(store.isEmbeddingCacheLoaded());
    EXPECT_EQ(rows(content), before);
    EXPECT_EQ(before.size(), 2);
    // A successful restore uses up the snapshot, which is why the second attempt further down
    // returns false.
    EXPECT_TRUE(rows("SELECT id FROM kb_version_chunks").isEmpty());
    // The note comes first because its row was kept, while the restored chunks were added as new
    // rows behind it.
    EXPECT_EQ(rows("SELECT text FROM kb_fts ORDER BY rowid"), QStringList({ "kept note", "old one", "old two" }));
    // Size and hash come from the version record (100, "hash"), not from the reindexed document
    // (20, "h2"). Summary and attributes come from the snapshot.
    EXPECT_EQ(rows("SELECT chunk_count || ':' || summary || ':' || auto_attrs || ':' || byte_size || ':' || content_hash FROM kb_documents WHERE id = 'D'"),
              QStringList({ "2:old summary:[[\"a\",\"b\"]]:100:hash" }));
    EXPECT_FALSE(store.restoreSnapshot(doc, QStringLiteral("OLD"), QStringLiteral("embed-a")));
    // Takes a new snapshot so that deleteVersion has chunks to remove along with the version.
    store.snapshotContent(doc, QStringLiteral("OLD"));
    store.deleteVersion(QStringLiteral("OLD"));
    EXPECT_TRUE(rows("SELECT id FROM kb_version_chunks").isEmpty());
}

TEST_F(DocumentRecordsTest, AnalysisColumnsAndPageTexts)
{
    store.setDocumentStatus(doc, QStringLiteral("done"));
    store.setBelegdaten(doc, QStringLiteral("{\"x\":1}"));
    store.setDocumentDetails(doc, KBDocumentDetails { QStringLiteral("Invoice"), QStringLiteral("bill"), 2, QStringLiteral("all"),
                                                      QStringList({ "one", "two" }), QStringLiteral("{}"), 3, QStringLiteral("Ann") });
    EXPECT_EQ(store.documentText(doc), (KBDocumentText { QStringLiteral("all"), QStringList({ "one", "two" }) }));
    // Details are replaced as a whole, so values left unset here erase the earlier ones.
    store.setDocumentDetails(doc, KBDocumentDetails { QStringLiteral("Invoice"), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                      std::nullopt, 0, std::nullopt });
    // The document exists, so there is an answer with empty text; an unknown document gives no
    // value at all, as checked below.
    EXPECT_EQ(store.documentText(doc), (KBDocumentText { QString(), std::nullopt }));
    // Status and beleg_json have their own setters and survive the new details, while page count
    // and creator become NULL.
    EXPECT_EQ(rows("SELECT ifnull(page_count, 'N') || ifnull(creator_name, 'N') || doc_status || beleg_json FROM kb_documents"),
              QStringList({ "NNdone{\"x\":1}" }));
    // Page texts must be a list of strings. The number in [1] makes them read as absent, without
    // an error.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE kb_documents SET doc_kind = 'kept', page_texts = '[1]'"));
    EXPECT_FALSE(store.documentText(doc)->pageTexts.has_value());
    // An absent kind means "leave as it is", so 'kept' stays.
    store.setModellauskunft(doc, std::nullopt, QStringLiteral("{\"f\":1}"), 4);
    EXPECT_EQ(rows("SELECT doc_kind || extracted_fields || fields_version FROM kb_documents"), QStringList({ "kept{\"f\":1}4" }));
    // Absent fields, in contrast, overwrite the column with NULL, and the version number is still
    // stored.
    store.setExtractedFields(doc, std::nullopt, 6);
    EXPECT_EQ(rows("SELECT ifnull(extracted_fields, 'N') || fields_version FROM kb_documents"), QStringList({ "N6" }));
    store.setSuggestionDismissed(doc, true);
    EXPECT_TRUE(store.listDocuments(project).first().suggestionDismissed);
    // An empty kind is ignored just like an absent one.
    store.setDocumentKind(doc, QString());
    EXPECT_EQ(store.listDocuments(project).first().kind, QStringLiteral("kept"));
    EXPECT_FALSE(store.documentText(QStringLiteral("none")).has_value());
    store.setDocumentStatus(QStringLiteral("none"), QStringLiteral("x"));   // no row, no error
}

TEST_F(DocumentRecordsTest, MissingMarksExpireAfterSevenDays)
{
    const Date t0 = Date::fromTimeIntervalSince1970(1000000);
    EXPECT_FALSE(KnowledgeBaseStore::missingIsExpired(std::nullopt, t0));
    // 604800 seconds are 7 * 86400. The limit itself counts as expired, one second less does not.
    EXPECT_TRUE(KnowledgeBaseStore::missingIsExpired(t0, Date::fromTimeIntervalSince1970(1000000 + 604800)));
    EXPECT_FALSE(KnowledgeBaseStore::missingIsExpired(t0, Date::fromTimeIntervalSince1970(1000000 + 604799)));

    store.setDocumentMissing(doc, t0);
    // The first mark wins: a repeated one does not move the date, or a file that is checked often
    // would never expire.
    store.setDocumentMissing(doc, Date::fromTimeIntervalSince1970(2000000));
    EXPECT_EQ(store.listDocuments(project).first().missingSince, t0);
    EXPECT_EQ(store.expiredMissingDocumentIds(Date::fromTimeIntervalSince1970(1000000 + 604800)), QStringList({ doc }));
    // Clearing the mark starts the period anew. The next mark at 2000000 is therefore not expired
    // at 1604800, where the old one was.
    store.setDocumentMissing(doc, std::nullopt);
    store.setDocumentMissing(doc, Date::fromTimeIntervalSince1970(2000000));
    EXPECT_TRUE(store.expiredMissingDocumentIds(Date::fromTimeIntervalSince1970(1000000 + 604800)).isEmpty());

    store.setDocumentSource(doc, QStringLiteral("/tmp/a.pdf"), 42);
    store.setDocumentSourceURL(doc, QStringLiteral("https://example.org"));
    store.setDocumentDuplicate(doc, QStringLiteral("OTHER"));
    const KBDocument d = store.listDocuments(project).first();
    EXPECT_EQ(d.sourcePath, QStringLiteral("/tmp/a.pdf"));
    EXPECT_EQ(d.inode, 42);
    EXPECT_EQ(d.sourceURL, QStringLiteral("https://example.org"));
    EXPECT_EQ(d.duplicateOf, QStringLiteral("OTHER"));
    store.setDocumentSource(QStringLiteral("none"), QStringLiteral("x"), std::nullopt);

    add(QStringLiteral("IMG"), 2);
    // The same image named twice yields one reference. Each call replaces the document's earlier
    // list, so an empty list removes them all.
    store.setImageReferences(doc, { QStringLiteral("IMG"), QStringLiteral("IMG") });
    EXPECT_EQ(store.pagesReferencing(QStringLiteral("IMG")), QStringList({ doc }));
    // A reference must name an existing document, unlike setDocumentDuplicate above, which
    // accepted "OTHER" without one.
    EXPECT_THROW(store.setImageReferences(doc, { QStringLiteral("no such image") }), KBStoreError);
    store.setImageReferences(doc, {});
    EXPECT_TRUE(store.pagesReferencing(QStringLiteral("IMG")).isEmpty());
}

TEST_F(DocumentRecordsTest, DeadlinesRowsAndTheirRecurrences)
{
    KBRecurrence repeat;
    repeat.rhythm = KBRhythm::yearly;
    repeat.startDate = Date::fromTimeIntervalSince1970(100);
    repeat.amount = 12.5;
    const KBDeadline first { doc, KBDeadline::Kind::reminder, Date::fromTimeIntervalSince1970(500), 3, QStringLiteral("ek"), QStringLiteral("Cal"), repeat };
    store.setDeadline(first);
    EXPECT_EQ(store.deadline(doc), first);
    const KBDeadline second { doc, KBDeadline::Kind::event, Date::fromTimeIntervalSince1970(600), 0, std::nullopt, std::nullopt, std::nullopt };
    // A document has one deadline; setting another replaces it whole, including the recurrence.
    store.setDeadline(second);
    EXPECT_EQ(store.deadlinesByDocument(project), (QHash<QString, KBDeadline> { { doc, second } }));
    // An unreadable recurrence reads as none, so the deadline itself is not lost. The result
    // equals second, which has no recurrence.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE document_deadlines SET recurrence = 'not json'"));
    EXPECT_EQ(store.deadline(doc), second);
    EXPECT_FALSE(KnowledgeBaseStore::recurrence(QString()).has_value());
    // Unlike setDocumentStatus or setDocumentSource, this setter throws for an unknown document.
    EXPECT_THROW(store.setDeadline(KBDeadline { QStringLiteral("none"), KBDeadline::Kind::event, Date(), 0, {}, {}, {} }), KBStoreError);

    const QList<KBDocumentRow> table { { { { QStringLiteral("b"), QStringLiteral("2") }, { QStringLiteral("a"), QStringLiteral("1") } }, false, std::nullopt },
                                       { { { QStringLiteral("a"), QStringLiteral("x") } }, true, QStringLiteral("total") } };
    store.setRows(doc, project, table);
    EXPECT_EQ(store.rows(doc), table);
    // The values were given as b, a and are stored with sorted keys, so equal rows give equal
    // text.
    EXPECT_EQ(rows("SELECT json FROM kb_document_rows ORDER BY seq").value(0), u"{\"a\":\"1\",\"b\":\"2\"}");
    // A number instead of a string makes the row's values unreadable. The row still comes back,
    // empty and in its place, so the rows after it keep their positions.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE kb_document_rows SET json = '{\"a\":1}' WHERE seq = 0"));
    EXPECT_TRUE(store.rowsByDocument(project).value(doc).first().values.isEmpty());
    store.setRows(doc, project, {});
    EXPECT_TRUE(store.rows(doc).isEmpty());

    markLockedVault();
    EXPECT_TRUE(store.deadlinesByDocument(QStringLiteral("V")).isEmpty());
    EXPECT_TRUE(store.rowsByDocument(QStringLiteral("V")).isEmpty());
    // The deadline goes away together with its document.
    store.deleteDocument(doc);
    EXPECT_FALSE(store.deadline(doc).has_value());
}

TEST_F(DocumentRecordsTest, AnnotationsKeepPageOrderAndFeedTheirChunk)
{
    // The marks are out of page order, one names a foreign document, and one has an empty note and
    // another an empty rectangle, each of which is treated differently below.
    const QList<KBDocumentAnnotation> marks {
        { QStringLiteral("A3"), doc, KBAnnotationKind::highlight, 3, QStringLiteral("A"), QStringLiteral("B"), QString() },
        { QStringLiteral("A1"), QStringLiteral("someone else"), KBAnnotationKind::strikeout, 1, QStringLiteral("C"), QString(), std::nullopt },
        { QStringLiteral("A2"), doc, KBAnnotationKind::underline, 1, QStringLiteral("D"), std::nullopt, QStringLiteral("1,2,3,4") },
    };
    // The chunk text is stored as the caller passes it and is not built from the marks; "C" is
    // missing from it.
    store.setAnnotations(doc, project, QStringLiteral("D"), marks, QStringLiteral("A\nB\nD"), vectorFor(1, 2));
    const auto read = store.annotations(doc, project);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[0].id, u"A1");
    // The document id comes from the argument, not from the mark, which said "someone else".
    EXPECT_EQ(read[0].docId, doc);
    // An empty note reads back as absent, but the empty rectangle of A3 stays an empty string.
    EXPECT_FALSE(read[0].note.has_value());
    EXPECT_EQ(read[1].id, u"A2");
    EXPECT_EQ(read[2].rect, QString());
    EXPECT_EQ(store.annotationTextByDocument(project).value(doc), u"A\nB\nD");
    const auto chunkIds = store.annotationChunkIds(std::nullopt);
    // The three marks share one chunk, and it enters the search cache with high priority.
    EXPECT_EQ(chunkIds.size(), 1);
    EXPECT_EQ(store.annotationChunkIds(project), chunkIds);
    EXPECT_EQ(store.loadedCache()->entries().front().priority, KBSearchPriority::high);

    // A mark of unknown kind is skipped when reading. The chunk is stored separately, so its text
    // still contains D.
    Probe::exec(store, std::nullopt, QStringLiteral("UPDATE document_annotations SET kind = 'circle' WHERE id = 'A2'"));
    EXPECT_EQ(store.annotations(doc, project).size(), 2);
    EXPECT_TRUE(store.annotationTextByDocument(project).value(doc).contains(u'D'));
    // Without marks the chunk and its cache entry are removed too, even though a vector is passed
    // along.
    store.setAnnotations(doc, project, QStringLiteral("D"), {}, QString(), vectorFor(1, 2));
    EXPECT_TRUE(store.annotations(doc, project).isEmpty());
    EXPECT_TRUE(store.annotationChunkIds(std::nullopt).isEmpty());
    EXPECT_TRUE(store.loadedCache()->entries().empty());
    markLockedVault();
    // A write to the unopened vault throws even when there is nothing to store, so the caller
    // learns that it had no effect.
    EXPECT_THROW(store.setAnnotations(doc, QStringLiteral("V"), QStringLiteral("D"), {}, QString(), std::nullopt), KBStoreError);
}
