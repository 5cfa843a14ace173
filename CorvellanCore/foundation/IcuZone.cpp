#include "foundation/IcuZone.h"

#include "foundation/Kalender.h"

#include <QDateTime>

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double msPerDay = 86400000.0;
// Moments are clamped to about ±12,000 years before QTimeZone is asked: ICU's calendars reach
// far beyond any year a document names, and the zone's rules do not change out there.
constexpr double msLimit = 3.8e14;
// What QTimeZone gives for an offset it does not know.
constexpr int invalidSeconds = std::numeric_limits<int>::min();

// A zone whose every offset comes from a QTimeZone. Local times (ICU's "local" moments, used when
// a calendar turns fields into a moment) resolve as Kalender resolves them: a time that occurs
// twice is the earlier moment, and one that a gap skips takes the offset before the gap, so it
// moves forward by the gap's length.
class QtBackedZone final : public icu::TimeZone {
public:
    QtBackedZone(const QTimeZone& zone, const icu::UnicodeString& id) : icu::TimeZone(id), m_zone(zone) {}

    icu::TimeZone* clone() const override { return new QtBackedZone(*this); }

    static UClassID getStaticClassID()
    {
        static char classId = 0;
        return &classId;
    }
    UClassID getDynamicClassID() const override { return getStaticClassID(); }

    int32_t getOffset(uint8_t era, int32_t year, int32_t month, int32_t day, uint8_t dayOfWeek, int32_t millis,
                      UErrorCode& status) const override
    {
        if (month < UCAL_JANUARY || month > UCAL_DECEMBER) {
            if (U_SUCCESS(status))
                status = U_ILLEGAL_ARGUMENT_ERROR;
            return 0;
        }
        const qint64 y = std::clamp<qint64>(era == icu::GregorianCalendar::BC ? 1 - qint64(year) : year, -9999, 9999);
        return getOffset(era, year, month, day, dayOfWeek, millis, Kalender::daysInMonth(y, month + 1), status);
    }

    int32_t getOffset(uint8_t era, int32_t year, int32_t month, int32_t day, uint8_t /*dayOfWeek*/, int32_t millis,
                      int32_t /*monthLength*/, UErrorCode& status) const override
    {
        if (U_FAILURE(status))
            return 0;
        if (month < UCAL_JANUARY || month > UCAL_DECEMBER || day < 1 || day > 31 || millis < 0 || millis >= msPerDay) {
            status = U_ILLEGAL_ARGUMENT_ERROR;
            return 0;
        }
        const qint64 y = std::clamp<qint64>(era == icu::GregorianCalendar::BC ? 1 - qint64(year) : year, -9999, 9999);
        const double wall = double(Kalender::daysFromCivil(y, month + 1, day)) * msPerDay + millis;
        return fromWall(wall).total * 1000;
    }

    void getOffset(UDate date, UBool local, int32_t& rawOffset, int32_t& dstOffset, UErrorCode& status) const override
    {
        if (U_FAILURE(status))
            return;
        const Offsets o = local ? fromWall(date) : at(date);
        rawOffset = o.standard * 1000;
        dstOffset = (o.total - o.standard) * 1000;
    }

    // The zone's offsets are fixed by its rules.
    void setRawOffset(int32_t) override {}

    int32_t getRawOffset() const override { return at(double(QDateTime::currentMSecsSinceEpoch())).standard * 1000; }

    UBool useDaylightTime() const override { return m_zone.hasDaylightTime(); }

    UBool inDaylightTime(UDate date, UErrorCode& status) const override
    {
        if (U_FAILURE(status))
            return false;
        const Offsets o = at(date);
        return o.total != o.standard;
    }

    UBool hasSameRules(const icu::TimeZone& other) const override
    {
        const auto* same = dynamic_cast<const QtBackedZone*>(&other);
        return same && same->m_zone == m_zone;
    }

private:
    // Seconds east of UTC: in all, and of standard time.
    struct Offsets {
        int total = 0;
        int standard = 0;
    };

    Offsets at(double utcMs) const
    {
        if (!m_zone.isValid() || std::isnan(utcMs))
            return {};
        const qint64 ms = qint64(std::clamp(std::floor(utcMs), -msLimit, msLimit));
        const QTimeZone::OffsetData d = m_zone.offsetData(QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC));
        if (d.offsetFromUtc == invalidSeconds)
            return {};
        return { d.offsetFromUtc, d.standardTimeOffset == invalidSeconds ? d.offsetFromUtc : d.standardTimeOffset };
    }

    // The offsets for a local wall time in milliseconds since 1970-01-01 00:00 local.
    Offsets fromWall(double wallMs) const
    {
        const Offsets before = at(wallMs - msPerDay);
        const Offsets asBefore = at(wallMs - before.total * 1000.0);
        if (asBefore.total == before.total)
            return asBefore;   // the time occurs once with the earlier offset, or twice
        const Offsets after = at(wallMs + msPerDay);
        const Offsets asAfter = at(wallMs - after.total * 1000.0);
        if (asAfter.total == after.total)
            return asAfter;
        return before;         // skipped by a gap
    }

    QTimeZone m_zone;
};

icu::UnicodeString unicodeId(const QTimeZone& zone)
{
    const QByteArray id = zone.id();
    return icu::UnicodeString::fromUTF8(icu::StringPiece(id.constData(), int32_t(id.size())));
}

} // namespace

namespace IcuZone {

std::unique_ptr<icu::TimeZone> of(const QTimeZone& zone) { return std::make_unique<QtBackedZone>(zone, unicodeId(zone)); }

std::unique_ptr<icu::TimeZone> current() { return of(Kalender::current().timeZone()); }

} // namespace IcuZone
