/*
 * Loads JSON objects from the compiled-in content and turns their text values into strings.
 * Failures come back as an empty object or as nothing, so callers need no exception handling.
 */
#include "content/ContentResource.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace ContentResource {

QJsonObject object(const QString& relativePath)
{
    QFile file(QStringLiteral(":/content/") + relativePath);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCritical("The content file %s is not a JSON object: %s", qPrintable(file.fileName()), qPrintable(error.errorString()));
        return QJsonObject();
    }
    return document.object();
}

std::optional<QString> text(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (!value.isArray())
        return std::nullopt;
    QStringList lines;
    for (const QJsonValue& line : value.toArray()) {
        // One element that is not a string rejects the whole array, so no text comes back with a
        // line missing. An empty array gives an empty string, not nothing.
        if (!line.isString())
            return std::nullopt;
        lines.append(line.toString());
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace ContentResource
