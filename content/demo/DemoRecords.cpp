/*
 * Converts the four enumerations to and from their raw text, hashes them by that text, and
 * constructs document records. The name tables serve both directions: rawValue() indexes them by
 * the case's number, and caseNamed() turns a found index back into a case. A new or moved
 * enumerator therefore needs the same change in its table.
 */
#include "content/demo/DemoRecords.h"

#include <QHashFunctions>

namespace {

// The raw values in declaration order; a case's raw value is its name.
constexpr const char* audienceNames[] = { "family", "home", "business", "law" };
constexpr const char* fieldTypeNames[] = { "string", "currency" };
constexpr const char* rhythmNames[] = { "monthly", "quarterly", "yearly" };
constexpr const char* noticeTargetNames[] = { "anytime", "monthEnd", "termEnd" };

// N is deduced from the table, so the search covers exactly its entries. "yearly" is found at
// index 2 of rhythmNames and becomes Rhythm::yearly; "Yearly" matches no entry and gives nothing.
template <typename E, size_t N>
std::optional<E> caseNamed(QStringView text, const char* const (&names)[N])
{
    for (size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(names[i]))
            return E(i);
    }
    return std::nullopt;
}

} // namespace

// The index is not checked, so the value must be a declared case.
QString rawValue(DemoAudience value) { return QLatin1String(audienceNames[size_t(value)]); }
QString rawValue(DemoFieldType value) { return QLatin1String(fieldTypeNames[size_t(value)]); }
QString rawValue(DemoPayment::Rhythm value) { return QLatin1String(rhythmNames[size_t(value)]); }
QString rawValue(DemoPayment::NoticeTarget value) { return QLatin1String(noticeTargetNames[size_t(value)]); }

template <>
std::optional<DemoAudience> fromRawValue<DemoAudience>(QStringView text) { return caseNamed<DemoAudience>(text, audienceNames); }
template <>
std::optional<DemoFieldType> fromRawValue<DemoFieldType>(QStringView text) { return caseNamed<DemoFieldType>(text, fieldTypeNames); }
template <>
std::optional<DemoPayment::Rhythm> fromRawValue<DemoPayment::Rhythm>(QStringView text) { return caseNamed<DemoPayment::Rhythm>(text, rhythmNames); }
template <>
std::optional<DemoPayment::NoticeTarget> fromRawValue<DemoPayment::NoticeTarget>(QStringView text)
{
    return caseNamed<DemoPayment::NoticeTarget>(text, noticeTargetNames);
}

// Names within a table are distinct, so equal cases, and only those, feed equal text to the hash.
size_t qHash(DemoAudience value, size_t seed) { return qHash(rawValue(value), seed); }
size_t qHash(DemoFieldType value, size_t seed) { return qHash(rawValue(value), seed); }
size_t qHash(DemoPayment::Rhythm value, size_t seed) { return qHash(rawValue(value), seed); }
size_t qHash(DemoPayment::NoticeTarget value, size_t seed) { return qHash(rawValue(value), seed); }

// Inside the parentheses each name means the parameter, not the member it initialises.
DemoDocument::DemoDocument(QString filename, QString sender, QString title, QStringList lines)
    : filename(std::move(filename))
    , sender(std::move(sender))
    , title(std::move(title))
    , lines(std::move(lines))
    , letterDate(Date::now())
{
}
