#include "pipeline/LLMImageName.h"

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
    read("description", name.description);
    read("descriptionShort", name.descriptionShort);
    read("descriptionLong", name.descriptionLong);
    read("documentType", name.documentType);
    if (!ok)
        return std::nullopt;
    return name;
}
