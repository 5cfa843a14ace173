/*
 * Maps a document's content to a JSON object and back, one key per member. Both functions must
 * name the same keys, so a new member needs an entry in each.
 */
#include "cloud/CloudDocumentPayload.h"

QJsonObject CloudDocumentPayload::toJson() const
{
    // Optional members are handed over as they are, without a default put in their place here, so
    // an absent note is not turned into an empty text at this point.
    return StrictJson::Writer()
        .put("filename", filename)
        .put("type", type)
        .put("kind", kind)
        .put("pageCount", pageCount)
        .put("byteSize", byteSize)
        .put("status", status)
        .put("extractedText", extractedText)
        .put("pageTexts", pageTexts)
        .put("contentHash", contentHash)
        .put("tagIds", tagIds)
        .put("note", note)
        .put("deadline", deadline)
        .put("creatorName", creatorName)
        .put("sourceURL", sourceURL)
        .put("folderId", folderId)
        .put("summary", summary)
        .put("autoAttributes", autoAttributes)
        .put("fieldValues", fieldValues)
        .put("fileRevision", fileRevision)
        .put("activeVersionId", activeVersionId)
        .put("rows", rows)
        .put("beleg", beleg)
        .take();
}

CloudDocumentPayload CloudDocumentPayload::fromJson(const StrictJson::Object& o)
{
    // The initializers follow the declaration order of the members, not the key names. pageCount
    // and byteSize are both qint64: exchanged, they would compile, and a file of 3 pages and 5000
    // bytes would read as 5000 pages and 3 bytes. The same holds for the run of optional texts
    // from creatorName to summary.
    return CloudDocumentPayload {
        o.read<QString>("filename"),
        o.read<QString>("type"),
        o.read<std::optional<QString>>("kind"),
        o.read<qint64>("pageCount"),
        o.read<qint64>("byteSize"),
        o.read<QString>("status"),
        o.read<QString>("extractedText"),
        o.read<std::optional<QStringList>>("pageTexts"),
        o.read<std::optional<QString>>("contentHash"),
        o.read<QStringList>("tagIds"),
        o.read<std::optional<QString>>("note"),
        o.read<std::optional<CloudDeadlinePayload>>("deadline"),
        o.read<std::optional<QString>>("creatorName"),
        o.read<std::optional<QString>>("sourceURL"),
        o.read<std::optional<QString>>("folderId"),
        o.read<std::optional<QString>>("summary"),
        o.read<std::optional<QList<QStringList>>>("autoAttributes"),
        o.read<std::optional<QMap<QString, QString>>>("fieldValues"),
        o.read<std::optional<qint64>>("fileRevision"),
        o.read<std::optional<QString>>("activeVersionId"),
        o.read<std::optional<QList<KBDocumentRow>>>("rows"),
        o.read<std::optional<QString>>("beleg"),
    };
}
