#include "knowledge/KBRecurrence.h"

#include "foundation/JsonWriter.h"

#include <QJsonDocument>

#include <cmath>

namespace {
const char16_t* const rhythmNames[] = { u"daily", u"weekly", u"monthly", u"quarterly", u"yearly" };
const double rhythmPerYear[] = { 365.2425, 52.1775, 12, 4, 1 };
const char16_t* const targetNames[] = { u"anytime", u"monthEnd", u"termEnd" };

// A JSON number that is a whole number within the exactly representable range.
std::optional<qint64> wholeNumber(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9007199254740992.0)
        return std::nullopt;
    return qint64(d);
}

bool isAbsent(const QJsonValue& v) { return v.isUndefined() || v.isNull(); }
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
    return KBRecurrence { rhythm, every < 1 ? 1 : every, startDate, endDate, autoRenewMonths, amount, std::move(currency),
                          amountSince, noticeDays, noticeTarget };
}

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
    return paymentsPerYear() * *amount / 12.0;
}

std::optional<QJsonObject> KBRecurrence::toJson() const
{
    auto finite = [](const std::optional<Date>& d) { return !d || std::isfinite(d->timeIntervalSinceReferenceDate()); };
    if (!std::isfinite(startDate.timeIntervalSinceReferenceDate()) || !finite(endDate) || !finite(amountSince)
        || (amount && !std::isfinite(*amount)))
        return std::nullopt;
    QJsonObject o;
    o.insert(QStringLiteral("rhythm"), rawValue(rhythm));
    o.insert(QStringLiteral("every"), double(every));
    o.insert(QStringLiteral("startDate"), startDate.timeIntervalSinceReferenceDate());
    if (endDate)
        o.insert(QStringLiteral("endDate"), endDate->timeIntervalSinceReferenceDate());
    if (autoRenewMonths)
        o.insert(QStringLiteral("autoRenewMonths"), double(*autoRenewMonths));
    if (amount)
        o.insert(QStringLiteral("amount"), *amount);
    if (currency)
        o.insert(QStringLiteral("currency"), *currency);
    if (amountSince)
        o.insert(QStringLiteral("amountSince"), amountSince->timeIntervalSinceReferenceDate());
    if (noticeDays)
        o.insert(QStringLiteral("noticeDays"), double(*noticeDays));
    o.insert(QStringLiteral("noticeTarget"), rawValue(noticeTarget));
    return o;
}

std::optional<QByteArray> KBRecurrence::toJsonText() const
{
    const auto o = toJson();
    if (!o)
        return std::nullopt;
    return JsonWriter::compact(*o);
}

std::optional<KBRecurrence> KBRecurrence::fromJson(const QJsonObject& o)
{
    const QJsonValue rhythm = o.value(QStringLiteral("rhythm"));
    const QJsonValue target = o.value(QStringLiteral("noticeTarget"));
    const QJsonValue start = o.value(QStringLiteral("startDate"));
    const auto every = wholeNumber(o.value(QStringLiteral("every")));
    if (!rhythm.isString() || !target.isString() || !start.isDouble() || !every)
        return std::nullopt;
    const auto rh = kbRhythmFromRawValue(rhythm.toString());
    const auto nt = kbNoticeTargetFromRawValue(target.toString());
    if (!rh || !nt)
        return std::nullopt;
    KBRecurrence r;
    r.rhythm = *rh;
    r.noticeTarget = *nt;
    r.every = *every;
    r.startDate = Date(start.toDouble());
    bool ok = true;
    auto date = [&](const char* key, std::optional<Date>& into) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (isAbsent(v))
            return;
        if (v.isDouble())
            into = Date(v.toDouble());
        else
            ok = false;
    };
    auto whole = [&](const char* key, std::optional<qint64>& into) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (isAbsent(v))
            return;
        into = wholeNumber(v);
        ok = ok && into.has_value();
    };
    date("endDate", r.endDate);
    date("amountSince", r.amountSince);
    whole("autoRenewMonths", r.autoRenewMonths);
    whole("noticeDays", r.noticeDays);
    const QJsonValue amount = o.value(QStringLiteral("amount"));
    if (!isAbsent(amount)) {
        if (amount.isDouble())
            r.amount = amount.toDouble();
        else
            ok = false;
    }
    const QJsonValue currency = o.value(QStringLiteral("currency"));
    if (!isAbsent(currency)) {
        if (currency.isString())
            r.currency = currency.toString();
        else
            ok = false;
    }
    if (!ok)
        return std::nullopt;
    return r;
}

std::optional<KBRecurrence> KBRecurrence::fromJsonText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}
