// Recurrence arithmetic against python3-dateutil in the same run: rrule for charge series (month
// steps as bymonthday=(d,-1) with bysetpos=1, so a missing day falls back to the month's last),
// chained relativedelta for renewals, zoneinfo for the zones; instants must be equal exactly.
#include "reminders/RecurrenceMath.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Reads one JSON array of cases from standard input and prints one array with a result per case,
// in the same order. Datetimes step in wall-clock time and are turned into instants by timestamp()
// only for comparing and output. For a series starting on the 30th, bymonthday offers 30 and 31 in
// March and bysetpos picks the 30th; in February only the last day remains. The "steps" branch
// counts months whatever the rhythm, so only monthly cases may set it. The renewal loop gives up
// after 400 terms.
const char* const peerScript = R"PY(
import json, sys
from datetime import datetime
from zoneinfo import ZoneInfo
from dateutil.rrule import rrule, DAILY, WEEKLY, MONTHLY, YEARLY
from dateutil.relativedelta import relativedelta

def at(parts, zone):
    y, m, d, h, mi, s, us = parts
    return datetime(y, m, d, h, mi, s, us, tzinfo=zone)

out = []
for c in json.load(sys.stdin):
    z = ZoneInfo(c["zone"])
    if c["kind"] == "series":
        start, end = at(c["start"], z), at(c["end"], z)
        every = max(1, c["every"])
        rhythm = c["rhythm"]
        if rhythm == "daily":
            rule = rrule(DAILY, interval=every, dtstart=start)
        elif rhythm == "weekly":
            rule = rrule(WEEKLY, interval=every, dtstart=start)
        elif rhythm in ("monthly", "quarterly"):
            rule = rrule(MONTHLY, interval=every * (3 if rhythm == "quarterly" else 1), dtstart=start,
                         bymonthday=(start.day, -1), bysetpos=1)
        else:
            rule = rrule(YEARLY, interval=every, dtstart=start, bymonth=start.month,
                         bymonthday=(start.day, -1), bysetpos=1)
        if c["steps"]:
            # rrule drops microseconds; one relativedelta addition per charge keeps them.
            rule = (start + relativedelta(months=k * every) for k in range(100000))
        times = []
        for t in rule:
            if t.timestamp() >= end.timestamp():
                break
            times.append(t.timestamp())
        out.append({"start": start.timestamp(), "charges": times})
    else:
        end, as_of = at(c["end"], z), at(c["asOf"], z)
        n = 0
        while end.timestamp() < as_of.timestamp() and n < 400:
            end = end + relativedelta(months=c["months"])
            n += 1
        out.append({"start": at(c["end"], z).timestamp(), "end": end.timestamp()})
print(json.dumps(out))
)PY";

// A wall-clock time without a zone, so one table row can be tried in several zones.
struct Local {
    int year, month, day, hour = 0, minute = 0, second = 0, micro = 0;
    // The order must match the unpacking in the script's at().
    QJsonArray json() const { return { year, month, day, hour, minute, second, micro }; }
    double secondsOfDay() const { return hour * 3600 + minute * 60 + second + micro / 1e6; }
};

// Turns the wall-clock time into an instant in the calendar's zone, the counterpart of the
// script's at().
Date at(const Kalender& k, const Local& l) { return k.date(l.year, l.month, l.day, l.secondsOfDay()).value(); }
double unix(Date d) { return d.timeIntervalSince1970(); }

// A bare series without term, renewal, amount or notice days; the tests fill in what they need
// afterwards.
KBRecurrence series(KBRhythm rhythm, qint64 every, Date start)
{
    KBRecurrence r = KBRecurrence::make(rhythm, 1, start, {}, {}, {}, {}, {}, {}, KBNoticeTarget::anytime);
    r.every = every;   // as decoded from JSON: values below 1 stay as stored
    return r;
}

QJsonArray runPeer(const QJsonArray& cases)
{
    // All cases go through a single Python process, so its start-up is paid for once.
    const auto result = TestEnvironment::runPython(QString::fromUtf8(peerScript), {}, QJsonDocument(cases).toJson());
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function must return an
    // array. After a failure the caller's size check stops the test.
    EXPECT_TRUE(result.ok()) << result.standardError.toStdString();
    return QJsonDocument::fromJson(result.standardOutput).array();
}

} // namespace

TEST(RecurrenceMath, ChargesEqualDateutilAcrossZonesAndDaylightSavingChanges)
{
    QM_REQUIRE_PYTHON_MODULE("dateutil");
    // The end is exclusive, as it is for RecurrenceMath::charges().
    struct Series {
        const char* name;
        KBRhythm rhythm;
        qint64 every;
        Local start;
        Local end;
        bool steps = false;   // the peer adds k months with relativedelta instead of using rrule
    };
    // The start days 29, 30 and 31 test the fallback in short months; 2100 is no leap year, so its
    // yearly charge falls on 28 February. 5 January 2025 is a Sunday, so the weekly row meets the
    // clock changes: 02:30 does not exist on 30 March in Berlin or on 9 March in New York, and
    // comes twice in Berlin on 26 October. New York repeats 01:30 on 2 November. The series of
    // every 3 weeks even starts within Berlin's repeated hour.
    const Series rows[] = {
        { "31 January monthly", KBRhythm::monthly, 1, { 2023, 1, 31, 10, 0 }, { 2029, 1, 1 } },
        { "quarterly from 31 August", KBRhythm::quarterly, 1, { 2024, 8, 31, 9, 15 }, { 2030, 1, 1 } },
        { "29 February yearly through 2100", KBRhythm::yearly, 1, { 2024, 2, 29, 12, 0 }, { 2101, 1, 1 } },
        { "weekly 02:30 across both 2025 changes", KBRhythm::weekly, 1, { 2025, 1, 5, 2, 30 }, { 2026, 1, 1 } },
        { "daily 02:30 across both 2025 changes", KBRhythm::daily, 1, { 2025, 1, 1, 2, 30 }, { 2026, 1, 1 } },
        { "daily 01:30 (the hour New York repeats)", KBRhythm::daily, 1, { 2025, 10, 1, 1, 30 }, { 2025, 12, 1 } },
        { "every 2 months from 30 November", KBRhythm::monthly, 2, { 2024, 11, 30, 23, 59, 59 }, { 2027, 1, 1 } },
        { "every 0 counts as 1", KBRhythm::daily, 0, { 2025, 3, 20, 8, 0 }, { 2025, 4, 10 } },
        { "a fraction of a second rides along", KBRhythm::monthly, 1, { 2025, 1, 31, 8, 0, 0, 250000 }, { 2026, 1, 1 }, true },
        { "every 3 weeks", KBRhythm::weekly, 3, { 2021, 10, 31, 2, 0 }, { 2024, 1, 1 } },
    };
    struct Renewal {
        const char* name;
        Local end;
        qint64 months;
        Local asOf;
    };
    // Each renewal is added to the previous end, so a shortened day stays short: 31 January goes
    // to 28 February, 28 March and 28 April, the first end not before 15 April. Counted from the
    // original end it would be 30 April.
    const Renewal renewals[] = {
        { "31 January renewed monthly drifts to the 28th", { 2025, 1, 31, 10, 0 }, 1, { 2025, 4, 15 } },
        { "29 February renewed yearly", { 2016, 2, 29, 0, 0 }, 12, { 2031, 6, 1 } },
        { "31 August renewed every 6 months", { 2019, 8, 31, 2, 30 }, 6, { 2034, 3, 1 } },
        { "an end equal to asOf is not renewed", { 2025, 3, 30, 12, 0 }, 3, { 2025, 3, 30, 12, 0 } },
    };
    // UTC has no clock changes, so a difference there points to the calendar steps and not to
    // daylight saving.
    const char* const zones[] = { "Europe/Berlin", "America/New_York", "UTC" };

    QJsonArray cases;
    // Zones outside, then series, then renewals: the comparison below walks the results with a
    // running index and must use exactly this order.
    for (const char* zone : zones) {
        for (const Series& s : rows)
            cases.append(QJsonObject { { "kind", "series" }, { "zone", zone }, { "rhythm", rawValue(s.rhythm) },
                                       { "every", double(s.every) }, { "start", s.start.json() }, { "end", s.end.json() },
                                       { "steps", s.steps } });
        for (const Renewal& r : renewals)
            cases.append(QJsonObject { { "kind", "renewal" }, { "zone", zone }, { "end", r.end.json() }, { "months", double(r.months) },
                                       { "asOf", r.asOf.json() } });
    }
    const QJsonArray peer = runPeer(cases);
    // A short answer would shift or empty the results, so nothing is compared unless each case has
    // one.
    ASSERT_EQ(peer.size(), cases.size());

    const Date::ScopedNow now(Date(0));   // every term end lies after "now" here
    int index = 0;
    for (const char* zone : zones) {
        // Set before the calendar is taken, because Kalender::current() gets no zone as an
        // argument. The previous zone must not be needed again until this pass of the loop ends.
        const ScopedTimeZone tz(zone);
        const Kalender k = Kalender::current();
        for (const Series& s : rows) {
            const QJsonObject expected = peer[index++].toObject();
            const Date start = at(k, s.start);
            // Compares the start by itself first, so that a differing conversion of local time is
            // not mistaken for a wrong step.
            ASSERT_EQ(unix(start), expected["start"].toDouble()) << zone << ": " << s.name;
            const KBRecurrence r = series(s.rhythm, s.every, start);
            const QList<Date> charges = RecurrenceMath::charges(r, start, at(k, s.end));
            const QJsonArray want = expected["charges"].toArray();
            // The sizes must agree before the loop uses one index for both lists.
            ASSERT_EQ(charges.size(), want.size()) << zone << ": " << s.name;
            for (qsizetype i = 0; i < charges.size(); ++i) {
                ASSERT_EQ(unix(charges[i]), want[i].toDouble()) << zone << ": " << s.name << ", charge " << i;
                // The charge after a charge is the next one, never the charge itself.
                if (i + 1 < charges.size() && i % 7 == 0) {
                    ASSERT_EQ(RecurrenceMath::nextCharge(r, charges[i]), charges[i + 1]) << zone << ": " << s.name;
                }
            }
            // A window in the middle of the series lists the same charges as the whole series.
            if (charges.size() > 10) {
                // charges[5] is the inclusive start and charges[9] the exclusive end, which leaves
                // the four charges 5 to 8. This catches a result that depends on where the window
                // begins.
                const QList<Date> middle = RecurrenceMath::charges(r, charges[5], charges[9]);
                EXPECT_EQ(middle, charges.mid(5, 4)) << zone << ": " << s.name;
            }
        }
        for (const Renewal& renewal : renewals) {
            const QJsonObject expected = peer[index++].toObject();
            // Rhythm and start are the same for each renewal; only the end date, the renewal
            // months and asOf vary.
            KBRecurrence r = series(KBRhythm::monthly, 1, Date(0));
            r.endDate = at(k, renewal.end);
            r.autoRenewMonths = renewal.months;
            ASSERT_EQ(unix(*r.endDate), expected["start"].toDouble()) << zone << ": " << renewal.name;
            EXPECT_EQ(unix(RecurrenceMath::laufzeitEnde(r, at(k, renewal.asOf)).value()), expected["end"].toDouble())
                << zone << ": " << renewal.name;
        }
    }
}

TEST(RecurrenceMath, WorkedExamples)
{
    const ScopedTimeZone tz("Europe/Berlin");
    const Kalender k = Kalender::current();
    const auto day = [&](int y, int m, int d, int h = 0) { return k.date(y, m, d, h * 3600.0).value(); };
    // Pinned at 15:00 while "today" is midnight, so the expectations below show where a time is
    // cut down to its day.
    const Date::ScopedNow now(day(2025, 6, 10, 15));
    const Date today = day(2025, 6, 10);

    // Costs per year and month.
    KBRecurrence quarterly = series(KBRhythm::quarterly, 1, day(2025, 1, 1));
    // Four payments of 30 make 120 a year, and a twelfth of that is 10.
    quarterly.amount = 30;
    EXPECT_EQ(quarterly.yearlyCost(), 120);
    EXPECT_EQ(quarterly.monthlyCost(), 10);
    KBRecurrence biweekly = series(KBRhythm::weekly, 2, day(2025, 1, 1));
    biweekly.amount = 10;
    // A year counts as 365.2425 days here: divided by 14 days that is 26.08875 payments, and times
    // 10 it is 260.8875.
    EXPECT_DOUBLE_EQ(biweekly.paymentsPerYear(), 26.08875);
    EXPECT_DOUBLE_EQ(*biweekly.yearlyCost(), 260.8875);
    // An interval of 0 is treated as 1, which also avoids a division by zero.
    EXPECT_EQ(series(KBRhythm::monthly, 0, today).paymentsPerYear(), 12);

    // Interval bounds: from inclusive, to exclusive, empty when not ascending.
    const KBRecurrence monthly = series(KBRhythm::monthly, 1, day(2025, 1, 31, 9));
    using Dates = QList<Date>;
    struct Interval {
        const char* name;
        Date from, to;
        Dates charges;
    };
    // The series starts on 31 January at 09:00. February falls back to the 28th, yet March is the
    // 31st again, because each charge is reckoned from the start and not from the one before. The
    // first row is empty although a charge falls exactly on its bounds.
    const Interval intervals[] = {
        { "from equal to to", day(2025, 3, 31, 9), day(2025, 3, 31, 9), {} },
        { "from after to", day(2025, 5, 1), day(2025, 4, 1), {} },
        { "start after the interval", day(2024, 1, 1), day(2024, 12, 31), {} },
        { "start inside: the start first", day(2025, 1, 1), day(2025, 3, 1), { day(2025, 1, 31, 9), day(2025, 2, 28, 9) } },
        { "a charge at from counts, one at to does not", day(2025, 3, 31, 9), day(2025, 5, 31, 9),
          { day(2025, 3, 31, 9), day(2025, 4, 30, 9) } },
    };
    for (const Interval& i : intervals)
        EXPECT_EQ(RecurrenceMath::charges(monthly, i.from, i.to), i.charges) << i.name;
    // The moment passed in is excluded, so a charge leads to its successor. A moment before the
    // series gives the start itself.
    EXPECT_EQ(RecurrenceMath::nextCharge(monthly, day(2025, 2, 28, 9)), day(2025, 3, 31, 9));
    EXPECT_EQ(RecurrenceMath::nextCharge(monthly, day(2024, 6, 1)), day(2025, 1, 31, 9));

    // The term: fixed, renewed up to the current term, not renewed at all.
    KBRecurrence fixed = monthly;
    // The end date is inclusive: the charge at the very moment of the end still counts, and after
    // it there is none.
    fixed.endDate = day(2025, 4, 30, 9);
    EXPECT_EQ(RecurrenceMath::charges(fixed, day(2025, 4, 1), day(2026, 1, 1)), Dates { day(2025, 4, 30, 9) });
    EXPECT_EQ(RecurrenceMath::nextCharge(fixed, day(2025, 4, 30, 9)), std::nullopt);
    KBRecurrence renewing = series(KBRhythm::monthly, 1, day(2022, 1, 15));
    renewing.endDate = day(2023, 6, 30);
    // From 30 June 2023 the term moves on by 12 months to 2024 and then 2025, the first end not
    // before the pinned 10 June 2025.
    renewing.autoRenewMonths = 12;
    EXPECT_EQ(RecurrenceMath::laufzeitEnde(renewing, Date::now()), day(2025, 6, 30));
    // The interval reaches into 2027, but the list stops with the current term on 30 June 2025, so
    // 15 July is missing. Later renewals are not assumed.
    EXPECT_EQ(RecurrenceMath::charges(renewing, day(2025, 5, 1), day(2027, 1, 1)), Dates({ day(2025, 5, 15), day(2025, 6, 15) }));
    KBRecurrence notRenewing = renewing;
    notRenewing.autoRenewMonths = 0;
    // With 0 renewal months the term keeps its past end instead of stepping on the spot.
    EXPECT_EQ(RecurrenceMath::laufzeitEnde(notRenewing, Date::now()), day(2023, 6, 30));
    EXPECT_EQ(RecurrenceMath::laufzeitEnde(monthly, Date::now()), std::nullopt);
    KBRecurrence drifting = monthly;
    drifting.endDate = day(2025, 1, 31);
    drifting.autoRenewMonths = 1;
    // The drift to the 28th by hand, without the Python peer.
    EXPECT_EQ(RecurrenceMath::laufzeitEnde(drifting, day(2025, 4, 15)), day(2025, 4, 28));

    // Cancellation windows.
    struct Window {
        const char* name;
        KBNoticeTarget target;
        std::optional<qint64> noticeDays;
        std::optional<Date> endDate;
        std::optional<qint64> renew;
        Date now;
        std::optional<RecurrenceMath::CancellationWindow> window;
    };
    // At 45 days' notice on 1 March, 31 March would have needed notice by 14 February, so the end
    // moves to 30 April with 16 March as the last day, 15 days off. On 30 June at 18:00 the last
    // day still counts, with 0 days left. A missed deadline stays in a fixed term, hence -20. A
    // renewing term moves on although it has not ended yet: 21 May 2025 has passed, so the next
    // chance is 21 May 2026, 345 days away.
    const Window windows[] = {
        { "anytime without notice days", KBNoticeTarget::anytime, {}, {}, {}, Date::now(), {} },
        { "anytime with 0 days", KBNoticeTarget::anytime, 0, {}, {}, Date::now(), {} },
        { "anytime with 30 days", KBNoticeTarget::anytime, 30, {}, {}, Date::now(), { { today, day(2025, 7, 10), 0 } } },
        { "anytime with -5 days", KBNoticeTarget::anytime, -5, {}, {}, Date::now(), { { today, today, 0 } } },
        { "month end, 0 days, on 10 June", KBNoticeTarget::monthEnd, 0, {}, {}, Date::now(),
          { { day(2025, 6, 30), day(2025, 6, 30), 20 } } },
        { "month end, 0 days, on 30 June", KBNoticeTarget::monthEnd, 0, {}, {}, day(2025, 6, 30, 18),
          { { day(2025, 6, 30), day(2025, 6, 30), 0 } } },
        { "month end, 45 days, on 1 March", KBNoticeTarget::monthEnd, 45, {}, {}, day(2025, 3, 1, 8),
          { { day(2025, 3, 16), day(2025, 4, 30), 15 } } },
        { "term end without an end date", KBNoticeTarget::termEnd, {}, {}, {}, Date::now(), { { today, today, 0 } } },
        { "fixed term ending in 10 days, 30 days' notice", KBNoticeTarget::termEnd, 30, day(2025, 6, 20, 12), {}, Date::now(),
          { { day(2025, 5, 21, 12), day(2025, 6, 20, 12), -20 } } },
        { "the same renewing by 12 months", KBNoticeTarget::termEnd, 30, day(2025, 6, 20, 12), 12, Date::now(),
          { { day(2026, 5, 21, 12), day(2026, 6, 20, 12), 345 } } },
    };
    for (const Window& w : windows) {
        // Each row starts from a fresh copy, so no term or notice carries over from the row
        // before.
        KBRecurrence r = monthly;
        r.noticeTarget = w.target;
        r.noticeDays = w.noticeDays;
        r.endDate = w.endDate;
        r.autoRenewMonths = w.renew;
        EXPECT_EQ(RecurrenceMath::cancellationWindow(r, w.now), w.window) << w.name;
    }

    // Totals: without amount only counted, without currency under EUR, no upcoming without days.
    KBRecurrence rent = series(KBRhythm::monthly, 1, day(2025, 6, 1));
    rent.amount = 800;
    KBRecurrence insurance = series(KBRhythm::yearly, 1, day(2025, 6, 20));
    insurance.amount = 120;
    insurance.currency = QStringLiteral("CHF");
    KBRecurrence unknown = series(KBRhythm::weekly, 1, day(2025, 6, 1));
    RecurrenceMath::Totals expected;
    // The insurance of 120 a year adds 10 a month. Currencies are kept apart and never converted
    // into one another.
    expected.monthly = { { "EUR", 800 }, { "CHF", 10 } };
    expected.yearly = { { "EUR", 9600 }, { "CHF", 120 } };
    // The 30 days from 10 June hold the rent of 1 July and the insurance of 20 June, one charge
    // each.
    expected.upcoming = { { "EUR", 800 }, { "CHF", 120 } };
    expected.withoutAmount = 1;
    EXPECT_EQ(RecurrenceMath::totals({ rent, insurance, unknown }, 30, Date::now()), expected);
    // With 0 or negative days only the upcoming sums vanish; the monthly and yearly ones do not
    // depend on the span.
    expected.upcoming.clear();
    EXPECT_EQ(RecurrenceMath::totals({ rent, insurance, unknown }, 0, Date::now()), expected);
    EXPECT_EQ(RecurrenceMath::totals({ rent, insurance, unknown }, -3, Date::now()), expected);
}

// The count of 10,000 candidates starts at the last charge before the interval, so a series begun
// decades ago still lists its charges.
TEST(RecurrenceMath, OldDailySeriesStillReachesTheInterval)
{
    const ScopedTimeZone tz("Europe/Berlin");
    const Kalender k = Kalender::current();
    const Date::ScopedNow now(k.date(2025, 1, 10).value());
    // From 1997 to 1 January 2025 there are 10,227 days, so 10,000 candidates counted from the
    // start would run out in May 2024.
    KBRecurrence daily = series(KBRhythm::daily, 1, k.date(1997, 1, 1, 8 * 3600).value());
    daily.amount = 2;
    const QList<Date> january = RecurrenceMath::charges(daily, k.date(2025, 1, 1).value(), k.date(2025, 2, 1).value());
    ASSERT_EQ(january.size(), 31);
    EXPECT_EQ(january.first(), k.date(2025, 1, 1, 8 * 3600).value());
    // At 09:00 the charge of 08:00 that day is already past, so the next one is tomorrow's.
    EXPECT_EQ(RecurrenceMath::nextCharge(daily, k.date(2025, 1, 10, 9 * 3600).value()), k.date(2025, 1, 11, 8 * 3600).value());
    // Seven days from midnight on 10 January hold the charges of the 10th to the 16th: 7 times 2
    // is 14.
    EXPECT_EQ(RecurrenceMath::totals({ daily }, 7, Date::now()).upcoming, (QMap<QString, double> { { "EUR", 14 } }));
}

// A local day that a zone skips (Samoa at the end of 2011) moves its charge onto the next day's:
// the two fall on one moment, and the list holds it once.
TEST(RecurrenceMath, AChargeNotAfterTheOneBeforeIsLeftOut)
{
    const ScopedTimeZone tz("Pacific/Apia");
    const Kalender k = Kalender::current();
    const auto at = [&](int y, int m, int d) { return k.date(y, m, d, 10 * 3600).value(); };
    // 30 December 2011 does not exist in this zone. Its candidate lands on 31 December at 10:00,
    // the same moment as the next candidate, and only one of them is kept.
    const KBRecurrence daily = series(KBRhythm::daily, 1, at(2011, 12, 28));
    EXPECT_EQ(RecurrenceMath::charges(daily, at(2011, 12, 28), at(2012, 1, 2)),
              QList<Date>({ at(2011, 12, 28), at(2011, 12, 29), at(2011, 12, 31), at(2012, 1, 1) }));
    EXPECT_EQ(RecurrenceMath::nextCharge(daily, at(2011, 12, 29)), at(2011, 12, 31));
}

// Steps whose product leaves 64 bits end the series instead of wrapping (checked in the sanitizer build).
TEST(RecurrenceMath, HugeEveryEndsTheSeries)
{
    const ScopedTimeZone tz("UTC");
    const Date start = Kalender::current().date(2025, 1, 1).value();
    // Two to the power of 62 fits in 64 signed bits, but 7 days or 3 months times that does not.
    const qint64 huge = qint64(1) << 62;
    for (const KBRhythm rhythm : { KBRhythm::daily, KBRhythm::weekly, KBRhythm::monthly, KBRhythm::quarterly, KBRhythm::yearly }) {
        const KBRecurrence r = series(rhythm, huge, start);
        // The start needs no step and so survives as the only charge, whatever the rhythm.
        EXPECT_EQ(RecurrenceMath::charges(r, Date(0), Date(1e11)), QList<Date> { start }) << rawValue(rhythm).toStdString();
        EXPECT_EQ(RecurrenceMath::nextCharge(r, start), std::nullopt) << rawValue(rhythm).toStdString();
        // Asked before the series begins, the start is still found, because no product is needed
        // for it.
        EXPECT_EQ(RecurrenceMath::nextCharge(r, Date(0)), start);
    }
    KBRecurrence renewing = series(KBRhythm::monthly, 1, start);
    renewing.endDate = start;
    renewing.autoRenewMonths = huge;
    // The renewal cannot be added, so the end already reached is returned although it lies before
    // the requested moment.
    EXPECT_EQ(RecurrenceMath::laufzeitEnde(renewing, Date(1e10)), start);
}
