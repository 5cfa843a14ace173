/*
 * Turns a recurring payment into yearly and monthly costs and converts it to and from strict JSON.
 * The enums are written as names from fixed tables, and the cost methods share paymentsPerYear().
 * The object and text forms go through the same codec, and the text methods turn its encode and
 * decode exceptions into an empty result.
 */
#include "knowledge/KBRecurrence.h"

#include "foundation/ValueHash.h"

#include <cmath>

namespace {
// The tables are indexed by the enum's integer value, so their order must match the enumerators,
// and the loop bounds in the two parsers must match their lengths.
const char16_t* const rhythmNames[] = { u"daily", u"weekly", u"monthly", u"quarterly", u"yearly" };
const double rhythmPerYear[] = { 365.2425, 52.1775, 12, 4, 1 };
const char16_t* const targetNames[] = { u"anytime", u"monthEnd", u"termEnd" };

} // namespace

QString rawValue(KBRhythm r) { return QString::fromUtf16(rhythmNames[int(r)]); }
double perYear(KBRhythm r) { return rhythmPerYear[int(r)]; }
std::optional<KBRhythm> kbRhythmFromRawValue(QStringView raw)
{
    for (int i = 0; i < 5; ++i)
        if (raw == QStringView(rhythmNames[i]))
            return KBRhythm(i);
    return std::nullopt;
}
QString rawValue(KBNoticeTarget t) { return QString::fromUtf16(targetNames[int(t)]); }
std::optional<KBNoticeTarget> kbNoticeTargetFromRawValue(QStringView raw)
{
    for (int i = 0; i < 3; ++i)
        if (raw == QStringView(targetNames[i]))
            return KBNoticeTarget(i);
    return std::nullopt;
}

KBRecurrence KBRecurrence::make(KBRhythm rhythm, qint64 every, Date startDate, std::optional<Date> endDate,
                                std::optional<qint64> autoRenewMonths, std::optional<double> amount, std::optional<QString> currency,
                                std::optional<Date> amountSince, std::optional<qint64> noticeDays, KBNoticeTarget noticeTarget)
{
    // An interval below 1 is stored as 1, which keeps the later division away from zero and
    // negative counts.
    return KBRecurrence { rhythm, every < 1 ? 1 : every, startDate, endDate, autoRenewMonths, amount, std::move(currency),
                          amountSince, noticeDays, noticeTarget };
}

// Repeats the lower bound because a decoded value or a directly set member does not pass through
// make(). Weekly with an interval of 2 gives 52.1775 / 2 = 26.08875 payments a year.
double KBRecurrence::paymentsPerYear() const { return perYear(rhythm) / double(every < 1 ? 1 : every); }

std::optional<double> KBRecurrence::yearlyCost() const
{
    if (!amount)
        return std::nullopt;
    return paymentsPerYear() * *amount;
}

std::optional<double> KBRecurrence::monthlyCost() const
{
    if (!amount)
        return std::nullopt;
    // Spreads the yearly sum evenly over twelve months: a quarterly amount of 30 gives 4 * 30 / 12
    // = 10.
    return paymentsPerYear() * *amount / 12.0;
}

size_t qHash(const KBRecurrence& r, size_t seed)
{
    // The interval is hashed as stored, so 0 and 1 go in as different values although the costs
    // treat them alike.
    return ValueHash::combine(seed, int(r.rhythm), r.every, r.startDate, r.endDate, r.autoRenewMonths, r.amount, r.currency,
                              r.amountSince, r.noticeDays, int(r.noticeTarget));
}

QJsonObject StrictJson::Codec<KBRecurrence>::encode(const KBRecurrence& r)
{
    return StrictJson::Writer()
        .put("rhythm", rawValue(r.rhythm))
        .put("every", r.every)
        .put("startDate", r.startDate)
        .put("endDate", r.endDate)
        .put("autoRenewMonths", r.autoRenewMonths)
        .put("amount", r.amount)
        .put("currency", r.currency)
        .put("amountSince", r.amountSince)
        .put("noticeDays", r.noticeDays)
        .put("noticeTarget", rawValue(r.noticeTarget))
        .take();
}

// The values bind to the members by position, so this order must follow the struct's. A braced
// list is evaluated from left to right, so the keys are also read in this order.
KBRecurrence StrictJson::Codec<KBRecurrence>::decode(const StrictJson::Object& o)
{
    // Decoding stores `every` as written; the arithmetic treats values below 1 as 1.
    return KBRecurrence {
        o.enumeration("rhythm", kbRhythmFromRawValue),
        o.read<qint64>("every"),
        o.read<Date>("startDate"),
        o.read<std::optional<Date>>("endDate"),
        o.read<std::optional<qint64>>("autoRenewMonths"),
        o.read<std::optional<double>>("amount"),
        o.read<std::optional<QString>>("currency"),
        o.read<std::optional<Date>>("amountSince"),
        o.read<std::optional<qint64>>("noticeDays"),
        o.enumeration("noticeTarget", kbNoticeTargetFromRawValue),
    };
}

std::optional<QJsonObject> KBRecurrence::toJson() const
{
    QJsonObject object = StrictJson::Codec<KBRecurrence>::encode(*this);
    // JSON has no form for NaN or infinity, so a record with such an amount yields nothing instead
    // of a damaged object.
    if (StrictJson::nonFiniteNumberPath(object))
        return std::nullopt;
    return object;
}

std::optional<QByteArray> KBRecurrence::toJsonText() const
{
    try {
        return StrictJson::encode(*this);
    } catch (const StrictJson::EncodeError&) {
        return std::nullopt;
    }
}

std::optional<KBRecurrence> KBRecurrence::fromJson(const QJsonObject& object)
{
    return StrictJson::decodeValue<KBRecurrence>(object);
}

std::optional<KBRecurrence> KBRecurrence::fromJsonText(const QString& text)
{
    // Empty text counts as no recurrence and returns before the parser would have to throw.
    if (text.isEmpty())
        return std::nullopt;
    try {
        return StrictJson::decode<KBRecurrence>(text.toUtf8());
    } catch (const StrictJson::DecodeError&) {
        return std::nullopt;
    }
}
