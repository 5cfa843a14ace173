#include "fields/KBTemplateField.h"

#include "foundation/CanonicalText.h"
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
    QJsonObject o { { QStringLiteral("name"), name }, { QStringLiteral("type"), rawValue(type) } };
    if (hint)
        o.insert(QStringLiteral("hint"), *hint);
    if (question)
        o.insert(QStringLiteral("question"), *question);
    if (defaultAnswer)
        o.insert(QStringLiteral("defaultAnswer"), *defaultAnswer);
    return o;
}

std::optional<KBTemplateField> KBTemplateField::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const QJsonValue name = o.value(QStringLiteral("name"));
    const QJsonValue type = o.value(QStringLiteral("type"));
    if (!name.isString() || !type.isString())
        return std::nullopt;
    const auto fieldType = kbFieldTypeFromRawValue(type.toString());
    if (!fieldType)
        return std::nullopt;
    KBTemplateField field { name.toString(), *fieldType, {}, {}, {} };
    bool ok = true;
    auto optional = [&](const char* key, std::optional<QString>& into) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return;
        if (v.isString())
            into = v.toString();
        else
            ok = false;
    };
    optional("hint", field.hint);
    optional("question", field.question);
    optional("defaultAnswer", field.defaultAnswer);
    if (!ok)
        return std::nullopt;
    return field;
}

std::optional<QList<KBTemplateField>> KBTemplateField::listFromJson(const QByteArray& json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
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
