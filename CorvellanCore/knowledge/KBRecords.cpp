#include "knowledge/KBRecords.h"

bool KBDocument::operator==(const KBDocument& o) const
{
    return id == o.id && filename == o.filename && byteSize == o.byteSize && chunkCount == o.chunkCount
        && folderId == o.folderId && summary == o.summary && sourceURL == o.sourceURL
        && autoAttributes == o.autoAttributes && storedName == o.storedName && docType == o.docType
        && kind == o.kind && pageCount == o.pageCount && extractedFieldsJSON == o.extractedFieldsJSON
        && status == o.status && creatorName == o.creatorName && suggestionDismissed == o.suggestionDismissed
        && belegJSON == o.belegJSON;
}
