// The desktop search indexing of the knowledge stores: a real store with two plain projects, a
// vault and a question-and-answer entry, indexed into a real index file, read back through the
// index and by scanning the file's bytes.
#include "chat/SpotlightIndexer.h"

#include "CorvellanCore/knowledge/KnowledgeBaseTestSupport.h"
#include "foundation/SettingsKeys.h"
#include "foundation/Text.h"
#include "foundation/UserDefaults.h"
#include "platform/Crypto.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using KnowledgeBaseTest::LogCapture;
using KnowledgeBaseTest::StoreFolder;

// The project ids double as the domains of the index items, which is how the items of one project
// belong together.
const QString house = QStringLiteral("P-house");
const QString travel = QStringLiteral("P-travel");
const QString vault = QStringLiteral("P-vault");

// Each test gets its own store, settings and index file. The indexer is reached through static
// functions and works on the environment set here, so the tests share it and must hand it back
// empty.
class SpotlightIndexerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store.createProject(house, QStringLiteral("Household"));
        store.createProject(travel, QStringLiteral("Travel"));
        store.createProject(vault, QStringLiteral("Secrets"));
        addDocument(QStringLiteral("D-invoice"), house, QStringLiteral("Invoice 2024.pdf"), { QStringLiteral("Total due Marmalade") });
        // Tax is created before Bills, so creation order and name order differ and a test can tell
        // which of them the index follows.
        const KBTag tax = store.createTag(QStringLiteral("Tax"), std::nullopt);
        const KBTag bills = store.createTag(QStringLiteral("Bills"), std::nullopt);
        store.setTag(QStringLiteral("D-invoice"), tax.id, true);
        store.setTag(QStringLiteral("D-invoice"), bills.id, true);
        store.setNote(QStringLiteral("D-invoice"), house, QStringLiteral("Invoice 2024"), QStringLiteral("paid"),
                      KnowledgeBaseTest::vectorFor(9, 4));
        addDocument(QStringLiteral("D-qa"), house, QStringLiteral("Heating"), { QStringLiteral("Serviced every October.") },
                    KBSourceType::qa);
        addDocument(QStringLiteral("D-photo"), travel, QStringLiteral("Beach.JPG"), { QStringLiteral("Sunset Lighthouse") });
        addDocument(QStringLiteral("D-secret"), vault, QStringLiteral("Will.pdf"), { QStringLiteral("Clandestine Zephyrquartz") });
        // The indexer gets pointers to members of this fixture; they have to stay alive until
        // TearDown has taken the environment away again.
        SpotlightIndexer::setEnvironment({ &store, &defaults, indexPath });
    }
    void TearDown() override
    {
        // Waiting comes first: work still under way may be using the store and the settings, which
        // are destroyed soon after this function.
        SpotlightIndexer::waitUntilIdle();
        SpotlightIndexer::setEnvironment({});
    }

    void addDocument(const QString& id, const QString& project, const QString& filename, const QStringList& chunks,
                     KBSourceType type = KBSourceType::document)
    {
        // The date grows by one second for each document already stored, so no two are alike: the
        // invoice gets 700000000, the answer 700000001, the photo 700000002 and the secret
        // 700000003.
        store.addDocument(id, project, filename, type, 100, QStringLiteral("test-model"), std::nullopt, std::nullopt,
                          Date(700000000.0 + store.listDocuments().size()));
        QList<KnowledgeBaseStore::ChunkInput> inputs;
        // The position in the list becomes the chunk's index, so the first text of a document is
        // chunk 0.
        for (int i = 0; i < chunks.size(); ++i)
            inputs << KnowledgeBaseStore::ChunkInput { i, std::nullopt, chunks[i], KnowledgeBaseTest::vectorFor(i, 4) };
        store.insertChunks(id, project, inputs, {});
    }
    // Returns the item ids for a term once pending work is done. They are sorted, so the
    // expectations do not depend on the order in which the search ranks its hits.
    QStringList found(const QString& term)
    {
        SpotlightIndexer::waitUntilIdle();
        QStringList ids = index.search({ term });
        ids.sort();
        return ids;
    }
    // Reads the raw file because SQLite can leave deleted content in free pages: a query would no
    // longer find it, but a scan of the bytes does.
    QByteArray indexBytes()
    {
        SpotlightIndexer::waitUntilIdle();
        return TestEnvironment::readFile(indexPath);
    }
    // Turns the third project into a vault; until a test calls this, it is a plain project and is
    // indexed like the others. The random key is not kept, so the test itself has no way to unlock
    // the content afterwards.
    void makeVault()
    {
        store.encryptProjectData(vault, KnowledgeBaseTest::sampleBundle(), Crypto::randomKey(32));
        ASSERT_TRUE(store.project(vault)->isVault);
    }

    // The folder must be declared first: the members below take their paths from it when they are
    // initialised, and it is destroyed after them.
    StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
    UserDefaults defaults { folder.file(QStringLiteral("defaults.json")) };
    QString indexPath = folder.file(QStringLiteral("SearchIndex.sqlite"));
    // A reader of its own beside the indexer, so the tests see what was written to the file. It is
    // built before SetUp gives the indexer the path.
    DesktopSearchIndex index { indexPath, DesktopSearchIndex::Access::readOnly };
};

// item() is called here with plain values, without a store and without an environment being set.
TEST(SpotlightIndexerItems, AttributesFollowTheDocumentItsProjectTagsAndNote)
{
    KBProject household;
    household.id = house;
    household.name = QStringLiteral("Household");
    const auto document = [](const QString& filename, KBSourceType type = KBSourceType::document) {
        KBDocument d;
        d.id = QStringLiteral("D1");
        d.projectId = house;
        d.filename = filename;
        d.sourceType = type;
        d.addedAt = Date(700000000.0);
        return d;
    };
    // Deliberately not in name order: the expected keywords below keep this order, so item()
    // passes the tags on as it gets them.
    const QList<KBTag> tags { { QStringLiteral("T1"), QStringLiteral("Tax"), std::nullopt },
                              { QStringLiteral("T2"), QStringLiteral("Bills"), std::nullopt } };
    // A missing note and an empty one give the same description, with no trailing newline. For a
    // question and answer the type is text/plain whatever the name, while the same kind of bare
    // name on a document counts as PDF. Only the last ending leaves the title: "report.final.pdf"
    // becomes "report.final".
    const struct {
        KBDocument document;
        std::optional<QString> note;
        QString title, description, type;
    } cases[] = {
        { document(QStringLiteral("Invoice 2024.pdf")), std::nullopt, QStringLiteral("Invoice 2024"), QStringLiteral("Household"),
          QStringLiteral("application/pdf") },
        { document(QStringLiteral("Invoice 2024.pdf")), QStringLiteral("paid"), QStringLiteral("Invoice 2024"),
          QStringLiteral("Household\npaid"), QStringLiteral("application/pdf") },
        { document(QStringLiteral("Invoice 2024.pdf")), QString(), QStringLiteral("Invoice 2024"), QStringLiteral("Household"),
          QStringLiteral("application/pdf") },
        { document(QStringLiteral("Heating"), KBSourceType::qa), std::nullopt, QStringLiteral("Heating"),
          QStringLiteral("Question & answer · Household"), QStringLiteral("text/plain") },
        { document(QStringLiteral("Heating.txt"), KBSourceType::qa), QStringLiteral("ask Ben"), QStringLiteral("Heating"),
          QStringLiteral("Question & answer · Household\nask Ben"), QStringLiteral("text/plain") },
        // The type follows the file name; a name that tells none counts as PDF.
        { document(QStringLiteral("Beach.JPG")), std::nullopt, QStringLiteral("Beach"), QStringLiteral("Household"),
          QStringLiteral("image/jpeg") },
        { document(QStringLiteral("Lease.docx")), std::nullopt, QStringLiteral("Lease"), QStringLiteral("Household"),
          QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document") },
        { document(QStringLiteral("notes")), std::nullopt, QStringLiteral("notes"), QStringLiteral("Household"),
          QStringLiteral("application/pdf") },
        { document(QStringLiteral("scan.qqzz")), std::nullopt, QStringLiteral("scan"), QStringLiteral("Household"),
          QStringLiteral("application/pdf") },
        { document(QStringLiteral("report.final.pdf")), std::nullopt, QStringLiteral("report.final"), QStringLiteral("Household"),
          QStringLiteral("application/pdf") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document.filename.toStdString());
        const DesktopSearchIndex::Item i = SpotlightIndexer::item(c.document, household, tags, c.note, QStringLiteral("text"));
        EXPECT_EQ(i.id, u"doc:D1");
        EXPECT_EQ(i.domain, house);
        EXPECT_EQ(i.title, c.title);
        EXPECT_EQ(i.displayName, c.title);
        EXPECT_EQ(i.contentDescription, c.description);
        EXPECT_EQ(i.contentType, c.type);
        // The project's name always comes first, then the tags.
        EXPECT_EQ(i.keywords, (QStringList { QStringLiteral("Household"), QStringLiteral("Tax"), QStringLiteral("Bills") }));
        EXPECT_EQ(i.contentCreationDate, Date(700000000.0));
        EXPECT_EQ(i.textContent, u"text");
    }

    // The text is cut after 20,000 user-perceived characters, not UTF-16 units, where ICU's rules
    // of user-perceived characters cut it.
    const QString accented = QStringLiteral("e\u0301");
    const QString x = QStringLiteral("x");
    const struct {
        const char* what;
        QString text;
        QString expected;
    } cuts[] = {
        { "combining accents", accented.repeated(30000), accented.repeated(20000) },
        { "exactly the limit", x.repeated(20000), x.repeated(20000) },
        { "precomposed letters", QStringLiteral("\u00e9").repeated(30000), QStringLiteral("\u00e9").repeated(20000) },
        { "line ends", QStringLiteral("\r\n").repeated(25000), QStringLiteral("\r\n").repeated(20000) },
        { "a line end as the last character", x.repeated(19999) + QStringLiteral("\r\ny"), x.repeated(19999) + QStringLiteral("\r\n") },
        { "a mark on the last character", x.repeated(20000) + QStringLiteral("\u0301y"), x.repeated(20000) + QStringLiteral("\u0301") },
        { "controls and a soft hyphen", QStringLiteral("a\u00ad\t\r").repeated(6000), QStringLiteral("a\u00ad\t\r").repeated(5000) },
        { "Hangul after the cut", x.repeated(25000) + QStringLiteral("\u1100\u1161"), x.repeated(20000) },
        { "Hangul jamo before it", QStringLiteral("\u1100\u1161") + x.repeated(25000), QStringLiteral("\u1100\u1161") + x.repeated(19999) },
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.what);
        const QString cut = SpotlightIndexer::item(document(QStringLiteral("a.pdf")), household, {}, std::nullopt, c.text).textContent;
        EXPECT_EQ(cut, c.expected);
        // The table fixes the result by hand; this line also holds item() to the same cut as the
        // shared helper.
        EXPECT_EQ(cut, Unicode::graphemePrefix(c.text, 20000));
    }
}

TEST(SpotlightIndexerItems, IdentifiersMapBackToDocuments)
{
    EXPECT_EQ(SpotlightIndexer::identifier(QStringLiteral("abc")), u"doc:abc");
    EXPECT_EQ(SpotlightIndexer::documentId(QStringLiteral("doc:abc")), QStringLiteral("abc"));
    EXPECT_EQ(SpotlightIndexer::documentId(QStringLiteral("abc")), std::nullopt);
    // The bare prefix gives an empty id, which is a value and differs from the nullopt of a text
    // without the prefix. The prefix is matched with its case.
    EXPECT_EQ(SpotlightIndexer::documentId(QStringLiteral("doc:")), QString());
    EXPECT_EQ(SpotlightIndexer::documentId(QStringLiteral("DOC:abc")), std::nullopt);
}

TEST_F(SpotlightIndexerTest, TheOnePassIndexesPlainProjectsFromTheStore)
{
    // Has to exist before the pass starts, or the lines the pass logs would be missed.
    LogCapture log;
    store.setDocumentSource(QStringLiteral("D-photo"), QStringLiteral("/home/user/Pictures/Beach.JPG"), std::nullopt);
    // Done before the pass, so the pass meets the project as a vault and its document is never
    // expected in the index.
    makeVault();
    SpotlightIndexer::backfillIfNeeded();
    // The stored text says "Marmalade"; the search ignores case.
    EXPECT_EQ(found(QStringLiteral("marmalade")), QStringList { QStringLiteral("doc:D-invoice") });
    EXPECT_EQ(found(QStringLiteral("october")), QStringList { QStringLiteral("doc:D-qa") });
    EXPECT_EQ(found(QStringLiteral("lighthouse")), QStringList { QStringLiteral("doc:D-photo") });
    // "Tax" occurs in no text, title or note of the invoice, so this hit comes from the keywords.
    EXPECT_EQ(found(QStringLiteral("tax")), QStringList { QStringLiteral("doc:D-invoice") });
    EXPECT_TRUE(found(QStringLiteral("zephyrquartz")).isEmpty()); // the vault is passed over
    // The invoice, the answer and the photo; the vault's document makes no fourth.
    EXPECT_EQ(index.count(), 3);

    const auto invoice = index.item(QStringLiteral("doc:D-invoice"));
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->title, u"Invoice 2024");
    EXPECT_EQ(invoice->contentDescription, u"Household\npaid");
    EXPECT_EQ(invoice->keywords.first(), u"Household");
    // Compared as a set, as this test leaves the order of the tags open; the next one checks it.
    EXPECT_EQ(QSet<QString>(invoice->keywords.begin() + 1, invoice->keywords.end()),
              (QSet<QString> { QStringLiteral("Tax"), QStringLiteral("Bills") }));
    const auto qa = index.item(QStringLiteral("doc:D-qa"));
    ASSERT_TRUE(qa);
    EXPECT_EQ(qa->contentType, u"text/plain");
    EXPECT_EQ(qa->contentDescription, u"Question & answer · Household");
    EXPECT_EQ(index.item(QStringLiteral("doc:D-photo"))->sourcePath, u"/home/user/Pictures/Beach.JPG");
    EXPECT_EQ(index.item(QStringLiteral("doc:D-photo"))->contentType, u"image/jpeg");

    EXPECT_TRUE(defaults.boolValue(SpotlightIndexer::backfilledKey));
    // The number counts the projects the pass went through, the vault among them, and not those it
    // indexed.
    EXPECT_EQ(log.entries.filter(QStringLiteral("SPOTLIGHT: backfill")), QStringList { QStringLiteral("SPOTLIGHT: backfill done (3 projects)") });
    // Once done, the pass does not run again.
    SpotlightIndexer::backfillIfNeeded();
    SpotlightIndexer::waitUntilIdle();
    EXPECT_EQ(log.count(QStringLiteral("SPOTLIGHT: backfill done")), 1);
}

TEST_F(SpotlightIndexerTest, OneDocumentIsIndexedAsThePassIndexesIt)
{
    QM_REQUIRE_PYTHON_MODULE("sqlite3");
    // Beside its note the invoice has a field chunk, an annotation and a second page: only the
    // pages are its text. The tags come in name order.
    store.setFieldsChunk(QStringLiteral("D-invoice"), house, QStringLiteral("Invoice 2024"), QStringLiteral("Amount Quixotic"),
                         KnowledgeBaseTest::vectorFor(3, 4));
    // Index 1 carries on from the page that SetUp stored as chunk 0, while the annotation has a
    // negative index.
    store.insertChunks(QStringLiteral("D-invoice"), house,
                       { { 1, std::nullopt, QStringLiteral("Second page Zanzibar"), KnowledgeBaseTest::vectorFor(4, 4) },
                         { -3, std::nullopt, QStringLiteral("Marked Ultramarine"), KnowledgeBaseTest::vectorFor(5, 4) } },
                       {});
    store.setDocumentSource(QStringLiteral("D-photo"), QStringLiteral("/home/user/Pictures/Beach.JPG"), std::nullopt);
    // Every row of the file as Python's sqlite3 reads it, text columns included.
    const auto rows = [this] {
        SpotlightIndexer::waitUntilIdle();
        const auto read = TestEnvironment::runPython(QStringLiteral(R"PY(
import sqlite3, sys, json
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(json.dumps(db.execute("SELECT i.id, i.domain, i.content_type, i.title, i.display_name, i.description, i.keywords, i.created, "
                            "i.source_path, f.title, f.description, f.keywords, f.body FROM items i JOIN items_fts f ON f.rowid = i.rowid "
                            "ORDER BY i.id").fetchall()))
)PY"), { indexPath });
        // EXPECT and not ASSERT, since the lambda returns a value and ASSERT works only in
        // functions that return void.
        EXPECT_TRUE(read.ok()) << read.standardError.toStdString();
        return read.standardOutput;
    };
    SpotlightIndexer::backfillIfNeeded();
    const QByteArray fromPass = rows();
    // JSON writes a newline as a backslash and an n, hence the doubled backslash here: the pages
    // are joined by one newline.
    EXPECT_TRUE(fromPass.contains("Total due Marmalade\\nSecond page Zanzibar")) << fromPass.toStdString();
    EXPECT_TRUE(fromPass.contains("\"Household\\nBills\\nTax\"")) << fromPass.toStdString();
    for (const char* notText : { "Quixotic", "Ultramarine" })
        EXPECT_FALSE(fromPass.contains(notText)) << notText;

    // The index has to be empty before the second half, or rows left by the pass would hide a
    // document that indexDocument fails to write.
    for (const QString& project : { house, travel, vault })
        SpotlightIndexer::removeProject(project);
    ASSERT_EQ(rows(), "[]\n");
    // The project of D-secret is still plain in this test, so its row must come back as well.
    // D-none is in no project and must add no row.
    for (const QString& id : { QStringLiteral("D-photo"), QStringLiteral("D-qa"), QStringLiteral("D-invoice"), QStringLiteral("D-secret"),
                               QStringLiteral("D-none") })
        SpotlightIndexer::indexDocument(id);
    EXPECT_EQ(rows(), fromPass);
}

TEST_F(SpotlightIndexerTest, OnePassRunsAtATimeAndAFailedListingStoresNoFlag)
{
    LogCapture log;
    // The calls follow each other without waiting, so the later ones can meet a pass still running
    // or one just finished; either way there must be one "done" line.
    for (int i = 0; i < 3; ++i)
        SpotlightIndexer::backfillIfNeeded();
    SpotlightIndexer::waitUntilIdle();
    EXPECT_EQ(log.count(QStringLiteral("SPOTLIGHT: backfill done")), 1);

    // A store that cannot be opened: the pass is logged as failed and will run again.
    UserDefaults fresh(folder.file(QStringLiteral("fresh.json")));
    // On Linux no folder can be created under /proc, not even by root, so opening this store fails
    // on any account.
    KnowledgeBaseStore unopenable(QStringLiteral("/proc/no-such-folder/store"));
    SpotlightIndexer::setEnvironment({ &unopenable, &fresh, indexPath });
    SpotlightIndexer::backfillIfNeeded();
    SpotlightIndexer::waitUntilIdle();
    // Asks for a stored value instead of the flag's truth, because a stored false would read the
    // same as no flag.
    EXPECT_FALSE(fresh.hasStoredValue(SpotlightIndexer::backfilledKey));
    ASSERT_EQ(log.count(QStringLiteral("SPOTLIGHT: backfill failed: Could not open document store: ")), 1) << log.entries.join(u'\n').toStdString();
    SpotlightIndexer::backfillIfNeeded();
    // The environment points to locals that are destroyed before TearDown runs, so no pass may be
    // left running when the test ends.
    SpotlightIndexer::waitUntilIdle();
    EXPECT_EQ(log.count(QStringLiteral("SPOTLIGHT: backfill failed: ")), 2);
}

TEST_F(SpotlightIndexerTest, TheSwitchIsOffOnlyForAStoredFalseFlag)
{
    // Only a boolean false switches indexing off. The number 0 and the text "0" leave it on,
    // although QVariant converts both to false.
    const struct {
        QVariant stored;
        bool enabled;
    } cases[] = {
        { QVariant(), true },
        { QVariant(true), true },
        { QVariant(false), false },
        { QVariant(QStringLiteral("0")), true },
        { QVariant(0), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        // Clears the invoice of the round before, as the end of the loop clears the photo, so each
        // round starts empty and a hit can only come from its own calls.
        SpotlightIndexer::removeProject(house);
        defaults.setValue(SettingsKeys::spotlightEnabled, c.stored);
        EXPECT_EQ(SpotlightIndexer::isEnabled(), c.enabled);
        SpotlightIndexer::indexDocument(QStringLiteral("D-invoice"));
        SpotlightIndexer::indexProject(travel);
        EXPECT_EQ(found(QStringLiteral("marmalade")).size(), c.enabled ? 1 : 0);
        EXPECT_EQ(found(QStringLiteral("lighthouse")).size(), c.enabled ? 1 : 0);
        SpotlightIndexer::removeProject(travel);
    }
}

TEST_F(SpotlightIndexerTest, SwitchingOffWipesTheFileAndSwitchingOnIndexesAnew)
{
    LogCapture log;
    SpotlightIndexer::backfillIfNeeded();
    // Shows that the word can be seen in the raw bytes at all; without this, its absence after the
    // wipe would prove nothing.
    ASSERT_TRUE(indexBytes().contains("Marmalade"));

    SpotlightIndexer::setEnabled(false);
    const QByteArray wiped = indexBytes();
    // Both spellings are looked for because a full-text index can keep its terms in lower case
    // beside the text as written.
    EXPECT_FALSE(wiped.contains("Marmalade"));
    EXPECT_FALSE(wiped.contains("marmalade"));
    EXPECT_FALSE(wiped.contains("Household"));
    EXPECT_EQ(log.count(QStringLiteral("SPOTLIGHT: index wiped (switched off)")), 1);
    EXPECT_TRUE(defaults.boolValue(SpotlightIndexer::backfilledKey)); // left as it was
    // With the switch off, none of the three ways to index may write anything.
    SpotlightIndexer::indexDocument(QStringLiteral("D-invoice"));
    SpotlightIndexer::indexProject(house);
    SpotlightIndexer::backfillIfNeeded();
    EXPECT_EQ(index.count(), 0);

    // Removals act while off.
    DesktopSearchIndex(indexPath).replace({ SpotlightIndexer::item(store.listDocuments(travel).first(), *store.project(travel), {},
                                                                   std::nullopt, QStringLiteral("Sunset")) });
    SpotlightIndexer::removeProject(travel);
    EXPECT_TRUE(found(QStringLiteral("sunset")).isEmpty());

    SpotlightIndexer::setEnabled(true);
    EXPECT_EQ(found(QStringLiteral("marmalade")), QStringList { QStringLiteral("doc:D-invoice") });
    // All four documents, since the third project was not made a vault here. The flag was still
    // true, so switching on must run the pass in spite of it, as the second "done" line confirms.
    EXPECT_EQ(index.count(), 4);
    EXPECT_TRUE(defaults.boolValue(SpotlightIndexer::backfilledKey));
    EXPECT_EQ(log.count(QStringLiteral("SPOTLIGHT: backfill done (3 projects)")), 2);
    SpotlightIndexer::removeDocument(QStringLiteral("D-invoice"));
    EXPECT_TRUE(found(QStringLiteral("marmalade")).isEmpty());
    EXPECT_EQ(index.count(), 3);
}

TEST_F(SpotlightIndexerTest, AProjectTurnedIntoAVaultLosesItsItemsWhereverTheIndexerMeetsIt)
{
    // The three ways in which the indexer can come across the project: by a document, by the
    // project and by the pass. The pass runs only if its flag is cleared first.
    const QList<std::function<void()>> meetings {
        [] { SpotlightIndexer::indexDocument(QStringLiteral("D-secret")); },
        [] { SpotlightIndexer::indexProject(vault); },
        [this] {
            defaults.setBool(SpotlightIndexer::backfilledKey, false);
            SpotlightIndexer::backfillIfNeeded();
        },
    };
    // The items a plain project had before it became a vault.
    const QList<DesktopSearchIndex::Item> before { SpotlightIndexer::item(store.listDocuments(vault).first(), *store.project(vault),
                                                                           {}, std::nullopt, QStringLiteral("Clandestine Zephyrquartz")) };
    makeVault();
    for (qsizetype i = 0; i < meetings.size(); ++i) {
        SCOPED_TRACE(i);
        // Work of the round before must be over before the test writes to the same file itself.
        SpotlightIndexer::waitUntilIdle();
        DesktopSearchIndex(indexPath).replace(before);
        ASSERT_EQ(found(QStringLiteral("zephyrquartz")), QStringList { QStringLiteral("doc:D-secret") });
        meetings[i]();
        EXPECT_TRUE(found(QStringLiteral("zephyrquartz")).isEmpty());
        // The search alone could miss remains in the file, so the bytes are scanned too, also for
        // the project's name, which an item carries in its description and keywords.
        const QByteArray bytes = indexBytes();
        EXPECT_FALSE(bytes.contains("Zephyrquartz"));
        EXPECT_FALSE(bytes.contains("zephyrquartz"));
        EXPECT_FALSE(bytes.contains("Secrets"));
    }
    // The plain projects stay indexed by the pass.
    EXPECT_EQ(found(QStringLiteral("marmalade")), QStringList { QStringLiteral("doc:D-invoice") });
}

} // namespace
