#include "foundation/Kalender.h"
#include "support/ScopedTimeZone.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

// Local times that a zone skips or repeats, read as Python's zoneinfo reads them with fold=0:
// a skipped time with the offset before the gap (forward by its length), a repeated one as its
// first pass.
TEST(Kalender, LocalTimesInGapsAndOverlapsMatchZoneinfo)
{
    QM_REQUIRE_PYTHON_MODULE("zoneinfo");
    struct Row {
        const char* zone;
        int year, month, day;
        double secondsOfDay;
        const char* what;
    };
    const Row rows[] = {
        { "Europe/Berlin", 2025, 3, 30, 2.5 * 3600, "spring gap" },
        { "Europe/Berlin", 2025, 10, 26, 2.5 * 3600, "autumn overlap" },
        { "Europe/Berlin", 2025, 10, 26, 3 * 3600, "just after the overlap" },
        { "America/New_York", 2025, 3, 9, 2 * 3600 + 0.75, "gap with a fraction" },
        { "America/New_York", 2025, 11, 2, 1 * 3600 + 59 * 60 + 59, "last second of the first pass" },
        { "America/Santiago", 2024, 9, 8, 0, "a skipped midnight" },
        { "Pacific/Apia", 2011, 12, 30, 12 * 3600, "a skipped day" },
        { "Australia/Lord_Howe", 2025, 4, 6, 1.75 * 3600, "a half-hour overlap" },
        { "UTC", 9999, 12, 31, 86399, "the calendar's last second" },
    };
    QJsonArray cases;
    for (const Row& r : rows)
        cases.append(QJsonArray { r.zone, r.year, r.month, r.day, r.secondsOfDay });
    const auto peer = TestEnvironment::runPython(QStringLiteral(R"PY(
import json, sys
from datetime import datetime, timedelta
from zoneinfo import ZoneInfo
out = []
for zone, y, m, d, s in json.load(sys.stdin):
    t = datetime(y, m, d, tzinfo=ZoneInfo(zone)) + timedelta(seconds=s)
    out.append(t.timestamp())
print(json.dumps(out))
)PY"), {}, QJsonDocument(cases).toJson());
    ASSERT_TRUE(peer.ok()) << peer.standardError.toStdString();
    const QJsonArray expected = QJsonDocument::fromJson(peer.standardOutput).array();
    ASSERT_EQ(expected.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const ScopedTimeZone tz(r.zone);
        const Kalender k = Kalender::current();
        const auto moment = k.date(r.year, r.month, r.day, r.secondsOfDay);
        ASSERT_TRUE(moment.has_value()) << r.what;
        EXPECT_EQ(moment->timeIntervalSince1970(), expected[int(i)].toDouble()) << r.zone << ": " << r.what;
    }
}

TEST(Kalender, DaysAndMonthsKeepTheLocalTimeAndStayInTheYearsOneTo9999)
{
    const ScopedTimeZone tz("Europe/Berlin");
    const Kalender k = Kalender::current();
    const auto at = [&](qint64 y, int m, int d, double s = 0) { return k.date(y, m, d, s).value(); };
    // The day of a change has 23 or 25 hours; a day step keeps the clock time.
    EXPECT_EQ(k.adding(at(2025, 3, 29, 9 * 3600), Kalender::Unit::day, 1), at(2025, 3, 30, 9 * 3600));
    EXPECT_EQ(at(2025, 3, 30, 9 * 3600).timeIntervalSince(at(2025, 3, 29, 9 * 3600)), 23 * 3600);
    EXPECT_EQ(k.startOfDay(at(2025, 10, 26, 23 * 3600 + 1800)), at(2025, 10, 26));
    EXPECT_EQ(k.daysBetween(at(2025, 10, 26, 23 * 3600), at(2025, 10, 27, 1)), 1);
    EXPECT_EQ(k.daysBetween(at(2025, 3, 31), at(2025, 3, 1, 86399.5)), -30);
    EXPECT_EQ(k.civil(at(2024, 2, 29, 45296.125)), (Kalender::Civil { 2024, 2, 29, 45296.125 }));
    // Month ends fall back to the last day.
    EXPECT_EQ(k.adding(at(2023, 1, 31, 60), Kalender::Unit::month, 1), at(2023, 2, 28, 60));
    EXPECT_EQ(k.adding(at(2024, 2, 29), Kalender::Unit::year, -4), at(2020, 2, 29));
    EXPECT_EQ(k.adding(at(2024, 2, 29), Kalender::Unit::year, 1), at(2025, 2, 28));
    // Outside the range, or a count that overflows, the addition fails.
    EXPECT_EQ(k.adding(at(9999, 12, 31), Kalender::Unit::day, 1), std::nullopt);
    EXPECT_EQ(k.adding(at(1, 1, 1, 3600), Kalender::Unit::day, -1), std::nullopt);
    EXPECT_EQ(k.adding(at(9999, 1, 1), Kalender::Unit::month, 12), std::nullopt);
    EXPECT_EQ(k.adding(at(2025, 1, 1), Kalender::Unit::year, std::numeric_limits<qint64>::max()), std::nullopt);
    EXPECT_EQ(k.adding(at(2025, 1, 1), Kalender::Unit::day, std::numeric_limits<qint64>::min()), std::nullopt);
    EXPECT_EQ(k.adding(Date(std::numeric_limits<double>::quiet_NaN()), Kalender::Unit::day, 1), std::nullopt);
    EXPECT_EQ(k.date(10000, 1, 1), std::nullopt);
    EXPECT_EQ(k.date(0, 12, 31), std::nullopt);
    EXPECT_EQ(k.date(2025, 2, 29), std::nullopt);
    EXPECT_EQ(k.date(2025, 13, 1), std::nullopt);
}

TEST(Kalender, CurrentReadsTheZoneAnewAndNowCanBeFixed)
{
    const Date moment(772000000);   // June 2025
    {
        const ScopedTimeZone tz("America/New_York");
        EXPECT_EQ(Kalender::current().offsetFromUtc(moment), -4 * 3600);
    }
    {
        const ScopedTimeZone tz("Asia/Kolkata");
        EXPECT_EQ(Kalender::current().offsetFromUtc(moment), 5 * 3600 + 1800);
    }
    {
        const Date::ScopedNow outer(Date(5));
        {
            const Date::ScopedNow inner(Date(7));
            EXPECT_EQ(Date::now(), Date(7));
        }
        EXPECT_EQ(Date::now(), Date(5));
    }
    EXPECT_GT(Date::now(), moment);
}
