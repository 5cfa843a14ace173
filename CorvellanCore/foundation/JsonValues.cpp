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

namespace {

bool isHigh(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
bool isLow(char16_t u) { return u >= 0xDC00 && u < 0xE000; }

// The code point that begins at i: a pair's character, or the unit itself.
char32_t codePointAt(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (isHigh(u) && i + 1 < text.size() && isLow(text[i + 1].unicode()))
        return 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(text[i + 1].unicode()) - 0xDC00);
    return u;
}

} // namespace

int codePointCompare(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    const auto [pa, pb] = std::mismatch(a.utf16(), a.utf16() + common, b.utf16());
    qsizetype i = pa - a.utf16();
    if (i == common) {
        // One is a prefix of the other in code units, and so in code points: a unit that would
        // pair with the shorter text's last unit only makes the longer one's code point larger.
        return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
    }
    // A high surrogate just before the first difference may begin a pair in either text; when it
    // pairs in neither, the texts differ in the code points that follow it.
    if (i > 0 && isHigh(a[i - 1].unicode())) {
        const char32_t ca = codePointAt(a, i - 1);
        const char32_t cb = codePointAt(b, i - 1);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    const char32_t ca = codePointAt(a, i);
    const char32_t cb = codePointAt(b, i);
    return ca < cb ? -1 : (ca > cb ? 1 : 0);
}

bool codePointLess(QStringView a, QStringView b)
{
    return codePointCompare(a, b) < 0;
}

void sortByCodePoints(QStringList& texts)
{
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return codePointLess(a, b); });
}

QList<Member> membersInCodePointOrder(const QJsonObject& object)
{
    QList<Member> members;
    members.reserve(object.size());
    for (auto it = object.begin(); it != object.end(); ++it)
        members.append({ it.key(), it.value() });
    std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return codePointLess(a.first, b.first); });
    return members;
}

QJsonValue member(const QJsonObject& object, QStringView key)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() == key)
            return it.value();
    return QJsonValue(QJsonValue::Undefined);
}

void setMember(QJsonObject& object, const QString& key, const QJsonValue& value)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == key) {
            it.value() = value;
            return;
        }
    }
    object.insert(key, value);
}

} // namespace JsonValues
