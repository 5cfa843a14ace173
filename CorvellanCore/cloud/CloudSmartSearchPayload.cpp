/*
 * Carries a saved smart search between KBSmartSearch, its record content and JSON. The query
 * passes through as plain text and is not parsed or checked on the way.
 */
#include "cloud/CloudSmartSearchPayload.h"

#include "foundation/ValueHash.h"

CloudSmartSearchPayload CloudSmartSearchPayload::from(const KBSmartSearch& s)
{
    return CloudSmartSearchPayload { s.name, s.query, s.createdAt, s.colorHex };
}

KBSmartSearch CloudSmartSearchPayload::materialize(const QString& id, const QString& projectId) const
{
    // Only the identifiers come from the caller; the creation time is the recorded one, not the
    // time of rebuilding.
    return KBSmartSearch { id, projectId, name, query, createdAt, colorHex };
}

QJsonObject CloudSmartSearchPayload::toJson() const
{
    return StrictJson::Writer().put("name", name).put("query", query).put("createdAt", createdAt).put("colorHex", colorHex).take();
}

CloudSmartSearchPayload CloudSmartSearchPayload::fromJson(const StrictJson::Object& o)
{
    return CloudSmartSearchPayload {
        o.read<QString>("name"),
        o.read<QString>("query"),
        o.read<Date>("createdAt"),
        o.read<std::optional<QString>>("colorHex"),
    };
}

size_t qHash(const CloudSmartSearchPayload& p, size_t seed)
{
    // Covers each field that equality compares, as hashed containers need.
    return ValueHash::combine(seed, p.name, p.query, p.createdAt, p.colorHex);
}
