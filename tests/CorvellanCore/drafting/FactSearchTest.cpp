// Fact suggestions searched in a store through the answering engine's retrieval.
#include "CorvellanCore/retrieval/RetrievalTestSupport.h"
#include "drafting/DraftEngine.h"
#include "support/ScriptedModel.h"
#include "support/TrigramEmbedder.h"

#include <gtest/gtest.h>

namespace {

KBDraftField fact(const QString& id, const QString& name)
{
    return KBDraftField { id, QStringLiteral("D"), 0, name, QString(), KBFieldType::string, false, std::nullopt, std::nullopt };
}

class FactSearch : public ::testing::Test {
protected:
    FactSearch()
    {
        store.createProject(QStringLiteral("P"), QStringLiteral("Home"));
        add(QStringLiteral("lease"), QStringLiteral("Lease contract. Tenant: Anna Meier. The tenant pays the rent."));
        add(QStringLiteral("rent"), QStringLiteral("The monthly rent is 950 EUR."));
        add(QStringLiteral("garden"), QStringLiteral("Garden plants need water."));
    }
    void add(const QString& id, const QString& text)
    {
        store.addDocument(id, QStringLiteral("P"), id + QStringLiteral(".pdf"), KBSourceType::document, 1, TrigramEmbedder::modelId, std::nullopt,
                          std::nullopt, Date::fromTimeIntervalSince1970(1000));
        store.insertChunks(id, QStringLiteral("P"), { { 0, 1, text, TrigramEmbedder::vector(text) } }, {});
    }
    MemoryFolder folder;
    KnowledgeBaseStore store { folder.path() };
};

} // namespace

TEST_F(FactSearch, EachFactIsSearchedInTheStore)
{
    for (const bool embedder : { true, false }) {
        ScriptedModel model;
        if (embedder)
            model.setEmbedder(TrigramEmbedder::hook(), TrigramEmbedder::modelId);
        model.onAny().reply(QStringLiteral("{\"Tenant\": \"Anna Meier\", \"Monthly rent\": \"950 EUR\"}"));
        const QList<DraftEngine::FactSuggestion> suggestions = DraftEngine::suggestFacts(
            { fact(QStringLiteral("F1"), QStringLiteral("Tenant")), fact(QStringLiteral("F2"), QStringLiteral("Monthly rent")) }, QStringLiteral("P"),
            QStringLiteral("Lease"), AppLanguage::en, CancellationToken::none(), store);
        ASSERT_EQ(suggestions.size(), 2) << (embedder ? "embedder" : "keywords");
        EXPECT_EQ(suggestions[0].fieldId, QStringLiteral("F1"));
        EXPECT_EQ(suggestions[0].value, QStringLiteral("Anna Meier"));
        EXPECT_EQ(suggestions[0].sourceDocId, QStringLiteral("lease"));
        EXPECT_EQ(suggestions[1].value, QStringLiteral("950 EUR"));
        // The model read the excerpts the searches found.
        EXPECT_TRUE(model.lastCall().user.contains(QStringLiteral("Tenant: Anna Meier")));
        EXPECT_TRUE(model.lastCall().user.contains(QStringLiteral("The monthly rent is 950 EUR.")));
        if (embedder) {
            QStringList questions;
            for (const ScriptedModel::HookCall& call : model.hookCalls()) {
                EXPECT_EQ(call.kind, KBEmbeddingKind::query);
                questions += call.texts;
            }
            EXPECT_EQ(questions, (QStringList { "Lease Tenant", "Lease Monthly rent" }));
        } else {
            EXPECT_TRUE(model.hookCalls().isEmpty());
        }
    }
}
