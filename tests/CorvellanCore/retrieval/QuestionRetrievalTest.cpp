// Retrieval of the excerpts for a question: scope, settings, the ranking switch, and the two
// roads (an embedding hook, or keywords alone as the application runs).
#include "CorvellanCore/retrieval/AnsweringTestSupport.h"

#include "foundation/LLMError.h"
#include "knowledge/KBSearchPriority.h"

using namespace Answering;

namespace {

// Runs RAGEngine::retrieve against a small store and checks which chunks come back, in which order
// and under which similarity threshold. The fixture fills the store with four documents in four
// projects, and tests add further documents where they need them. Without an embedder the search
// goes by keywords; a test that sets one on a ScriptedModel sends the question through that hook
// first. Overrides passed to retrieve take precedence over project and user settings. docs reduces
// the hits to their document ids, in the order of the ranking.
QStringList docs(const QList<KBRetrievedChunk>& hits)
{
    QStringList out;
    for (const KBRetrievedChunk& h : hits)
        out.append(h.docId);
    return out;
}

// GoogleTest builds a new fixture object for each test, so the constructor's documents are added
// again every time and a test can put its own on top.
class QuestionRetrieval : public ::testing::Test {
protected:
    QuestionRetrieval()
    {
        // Each of the four texts contains the word "rent", so for a search on that word the
        // project scope, not the wording, decides what is found.
        s.addText(QStringLiteral("P"), QStringLiteral("lease"), QStringLiteral("The monthly rent for the flat is 950 euros."));
        s.addText(QStringLiteral("Q"), QStringLiteral("rules"), QStringLiteral("House rules: the rent is due on the first day."));
        s.addText(QStringLiteral("R"), QStringLiteral("car"), QStringLiteral("Rent a car at the station."));
        s.addText(QStringLiteral("V"), QStringLiteral("vaulted"), QStringLiteral("Sealed rent agreement."));
    }
    Store s;
};

} // namespace

TEST_F(QuestionRetrieval, KeywordsAloneWithoutAnEmbeddingHook)
{
    const RAGEngine::Retrieval project = RAGEngine::retrieve(QStringLiteral("How much is the rent?"), QStringLiteral("P"), 6, std::nullopt, s.store);
    const QStringList found = docs(project.hits);
    // Compared as sets because the order of the two hits is not under test. R and V also hold
    // matching texts and must stay out.
    EXPECT_EQ(QSet<QString>(found.begin(), found.end()), (QSet<QString> { "lease", "rules" }));   // P and its parent Q
    for (const KBRetrievedChunk& h : project.hits)
        EXPECT_TRUE(h.keywordMatch);
    // The threshold is reported even though no vectors were compared; 0.3 applies when neither an
    // override, the project nor the user sets one.
    EXPECT_EQ(project.minSimilarity, 0.3f);

    const RAGEngine::Retrieval all = RAGEngine::retrieve(QStringLiteral("rent"), RAGEngine::allProjectsID, 6, std::nullopt, s.store);
    EXPECT_EQ(all.hits.size(), 4);   // the open vault included
    // An unknown project gives an empty result, not an error. So does a question made of
    // punctuation, which has no terms to search for.
    EXPECT_TRUE(RAGEngine::retrieve(QStringLiteral("rent"), QStringLiteral("NOPE"), 6, std::nullopt, s.store).hits.isEmpty());
    EXPECT_TRUE(RAGEngine::retrieve(QStringLiteral("?!"), QStringLiteral("P"), 6, std::nullopt, s.store).hits.isEmpty());
}

TEST_F(QuestionRetrieval, ExcerptCountIsClamped)
{
    // Together with the car document, R now has 25 chunks that match "rent". That is more than the
    // upper limit, so the 20 below comes from the clamp and not from a lack of matches.
    for (int i = 0; i < 24; ++i)
        s.addText(QStringLiteral("R"), QStringLiteral("bill%1").arg(i), QStringLiteral("Electricity bill number %1 for the rent period.").arg(i));
    // The count is held between 1 and 20, so zero and negative values still return the best hit.
    EXPECT_EQ(RAGEngine::retrieve(QStringLiteral("rent"), QStringLiteral("R"), 0, std::nullopt, s.store).hits.size(), 1);
    EXPECT_EQ(RAGEngine::retrieve(QStringLiteral("rent"), QStringLiteral("R"), -3, std::nullopt, s.store).hits.size(), 1);
    EXPECT_EQ(RAGEngine::retrieve(QStringLiteral("rent"), QStringLiteral("R"), 50, std::nullopt, s.store).hits.size(), 20);
}

// The threshold is looked up in order: the override, the project's own value, the user's setting.
// P therefore gives 0.1 with the override and 0.5 without it, while R has no value of its own and
// falls to the user's 0.2. An override record whose threshold is unset behaves like no record.
TEST_F(QuestionRetrieval, EmbeddingRequestAndThreshold)
{
    ScriptedModel model;
    model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
    s.store.setProjectSearchHint(QStringLiteral("P"), QStringLiteral("Represent the tenant's question"));
    s.store.setProjectMinSimilarity(QStringLiteral("P"), 0.5);
    DefaultsKey user(QStringLiteral("kbMinSimilarity"));
    user.set(0.2);

    RAGEngine::RetrievalOverrides low;
    low.minSimilarity = 0.1f;
    const struct {
        const char* project;
        std::optional<RAGEngine::RetrievalOverrides> overrides;
        float threshold;
        // The search hint belongs to one project. R has none, and a search over all projects does
        // not borrow the one set on P.
        std::optional<QString> instruction;
    } cases[] = {
        { "P", low, 0.1f, QStringLiteral("Represent the tenant's question") },
        { "P", std::nullopt, 0.5f, QStringLiteral("Represent the tenant's question") },
        { "R", RAGEngine::RetrievalOverrides {}, 0.2f, std::nullopt },
        { "all-projects", std::nullopt, 0.2f, std::nullopt },
    };
    for (const auto& c : cases) {
        const QList<ScriptedModel::HookCall> before = model.hookCalls();
        const RAGEngine::Retrieval r = RAGEngine::retrieve(QStringLiteral("monthly rent"), QString::fromLatin1(c.project), 3, c.overrides, s.store);
        EXPECT_EQ(r.minSimilarity, c.threshold) << c.project;
        // One question costs exactly one call to the embedder, even where the search covers
        // several projects.
        ASSERT_EQ(model.hookCalls().size(), before.size() + 1);
        const ScriptedModel::HookCall call = model.hookCalls().last();
        EXPECT_EQ(call.texts, QStringList { QStringLiteral("monthly rent") });
        EXPECT_EQ(call.kind, KBEmbeddingKind::query);
        EXPECT_EQ(call.instruction, c.instruction) << c.project;
        ASSERT_FALSE(r.hits.isEmpty()) << c.project;
        EXPECT_GT(r.hits.first().score, 0.0f);   // dense scores, not keyword ranks alone
    }
    // An invalid QVariant clears the setting, and with no value at any level the threshold is 0.3
    // again.
    user.set(QVariant());
    EXPECT_EQ(RAGEngine::retrieve(QStringLiteral("rent"), QStringLiteral("R"), 3, std::nullopt, s.store).minSimilarity, 0.3f);
}

// A hook that returns no vector and one that returns an empty vector both end in
// EmbeddingMissingError, while an error thrown by the hook passes through with its own type.
// Retrieval does not fall back to keywords, although "rent" would match that way.
TEST_F(QuestionRetrieval, EmbeddingFailuresReachTheCaller)
{
    ScriptedModel model;
    model.setEmbedder([](const QStringList&, KBEmbeddingKind) { return QList<CoreServices::Embedding> {}; }, TrigramEmbedder::modelId);
    EXPECT_THROW(RAGEngine::retrieve(QStringLiteral("rent"), QStringLiteral("P"), 3, std::nullopt, s.store), EmbeddingMissingError);
    model.setEmbedder([](const QStringList&, KBEmbeddingKind) { return QList<CoreServices::Embedding> { {} }; }, TrigramEmbedder::modelId);
    EXPECT_THROW(RAGEngine::retrieve(QStringLiteral("rent"), QStringLiteral("P"), 3, std::nullopt, s.store), EmbeddingMissingError);
    model.setEmbedder([](const QStringList&, KBEmbeddingKind) -> QList<CoreServices::Embedding> { throw LLMError::httpError(503, QStringLiteral("busy")); },
                      TrigramEmbedder::modelId);
    EXPECT_THROW(RAGEngine::retrieve(QStringLiteral("rent"), RAGEngine::allProjectsID, 3, std::nullopt, s.store), LLMError);
}

TEST_F(QuestionRetrieval, NeighboursOnlyByOverride)
{
    // The project's stored width has no effect on retrieve, as the plain search shows: the hit
    // keeps exactly its own text until an override asks for more.
    s.store.setProjectNeighborContextChars(QStringLiteral("R"), 300);
    // The numbers 0, 1 and 2 make the chunks neighbours. Only the middle one contains the search
    // word, so text from the others can reach the hit only through widening.
    s.add(QStringLiteral("R"), QStringLiteral("contract"), QStringLiteral("contract.pdf"),
          { { QStringLiteral("Preamble of the contract between the parties."), 0 },
            { QStringLiteral("Deposit: three monthly payments."), 1 },
            { QStringLiteral("Signatures follow below."), 2 } });
    const RAGEngine::Retrieval plain = RAGEngine::retrieve(QStringLiteral("deposit"), QStringLiteral("R"), 1, std::nullopt, s.store);
    ASSERT_EQ(plain.hits.size(), 1);
    EXPECT_EQ(plain.hits[0].text, QStringLiteral("Deposit: three monthly payments."));
    RAGEngine::RetrievalOverrides wide;
    // The chunk before has 45 characters, so its last 40 still include "the parties."; the chunk
    // after has 24 and fits whole.
    wide.neighborChars = 40;
    const RAGEngine::Retrieval widened = RAGEngine::retrieve(QStringLiteral("deposit"), QStringLiteral("R"), 1, wide, s.store);
    ASSERT_EQ(widened.hits.size(), 1);
    EXPECT_TRUE(widened.hits[0].text.contains(QStringLiteral("the parties."))) << widened.hits[0].text.toStdString();
    EXPECT_TRUE(widened.hits[0].text.contains(QStringLiteral("Signatures")));
}

TEST_F(QuestionRetrieval, RankingSwitchIsBoundAroundEachSearch)
{
    // A content chunk that matches the keyword strongly, and a marked passage (high priority)
    // that matches it less: with priorities on the marked passage climbs above it.
    s.add(QStringLiteral("R"), QStringLiteral("strong"), QStringLiteral("strong.pdf"), { { QStringLiteral("deposit deposit deposit deposit"), 0 } });
    s.add(QStringLiteral("R"), QStringLiteral("marked"), QStringLiteral("marked.pdf"),
          { { QStringLiteral("the deposit is named once among many other words in this passage"), -3 } });
    // value(0) gives a default chunk when there are no hits, so an empty result shows up as a
    // failed comparison and not as an access out of range.
    auto first = [&](const std::optional<RAGEngine::RetrievalOverrides>& o) {
        return RAGEngine::retrieve(QStringLiteral("deposit"), QStringLiteral("R"), 2, o, s.store).hits.value(0).docId;
    };
    RAGEngine::RetrievalOverrides off;
    off.rankingEnabled = false;
    RAGEngine::RetrievalOverrides on;
    on.rankingEnabled = true;
    // Without an override the priorities are on.
    EXPECT_EQ(first(std::nullopt), QStringLiteral("marked"));
    EXPECT_EQ(first(off), QStringLiteral("strong"));
    {
        // A switch the caller bound further out does not reach the search.
        KBSearchPriorities::RankingOverrideScope outer(false);
        // The search binds its own ranking choice and so hides the outer one. If the outer false
        // came through, "strong" would be first, as with off above.
        EXPECT_EQ(first(std::nullopt), QStringLiteral("marked"));
        EXPECT_EQ(first(RAGEngine::RetrievalOverrides {}), QStringLiteral("marked"));
        EXPECT_EQ(first(on), QStringLiteral("marked"));
        // The binding made for a search has to end with it. The last search asked for priorities
        // on, yet the caller's false is in force again.
        EXPECT_EQ(KBSearchPriorities::rankingOverride(), false);   // and is back afterwards
    }
}
