#pragma once

#include "foundation/CoreServiceError.h"

#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <utility>

// Turns a model's answer into a typed record. Models put prose around their JSON or stop in the
// middle of an object at their token limit: extraction takes the first balanced object, else
// the trimmed answer, and as a last resort repairs a cut-off object by closing what is open.
// All three operations walk user-perceived characters (a brace or quote with a combining mark
// is neither), in time linear in the answer's length, and keep no state.
namespace CoreJSON {

// Decodes the answer with `decode` (a function from QJsonValue to std::optional<T>: nothing when
// the JSON does not fit the record). Throws CoreServiceError::invalidJSON carrying the answer
// when neither the answer nor its repair decodes. A successful repair is written to CoreLog
// ("LLM JSON").
template <typename T, typename Decode>
T extractJSON(const QString& answer, Decode&& decode);

// The same for a record type with `static std::optional<T> fromJson(const QJsonValue&)`.
template <typename T>
T extractJSON(const QString& answer)
{
    return extractJSON<T>(answer, [](const QJsonValue& value) { return T::fromJson(value); });
}

// The first complete object: from the first "{" through its matching "}", braces inside
// strings not counted; nothing when there is no "{" or the text ends before the object does.
std::optional<QString> firstBalancedJSONObject(QStringView text);

// The text from its first "{" to its end, completed so that every open string, array and
// object is closed (a dangling key or last string element after a comma, trailing commas and a
// lone trailing backslash are dropped first); nothing when there is no "{" or nothing is open.
std::optional<QString> repairTruncatedJSON(QStringView text);

// The untyped core of extractJSON: `accept` is asked with each parsed candidate and returns
// whether it decoded. Throws CoreServiceError::invalidJSON when no candidate is accepted.
void extractJSONValue(const QString& answer, const std::function<bool(const QJsonValue&)>& accept);

// Parses JSON text the way the decoder sees it (objects, arrays and single values); nothing
// when it is not valid JSON.
std::optional<QJsonValue> parse(QStringView text);

template <typename T, typename Decode>
T extractJSON(const QString& answer, Decode&& decode)
{
    std::optional<T> result;
    extractJSONValue(answer, [&](const QJsonValue& value) {
        result = decode(value);
        return result.has_value();
    });
    return std::move(*result);
}

} // namespace CoreJSON
