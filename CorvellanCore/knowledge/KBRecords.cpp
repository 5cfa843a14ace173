/*
 * Compares documents by a chosen set of fields and picks the version that follows a deleted one in
 * a single pass over an unsorted list.
 */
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

std::optional<KBDocumentVersion> KBDocumentVersion::successorOnDelete(const KBDocumentVersion& deleted, const QList<KBDocumentVersion>& versions)
{
    const KBDocumentVersion* newestOlder = nullptr;
    const KBDocumentVersion* newest = nullptr;
    for (const KBDocumentVersion& v : versions) {
        if (v.id == deleted.id)
            continue;
        // The strict comparison keeps the first listed version among equal times.
        if (!newest || v.createdAt > newest->createdAt)
            newest = &v;
        if (v.createdAt < deleted.createdAt && (!newestOlder || v.createdAt > newestOlder->createdAt))
            newestOlder = &v;
    }
    // With versions created at times 1, 3 and 5, deleting 3 gives 1; deleting 1 leaves nothing
    // older, so the newest, 5, is taken.
    if (const KBDocumentVersion* successor = newestOlder ? newestOlder : newest)
        return *successor;
    return std::nullopt;
}
