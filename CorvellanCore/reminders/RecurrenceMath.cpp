/*
 * Computes charge dates, term ends, cancellation windows and cost totals of recurring payments.
 * Charge dates are counted from the start date by a step number, and a search finds the step near
 * the wanted moment, so long series need no walk from their beginning. Term ends move forward one
 * renewal at a time and limit the charges as well as the cancellation window. Loops over
 * candidates, renewals and months are bounded by limits. The overloads without a calendar use the
 * current one.
 */
#include "reminders/RecurrenceMath.h"

#include <algorithm>

namespace {

// One step of a series as a calendar unit and a count per step: e days, 7e days, e months,
// 3e months, e years.
struct Step {
    Kalender::Unit unit;
    qint64 factor;   // units per `every`
    qint64 every;
};

Step step(KBRhythm rhythm, qint64 every)
{
    // A count below 1 is read as 1, so each step moves forward and the division by the step size
    // further down can't be by zero.
    const qint64 e = every < 1 ? 1 : every;
    switch (rhythm) {
    case KBRhythm::daily:
        return { Kalender::Unit::day, 1, e };
    case KBRhythm::weekly:
        return { Kalender::Unit::day, 7, e };
    case KBRhythm::monthly:
        return { Kalender::Unit::month, 1, e };
    case KBRhythm::quarterly:
        return { Kalender::Unit::month, 3, e };
    case KBRhythm::yearly:
        break;
    }
    return { Kalender::Unit::year, 1, e };
}

// The k-th candidate: the start plus k steps in one addition. Nothing when k × step overflows
// or the result leaves the calendar's range.
std::optional<Date> candidate(const KBRecurrence& r, const Step& s, qint64 k, const Kalender& calendar)
{
    qint64 units = 0;
    // Quarterly with every = 2 and k = 3 gives 3 × 2 × 3 = 18 months.
    if (__builtin_mul_overflow(k, s.every, &units) || __builtin_mul_overflow(units, s.factor, &units))
        return std::nullopt;
    // Adding from the start, not from the previous candidate, keeps a calendar adjustment in one
    // step from carrying into the next.
    return calendar.adding(r.startDate, s.unit, units);
}

// The largest k whose candidate exists and satisfies `before` (candidates grow with k), or 0.
template <typename Before>
qint64 lastCandidateBefore(const KBRecurrence& r, const Step& s, Before before, const Kalender& calendar, Date bound)
{
    const auto holds = [&](qint64 k) {
        const auto c = candidate(r, s, k, calendar);
        return c && before(*c);
    };
    // With 0 the callers begin at the start date itself, which may or may not lie before the
    // bound.
    if (!holds(1))
        return 0;
    // An estimate from the calendar distance, then a search between a k that holds and one that
    // does not: a few dozen additions even for a daily series begun centuries ago.
    qint64 per = 0;
    if (__builtin_mul_overflow(s.every, s.factor, &per))
        return 0;
    qint64 distance = 0;
    if (s.unit == Kalender::Unit::day) {
        distance = calendar.daysBetween(r.startDate, bound);
    } else {
        const Kalender::Civil a = calendar.civil(r.startDate);
        const Kalender::Civil b = calendar.civil(bound);
        // Days of the month are ignored, so the distance can be off by one; the margin of 2 around
        // the estimate absorbs that.
        distance = (b.year - a.year) * 12 + (b.month - a.month);
        if (s.unit == Kalender::Unit::year)
            distance /= 12;
    }
    // holds(lo) and !holds(hi), narrowed from the estimate outwards.
    const qint64 estimate = std::max<qint64>(1, distance / per);
    qint64 lo = 1;
    qint64 hi = estimate + 2;
    // Raised only if it is known to hold; otherwise lo stays at 1, which was tested above.
    if (estimate - 2 > 1 && holds(estimate - 2))
        lo = estimate - 2;
    // If the estimate was too low, doubling hi finds a step that fails, and each one that held
    // becomes the new lower end.
    while (holds(hi)) {
        lo = hi;
        if (__builtin_mul_overflow(hi, qint64(2), &hi))
            return lo;
    }
    // Halves the gap while lo holds and hi fails. Monthly from 2024-01-20 with bound 2025-03-10:
    // the estimate 14 gives lo 12 and hi 16; 14 (2025-03-20) fails, 13 (2025-02-20) holds, so the
    // result is 13.
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        (holds(mid) ? lo : hi) = mid;
    }
    return lo;
}

std::optional<Date> addDays(const Kalender& calendar, Date d, qint64 n) { return calendar.adding(d, Kalender::Unit::day, n); }

// The last day of the moment's month at 00:00: the first of the month, one month on, one day back.
std::optional<Date> monatsEnde(Date d, const Kalender& calendar)
{
    // 2024-02-10 goes to 2024-02-01, then 2024-03-01, then 2024-02-29, so no month length is
    // needed here.
    const Kalender::Civil c = calendar.civil(d);
    const auto first = calendar.date(c.year, c.month, 1, 0);
    if (!first)
        return std::nullopt;
    const auto next = calendar.adding(*first, Kalender::Unit::month, 1);
    if (!next)
        return std::nullopt;
    return addDays(calendar, *next, -1);
}

} // namespace

Kalender RecurrenceMath::calendar() { return Kalender::current(); }

std::optional<Date> RecurrenceMath::laufzeitEnde(const KBRecurrence& r, Date asOf, const Kalender& calendar)
{
    if (!r.endDate)
        return std::nullopt;
    // Without renewal the stored end stands, even when it is already past.
    if (!r.autoRenewMonths || *r.autoRenewMonths < 1)
        return r.endDate;
    Date end = *r.endDate;
    // An end equal to asOf is not renewed. An end of 2023-06-15 renewing by 12 months, asked on
    // 2025-01-10, becomes 2024-06-15 and then 2025-06-15. If the calendar fails or the limit is
    // reached, the last end formed is returned.
    for (int i = 0; i < renewalLimit && end < asOf; ++i) {
        const auto next = calendar.adding(end, Kalender::Unit::month, *r.autoRenewMonths);
        if (!next)
            break;
        end = *next;
    }
    return end;
}

QList<Date> RecurrenceMath::charges(const KBRecurrence& r, Date from, Date to, const Kalender& calendar)
{
    QList<Date> result;
    if (!(from < to))
        return result;
    const Step s = step(r.rhythm, r.every);
    // The term end as of the moment of the call, once for the whole list.
    const std::optional<Date> termEnd = laufzeitEnde(r, Date::now(), calendar);
    // The last step before the range, or 0; starting there means that no charge inside the range
    // is missed.
    const qint64 first = lastCandidateBefore(r, s, [&](Date c) { return c < from; }, calendar, from);
    for (qint64 i = 0; i < candidateLimit; ++i) {
        const auto c = candidate(r, s, first + i, calendar);
        // The term end is inclusive and the range end exclusive: a charge exactly on the term end
        // counts, one exactly at `to` does not.
        if (!c || (termEnd && *c > *termEnd) || *c >= to)
            break;
        // Passes over the candidate before the range and keeps the list strictly ascending,
        // without duplicates.
        if (*c >= from && (result.isEmpty() || *c > result.last()))
            result.append(*c);
    }
    return result;
}

std::optional<Date> RecurrenceMath::nextCharge(const KBRecurrence& r, Date after, const Kalender& calendar)
{
    const Step s = step(r.rhythm, r.every);
    const std::optional<Date> termEnd = laufzeitEnde(r, Date::now(), calendar);
    // Uses <= where charges uses <, because a charge exactly at `after` is not the next one.
    const qint64 first = lastCandidateBefore(r, s, [&](Date c) { return c <= after; }, calendar, after);
    for (qint64 i = 0; i < candidateLimit; ++i) {
        const auto c = candidate(r, s, first + i, calendar);
        if (!c || (termEnd && *c > *termEnd))
            return std::nullopt;
        if (*c > after)
            return c;
    }
    return std::nullopt;
}

std::optional<RecurrenceMath::CancellationWindow> RecurrenceMath::cancellationWindow(const KBRecurrence& r, Date now,
                                                                                     const Kalender& calendar)
{
    // A contract that can be cancelled at any time without notice has no last day to watch.
    if (r.noticeTarget == KBNoticeTarget::anytime && (!r.noticeDays || *r.noticeDays == 0))
        return std::nullopt;
    const Date today = calendar.startOfDay(now);
    const qint64 n = r.noticeDays && *r.noticeDays > 0 ? *r.noticeDays : 0;
    // Notice sent today takes effect n days later, with 0 days left to wait; if the addition
    // fails, it takes effect today.
    const auto anytime = [&] { return CancellationWindow { today, addDays(calendar, today, n).value_or(today), 0 }; };

    switch (r.noticeTarget) {
    case KBNoticeTarget::anytime:
        return anytime();
    case KBNoticeTarget::monthEnd: {
        // Looks for the first month end whose notice day is not past. With 30 days' notice on
        // 2025-01-20, January's would be 2025-01-01, too late; February's is 2025-01-29, so the
        // window ends on 2025-02-28 with 9 days left.
        Date m = today;
        for (int i = 0; i < monthLimit; ++i) {
            const auto e = monatsEnde(m, calendar);
            if (!e)
                return std::nullopt;
            const auto sendBy = addDays(calendar, *e, -n);
            if (!sendBy)
                return std::nullopt;
            if (*sendBy >= today)
                return CancellationWindow { *sendBy, *e, calendar.daysBetween(today, calendar.startOfDay(*sendBy)) };
            const auto next = calendar.adding(m, Kalender::Unit::month, 1);
            if (!next)
                return std::nullopt;
            m = *next;
        }
        return std::nullopt;
    }
    case KBNoticeTarget::termEnd:
        break;
    }
    const auto end = laufzeitEnde(r, now, calendar);
    // Without an end date there is no term to wait for, so notice counts from today.
    if (!end)
        return anytime();
    Date effectiveOn = *end;
    const auto first = addDays(calendar, *end, -n);
    if (!first)
        return std::nullopt;
    Date sendBy = *first;
    // The term end is not past, but its notice day may be. An end of 2025-06-30 with 90 days'
    // notice means 2025-04-01; on 2025-05-10 that is gone, so a 12-month renewal gives 2026-06-30
    // and 2026-04-01. Without renewal the past day stays, and Erinnerungen::aus skips it.
    if (r.autoRenewMonths && *r.autoRenewMonths >= 1)
        for (int i = 0; i < renewalLimit && sendBy < today; ++i) {
            const auto next = calendar.adding(effectiveOn, Kalender::Unit::month, *r.autoRenewMonths);
            if (!next)
                break;
            const auto nextSendBy = addDays(calendar, *next, -n);
            if (!nextSendBy)
                break;
            // Both change together and only once both dates exist, so a failed addition leaves a
            // matching pair.
            sendBy = *nextSendBy;
            effectiveOn = *next;
        }
    return CancellationWindow { sendBy, effectiveOn, calendar.daysBetween(today, calendar.startOfDay(sendBy)) };
}

QList<Date> RecurrenceMath::charges(const KBRecurrence& r, Date from, Date to) { return charges(r, from, to, calendar()); }

std::optional<Date> RecurrenceMath::nextCharge(const KBRecurrence& r, Date after) { return nextCharge(r, after, calendar()); }

std::optional<Date> RecurrenceMath::laufzeitEnde(const KBRecurrence& r, Date asOf) { return laufzeitEnde(r, asOf, calendar()); }

std::optional<RecurrenceMath::CancellationWindow> RecurrenceMath::cancellationWindow(const KBRecurrence& r, Date now)
{
    return cancellationWindow(r, now, calendar());
}

RecurrenceMath::Totals RecurrenceMath::totals(const QList<KBRecurrence>& recurrences, qint64 upcomingDays, Date now)
{
    const Kalender kalender = calendar();
    // If the horizon can't be formed it equals now, and the empty range yields no upcoming
    // charges.
    const Date horizon = addDays(kalender, now, upcomingDays).value_or(now);
    Totals totals;
    for (const KBRecurrence& r : recurrences) {
        if (!r.amount) {
            ++totals.withoutAmount;
            continue;
        }
        // Sums are kept per currency and never converted; a payment without a currency counts as
        // EUR.
        const QString key = r.currency && !r.currency->isEmpty() ? *r.currency : QStringLiteral("EUR");
        const double yearly = *r.amount * r.paymentsPerYear();
        totals.yearly[key] += yearly;
        // An even share, not the actual charges: 120 a year shows as 10 a month, even if paid at
        // once.
        totals.monthly[key] += yearly / 12.0;
        const qsizetype count = charges(r, now, horizon, kalender).size();
        // Three charges of 20 before the horizon add 60; a currency with none gets no entry.
        if (count > 0)
            totals.upcoming[key] += *r.amount * double(count);
    }
    return totals;
}
