// Retrieval without an embedder: an empty query vector with a query text ranks by the keyword
// lists alone, which is how this application searches (it fills neither embedding hook).
#include "RetrievalTestSupport.h"

#include <cmath>
#include <functional>

using Chunks = std::vector<Library::Chunk>;
using Search = std::function<QList<KBRetrievedChunk>(KnowledgeBaseStore&)>;

namespace {

// No chunk has a vector. BM25 orders P's matches K2, K1-note, K2-ann, K1 (shorter texts first)
// and Q's KQ3, KQ1, KQ2 (more repeats first); the annotation counts 1.5 times.
const Chunks library {
    { "K1", "P", "K1", 0, {}, "zebra crossing street corner" },
    { "K1-note", "P", "K1", -1, {}, "zebra note" },
    { "K2", "P", "K2", 0, {}, "zebra" },
    { "K2-ann", "P", "K2", -3, {}, "zebra marked here" },
    { "K3", "P", "K3", 0, {}, "horse" },
    { "KQ1", "Q", "KQ1", 0, {}, "zebra zebra zebra" },
    { "KQ2", "Q", "KQ2", 0, {}, "zebra zebra" },
    { "KQ3", "Q", "KQ3", 0, {}, "zebra zebra zebra zebra" },
    { "KV", "V", "KV", 0, {}, "zebra" },
};

const QString P = QStringLiteral("P");
const QString zebra = QStringLiteral("zebra");
const std::vector<float> none;

} // namespace

TEST(KeywordOnlyRetrieval, KeywordListsRankAlone)
{
    const float nan = std::nanf("");
    struct Case {
        const char* title;
        Search search;
        QStringList expected;
    } cases[] = {
        { "one project", [](KnowledgeBaseStore& s) { return s.topK(P, none, zebra, 2, false, 0, false); }, { "K2-ann", "K2" } },
        // Companions come from the keyword matches: the annotation brings its document's content
        // chunk, a note its document's content chunk.
        { "companion at k = 1", [](KnowledgeBaseStore& s) { return s.topK(P, none, zebra, 1, false, 0, true); }, { "K2-ann", "+K2" } },
        { "companions at k = 3", [](KnowledgeBaseStore& s) { return s.topK(P, none, zebra, 3, false, 0, true); },
          { "K2-ann", "K2", "K1-note", "+K1" } },
        // With its parent: at most two of Q's six places, the rest filled in P's list order.
        { "parents", [](KnowledgeBaseStore& s) { return s.topKWithParents(P, none, zebra, 6, false, 0, false); },
          { "K2-ann", "K2", "KQ3", "K1-note", "KQ1", "K1" } },
        { "all projects", [](KnowledgeBaseStore& s) { return s.topKAllProjects(none, zebra, 3, false, 0, false); },
          { "K2-ann", "KQ3", "K2" } },
        { "prefix", [](KnowledgeBaseStore& s) { return s.topK(P, none, QStringLiteral("hor"), 3, true, 0, false); }, { "K3" } },
        { "no prefix", [](KnowledgeBaseStore& s) { return s.topK(P, none, QStringLiteral("hor"), 3, false, 0, false); }, {} },
        // A query vector with a NaN counts as none.
        { "NaN vector", [nan](KnowledgeBaseStore& s) { return s.topK(P, std::vector<float> { nan, 1, 1, 1 }, zebra, 2, false, 0, false); },
          { "K2-ann", "K2" } },
        { "no tokens", [](KnowledgeBaseStore& s) { return s.topK(P, none, QStringLiteral("!! ? ."), 3, false, 0, false); }, {} },
        { "no text", [](KnowledgeBaseStore& s) { return s.topK(P, none, std::nullopt, 3, false, 0, false); }, {} },
        // With a query vector the dense road stands: a store without vectors finds nothing.
        { "vector, no cache", [](KnowledgeBaseStore& s) { return s.topK(P, e1, zebra, 3, false, 0, false); }, {} },
    };
    Library chunks;
    chunks.add(library);
    for (const Case& c : cases)
        EXPECT_EQ(chunks.names(c.search(chunks.store)), c.expected) << c.title;
    // A locked vault is left out.
    KnowledgeBaseStoreProbe::closeVault(chunks.store, QStringLiteral("V"));
    EXPECT_EQ(chunks.names(chunks.store.topKAllProjects(none, zebra, 3, false, 0, false)), (QStringList { "K2-ann", "KQ3", "K2" }));
    EXPECT_TRUE(chunks.store.topK(QStringLiteral("V"), none, zebra, 3, false, 0, false).isEmpty());
}

TEST(KeywordOnlyRetrieval, HitsAreKeywordMatchesWithRanksAndNoScore)
{
    Library chunks;
    chunks.add(library);
    const auto hits = chunks.store.topKAllProjects(none, zebra, 3, false, 20, true);
    ASSERT_EQ(chunks.names(hits), (QStringList { "K2-ann", "KQ3", "K2" }));
    for (const KBRetrievedChunk& hit : hits) {
        EXPECT_TRUE(hit.keywordMatch);
        EXPECT_EQ(hit.score, 0.0f);
        EXPECT_EQ(hit.ranking->denseRank, std::nullopt);
        EXPECT_TRUE(hit.ranking->fusedScore.has_value());
        EXPECT_TRUE(hit.projectName.has_value());
    }
    EXPECT_EQ(hits[0].ranking, (KBRankingInfo { -3, std::nullopt, 3, 1.0 / 63, 2, 1.5, false }));
    EXPECT_EQ(hits[1].ranking->keywordRank, 1);
    EXPECT_EQ(*hits[1].projectName, u"Project Q");
    // K2's only other chunk is its annotation (seq -3), no neighbour: widening keeps its text.
    EXPECT_EQ(hits[2].text, u"zebra");
}
