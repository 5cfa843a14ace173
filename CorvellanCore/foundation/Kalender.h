#pragma once

#include "foundation/Date.h"

#include <QTimeZone>

#include <optional>
#include <vector>

// The Gregorian calendar in one time zone, for date arithmetic on Date values: civil dates come
// from std::chrono, the zone's offsets from the system's tz database through QTimeZone, and times
// stay exact double seconds (no QDateTime millisecond rounding).
//
// Adding days, months or years moves the local date and keeps the local time of day; a day that
// the target month lacks becomes its last day (31 January + 1 month = 28/29 February). A local
// time that a zone skips (a daylight-saving gap) moves forward by the gap's length; a local time
// that occurs twice (the overlap when clocks go back) is the earlier of the two moments. Results
// outside the years 1 to 9999 fail.
//
// One value is meant for one computation on one thread: it caches the zone's offset periods it
// has looked up, so it is cheap to copy but not to share between threads.
class Kalender {
public:
    enum class Unit { day, month, year };

    static constexpr int firstYear = 1;
    static constexpr int lastYear = 9999;

    // The local date and time of day of a moment.
    struct Civil {
        qint64 year = 1970;
        int month = 1;          // 1 ... 12
        int day = 1;            // 1 ... 31
        double secondsOfDay = 0; // 0 <= s < 86400 (more only on a day with a leap of the offset)
        bool operator==(const Civil&) const = default;
    };

    explicit Kalender(const QTimeZone& zone);
    // The calendar in the machine's time zone as it is set at this moment (TZ, /etc/localtime).
    static Kalender current();

    const QTimeZone& timeZone() const { return m_zone; }

    // Seconds east of UTC at the moment.
    int offsetFromUtc(Date moment) const;
    Civil civil(Date moment) const;
    // The moment of a local date and time of day (gaps forward, overlaps the earlier moment);
    // nothing for a date that does not exist or lies outside the years 1 to 9999.
    std::optional<Date> date(qint64 year, int month, int day, double secondsOfDay = 0) const;
    // count units later (earlier when negative), keeping the local time of day; nothing when the
    // result lies outside the years 1 to 9999 or the count overflows. Adding 0 is the moment itself.
    std::optional<Date> adding(Date moment, Unit unit, qint64 count) const;
    // Local 00:00 of the moment's date (the first moment of the day when midnight is skipped).
    Date startOfDay(Date moment) const;
    // Local calendar days from the date of `from` to the date of `to` (negative when earlier).
    qint64 daysBetween(Date from, Date to) const;
    // Local days since 1970-01-01 of the moment's date.
    qint64 dayNumber(Date moment) const;

    static bool isLeapYear(qint64 year);
    static int daysInMonth(qint64 year, int month);
    // Days since 1970-01-01 of a proleptic Gregorian date, and back.
    static qint64 daysFromCivil(qint64 year, int month, int day);
    static void civilFromDays(qint64 days, qint64& year, int& month, int& day);

private:
    // A stretch of UTC time with one offset: [begin, end).
    struct Span {
        double begin;
        double end;
        int offset;
    };
    // Local time as whole seconds since 1970-01-01 00:00 and the fraction of a second.
    struct Local {
        qint64 seconds;
        double fraction;
    };
    const Span& spanAt(double utcSeconds) const;
    Local local(Date moment) const;
    Date fromLocal(Local local) const;

    QTimeZone m_zone;
    mutable std::vector<Span> m_spans;
    mutable size_t m_lastSpan = 0;
};
