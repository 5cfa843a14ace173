#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Reads an optional text member of a model's JSON answer: a missing key or null leaves `field`
// absent; a value of another JSON type makes the whole record undecodable (false).
inline bool readOptionalText(const QJsonObject& object, const char* key, std::optional<QString>& field)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    field = value.toString();
    return true;
}
