/*
 * Copies a field definition into its record content and back, and maps that content to and from
 * JSON. The two identifiers are not carried, so the way back takes them from the caller.
 */
#include "cloud/CloudFieldDefPayload.h"

#include "foundation/ValueHash.h"

CloudFieldDefPayload CloudFieldDefPayload::from(const KBFieldDef& d)
{
    return CloudFieldDefPayload { d.name, rawValue(d.type), d.position };
}

KBFieldDef CloudFieldDefPayload::materialize(const QString& id, const QString& projectId) const
{
    // A type text of "xyz" that matches no KBFieldType becomes a string field; passing the result
    // through from again then writes string's raw text, so the unknown text is lost.
    return KBFieldDef { id, projectId, name, kbFieldTypeFromRawValue(type).value_or(KBFieldType::string), position };
}

QJsonObject CloudFieldDefPayload::toJson() const
{
    return StrictJson::Writer().put("name", name).put("type", type).put("position", position).take();
}

CloudFieldDefPayload CloudFieldDefPayload::fromJson(const StrictJson::Object& o)
{
    return CloudFieldDefPayload { o.read<QString>("name"), o.read<QString>("type"), o.read<qint64>("position") };
}

size_t qHash(const CloudFieldDefPayload& p, size_t seed)
{
    return ValueHash::combine(seed, p.name, p.type, p.position);
}
