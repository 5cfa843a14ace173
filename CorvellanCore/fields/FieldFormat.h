#pragma once

#include "foundation/Date.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

// The calendar and the locale the field values are made with: days in the Gregorian calendar and
// the process time zone (TZ from the environment), display texts in the current locale (QLocale(),
// which follows the environment unless the application sets another default). Each call takes the
// locale and the zone afresh, so a change applies to the next call. Any thread.
namespace FieldFormat {

enum class CalendarUnit { day, week, month, year };

// The start of the day (midnight, or the first moment of the day when midnight falls into a
// clock change) in the process time zone; nothing for an invalid day.
std::optional<Date> startOfDay(QDate day);
// The calendar day of a moment in the process time zone.
QDate localDay(Date date);
// The moment moved by count units in the calendar, keeping the time of day; a month or year step
// that lands beyond the end of a month gives its last day. Nothing when the calendar cannot say.
std::optional<Date> adding(Date date, int count, CalendarUnit unit);

// The day in the locale's numeric date style without a time ("15.3.2024", "3/15/2024").
QString day(Date date);
// An amount in the locale's currency style for an ISO 4217 code ("1.234,56 €", "€1,234.56").
QString currency(double amount, QStringView isoCode);
// A number in the locale's decimal style with exactly two fraction digits ("1.234,50").
QString decimalTwoPlaces(double value);
// A count of units written out in full ("3 months", "3 Monate"); nothing when the locale's data
// cannot say it.
std::optional<QString> duration(qint64 count, CalendarUnit unit);
// Whether the code is one of the common, current ISO 4217 currency codes.
bool isCommonCurrencyCode(QStringView code);

} // namespace FieldFormat
