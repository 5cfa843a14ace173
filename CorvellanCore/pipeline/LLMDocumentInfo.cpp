#include "pipeline/LLMDocumentInfo.h"

#include <QJsonObject>

std::optional<LLMDocumentInfo> LLMDocumentInfo::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    LLMDocumentInfo info;
    bool ok = true;
    auto read = [&](const char* key, std::optional<QString>& field) {
        const QJsonValue v = object.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return;
        if (!v.isString()) {
            ok = false;
            return;
        }
        field = v.toString();
    };
    read("date", info.date);
    read("type", info.type);
    read("details", info.details);
    if (!ok)
        return std::nullopt;
    return info;
}
