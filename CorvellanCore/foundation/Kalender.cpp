#include "foundation/Kalender.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

constexpr double secondsPerDay = 86400.0;
constexpr double infinity = std::numeric_limits<double>::infinity();
// Moments are clamped to this magnitude before they become calendar days: within the years
// std::chrono can name (±32767), far beyond the range additions may reach.
constexpr double localLimit = 9.0e11;
// No zone's offset differs from its neighbour's by more than this (Samoa skipped a day: 24 h).
constexpr double transitionReach = 2 * secondsPerDay;
// The cache of offset periods is cleared when it grows beyond this.
constexpr size_t spanCacheLimit = 64;

qint64 floorDays(qint64 seconds) { return seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400); }

double secondsOf(const QDateTime& utc) { return double(utc.toMSecsSinceEpoch()) / 1000.0 - Date::referenceToUnixOffset; }

} // namespace

Kalender::Kalender(const QTimeZone& zone) : m_zone(zone) {}

Kalender Kalender::current() { return Kalender(QTimeZone::systemTimeZone()); }

bool Kalender::isLeapYear(qint64 year) { return std::chrono::year(int(year)).is_leap(); }

int Kalender::daysInMonth(qint64 year, int month)
{
    using namespace std::chrono;
    return int(unsigned((std::chrono::year(int(year)) / std::chrono::month(unsigned(month)) / last).day()));
}

qint64 Kalender::daysFromCivil(qint64 year, int month, int day)
{
    using namespace std::chrono;
    const year_month_day ymd { std::chrono::year(int(year)), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day)) };
    return sys_days(ymd).time_since_epoch().count();
}

void Kalender::civilFromDays(qint64 days, qint64& year, int& month, int& day)
{
    using namespace std::chrono;
    const year_month_day ymd { sys_days(std::chrono::days(days)) };
    year = int(ymd.year());
    month = int(unsigned(ymd.month()));
    day = int(unsigned(ymd.day()));
}

const Kalender::Span& Kalender::spanAt(double requested) const
{
    const double t = std::clamp(requested, -localLimit, localLimit);
    if (m_lastSpan < m_spans.size()) {
        const Span& last = m_spans[m_lastSpan];
        if (t >= last.begin && t < last.end)
            return last;
    }
    for (size_t i = 0; i < m_spans.size(); ++i)
        if (t >= m_spans[i].begin && t < m_spans[i].end) {
            m_lastSpan = i;
            return m_spans[i];
        }
    if (m_spans.size() >= spanCacheLimit)
        m_spans.clear();

    Span span { -infinity, infinity, 0 };
    if (m_zone.isValid()) {
        // Milliseconds are enough here: transitions fall on whole seconds.
        const double unixMs = std::floor((t + Date::referenceToUnixOffset) * 1000.0);
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(unixMs), Qt::UTC);
        span.offset = m_zone.offsetFromUtc(at);
        if (m_zone.hasTransitions()) {
            const QTimeZone::OffsetData before = m_zone.previousTransition(at.addMSecs(1));
            const QTimeZone::OffsetData after = m_zone.nextTransition(at);
            if (before.atUtc.isValid())
                span.begin = secondsOf(before.atUtc);
            if (after.atUtc.isValid())
                span.end = secondsOf(after.atUtc);
        }
        // A zone answering outside what it knows may name no period around t: keep t's offset
        // for t alone rather than for a stretch that does not hold it.
        if (!(t >= span.begin && t < span.end)) {
            span.begin = t;
            span.end = std::nextafter(t, infinity);
        }
    }
    m_spans.push_back(span);
    m_lastSpan = m_spans.size() - 1;
    return m_spans.back();
}

int Kalender::offsetFromUtc(Date moment) const
{
    const double t = moment.timeIntervalSinceReferenceDate();
    if (std::isnan(t))
        return 0;
    return spanAt(t).offset;
}

Kalender::Local Kalender::local(Date moment) const
{
    // Whole seconds and the fraction apart: the fraction rides along unchanged and is added back
    // once at the end, so a result is the exact sum rounded once, and whole seconds stay exact.
    const double t = std::clamp(moment.timeIntervalSinceReferenceDate(), -localLimit, localLimit);
    const double whole = std::floor(t);
    return Local { qint64(whole) + qint64(Date::referenceToUnixOffset) + offsetFromUtc(moment), t - whole };
}

Date Kalender::fromLocal(Local local) const
{
    const qint64 l = local.seconds - qint64(Date::referenceToUnixOffset);   // local seconds on the 2001 scale
    const auto at = [&](int offset) { return Date(double(l - offset) + local.fraction); };
    const auto holds = [&](const Span& span) {
        const double t = double(l - span.offset) + local.fraction;
        return t >= span.begin && t < span.end;
    };
    // Quick road: the period of the offset that held last covers the answer and lies far from
    // its ends, so no other offset can give a moment with this local time.
    {
        const Span& guess = spanAt(double(l - (m_lastSpan < m_spans.size() ? m_spans[m_lastSpan].offset : 0)));
        const double t = at(guess.offset).timeIntervalSinceReferenceDate();
        if (t >= guess.begin + transitionReach && t < guess.end - transitionReach)
            return Date(t);
    }
    // Near a transition: every period within reach that holds l - offset gives a moment with
    // this local time; the earliest is taken (the first pass of an overlap).
    std::optional<Date> earliest;
    std::optional<Span> beforeGap;
    double probe = double(l) - 2 * transitionReach;
    for (int i = 0; i < 8 && probe <= double(l) + 2 * transitionReach; ++i) {
        const Span span = spanAt(probe);
        if (holds(span)) {
            if (!earliest || at(span.offset) < *earliest)
                earliest = at(span.offset);
        } else if (at(span.offset).timeIntervalSinceReferenceDate() >= span.end && !earliest) {
            // The local time comes after this period ends: a gap, if the next one misses it too.
            beforeGap = span;
        }
        if (!std::isfinite(span.end))
            break;
        probe = span.end;
    }
    if (earliest)
        return *earliest;
    // Skipped local time: read it with the offset before the gap, which moves it forward by the
    // gap's length.
    if (beforeGap)
        return at(beforeGap->offset);
    return at(spanAt(double(l)).offset);
}

Kalender::Civil Kalender::civil(Date moment) const
{
    Civil c;
    if (!std::isfinite(moment.timeIntervalSinceReferenceDate())) {
        c.secondsOfDay = moment.timeIntervalSinceReferenceDate();
        return c;
    }
    const Local l = local(moment);
    const qint64 days = floorDays(l.seconds);
    c.secondsOfDay = double(l.seconds - days * 86400) + l.fraction;
    civilFromDays(days, c.year, c.month, c.day);
    return c;
}

std::optional<Date> Kalender::date(qint64 year, int month, int day, double secondsOfDay) const
{
    if (year < firstYear || year > lastYear || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)
        || !std::isfinite(secondsOfDay))
        return std::nullopt;
    const double whole = std::floor(secondsOfDay);
    return fromLocal(Local { daysFromCivil(year, month, day) * 86400 + qint64(whole), secondsOfDay - whole });
}

std::optional<Date> Kalender::adding(Date moment, Unit unit, qint64 count) const
{
    if (!std::isfinite(moment.timeIntervalSinceReferenceDate()))
        return std::nullopt;
    if (count == 0)
        return moment;
    const Civil c = civil(moment);
    if (unit == Unit::day) {
        qint64 days = 0;
        if (__builtin_add_overflow(daysFromCivil(c.year, c.month, c.day), count, &days))
            return std::nullopt;
        // Far beyond the calendar's range: refuse before the day number leaves std::chrono's.
        if (days < daysFromCivil(firstYear, 1, 1) || days > daysFromCivil(lastYear, 12, 31))
            return std::nullopt;
        qint64 year = 0;
        int month = 0, day = 0;
        civilFromDays(days, year, month, day);
        return date(year, month, day, c.secondsOfDay);
    }
    qint64 months = count;
    if (unit == Unit::year && __builtin_mul_overflow(count, qint64(12), &months))
        return std::nullopt;
    qint64 index = 0;   // months since year 0
    if (__builtin_add_overflow(c.year * 12 + (c.month - 1), months, &index))
        return std::nullopt;
    if (index < qint64(firstYear) * 12 || index > qint64(lastYear) * 12 + 11)
        return std::nullopt;
    const qint64 year = index / 12;
    const int month = int(index % 12) + 1;
    return date(year, month, std::min(c.day, daysInMonth(year, month)), c.secondsOfDay);
}

Date Kalender::startOfDay(Date moment) const
{
    if (!std::isfinite(moment.timeIntervalSinceReferenceDate()))
        return moment;
    return fromLocal(Local { floorDays(local(moment).seconds) * 86400, 0.0 });
}

qint64 Kalender::dayNumber(Date moment) const
{
    if (!std::isfinite(moment.timeIntervalSinceReferenceDate()))
        return 0;
    return floorDays(local(moment).seconds);
}

qint64 Kalender::daysBetween(Date from, Date to) const { return dayNumber(to) - dayNumber(from); }
