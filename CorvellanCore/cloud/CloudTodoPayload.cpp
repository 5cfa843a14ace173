/*
 * Carries a to-do between KBTodo, its record content and JSON. The completion fields are copied
 * one by one and not checked against each other, so a done to-do without doneAt passes unchanged.
 * Only tagIds changes form on the way: an empty list is stored as absent.
 */
#include "cloud/CloudTodoPayload.h"

#include "foundation/ValueHash.h"

CloudTodoPayload CloudTodoPayload::from(const KBTodo& t)
{
    // Designated initializers must follow the declaration order, which here puts doneBy before
    // doneChangedAt.
    return CloudTodoPayload {
        .listId = t.listId,
        .title = t.title,
        .note = t.note,
        .dueAt = t.dueAt,
        .done = t.done,
        .doneAt = t.doneAt,
        .doneBy = t.doneBy,
        .doneChangedAt = t.doneChangedAt,
        .assignedTo = t.assignedTo,
        .tagIds = t.tagIds.isEmpty() ? std::nullopt : std::optional<QStringList>(t.tagIds),
        .position = t.position,
        .createdAt = t.createdAt,
        .modifiedAt = t.modifiedAt,
    };
}

KBTodo CloudTodoPayload::materialize(const QString& id, const QString& projectId) const
{
    // The order is now KBTodo's, with doneChangedAt before doneBy; copying the order used in from
    // would not be valid C++.
    return KBTodo {
        .id = id,
        .listId = listId,
        .projectId = projectId,
        .title = title,
        .note = note,
        .dueAt = dueAt,
        .done = done,
        .doneAt = doneAt,
        .doneChangedAt = doneChangedAt,
        .doneBy = doneBy,
        .assignedTo = assignedTo,
        .tagIds = tagIds.value_or(QStringList()),
        .position = position,
        .createdAt = createdAt,
        .modifiedAt = modifiedAt,
    };
}

QJsonObject CloudTodoPayload::toJson() const
{
    return StrictJson::Writer()
        .put("listId", listId)
        .put("title", title)
        .put("note", note)
        .put("dueAt", dueAt)
        .put("done", done)
        .put("doneAt", doneAt)
        .put("doneBy", doneBy)
        .put("doneChangedAt", doneChangedAt)
        .put("assignedTo", assignedTo)
        .put("tagIds", tagIds)
        .put("position", position)
        .put("createdAt", createdAt)
        .put("modifiedAt", modifiedAt)
        .take();
}

CloudTodoPayload CloudTodoPayload::fromJson(const StrictJson::Object& o)
{
    // Positional, so the order must be the struct's: listId and title, or createdAt and
    // modifiedAt, could be swapped without a compile error.
    return CloudTodoPayload {
        o.read<QString>("listId"),
        o.read<QString>("title"),
        o.read<std::optional<QString>>("note"),
        o.read<std::optional<Date>>("dueAt"),
        o.read<bool>("done"),
        o.read<std::optional<Date>>("doneAt"),
        o.read<std::optional<QString>>("doneBy"),
        o.read<std::optional<Date>>("doneChangedAt"),
        o.read<std::optional<QString>>("assignedTo"),
        o.read<std::optional<QStringList>>("tagIds"),
        o.read<qint64>("position"),
        o.read<Date>("createdAt"),
        o.read<Date>("modifiedAt"),
    };
}

size_t qHash(const CloudTodoPayload& p, size_t seed)
{
    // tagIds is hashed as the optional it is, in line with equality, for which an absent list and
    // a present empty one differ. from never produces the latter.
    return ValueHash::combine(seed, p.listId, p.title, p.note, p.dueAt, p.done, p.doneAt, p.doneBy, p.doneChangedAt, p.assignedTo,
                              p.tagIds, p.position, p.createdAt, p.modifiedAt);
}
