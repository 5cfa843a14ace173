#pragma once

#include "foundation/Date.h"
#include "foundation/StrictJson.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The base unit of a recurring payment.
enum class KBRhythm { daily, weekly, monthly, quarterly, yearly };
// What a notice period counts back from.
enum class KBNoticeTarget { anytime, monthEnd, termEnd };

QString rawValue(KBRhythm rhythm);
std::optional<KBRhythm> kbRhythmFromRawValue(QStringView raw);
// Charges per year at an interval of one unit (days and weeks of the mean Gregorian year).
double perYear(KBRhythm rhythm);
QString rawValue(KBNoticeTarget target);
std::optional<KBNoticeTarget> kbNoticeTargetFromRawValue(QStringView raw);

// How a deadline or payment repeats: every `every` units of `rhythm` from `startDate`, with the
// contract's term, renewal, amount and notice period.
struct KBRecurrence {
    KBRhythm rhythm = KBRhythm::monthly;
    qint64 every = 1;
    Date startDate;
    std::optional<Date> endDate;
    std::optional<qint64> autoRenewMonths;
    std::optional<double> amount;
    std::optional<QString> currency;
    std::optional<Date> amountSince;
    std::optional<qint64> noticeDays;
    KBNoticeTarget noticeTarget = KBNoticeTarget::anytime;

    // Stores `every` as 1 when it is below 1.
    static KBRecurrence make(KBRhythm rhythm, qint64 every, Date startDate, std::optional<Date> endDate,
                             std::optional<qint64> autoRenewMonths, std::optional<double> amount, std::optional<QString> currency,
                             std::optional<Date> amountSince, std::optional<qint64> noticeDays, KBNoticeTarget noticeTarget);

    double paymentsPerYear() const;
    std::optional<double> yearlyCost() const;
    std::optional<double> monthlyCost() const;

    bool operator==(const KBRecurrence&) const = default;

    // One object with the field names as keys in the strict JSON form (StrictJson): unset fields
    // are left out, dates are seconds since 2001, integers exact over the whole 64-bit range.
    // Nothing when a date or the amount is not finite.
    std::optional<QJsonObject> toJson() const;
    std::optional<QByteArray> toJsonText() const;
    // rhythm, every, startDate and noticeTarget are required; a wrong type or unknown value fails.
    static std::optional<KBRecurrence> fromJson(const QJsonObject& object);
    // Empty text or text that does not decode gives nothing.
    static std::optional<KBRecurrence> fromJsonText(const QString& text);
};

size_t qHash(const KBRecurrence& recurrence, size_t seed = 0);

// The recurrence as a record of other records' JSON (a deadline's, nested): encoding keeps
// non-finite numbers for StrictJson::write to refuse with their path, decoding throws
// StrictJson::DecodeError with the path of the fault.
template <>
struct StrictJson::Codec<KBRecurrence> {
    static QJsonObject encode(const KBRecurrence& recurrence);
    static KBRecurrence decode(const StrictJson::Object& object);
};
