#include "retrieval/RAGError.h"

#include "foundation/MessageFormat.h"

RAGError::RAGError(Case c) : m_case(c) {}

const char* RAGError::englishMessage(Case c)
{
    switch (c) {
    case Case::indexStale:
        return MessageFormat::catalogueKey("The document store was indexed with a different embedding model. Please re-index in Settings.");
    case Case::emptyKnowledgeBase:
        return MessageFormat::catalogueKey("This project's document store is empty. Add documents to the project first.");
    case Case::nothingRelevant:
        return MessageFormat::catalogueKey("No excerpt matched the question closely enough – the documents may not cover it. "
                                           "If matches are filtered too strictly, lower the minimum similarity in Settings → Search.");
    case Case::imagesNotSupported:
        return MessageFormat::catalogueKey("The selected AI model cannot process photos. Choose a local model with image recognition "
                                           "or a cloud model in Settings.");
    }
    return "";
}

QString RAGError::description() const
{
    return MessageFormat::localized(englishMessage(m_case));
}

const char* EmbeddingMissingError::englishMessage()
{
    return MessageFormat::catalogueKey("The embedding model returned no vector for the text, so the documents could not be searched.");
}

QString EmbeddingMissingError::description() const
{
    return MessageFormat::localized(englishMessage());
}
