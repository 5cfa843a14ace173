/*
 * Converts a to-do list to its record content and back, and the content to JSON and back. The
 * to-dos themselves are not included; each names its list by listId.
 */
#include "cloud/CloudTodoListPayload.h"

#include "foundation/ValueHash.h"

CloudTodoListPayload CloudTodoListPayload::from(const KBTodoList& l)
{
    return CloudTodoListPayload { l.name, l.position, l.createdAt };
}

KBTodoList CloudTodoListPayload::materialize(const QString& id, const QString& projectId) const
{
    return KBTodoList { id, projectId, name, position, createdAt };
}

QJsonObject CloudTodoListPayload::toJson() const
{
    return StrictJson::Writer().put("name", name).put("position", position).put("createdAt", createdAt).take();
}

CloudTodoListPayload CloudTodoListPayload::fromJson(const StrictJson::Object& o)
{
    // The three reads follow the struct's field order, while the JSON is matched by key.
    return CloudTodoListPayload { o.read<QString>("name"), o.read<qint64>("position"), o.read<Date>("createdAt") };
}

size_t qHash(const CloudTodoListPayload& p, size_t seed)
{
    return ValueHash::combine(seed, p.name, p.position, p.createdAt);
}
