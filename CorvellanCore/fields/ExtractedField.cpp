#include "fields/ExtractedField.h"

#include "foundation/JsonValues.h"
#include "foundation/MessageFormat.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct KindInfo {
    const char16_t* raw;
    const char* label;
    const char16_t* symbol;
};

// Indexed by ExtractedField::Kind::Case.
constexpr KindInfo kindTable[] = {
    { u"sender", QT_TRANSLATE_NOOP("Localizable", "Sender"), u"building.2" },
    { u"date", QT_TRANSLATE_NOOP("Localizable", "Date"), u"calendar" },
    { u"amount", QT_TRANSLATE_NOOP("Localizable", "Amount"), u"eurosign.circle" },
    { u"dueDate", QT_TRANSLATE_NOOP("Localizable", "Due"), u"clock.badge.exclamationmark" },
    { u"invoiceNumber", QT_TRANSLATE_NOOP("Localizable", "Invoice no."), u"number" },
    { u"customerNumber", QT_TRANSLATE_NOOP("Localizable", "Customer no."), u"number" },
    { u"iban", QT_TRANSLATE_NOOP("Localizable", "IBAN"), u"creditcard" },
    { u"contractEnd", QT_TRANSLATE_NOOP("Localizable", "Contract end"), u"calendar.badge.minus" },
    { u"noticePeriod", QT_TRANSLATE_NOOP("Localizable", "Notice period"), u"hourglass" },
    { u"cancelBy", QT_TRANSLATE_NOOP("Localizable", "Cancel by"), u"bell.badge" },
    { u"warrantyUntil", QT_TRANSLATE_NOOP("Localizable", "Warranty until"), u"checkmark.shield" },
};
static_assert(std::size(kindTable) == 11);

const KindInfo& info(ExtractedField::Kind kind)
{
    return kindTable[int(ExtractedField::Kind::Case(kind))];
}

} // namespace

const std::array<ExtractedField::Kind, 11>& ExtractedField::Kind::allCases()
{
    static constexpr std::array<Kind, 11> cases = { sender, date, amount, dueDate, invoiceNumber, customerNumber,
                                                    iban, contractEnd, noticePeriod, cancelBy, warrantyUntil };
    return cases;
}

QString ExtractedField::Kind::rawValue() const
{
    return QString::fromUtf16(info(*this).raw);
}

std::optional<ExtractedField::Kind> ExtractedField::Kind::fromRawValue(QStringView raw)
{
    for (const Kind kind : allCases())
        if (raw == QStringView(info(kind).raw))
            return kind;
    return std::nullopt;
}

QString ExtractedField::Kind::label() const
{
    return MessageFormat::localized(info(*this).label);
}

QString ExtractedField::Kind::symbol() const
{
    return QString::fromUtf16(info(*this).symbol);
}

std::optional<QString> ExtractedField::encode(const QList<ExtractedField>& fields)
{
    if (fields.isEmpty())
        return std::nullopt;
    QJsonArray array;
    for (const ExtractedField& field : fields) {
        QJsonObject object;
        object.insert(QStringLiteral("kind"), field.kind.rawValue());
        object.insert(QStringLiteral("value"), field.value);
        if (field.date)
            object.insert(QStringLiteral("date"), field.date->timeIntervalSinceReferenceDate());
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QList<ExtractedField> ExtractedField::decode(const std::optional<QString>& json)
{
    if (!json)
        return {};
    QJsonParseError error {};
    const QJsonDocument document = JsonValues::read(json->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    QList<ExtractedField> fields;
    const QJsonArray array = document.array();
    fields.reserve(array.size());
    for (const QJsonValue& element : array) {
        if (!element.isObject())
            return {};
        const QJsonObject object = element.toObject();
        const QJsonValue kind = object.value(QStringLiteral("kind"));
        const QJsonValue value = object.value(QStringLiteral("value"));
        if (!kind.isString() || !value.isString())
            return {};
        const std::optional<Kind> parsed = Kind::fromRawValue(kind.toString());
        if (!parsed)
            return {};
        ExtractedField field(*parsed, value.toString());
        const QJsonValue date = object.value(QStringLiteral("date"));
        if (date.isDouble())
            field.date = Date(date.toDouble());
        else if (!date.isUndefined() && !date.isNull())
            return {};
        fields.append(field);
    }
    return fields;
}

size_t qHash(const ExtractedField& field, size_t seed) noexcept
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, int(ExtractedField::Kind::Case(field.kind)));
    seed = combine(seed, field.value);
    // An absent date hashes as a marker that no date hashes to.
    seed = combine(seed, field.date.has_value());
    if (field.date)
        seed = combine(seed, field.date->timeIntervalSinceReferenceDate());
    return seed;
}
