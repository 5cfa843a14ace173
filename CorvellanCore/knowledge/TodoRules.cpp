#include "knowledge/TodoRules.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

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
