// Notes and their chunk, summaries and attributes, field definitions and values, the metadata
// chunk and its text.
#include "KnowledgeBaseTestSupport.h"

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;

namespace {

// Each test drives a store in its own folder through its public calls, then checks both what the
// store returns and the rows behind it, read with raw SQL through the probe. Before each test the
// fixture makes one project, P, holding one document, D. The tests put notes, attributes, field
// definitions and values on top of these, and remove them again to see that chunks, keyword rows
// and cache entries go with them. The last test adds a second project, marked as a vault, that is
// left locked.
class FieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.createProject(project, QStringLiteral("Project"));
        store.addDocument(doc, project, QStringLiteral("invoice.pdf"), KBSourceType::document, 10, QStringLiteral("embed"), std::nullopt,
                          std::nullopt, Date::fromTimeIntervalSince1970(1));
    }
    QStringList rows(const char* sql) { return Probe::onMain(store, [&] { return Probe::column(store, sql); }); }
    // loadedCache() loads the cache when it is not loaded yet, so a check that the cache is still
    // unloaded has to come before this call.
    std::vector<qint64> cachedSeqs()
    {
        std::vector<qint64> seqs;
        for (const auto& entry : store.loadedCache()->entries())
            seqs.push_back(entry.seq);
        return seqs;
    }

    // Declared before store, because members are built in this order and the store's initializer
    // reads folder.path(). On destruction the store goes first, while its folder still exists.
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
    const QString project = QStringLiteral("P");
    const QString doc = QStringLiteral("D");
};

} // namespace

// A note is kept as the chunk with seq -1. Setting it again must leave one chunk, one keyword row
// and one cache entry, not a second set.
TEST_F(FieldsTest, NotesReplaceTheirChunkKeywordRowAndCacheEntry)
{
    store.setNote(doc, project, QStringLiteral("invoice"), QStringLiteral("first"), vectorFor(1, 3));
    EXPECT_FALSE(store.isEmbeddingCacheLoaded());   // an unloaded cache stays unloaded
    EXPECT_EQ(cachedSeqs(), std::vector<qint64>({ -1 }));
    const QString firstId = rows("SELECT id FROM kb_chunks WHERE seq = -1").value(0);
    // The cache is loaded by now, so this write takes the other path: the loaded entry has to be
    // replaced along with the row.
    store.setNote(doc, project, QStringLiteral("invoice"), QStringLiteral("second"), vectorFor(2, 3));
    EXPECT_EQ(rows("SELECT text FROM kb_chunks WHERE seq = -1"), QStringList({ "second" }));
    // The new id shows that the row was replaced and not updated in place, so an id kept from
    // before a write no longer finds the note.
    EXPECT_NE(rows("SELECT id FROM kb_chunks WHERE seq = -1").value(0), firstId);
    EXPECT_EQ(rows("SELECT title || '/' || text FROM kb_fts"), QStringList({ "invoice/second" }));
    EXPECT_EQ(cachedSeqs(), std::vector<qint64>({ -1 }));
    EXPECT_EQ(store.notesByDocument(project), (QHash<QString, QString> { { doc, QStringLiteral("second") } }));

    // A note without an embedding goes like an empty one.
    store.setNote(doc, project, QStringLiteral("invoice"), QStringLiteral("third"), std::nullopt);
    EXPECT_TRUE(store.notesByDocument(std::nullopt).isEmpty());
    EXPECT_TRUE(rows("SELECT id FROM kb_chunks").isEmpty());
    EXPECT_TRUE(rows("SELECT rowid FROM kb_fts").isEmpty());
    EXPECT_TRUE(cachedSeqs().empty());
    // An empty embedding is a zero-length blob.
    store.setNote(doc, project, QStringLiteral("invoice"), QStringLiteral("short"), std::vector<float>());
    // Unlike std::nullopt above, an empty vector stores the note. In SQL, joining with NULL gives
    // NULL, so the expected text also proves that neither the blob nor its dimension is NULL.
    EXPECT_EQ(rows("SELECT length(embedding) || ':' || embedding_dim || ':' || typeof(embedding) FROM kb_chunks"), QStringList({ "0:0:blob" }));
}

// Each argument has three cases: std::nullopt leaves its column alone, an empty value writes NULL,
// and other values replace what is there.
TEST_F(FieldsTest, AnalysisColumnsChangeOnlyWhenGiven)
{
    store.setDocumentAnalysis(doc, project, QStringLiteral("Summary"), KBAttributeList { { QStringLiteral("Typ"), QStringLiteral("a/b") } });
    // The column holds JSON as a list of name and value pairs, with the slash escaped: a/b is
    // stored as a\/b. The text is compared exactly, so a different JSON writer would fail here.
    EXPECT_EQ(rows("SELECT summary || '|' || auto_attrs FROM kb_documents"), QStringList({ "Summary|[[\"Typ\",\"a\\/b\"]]" }));
    // QString() is a given value, not a missing one, so it clears the summary, while std::nullopt
    // keeps the attributes.
    store.setDocumentAnalysis(doc, project, QString(), std::nullopt);
    EXPECT_EQ(rows("SELECT ifnull(summary, 'NULL') || '|' || auto_attrs FROM kb_documents"), QStringList({ "NULL|[[\"Typ\",\"a\\/b\"]]" }));
    store.setDocumentAnalysis(doc, project, std::nullopt, KBAttributeList());
    EXPECT_EQ(rows("SELECT ifnull(auto_attrs, 'NULL') FROM kb_documents"), QStringList({ "NULL" }));
}

TEST_F(FieldsTest, DefinitionsSortByPositionThenBytesAndValuesFollowThem)
{
    store.upsertFieldDef({ QStringLiteral("F1"), project, QStringLiteral("alpha"), KBFieldType::number, 1 });
    store.upsertFieldDef({ QStringLiteral("F2"), project, QStringLiteral("alpha"), KBFieldType::string, 0 });
    store.upsertFieldDef({ QStringLiteral("F3"), project, QStringLiteral("Zahl"), KBFieldType::url, 0 });
    // Another project id on an existing definition changes the rest only.
    store.upsertFieldDef({ QStringLiteral("F2"), QStringLiteral("other"), QStringLiteral("beta"), KBFieldType::date, 0 });
    // Written past the store to get a type name it does not know. Such a row must still be listed,
    // and its type reads as string.
    Probe::exec(store, std::nullopt, QStringLiteral("INSERT INTO kb_project_fields VALUES ('F4', 'P', 'odd', 'color', 5)"));
    const QList<KBFieldDef> definitions = store.listFieldDefs(project);
    ASSERT_EQ(definitions.size(), 4);
    // F3 and F2 share position 0, so the name decides: by bytes, "Z" comes before "b", although an
    // alphabetical sort would put beta first. F1 at position 1 and F4 at 5 follow.
    EXPECT_EQ(definitions[0], (KBFieldDef { QStringLiteral("F3"), project, QStringLiteral("Zahl"), KBFieldType::url, 0 }));
    EXPECT_EQ(definitions[1], (KBFieldDef { QStringLiteral("F2"), project, QStringLiteral("beta"), KBFieldType::date, 0 }));
    EXPECT_EQ(definitions[2].id, u"F1");
    EXPECT_EQ(definitions[3].type, KBFieldType::string);

    store.addDocument(QStringLiteral("E"), project, QStringLiteral("e.pdf"), KBSourceType::document, 1, QStringLiteral("embed"), std::nullopt,
                      std::nullopt, Date());
    // Setting a value twice keeps the last one, spaces are kept as given, a field id without a
    // definition is accepted, and a null string removes the value.
    store.setFieldValue(doc, project, QStringLiteral("F1"), QStringLiteral("1"));
    store.setFieldValue(doc, project, QStringLiteral("F1"), QStringLiteral("0"));
    store.setFieldValue(QStringLiteral("E"), project, QStringLiteral("F1"), QStringLiteral(" x "));
    store.setFieldValue(doc, project, QStringLiteral("nodef"), QStringLiteral("kept"));
    store.setFieldValue(doc, project, QStringLiteral("F3"), QStringLiteral("gone"));
    store.setFieldValue(doc, project, QStringLiteral("F3"), QString());
    const auto values = store.fieldValuesByDocument(project);
    EXPECT_EQ(values.value(doc), (QHash<QString, QString> { { QStringLiteral("F1"), QStringLiteral("0") }, { QStringLiteral("nodef"), QStringLiteral("kept") } }));
    EXPECT_EQ(values.value(QStringLiteral("E")).value(QStringLiteral("F1")), u" x ");

    // Deleting a definition also deletes its values and returns the documents that had one. The
    // ids are sorted here so that the test does not depend on their order.
    QStringList had = store.deleteFieldDef(QStringLiteral("F1"));
    had.sort();
    EXPECT_EQ(had, QStringList({ "D", "E" }));
    EXPECT_TRUE(store.deleteFieldDef(QStringLiteral("F1")).isEmpty());
    EXPECT_EQ(store.listFieldDefs(project).size(), 3);
    EXPECT_FALSE(store.fieldValuesByDocument(std::nullopt).value(doc).contains(QStringLiteral("F1")));
}

TEST_F(FieldsTest, MetadataTextLeavesOutPlaceholdersAndPasswords)
{
    store.setDocumentAnalysis(doc, project, QStringLiteral("S"),
                              KBAttributeList { { QStringLiteral("Typ"), QStringLiteral("Rechnung") }, { QStringLiteral("Betrag"), QStringLiteral("n/a") } });
    store.upsertFieldDef({ QStringLiteral("K"), project, QStringLiteral("Kunde"), KBFieldType::string, 0 });
    store.upsertFieldDef({ QStringLiteral("Z"), project, QStringLiteral("Zugang"), KBFieldType::password, 1 });
    store.upsertFieldDef({ QStringLiteral("E"), project, QStringLiteral("Empty"), KBFieldType::string, 2 });
    store.setFieldValue(doc, project, QStringLiteral("K"), QStringLiteral("Meier"));
    store.setFieldValue(doc, project, QStringLiteral("Z"), QStringLiteral("secret"));
    const auto meta = store.metaChunkText(doc, project);
    ASSERT_TRUE(meta.has_value());
    EXPECT_EQ(meta->filename, u"invoice.pdf");
    // The summary comes first, then the attributes, then the fields. Betrag is dropped because n/a
    // counts as empty, Zugang because its type is password even though it has a value, and Empty
    // because no value was set.
    EXPECT_EQ(meta->text, u"S\nTyp: Rechnung\nKunde: Meier");
    EXPECT_FALSE(store.metaChunkText(QStringLiteral("none"), project).has_value());

    // The caller writes the chunk; an empty text removes it again.
    store.setFieldsChunk(doc, project, QStringLiteral("invoice"), meta->text, vectorFor(1, 2));
    EXPECT_EQ(rows("SELECT seq || ':' || text FROM kb_chunks"), QStringList({ "-2:S\nTyp: Rechnung\nKunde: Meier" }));
    // A vector is still passed, so it is the empty text alone that removes the chunk and its
    // keyword row.
    store.setFieldsChunk(doc, project, QStringLiteral("invoice"), QString(), vectorFor(1, 2));
    EXPECT_TRUE(rows("SELECT id FROM kb_chunks").isEmpty());
    EXPECT_TRUE(rows("SELECT rowid FROM kb_fts").isEmpty());

    // Surrounding whitespace and case do not matter, and accents written as separate combining
    // characters match too. A hex escape in C++ takes in all hex digits after it, which is why the
    // c following \x81 is itself written as \x63.
    for (const char* empty : { "", "   ", "N/A", "\nUnknown", "  KEINE ANGABE ", "non spe\xcc\x81\x63ifie\xcc\x81", "ไม่ทราบ", "\xe2\x80\x93" })
        EXPECT_TRUE(KnowledgeBaseStore::isEmptyAttributeValue(QString::fromUtf8(empty))) << empty;
    // The whole value has to be a placeholder: "unknown value" merely contains one and counts as
    // real, as does "0".
    for (const char* value : { "0", "\xe2\x80\x94", "unknown value" })
        EXPECT_FALSE(KnowledgeBaseStore::isEmptyAttributeValue(QString::fromUtf8(value))) << value;
}

TEST_F(FieldsTest, LockedVaultsRefuseWritesAndReadEmpty)
{
    store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
    // Nothing here opens the database of V, so it counts as locked for the calls below.
    Probe::markVault(store, QStringLiteral("V"));
    EXPECT_THROW(store.setNote(doc, QStringLiteral("V"), QStringLiteral("t"), QStringLiteral("x"), vectorFor(1, 2)), KBStoreError);
    EXPECT_THROW(store.upsertFieldDef({ QStringLiteral("F"), QStringLiteral("V"), QStringLiteral("n"), KBFieldType::string, 0 }), KBStoreError);
    // Reads do not throw, so from these results a caller cannot tell a locked vault from an empty
    // project.
    EXPECT_TRUE(store.listFieldDefs(QStringLiteral("V")).isEmpty());
    EXPECT_TRUE(store.notesByDocument(QStringLiteral("V")).isEmpty());
    EXPECT_FALSE(store.metaChunkText(doc, QStringLiteral("V")).has_value());
}
