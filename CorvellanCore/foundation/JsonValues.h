#pragma once

#include <QByteArray>
#include <QJsonDocument>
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
//
// Of a key given twice in a text the last occurrence counts, as in Python's json module: read()
// gives every object each name once. An object that holds two members of one name all the same
// (one that QJsonDocument::fromJson made, see read()) is taken with the last of them in its
// iteration by the functions below and by JsonWriter.
namespace JsonValues {

// QJsonDocument::fromJson, with each name once in every object, holding the value of the key's
// last occurrence. Qt 6.4 holds a string without escapes in UTF-8 and one with escapes in UTF-16,
// and orders keys of the two forms against each other inconsistently: where a key outside ASCII
// is given twice, once in each form (a raw "😀" and "\ud83d\ude00"), the two can stay two members,
// in an order that does not tell which came last. A text with an escape and a byte outside ASCII
// therefore goes to Qt with every character outside ASCII of its strings without escapes written
// as an escape, so that all such keys are held in UTF-16, where Qt keeps the last occurrence.
// Values are what Qt reads from the text as it stands (also where it drops a byte-order mark that
// opens a string without escapes); a text that is no JSON gives Qt's error for it as it stands.
QJsonDocument read(const QByteArray& json, QJsonParseError* error = nullptr);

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
// The object's members with their keys in ascending code-point order, each name once.
QList<Member> membersInCodePointOrder(const QJsonObject& object);
// The value of the member named `key`; undefined when there is none.
QJsonValue member(const QJsonObject& object, QStringView key);
// Gives the member named `key` the value, in place (other members of that name go); a new
// member when there is none.
void setMember(QJsonObject& object, const QString& key, const QJsonValue& value);
// Removes every member named `key`.
void removeMember(QJsonObject& object, QStringView key);

} // namespace JsonValues
