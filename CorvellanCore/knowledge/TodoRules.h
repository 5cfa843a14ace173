#pragma once

#include "knowledge/KBTodo.h"

#include <QList>

// Rules over to-dos.
namespace TodoRules {

// The to-dos in display order (a stable sort; the argument is not changed): open before done;
// done ones by completion time (doneAt, else modifiedAt), latest first; open ones by position,
// then those with a due time before those without, earlier due time first, then by title
// compared case-insensitively in the user's locale.
QList<KBTodo> sorted(const QList<KBTodo>& todos);

} // namespace TodoRules
