#include "fields/KBTemplateField.h"

#include "foundation/CanonicalText.h"
#include "foundation/JsonValues.h"
#include "foundation/Text.h"

#include <QJsonArray>
#include <QJsonDocument>

bool KBTemplateField::asksAQuestion() const { return question && !Unicode::trimmed(*question).isEmpty(); }

bool KBTemplateField::operator==(const KBTemplateField& other) const
{
    return Unicode::canonicallyEqual(name, other.name) && type == other.type
        && CanonicalText::equal(hint, other.hint) && CanonicalText::equal(question, other.question)
        && CanonicalText::equal(defaultAnswer, other.defaultAnswer);
}

size_t qHash(const KBTemplateField& field, size_t seed)
{
    return qHashMulti(seed, CanonicalText::hashKey(field.name), rawValue(field.type), CanonicalText::hashKey(field.hint),
                      CanonicalText::hashKey(field.question), CanonicalText::hashKey(field.defaultAnswer));
}

QJsonObject KBTemplateField::toJson() const
{
    return StrictJson::Writer()
        .put("name", name)
        .put("type", rawValue(type))
        .put("hint", hint)
        .put("question", question)
        .put("defaultAnswer", defaultAnswer)
        .take();
}

KBTemplateField KBTemplateField::fromJson(const StrictJson::Object& object)
{
    return KBTemplateField {
        object.read<QString>("name"),
        object.enumeration("type", kbFieldTypeFromRawValue),
        object.read<std::optional<QString>>("hint"),
        object.read<std::optional<QString>>("question"),
        object.read<std::optional<QString>>("defaultAnswer"),
    };
}

std::optional<KBTemplateField> KBTemplateField::fromJson(const QJsonValue& value)
{
    return StrictJson::decodeValue<KBTemplateField>(value);
}

std::optional<QList<KBTemplateField>> KBTemplateField::listFromJson(const QByteArray& json)
{
    QJsonParseError error {};
    const QJsonDocument document = JsonValues::read(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<KBTemplateField> fields;
    for (const QJsonValue& v : document.array()) {
        auto field = fromJson(v);
        if (!field)
            return std::nullopt;
        fields.append(std::move(*field));
    }
    return fields;
}
