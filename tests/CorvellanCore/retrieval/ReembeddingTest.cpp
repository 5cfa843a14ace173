#include "RetrievalTestSupport.h"

#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString P = QStringLiteral("P");
const QString V = QStringLiteral("V");

// The dense scores the cache gives for e1, by chunk name.
QHash<QString, float> cachedFirstValues(Library& library)
{
    QHash<QString, float> values;
    const auto cache = library.store.loadedCache();
    for (const auto& entry : cache->entries())
        values.insert(library.name(entry.chunkId), cache->vector(entry)[0]);
    return values;
}

} // namespace

// 768 floats are stored as a 3,072-byte blob of little-endian floats that numpy reads back.
TEST(Reembedding, VectorsAreStoredAsLittleEndianFloatBlobs)
{
    Library library;
    library.add({ { "A", "P", "A", 0, scored(0.1f) }, { "B", "P", "B", 0, scored(0.2f) } });
    std::vector<float> wide(768);
    for (int i = 0; i < 768; ++i)
        wide[std::size_t(i)] = float(i) / 8.0f - 40.0f;
    library.store.updateChunkEmbeddings({ { library.id("A"), wide }, { library.id("B"), {} } });
    const QList<KBChunkForReindex> chunks = library.store.allChunksForReindex();
    ASSERT_EQ(chunks.size(), 2);
    EXPECT_EQ(chunks[0].embeddingDim, 768);
    EXPECT_EQ(chunks[1].embeddingDim, 0);
    // The cache was dropped: it now holds the new vector and none for B.
    const auto cache = library.store.loadedCache();
    ASSERT_EQ(cache->size(), 1u);
    EXPECT_EQ(std::vector<float>(cache->vector(0).begin(), cache->vector(0).end()), wide);

    library.store.beimBeenden();
    QM_REQUIRE_PYTHON_MODULE("numpy");
    const QJsonObject job { { QStringLiteral("database"), library.store.mainDatabasePath() },
                            { QStringLiteral("a"), library.id("A") },
                            { QStringLiteral("b"), library.id("B") } };
    const auto result = TestEnvironment::runPython(QStringLiteral(R"py(
import json, sys, sqlite3
import numpy as np
job = json.load(sys.stdin)
db = sqlite3.connect("file:" + job["database"] + "?mode=ro", uri=True)
def row(i):
    return db.execute("SELECT embedding, embedding_dim FROM kb_chunks WHERE id = ?", (i,)).fetchone()
blob, dim = row(job["a"])
vector = np.frombuffer(blob, '<f4')
expected = np.arange(768, dtype=np.float32) / np.float32(8) - np.float32(40)
empty, zero = row(job["b"])
print(json.dumps({"bytes": len(blob), "dim": dim, "equal": bool(np.array_equal(vector, expected)),
                  "emptyType": type(empty).__name__, "emptyBytes": len(empty), "zero": zero}))
)py"),
                                                   {}, QJsonDocument(job).toJson());
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QJsonObject report = QJsonDocument::fromJson(result.standardOutput).object();
    EXPECT_EQ(report.value(QStringLiteral("bytes")).toInt(), 3072);
    EXPECT_EQ(report.value(QStringLiteral("dim")).toInt(), 768);
    EXPECT_TRUE(report.value(QStringLiteral("equal")).toBool());
    // An empty vector is a zero-length blob, not NULL.
    EXPECT_EQ(report.value(QStringLiteral("emptyType")).toString(), u"bytes");
    EXPECT_EQ(report.value(QStringLiteral("emptyBytes")).toInt(), 0);
    EXPECT_EQ(report.value(QStringLiteral("zero")).toInt(), 0);
}

// A failing item in the second database rolls back that database only: the main database keeps
// its new vectors, and the cache forgets the old ones although the call failed.
TEST(Reembedding, AFailureInTheSecondDatabaseKeepsTheFirstCommitted)
{
    Library library;
    library.add({ { "M", "P", "M", 0, scored(0.1f) }, { "V1", "V", "V1", 0, scored(0.2f) }, { "V2", "V", "V2", 0, scored(0.3f) } });
    ASSERT_EQ(cachedFirstValues(library).value(QStringLiteral("M")), 0.1f);
    KnowledgeBaseStoreProbe::exec(library.store, V,
                                  QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON kb_chunks WHEN NEW.id = %1 "
                                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                      .arg(library.id("V2")));
    EXPECT_THROW(library.store.updateChunkEmbeddings(
                     { { library.id("M"), scored(0.7f) }, { library.id("V1"), scored(0.8f) }, { library.id("V2"), scored(0.9f) } }),
                 KBStoreError);
    const QHash<QString, float> after = cachedFirstValues(library);
    EXPECT_EQ(after.value(QStringLiteral("M")), 0.7f);
    EXPECT_EQ(after.value(QStringLiteral("V1")), 0.2f);
    EXPECT_EQ(after.value(QStringLiteral("V2")), 0.3f);
    EXPECT_EQ(KnowledgeBaseStoreProbe::activeVaultId(library.store), std::nullopt);

    // An empty list commits an empty transaction per database and drops the cache as well.
    KnowledgeBaseStoreProbe::exec(library.store, std::nullopt, QStringLiteral("UPDATE kb_chunks SET embedding = X'0000803F' WHERE 1"));
    library.store.updateChunkEmbeddings({});
    EXPECT_EQ(cachedFirstValues(library).value(QStringLiteral("M")), 1.0f);
}

TEST(Reembedding, ChunksHandedOutAndDocumentsToReadAgain)
{
    Library library;
    library.add({
        { "lat-0", "P", "lat", 0, {}, "Eine Rechnung in deutscher Sprache" },
        { "cyr-0", "P", "cyr", 0, {}, "Счёт за электроэнергию" },
        { "cjk-0", "P", "cjk", 0, {}, "東京の電気料金のお知らせ" },
        { "ara-0", "P", "ara", 0, {}, "فاتورة الكهرباء لشهر مارس" },
        { "ind-0", "P", "ind", 0, {}, "बिजली का बिल मार्च महीने का" },
        { "tha-0", "P", "tha", 0, {}, "ใบแจ้งหนี้ค่าไฟฟ้า" },
        // Only the first three chunks of a document count.
        { "late-0", "P", "late", 0, {}, "Rechnung Seite eins" },
        { "late-1", "P", "late", 1, {}, "Rechnung Seite zwei" },
        { "late-note", "P", "late", -1, {}, "Notiz" },
        { "late-2", "P", "late", 2, {}, "東京東京東京東京東京東京東京東京東京東京東京東京" },
        { "vault-0", "V", "vlt", 0, {}, "中文文件内容" },
    });
    library.add({ { "qa-0", "R", "qa", 0, scored(0.5f), "質問と回答" } }, KBSourceType::qa);
    EXPECT_EQ(library.store.dokumenteInAndererSchrift(),
              (QList<KnowledgeBaseStore::RereadCandidate> { { "cjk", "P" }, { "ara", "P" }, { "ind", "P" }, { "tha", "P" }, { "qa", "R" },
                                                          { "vlt", "V" } }));

    // Every chunk, special ones included, by id: the main database first, then the vaults.
    const QList<KBChunkForReindex> chunks = library.store.allChunksForReindex();
    QStringList order;
    for (const KBChunkForReindex& c : chunks)
        order.append(library.name(c.chunkId));
    EXPECT_EQ(order, (QStringList { "lat-0", "cyr-0", "cjk-0", "ara-0", "ind-0", "tha-0", "late-0", "late-1", "late-note", "late-2", "qa-0",
                                    "vault-0" }));
    EXPECT_EQ(chunks[0].sourceType, KBSourceType::document);
    EXPECT_EQ(chunks[1].text, QString::fromUtf8("Счёт за электроэнергию"));
    EXPECT_EQ(chunks[1].embeddingDim, 0);
    EXPECT_EQ(chunks[10].sourceType, KBSourceType::qa);
    EXPECT_EQ(chunks[10].embeddingDim, 4);
    EXPECT_EQ(chunks[10].filename, u"qa.pdf");
    EXPECT_EQ(chunks[11].projectId, u"V");

    // The one-time marker: only the value "1" counts as done.
    EXPECT_FALSE(library.store.istNeuEinlesenErledigt());
    library.store.setzeNeuEinlesenErledigt();
    EXPECT_TRUE(library.store.istNeuEinlesenErledigt());
    KnowledgeBaseStoreProbe::exec(library.store, std::nullopt, QStringLiteral("UPDATE kb_meta SET value = '2' WHERE key = 'nichtlateinisch_neu'"));
    EXPECT_FALSE(library.store.istNeuEinlesenErledigt());
}

// The model of the vectors is recorded per database. A vault that was locked while the index
// moved to another model keeps its old vectors out of the search and makes the index read as
// stale until it is embedded again.
TEST(Reembedding, VaultsOfAnotherModelStayOutUntilEmbeddedAgain)
{
    Library library;
    library.add({ { "M", "P", "M", 0, scored(0.5f) }, { "V1", "V", "V1", 0, scored(0.9f) } });
    library.add({ { "Q1", "Q", "QA", 0, {} } }, KBSourceType::qa);
    library.store.setAllDocumentsEmbeddingModel(QStringLiteral("old-model"));
    auto documentModels = [&](const std::optional<QString>& vault) {
        return vault ? KnowledgeBaseStoreProbe::onVault(library.store, *vault,
                                                        [&] { return KnowledgeBaseStoreProbe::column(library.store, "SELECT DISTINCT embedding_model FROM kb_documents"); })
                     : KnowledgeBaseStoreProbe::onMain(library.store,
                                                       [&] { return KnowledgeBaseStoreProbe::column(library.store, "SELECT DISTINCT embedding_model FROM kb_documents"); });
    };
    EXPECT_EQ(documentModels(std::nullopt), (QStringList { "old-model" }));
    EXPECT_EQ(documentModels(V), (QStringList { "old-model" }));
    EXPECT_EQ(library.store.indexedEmbeddingModel(), u"old-model");
    EXPECT_EQ(library.store.indexFormat(), KnowledgeBaseStore::currentIndexFormat);

    // The vault is locked while the main database is embedded anew.
    KnowledgeBaseStoreProbe::closeVault(library.store, V);
    library.store.updateChunkEmbeddings({ { library.id("M"), scored(0.6f) } });
    library.store.setAllDocumentsEmbeddingModel(QStringLiteral("new-model"));
    LogLines log;
    KnowledgeBaseStoreProbe::openVault(library.store, V);
    EXPECT_EQ(library.store.vaultsWithStaleEmbeddings(), (QStringList { "V" }));
    EXPECT_EQ(log.lines.filter(QStringLiteral("KB EMBEDDINGS")).size(), 1) << log.lines.join(u'\n').toStdString();
    EXPECT_EQ(library.store.indexedEmbeddingModel(), u"new-model, old-model");
    EXPECT_EQ(library.names(library.store.topKAllProjects(e1, std::nullopt, 5, false, 0, false)), (QStringList { "M" }));

    // Embedded again: the vault's vectors count and the index is of one model.
    library.store.updateChunkEmbeddings({ { library.id("V1"), scored(0.8f) } });
    library.store.setAllDocumentsEmbeddingModel(QStringLiteral("new-model"));
    EXPECT_TRUE(library.store.vaultsWithStaleEmbeddings().isEmpty());
    EXPECT_EQ(library.store.indexedEmbeddingModel(), u"new-model");
    EXPECT_EQ(library.names(library.store.topKAllProjects(e1, std::nullopt, 5, false, 0, false)), (QStringList { "V1", "M" }));
    KnowledgeBaseStoreProbe::closeVault(library.store, V);
    KnowledgeBaseStoreProbe::openVault(library.store, V);
    EXPECT_TRUE(library.store.vaultsWithStaleEmbeddings().isEmpty());
}

// A vault without a record of its model takes the index's: its vectors were made from the main
// database's rows.
TEST(Reembedding, AVaultWithoutARecordTakesTheIndexModel)
{
    Library library;
    library.store.setIndexedEmbeddingModel(QStringLiteral("model-a"));
    library.store.createProject(QStringLiteral("W"), QStringLiteral("W"));
    KnowledgeBaseStoreProbe::markVault(library.store, QStringLiteral("W"));
    KnowledgeBaseStoreProbe::openVault(library.store, QStringLiteral("W"));
    EXPECT_EQ(KnowledgeBaseStoreProbe::onVault(library.store, QStringLiteral("W"), [&] {
                  return KnowledgeBaseStoreProbe::column(library.store, "SELECT value FROM kb_meta WHERE key = 'embedding_model'");
              }),
              (QStringList { "model-a" }));
    EXPECT_TRUE(library.store.vaultsWithStaleEmbeddings().isEmpty());
}
