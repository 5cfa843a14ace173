#pragma once

#include <QTimeZone>

#include <unicode/uversion.h>

#include <memory>

U_NAMESPACE_BEGIN
class TimeZone;
U_NAMESPACE_END

// Time zones for ICU's date formatters and calendars, taken from QTimeZone, the source Kalender
// calculates in. ICU reads zone names (Europe/Berlin) itself but no POSIX TZ rule (JST-9,
// CET-1CEST,M3.5.0,M10.5.0/3): handed such a rule by name it falls back to GMT, and its own
// default zone may be another still. The zones made here answer every offset from the QTimeZone,
// so a formatted date is always the day Kalender computes.
namespace IcuZone {

// A zone with the id of `zone` whose offsets are those of `zone` at every moment.
std::unique_ptr<icu::TimeZone> of(const QTimeZone& zone);

// The machine's zone as it is set at this moment (TZ, /etc/localtime), the one of
// Kalender::current().
std::unique_ptr<icu::TimeZone> current();

} // namespace IcuZone
