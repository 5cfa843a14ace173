/*
 * Swaps the pending reminder requests of a ReminderCenter for a fresh selection, and reads a
 * pending request back as a reminder. Kind, project and reference travel in the request's
 * userInfo, so the way back needs neither the to-dos nor the deadlines.
 */
#include "reminders/Erinnerungsplaner.h"

#include "platform/ReminderCenter.h"

#include <mutex>

namespace {
// One mutex for the whole process, so calls with different centers wait for each other too.
std::mutex& planMutex()
{
    static std::mutex mutex;
    return mutex;
}
} // namespace

int Erinnerungsplaner::plane(const QList<Erinnerung>& erinnerungen, qint64 minuten, Date jetzt, const Kalender& kalender,
                             ReminderCenter& center)
{
    // Held until the return: another call can't remove requests between this one's removal and its
    // additions.
    std::lock_guard serial(planMutex());
    QStringList alte;
    for (const ReminderRequest& r : center.pendingRequests())
        if (r.identifier.startsWith(Erinnerungen::vorsatz))
            alte << r.identifier;
    // Happens before the selection, so an empty one still clears the old reminders.
    center.removePendingRequests(alte);

    const QList<Erinnerung> auswahl = Erinnerungen::zuPlanen(erinnerungen, minuten, jetzt, Erinnerungen::hoechstensGeplant, kalender);
    int hinzugefuegt = 0;
    // Permission is requested only when something is to be scheduled; a refusal leaves the old
    // requests removed and gives 0.
    if (!auswahl.isEmpty() && center.requestAuthorization()) {
        for (const Erinnerung& e : auswahl) {
            ReminderRequest request;
            request.identifier = e.kennung;
            request.title = e.titel;
            request.subtitle = e.untertitel;
            request.body = e.text;
            request.threadIdentifier = rawValue(e.art);
            request.userInfo = { { QStringLiteral("art"), rawValue(e.art) },
                                 { QStringLiteral("projectId"), e.projectId },
                                 { QStringLiteral("bezug"), e.bezug } };
            request.trigger = ReminderCenter::trigger(Erinnerungen::ausloesung(e, minuten, kalender), kalender);
            if (center.add(request))
                ++hinzugefuegt;
        }
    }
    center.scheduleDelivery();
    return hinzugefuegt;
}

std::optional<Erinnerung> Erinnerungsplaner::ausAnfrage(const ReminderRequest& request, const Kalender& kalender)
{
    const auto art = erinnerungsArtFromRawValue(request.userInfo.value(QStringLiteral("art")));
    // Only the trigger's date is used, since a reminder's day is local midnight.
    const auto tag = kalender.date(request.trigger.year, request.trigger.month, request.trigger.day, 0);
    if (!art || !tag || !request.identifier.startsWith(Erinnerungen::vorsatz))
        return std::nullopt;
    return Erinnerung { request.identifier, *art, request.title, request.subtitle, request.body, *tag,
                        request.userInfo.value(QStringLiteral("projectId")), request.userInfo.value(QStringLiteral("bezug")) };
}
