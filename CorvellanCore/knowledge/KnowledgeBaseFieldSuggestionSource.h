#pragma once

#include "fields/FieldSuggestions.h"

class KnowledgeBaseStore;

// The knowledge base as the field-name suggestions read it: a project's drafts (newest first) and
// the fields of one draft (from whichever database holds it). Store errors pass through; the
// suggestions then leave that source out.
class KnowledgeBaseFieldSuggestionSource : public FieldSuggestionSource {
public:
    explicit KnowledgeBaseFieldSuggestionSource(KnowledgeBaseStore& store) : m_store(store) {}

    QList<Draft> listDrafts(const QString& projectId) override;
    QList<DraftField> listDraftFields(const QString& draftId) override;

private:
    KnowledgeBaseStore& m_store;
};
