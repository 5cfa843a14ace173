/*
 * Turns failures and empty cases of the store and the embedding hook into plain results or a
 * specific RAGError. The functions keep no state of their own and do not call one another.
 */
#include "retrieval/AnsweringSupport.h"

#include "foundation/Text.h"
#include "retrieval/RAGError.h"

namespace RAGEngine::Support {

std::optional<KBProject> projectOrNone(KnowledgeBaseStore& store, const QString& projectId)
{
    // Only store errors become nothing; any other exception still reaches the caller.
    try {
        return store.project(projectId);
    } catch (const KBStoreError&) {
        return std::nullopt;
    }
}

std::vector<float> embedQuery(const CoreServices::EmbedHandler& embed, const QString& text, const std::optional<QString>& instruction,
                              const CancellationToken& cancel)
{
    const QList<CoreServices::Embedding> vectors = embed(QStringList { text }, KBEmbeddingKind::query, instruction, cancel);
    if (vectors.isEmpty() || vectors.first().isEmpty())
        throw EmbeddingMissingError();
    return std::vector<float>(vectors.first().begin(), vectors.first().end());
}

QString embeddingModelOrEmpty()
{
    const auto hook = CoreServices::embeddingModelId.get();
    return hook ? (*hook)() : QString();
}

RAGError nothingFound(KnowledgeBaseStore& store, const std::optional<QStringList>& projects)
{
    bool hasDocuments = false;
    if (!projects) {
        hasDocuments = store.anyProjectHasContent();
    } else {
        // An empty project list checks nothing and so ends as an empty knowledge base.
        for (const QString& id : *projects)
            if (store.projectHasContent(id)) {
                hasDocuments = true;
                break;
            }
    }
    return hasDocuments ? RAGError::nothingRelevant() : RAGError::emptyKnowledgeBase();
}

QString clipped(const QString& text, qint64 limit)
{
    if (Unicode::graphemeCount(text) <= limit)
        return text;
    // Length is counted in graphemes, so a character made of several code points is not split. A
    // limit of 0 or less leaves "…" alone.
    return Unicode::graphemePrefix(text, qsizetype(std::max<qint64>(0, limit))) + QStringLiteral("…");
}

} // namespace RAGEngine::Support
