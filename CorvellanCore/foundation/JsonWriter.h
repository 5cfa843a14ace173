#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

// The one writer of JSON text in the system. Files written "pretty-printed with sorted keys" use
// pretty(): two-space indent, "key" : value, object keys sorted by code point, UTF-8 without
// escaping of non-ASCII text (an unpaired surrogate, which UTF-8 cannot hold, as its \uXXXX
// escape), empty containers as [] and {}. Whole numbers are written without a
// fraction; other numbers in their shortest round-trip form. Non-finite numbers become null.
namespace JsonWriter {

struct Options {
    bool pretty = true;
    bool sortKeys = true;
    bool escapeSlashes = false;   // write "/" as "\/" where a format asks for it
};

QByteArray write(const QJsonValue& value, const Options& options);
QByteArray pretty(const QJsonValue& value, bool escapeSlashes = false);
QByteArray compact(const QJsonValue& value, bool escapeSlashes = false);

inline QByteArray pretty(const QJsonObject& object, bool escapeSlashes = false) { return pretty(QJsonValue(object), escapeSlashes); }
inline QByteArray pretty(const QJsonArray& array, bool escapeSlashes = false) { return pretty(QJsonValue(array), escapeSlashes); }
inline QByteArray compact(const QJsonObject& object, bool escapeSlashes = false) { return compact(QJsonValue(object), escapeSlashes); }
inline QByteArray compact(const QJsonArray& array, bool escapeSlashes = false) { return compact(QJsonValue(array), escapeSlashes); }

// A JSON string literal (with quotes) for text.
QByteArray quoted(const QString& text, bool escapeSlashes = false);
// A number as the writer prints it.
QByteArray number(double value);
// The plain decimal text of a JSON number as the writer prints it (an integer exactly, other
// values in their shortest form); a Boolean gives "1" or "0", anything else the empty text.
QString numberText(const QJsonValue& value);

} // namespace JsonWriter
