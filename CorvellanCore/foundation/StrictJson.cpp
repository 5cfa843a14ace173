#include "foundation/StrictJson.h"

#include "foundation/AsciiDigits.h"
#include "foundation/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace StrictJson {

using detail::Node;

QString Path::toString() const
{
    if (!m_parent)
        return QString();
    QString text = m_parent->toString();
    if (m_key) {
        if (!text.isEmpty())
            text.append(QLatin1Char('.'));
        text.append(QLatin1StringView(m_key));
    } else {
        text.append(QLatin1Char('[')).append(QString::number(m_index)).append(QLatin1Char(']'));
    }
    return text;
}

Error::Error(QString path, QString problem)
    : m_path(std::move(path))
    , m_problem(std::move(problem))
    , m_message(m_path.isEmpty() ? m_problem : m_path + QStringLiteral(": ") + m_problem)
    , m_what(m_message.toUtf8())
{
}

void detail::fail(const Path& at, const char* problem)
{
    throw DecodeError(at.toString(), QString::fromLatin1(problem));
}

// ---- Parsing --------------------------------------------------------------------------------

namespace {

// Containers nested deeper than this are refused rather than read on an ever deeper stack.
constexpr int maxDepth = 512;

using Ascii::hexValue;
using Ascii::isDigit;

// The parts of a number's text: sign, the digits before and after the point, the exponent.
struct NumberParts {
    bool negative = false;
    const char* integerDigits = nullptr;
    qsizetype integerLength = 0;
    const char* fractionDigits = nullptr;
    qsizetype fractionLength = 0;
    qint64 exponent = 0; // saturated far beyond any double's range
};

// Splits a number whose text the parser has checked against the grammar.
NumberParts numberParts(const char* p, const char* end)
{
    NumberParts parts;
    if (*p == '-') {
        parts.negative = true;
        ++p;
    }
    parts.integerDigits = p;
    while (p < end && isDigit(*p))
        ++p;
    parts.integerLength = p - parts.integerDigits;
    if (p < end && *p == '.') {
        parts.fractionDigits = ++p;
        while (p < end && isDigit(*p))
            ++p;
        parts.fractionLength = p - parts.fractionDigits;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (*p == '+' || *p == '-')
            negativeExponent = *p++ == '-';
        qint64 exponent = 0;
        for (; p < end && isDigit(*p); ++p)
            exponent = std::min<qint64>(exponent * 10 + (*p - '0'), qint64(1) << 40);
        parts.exponent = negativeExponent ? -exponent : exponent;
    }
    return parts;
}

// The power of ten of the number's first significant digit, or nothing when the number is zero.
std::optional<qint64> leadingPower(const NumberParts& parts)
{
    qsizetype zeros = 0;
    while (zeros < parts.integerLength && parts.integerDigits[zeros] == '0')
        ++zeros;
    if (zeros < parts.integerLength)
        return qint64(parts.integerLength - zeros - 1) + parts.exponent;
    for (qsizetype i = 0; i < parts.fractionLength; ++i) {
        if (parts.fractionDigits[i] != '0')
            return -qint64(i + 1) + parts.exponent;
    }
    return std::nullopt;
}

QString unescaped(const char* p, const char* end);

class Parser {
public:
    Parser(const QByteArray& json, std::vector<Node>& nodes)
        : m_begin(json.constData()), m_p(m_begin), m_end(m_begin + json.size()), m_nodes(nodes)
    {
    }

    void document()
    {
        skipSpace();
        if (m_p == m_end)
            fail("no value");
        value(0);
        skipSpace();
        if (m_p != m_end)
            fail("text after the value");
    }

private:
    [[noreturn]] void fail(const char* reason) const
    {
        throw DecodeError(QString(), QStringLiteral("not JSON (%1 at offset %2)").arg(QLatin1StringView(reason)).arg(m_p - m_begin));
    }

    // The same refusal with the path of the value being read (the key of a member whose key is
    // at fault is not part of it).
    [[noreturn]] void failAtPath(const char* reason) const
    {
        QString path;
        for (const Level& level : m_levels) {
            if (level.object) {
                if (level.key < 0)
                    break;
                const Node& key = m_nodes[std::size_t(level.key)];
                const char* const text = m_begin + key.begin;
                if (!path.isEmpty())
                    path.append(QLatin1Char('.'));
                path.append(key.flag ? unescaped(text, text + key.length) : QString::fromUtf8(text, key.length));
            } else {
                path.append(QLatin1Char('[')).append(QString::number(level.index)).append(QLatin1Char(']'));
            }
        }
        throw DecodeError(path, QStringLiteral("not JSON (%1 at offset %2)").arg(QLatin1StringView(reason)).arg(m_p - m_begin));
    }

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    qsizetype push(Node::Type type, bool flag = false, qsizetype begin = 0, qsizetype length = 0)
    {
        m_nodes.push_back(Node { type, flag, begin, length, qsizetype(m_nodes.size()) + 1 });
        return qsizetype(m_nodes.size()) - 1;
    }

    void literal(const char* word, Node::Type type, bool flag)
    {
        const std::size_t length = std::strlen(word);
        if (std::size_t(m_end - m_p) < length || std::memcmp(m_p, word, length) != 0)
            fail("unexpected character");
        m_p += qsizetype(length);
        push(type, flag);
    }

    void value(int depth)
    {
        if (m_p == m_end)
            fail("unexpected end");
        switch (*m_p) {
        case '{': container(depth, Node::Type::object); break;
        case '[': container(depth, Node::Type::array); break;
        case '"': string(); break;
        case 't': literal("true", Node::Type::boolean, true); break;
        case 'f': literal("false", Node::Type::boolean, false); break;
        case 'n': literal("null", Node::Type::null, false); break;
        default:
            if (*m_p == '-' || isDigit(*m_p))
                number();
            else
                fail("unexpected character");
        }
    }

    void container(int depth, Node::Type type)
    {
        if (depth >= maxDepth)
            fail("nested too deeply");
        const bool object = type == Node::Type::object;
        const char close = object ? '}' : ']';
        const qsizetype index = push(type);
        ++m_p;
        skipSpace();
        if (m_p < m_end && *m_p == close) {
            ++m_p;
            return;
        }
        m_levels.push_back(Level { object, -1, 0 });
        for (qsizetype position = 0;; ++position) {
            skipSpace();
            if (object) {
                if (m_p == m_end || *m_p != '"')
                    fail("a key expected");
                m_levels.back().key = -1;
                string();
                m_levels.back().key = qsizetype(m_nodes.size()) - 1;
                skipSpace();
                if (m_p == m_end || *m_p != ':')
                    fail("':' expected");
                ++m_p;
                skipSpace();
            }
            m_levels.back().index = position;
            value(depth + 1);
            skipSpace();
            if (m_p == m_end)
                fail("unexpected end");
            if (*m_p == ',') {
                ++m_p;
                continue;
            }
            if (*m_p != close)
                fail(object ? "',' or '}' expected" : "',' or ']' expected");
            ++m_p;
            break;
        }
        m_levels.pop_back();
        m_nodes[std::size_t(index)].end = qsizetype(m_nodes.size());
    }

    void string()
    {
        const char* const start = ++m_p;
        bool escaped = false;
        for (;;) {
            if (m_p == m_end)
                fail("unterminated string");
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '"')
                break;
            if (c < 0x20)
                fail("control character in a string");
            if (c == '\\') {
                escaped = true;
                if (m_end - m_p < 2)
                    fail("unterminated string");
                const char kind = m_p[1];
                if (kind == 'u') {
                    const int unit = codeUnit(m_p);
                    if (unit < 0)
                        fail("invalid escape");
                    // A surrogate names a character only as the first of a pair written as two
                    // escapes; alone it names none, and a reader would put another in its place.
                    if (unit >= 0xDC00 && unit <= 0xDFFF)
                        failAtPath("lone surrogate escape");
                    if (unit >= 0xD800 && unit <= 0xDBFF) {
                        const int low = m_end - m_p >= 12 && m_p[6] == '\\' && m_p[7] == 'u' ? codeUnit(m_p + 6) : -1;
                        if (low < 0xDC00 || low > 0xDFFF)
                            failAtPath("lone surrogate escape");
                        m_p += 6;
                    }
                    m_p += 6;
                } else if (std::strchr("\"\\/bfnrt", kind) && kind != '\0') {
                    m_p += 2;
                } else {
                    fail("invalid escape");
                }
                continue;
            }
            if (c < 0x80) {
                ++m_p;
                continue;
            }
            utf8Sequence(c);
        }
        push(Node::Type::string, escaped, start - m_begin, m_p - start);
        ++m_p;
    }

    // The code unit of the escape "\uXXXX" at p; -1 when the text ends first or a digit is no
    // hexadecimal digit.
    int codeUnit(const char* p) const
    {
        if (m_end - p < 6)
            return -1;
        int unit = 0;
        for (int i = 2; i < 6; ++i) {
            const int digit = hexValue(p[i]);
            if (digit < 0)
                return -1;
            unit = (unit << 4) | digit;
        }
        return unit;
    }

    // One multi-byte UTF-8 sequence: no overlong forms, no surrogates, nothing above U+10FFFF.
    void utf8Sequence(unsigned char lead)
    {
        int length;
        char32_t minimum;
        char32_t code;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, minimum = 0x80, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, minimum = 0x800, code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, minimum = 0x10000, code = lead & 0x07;
        } else {
            fail("invalid UTF-8");
        }
        if (m_end - m_p < length)
            fail("invalid UTF-8");
        for (int i = 1; i < length; ++i) {
            const unsigned char next = static_cast<unsigned char>(m_p[i]);
            if ((next & 0xC0) != 0x80)
                fail("invalid UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            fail("invalid UTF-8");
        m_p += length;
    }

    void number()
    {
        const char* const start = m_p;
        if (*m_p == '-')
            ++m_p;
        if (m_p == m_end || !isDigit(*m_p))
            fail("invalid number");
        if (*m_p == '0')
            ++m_p;
        else
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        bool decorated = false;
        if (m_p < m_end && *m_p == '.') {
            decorated = true;
            ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                fail("invalid number");
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            decorated = true;
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            if (m_p == m_end || !isDigit(*m_p))
                fail("invalid number");
            while (m_p < m_end && isDigit(*m_p))
                ++m_p;
        }
        // Every number must also be a finite double: one beyond that range is refused here, as
        // other readers take it for an infinity.
        double d;
        const auto [ptr, ec] = std::from_chars(start, m_p, d);
        if (ec == std::errc::result_out_of_range) {
            const std::optional<qint64> power = leadingPower(numberParts(start, m_p));
            if (power && *power > 0)
                fail("number out of range");
        } else if (ec != std::errc() || ptr != m_p) {
            fail("invalid number");
        }
        push(Node::Type::number, decorated, start - m_begin, m_p - start);
    }

    // An open container: an object with the node of the key being read (-1 while the key
    // itself is read), or an array with the position of the element being read.
    struct Level {
        bool object;
        qsizetype key;
        qsizetype index;
    };

    const char* const m_begin;
    const char* m_p;
    const char* const m_end;
    std::vector<Node>& m_nodes;
    std::vector<Level> m_levels;
};

// Appends the UTF-16 form of a checked string with escapes.
QString unescaped(const char* p, const char* end)
{
    QString text(end - p, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const first = out;
    while (p < end) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\\') {
            const char kind = p[1];
            p += 2;
            switch (kind) {
            case 'b': *out++ = u'\b'; break;
            case 'f': *out++ = u'\f'; break;
            case 'n': *out++ = u'\n'; break;
            case 'r': *out++ = u'\r'; break;
            case 't': *out++ = u'\t'; break;
            case 'u':
                // One UTF-16 code unit: a pair written as two escapes becomes that pair (the
                // parser refuses a lone surrogate).
                *out++ = char16_t((hexValue(p[0]) << 12) | (hexValue(p[1]) << 8) | (hexValue(p[2]) << 4) | hexValue(p[3]));
                p += 4;
                break;
            default: *out++ = char16_t(kind); break; // '"', '\\', '/'
            }
        } else if (c < 0x80) {
            *out++ = c;
            ++p;
        } else {
            // Checked by the parser: a well-formed sequence of 2 to 4 bytes.
            const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            char32_t code = c & (0x7F >> length);
            for (int i = 1; i < length; ++i)
                code = (code << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
            p += length;
            if (code >= 0x10000) {
                *out++ = char16_t(0xD800 + ((code - 0x10000) >> 10));
                *out++ = char16_t(0xDC00 + ((code - 0x10000) & 0x3FF));
            } else {
                *out++ = char16_t(code);
            }
        }
    }
    text.truncate(out - first);
    return text;
}

const char* typeName(Node::Type type)
{
    switch (type) {
    case Node::Type::string: return "not a string";
    case Node::Type::number: return "not a number";
    case Node::Type::boolean: return "not true or false";
    case Node::Type::array: return "not an array";
    case Node::Type::object: return "not an object";
    case Node::Type::null: break;
    }
    return "not null";
}

} // namespace

Document::Document(QByteArray json) : m_json(std::move(json))
{
    m_nodes.reserve(std::size_t(std::min<qsizetype>(m_json.size() / 8 + 16, 1 << 20)));
    Parser(m_json, m_nodes).document();
    if (m_nodes.front().type != Node::Type::object)
        throw DecodeError(QString(), QStringLiteral("not a JSON object"));
}

Object Document::root() const
{
    return Object(*this, 0, Path());
}

QString Document::text(qsizetype index) const
{
    const Node& n = node(index);
    const char* const p = m_json.constData() + n.begin;
    if (!n.flag)
        return QString::fromUtf8(p, n.length);
    return unescaped(p, p + n.length);
}

bool Document::keyEquals(qsizetype index, const char* key) const
{
    const Node& n = node(index);
    if (n.flag)
        return text(index) == QLatin1StringView(key);
    const std::size_t length = std::strlen(key);
    return std::size_t(n.length) == length && std::memcmp(m_json.constData() + n.begin, key, length) == 0;
}

void Document::expect(qsizetype index, Node::Type type, const Path& at) const
{
    if (node(index).type != type)
        detail::fail(at, typeName(type));
}

QString Document::checkedText(qsizetype index, const Path& at) const
{
    expect(index, Node::Type::string, at);
    return text(index);
}

qint64 Document::integer(qsizetype index, const Path& at) const
{
    expect(index, Node::Type::number, at);
    const Node& n = node(index);
    const char* const p = m_json.constData() + n.begin;
    if (!n.flag) {
        qint64 value = 0;
        const auto [ptr, ec] = std::from_chars(p, p + n.length, value);
        if (ec == std::errc::result_out_of_range)
            detail::fail(at, "out of range");
        return value;
    }
    // Written with a fraction or an exponent: the decimal value itself must be a whole number in
    // range (5.0, 1e1 and 9007199254740993.0 read exactly; 5.5 and 1e19 do not).
    const NumberParts parts = numberParts(p, p + n.length);
    QByteArray digits = QByteArray(parts.integerDigits, parts.integerLength) + QByteArray(parts.fractionDigits, parts.fractionLength);
    qint64 exponent = parts.exponent - parts.fractionLength;
    while (!digits.isEmpty() && digits.back() == '0') {
        digits.chop(1);
        ++exponent;
    }
    qsizetype leading = 0;
    while (leading < digits.size() && digits[leading] == '0')
        ++leading;
    digits.remove(0, leading);
    if (digits.isEmpty())
        return 0;
    if (exponent < 0)
        detail::fail(at, "not an integer");
    if (digits.size() + exponent > 19)
        detail::fail(at, "out of range");
    const quint64 limit = parts.negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
    quint64 magnitude = 0;
    for (const char digit : digits) {
        magnitude = magnitude * 10 + quint64(digit - '0');
        if (magnitude > limit)
            detail::fail(at, "out of range");
    }
    for (qint64 i = 0; i < exponent; ++i) {
        if (magnitude > limit / 10)
            detail::fail(at, "out of range");
        magnitude *= 10;
    }
    if (magnitude > limit)
        detail::fail(at, "out of range");
    return parts.negative ? qint64(0 - magnitude) : qint64(magnitude);
}

double Document::number(qsizetype index, const Path& at) const
{
    expect(index, Node::Type::number, at);
    const Node& n = node(index);
    const char* const p = m_json.constData() + n.begin;
    double value = 0;
    const auto result = std::from_chars(p, p + n.length, value);
    // The parser refused numbers too large for a double; what remains out of range is too small
    // and reads as zero of its sign.
    if (result.ec == std::errc::result_out_of_range)
        return *p == '-' ? -0.0 : 0.0;
    return value;
}

bool Document::boolean(qsizetype index, const Path& at) const
{
    expect(index, Node::Type::boolean, at);
    return node(index).flag;
}

QByteArray Document::bytes(qsizetype index, const Path& at) const
{
    expect(index, Node::Type::string, at);
    // An escaped text ("\/" for "/", as some writers put it) is read as its characters first.
    const Node& n = node(index);
    QByteArray base64 = n.flag ? text(index).toUtf8() : QByteArray::fromRawData(m_json.constData() + n.begin, n.length);
    // Standard alphabet with padding only: the decoder would also take a text without its
    // padding, so the length is checked first; non-ASCII bytes fail in the decoder.
    if (base64.size() % 4 != 0)
        detail::fail(at, "not valid Base64");
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        detail::fail(at, "not valid Base64");
    return std::move(*decoded);
}

QMap<QString, QString> Document::textMap(qsizetype index, const Path& at) const
{
    expect(index, Node::Type::object, at);
    QMap<QString, QString> map;
    for (qsizetype key = index + 1; key < node(index).end; key = node(key + 1).end) {
        const QString name = text(key);
        if (node(key + 1).type != Node::Type::string) {
            const QByteArray utf8 = name.toUtf8();
            detail::fail(at.member(utf8.constData()), "not a string");
        }
        map.insert(name, text(key + 1));
    }
    return map;
}

qsizetype Object::find(const char* key) const
{
    qsizetype found = -1;
    const qsizetype end = m_document->node(m_index).end;
    for (qsizetype member = m_index + 1; member < end; member = m_document->node(member + 1).end) {
        if (m_document->keyEquals(member, key))
            found = member + 1;
    }
    return found;
}

// ---- Writing --------------------------------------------------------------------------------

QJsonValue Writer::toValue(const QMap<QString, QString>& value)
{
    QJsonObject object;
    for (auto it = value.constBegin(); it != value.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

namespace {

// Puts a key or an index in front of the path below it: "b" under "[1]" is "[1].b", "[2]" under
// "a" is "a[2]".
void prependSegment(QString& path, const QString& segment)
{
    if (!path.isEmpty() && !path.startsWith(QLatin1Char('[')))
        path.prepend(QLatin1Char('.'));
    path.prepend(segment);
}

// A text that UTF-8 cannot hold: it has a surrogate without its partner.
bool hasLoneSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0xD800 || u >= 0xE000)
            continue;
        if (u >= 0xDC00 || i + 1 == text.size() || text[i + 1].unicode() < 0xDC00 || text[i + 1].unicode() >= 0xE000)
            return true;
        ++i;
    }
    return false;
}

// What the strict form cannot write: a number that is not finite (the shared writer prints it as
// null) and a text with a lone surrogate (written as its escape, which the strict reader refuses).
enum class Fault { none, nonFinite, loneSurrogate };

// Walks the value depth first; on the first fault, `path` receives its place. Texts are looked at
// only with `texts`.
Fault findFault(const QJsonValue& value, QString& path, bool texts)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return std::isfinite(value.toDouble()) ? Fault::none : Fault::nonFinite;
    case QJsonValue::String:
        return texts && hasLoneSurrogate(value.toString()) ? Fault::loneSurrogate : Fault::none;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (const Fault fault = findFault(array.at(i), path, texts); fault != Fault::none) {
                prependSegment(path, QLatin1Char('[') + QString::number(i) + QLatin1Char(']'));
                return fault;
            }
        }
        return Fault::none;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            // A faulty key is named by the object that holds it, as reading names it.
            if (texts && hasLoneSurrogate(it.key())) {
                path.clear();
                return Fault::loneSurrogate;
            }
            if (const Fault fault = findFault(it.value(), path, texts); fault != Fault::none) {
                prependSegment(path, it.key());
                return fault;
            }
        }
        return Fault::none;
    }
    default:
        return Fault::none;
    }
}

} // namespace

std::optional<QString> nonFiniteNumberPath(const QJsonValue& value)
{
    QString path;
    if (findFault(value, path, false) == Fault::none)
        return std::nullopt;
    return path;
}

QByteArray write(const QJsonObject& object)
{
    QString path;
    switch (findFault(object, path, true)) {
    case Fault::none:
        break;
    case Fault::nonFinite:
        throw EncodeError(path, QStringLiteral("not a finite number"));
    case Fault::loneSurrogate:
        throw EncodeError(path, QStringLiteral("not Unicode text (lone surrogate)"));
    }
    return JsonWriter::compact(object);
}

} // namespace StrictJson
