#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// Small questions about JSON values that the readers of model answers ask again and again.
namespace JsonValues {

// A list all of whose elements are objects (an empty list counts).
bool isListOfObjects(const QJsonValue& value);
// Ascending Unicode code points (UTF-16 order differs above the surrogates).
bool codePointLess(const QString& a, const QString& b);
// The object's keys in ascending code-point order.
QStringList keysInCodePointOrder(const QJsonObject& object);
void sortByCodePoints(QStringList& texts);

} // namespace JsonValues
