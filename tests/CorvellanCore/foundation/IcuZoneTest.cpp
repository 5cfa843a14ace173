#include "foundation/IcuZone.h"
#include "foundation/Kalender.h"
#include "support/ScopedTimeZone.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <ctime>
#include <memory>

#include <gtest/gtest.h>

namespace {

QString icuText(const icu::UnicodeString& text) { return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length()); }

// "dd.MM.yyyy HH:mm" of a moment as ICU writes it in the zone of IcuZone::current().
QString formattedByIcu(Date moment)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString(u"dd.MM.yyyy HH:mm"), icu::Locale("en_US_POSIX"), status);
    EXPECT_TRUE(U_SUCCESS(status));
    format.adoptTimeZone(IcuZone::current().release());
    icu::UnicodeString text;
    format.format(moment.timeIntervalSince1970() * 1000.0, text);
    return icuText(text);
}

// The same as the C library writes it (its own reader of TZ).
QString formattedByLibc(Date moment)
{
    const time_t seconds = time_t(moment.timeIntervalSince1970());
    tm fields {};
    localtime_r(&seconds, &fields);
    char text[32];
    strftime(text, sizeof text, "%d.%m.%Y %H:%M", &fields);
    return QString::fromLatin1(text);
}

QString formattedByKalender(Date moment)
{
    const Kalender::Civil c = Kalender::current().civil(moment);
    const int s = int(c.secondsOfDay);
    return QStringLiteral("%1.%2.%3 %4:%5")
        .arg(c.day, 2, 10, QLatin1Char('0'))
        .arg(c.month, 2, 10, QLatin1Char('0'))
        .arg(c.year, 4, 10, QLatin1Char('0'))
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'));
}

struct Moment {
    const char* what;
    double unixSeconds;
};

// Moments where a zone that ICU misreads as GMT shows another day, and the edges of the rule's
// daylight-saving time.
const Moment moments[] = {
    { "Tokyo 30.11.2026 00:30 (29.11. in GMT)", 1795966200 },
    { "Berlin 06.03.2026 00:30 (05.03. in GMT)", 1772753400 },
    { "Berlin 01.07.2026 01:30 summer time", 1782862200 },
    { "a minute before the spring change 2026", 1774745940 },
    { "the spring change 2026", 1774746000 },
    { "the first pass of the autumn hour 2026", 1792888200 },
    { "the second pass of the autumn hour 2026", 1792891800 },
    { "Berlin 31.12.2099 23:30, Tokyo 01.01.2100", 4102439400 },
    { "Berlin 01.01.1971 00:15 (31.12.1970 in GMT)", 31533300 },
};

} // namespace

// A POSIX TZ rule formats like the zone it describes: ICU's fields follow the same offsets as
// Kalender and as the C library, at ordinary moments and at the rule's changes.
TEST(IcuZone, FormatsTheDayKalenderComputesUnderAPosixRule)
{
    const std::pair<const char*, const char*> zones[] = {
        { "JST-9", "Asia/Tokyo" },
        { "CET-1CEST,M3.5.0,M10.5.0/3", "Europe/Berlin" },
        { "<+0530>-5:30", "Asia/Kolkata" },
        { "EST5EDT,M3.2.0,M11.1.0", "America/New_York" },
    };
    for (const auto& [rule, name] : zones) {
        for (const Moment& m : moments) {
            const Date moment = Date::fromTimeIntervalSince1970(m.unixSeconds);
            QString byName;
            {
                const ScopedTimeZone zone(name);
                byName = formattedByIcu(moment);
            }
            const ScopedTimeZone zone(rule);
            const QString byRule = formattedByIcu(moment);
            EXPECT_EQ(byRule, formattedByKalender(moment)) << rule << ": " << m.what;
            EXPECT_EQ(byRule, formattedByLibc(moment)) << rule << ": " << m.what;
            EXPECT_EQ(byRule, byName) << rule << " vs " << name << ": " << m.what;
        }
    }
}

// ICU's calendar turns local fields into the moment Kalender gives, also in a gap and an overlap.
TEST(IcuZone, LocalFieldsGiveKalendersMoment)
{
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Row {
        int year, month, day, hour, minute;
        const char* what;
    };
    const Row rows[] = {
        { 2026, 3, 6, 0, 30, "winter" },
        { 2026, 7, 1, 1, 30, "summer" },
        { 2026, 3, 29, 2, 30, "skipped by the spring change" },
        { 2026, 10, 25, 2, 30, "repeated by the autumn change" },
        { 2026, 10, 25, 3, 0, "just after the autumn change" },
    };
    const Kalender kalender = Kalender::current();
    for (const Row& r : rows) {
        UErrorCode status = U_ZERO_ERROR;
        icu::GregorianCalendar calendar(IcuZone::current().release(), status);
        ASSERT_TRUE(U_SUCCESS(status));
        calendar.clear();
        calendar.set(r.year, r.month - 1, r.day, r.hour, r.minute, 0);
        const UDate ms = calendar.getTime(status);
        ASSERT_TRUE(U_SUCCESS(status)) << r.what;
        const Date expected = *kalender.date(r.year, r.month, r.day, r.hour * 3600.0 + r.minute * 60.0);
        EXPECT_EQ(ms / 1000.0, expected.timeIntervalSince1970()) << r.what;
    }
}
