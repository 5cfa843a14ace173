/*
 * Checks the reminder rules end to end: reading the stored time of day, building reminders from
 * to-dos and from contract deadlines, choosing which to schedule, and turning each into a trigger
 * moment. Dates are built through a Berlin calendar and en_US texts, so expected days and strings
 * don't depend on the machine. The fixtures change the process time zone and default locale and
 * put them back at scope end, so they must outlive every call that relies on them. Medium dates
 * are compared with Babel's output instead of fixed strings.
 */
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"
#include "reminders/Erinnerungen.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The test's own locale, restored afterwards.
class ScopedLocale {
public:
    // m_previous is default-constructed before this body runs, and a default QLocale copies the
    // current default. It therefore holds the old locale, not the one set here.
    explicit ScopedLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// Member order matters: the zone is set before Kalender::current() runs, and destruction in
// reverse restores the locale first, then the zone.
struct Berlin {
    ScopedTimeZone tz { "Europe/Berlin" };
    ScopedLocale locale { "en_US" };
    Kalender k = Kalender::current();
    // Fractions of an hour are allowed: 23.99 gives 86364 seconds, which is 23:59:24.
    Date at(int y, int m, int d, double hours = 0) const { return k.date(y, m, d, hours * 3600).value(); }
};

// The default list "L1" matches the one list the to-do test defines; another id makes a to-do
// whose list can't be found.
KBTodo todo(const char* id, std::optional<Date> due, bool done = false, const char* list = "L1")
{
    KBTodo t;
    t.id = QString::fromLatin1(id);
    t.listId = QString::fromLatin1(list);
    t.projectId = QStringLiteral("P");
    t.title = QStringLiteral("Title ") + t.id;
    t.dueAt = due;
    t.done = done;
    return t;
}

KBDeadline contract(const char* docId, Date end, qint64 noticeDays, std::optional<QString> calendarTitle = std::nullopt)
{
    // The term ends at `end`, and noticeDays count back from there: an end of 20 July with 30 days
    // makes 20 June the last day to send. The start lies 400 days earlier, so the contract is
    // already running.
    KBRecurrence r = KBRecurrence::make(KBRhythm::monthly, 1, end.addingTimeInterval(-400 * 86400.0), end, {}, 20, {}, {}, noticeDays,
                                        KBNoticeTarget::termEnd);
    return KBDeadline { QString::fromLatin1(docId), KBDeadline::Kind::event, end, 0, {}, calendarTitle, r };
}

// Keeps the order of the list, so comparing the result checks sorting as well as membership.
QStringList kennungen(const QList<Erinnerung>& list)
{
    QStringList ids;
    for (const Erinnerung& e : list)
        ids << e.kennung;
    return ids;
}

} // namespace

TEST(Erinnerungen, MinutenReadsAWholeTimeOfDayOrGives540)
{
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("defaults.json")));
    EXPECT_EQ(Erinnerungen::minuten(defaults), 540);
    // The range check applies after the fraction is dropped: 1439.9 becomes 1439 and -0.5 becomes
    // 0, both valid, while 1440.0 falls back. The last row guards against narrowing: 2^40 cut to
    // 32 bits would be 0, a plausible midnight.
    const std::pair<QVariant, qint64> rows[] = {
        { 0, 0 },
        { 1439, 1439 },
        { 1440, 540 },
        { -5, 540 },
        { 600.0, 600 },
        // Anything else is read as a whole number, as a file edited by hand or written by a
        // sibling program gives it: decimals lose their fraction, texts are read as numbers.
        { 600.7, 600 },
        { 1439.9, 1439 },
        { -0.5, 0 },
        { 1440.0, 540 },
        { 1e300, 540 },
        { QStringLiteral("600"), 600 },
        { QStringLiteral(" 615 "), 615 },
        { QStringLiteral("600.7"), 600 },
        { QStringLiteral("2000"), 540 },
        { QStringLiteral("-1"), 540 },
        { QStringLiteral("abc"), 540 },  // no number at all
        { QStringLiteral(""), 540 },
        { true, 540 },                   // a flag is no time of day
        { QVariantList { 600 }, 540 },
        { qint64(1) << 40, 540 },
    };
    for (const auto& [stored, minutes] : rows) {
        ASSERT_TRUE(defaults.setValue(SettingsKeys::erinnerungsMinuten, stored));
        EXPECT_EQ(Erinnerungen::minuten(defaults), minutes) << stored.toString().toStdString();
        // The same value read back from the file by a second reader.
        EXPECT_EQ(Erinnerungen::minuten(UserDefaults(defaults.filePath())), minutes) << stored.toString().toStdString();
    }
}

TEST(Erinnerungen, ToDoRemindersFromTodayOn)
{
    const Berlin b;
    const Date jetzt = b.at(2025, 6, 10, 10);
    const QList<KBTodoList> listen { { QStringLiteral("L1"), QStringLiteral("P"), QStringLiteral("Household"), 0, Date() } };
    // Due times are compared by day, not by moment: todayEarly at 08:00 is kept although it is
    // already 10:00, while yesterday's 23:59:24 is out. The input is not in date order, and the
    // result is expected in input order.
    const QList<KBTodo> aufgaben {
        todo("tomorrow", b.at(2025, 6, 11, 17)),
        todo("yesterday", b.at(2025, 6, 9, 23.99)),
        todo("doneTomorrow", b.at(2025, 6, 11, 8), true),
        todo("undated", std::nullopt),
        todo("todayEarly", b.at(2025, 6, 10, 8)),
        todo("strayList", b.at(2025, 6, 12, 8), false, "gone"),
    };
    const QList<Erinnerung> plain = Erinnerungen::aus(aufgaben, listen, QStringLiteral("Home"), false, jetzt, b.k);
    ASSERT_EQ(kennungen(plain), QStringList({ "erinnerung-aufgabe-tomorrow", "erinnerung-aufgabe-todayEarly",
                                              "erinnerung-aufgabe-strayList" }));
    const Erinnerung& first = plain[0];
    // A due time of 17:00 becomes the start of that day; the hour of the reminder comes in later,
    // through the minutes given to zuPlanen and ausloesung.
    EXPECT_EQ(first, (Erinnerung { "erinnerung-aufgabe-tomorrow", Erinnerung::Art::aufgabe, "Due today", QStringLiteral("Household \u00B7 Home"),
                                   "Title tomorrow", b.at(2025, 6, 11), "P", "tomorrow" }));
    EXPECT_EQ(plain[2].untertitel, QStringLiteral("Home"));
    // aufgaben[5] is strayList: with neither a known list nor a project name, the subtitle is
    // absent rather than an empty string.
    EXPECT_EQ(Erinnerungen::aus({ aufgaben[5] }, listen, QString(), false, jetzt, b.k)[0].untertitel, std::nullopt);
    // A vault's to-do reminder names neither its list nor the vault.
    for (const Erinnerung& e : Erinnerungen::aus(aufgaben, listen, QStringLiteral("Safe"), true, jetzt, b.k))
        EXPECT_EQ(e.untertitel, std::nullopt) << e.kennung.toStdString();

    // Due today at 08:00: built, but at 10:00 its 09:00 has passed.
    const QList<Erinnerung> geplant = Erinnerungen::zuPlanen(plain, 540, jetzt, 60, b.k);
    EXPECT_EQ(kennungen(geplant), QStringList({ "erinnerung-aufgabe-tomorrow", "erinnerung-aufgabe-strayList" }));
    EXPECT_EQ(Erinnerungen::ausloesung(geplant[0], 540, b.k), b.at(2025, 6, 11, 9));
}

TEST(Erinnerungen, CancellationRemindersNameTheFileOutsideAVaultOnly)
{
    const Berlin b;
    const Date jetzt = b.at(2025, 6, 10, 10);
    // QHash has no dependable iteration order, so the fixed order expected below has to come from
    // aus itself: by send-by day, and doc-a before doc-c on the shared day.
    QHash<QString, KBDeadline> fristen;
    fristen.insert("doc-b", contract("doc-b", b.at(2025, 7, 20, 12), 30));    // send by 20 June
    fristen.insert("doc-a", contract("doc-a", b.at(2025, 7, 10, 12), 30));    // send by today
    fristen.insert("doc-c", contract("doc-c", b.at(2025, 7, 10, 12), 30));    // the same day as doc-a
    fristen.insert("doc-late", contract("doc-late", b.at(2025, 7, 9, 12), 30)); // send-by day was yesterday
    // No recurrence means no notice period, hence no reminder.
    fristen.insert("doc-none", KBDeadline { "doc-none", KBDeadline::Kind::reminder, jetzt, 0, {}, {}, {} });
    KBDeadline noWindow = contract("doc-anytime", jetzt, 0);
    // Notice possible at any time leaves no last day to cancel, so this one must not appear
    // either.
    noWindow.recurrence->noticeTarget = KBNoticeTarget::anytime;
    fristen.insert("doc-anytime", noWindow);
    // Only the last suffix is cut from a file name: "Electricity contract.2024.pdf" keeps its
    // ".2024", and "Gym" stays whole.
    const QHash<QString, QString> dateinamen { { "doc-a", "Electricity contract.2024.pdf" }, { "doc-b", "Gym" } };

    const QList<Erinnerung> plain = Erinnerungen::aus(fristen, dateinamen, "P", QStringLiteral("Home"), false, jetzt, b.k);
    ASSERT_EQ(kennungen(plain), QStringList({ "erinnerung-kuendigung-doc-a", "erinnerung-kuendigung-doc-c", "erinnerung-kuendigung-doc-b" }));
    EXPECT_EQ(plain[0], (Erinnerung { "erinnerung-kuendigung-doc-a", Erinnerung::Art::kuendigung, "Last day to cancel",
                                      QStringLiteral("Electricity contract.2024 \u00B7 Home"), "Otherwise it continues until Jul 10, 2025",
                                      b.at(2025, 6, 10), "P", "doc-a" }));
    EXPECT_EQ(plain[1].untertitel, QStringLiteral("doc-c \u00B7 Home"));   // no file name: the document's id
    EXPECT_EQ(plain[2].untertitel, QStringLiteral("Gym \u00B7 Home"));
    EXPECT_EQ(plain[2].tag, b.at(2025, 6, 20));

    // In a vault only the calendar title shows; without one there is no reminder.
    fristen["doc-a"].calendarTitle = QStringLiteral("Power.pdf");
    // This optional holds an empty string, which must count as no title, just like the unset one
    // of doc-b.
    fristen["doc-c"].calendarTitle = QString();
    const QList<Erinnerung> vault = Erinnerungen::aus(fristen, dateinamen, "V", QStringLiteral("Safe"), true, jetzt, b.k);
    ASSERT_EQ(kennungen(vault), QStringList({ "erinnerung-kuendigung-doc-a" }));
    // The calendar title is shown as it stands, keeping ".pdf" and without the vault's name.
    EXPECT_EQ(vault[0].untertitel, QStringLiteral("Power.pdf"));
    EXPECT_EQ(vault[0].projectId, QStringLiteral("V"));
}

TEST(Erinnerungen, SelectionKeepsTheEarliestSixtyOnePerIdentifier)
{
    const Berlin b;
    const Date jetzt = b.at(2025, 1, 1, 12);
    QList<Erinnerung> many;
    // 75 reminders from day 75 back to day 1, plus a later duplicate of the first day's identifier.
    for (int i = 75; i >= 1; --i)
        many.append(Erinnerung { QStringLiteral("erinnerung-aufgabe-%1").arg(i), Erinnerung::Art::aufgabe, "Due today", {}, "x",
                                 b.k.adding(b.at(2025, 1, 1), Kalender::Unit::day, i).value(), "P", QString::number(i) });
    // Put first in the list, so keeping whichever copy is met first would wrongly choose 1 May
    // over 2 January.
    many.prepend(Erinnerung { "erinnerung-aufgabe-1", Erinnerung::Art::aufgabe, "Due today", {}, "later copy",
                              b.at(2025, 5, 1), "P", "1" });
    const QList<Erinnerung> chosen = Erinnerungen::zuPlanen(many, 540, jetzt, 60, b.k);
    ASSERT_EQ(chosen.size(), 60);
    EXPECT_EQ(chosen.first().text, QStringLiteral("x"));   // the earlier of the two copies
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(chosen[i].kennung, QStringLiteral("erinnerung-aufgabe-%1").arg(i + 1));
    EXPECT_TRUE(Erinnerungen::zuPlanen(many, 540, jetzt, 0, b.k).isEmpty());
}

// The time of day is wall-clock time on the reminder's day, also on the days the clocks change.
TEST(Erinnerungen, TriggersAreWallClockTimesOnChangeDays)
{
    const Berlin b;
    const auto on = [&](int y, int m, int d) { return Erinnerung { "erinnerung-aufgabe-x", Erinnerung::Art::aufgabe, "", {}, "", b.at(y, m, d), "P", "x" }; };
    struct Row {
        const char* name;
        Erinnerung e;
        qint64 minutes;
        double utc;   // seconds since 1970
    };
    // Adding the minutes to midnight as elapsed time would fail here: 540 minutes after midnight
    // is 10:00 on the spring change and 08:00 on the autumn change.
    const Row rows[] = {
        { "09:00 on the spring change is 07:00 UTC", on(2025, 3, 30), 540, 1743318000 },
        { "09:00 on the autumn change is 08:00 UTC", on(2025, 10, 26), 540, 1761465600 },
        { "02:30 on the spring change moves to 03:30 CEST", on(2025, 3, 30), 150, 1743298200 },
        { "02:30 on the autumn change is the first pass", on(2025, 10, 26), 150, 1761438600 },
        { "00:00", on(2025, 6, 10), 0, 1749506400 },
    };
    for (const Row& r : rows)
        EXPECT_EQ(Erinnerungen::ausloesung(r.e, r.minutes, b.k).timeIntervalSince1970(), r.utc) << r.name;
}

TEST(Erinnerungen, MediumDatesMatchBabel)
{
    QM_REQUIRE_PYTHON_MODULE("babel");
    const char* const locales[] = { "en_US", "de_DE", "fr_FR", "ja_JP" };
    struct Day {
        int y, m, d;
    };
    const Day days[] = { { 2025, 1, 5 }, { 2024, 2, 29 }, { 2025, 12, 31 }, { 2031, 5, 1 } };
    QJsonArray cases;
    // Locale outside, day inside: the loops below must nest the same way, because `i` walks
    // Babel's flat answer in this order.
    for (const char* locale : locales)
        for (const Day& day : days)
            cases.append(QJsonArray { locale, day.y, day.m, day.d });
    const auto peer = TestEnvironment::runPython(QStringLiteral(R"PY(
import json, sys
from datetime import date
from babel.dates import format_date
print(json.dumps([format_date(date(y, m, d), format='medium', locale=l) for l, y, m, d in json.load(sys.stdin)]))
)PY"), {}, QJsonDocument(cases).toJson());
    ASSERT_TRUE(peer.ok()) << peer.standardError.toStdString();
    const QJsonArray expected = QJsonDocument::fromJson(peer.standardOutput).array();
    // Unreadable output parses to an empty array and stops here, before expected[i++] can run past
    // the end.
    ASSERT_EQ(expected.size(), cases.size());
    // The date is the calendar's: late in the evening in New York is the next day in UTC.
    const ScopedTimeZone tz("America/New_York");
    const Kalender k = Kalender::current();
    int i = 0;
    for (const char* locale : locales) {
        // mittleresDatum takes no locale argument, so the default is switched for each round and
        // restored at its end.
        const ScopedLocale scoped(locale);
        for (const Day& day : days) {
            // 23:30 on 5 January in New York is 04:30 UTC on 6 January, so formatting in UTC would
            // show the wrong day.
            const Date lateEvening = k.date(day.y, day.m, day.d, 23.5 * 3600).value();
            EXPECT_EQ(Erinnerungen::mittleresDatum(lateEvening, k), expected[i++].toString()) << locale;
        }
    }
}
