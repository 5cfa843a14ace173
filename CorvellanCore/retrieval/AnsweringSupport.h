#pragma once

// Steps that retrieval, answering and reply drafting share; not part of the engine's interface.

#include "retrieval/RAGEngine.h"
#include "retrieval/RAGError.h"

#include <chrono>

namespace RAGEngine::Support {

// The project with that id; nothing when there is none or the lookup fails.
std::optional<KBProject> projectOrNone(KnowledgeBaseStore& store, const QString& projectId);

// The query vector of a text through the embedding hook (kind query, the project's search hint
// as instruction). Throws EmbeddingMissingError when the hook returns no vector or an empty one.
std::vector<float> embedQuery(const CoreServices::EmbedHandler& embed, const QString& text, const std::optional<QString>& instruction,
                              const CancellationToken& cancel);

// The embedding model named by the host, or the empty text when it names none (the keyword-only
// road, where no embedding hook is set).
QString embeddingModelOrEmpty();

// After a keyword-only search found nothing: the store is empty only when none of the searched
// projects (all of them when `projects` is absent) holds a document.
RAGError nothingFound(KnowledgeBaseStore& store, const std::optional<QStringList>& projects);

// Seconds between two moments of the steady clock.
inline double secondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}
// Seconds as whole milliseconds, the fraction dropped.
inline qint64 milliseconds(double seconds)
{
    return qint64(seconds * 1000.0);
}

// The text with its first `limit` characters kept and "…" appended when it is longer.
QString clipped(const QString& text, qint64 limit);

} // namespace RAGEngine::Support
