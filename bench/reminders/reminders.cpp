// Reminder arithmetic at scale, each beside a peer measured in the same run:
// - charges over 2025–2034 in Europe/Berlin of 10,000 schedules (every rhythm, every 1 to 3,
//   10% self-renewing) begun 2015–2024; goal at least 30 times the charges per second of
//   python3-dateutil's rrule (with chained relativedelta for the renewals), which runs on the
//   first 1,000 of the same schedules (all 10,000 take it about a minute);
// - the cancellation reminders of 10,000 deadlines and their selection (aus(fristen:) and
//   zuPlanen); goal under 20 ms; peer: formatting the 10,000 medium dates alone with ICU and
//   sorting them;
// - parsing a 100,000-character query; goal under 5 ms; peer: one walk over its user-perceived
//   characters with QTextBoundaryFinder.
// Rates come from wall time.
#include "reminders/Erinnerungen.h"
#include "reminders/RecurrenceMath.h"
#include "reminders/SmartQueryParser.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Holds each schedule twice: as the recurrence handed to RecurrenceMath and as the plain local
// numbers it was made from, which go to the Python peer as JSON. Both forms must describe the same
// dates, or the charge counts compared in main() drift apart. `end` has a meaning only where
// renewMonths is set and is zero otherwise.
struct Schedule {
    KBRecurrence recurrence;
    int start[6];   // local y, m, d, h, mi, s
    std::optional<int> renewMonths;
    int end[3];
};

const Kalender& berlin()
{
    // TZ is set before Kalender::current() is called, and the static initialiser runs once, on
    // first use. Take the calendar from here rather than calling current() elsewhere, so that
    // every date is built in the same zone.
    static const Kalender k = [] {
        qputenv("TZ", "Europe/Berlin");
        return Kalender::current();
    }();
    return k;
}

Date rangeStart() { return berlin().date(2025, 1, 1).value(); }
// The range is half-open: the peer script asks for occurrences up to and including this midnight
// and then takes off one that falls exactly on it.
Date rangeEnd() { return berlin().date(2035, 1, 1).value(); }
// The moment the term ends are taken at: a fixed "now" so that both sides see the same terms.
Date termMoment() { return berlin().date(2025, 1, 1).value(); }

const std::vector<Schedule>& schedules()
{
    static const std::vector<Schedule> all = [] {
        std::vector<Schedule> list;
        // The fixed seed gives the same list in every run. An extra draw, or a changed order of
        // draws, alters every schedule after it and so the charge counts.
        QRandomGenerator random(39);
        const KBRhythm rhythms[] = { KBRhythm::daily, KBRhythm::weekly, KBRhythm::monthly, KBRhythm::quarterly, KBRhythm::yearly };
        for (int i = 0; i < 10000; ++i) {
            Schedule s {};
            const int y = 2015 + int(random.bounded(10)), m = 1 + int(random.bounded(12));
            // The day is drawn from the length of the month already chosen, so 29 February comes
            // up only in leap years and no start date is invalid.
            const int d = 1 + int(random.bounded(Kalender::daysInMonth(y, m)));
            const int h = int(random.bounded(24)), mi = int(random.bounded(4)) * 15;
            s.start[0] = y, s.start[1] = m, s.start[2] = d, s.start[3] = h, s.start[4] = mi, s.start[5] = 0;
            const Date start = berlin().date(y, m, d, h * 3600.0 + mi * 60.0).value();
            s.recurrence = KBRecurrence::make(rhythms[i % 5], 1 + int(random.bounded(3)), start, {}, {}, 9.99, QStringLiteral("EUR"), {}, {},
                                              KBNoticeTarget::anytime);
            // Every tenth schedule renews. As 10 is a multiple of the five rhythms, i = 0, 10, 20
            // and so on all fall on rhythms[0], so the renewing schedules are daily ones.
            if (i % 10 == 0) {
                const int ey = y + 1 + int(random.bounded(3));
                // The end keeps the day of the start unless that month is shorter: a start on 29
                // February 2024 with ey = 2025 ends on 28 February 2025.
                s.end[0] = ey, s.end[1] = m, s.end[2] = std::min(d, Kalender::daysInMonth(ey, m));
                s.renewMonths = 12;
                // The end carries the start's time of day; the script likewise builds its end from
                // the start's hour and minute.
                s.recurrence.endDate = berlin().date(s.end[0], s.end[1], s.end[2], h * 3600.0 + mi * 60.0).value();
                s.recurrence.autoRenewMonths = 12;
            }
            list.push_back(s);
        }
        return list;
    }();
    return all;
}

// Zero means that the benchmark has not delivered a rate, for example because a filter left it
// out; main() then prints no comparison.
double oursRate = 0, peerRate = 0;
// Here -1 marks "not run", since 0 would be a possible count.
qint64 oursFirstThousand = -1, peerFirstThousand = -1;

void BM_Charges10000Schedules(benchmark::State& state)
{
    const Date::ScopedNow now(termMoment());
    qint64 charges = 0;
    QElapsedTimer wall;
    qint64 nanoseconds = 0;
    for (auto _ : state) {
        wall.start();
        // Reset in each pass, so that after the loop it holds the charges of one pass, not their
        // sum.
        charges = 0;
        for (const Schedule& s : schedules())
            charges += RecurrenceMath::charges(s.recurrence, rangeStart(), rangeEnd(), berlin()).size();
        nanoseconds += wall.nsecsElapsed();
    }
    // One pass's charges times the passes, over the summed seconds: 1,000,000 charges in 5 passes
    // taking 2 s give 2,500,000 per second.
    oursRate = double(charges) * double(state.iterations()) / (double(nanoseconds) / 1e9);
    // Counted after the timed loop, over the same 1,000 schedules the peer receives, so it does
    // not enter the rate.
    oursFirstThousand = 0;
    for (size_t i = 0; i < 1000; ++i)
        oursFirstThousand += RecurrenceMath::charges(schedules()[i].recurrence, rangeStart(), rangeEnd(), berlin()).size();
    // This kind of counter multiplies by the iterations itself, so it takes the count of a single
    // pass.
    state.counters["charges/s"] = benchmark::Counter(double(charges), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["charges"] = double(charges);
    state.SetLabel("goal >= 30x dateutil's charges/s");
}
BENCHMARK(BM_Charges10000Schedules)->Unit(benchmark::kMillisecond)->UseRealTime();

// For months and years, bymonthday=(day, -1) with bysetpos=1 takes the earlier of the wanted day
// and the month's last day: day 31 gives 30 April, day 15 stays 15. A term that ended before `now`
// is moved on in steps of `renew` months: 10 March 2018 with 12 months takes seven steps to 10
// March 2025, which becomes `until`. A rhythm the script does not name falls into the yearly
// branch.
const char* const dateutilPeer = R"PY(
import json, sys, time
from datetime import datetime
from zoneinfo import ZoneInfo
from dateutil.rrule import rrule, DAILY, WEEKLY, MONTHLY, YEARLY
from dateutil.relativedelta import relativedelta
z = ZoneInfo("Europe/Berlin")
cases = json.load(sys.stdin)
begin = time.perf_counter()
lo, hi, now = datetime(2025, 1, 1, tzinfo=z), datetime(2035, 1, 1, tzinfo=z), datetime(2025, 1, 1, tzinfo=z).timestamp()
total = 0
for c in cases:
    s = datetime(*c["start"], tzinfo=z)
    every, rhythm = c["every"], c["rhythm"]
    until = None
    if "end" in c:
        e = datetime(*c["end"], s.hour, s.minute, tzinfo=z)
        n = 0
        while e.timestamp() < now and n < 400:
            e = e + relativedelta(months=c["renew"])
            n += 1
        until = e
    if rhythm == "daily":
        rule = rrule(DAILY, interval=every, dtstart=s, until=until)
    elif rhythm == "weekly":
        rule = rrule(WEEKLY, interval=every, dtstart=s, until=until)
    elif rhythm in ("monthly", "quarterly"):
        rule = rrule(MONTHLY, interval=every * (3 if rhythm == "quarterly" else 1), dtstart=s,
                     bymonthday=(s.day, -1), bysetpos=1, until=until)
    else:
        rule = rrule(YEARLY, interval=every, dtstart=s, bymonth=s.month, bymonthday=(s.day, -1), bysetpos=1, until=until)
    xs = rule.between(lo, hi, inc=True)
    total += len(xs) - (1 if xs and xs[-1] == hi else 0)
print(json.dumps({"charges": total, "seconds": time.perf_counter() - begin}))
)PY";

void BM_DateutilRrule1000Schedules(benchmark::State& state)
{
    QJsonArray cases;
    for (size_t i = 0; i < 1000; ++i) {
        const Schedule& s = schedules()[i];
        QJsonObject c { { "start", QJsonArray { s.start[0], s.start[1], s.start[2], s.start[3], s.start[4], s.start[5] } },
                        { "every", double(s.recurrence.every) }, { "rhythm", rawValue(s.recurrence.rhythm) } };
        // Both keys are left out for schedules without renewal; the script tests for "end" and
        // otherwise sets no `until`.
        if (s.renewMonths) {
            c.insert("end", QJsonArray { s.end[0], s.end[1], s.end[2] });
            c.insert("renew", *s.renewMonths);
        }
        cases.append(c);
    }
    // The JSON is made before the loop, so its cost is not charged to the peer.
    const QByteArray input = QJsonDocument(cases).toJson(QJsonDocument::Compact);
    double charges = 0;
    QElapsedTimer wall;
    for (auto _ : state) {
        wall.start();
        const auto result = TestEnvironment::runPython(QString::fromUtf8(dateutilPeer), {}, input, 600000);
        if (!result.ok()) {
            // Returning here leaves peerRate and peerFirstThousand at their initial values, so
            // main() prints neither comparison.
            state.SkipWithError(result.standardError.constData());
            return;
        }
        charges = QJsonDocument::fromJson(result.standardOutput).object().value("charges").toDouble();
        // The time covers the whole process: starting Python, its imports, reading the cases and
        // parsing the answer here.
        peerRate = charges / (double(wall.nsecsElapsed()) / 1e9);
    }
    peerFirstThousand = qint64(charges);
    state.counters["charges/s"] = benchmark::Counter(charges, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["charges"] = charges;
    state.SetLabel("peer: python3-dateutil rrule, process wall time");
}
// Real time is essential here, because the work happens in a child process whose CPU time is not
// counted as this one's.
BENCHMARK(BM_DateutilRrule1000Schedules)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

QHash<QString, KBDeadline> tenThousandDeadlines(Date now)
{
    QHash<QString, KBDeadline> fristen;
    QRandomGenerator random(7);
    for (int i = 0; i < 10000; ++i) {
        // Ends lie 20 to 719 days after `now`.
        const Date end = berlin().adding(now, Kalender::Unit::day, 20 + random.bounded(700)).value();
        KBRecurrence r = KBRecurrence::make(KBRhythm::monthly, 1, berlin().adding(end, Kalender::Unit::year, -2).value(), end,
                                            i % 3 == 0 ? std::optional<qint64>(12) : std::nullopt, 20.0, QStringLiteral("EUR"), {},
                                            30 + random.bounded(60), i % 4 == 0 ? KBNoticeTarget::monthEnd : KBNoticeTarget::termEnd);
        // Padding to five digits gives DOC-00042 for i = 42. The ids are distinct, so the hash
        // really holds 10,000 entries.
        const QString id = QStringLiteral("DOC-%1").arg(i, 5, 10, QLatin1Char('0'));
        fristen.insert(id, KBDeadline { id, KBDeadline::Kind::event, end, 0, {}, {}, r });
    }
    return fristen;
}

void BM_CancellationReminders10000(benchmark::State& state)
{
    // Sets the default locale for the whole process, before the loop; the ICU peer names German
    // itself and does not depend on it.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const Date now = berlin().date(2025, 6, 10, 10 * 3600.0).value();
    const auto fristen = tenThousandDeadlines(now);
    QHash<QString, QString> names;
    for (auto it = fristen.begin(); it != fristen.end(); ++it)
        names.insert(it.key(), it.key() + QStringLiteral(" Vertrag.pdf"));
    qsizetype kept = 0;
    for (auto _ : state) {
        const QList<Erinnerung> all = Erinnerungen::aus(fristen, names, "P", QStringLiteral("Haushalt"), false, now, berlin());
        // The selection works on the list just built, so each timed pass covers both steps.
        kept = Erinnerungen::zuPlanen(all, 540, now, 60, berlin()).size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["scheduled"] = double(kept);
    state.SetLabel("goal < 20 ms");
}
BENCHMARK(BM_CancellationReminders10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_MediumDates10000(benchmark::State& state)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium,
                                                                                icu::Locale::forLanguageTag("de", status)));
    // setTimeZone() copies the zone, so ICU keeps ownership of the one getGMT() returns.
    format->setTimeZone(*icu::TimeZone::getGMT());
    for (auto _ : state) {
        QStringList dates;
        dates.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            icu::UnicodeString text;
            // ICU takes milliseconds since 1970: day 20250 plus half a day is 11 June 2025, 12:00
            // GMT, for i = 0. The modulo spreads the dates over 700 days.
            format->format((20250.0 + i % 700) * 86400000.0 + 43200000.0, text);
            // Both sides hold UTF-16, so the buffer can be read as QChar. The length is passed
            // because the buffer need not end in a null, and QString copies it before `text` goes
            // away.
            dates << QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
        }
        // Sorts the strings, not the moments: "10.01.2026" comes before "11.06.2025".
        std::stable_sort(dates.begin(), dates.end());
        benchmark::DoNotOptimize(dates);
    }
    state.SetLabel("peer: 10,000 ICU medium dates and a sort");
}
BENCHMARK(BM_Peer_MediumDates10000)->Unit(benchmark::kMillisecond)->UseRealTime();

const QString& longQuery()
{
    static const QString q = [] {
        const char* const pieces[] = { "rechnung ", "tag:steuer ", "OR ", "(miete -kaution) ", "\"nebenkosten 2024\" ", "#bank ",
                                       "UND ", "vertrag* ", "!mahnung ", "k\u00FCndigung ", "|| ", "e-mail " };
        QString text;
        int i = 0;
        // The modulus must match the number of pieces. One round is 107 characters, so 934 rounds
        // make 99,938, and the remaining 62 are the first five pieces and "#ba": the cut may fall
        // inside a word.
        while (text.size() < 100000)
            text += QString::fromUtf8(pieces[i++ % 12]);
        return text.left(100000);
    }();
    return q;
}

void BM_ParseQuery100000Characters(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(SmartQueryParser::parse(longQuery()));
    state.SetLabel("goal < 5 ms");
}
BENCHMARK(BM_ParseQuery100000Characters)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Peer_GraphemeWalk100000Characters(benchmark::State& state)
{
    for (auto _ : state) {
        // A new finder for each pass, as the walk leaves it at the end of the text.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, longQuery());
        int n = 0;
        // toNextBoundary() returns -1 past the end. The start is not counted, so n is the number
        // of characters; "ü" is a single code point here, which makes it 100,000.
        while (finder.toNextBoundary() >= 0)
            ++n;
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel("peer: QTextBoundaryFinder over the same query");
}
BENCHMARK(BM_Peer_GraphemeWalk100000Characters)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The two rates come from different numbers of schedules, 10,000 and 1,000, and are compared
    // per second: 3,000,000 against 100,000 prints 30.0 times.
    if (oursRate > 0 && peerRate > 0)
        std::printf("charges per second: %.0f here, %.0f python3-dateutil: %.1f times (goal at least 30)\n", oursRate, peerRate,
                    oursRate / peerRate);
    // Equal counts show that both sides computed the same amount of work. A difference appears
    // only in the printed text; the exit status stays 0.
    if (oursFirstThousand >= 0 && peerFirstThousand >= 0)
        std::printf(oursFirstThousand == peerFirstThousand ? "the first 1,000 schedules: %lld charges here and %lld from python3-dateutil\n"
                                                           : "the first 1,000 schedules DIFFER: %lld charges here, %lld from python3-dateutil\n",
                    (long long)oursFirstThousand, (long long)peerFirstThousand);
    return 0;
}
