#pragma once

#include "foundation/Date.h"
#include "foundation/Kalender.h"
#include "knowledge/KBRecurrence.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// Calendar arithmetic over recurring payments and contracts: charge dates, the next charge, the
// current end of a self-renewing term, the window in which a cancellation still takes effect, and
// sums per currency. Every operation builds its own calendar in the machine's current time zone
// (Kalender::current()) and keeps no state; any thread may call them.
//
// The k-th charge is always the start plus k steps in one addition (31 January monthly: 28/29
// February, 31 March, 30 April …). `every` below 1 counts as 1. Every loop is bounded: 10,000
// candidate charges counted from the last one before the interval, 400 renewals, 400 months.
namespace RecurrenceMath {

struct CancellationWindow {
    Date sendBy;        // last day on which the cancellation must be sent
    Date effectiveOn;   // the day on which it takes effect
    qint64 daysLeft = 0; // calendar days from today to sendBy's day; negative when it passed
    bool operator==(const CancellationWindow&) const = default;
};

struct Totals {
    QMap<QString, double> monthly;
    QMap<QString, double> yearly;
    QMap<QString, double> upcoming;
    qint64 withoutAmount = 0;
    bool operator==(const Totals&) const = default;
};

inline constexpr int candidateLimit = 10000;
inline constexpr int renewalLimit = 400;
inline constexpr int monthLimit = 400;

// The calendar every operation uses.
Kalender calendar();

// The charges from `from` (inclusive) to `to` (exclusive), ascending. The series ends after the
// term current at the moment of the call (laufzeitEnde as of now), a charge on that end still
// counting; a charge not after the one before it (a skipped local day) is left out.
QList<Date> charges(const KBRecurrence& recurrence, Date from, Date to);
// The first charge strictly after the moment, or nothing.
std::optional<Date> nextCharge(const KBRecurrence& recurrence, Date after);
// The end of the term current at asOf: endDate, renewed by autoRenewMonths (each renewal from the
// previous end, so month ends drift) while it lies before asOf. Nothing without an end date.
std::optional<Date> laufzeitEnde(const KBRecurrence& recurrence, Date asOf);
std::optional<CancellationWindow> cancellationWindow(const KBRecurrence& recurrence, Date now);
Totals totals(const QList<KBRecurrence>& recurrences, qint64 upcomingDays, Date now);

// The same operations on a calendar the caller made once for several calls.
QList<Date> charges(const KBRecurrence& recurrence, Date from, Date to, const Kalender& calendar);
std::optional<Date> nextCharge(const KBRecurrence& recurrence, Date after, const Kalender& calendar);
std::optional<Date> laufzeitEnde(const KBRecurrence& recurrence, Date asOf, const Kalender& calendar);
std::optional<CancellationWindow> cancellationWindow(const KBRecurrence& recurrence, Date now, const Kalender& calendar);

} // namespace RecurrenceMath
