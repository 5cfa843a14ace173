#pragma once

#include "foundation/Date.h"
#include "foundation/StrictJson.h"
#include "knowledge/KBTodo.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The content of a "Todo" record: a to-do with the identifier of its list, without its own and
// its knowledge store's. The fields follow KBTodo's except that doneBy comes before
// doneChangedAt. The times of change are those by which two versions of a to-do are merged.
struct CloudTodoPayload {
    QString listId;
    QString title;
    std::optional<QString> note;
    std::optional<Date> dueAt;
    bool done = false;
    std::optional<Date> doneAt;
    std::optional<QString> doneBy;
    std::optional<Date> doneChangedAt;
    std::optional<QString> assignedTo;
    // Present only when the to-do has at least one tag; absent and empty mean the same on the
    // way back.
    std::optional<QStringList> tagIds;
    qint64 position = 0;
    Date createdAt;
    Date modifiedAt;

    static CloudTodoPayload from(const KBTodo& todo);
    KBTodo materialize(const QString& id, const QString& projectId) const;

    bool operator==(const CloudTodoPayload&) const = default;

    QJsonObject toJson() const;
    static CloudTodoPayload fromJson(const StrictJson::Object& object);
};

size_t qHash(const CloudTodoPayload& payload, size_t seed = 0);
