#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Reading the content's data files (everything below content/data/, compiled in under
// ":/content/").
namespace ContentResource {

// The JSON object of a data file ("tables/en.json"); the empty object when the file is not part
// of the content, and a logged critical message when it is there but not an object.
QJsonObject object(const QString& relativePath);

// A text as the data files write it: one string, or an array of its lines (joined by line
// breaks). Nothing for any other value.
std::optional<QString> text(const QJsonValue& value);

} // namespace ContentResource
