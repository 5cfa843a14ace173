#pragma once

#include "foundation/Date.h"
#include "foundation/Kalender.h"
#include "knowledge/KBDeadline.h"
#include "knowledge/KBTodo.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class UserDefaults;

// One reminder: a notification on its day at the user's time of day, for a to-do that falls due
// or for the last day on which a contract can still be cancelled.
struct Erinnerung {
    enum class Art { aufgabe, kuendigung };

    QString kennung;                    // "erinnerung-aufgabe-<to-do id>", "erinnerung-kuendigung-<document id>"
    Art art = Art::aufgabe;
    QString titel;
    std::optional<QString> untertitel;
    QString text;
    Date tag;                           // local 00:00 of the reminder day
    QString projectId;
    QString bezug;                      // the to-do's or the document's id

    bool operator==(const Erinnerung&) const = default;
};

QString rawValue(Erinnerung::Art art);
// Exactly "aufgabe" or "kuendigung".
std::optional<Erinnerung::Art> erinnerungsArtFromRawValue(QStringView raw);

// Reminders built from to-dos and deadlines, their trigger times and the selection to schedule.
// Pure functions of their arguments (apart from the user's locale and string catalogue, which
// the texts and dates read); any thread.
namespace Erinnerungen {

inline constexpr qint64 vorgabeMinuten = 540;
inline constexpr qsizetype hoechstensGeplant = 60;
inline const QString vorsatz = QStringLiteral("erinnerung-");
inline const QString vorsatzAufgabe = QStringLiteral("erinnerung-aufgabe-");
inline const QString vorsatzKuendigung = QStringLiteral("erinnerung-kuendigung-");
// The subtitle's separator: space, middle dot, space.
inline const QString trenner = QStringLiteral(" \u00B7 ");

// The time of day in minutes after midnight ("erinnerungsMinuten"), the stored value read as a
// whole number (600.7 and "600" read 600): 540 when nothing is stored, when the value reads as no
// number (a flag, "abc"), or when it lies outside 0 to 1439.
qint64 minuten(const UserDefaults& defaults);

// A reminder for every open to-do due today or later, in input order. The subtitle names the
// to-do's list and the knowledge store; a vault's reminder has none.
QList<Erinnerung> aus(const QList<KBTodo>& aufgaben, const QList<KBTodoList>& listen, const QString& projektName, bool istTresor,
                      Date jetzt, const Kalender& kalender);
// A reminder for every deadline whose recurrence has a cancellation window with a send-by day of
// today or later, sorted by day (deadlines of one day in ascending document id). Outside a vault
// it names the file (without extension) and the knowledge store; a vault's names only the
// deadline's calendar title, and a deadline without one gets no reminder.
QList<Erinnerung> aus(const QHash<QString, KBDeadline>& fristen, const QHash<QString, QString>& dateinamen, const QString& projectId,
                      const std::optional<QString>& projektName, bool istTresor, Date jetzt, const Kalender& kalender);

// The reminder's day at the time of day as wall-clock time (a skipped time moves forward by the
// gap); the day itself when the calendar cannot form it.
Date ausloesung(const Erinnerung& erinnerung, qint64 minuten, const Kalender& kalender);

// The reminders whose trigger lies after now, by day, the earliest of each identifier, at most
// hoechstens of them.
QList<Erinnerung> zuPlanen(const QList<Erinnerung>& erinnerungen, qint64 minuten, Date jetzt, qsizetype hoechstens,
                           const Kalender& kalender);

// The moment's calendar date as a medium-length date of the user's locale, without a time.
QString mittleresDatum(Date moment, const Kalender& kalender);

} // namespace Erinnerungen
