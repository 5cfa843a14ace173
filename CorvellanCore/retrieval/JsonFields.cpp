#include "retrieval/JsonFields.h"

#include "foundation/JsonValues.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <charconv>
#include <cmath>

namespace JsonFields {

JsonFieldError::JsonFieldError(QString message) : m_message(std::move(message)), m_what(m_message.toUtf8()) {}

namespace {

[[noreturn]] void fail(const char* key, const char* problem)
{
    throw JsonFieldError(QStringLiteral("\"%1\": %2").arg(QLatin1String(key), QLatin1String(problem)));
}

bool isAbsent(const QJsonValue& v) { return v.isUndefined() || v.isNull(); }

qint64 wholeNumber(const QJsonValue& v, const char* key)
{
    if (!v.isDouble())
        fail(key, "not a number");
    // Text parsed by QJsonDocument keeps an integer that fits 64 bits exactly; anything else
    // arrives as a double, which must be whole and inside the range.
    const QVariant variant = v.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d) || d < -9223372036854775808.0 || d >= 9223372036854775808.0)
        fail(key, "not a whole number in the 64-bit range");
    return qint64(d);
}

} // namespace

Reader Reader::of(const QJsonValue& value, const char* record)
{
    if (!value.isObject())
        throw JsonFieldError(QStringLiteral("%1: not a JSON object").arg(QLatin1String(record)));
    return Reader(value.toObject());
}

QJsonValue Reader::present(const char* key) const
{
    const QJsonValue v = m_object.value(QLatin1String(key));
    if (isAbsent(v))
        fail(key, "missing");
    return v;
}

QString Reader::string(const char* key) const
{
    const QJsonValue v = present(key);
    if (!v.isString())
        fail(key, "not a string");
    return v.toString();
}

std::optional<QString> Reader::optionalString(const char* key) const
{
    const QJsonValue v = m_object.value(QLatin1String(key));
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isString())
        fail(key, "not a string");
    return v.toString();
}

qint64 Reader::integer(const char* key) const
{
    return wholeNumber(present(key), key);
}

std::optional<qint64> Reader::optionalInteger(const char* key) const
{
    const QJsonValue v = m_object.value(QLatin1String(key));
    if (isAbsent(v))
        return std::nullopt;
    return wholeNumber(v, key);
}

double Reader::number(const char* key) const
{
    const QJsonValue v = present(key);
    if (!v.isDouble())
        fail(key, "not a number");
    return v.toDouble();
}

std::optional<double> Reader::optionalNumber(const char* key) const
{
    const QJsonValue v = m_object.value(QLatin1String(key));
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isDouble())
        fail(key, "not a number");
    return v.toDouble();
}

bool Reader::boolean(const char* key) const
{
    const QJsonValue v = present(key);
    if (!v.isBool())
        fail(key, "not true or false");
    return v.toBool();
}

std::optional<bool> Reader::optionalBoolean(const char* key) const
{
    const QJsonValue v = m_object.value(QLatin1String(key));
    if (isAbsent(v))
        return std::nullopt;
    if (!v.isBool())
        fail(key, "not true or false");
    return v.toBool();
}

QJsonArray Reader::array(const char* key) const
{
    const QJsonValue v = present(key);
    if (!v.isArray())
        fail(key, "not an array");
    return v.toArray();
}

QJsonValue Reader::value(const char* key) const
{
    return present(key);
}

void putInteger(QJsonObject& object, const char* key, qint64 value)
{
    object.insert(QLatin1String(key), QJsonValue(value));
}

void putOptionalInteger(QJsonObject& object, const char* key, const std::optional<qint64>& value)
{
    if (value)
        putInteger(object, key, *value);
}

void putFloat(QJsonObject& object, const char* key, float value)
{
    if (!std::isfinite(value))
        throw JsonEncodingError(key);
    // The float's shortest decimal, read as a double: the nearest double to that decimal, which
    // narrows back to the same float.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = double(value);
    std::from_chars(buffer, written.ptr, widened);
    object.insert(QLatin1String(key), widened);
}

void putDouble(QJsonObject& object, const char* key, double value)
{
    if (!std::isfinite(value))
        throw JsonEncodingError(key);
    object.insert(QLatin1String(key), value);
}

void putOptionalDouble(QJsonObject& object, const char* key, const std::optional<double>& value)
{
    if (value)
        putDouble(object, key, *value);
}

void putOptionalString(QJsonObject& object, const char* key, const std::optional<QString>& value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}

void putOptionalBool(QJsonObject& object, const char* key, const std::optional<bool>& value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}

QJsonObject parseObject(QStringView text)
{
    QJsonParseError error;
    const QJsonDocument document = JsonValues::read(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw JsonFieldError(QStringLiteral("not JSON: %1").arg(error.errorString()));
    if (!document.isObject())
        throw JsonFieldError(QStringLiteral("not a JSON object"));
    return document.object();
}

} // namespace JsonFields
