/*
 * Declares the record content of a to-do list with its conversions; the list's own identifier and
 * its knowledge store's stay out, so materialize takes them as arguments.
 */
#pragma once

#include "foundation/Date.h"
#include "foundation/StrictJson.h"
#include "knowledge/KBTodo.h"

#include <QJsonObject>
#include <QString>

// The content of a "TodoList" record.
struct CloudTodoListPayload {
    // from and fromJson fill these by position.
    QString name;
    qint64 position = 0;
    Date createdAt;

    static CloudTodoListPayload from(const KBTodoList& list);
    KBTodoList materialize(const QString& id, const QString& projectId) const;

    bool operator==(const CloudTodoListPayload&) const = default;

    QJsonObject toJson() const;
    static CloudTodoListPayload fromJson(const StrictJson::Object& object);
};

size_t qHash(const CloudTodoListPayload& payload, size_t seed = 0);
