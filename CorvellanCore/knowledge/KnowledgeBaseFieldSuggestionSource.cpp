#include "knowledge/KnowledgeBaseFieldSuggestionSource.h"

#include "knowledge/KBDocTemplate.h"
#include "knowledge/KnowledgeBaseStore.h"

QList<FieldSuggestionSource::Draft> KnowledgeBaseFieldSuggestionSource::listDrafts(const QString& projectId)
{
    QList<Draft> drafts;
    for (const KBDraft& draft : m_store.listDrafts(projectId))
        drafts.append(Draft { draft.id, draft.kind });
    return drafts;
}

QList<FieldSuggestionSource::DraftField> KnowledgeBaseFieldSuggestionSource::listDraftFields(const QString& draftId)
{
    QList<DraftField> fields;
    for (const KBDraftField& field : m_store.listDraftFields(draftId))
        fields.append(DraftField { field.name, field.type, field.order });
    return fields;
}
