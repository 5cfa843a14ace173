#pragma once

#include "foundation/Kalender.h"
#include "reminders/Erinnerungen.h"

class ReminderCenter;
struct ReminderRequest;

// Replaces the scheduled reminders with a new set. Calls are serialized (one at a time, in the
// order they come); each removes every pending request whose identifier begins with
// "erinnerung-", of whatever knowledge store, then schedules at most 60 of the given reminders,
// those with the earliest days. Blocking (file and bus work): not for the GUI thread.
namespace Erinnerungsplaner {

// The number of requests added; never fails.
int plane(const QList<Erinnerung>& erinnerungen, qint64 minuten, Date jetzt, const Kalender& kalender, ReminderCenter& center);

// The pending request as the reminder it was made from; nothing for a request of no reminder.
std::optional<Erinnerung> ausAnfrage(const ReminderRequest& request, const Kalender& kalender);

} // namespace Erinnerungsplaner
