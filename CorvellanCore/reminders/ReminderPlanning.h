#pragma once

#include "foundation/Date.h"

class KnowledgeBaseStore;
class ReminderCenter;
class UserDefaults;

// Plans the reminders of every knowledge store in one call (each planning replaces all pending
// reminders): the open to-dos with a due day and the cancellation deadlines of every project,
// at the time of day the user set. A vault that is locked, or a project whose records cannot be
// read, keeps the reminders pending for it. Blocking: the application calls it off the GUI
// thread after start-up and when the time of day changes.
namespace ReminderPlanning {

// The number of reminders scheduled.
int planAll(KnowledgeBaseStore& store, const UserDefaults& defaults, ReminderCenter& center, Date jetzt);

} // namespace ReminderPlanning
