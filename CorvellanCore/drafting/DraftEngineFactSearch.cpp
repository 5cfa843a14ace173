// Fact suggestions searched through the answering engine's retrieval.
#include "drafting/DraftEngine.h"

#include "retrieval/RAGEngine.h"

namespace DraftEngine {

QList<FactSuggestion> suggestFacts(const QList<KBDraftField>& fields, const QString& projectId, const QString& kind, AppLanguage language,
                                   const CancellationToken& cancel, KnowledgeBaseStore& store)
{
    const FactSearch search = [&store](const QString& question, const QString& project, int k, const CancellationToken& token) {
        return RAGEngine::retrieve(question, project, k, std::nullopt, store, token).hits;
    };
    return suggestFacts(fields, projectId, kind, language, search, cancel);
}

} // namespace DraftEngine
