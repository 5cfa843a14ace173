#include "foundation/JsonWriter.h"

#include "foundation/JsonValues.h"

#include <QVarLengthArray>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace JsonWriter {
namespace {

// The text being written: a cursor into the byte array, which grows by doubling and is cut to
// what was written at the end. Each piece makes room once for the most it can write and then
// stores bytes without further checks.
class Output {
public:
    explicit Output(QByteArray& bytes) : m_bytes(bytes)
    {
        m_bytes.resize(std::max<qsizetype>(m_bytes.capacity(), 256));
        m_at = m_bytes.data();
        m_end = m_at + m_bytes.size();
    }
    ~Output() { m_bytes.resize(m_at - m_bytes.data()); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for n more bytes; the cursor stays valid until the next call.
    char* room(qsizetype n)
    {
        if (m_end - m_at < n) {
            const qsizetype used = m_at - m_bytes.data();
            m_bytes.resize(std::max(2 * m_bytes.size(), used + n));
            m_at = m_bytes.data() + used;
            m_end = m_bytes.data() + m_bytes.size();
        }
        return m_at;
    }
    void advance(char* to) { m_at = to; }
    void put(char c) { *room(1) = c, ++m_at; }
    void put(const char* s, qsizetype n)
    {
        std::memcpy(room(n), s, std::size_t(n));
        m_at += n;
    }
    template <std::size_t N>
    void put(const char (&s)[N])
    {
        put(s, qsizetype(N - 1));
    }

private:
    QByteArray& m_bytes;
    char* m_at = nullptr;
    char* m_end = nullptr;
};

const char hexDigits[] = "0123456789abcdef";

// The escape of a byte below 0x20, a quote, a backslash or a slash, written to `to`; returns
// its length (2, or 6 for \u00XX).
int escape(unsigned char c, char* to)
{
    char second = 0;
    switch (c) {
    case '"': second = '"'; break;
    case '\\': second = '\\'; break;
    case '\b': second = 'b'; break;
    case '\f': second = 'f'; break;
    case '\n': second = 'n'; break;
    case '\r': second = 'r'; break;
    case '\t': second = 't'; break;
    case '/': second = '/'; break;
    default:
        to[0] = '\\', to[1] = 'u', to[2] = '0', to[3] = '0', to[4] = hexDigits[c >> 4], to[5] = hexDigits[c & 0xF];
        return 6;
    }
    to[0] = '\\', to[1] = second;
    return 2;
}

bool needsEscape(char16_t u, bool escapeSlashes) { return u < 0x20 || u == '"' || u == '\\' || (u == '/' && escapeSlashes); }

// A JSON string of UTF-16 text in UTF-8, with the escapes above. An unpaired surrogate, which
// UTF-8 cannot hold, is written as its \uXXXX escape (as Python's json module writes it), so
// the text reads back as it was and two such keys stay two keys. Runs of ASCII that need no escape go eight code units
// at a time where SSE2 is there (every x86-64 processor). Long texts go in slices, so the room
// made for the worst case stays small.
void putQuoted(Output& out, QStringView text, bool escapeSlashes)
{
    constexpr qsizetype Slice = 4096;
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
#if defined(__SSE2__)
    const __m128i asciiLimit = _mm_set1_epi16(0x7F);
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i quote = _mm_set1_epi16('"');
    const __m128i backslash = _mm_set1_epi16('\\');
    // Without escaped slashes this compares with 0, which the control test flags anyway.
    const __m128i slash = _mm_set1_epi16(escapeSlashes ? '/' : 0);
#endif
    out.put('"');
    while (p < end) {
        const char16_t* const sliceEnd = end - p > Slice ? p + Slice : end;
        // A code unit gives at most 3 bytes of UTF-8, or 6 as an escape; a surrogate pair that
        // begins at the slice's last unit takes one unit past it.
        char* o = out.room(6 * (sliceEnd - p + 1));
        while (p < sliceEnd) {
#if defined(__SSE2__)
            while (sliceEnd - p >= 8) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                // Signed compares: code units from 0x8000 count as negative, so they fail the
                // "not below a space" test where they pass the "not above 0x7F" one.
                const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpgt_epi16(v, asciiLimit), _mm_cmplt_epi16(v, space)),
                                                     _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, backslash)),
                                                                  _mm_cmpeq_epi16(v, slash)));
                if (_mm_movemask_epi8(special) != 0)
                    break;
                _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(v, v));
                o += 8;
                p += 8;
            }
            if (p == sliceEnd)
                break;
#endif
            const char16_t u = *p++;
            if (u < 0x80) {
                if (needsEscape(u, escapeSlashes))
                    o += escape(static_cast<unsigned char>(u), o);
                else
                    *o++ = char(u);
            } else if (u < 0x800) {
                *o++ = char(0xC0 | (u >> 6));
                *o++ = char(0x80 | (u & 0x3F));
            } else if (u < 0xD800 || u >= 0xE000) {
                *o++ = char(0xE0 | (u >> 12));
                *o++ = char(0x80 | ((u >> 6) & 0x3F));
                *o++ = char(0x80 | (u & 0x3F));
            } else if (u < 0xDC00 && p < end && *p >= 0xDC00 && *p < 0xE000) {
                const char32_t c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
                *o++ = char(0xF0 | (c >> 18));
                *o++ = char(0x80 | ((c >> 12) & 0x3F));
                *o++ = char(0x80 | ((c >> 6) & 0x3F));
                *o++ = char(0x80 | (c & 0x3F));
            } else {
                o[0] = '\\', o[1] = 'u', o[2] = hexDigits[u >> 12], o[3] = hexDigits[(u >> 8) & 0xF],
                o[4] = hexDigits[(u >> 4) & 0xF], o[5] = hexDigits[u & 0xF];
                o += 6;
            }
        }
        out.advance(o);
    }
    out.put('"');
}

void putNumber(Output& out, double d)
{
    if (!std::isfinite(d)) {
        out.put("null");
        return;
    }
    char* o = out.room(64);
    if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0)
        out.advance(std::to_chars(o, o + 64, static_cast<long long>(d)).ptr);
    else
        out.advance(std::to_chars(o, o + 64, d).ptr);
}

void putIndent(Output& out, int level)
{
    char* o = out.room(1 + 2 * qsizetype(level));
    *o = '\n';
    std::memset(o + 1, ' ', std::size_t(2 * level));
    out.advance(o + 1 + 2 * level);
}

bool hasSurrogate(QStringView s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isSurrogate(); });
}

void putValue(Output& out, const QJsonValue& v, const Options& o, int level);

void putMember(Output& out, const QString& key, const QJsonValue& value, const Options& o, int level, bool first)
{
    if (!first)
        out.put(',');
    if (o.pretty)
        putIndent(out, level + 1);
    putQuoted(out, key, o.escapeSlashes);
    if (o.pretty)
        out.put(" : ");
    else
        out.put(':');
    putValue(out, value, o, level + 1);
}

// Keys in code point order, which is the byte order of their UTF-8. Without surrogates that is
// the order of the UTF-16 code units, the order in which a QJsonObject built in code keeps them:
// the members are then written as they are iterated. Otherwise (keys with surrogates, or an
// object parsed from text, which orders its keys in its own way) the keys are sorted by their
// code points, an unpaired surrogate counting as its own value. Values are always taken from the iteration:
// Qt 6.4's lookup by key misses some keys of parsed objects (a key of "Ã" and sixteen more
// characters), and the value would have been written as null. Each name is written once: of
// members of one name, which Qt's reader can make of a text that repeats a key (see
// JsonValues::read), the last in the iteration, as JsonValues takes it.
void putObject(Output& out, const QJsonObject& obj, const Options& o, int level)
{
    if (obj.isEmpty()) {
        out.put("{}");
        return;
    }
    out.put('{');
    QVarLengthArray<QString, 32> keys;
    bool inOrder = true;
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        keys.append(it.key());
        if (inOrder)
            inOrder = !hasSurrogate(keys.back()) && (keys.size() == 1 || QStringView(keys[keys.size() - 2]).compare(keys.back()) < 0);
    }
    QVarLengthArray<qsizetype, 32> order(keys.size());
    std::iota(order.begin(), order.end(), qsizetype(0));
    if (!inOrder) {
        // Members of one name come together in the order of the iteration; the last one stays.
        std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) { return JsonValues::codePointLess(keys[a], keys[b]); });
        qsizetype kept = 0;
        for (qsizetype n = 0; n < order.size(); ++n)
            if (n + 1 == order.size() || keys[order[n + 1]] != keys[order[n]])
                order[kept++] = order[n];
        order.resize(kept);
        if (!o.sortKeys)
            std::sort(order.begin(), order.end());
    }
    bool first = true;
    for (const qsizetype i : order) {
        putMember(out, keys[i], (obj.begin() + i).value(), o, level, first);
        first = false;
    }
    if (o.pretty)
        putIndent(out, level);
    out.put('}');
}

void putArray(Output& out, const QJsonArray& arr, const Options& o, int level)
{
    if (arr.isEmpty()) {
        out.put("[]");
        return;
    }
    out.put('[');
    bool first = true;
    for (const QJsonValue& item : arr) {
        if (!first)
            out.put(',');
        first = false;
        if (o.pretty)
            putIndent(out, level + 1);
        putValue(out, item, o, level + 1);
    }
    if (o.pretty)
        putIndent(out, level);
    out.put(']');
}

void putValue(Output& out, const QJsonValue& v, const Options& o, int level)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out.put("null");
        break;
    case QJsonValue::Bool:
        if (v.toBool())
            out.put("true");
        else
            out.put("false");
        break;
    case QJsonValue::Double: {
        const QVariant var = v.toVariant();
        if (var.typeId() == QMetaType::LongLong) {
            char* at = out.room(32);
            out.advance(std::to_chars(at, at + 32, var.toLongLong()).ptr);
        } else {
            putNumber(out, v.toDouble());
        }
        break;
    }
    case QJsonValue::String:
        putQuoted(out, v.toString(), o.escapeSlashes);
        break;
    case QJsonValue::Array:
        putArray(out, v.toArray(), o, level);
        break;
    case QJsonValue::Object:
        putObject(out, v.toObject(), o, level);
        break;
    }
}

} // namespace

QByteArray write(const QJsonValue& value, const Options& options)
{
    QByteArray bytes;
    {
        Output out(bytes);
        putValue(out, value, options, 0);
    }
    return bytes;
}

QByteArray pretty(const QJsonValue& value, bool escapeSlashes)
{
    return write(value, Options { true, true, escapeSlashes });
}

QByteArray compact(const QJsonValue& value, bool escapeSlashes)
{
    return write(value, Options { false, true, escapeSlashes });
}

QByteArray quoted(const QString& text, bool escapeSlashes)
{
    QByteArray bytes;
    {
        Output out(bytes);
        putQuoted(out, text, escapeSlashes);
    }
    return bytes;
}

QByteArray number(double value)
{
    QByteArray bytes;
    {
        Output out(bytes);
        putNumber(out, value);
    }
    return bytes;
}

QString numberText(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (!value.isDouble())
        return QString();
    QByteArray bytes;
    {
        Output out(bytes);
        putValue(out, value, Options {}, 0);
    }
    return QString::fromLatin1(bytes);
}

} // namespace JsonWriter
