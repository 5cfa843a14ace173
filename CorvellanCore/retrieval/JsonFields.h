#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <exception>
#include <optional>

// Typed reading and writing of the stored JSON records of answering (sources, used-context
// entries, the answer trace and its entries). Reading looks keys up by name and ignores unknown
// ones; a required key must be present with a value of its JSON type, an optional one may be
// missing or null. Integers are exact within the signed 64-bit range (a whole number written
// with a fraction, 3.0, counts as one; 3.5 does not). Any mismatch throws JsonFieldError, so a
// record is read whole or not at all.
namespace JsonFields {

// Why a record did not read: the key and what was wrong with it.
class JsonFieldError : public std::exception {
public:
    explicit JsonFieldError(QString message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// A value that cannot be written as JSON (a float or double that is not finite).
class JsonEncodingError : public std::exception {
public:
    explicit JsonEncodingError(const char* key) : m_key(key) {}
    const char* what() const noexcept override { return "a value that is not finite cannot be written as JSON"; }
    const char* key() const { return m_key; }

private:
    const char* m_key;
};

class Reader {
public:
    explicit Reader(const QJsonObject& object) : m_object(object) {}
    // The value must be an object; `record` names the record in the error.
    static Reader of(const QJsonValue& value, const char* record);

    QString string(const char* key) const;
    std::optional<QString> optionalString(const char* key) const;
    qint64 integer(const char* key) const;
    std::optional<qint64> optionalInteger(const char* key) const;
    double number(const char* key) const;
    std::optional<double> optionalNumber(const char* key) const;
    bool boolean(const char* key) const;
    std::optional<bool> optionalBoolean(const char* key) const;
    QJsonArray array(const char* key) const;
    QJsonValue value(const char* key) const;   // required, any non-null type

private:
    QJsonValue present(const char* key) const;
    QJsonObject m_object;   // implicitly shared: a copy costs a reference count
};

// Writers: integers stay exact; a non-finite number throws JsonEncodingError.
void putInteger(QJsonObject& object, const char* key, qint64 value);
void putOptionalInteger(QJsonObject& object, const char* key, const std::optional<qint64>& value);
// A float is written as the shortest decimal that reads back as the same float ("0.1", not
// "0.10000000149011612").
void putFloat(QJsonObject& object, const char* key, float value);
void putDouble(QJsonObject& object, const char* key, double value);
void putOptionalDouble(QJsonObject& object, const char* key, const std::optional<double>& value);
void putOptionalString(QJsonObject& object, const char* key, const std::optional<QString>& value);
void putOptionalBool(QJsonObject& object, const char* key, const std::optional<bool>& value);

// The first object of a text that must hold exactly one JSON object; throws JsonFieldError.
QJsonObject parseObject(QStringView text);

} // namespace JsonFields
