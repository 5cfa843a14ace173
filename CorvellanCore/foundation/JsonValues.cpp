#include "foundation/JsonValues.h"

#include <QJsonArray>

#include <algorithm>
#include <cstring>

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
    // Of members of one name the last stays.
    const auto kept = std::unique(members.rbegin(), members.rend(), [](const Member& a, const Member& b) { return a.first == b.first; });
    members.erase(members.begin(), kept.base());
    return members;
}

QJsonValue member(const QJsonObject& object, QStringView key)
{
    QJsonValue found(QJsonValue::Undefined);
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() == key)
            found = it.value();
    return found;
}

void setMember(QJsonObject& object, const QString& key, const QJsonValue& value)
{
    qsizetype last = -1;
    for (qsizetype i = 0; i < object.size(); ++i) {
        if ((object.constBegin() + i).key() != key)
            continue;
        if (last >= 0) {
            object.erase(object.begin() + last);
            --i;
        }
        last = i;
    }
    if (last >= 0)
        (object.begin() + last).value() = value;
    else
        object.insert(key, value);
}

void removeMember(QJsonObject& object, QStringView key)
{
    for (auto it = object.begin(); it != object.end();)
        it = it.key() == key ? object.erase(it) : it + 1;
}

namespace {

// The code point of the well-formed UTF-8 sequence at p (no overlong form, no surrogate, at most
// U+10FFFF) and its length; 0 for an ill-formed one.
int utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t& c)
{
    int length = 0;
    char32_t least = 0;
    if (*p >= 0xC2 && *p <= 0xDF) {
        length = 2, c = *p & 0x1F, least = 0x80;
    } else if (*p >= 0xE0 && *p <= 0xEF) {
        length = 3, c = *p & 0x0F, least = 0x800;
    } else if (*p >= 0xF0 && *p <= 0xF4) {
        length = 4, c = *p & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    return c < least || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000) ? 0 : length;
}

void putEscape(QByteArray& out, char16_t u)
{
    static const char hex[] = "0123456789abcdef";
    const char escape[6] = { '\\', 'u', hex[u >> 12], hex[(u >> 8) & 0xF], hex[(u >> 4) & 0xF], hex[u & 0xF] };
    out.append(escape, 6);
}

// The text with every character outside ASCII of a string without escapes written as its escape.
// Strings are found as Qt's reader finds them: from a quote to the next quote that no backslash
// escapes. A byte that is no part of a well-formed character stays as it is, and Qt refuses the
// text as it refuses the text as it stands.
QByteArray escapedOutsideAscii(const QByteArray& json)
{
    QByteArray out;
    out.reserve(json.size() + json.size() / 2);
    const char* p = json.constData();
    const char* const end = p + json.size();
    while (p < end) {
        const char* const quote = static_cast<const char*>(std::memchr(p, '"', size_t(end - p)));
        if (!quote) {
            out.append(p, end - p);
            break;
        }
        out.append(p, quote + 1 - p);
        const char* const begin = quote + 1;
        const char* close = begin;
        bool escapes = false;
        bool wide = false;
        while (close < end && *close != '"') {
            if (*close == '\\') {
                escapes = true;
                close = end - close > 1 ? close + 2 : end;
                continue;
            }
            wide = wide || static_cast<unsigned char>(*close) >= 0x80;
            ++close;
        }
        if (escapes || !wide) {
            out.append(begin, close - begin);
        } else {
            const auto* u = reinterpret_cast<const unsigned char*>(begin);
            const auto* const uEnd = reinterpret_cast<const unsigned char*>(close);
            // Qt drops a byte-order mark that opens a string it holds in UTF-8.
            if (uEnd - u >= 3 && u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF)
                u += 3;
            while (u < uEnd) {
                char32_t c = 0;
                const int length = *u >= 0x80 ? utf8Sequence(u, uEnd, c) : 0;
                if (length == 0) {
                    out.append(char(*u++));
                    continue;
                }
                if (c >= 0x10000) {
                    putEscape(out, char16_t(0xD800 + ((c - 0x10000) >> 10)));
                    putEscape(out, char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
                } else {
                    putEscape(out, char16_t(c));
                }
                u += length;
            }
        }
        if (close == end)
            break;
        out.append('"');
        p = close + 1;
    }
    return out;
}

} // namespace

QJsonDocument read(const QByteArray& json, QJsonParseError* error)
{
    const bool wide = std::any_of(json.begin(), json.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (wide && json.contains('\\')) {
        QJsonParseError escapedError;
        QJsonDocument document = QJsonDocument::fromJson(escapedOutsideAscii(json), &escapedError);
        if (escapedError.error == QJsonParseError::NoError) {
            if (error)
                *error = escapedError;
            return document;
        }
    }
    return QJsonDocument::fromJson(json, error);
}

} // namespace JsonValues
