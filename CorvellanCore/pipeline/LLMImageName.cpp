#include "pipeline/LLMImageName.h"

#include "pipeline/OptionalJsonText.h"

#include <QJsonObject>

std::optional<LLMImageName> LLMImageName::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue filename = object.value(QLatin1String("filename"));
    if (!filename.isString())
        return std::nullopt;
    LLMImageName name;
    name.filename = filename.toString();
    if (!readOptionalText(object, "description", name.description)
        || !readOptionalText(object, "descriptionShort", name.descriptionShort)
        || !readOptionalText(object, "descriptionLong", name.descriptionLong)
        || !readOptionalText(object, "documentType", name.documentType))
        return std::nullopt;
    return name;
}
