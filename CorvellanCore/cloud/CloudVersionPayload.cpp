/*
 * Maps the content of a document version to JSON and back; the version's identifier is in neither,
 * as the record's name holds it.
 */
#include "cloud/CloudVersionPayload.h"

QJsonObject CloudVersionPayload::toJson() const
{
    return StrictJson::Writer()
        .put("docId", docId)
        .put("createdAt", createdAt)
        .put("byteSize", byteSize)
        .put("contentHash", contentHash)
        .put("comment", comment)
        .put("storedExt", storedExt)
        .put("isActive", isActive)
        .take();
}

CloudVersionPayload CloudVersionPayload::fromJson(const StrictJson::Object& o)
{
    // contentHash, comment and storedExt are three optional strings in a row, so only their order
    // here keeps them apart.
    return CloudVersionPayload {
        o.read<QString>("docId"),
        o.read<Date>("createdAt"),
        o.read<qint64>("byteSize"),
        o.read<std::optional<QString>>("contentHash"),
        o.read<std::optional<QString>>("comment"),
        o.read<std::optional<QString>>("storedExt"),
        o.read<std::optional<bool>>("isActive"),
    };
}
