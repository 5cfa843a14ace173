// Retrieval of the excerpts for a text, outside the answering engine.
#include "retrieval/AnsweringSupport.h"

#include "knowledge/KBSearchPriority.h"

#include <algorithm>

namespace RAGEngine {

Retrieval retrieve(const QString& question, const QString& projectId, int k, const std::optional<RetrievalOverrides>& overrides,
                   KnowledgeBaseStore& store, const CancellationToken& cancel)
{
    const bool allProjects = projectId == allProjectsID;
    const std::optional<KBProject> project = allProjects ? std::nullopt : Support::projectOrNone(store, projectId);

    // Without an embedding hook the store ranks by keywords alone (an empty query vector).
    std::vector<float> queryEmbedding;
    if (const auto embed = CoreServices::embedHandler.get())
        queryEmbedding = Support::embedQuery(*embed, question, project ? project->searchHint : std::nullopt, cancel);
    cancel.throwIfCancelled();

    Retrieval result;
    if (overrides && overrides->minSimilarity)
        result.minSimilarity = *overrides->minSimilarity;
    else if (project && project->minSimilarity)
        result.minSimilarity = float(*project->minSimilarity);
    else
        result.minSimilarity = minSimilarity();
    const int neighborChars = overrides && overrides->neighborChars ? *overrides->neighborChars : 0;
    const int count = std::clamp(k, 1, 20);
    const std::optional<bool> companions = overrides ? overrides->companions : std::nullopt;

    // Bound always, so that a switch the caller bound further out does not reach this search.
    KBSearchPriorities::RankingOverrideScope ranking(overrides ? overrides->rankingEnabled : std::nullopt);
    if (allProjects) {
        result.hits = store.retrieve(std::nullopt, std::nullopt, queryEmbedding, question, count, false, neighborChars, companions);
    } else {
        const QStringList scope = store.searchScope(projectId);
        result.hits = store.retrieve(scope, projectId, queryEmbedding, question, count, false, neighborChars, companions);
    }
    return result;
}

} // namespace RAGEngine
