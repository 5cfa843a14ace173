/*
 * Does the calendar arithmetic for field values and turns days, amounts and counts into display
 * texts. Calendar steps go through QDate and QDateTime in local time, while texts come from ICU
 * formatters built on each call for the locale that currentLocale() derives from QLocale. ICU
 * reports failure through a status code; day, currency and decimal texts then fall back to a
 * plainer form, and a duration gives nothing. The one thing kept between calls is the set of
 * currency codes, filled on first use.
 */
#include "fields/FieldFormat.h"

#include <QLocale>
#include <QSet>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>
#include <unicode/unistr.h>

#include <memory>

namespace FieldFormat {
namespace {

QString toQString(const icu::UnicodeString& s)
{
    // Both string types hold UTF-16, so the units are copied unchanged. The length is passed
    // because getBuffer() does not promise a terminating null.
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

icu::UnicodeString toIcu(QStringView s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

// The ICU locale of QLocale(): its BCP 47 tag, the POSIX English locale for "C".
icu::Locale currentLocale()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return icu::Locale("en_US_POSIX");
    const QByteArray tag = locale.bcp47Name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale icuLocale = icu::Locale::forLanguageTag(tag.constData(), status);
    // A tag that ICU cannot parse ends in the same locale as "C", so no bogus locale reaches a
    // formatter.
    if (U_FAILURE(status) || icuLocale.isBogus())
        return icu::Locale("en_US_POSIX");
    return icuLocale;
}

std::optional<QString> formatted(const icu::number::LocalizedNumberFormatter& formatter, double value)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::number::FormattedNumber number = formatter.formatDouble(value, status);
    icu::UnicodeString text = number.toString(status);
    // ICU calls do nothing once the status holds a failure, so this one test covers both the
    // formatting and the conversion to text.
    if (U_FAILURE(status))
        return std::nullopt;
    return toQString(text);
}

} // namespace

std::optional<Date> startOfDay(QDate day)
{
    if (!day.isValid())
        return std::nullopt;
    const QDateTime start = day.startOfDay();
    // A valid date can still have no first moment, when the zone skipped that whole day.
    if (!start.isValid())
        return std::nullopt;
    return Date::fromQDateTime(start);
}

QDate localDay(Date date)
{
    return date.toQDateTime().date();
}

std::optional<Date> adding(Date date, int count, CalendarUnit unit)
{
    const QDateTime from = date.toQDateTime();
    QDateTime to;
    switch (unit) {
    case CalendarUnit::day: to = from.addDays(count); break;
    // Widened before the multiplication, so a large count of weeks cannot overflow an int.
    case CalendarUnit::week: to = from.addDays(qint64(count) * 7); break;
    // 31 January 2024 plus one month gives 29 February 2024; a negative count steps back.
    case CalendarUnit::month: to = from.addMonths(count); break;
    case CalendarUnit::year: to = from.addYears(count); break;
    }
    if (!to.isValid())
        return std::nullopt;
    // Keep the fraction of a millisecond that the conversion to QDateTime dropped.
    const double fraction = date.timeIntervalSinceReferenceDate() - Date::fromQDateTime(from).timeIntervalSinceReferenceDate();
    // For a moment 10.0004 s into a minute, QDateTime keeps 10.000 and the remaining 0.0004 s is
    // added back here.
    return Date::fromQDateTime(to).addingTimeInterval(fraction);
}

QString day(Date date)
{
    const QDate local = localDay(date);
    UErrorCode status = U_ZERO_ERROR;
    // The skeleton only names year, month and day; their order and separators come from the
    // locale.
    std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString(u"yMd"), currentLocale(), status));
    if (U_FAILURE(status) || !formatter)
        return local.toString(Qt::ISODate);
    // The calendar day is already fixed in the process time zone: format it at noon UTC with a
    // UTC formatter, so ICU's idea of the zone cannot move it.
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
    const UDate noon = UDate(QDateTime(local, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    icu::UnicodeString text;
    formatter->format(noon, text);
    return toQString(text);
}

QString currency(double amount, QStringView isoCode)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString code = toIcu(isoCode);
    // CurrencyUnit reads the code up to a terminating null, hence getTerminatedBuffer() on a
    // local, non-const copy.
    icu::CurrencyUnit unit(code.getTerminatedBuffer(), status);
    if (U_SUCCESS(status)) {
        const auto formatter = icu::number::NumberFormatter::withLocale(currentLocale()).unit(unit);
        if (const auto text = formatted(formatter, amount))
            return *text;
    }
    // Reached when ICU refuses the code or the formatting: 12.5 with EUR reads "12.50 EUR" in an
    // English locale.
    return decimalTwoPlaces(amount) + QLatin1Char(' ') + isoCode.toString();
}

QString decimalTwoPlaces(double value)
{
    const auto formatter = icu::number::NumberFormatter::withLocale(currentLocale()).precision(icu::number::Precision::fixedFraction(2));
    if (const auto text = formatted(formatter, value))
        return *text;
    return QLocale::c().toString(value, 'f', 2);
}

std::optional<QString> duration(qint64 count, CalendarUnit unit)
{
    icu::MeasureUnit measure;
    switch (unit) {
    case CalendarUnit::day: measure = icu::MeasureUnit::getDay(); break;
    case CalendarUnit::week: measure = icu::MeasureUnit::getWeek(); break;
    case CalendarUnit::month: measure = icu::MeasureUnit::getMonth(); break;
    case CalendarUnit::year: measure = icu::MeasureUnit::getYear(); break;
    }
    // ICU picks the singular or plural from the count, as in "1 month" and "3 months". With
    // grouping off, 1000 days has no thousands separator.
    const auto formatter = icu::number::NumberFormatter::withLocale(currentLocale())
                               .unit(measure)
                               .unitWidth(UNUM_UNIT_WIDTH_FULL_NAME)
                               .grouping(UNUM_GROUPING_OFF);
    return formatted(formatter, double(count));
}

bool isCommonCurrencyCode(QStringView code)
{
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        UErrorCode status = U_ZERO_ERROR;
        UEnumeration* all = ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status);
        if (U_FAILURE(status))
            return set;
        int32_t length = 0;
        // The enumeration owns each returned string, so it is copied into the set before the next
        // step. A failure leaves the loop by break, so that the enumeration is still closed.
        while (const char* next = uenum_next(all, &length, &status)) {
            if (U_FAILURE(status))
                break;
            set.insert(QString::fromLatin1(next, length));
        }
        uenum_close(all);
        return set;
    }();
    // The comparison is case-sensitive and the set holds upper-case codes: "EUR" is found, "eur"
    // is not.
    return codes.contains(code.toString());
}

} // namespace FieldFormat
