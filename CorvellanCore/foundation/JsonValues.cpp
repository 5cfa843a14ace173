#include "foundation/JsonValues.h"

#include <QJsonArray>

#include <algorithm>

namespace JsonValues {

bool isListOfObjects(const QJsonValue& value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [](const QJsonValue& element) { return element.isObject(); });
}

bool codePointLess(const QString& a, const QString& b)
{
    // UTF-8 byte order is code point order.
    return a.toUtf8() < b.toUtf8();
}

void sortByCodePoints(QStringList& texts)
{
    std::sort(texts.begin(), texts.end(), codePointLess);
}

QStringList keysInCodePointOrder(const QJsonObject& object)
{
    QStringList keys = object.keys();
    sortByCodePoints(keys);
    return keys;
}

} // namespace JsonValues
