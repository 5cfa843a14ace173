#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

// Small questions about JSON values that the readers of model answers ask again and again.
//
// Members of an object are read by iterating it, never by looking its own keys up again: Qt 6.4's
// lookup by key misses some keys of parsed objects (a key of "！" beside one of "😀", or of "Ã"
// and sixteen more characters), so value(key) gives undefined for a member that is there, and
// insert(key, …) adds a second member of that name.
namespace JsonValues {

// A list all of whose elements are objects (an empty list counts).
bool isListOfObjects(const QJsonValue& value);
// Compares by Unicode code points read from the UTF-16 text: a surrogate pair counts as the
// character it encodes, an unpaired surrogate as its own value (U+D800 to U+DFFF). This is the
// byte order of UTF-8 wherever UTF-8 can hold the text; UTF-16's own order differs above the
// surrogates. Negative, zero or positive.
int codePointCompare(QStringView a, QStringView b);
bool codePointLess(QStringView a, QStringView b);
void sortByCodePoints(QStringList& texts);

using Member = std::pair<QString, QJsonValue>;
// The object's members with their keys in ascending code-point order.
QList<Member> membersInCodePointOrder(const QJsonObject& object);
// The value of the member named `key`; undefined when there is none.
QJsonValue member(const QJsonObject& object, QStringView key);
// Gives the member named `key` the value, in place; a new member when there is none.
void setMember(QJsonObject& object, const QString& key, const QJsonValue& value);

} // namespace JsonValues
