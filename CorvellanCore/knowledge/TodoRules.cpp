#include "knowledge/TodoRules.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <stdexcept>

QList<KBTodo> TodoRules::sorted(const QList<KBTodo>& todos)
{
    QCollator collator { QLocale() };
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto completion = [](const KBTodo& t) { return t.doneAt.value_or(t.modifiedAt); };
    QList<KBTodo> result = todos;
    std::stable_sort(result.begin(), result.end(), [&](const KBTodo& a, const KBTodo& b) {
        if (a.done != b.done)
            return !a.done;
        if (a.done)
            return completion(a) > completion(b);
        if (a.position != b.position)
            return a.position < b.position;
        if (a.dueAt.has_value() != b.dueAt.has_value())
            return a.dueAt.has_value();
        if (a.dueAt && *a.dueAt != *b.dueAt)
            return *a.dueAt < *b.dueAt;
        return collator.compare(a.title, b.title) < 0;
    });
    return result;
}

bool TodoRules::isOverdue(const KBTodo& todo, Date now, const Kalender& calendar)
{
    if (todo.done || !todo.dueAt)
        return false;
    return calendar.startOfDay(*todo.dueAt) < calendar.startOfDay(now);
}

KBTodo TodoRules::merge(const KBTodo& local, const KBTodo& remote)
{
    if (local.id != remote.id)
        throw std::invalid_argument("TodoRules::merge needs two versions of one to-do");
    const bool remoteIsBase = remote.modifiedAt > local.modifiedAt;
    const KBTodo& base = remoteIsBase ? remote : local;
    const KBTodo& other = remoteIsBase ? local : remote;
    bool otherDoneIsNewer = false;
    if (other.doneChangedAt && !base.doneChangedAt)
        otherDoneIsNewer = true;
    else if (other.doneChangedAt && base.doneChangedAt && *other.doneChangedAt != *base.doneChangedAt)
        otherDoneIsNewer = *other.doneChangedAt > *base.doneChangedAt;
    else if (other.doneChangedAt == base.doneChangedAt)
        otherDoneIsNewer = other.done && !base.done;
    KBTodo merged = base;
    if (otherDoneIsNewer) {
        merged.done = other.done;
        merged.doneAt = other.doneAt;
        merged.doneBy = other.doneBy;
        merged.doneChangedAt = other.doneChangedAt;
    }
    return merged;
}

qsizetype TodoRules::openCount(const QList<KBTodo>& todos)
{
    return std::count_if(todos.begin(), todos.end(), [](const KBTodo& t) { return !t.done; });
}
