#pragma once

#include "foundation/Kalender.h"
#include "knowledge/KBTodo.h"

#include <QList>

// Rules over to-dos.
namespace TodoRules {

// The to-dos in display order (a stable sort; the argument is not changed): open before done;
// done ones by completion time (doneAt, else modifiedAt), latest first; open ones by position,
// then those with a due time before those without, earlier due time first, then by title
// compared case-insensitively in the user's locale.
QList<KBTodo> sorted(const QList<KBTodo>& todos);

// An open to-do whose due day (in the calendar's zone) lies before today's; a to-do due today is
// not overdue at any time of today.
bool isOverdue(const KBTodo& todo, Date now, const Kalender& calendar);

// Two versions of one to-do: the content travels with the later modifiedAt, the done state with
// the later doneChangedAt (done wins over open without change times or at equal ones). Throws
// std::invalid_argument for two different ids.
KBTodo merge(const KBTodo& local, const KBTodo& remote);

// The number of to-dos that are not done.
qsizetype openCount(const QList<KBTodo>& todos);

} // namespace TodoRules
