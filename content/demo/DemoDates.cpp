/*
 * Derives the library's days from one given moment and supplies the means to write them as text.
 * Dates steps from that moment through the current calendar, some values by offset, others as
 * fixed days of a nearby year. Fristen turns a finished Dates into deadlines and payments; it
 * takes the moment again, and both need the same one for their values to agree. formatter() makes
 * the object that renders a day for a locale, and filled() puts such texts into sentences. A
 * calendar step that yields nothing falls back to another date rather than failing.
 */
#include "content/demo/DemoBuild.h"

#include "foundation/IcuZone.h"
#include "foundation/Kalender.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace DemoContent {

// --- Date formatter -----------------------------------------------------------------------------

DateFormatter::DateFormatter(std::unique_ptr<icu::DateFormat> format) : m_format(std::move(format)) {}
// Defaulted here, where DateFormat is a complete type, because destroying or replacing the held
// pointer calls its destructor.
DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;
DateFormatter::~DateFormatter() = default;

// An empty formatter, which formatter() returns on failure, gives an empty string.
QString DateFormatter::text(Date moment) const
{
    if (!m_format)
        return QString();
    icu::UnicodeString out;
    // ICU counts milliseconds since 1970 while Date gives seconds, hence the factor.
    m_format->format(moment.timeIntervalSince1970() * 1000.0, out);
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

namespace {

icu::UnicodeString unicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

icu::DateFormat::EStyle icuStyle(DateStyle style)
{
    switch (style) {
    case DateStyle::shortStyle: return icu::DateFormat::kShort;
    case DateStyle::mediumStyle: return icu::DateFormat::kMedium;
    case DateStyle::longStyle: return icu::DateFormat::kLong;
    case DateStyle::fullStyle: return icu::DateFormat::kFull;
    case DateStyle::none: break;
    }
    return icu::DateFormat::kNone;
}

} // namespace

// A pattern takes precedence over the style. With no pattern and DateStyle::none there is nothing
// to build, and the result is an empty formatter.
DateFormatter formatter(const QString& localeId, const std::optional<QString>& pattern, DateStyle style)
{
    // The locale's texts and patterns of the Gregorian calendar, whatever calendar it uses itself.
    icu::Locale locale(localeId.toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", "gregorian", status);
    // The locale is still usable without the calendar keyword, so an error from setting it is
    // dropped; left in place, it would make the checks below reject the format.
    status = U_ZERO_ERROR;

    std::unique_ptr<icu::DateFormat> format;
    if (pattern) {
        format = std::make_unique<icu::SimpleDateFormat>(unicode(*pattern), locale, status);
    } else if (style != DateStyle::none) {
        format.reset(icu::DateFormat::createDateInstance(icuStyle(style), locale));
    }
    if (!format || U_FAILURE(status))
        return DateFormatter(nullptr);

    // The calendar gets a clone because the zone object itself is handed over to the format at the
    // end.
    std::unique_ptr<icu::TimeZone> zone = IcuZone::current();
    auto calendar = std::make_unique<icu::GregorianCalendar>(zone->clone(), locale, status);
    // If the calendar cannot be made, the format keeps the one it came with and still receives the
    // zone. The zone goes in second because it is set on whichever calendar the format holds at
    // that time.
    if (U_SUCCESS(status))
        format->adoptCalendar(calendar.release());
    format->adoptTimeZone(zone.release());
    return DateFormatter(std::move(format));
}

// --- Calendar steps -----------------------------------------------------------------------------

namespace {

constexpr double noon = 12 * 3600.0;

Date plusDays(const Kalender& calendar, Date moment, qint64 days)
{
    return calendar.adding(moment, Kalender::Unit::day, days).value_or(moment);
}

Date plusMonths(const Kalender& calendar, Date moment, qint64 months)
{
    return calendar.adding(moment, Kalender::Unit::month, months).value_or(moment);
}

// Empty when the calendar has no such date; the callers choose their own fallback.
std::optional<Date> startOfMonth(const Kalender& calendar, Date moment)
{
    const Kalender::Civil civil = calendar.civil(moment);
    return calendar.date(civil.year, civil.month, 1);
}

// A day at 12:00 local time; the clock when the calendar has no such moment.
Date atNoon(const Kalender& calendar, qint64 year, int month, int day)
{
    return calendar.date(year, month, day, noon).value_or(Date::now());
}

// Goes to the first of the month, one month on and one day back: 15 February 2026 leads to 1
// February, 1 March and 28 February. Starting from the first keeps the month step clear of days
// the next month lacks, as with 31 January.
Date endOfMonthIn(const Kalender& calendar, Date moment)
{
    const Date start = startOfMonth(calendar, moment).value_or(moment);
    const Date next = calendar.adding(start, Kalender::Unit::month, 1).value_or(start);
    return calendar.adding(next, Kalender::Unit::day, -1).value_or(next);
}

// Whole days from `from` to `to` as the calendar counts elapsed days: the largest n with
// from + n days not past `to` (towards zero when `to` is earlier).
qint64 wholeDays(const Kalender& calendar, Date from, Date to)
{
    // The count is only a first estimate, checked by stepping from `from`. If Monday 18:00 to
    // Wednesday 09:00 were counted as 2, the step would reach Wednesday 18:00, past `to`, and the
    // loop would settle on 1.
    qint64 days = calendar.daysBetween(from, to);
    for (int step = 0; step < 3 && days > 0; ++step) {
        const std::optional<Date> reached = calendar.adding(from, Kalender::Unit::day, days);
        if (!reached || *reached <= to)
            break;
        --days;
    }
    // The mirror case for an earlier `to`: a negative count that reaches too far back moves up
    // towards zero. At most three corrections are made in either direction.
    for (int step = 0; step < 3 && days < 0; ++step) {
        const std::optional<Date> reached = calendar.adding(from, Kalender::Unit::day, days);
        if (!reached || *reached >= to)
            break;
        ++days;
    }
    return days;
}

} // namespace

Date endOfMonth(Date moment)
{
    return endOfMonthIn(Kalender::current(), moment);
}

// --- Dates --------------------------------------------------------------------------------------

Dates::Dates(Date now)
{
    const Kalender calendar = Kalender::current();
    // Has to be set before the fixed days below, which are counted from this year.
    year = calendar.civil(now).year;
    auto days = [&](qint64 n) { return plusDays(calendar, now, n); };
    auto months = [&](qint64 n) { return plusMonths(calendar, now, n); };

    schoolTest = days(18);
    schoolReply = days(6);
    tournament = days(33);
    tournamentDeadline = days(12);
    camp = days(52);
    campDeadline = days(9);
    accidentStart = atNoon(calendar, year - 2, 5, 1);
    accidentDue = days(26);
    reportCard = atNoon(calendar, year, 7, 4);
    {
        // For 15 March 2026 this gives 15 September 2024, then 1 September 2024 as the start and 1
        // September 2026 as the end, so the two-year term is still running with five to six months
        // left.
        const std::optional<Date> back = calendar.adding(now, Kalender::Unit::month, -18);
        contentsStart = startOfMonth(calendar, back.value_or(now)).value_or(now);
    }
    contentsEnd = plusMonths(calendar, contentsStart, 24);
    fridgeBought = months(-20);
    fridgeWarranty = months(40);
    washerBought = months(-16);
    washerWarranty = months(8);
    utilityDue = days(17);
    powerEnd = atNoon(calendar, year + 1, 12, 31);
    leaseStart = atNoon(calendar, year - 3, 4, 1);
    depositPaid = atNoon(calendar, year - 3, 3, 20);
    // Depending on the day of generation this lies before or after `now`; Fristen chooses the rent
    // accordingly.
    rentIndex = atNoon(calendar, year, 4, 1);
    floorPlan = atNoon(calendar, year - 3, 2, 14);
    quoteValid = days(24);
    orderConfirmed = days(-9);
    delivered = days(-4);
    invoiceDue = days(21);
    supplierDue = days(11);
    supplierDiscount = days(4);
    // Both days are ends of months: for 15 March 2026 the term ends on 31 August and the last day
    // to cancel is 31 May.
    maintenanceEnd = endOfMonthIn(calendar, months(5));
    maintenanceCancelBy = endOfMonthIn(calendar, months(2));
    taxAssessment = days(-12);
    taxDue = days(30);
    quoteRevised = days(-2);
}

// --- Fristen ------------------------------------------------------------------------------------

namespace {

DemoDeadline deadline(Date date, bool isReminder, qint64 leadDays)
{
    DemoDeadline result(date);
    result.isReminder = isReminder;
    result.leadDays = leadDays;
    return result;
}

DemoPayment contract(DemoPayment::Rhythm rhythm, Date first, double amount, std::optional<Date> termEnd,
                     std::optional<qint64> renewMonths, qint64 noticeDays, DemoPayment::NoticeTarget target)
{
    DemoPayment payment(rhythm, first, amount);
    payment.termEnd = termEnd;
    payment.autoRenewMonths = renewMonths;
    payment.noticeDays = noticeDays;
    payment.noticeTarget = target;
    return payment;
}

} // namespace

// `power` and `lease` start with provisional dates and are replaced in the body, where the
// calendar is at hand. Payments are added there too.
Fristen::Fristen(Dates d, Date now)
    : tournament(deadline(d.tournamentDeadline, false, 2))
    , camp(deadline(d.campDeadline, false, 2))
    , accident(deadline(d.accidentDue, false, 7))
    , fridge(deadline(d.fridgeWarranty, true, 30))
    , washer(deadline(d.washerWarranty, true, 30))
    , contents(deadline(d.contentsEnd, false, 100))
    , utility(deadline(d.utilityDue, false, 3))
    , power(d.powerEnd)
    , lease(now)
    , quote(deadline(d.quoteValid, false, 3))
    , invoice(deadline(d.invoiceDue, false, 0))
    , supplier(deadline(d.supplierDue, false, 2))
    , maintenance(deadline(d.maintenanceCancelBy, true, 14))
    , tax(deadline(d.taxDue, false, 5))
{
    using Rhythm = DemoPayment::Rhythm;
    using Target = DemoPayment::NoticeTarget;
    const Kalender calendar = Kalender::current();

    // The first premium lies a year before the coming due date, so that date falls on the yearly
    // rhythm and also serves as the end of the term.
    const Date accidentFirst = calendar.adding(d.accidentDue, Kalender::Unit::year, -1).value_or(d.accidentDue);
    const Date powerDate = calendar.adding(d.powerEnd, Kalender::Unit::month, -1).value_or(d.powerEnd);
    const Date monthStart = startOfMonth(calendar, now).value_or(now);
    // Stepping from the first of this month always aims at the first of the next, across the turn
    // of the year too: any day in December leads to 1 January.
    const Date nextMonthStart = calendar.adding(monthStart, Kalender::Unit::month, 1).value_or(monthStart);
    // The index date is 1 April at 12:00, so that morning still has the rent of 945 and 977
    // applies from noon.
    const bool rentRaised = d.rentIndex <= now;
    const Date maintenanceFirst = calendar.adding(now, Kalender::Unit::month, -19).value_or(now);
    // The notice is computed from the two month ends instead of being a fixed number, so it
    // matches the cancellation day whatever the month lengths: 31 May to 31 August 2026 is 92
    // days.
    const qint64 maintenanceNotice = wholeDays(calendar, d.maintenanceCancelBy, d.maintenanceEnd);

    accident.payment = contract(Rhythm::yearly, accidentFirst, 214.8, d.accidentDue, 12, 30, Target::termEnd);
    contents.payment = contract(Rhythm::yearly, d.contentsStart, 148.2, d.contentsEnd, 12, 90, Target::termEnd);
    power = deadline(powerDate, true, 14);

    // Replaces the whole deadline, so it must come before the payment is set, which it would
    // otherwise discard.
    lease = deadline(nextMonthStart, false, 0);
    DemoPayment rent(Rhythm::monthly, d.leaseStart, rentRaised ? 977 : 945);
    rent.amountSince = rentRaised ? d.rentIndex : d.leaseStart;
    rent.noticeDays = 90;
    rent.noticeTarget = Target::monthEnd;
    lease.payment = rent;

    maintenance.payment = contract(Rhythm::monthly, maintenanceFirst, 340, d.maintenanceEnd, 12, maintenanceNotice, Target::termEnd);
}

// --- Placeholders -------------------------------------------------------------------------------

QString filled(const QString& text, const QStringList& values)
{
    static const QString placeholder = QStringLiteral("%@");
    QString result = text;
    // The search resumes behind each inserted value, so a "%@" inside a value stays as text: "%@
    // and %@" with the values "%@" and "B" gives "%@ and B".
    qsizetype from = 0;
    for (const QString& value : values) {
        const qsizetype at = result.indexOf(placeholder, from);
        // Surplus values are ignored; with too few values the remaining placeholders stay in the
        // text.
        if (at < 0)
            break;
        result.replace(at, placeholder.size(), value);
        from = at + value.size();
    }
    return result;
}

} // namespace DemoContent
