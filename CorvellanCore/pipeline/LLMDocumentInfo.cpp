#include "pipeline/LLMDocumentInfo.h"

#include "pipeline/OptionalJsonText.h"

#include <QJsonObject>

std::optional<LLMDocumentInfo> LLMDocumentInfo::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    LLMDocumentInfo info;
    if (!readOptionalText(object, "date", info.date) || !readOptionalText(object, "type", info.type)
        || !readOptionalText(object, "details", info.details))
        return std::nullopt;
    return info;
}
