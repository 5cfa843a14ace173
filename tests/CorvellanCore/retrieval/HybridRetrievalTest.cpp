#include "RetrievalTestSupport.h"

#include "knowledge/KBVectorMath.h"
#include "support/TestEnvironment.h"
#include "knowledge/KBSearchPriority.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <hwy/targets.h>

#include <cmath>
#include <functional>
#include <random>

using Chunks = std::vector<Library::Chunk>;
using Search = std::function<QList<KBRetrievedChunk>(KnowledgeBaseStore&)>;

namespace {

// P is the primary project, Q its parent; R and the vault V are outside P's scope.
const Chunks quotaLibrary {
    { "P1-0", "P", "P1", 0, scored(0.9f) },   { "P1-1", "P", "P1", 1, scored(0.3f) },   { "P2-0", "P", "P2", 0, scored(0.7f) },
    { "P2-ann", "P", "P2", -3, scored(0.5f) }, { "Q1-0", "Q", "Q1", 0, scored(0.95f) }, { "Q1-1", "Q", "Q1", 1, scored(0.92f) },
    { "Q1-2", "Q", "Q1", 2, scored(0.8f) },   { "Q1-3", "Q", "Q1", 3, scored(0.74f) }, { "R1-0", "R", "R1", 0, scored(0.99f) },
    { "V1-0", "V", "V1", 0, scored(0.98f) },
};

// Documents with notes (seq -1) and annotations (seq -3) beside their content chunks.
const Chunks companionLibrary {
    { "D1-0", "P", "D1", 0, scored(0.9f) },    { "D1-1", "P", "D1", 1, scored(0.4f) },     { "D1-note", "P", "D1", -1, scored(0.1f) },
    { "D2-ann", "P", "D2", -3, scored(0.8f) }, { "D2-0", "P", "D2", 0, scored(0.2f) },     { "D2-1", "P", "D2", 1, scored(0.3f) },
    { "D2-note", "P", "D2", -1, scored(0.05f) }, { "D3-note", "R", "D3", -1, scored(0.85f) }, { "D3-0", "R", "D3", 0, scored(0.11f) },
    { "D3-1", "R", "D3", 1, scored(0.6f) },
};

const QString P = QStringLiteral("P");
const QString R = QStringLiteral("R");

Search withParents(int k) { return [k](KnowledgeBaseStore& s) { return s.topKWithParents(P, e1, std::nullopt, k, false, 0, false); }; }
Search inProject(const QString& project, int k, std::optional<bool> companions = false)
{
    return [=](KnowledgeBaseStore& s) { return s.topK(project, e1, std::nullopt, k, false, 0, companions); };
}
Search underOverride(std::optional<bool> value, bool global, Search search)
{
    return [=](KnowledgeBaseStore& s) {
        KBSearchPriorities::setRankingEnabled(global);
        KBSearchPriorities::RankingOverrideScope scope(value);
        auto results = search(s);
        KBSearchPriorities::setRankingEnabled(true);
        return results;
    };
}

} // namespace

TEST(HybridRetrieval, RankingRulesTable)
{
    struct Case {
        const char* title;
        const Chunks* library;
        Search search;
        QStringList expected;
    } cases[] = {
        // Two projects searched: at most k / 3 hits of the parent, the rest filled from P's ranking.
        { "quota at k = 6", &quotaLibrary, withParents(6), { "Q1-0", "Q1-1", "P1-0", "P2-ann", "P2-0", "P1-1" } },
        { "quota at k = 2", &quotaLibrary, withParents(2), { "Q1-0", "P1-0" } },
        // An annotation of 0.5 counts 0.75 and passes a content chunk of 0.7, unless weighting is off.
        { "annotation, ranking on", &quotaLibrary, inProject(P, 2), { "P1-0", "P2-ann" } },
        { "annotation, override off", &quotaLibrary, underOverride(false, true, inProject(P, 2)), { "P1-0", "P2-0" } },
        { "annotation, override on", &quotaLibrary, underOverride(true, false, inProject(P, 2)), { "P1-0", "P2-ann" } },
        { "annotation, absent override", &quotaLibrary, underOverride(std::nullopt, false, inProject(P, 2)), { "P1-0", "P2-0" } },
        { "all projects, vault included", &quotaLibrary,
          [](KnowledgeBaseStore& s) { return s.topKAllProjects(e1, std::nullopt, 3, false, 0, false); }, { "R1-0", "V1-0", "Q1-0" } },
        { "k = 0", &quotaLibrary, withParents(0), {} },
        // Companions: an annotation brings its document's best content chunk and its note, a
        // content chunk its note, a note the best content chunk; at most k on top of the hits.
        { "companions", &companionLibrary, inProject(P, 3, true), { "D2-ann", "D1-0", "D1-1", "+D2-1", "+D2-note", "+D1-note" } },
        { "companion of a note", &companionLibrary, inProject(R, 1, true), { "D3-note", "+D3-1" } },
        { "one companion at k = 1", &companionLibrary, inProject(P, 1, true), { "D2-ann", "+D2-1" } },
        { "companions off", &companionLibrary, inProject(P, 3, false), { "D2-ann", "D1-0", "D1-1" } },
    };
    for (const Case& c : cases) {
        Library library;
        library.add(*c.library);
        EXPECT_EQ(library.names(c.search(library.store)), c.expected) << c.title;
    }
}

TEST(HybridRetrieval, ResultsCarryScoresNamesAndRankingInformation)
{
    Library library;
    library.add(quotaLibrary);
    const QList<KBRetrievedChunk> parents = library.store.topKWithParents(P, e1, std::nullopt, 6, false, 0, false);
    ASSERT_EQ(parents.size(), 6);
    // The annotation keeps its raw dense score; its rank and factor show the weighting.
    const KBRetrievedChunk& annotation = parents[3];
    EXPECT_EQ(library.name(annotation.chunkId), u"P2-ann");
    EXPECT_FLOAT_EQ(annotation.score, 0.5f);
    EXPECT_EQ(annotation.ranking, (KBRankingInfo { -3, 5, std::nullopt, std::nullopt, 2, 1.5, false }));
    EXPECT_EQ(parents[0].projectName, u"Project Q");
    EXPECT_EQ(parents[2].projectName, u"Project P");
    EXPECT_EQ(parents[2].projectId, u"P");
    EXPECT_EQ(parents[2].filename, u"P1.pdf");
    EXPECT_FALSE(parents[2].keywordMatch);
    // A filler keeps its own dense place.
    EXPECT_EQ(parents[5].ranking->denseRank, 8);
    // One project: no project names.
    for (const KBRetrievedChunk& r : library.store.topK(P, e1, std::nullopt, 3, false, 0, false))
        EXPECT_EQ(r.projectName, std::nullopt);

    // A companion carries the score of the hit that brought it.
    Library companions;
    companions.add(companionLibrary);
    const auto withCompanions = companions.store.topK(P, e1, std::nullopt, 1, false, 0, true);
    ASSERT_EQ(withCompanions.size(), 2);
    EXPECT_FLOAT_EQ(withCompanions[1].score, 0.8f);
    EXPECT_TRUE(withCompanions[1].ranking->companion);
    EXPECT_EQ(withCompanions[1].ranking->seq, 1);

    // Without the argument the stored setting decides.
    DefaultsKey setting(KnowledgeBaseStore::companionChunksKey);
    setting.set(false);
    EXPECT_EQ(companions.names(companions.store.topK(P, e1, std::nullopt, 3, false, 0, std::nullopt)),
              (QStringList { "D2-ann", "D1-0", "D1-1" }));
}

TEST(HybridRetrieval, KeywordsFuseWithTheDenseRanking)
{
    Library library;
    // The zebra chunks are keyword matches; Z-other has a vector of another length, Z-none none.
    library.add({
        { "A-0", "P", "A", 0, scored(0.9f), "plain words" },
        { "A-1", "P", "A", 1, scored(0.8f), "zebra crossing" },
        { "B-0", "P", "B", 0, scored(0.7f), "more plain words" },
        { "Z-other", "P", "C", 0, { 1.0f, 1.0f, 1.0f }, "zebra zebra zebra" },
        { "Z-none", "P", "D", 0, {}, "zebra zebra zebra zebra" },
    });
    // A vector of another length has no dense score but can be a hit through its keywords, with
    // score 0; a chunk without a vector never is.
    const auto fused = library.store.topK(P, e1, QStringLiteral("zebra"), 4, false, 0, false);
    EXPECT_EQ(library.names(fused), (QStringList { "A-1", "A-0", "Z-other", "B-0" }));
    // A-1: dense place 2 and keyword place 3 (after Z-none and Z-other).
    EXPECT_EQ(fused[0].ranking->denseRank, 2);
    EXPECT_EQ(fused[0].ranking->keywordRank, 3);
    EXPECT_DOUBLE_EQ(*fused[0].ranking->fusedScore, 1.0 / 62 + 1.0 / 63);
    EXPECT_FLOAT_EQ(fused[0].score, 0.8f);
    EXPECT_TRUE(fused[0].keywordMatch);
    EXPECT_FALSE(fused[1].keywordMatch);
    EXPECT_EQ(fused[1].ranking->keywordRank, std::nullopt);
    EXPECT_EQ(fused[2].score, 0.0f);
    EXPECT_EQ(fused[2].ranking->denseRank, std::nullopt);
    EXPECT_EQ(fused[2].ranking->keywordRank, 2);
    // Without a query text: no keyword ranks, fused scores or matches.
    for (const KBRetrievedChunk& r : library.store.topK(P, e1, std::nullopt, 4, false, 0, false)) {
        EXPECT_EQ(r.ranking->keywordRank, std::nullopt);
        EXPECT_EQ(r.ranking->fusedScore, std::nullopt);
        EXPECT_FALSE(r.keywordMatch);
    }
}

// Keyword entries without a vector keep their places in the fusion but never take a hit's place:
// k hits come back although the best keyword matches have no vector.
TEST(HybridRetrieval, KeywordMatchesWithoutVectorsDoNotShortenTheHits)
{
    Library library;
    Chunks chunks;
    static const char* vectorless[] = { "N1", "N2", "N3", "N4", "N5" };
    for (const char* name : vectorless)
        chunks.push_back({ name, "P", name, 0, {}, "zebra zebra zebra zebra" });
    static const char* withVectors[] = { "C1", "C2", "C3", "C4", "C5", "C6" };
    for (int i = 0; i < 6; ++i)
        chunks.push_back({ withVectors[i], "P", withVectors[i], 0, scored(0.9f - 0.1f * float(i)), i % 2 ? "zebra" : "horse" });
    library.add(chunks);
    const auto hits = library.store.topK(P, e1, QStringLiteral("zebra"), 6, false, 0, false);
    EXPECT_EQ(library.names(hits), (QStringList { "C2", "C4", "C6", "C1", "C3", "C5" }));
}

TEST(HybridRetrieval, WideningAndTheStoresState)
{
    Library library;
    library.add({
        { "W-note", "P", "W", -1, {}, "a note that ends in NOTE-TEXT" },
        { "W-0", "P", "W", 0, scored(0.9f), "alpha" },
        { "W-1", "P", "W", 1, {}, "beta gamma" },
    });
    library.add({ { "QA-0", "P", "QA", 0, scored(0.8f), "question and answer" } }, KBSourceType::qa);
    const auto widened = library.store.topK(P, e1, std::nullopt, 2, false, 3, false);
    ASSERT_EQ(widened.size(), 2);
    EXPECT_EQ(widened[0].text, u"EXT\nalpha\nbet");
    EXPECT_EQ(widened[1].text, u"question and answer");
    EXPECT_EQ(library.store.topK(P, e1, std::nullopt, 1, false, 0, false)[0].text, u"alpha");

    // An empty cache finds nothing, keywords or not.
    Library empty;
    empty.add({ { "E-0", "P", "E", 0, {}, "zebra" } });
    EXPECT_TRUE(empty.store.topK(P, e1, QStringLiteral("zebra"), 3, false, 0, false).isEmpty());

    // The active connection is the main database again after every search, also one that fails.
    library.store.topKAllProjects(e1, QStringLiteral("alpha"), 3, false, 0, false);
    EXPECT_EQ(KnowledgeBaseStoreProbe::activeVaultId(library.store), std::nullopt);
    KnowledgeBaseStoreProbe::exec(library.store, QStringLiteral("V"), QStringLiteral("DROP TABLE kb_fts"));
    KnowledgeBaseStoreProbe::exec(library.store, QStringLiteral("V"), QStringLiteral("DROP TABLE kb_chunks"));
    library.store.deleteDocument(QStringLiteral("QA"));
    EXPECT_THROW(library.store.topKAllProjects(e1, QStringLiteral("alpha"), 3, false, 0, false), KBStoreError);
    EXPECT_EQ(KnowledgeBaseStoreProbe::activeVaultId(library.store), std::nullopt);
}

TEST(HybridRetrieval, LockedVaultsAndMissingDocumentsLeaveTheSearch)
{
    Library library;
    library.add(quotaLibrary);
    EXPECT_EQ(library.names(library.store.topK(QStringLiteral("V"), e1, std::nullopt, 3, false, 0, false)), (QStringList { "V1-0" }));
    KnowledgeBaseStoreProbe::closeVault(library.store, QStringLiteral("V"));
    EXPECT_TRUE(library.store.topK(QStringLiteral("V"), e1, QStringLiteral("V1"), 3, false, 0, false).isEmpty());
    EXPECT_EQ(library.names(library.store.topKAllProjects(e1, std::nullopt, 2, false, 0, false)), (QStringList { "R1-0", "Q1-0" }));

    // A document marked missing leaves the next search at once, and comes back when found.
    library.store.setDocumentMissing(QStringLiteral("R1"), Date::fromTimeIntervalSince1970(5));
    EXPECT_EQ(library.names(library.store.topKAllProjects(e1, std::nullopt, 1, false, 0, false)), (QStringList { "Q1-0" }));
    library.store.setDocumentMissing(QStringLiteral("R1"), std::nullopt);
    EXPECT_EQ(library.names(library.store.topKAllProjects(e1, std::nullopt, 1, false, 0, false)), (QStringList { "R1-0" }));
}

// The cache loaded and patched by the store's writes holds what a fresh load reads: no entry for a
// chunk without a vector, none for a vector with a NaN or an infinity.
TEST(HybridRetrieval, APatchedCacheEqualsAFreshLoad)
{
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    Library library;
    library.add({ { "A-0", "P", "A", 0, scored(0.5f) } });
    ASSERT_EQ(library.store.loadedCache()->size(), 1u);
    library.add({ { "B-0", "P", "B", 0, {} }, { "B-1", "P", "B", 1, { 0.5f, nan, 0.0f, 0.0f } }, { "B-2", "P", "B", 2, { inf, 0, 0, 0 } },
                  { "B-3", "P", "B", 3, scored(0.7f) } });
    library.store.setNote(QStringLiteral("B"), P, QStringLiteral("B.pdf"), QStringLiteral("note"), std::vector<float> { nan, 1, 1, 1 });
    auto chunkIds = [](const KBEmbeddingCache& cache) {
        QList<qint64> ids;
        for (const auto& e : cache.entries())
            ids.append(e.chunkId);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const QList<qint64> patched = chunkIds(*library.store.loadedCache());
    KnowledgeBaseStore reopened(library.folder.path());
    EXPECT_EQ(patched, chunkIds(*reopened.loadedCache()));
    EXPECT_EQ(patched, (QList<qint64> { library.id("A-0"), library.id("B-3") }));
    // A blob whose length is no multiple of 4 loses its partial float.
    KnowledgeBaseStoreProbe::exec(library.store, std::nullopt,
                                  QStringLiteral("UPDATE kb_chunks SET embedding = X'0000803F00000040AB' WHERE id = %1").arg(library.id("A-0")));
    KnowledgeBaseStore odd(library.folder.path());
    const auto oddCache = odd.loadedCache();
    ASSERT_EQ(oddCache->size(), 2u);
    EXPECT_EQ(oddCache->entries()[0].dimension, 2u);
    EXPECT_EQ(oddCache->vector(0)[1], 2.0f);
    // A query vector with a NaN compares with nothing: without a text nothing is found.
    EXPECT_TRUE(library.store.topK(P, std::vector<float> { nan, 0, 0, 0 }, std::nullopt, 3, false, 0, false).isEmpty());
}

// The row kernel (four far-apart rows per pass, vector tails, rows left over) and the single dot
// product agree with a plain sum in double precision on every instruction set this machine runs
// (lane counts 1, 4, 8 here; AVX-512's 16 run the same code). Each row's product is the same
// whatever its place in the matrix, bit for bit.
TEST(HybridRetrieval, DenseKernelsMatchADoubleReference)
{
    for (const int64_t target : hwy::SupportedAndGeneratedTargets()) {
        hwy::SetSupportedTargetsForTest(target);
        SCOPED_TRACE(KBVectorMath::targetName());
        for (const std::size_t dimension : { 1u, 7u, 15u, 16u, 31u, 33u, 100u, 768u, 1027u }) {
            for (const std::size_t rows : { 1u, 3u, 4u, 9u, 17u, 50u }) {
                std::vector<float> query(dimension), matrix(dimension * rows), out(rows, -1.0f);
                for (std::size_t i = 0; i < dimension; ++i)
                    query[i] = float((i * 37) % 11) / 5.0f - 1.0f;
                for (std::size_t i = 0; i < matrix.size(); ++i)
                    matrix[i] = float((i * 53) % 17) / 8.0f - 1.0f;
                KBVectorMath::dotRows(query.data(), matrix.data(), dimension, rows, out.data());
                for (std::size_t r = 0; r < rows; ++r) {
                    double expected = 0;
                    double magnitude = 0;
                    for (std::size_t i = 0; i < dimension; ++i) {
                        expected += double(query[i]) * double(matrix[r * dimension + i]);
                        magnitude += std::fabs(double(query[i]) * double(matrix[r * dimension + i]));
                    }
                    EXPECT_NEAR(out[r], expected, 1e-6 * magnitude + 1e-6) << dimension << "x" << rows << " row " << r;
                    EXPECT_EQ(out[r], KBVectorMath::dot(query.data(), matrix.data() + r * dimension, dimension)) << dimension << "x" << rows << " row " << r;
                }
            }
        }
    }
    hwy::SetSupportedTargetsForTest(0);
}

// The primary project's filler walks the dense ranking beyond the places ordered at first.
TEST(HybridRetrieval, FillerWalksBeyondTheFirstOrderedPlaces)
{
    Library library;
    static std::vector<QByteArray> names;
    names.clear();
    for (int i = 0; i < 250; ++i)
        names.push_back("Q" + QByteArray::number(i));
    Chunks chunks;
    for (int i = 0; i < 250; ++i)
        chunks.push_back({ names[std::size_t(i)].constData(), "Q", "QD", i, scored(0.9f - 0.001f * float(i)) });
    chunks.push_back({ "P-a", "P", "PD", 0, scored(0.3f) });
    chunks.push_back({ "P-b", "P", "PD", 1, scored(0.2f) });
    chunks.push_back({ "P-c", "P", "PE", 0, scored(0.1f) });
    library.add(chunks);
    const auto hits = library.store.topKWithParents(P, e1, std::nullopt, 6, false, 0, false);
    EXPECT_EQ(library.names(hits), (QStringList { "Q0", "Q1", "P-a", "P-b", "P-c" }));
    EXPECT_EQ(hits[2].ranking->denseRank, std::nullopt);
}

// numpy reads the 2,000 stored vectors back from the file (little-endian floats), weighs the
// annotation chunks by 1.5 and orders them: its first 200 are the dense ranking's, in order.
TEST(HybridRetrieval, DenseOrderAgreesWithNumpyOnTheStoredVectors)
{
    Library library;
    std::mt19937 rng(29);
    std::normal_distribution<float> normal;
    auto randomVector = [&] {
        std::vector<float> v(96);
        for (float& x : v)
            x = normal(rng);
        return v;
    };
    for (int d = 0; d < 20; ++d) {
        const QString doc = QStringLiteral("N%1").arg(d);
        library.store.addDocument(doc, P, doc + QStringLiteral(".pdf"), KBSourceType::document, 1, QString(), std::nullopt, std::nullopt,
                                  Date::fromTimeIntervalSince1970(d));
        QList<KnowledgeBaseStore::ChunkInput> chunks;
        for (int c = 0; c < 100; ++c)
            chunks.append({ c == 0 ? -3 : c, std::nullopt, QStringLiteral("chunk"), randomVector() });
        library.store.insertChunks(doc, P, chunks, {});
    }
    const std::vector<float> query = randomVector();
    const QList<KBRetrievedChunk> hits = library.store.topK(P, query, std::nullopt, 200, false, 0, false);
    ASSERT_EQ(hits.size(), 200);
    QJsonArray ours;
    for (const KBRetrievedChunk& hit : hits)
        ours.append(hit.chunkId);
    QJsonArray q;
    for (const float x : query)
        q.append(double(x));
    library.store.beimBeenden();
    QM_REQUIRE_PYTHON_MODULE("numpy");
    const auto result = TestEnvironment::runPython(QStringLiteral(R"py(
import json, sys, sqlite3
import numpy as np
job = json.load(sys.stdin)
db = sqlite3.connect("file:" + job["database"] + "?mode=ro", uri=True)
rows = db.execute("SELECT id, seq, embedding FROM kb_chunks ORDER BY id").fetchall()
ids = np.array([r[0] for r in rows])
matrix = np.stack([np.frombuffer(r[2], '<f4') for r in rows])
weights = np.array([1.5 if r[1] == -3 else 1.0 for r in rows])
scores = (matrix @ np.array(job["query"], dtype=np.float32)).astype(np.float64) * weights
order = np.argsort(-scores, kind='stable')[:200]
print(json.dumps({"order": [int(i) for i in ids[order]], "count": len(rows), "dim": int(matrix.shape[1])}))
)py"),
                                                   {}, QJsonDocument(QJsonObject { { QStringLiteral("database"), library.store.mainDatabasePath() },
                                                                                   { QStringLiteral("query"), q } })
                                                           .toJson());
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QJsonObject report = QJsonDocument::fromJson(result.standardOutput).object();
    EXPECT_EQ(report.value(QStringLiteral("count")).toInt(), 2000);
    EXPECT_EQ(report.value(QStringLiteral("dim")).toInt(), 96);
    EXPECT_EQ(report.value(QStringLiteral("order")).toArray(), ours);
}
