#include "content/demo/DemoBuild.h"
#include "content/demo/DemoWorte.h"

#include "support/QtPrinters.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include "DemoTestSupport.h"

#include <gtest/gtest.h>

using namespace DemoTest;
using DemoContent::Dates;
using DemoContent::Fristen;

namespace {

// The 32 moments for now = 31 March 2026, 09:15 local time: the same local values in every zone,
// since every rule counts in the local calendar.
const std::pair<Date Dates::*, const char*> expectedMoments[] = {
    { &Dates::schoolTest, "2026-04-18 09:15" },        { &Dates::schoolReply, "2026-04-06 09:15" },
    { &Dates::tournament, "2026-05-03 09:15" },        { &Dates::tournamentDeadline, "2026-04-12 09:15" },
    { &Dates::camp, "2026-05-22 09:15" },              { &Dates::campDeadline, "2026-04-09 09:15" },
    { &Dates::accidentStart, "2024-05-01 12:00" },     { &Dates::accidentDue, "2026-04-26 09:15" },
    { &Dates::reportCard, "2026-07-04 12:00" },        { &Dates::contentsStart, "2024-09-01 00:00" },
    { &Dates::contentsEnd, "2026-09-01 00:00" },       { &Dates::fridgeBought, "2024-07-31 09:15" },
    { &Dates::fridgeWarranty, "2029-07-31 09:15" },    { &Dates::washerBought, "2024-11-30 09:15" },
    { &Dates::washerWarranty, "2026-11-30 09:15" },    { &Dates::utilityDue, "2026-04-17 09:15" },
    { &Dates::powerEnd, "2027-12-31 12:00" },          { &Dates::leaseStart, "2023-04-01 12:00" },
    { &Dates::depositPaid, "2023-03-20 12:00" },       { &Dates::rentIndex, "2026-04-01 12:00" },
    { &Dates::floorPlan, "2023-02-14 12:00" },         { &Dates::quoteValid, "2026-04-24 09:15" },
    { &Dates::orderConfirmed, "2026-03-22 09:15" },    { &Dates::delivered, "2026-03-27 09:15" },
    { &Dates::invoiceDue, "2026-04-21 09:15" },        { &Dates::supplierDue, "2026-04-11 09:15" },
    { &Dates::supplierDiscount, "2026-04-04 09:15" },  { &Dates::maintenanceEnd, "2026-08-31 00:00" },
    { &Dates::maintenanceCancelBy, "2026-05-31 00:00" }, { &Dates::taxAssessment, "2026-03-19 09:15" },
    { &Dates::taxDue, "2026-04-30 09:15" },            { &Dates::quoteRevised, "2026-03-29 09:15" },
};

struct ExpectedDeadline {
    DemoDeadline Fristen::*member;
    const char* date;
    bool isReminder;
    qint64 leadDays;
};

// The fourteen deadlines for the same now; the four payments are checked on their own.
const ExpectedDeadline expectedDeadlines[] = {
    { &Fristen::tournament, "2026-04-12 09:15", false, 2 }, { &Fristen::camp, "2026-04-09 09:15", false, 2 },
    { &Fristen::accident, "2026-04-26 09:15", false, 7 },   { &Fristen::fridge, "2029-07-31 09:15", true, 30 },
    { &Fristen::washer, "2026-11-30 09:15", true, 30 },     { &Fristen::contents, "2026-09-01 00:00", false, 100 },
    { &Fristen::utility, "2026-04-17 09:15", false, 3 },    { &Fristen::power, "2027-11-30 12:00", true, 14 },
    { &Fristen::lease, "2026-04-01 00:00", false, 0 },      { &Fristen::quote, "2026-04-24 09:15", false, 3 },
    { &Fristen::invoice, "2026-04-21 09:15", false, 0 },    { &Fristen::supplier, "2026-04-11 09:15", false, 2 },
    { &Fristen::maintenance, "2026-05-31 00:00", true, 14 }, { &Fristen::tax, "2026-04-30 09:15", false, 5 },
};

std::string paymentText(const std::optional<DemoPayment>& payment)
{
    if (!payment)
        return "none";
    const DemoPayment& p = *payment;
    auto opt = [](const std::optional<Date>& d) { return d ? local(*d) : QStringLiteral("-"); };
    return QStringLiteral("%1 from %2, %3 %4 since %5, term %6, renew %7, notice %8 to %9")
        .arg(rawValue(p.rhythm), local(p.firstPayment), QString::number(p.amount), p.currency, opt(p.amountSince), opt(p.termEnd),
             p.autoRenewMonths ? QString::number(*p.autoRenewMonths) : QStringLiteral("-"),
             p.noticeDays ? QString::number(*p.noticeDays) : QStringLiteral("-"), rawValue(p.noticeTarget))
        .toStdString();
}

} // namespace

// The same local moment under zones with and without daylight saving, a half-hour shift (Lord
// Howe, whose clocks go back on 5 April) and one east of the date line (Apia).
class DemoDatesInZone : public testing::TestWithParam<const char*> {};

TEST_P(DemoDatesInZone, MomentsAndDeadlinesOfTheEndOfMarch)
{
    const ScopedTimeZone zone(GetParam());
    const Date now = at(2026, 3, 31, 9, 15);
    const Dates dates(now);
    EXPECT_EQ(dates.year, 2026);
    for (const auto& [member, expected] : expectedMoments)
        EXPECT_EQ(local(dates.*member), QLatin1String(expected)) << expected;

    const Fristen fristen(dates, now);
    for (const ExpectedDeadline& e : expectedDeadlines) {
        const DemoDeadline& d = fristen.*(e.member);
        EXPECT_EQ(local(d.date), QLatin1String(e.date)) << e.date;
        EXPECT_EQ(d.isReminder, e.isReminder) << e.date;
        EXPECT_EQ(d.leadDays, e.leadDays) << e.date;
        const bool paid = e.member == &Fristen::accident || e.member == &Fristen::contents || e.member == &Fristen::lease
            || e.member == &Fristen::maintenance;
        EXPECT_EQ(d.payment.has_value(), paid) << e.date;
    }
    EXPECT_EQ(paymentText(fristen.accident.payment), "yearly from 2025-04-26 09:15, 214.8 EUR since -, term 2026-04-26 09:15, renew 12, notice 30 to termEnd");
    EXPECT_EQ(paymentText(fristen.contents.payment), "yearly from 2024-09-01 00:00, 148.2 EUR since -, term 2026-09-01 00:00, renew 12, notice 90 to termEnd");
    // The rent index of 1 April at noon lies after now: the old rent since the start of the lease.
    EXPECT_EQ(paymentText(fristen.lease.payment), "monthly from 2023-04-01 12:00, 945 EUR since 2023-04-01 12:00, term -, renew -, notice 90 to monthEnd");
    // 31 May to 31 August: 92 days.
    EXPECT_EQ(paymentText(fristen.maintenance.payment), "monthly from 2024-08-31 09:15, 340 EUR since -, term 2026-08-31 00:00, renew 12, notice 92 to termEnd");
    // The accident and contents deadlines fall on their payment's term end.
    EXPECT_EQ(fristen.accident.date, *fristen.accident.payment->termEnd);
    EXPECT_EQ(fristen.contents.date, *fristen.contents.payment->termEnd);
}

INSTANTIATE_TEST_SUITE_P(DemoDates, DemoDatesInZone,
                         testing::Values("Europe/Berlin", "America/New_York", "Asia/Tokyo", "Australia/Lord_Howe", "Pacific/Apia"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(DemoDates, CalendarEdges)
{
    const ScopedTimeZone zone("Europe/Berlin");
    // Days keep the local time across the change to summer time: 18 days are 431 hours here.
    const Date spring = at(2026, 3, 20, 10, 0);
    const Dates fromSpring(spring);
    EXPECT_EQ(local(fromSpring.schoolTest), QStringLiteral("2026-04-07 10:00"));
    EXPECT_EQ(fromSpring.schoolTest.timeIntervalSince(spring), 431 * 3600.0);

    // The members at noon depend on the local year alone.
    const Dates early(at(2026, 6, 10, 0, 5));
    const Dates late(at(2026, 6, 10, 23, 55));
    const Dates other(at(2026, 11, 2, 14, 0));
    for (Date Dates::*member : { &Dates::accidentStart, &Dates::reportCard, &Dates::powerEnd, &Dates::leaseStart, &Dates::depositPaid,
                                 &Dates::rentIndex, &Dates::floorPlan }) {
        EXPECT_EQ(early.*member, late.*member);
        EXPECT_EQ(early.*member, other.*member);
    }

    // endOfMonth: 00:00 of the month's last day, across leap years, December and the last day.
    const std::pair<Date, const char*> ends[] = {
        { at(2024, 2, 10, 15, 0), "2024-02-29 00:00" }, { at(2026, 2, 1, 0, 0), "2026-02-28 00:00" },
        { at(2026, 12, 5, 8, 0), "2026-12-31 00:00" },  { at(2026, 4, 30, 23, 59), "2026-04-30 00:00" },
        { at(2026, 3, 31, 0, 0), "2026-03-31 00:00" },  { at(2100, 2, 14, 12, 0), "2100-02-28 00:00" },
    };
    for (const auto& [moment, expected] : ends)
        EXPECT_EQ(local(DemoContent::endOfMonth(moment)), QLatin1String(expected)) << expected;

    // The year is the local one: 23:30 on New Year's Eve in New York is already 2027 in UTC.
    {
        const ScopedTimeZone newYork("America/New_York");
        EXPECT_EQ(Dates(at(2026, 12, 31, 23, 30)).year, 2026);
    }
    // A day Samoa skipped (30 December 2011): days counted from the 29th still land on the 31st.
    {
        const ScopedTimeZone apia("Pacific/Apia");
        const Dates samoa(at(2011, 12, 29, 9, 0));
        EXPECT_EQ(local(samoa.campDeadline), QStringLiteral("2012-01-07 09:00"));
        EXPECT_EQ(local(samoa.orderConfirmed), QStringLiteral("2011-12-20 09:00"));
    }
}

// The formatter writes the local day under a zone given by a POSIX TZ rule as under its name,
// also where GMT has another day (half past midnight) and in summer time.
TEST(DemoDates, FormatterWritesTheLocalDayUnderAPosixZoneRule)
{
    struct Row {
        const char* zone;
        int year, month, day, hour, minute;
        const char* locale;
        const char* pattern;   // none: the long style
        const char16_t* expected;
    };
    const Row rows[] = {
        { "JST-9", 2026, 11, 30, 0, 30, "de_DE", "dd.MM.yyyy", u"30.11.2026" },
        { "Asia/Tokyo", 2026, 11, 30, 0, 30, "de_DE", "dd.MM.yyyy", u"30.11.2026" },
        { "JST-9", 2026, 11, 30, 8, 59, "en_US", nullptr, u"November 30, 2026" },
        { "CET-1CEST,M3.5.0,M10.5.0/3", 2026, 3, 6, 0, 30, "de_DE", "dd.MM.yyyy", u"06.03.2026" },
        { "CET-1CEST,M3.5.0,M10.5.0/3", 2026, 7, 1, 1, 30, "de_DE", nullptr, u"1. Juli 2026" },
        { "CET-1CEST,M3.5.0,M10.5.0/3", 2026, 3, 29, 3, 0, "en_US", "MMM d, yyyy HH:mm", u"Mar 29, 2026 03:00" },
        { "Europe/Berlin", 2026, 3, 6, 0, 30, "de_DE", "dd.MM.yyyy", u"06.03.2026" },
    };
    for (const Row& r : rows) {
        const ScopedTimeZone zone(r.zone);
        const DemoContent::DateFormatter formatter = DemoContent::formatter(
            QLatin1String(r.locale), r.pattern ? std::optional<QString>(QLatin1String(r.pattern)) : std::nullopt,
            DemoContent::DateStyle::longStyle);
        EXPECT_EQ(formatter.text(at(r.year, r.month, r.day, r.hour, r.minute)), QString::fromUtf16(r.expected)) << r.zone;
    }
}

TEST(DemoFristen, EdgeCases)
{
    const ScopedTimeZone zone("Europe/Berlin");
    // The lease deadline is the first of the next month at 00:00, also from the first at 00:00.
    for (const auto& [now, expected] : { std::pair { at(2026, 12, 15, 10, 0), "2027-01-01 00:00" },
                                         std::pair { at(2026, 5, 1, 0, 0), "2026-06-01 00:00" } }) {
        EXPECT_EQ(local(Fristen(Dates(now), now).lease.date), QLatin1String(expected));
    }

    // The rent index reached (equal counts) or one second ahead.
    {
        const Date now = at(2026, 4, 1, 12, 0);
        const Fristen raised(Dates(now), now);
        EXPECT_EQ(raised.lease.payment->amount, 977);
        EXPECT_EQ(raised.lease.payment->amountSince, Dates(now).rentIndex);
        const Date before = now.addingTimeInterval(-1);
        const Fristen notYet(Dates(before), before);
        EXPECT_EQ(notYet.lease.payment->amount, 945);
        EXPECT_EQ(notYet.lease.payment->amountSince, Dates(before).leaseStart);
    }

    // 19 months before 31 January 2026 is 30 June 2024, at now's time of day.
    {
        const Date now = at(2026, 1, 31, 16, 40);
        EXPECT_EQ(local(Fristen(Dates(now), now).maintenance.payment->firstPayment), QStringLiteral("2024-06-30 16:40"));
    }

    const Date now = at(2026, 3, 31, 9, 15);
    Dates dates(now);
    // A power end on 31 March: its reminder on the last day of February, at the same time.
    dates.powerEnd = at(2027, 3, 31, 12, 0);
    EXPECT_EQ(local(Fristen(dates, now).power.date), QStringLiteral("2027-02-28 12:00"));
    // The accident payment a year before a 29 February: the 28th.
    dates.accidentDue = at(2028, 2, 29, 9, 15);
    EXPECT_EQ(local(Fristen(dates, now).accident.payment->firstPayment), QStringLiteral("2027-02-28 09:15"));
    // The notice counts whole days: exactly 90, and one hour less gives 89 (across no change of
    // the clocks, and across the one in October).
    for (const auto& [cancelBy, end] : { std::pair { at(2026, 5, 1), at(2026, 7, 30) }, std::pair { at(2026, 9, 1), at(2026, 11, 30) } }) {
        dates.maintenanceCancelBy = cancelBy;
        dates.maintenanceEnd = end;
        EXPECT_EQ(*Fristen(dates, now).maintenance.payment->noticeDays, 90);
        dates.maintenanceEnd = end.addingTimeInterval(-3600);
        EXPECT_EQ(*Fristen(dates, now).maintenance.payment->noticeDays, 89);
    }

    // One instant in two zones: the local midnight of the next month is another moment.
    const Date instant = Date::fromTimeIntervalSince1970(1777593600);   // 2026-05-01 00:00 UTC
    Date berlinLease, newYorkLease;
    berlinLease = Fristen(Dates(instant), instant).lease.date;
    {
        const ScopedTimeZone newYork("America/New_York");
        newYorkLease = Fristen(Dates(instant), instant).lease.date;
        EXPECT_EQ(local(newYorkLease), QStringLiteral("2026-05-01 00:00"));
    }
    EXPECT_EQ(local(berlinLease), QStringLiteral("2026-06-01 00:00"));
    EXPECT_NE(berlinLease, newYorkLease);
}

// The short and long dates of the twenty other record locales as ICU writes them, beside Babel's
// (CLDR data of its own). Babel carries CLDR 41, ICU 72 carries CLDR 42: the forms that changed
// between the two are listed, every other date must agree.
TEST(DemoDates, OtherLocalesAsBabelWritesThem)
{
    const ScopedTimeZone zone("Europe/Berlin");
    struct Day {
        int year, month, day;
    };
    const Day days[] = { { 2026, 1, 5 }, { 2026, 3, 31 }, { 2026, 7, 14 }, { 2026, 12, 25 } };
    struct Known {
        const char* locale;
        const char* style;
        const char16_t* icu;
        const char16_t* babel;
    };
    // CLDR 42 writes the Dutch abbreviated months without their full stop.
    const Known known[] = {
        { "nl_NL", "medium", u"5 jan 2026", u"5 jan. 2026" },
        { "nl_NL", "medium", u"31 mrt 2026", u"31 mrt. 2026" },
        { "nl_NL", "medium", u"14 jul 2026", u"14 jul. 2026" },
        { "nl_NL", "medium", u"25 dec 2026", u"25 dec. 2026" },
    };
    QStringList requests;
    QStringList ours;
    for (const QString& code : DemoWorte::alleSprachen()) {
        const DemoWorte record = *DemoWorte::worte(code);
        if (code == u"en")
            continue;
        for (const auto& [style, name] : { std::pair { DemoContent::DateStyle::mediumStyle, "medium" }, std::pair { DemoContent::DateStyle::longStyle, "long" } }) {
            const DemoContent::DateFormatter formatter = DemoContent::formatter(record.gebiet, std::nullopt, style);
            for (const Day& d : days) {
                requests.append(QStringLiteral("%1 %2 %3-%4-%5").arg(record.gebiet, QLatin1String(name)).arg(d.year).arg(d.month).arg(d.day));
                ours.append(formatter.text(at(d.year, d.month, d.day, 12)));
            }
        }
    }
    ASSERT_EQ(requests.size(), 20 * 2 * 4);
    const TestEnvironment::ProcessResult babel = TestEnvironment::runPython(QStringLiteral(R"(
import datetime, sys
from babel.dates import format_date
for line in sys.stdin.read().splitlines():
    locale, style, day = line.split(' ')
    y, m, d = map(int, day.split('-'))
    print(format_date(datetime.date(y, m, d), style, locale=locale))
)"), {}, requests.join(u'\n').toUtf8());
    if (!babel.ok() && babel.standardError.contains("No module named 'babel'"))
        GTEST_SKIP() << "python3-babel is not installed";
    ASSERT_TRUE(babel.ok()) << babel.standardError.toStdString();
    const QStringList theirs = QString::fromUtf8(babel.standardOutput).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(theirs.size(), requests.size());
    QSet<qsizetype> seen;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        if (ours[i] == theirs[i])
            continue;
        const QStringList request = requests[i].split(u' ');
        const auto listed = std::find_if(std::begin(known), std::end(known), [&](const Known& k) {
            return request[0] == QLatin1String(k.locale) && request[1] == QLatin1String(k.style) && ours[i] == QString::fromUtf16(k.icu)
                && theirs[i] == QString::fromUtf16(k.babel);
        });
        if (listed == std::end(known))
            ADD_FAILURE() << requests[i].toStdString() << ": ICU " << ours[i].toStdString() << ", Babel " << theirs[i].toStdString();
        else
            seen.insert(listed - std::begin(known));
    }
    // Each listed difference still stands, so the list says no more than the data does.
    for (qsizetype k = 0; k < qsizetype(std::size(known)); ++k)
        EXPECT_TRUE(seen.contains(k)) << known[k].locale << " " << known[k].style << " " << QString::fromUtf16(known[k].icu).toStdString();
}
