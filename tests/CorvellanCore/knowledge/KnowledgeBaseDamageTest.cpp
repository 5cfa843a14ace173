// Damaged database files: one flipped byte in a page of a table, of an index or of an overflow
// chain, in the plain main database and in an encrypted vault file. Every read of the store either
// answers in full or throws; none answers with fewer rows as if nothing had happened.
#include "KnowledgeBaseTestSupport.h"

#include "platform/Crypto.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace KnowledgeBaseTest;
using Probe = KnowledgeBaseStoreProbe;
using Chunk = KnowledgeBaseStore::ChunkInput;

namespace {

constexpr int documentCount = 60;
constexpr int chunksEach = 6;
constexpr int pageSize = 4096;

QString docId(int d) { return QStringLiteral("DOC-%1").arg(d, 3, 10, QLatin1Char('0')); }

// Enough rows for several leaf pages in every table and index read below; the first chunk of
// every tenth document is long enough for an overflow chain of several pages.
void fill(KnowledgeBaseStore& store, const QString& project)
{
    for (int d = 0; d < documentCount; ++d) {
        store.addDocument(docId(d), project, docId(d) + QStringLiteral(".pdf"), KBSourceType::document, 1000 + d, QStringLiteral("embed"),
                          std::nullopt, std::nullopt, Date::fromTimeIntervalSince1970(1000.0 + d));
        QList<Chunk> chunks;
        for (int c = 0; c < chunksEach; ++c) {
            const int repeat = (c == 0 && d % 10 == 0) ? 1000 : 12;
            chunks.append(Chunk { c, c + 1, QStringLiteral("document %1 chunk %2 ").arg(d).arg(c).repeated(repeat), vectorFor(c, 32) });
        }
        store.insertChunks(docId(d), project, chunks, {});
    }
}

// One read of the store and the answer it gave as text; no value when it threw.
struct Read {
    QString name;
    std::function<QString(KnowledgeBaseStore&)> run;
};

QList<Read> readsOf(const QString& project)
{
    QList<Read> reads;
    const auto documentIds = [](const QList<KBDocument>& documents) {
        QStringList ids;
        for (const KBDocument& document : documents)
            ids << document.id + QLatin1Char('/') + QString::number(document.chunkCount);
        return ids.join(QLatin1Char(','));
    };
    reads.append({ QStringLiteral("listDocuments"), [=](KnowledgeBaseStore& s) { return documentIds(s.listDocuments()); } });
    reads.append({ QStringLiteral("listDocuments of the project"), [=](KnowledgeBaseStore& s) { return documentIds(s.listDocuments(project)); } });
    reads.append({ QStringLiteral("storedFileRows"), [](KnowledgeBaseStore& s) { return QString::number(s.storedFileRows().size()); } });
    reads.append({ QStringLiteral("embedding cache"), [](KnowledgeBaseStore& s) { return QString::number(s.loadedCache()->size()); } });
    reads.append({ QStringLiteral("statistics"), [](KnowledgeBaseStore& s) {
                      const auto stats = s.statistics();
                      return QStringLiteral("%1 %2 %3").arg(stats.totalDocuments).arg(stats.totalChunks).arg(stats.totalTextCharacters);
                  } });
    for (int d = 0; d < documentCount; ++d) {
        const QString id = docId(d);
        reads.append({ QStringLiteral("allChunks ") + id, [=](KnowledgeBaseStore& s) {
                          QStringList parts;
                          for (const KBRetrievedChunk& chunk : s.allChunks(id))
                              parts << QString::number(chunk.text.size());
                          return parts.join(QLatin1Char(','));
                      } });
        reads.append({ QStringLiteral("chunkPreviews ") + id, [=](KnowledgeBaseStore& s) {
                          QStringList parts;
                          for (const auto& preview : s.chunkPreviews(id))
                              parts << QString::number(preview.seq);
                          return parts.join(QLatin1Char(','));
                      } });
    }
    return reads;
}

QList<std::optional<QString>> answers(KnowledgeBaseStore& store, const QList<Read>& reads)
{
    QList<std::optional<QString>> result;
    for (const Read& read : reads) {
        try {
            result.append(read.run(store));
        } catch (const KBStoreError&) {
            result.append(std::nullopt);
        }
    }
    return result;
}

// The pages of one b-tree of the active connection, by the library's page statistics.
QList<int> pagesOf(KnowledgeBaseStore& store, const QString& name, const char* pageType)
{
    const QString sql = QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = '%2' ORDER BY path").arg(name, QLatin1String(pageType));
    QList<int> pages;
    for (const QString& page : Probe::column(store, sql.toUtf8().constData()))
        pages << page.toInt();
    return pages;
}

struct Target {
    const char* what;
    QString tree;
    const char* pageType;
};

// A table of each kind the reads touch: the documents, the chunks, the chunk index by document,
// and the overflow chain of a long chunk.
const Target targets[] = {
    { "documents table page", QStringLiteral("kb_documents"), "leaf" },
    { "chunks table page", QStringLiteral("kb_chunks"), "leaf" },
    { "chunk index page", QStringLiteral("idx_kb_chunks_doc"), "leaf" },
    { "chunk overflow page", QStringLiteral("kb_chunks"), "overflow" },
};

// A page in the middle of the tree, so that the first rows of a scan still read well; of an
// overflow chain a page that points to a next one, which the reader follows (in a plain file the
// last page of a chain carries no pointer that a read would check).
int pageToDamage(const QString& file, const QList<int>& pages, bool keyed, const char* pageType)
{
    if (pages.isEmpty())
        return 0;
    if (QByteArray(pageType) != "overflow")
        return pages.at(pages.size() / 2);
    if (keyed)
        return pages.first();
    const QByteArray bytes = TestEnvironment::readFile(file);
    for (int page : pages) {
        const qint64 offset = qint64(page - 1) * pageSize;
        if (offset + 4 <= bytes.size() && bytes.mid(offset, 4) != QByteArray(4, '\0'))
            return page;
    }
    return 0;
}

// Flips bits of one byte of the page. In a plain file the byte is the page's kind (b-tree pages)
// or the top byte of the next page's number (overflow pages), which the library checks as it
// reads; in an encrypted file any byte breaks the page's authentication code.
void damage(const QString& file, int page, bool keyed, const char* pageType)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 offset = qint64(page - 1) * pageSize + (keyed ? 2000 : 0);
    ASSERT_TRUE(f.seek(offset));
    char byte = 0;
    ASSERT_EQ(f.read(&byte, 1), 1);
    byte = char(byte ^ (keyed || QByteArray(pageType) == "overflow" ? 0x5a : 0xff));
    ASSERT_TRUE(f.seek(offset));
    ASSERT_EQ(f.write(&byte, 1), 1);
}

class DamageTest : public ::testing::TestWithParam<bool> {
protected:
    bool keyed() const { return GetParam(); }
    const QString project = QStringLiteral("P-store");
    const SecureBytes key = Crypto::randomKey(32);
};

} // namespace

TEST_P(DamageTest, EveryReadAnswersInFullOrThrowsAfterAByteFlip)
{
    const QList<Read> reads = readsOf(project);
    for (const Target& target : targets) {
        SCOPED_TRACE(target.what);
        StoreFolder folder;
        QList<std::optional<QString>> intact;
        QList<int> pages;
        QString file = folder.mainDatabase();
        {
            KnowledgeBaseStore store(folder.path());
            store.createProject(project, QStringLiteral("Store"));
            fill(store, project);
            if (keyed()) {
                store.encryptProjectData(project, sampleBundle(), key);
                file = *store.vaultDatabasePath(project);
                pages = Probe::onVault(store, project, [&] { return pagesOf(store, target.tree, target.pageType); });
            } else {
                pages = Probe::onMain(store, [&] { return pagesOf(store, target.tree, target.pageType); });
            }
            intact = answers(store, reads);
        }
        // Closing checkpointed the log: every page is in the file now.
        ASSERT_FALSE(QFileInfo(file + QStringLiteral("-wal")).size() > 0);
        const int page = pageToDamage(file, pages, keyed(), target.pageType);
        ASSERT_GT(page, 1);
        for (const auto& answer : intact)
            ASSERT_TRUE(answer.has_value()) << "the intact store answers every read";
        damage(file, page, keyed(), target.pageType);

        KnowledgeBaseStore store(folder.path());
        int failed = 0;
        try {
            if (keyed())
                store.openVaultDatabase(project, key);
            else
                store.open();
        } catch (const KBStoreError&) {
            // Refusing to open the damaged file is an answer too: nothing reads as complete.
            continue;
        }
        const QList<std::optional<QString>> after = answers(store, reads);
        for (qsizetype i = 0; i < reads.size(); ++i) {
            if (!after[i]) {
                ++failed;
                continue;
            }
            EXPECT_EQ(*after[i], *intact[i]) << reads[i].name.toStdString() << " answered differently without an error";
        }
        EXPECT_GT(failed, 0) << "page " << page << ": the damage went unnoticed by every read";
    }
}

INSTANTIATE_TEST_SUITE_P(PlainAndKeyed, DamageTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Keyed" : "Plain"; });
