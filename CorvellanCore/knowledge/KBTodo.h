#pragma once

#include "foundation/Date.h"

#include <QString>
#include <QStringList>

#include <optional>

// A to-do list of a knowledge store.
struct KBTodoList {
    QString id;
    QString projectId;
    QString name;
    qint64 position = 0;
    Date createdAt;

    bool operator==(const KBTodoList&) const = default;
};

// One to-do. The fields enforce nothing between each other: an open to-do may carry a doneAt.
struct KBTodo {
    QString id;
    QString listId;
    QString projectId;
    QString title;
    std::optional<QString> note;
    std::optional<Date> dueAt;
    bool done = false;
    std::optional<Date> doneAt;
    std::optional<Date> doneChangedAt;
    std::optional<QString> doneBy;
    std::optional<QString> assignedTo;
    QStringList tagIds;
    qint64 position = 0;
    Date createdAt;
    Date modifiedAt;

    bool operator==(const KBTodo&) const = default;
};
