#include "drafting/TagSuggestionRules.h"

#include "drafting/DraftText.h"
#include "foundation/JsonValues.h"
#include "foundation/Text.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace TagSuggestionRules {

namespace {

// What a character means to the bracket walk.
enum Kind : std::uint8_t { other, backslash, quote, opens, closes };

// State of the walk: bit 0 a backslash waits for its character, bit 1 inside a string.
constexpr std::uint8_t escapedBit = 1;
constexpr std::uint8_t inStringBit = 2;

// The kind of every code unit for brackets `open`/`close`. Only a character that stands alone
// (no combining mark on it) is a bracket, quote or backslash.
std::vector<std::uint8_t> kinds(QStringView text, char16_t open, char16_t close)
{
    std::vector<std::uint8_t> out(size_t(text.size()), other);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        std::uint8_t kind = other;
        if (c == u'\\')
            kind = backslash;
        else if (c == u'"')
            kind = quote;
        else if (c == open)
            kind = opens;
        else if (c == close)
            kind = closes;
        if (kind != other && DraftText::isLoneCharacter(text, i))
            out[size_t(i)] = kind;
    }
    return out;
}

// One step of the walk: the next state and the change of depth.
std::uint8_t step(std::uint8_t state, std::uint8_t kind, int& depthChange)
{
    depthChange = 0;
    if (state & escapedBit)
        return std::uint8_t(state & ~escapedBit);
    if (kind == backslash)
        return std::uint8_t(state | escapedBit);
    if (kind == quote)
        return std::uint8_t(state ^ inStringBit);
    if (state & inStringBit)
        return state;
    if (kind == opens)
        depthChange = 1;
    else if (kind == closes)
        depthChange = -1;
    return state;
}

// The closing position of every opening bracket, as balancedEnd gives it, for all of them at
// once in linear time (-1 where the text ends first). A walk is a path through the states (offset,
// walk state); walks that meet in one state go on together. Going backwards over the offsets,
// `down` of a state is the first closing bracket at which the depth, counted from that state on
// and including its own character, falls to -1: a closing bracket itself, the next state's for
// any other character, and for an opening bracket the one after the closing of the next state's.
// The walk from an opening bracket at q ends at `down` of the state right after it.
std::vector<std::int32_t> closingPositions(const std::vector<std::uint8_t>& kind)
{
    const size_t n = kind.size();
    std::vector<std::int32_t> result(n, -1);
    // The states that some walk from an opening bracket reaches, as a bit set per offset.
    std::vector<std::uint8_t> reached(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        if (kind[i] == opens)
            reached[i] |= 1;
        for (std::uint8_t s = 0; s < 4; ++s) {
            if (reached[i] & (1u << s)) {
                int change;
                reached[i + 1] |= std::uint8_t(1u << step(s, kind[i], change));
            }
        }
    }
    std::vector<std::int32_t> base(n + 2, 0);
    for (size_t i = 0; i <= n; ++i)
        base[i + 1] = base[i] + std::popcount(unsigned(reached[i]));
    std::vector<std::int32_t> down(static_cast<size_t>(base[n + 1]), -1);
    const auto at = [&](size_t offset, std::uint8_t state) -> std::int32_t {
        if (offset >= n)
            return -1;
        return down[size_t(base[offset]) + size_t(std::popcount(unsigned(reached[offset]) & ((1u << state) - 1)))];
    };
    for (size_t i = n; i-- > 0;) {
        for (std::uint8_t s = 0; s < 4; ++s) {
            if (!(reached[i] & (1u << s)))
                continue;
            int change;
            const std::uint8_t next = step(s, kind[i], change);
            std::int32_t value = -1;
            if (change < 0) {
                value = std::int32_t(i);
            } else if (change == 0) {
                value = at(i + 1, next);
            } else {
                const std::int32_t inner = at(i + 1, next);
                value = inner < 0 ? -1 : at(size_t(inner) + 1, 0);
            }
            down[size_t(base[i]) + size_t(std::popcount(unsigned(reached[i]) & ((1u << s) - 1)))] = value;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (kind[i] == opens)
            result[i] = at(i + 1, 0);
    }
    return result;
}

// The text in UTF-8 with the byte offset of every code unit, so that fragments are parsed
// without copying them (a lone surrogate becomes U+FFFD).
struct Utf8Text {
    QByteArray bytes;
    std::vector<std::int32_t> offsets;   // per code unit, and one past the end

    explicit Utf8Text(QStringView text)
    {
        bytes.reserve(text.size());
        offsets.resize(size_t(text.size()) + 1);
        for (qsizetype i = 0; i < text.size(); ++i) {
            offsets[size_t(i)] = std::int32_t(bytes.size());
            char32_t c = text[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                ++i;
                offsets[size_t(i)] = std::int32_t(bytes.size());
            } else if (QChar::isSurrogate(c)) {
                c = 0xFFFD;
            }
            if (c < 0x80) {
                bytes.append(char(c));
            } else if (c < 0x800) {
                bytes.append(char(0xC0 | (c >> 6)));
                bytes.append(char(0x80 | (c & 0x3F)));
            } else if (c < 0x10000) {
                bytes.append(char(0xE0 | (c >> 12)));
                bytes.append(char(0x80 | ((c >> 6) & 0x3F)));
                bytes.append(char(0x80 | (c & 0x3F)));
            } else {
                bytes.append(char(0xF0 | (c >> 18)));
                bytes.append(char(0x80 | ((c >> 12) & 0x3F)));
                bytes.append(char(0x80 | ((c >> 6) & 0x3F)));
                bytes.append(char(0x80 | (c & 0x3F)));
            }
        }
        offsets[size_t(text.size())] = std::int32_t(bytes.size());
    }

    // The JSON value of the code units [from, to]; nothing when they do not parse.
    std::optional<QJsonValue> parse(qsizetype from, qsizetype to) const
    {
        const std::int32_t start = offsets[size_t(from)];
        const std::int32_t end = offsets[size_t(to) + 1];
        QJsonParseError error {};
        const QJsonDocument document = JsonValues::read(QByteArray::fromRawData(bytes.constData() + start, end - start), &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
};

// JSON's reading of the text from each opening bracket, for all of them in one pass. Qt's JSON
// reader is followed step by step: the same white space (space, tab, line feed, carriage return),
// the same grammar of objects, arrays, strings, literals and numbers, and its nesting limit of
// 1024 open arrays and objects. A container's reading does not depend on what surrounds it, so
// the result of every array or object met on the way is kept by its position and reused by every
// later reading that meets it, also from a bracket inside it: no character is read twice in the
// same place of the grammar. A number is accepted when it has a digit; whether Qt's conversion
// takes it, and whether an escaped character outside ASCII is well-formed UTF-8, is left to Qt's
// parse of the fragment that this reading accepts, so this reading accepts at least every
// fragment that Qt reads.
class Lesung {
public:
    static constexpr std::int32_t nestingLimit = 1024;

    explicit Lesung(QStringView text)
        : m_text(text)
        , m_close(size_t(text.size()), unknown)
        , m_depth(size_t(text.size()), 0)
        , m_holdsText(size_t(text.size()), 0)
    {
    }

    // Whether the text from the bracket at `from` through `to` can be one JSON document, and
    // whether that document holds a text value somewhere.
    struct Ergebnis {
        bool liest = false;
        bool haeltText = false;
    };
    Ergebnis fragment(qsizetype from, qsizetype to)
    {
        if (m_close[size_t(from)] == unknown)
            read(from);
        const std::int32_t close = m_close[size_t(from)];
        if (close != std::int32_t(to) || m_depth[size_t(from)] > nestingLimit)
            return {};
        return { true, m_holdsText[size_t(from)] != 0 };
    }

private:
    static constexpr std::int32_t unknown = -1;
    static constexpr std::int32_t fails = -2;

    enum Expect : std::uint8_t { valueOrEnd, value, separatorOrEnd, keyOrEnd, key, colon };
    struct Frame {
        std::int32_t at;
        bool object;
        Expect expect;
        std::int32_t depth;     // open containers from this one down to the deepest inside it
        bool holdsText;
    };

    qsizetype skipSpace(qsizetype i) const
    {
        while (i < m_text.size()) {
            const char16_t c = m_text[i].unicode();
            if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
                break;
            ++i;
        }
        return i;
    }

    static bool isHex(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
    static bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

    // The offset after the string that opens at `i`; -1 when it does not end or holds a "\u"
    // without four hexadecimal digits.
    qsizetype stringEnd(qsizetype i) const
    {
        const qsizetype n = m_text.size();
        for (qsizetype j = i + 1; j < n;) {
            const char16_t c = m_text[j].unicode();
            if (c == u'"')
                return j + 1;
            if (c != u'\\') {
                ++j;
                continue;
            }
            if (j + 1 >= n)
                return -1;
            if (m_text[j + 1] != u'u') {
                j += 2;
                continue;
            }
            if (j + 5 >= n)
                return -1;
            for (qsizetype k = j + 2; k < j + 6; ++k)
                if (!isHex(m_text[k].unicode()))
                    return -1;
            j += 6;
        }
        return -1;
    }

    // The offset after a literal or number at `i`; -1 when there is none.
    qsizetype scalarEnd(qsizetype i) const
    {
        const qsizetype n = m_text.size();
        for (QStringView literal : { u"null", u"true", u"false" }) {
            if (m_text[i] == literal[0])
                return m_text.mid(i).startsWith(literal) ? i + literal.size() : -1;
        }
        qsizetype j = i;
        bool digit = false;
        if (j < n && m_text[j] == u'-')
            ++j;
        if (j < n && m_text[j] == u'0') {
            ++j;
            digit = true;
        } else {
            for (; j < n && isDigit(m_text[j].unicode()); ++j)
                digit = true;
        }
        if (j < n && m_text[j] == u'.')
            for (++j; j < n && isDigit(m_text[j].unicode()); ++j)
                digit = true;
        if (j < n && (m_text[j] == u'e' || m_text[j] == u'E')) {
            ++j;
            if (j < n && (m_text[j] == u'-' || m_text[j] == u'+'))
                ++j;
            for (; j < n && isDigit(m_text[j].unicode()); ++j)
                digit = true;
        }
        return digit ? j : -1;
    }

    // Reads the container at `start` and every one inside it that is not read yet.
    void read(qsizetype start)
    {
        std::vector<Frame> stack;
        const auto push = [&](qsizetype at) {
            const bool object = m_text[at] == u'{';
            stack.push_back({ std::int32_t(at), object, object ? keyOrEnd : valueOrEnd, 1, false });
        };
        const auto fail = [&] {
            for (const Frame& f : stack)
                m_close[size_t(f.at)] = fails;
        };
        // A nested container's result joins its parent's; false when it does not read.
        const auto join = [&](qsizetype at) {
            if (m_close[size_t(at)] == fails)
                return false;
            Frame& parent = stack.back();
            parent.depth = std::max(parent.depth, m_depth[size_t(at)] + 1);
            parent.holdsText = parent.holdsText || m_holdsText[size_t(at)];
            return true;
        };
        push(start);
        qsizetype i = start + 1;
        while (true) {
            i = skipSpace(i);
            if (i >= m_text.size())
                return fail();
            const char16_t c = m_text[i].unicode();
            Frame& f = stack.back();
            switch (f.expect) {
            case keyOrEnd:
            case key:
                if (c == u'}' && f.expect == keyOrEnd)
                    break;
                if (c != u'"' || (i = stringEnd(i)) < 0)
                    return fail();
                f.expect = colon;
                continue;
            case colon:
                if (c != u':')
                    return fail();
                ++i;
                f.expect = value;
                continue;
            case valueOrEnd:
                if (c == u']')
                    break;
                [[fallthrough]];
            case value:
                f.expect = separatorOrEnd;
                if (c == u'"') {
                    if ((i = stringEnd(i)) < 0)
                        return fail();
                    f.holdsText = true;
                } else if (c == u'[' || c == u'{') {
                    if (m_close[size_t(i)] == unknown) {
                        push(i++);
                        continue;
                    }
                    if (!join(i))
                        return fail();
                    i = m_close[size_t(i)] + 1;
                } else if ((i = scalarEnd(i)) < 0) {
                    return fail();
                }
                continue;
            case separatorOrEnd:
                if (c == u',') {
                    ++i;
                    f.expect = f.object ? key : value;
                    continue;
                }
                if (c != (f.object ? u'}' : u']'))
                    return fail();
                break;
            }
            // The container on top closes at i.
            const Frame closed = stack.back();
            stack.pop_back();
            m_close[size_t(closed.at)] = std::int32_t(i);
            m_depth[size_t(closed.at)] = closed.depth;
            m_holdsText[size_t(closed.at)] = closed.holdsText;
            if (stack.empty())
                return;
            join(closed.at);
            ++i;
        }
    }

    QStringView m_text;
    std::vector<std::int32_t> m_close;   // the offset of the closing bracket, unknown or fails
    std::vector<std::int32_t> m_depth;
    std::vector<std::uint8_t> m_holdsText;
};

bool isNameEdge(char32_t c)
{
    switch (c) {
    case U' ': case U'\n': case U'\t': case U'"': case U'\'':
    case U'\u201C': case U'\u201D': case U'\u201E': case U'\u00AB': case U'\u00BB':
        return true;
    default:
        return false;
    }
}

bool isLineEdge(char32_t c) { return c == U' ' || c == U'[' || c == U']'; }

bool holdsForbidden(const QString& name)
{
    const QSet<char32_t>& forbidden = verboten();
    for (char32_t c : Unicode::codePoints(name)) {
        if (forbidden.contains(c))
            return true;
    }
    return false;
}

} // namespace

const QSet<char32_t>& verboten()
{
    static const QSet<char32_t> characters { U'{', U'}', U'[', U']', U'"', U'`', U'\n', U'\r', U'\t' };
    return characters;
}

QString strippedCodeFences(const QString& text)
{
    QStringList kept;
    for (const QString& line : DraftText::lines(text)) {
        if (!Unicode::trimmedWhitespace(line).startsWith(QLatin1String("```")))
            kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

std::optional<qsizetype> balancedEnd(QStringView text, qsizetype from)
{
    if (from < 0 || from >= text.size())
        return std::nullopt;
    const char16_t open = text[from].unicode();
    if ((open != u'[' && open != u'{') || !DraftText::isLoneCharacter(text, from))
        return std::nullopt;
    const std::vector<std::uint8_t> kind = kinds(text, open, open == u'[' ? u']' : u'}');
    std::uint8_t state = 0;
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i) {
        int change;
        state = step(state, kind[size_t(i)], change);
        if (change < 0 && depth == 1)
            return i;
        depth += change;
    }
    return std::nullopt;
}

std::optional<QString> firstJSONFragment(const QString& text, QChar opening)
{
    const QString stripped = strippedCodeFences(text);
    if (stripped.isEmpty())
        return std::nullopt;
    const char16_t open = opening.unicode();
    const std::vector<std::uint8_t> kind = kinds(stripped, open, open == u'[' ? u']' : u'}');
    const std::vector<std::int32_t> ends = closingPositions(kind);
    Lesung lesung(stripped);
    std::optional<Utf8Text> utf8;
    for (qsizetype q = 0; q < stripped.size(); ++q) {
        if (kind[size_t(q)] != opens || ends[size_t(q)] < 0 || !lesung.fragment(q, ends[size_t(q)]).liest)
            continue;
        if (!utf8)
            utf8.emplace(stripped);
        if (utf8->parse(q, ends[size_t(q)]))
            return stripped.mid(q, ends[size_t(q)] - q + 1);
    }
    return std::nullopt;
}

std::optional<QStringList> jsonStrings(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    const std::vector<std::uint8_t> arrayKinds = kinds(text, u'[', u']');
    const std::vector<std::uint8_t> objectKinds = kinds(text, u'{', u'}');
    const std::vector<std::int32_t> arrayEnds = closingPositions(arrayKinds);
    const std::vector<std::int32_t> objectEnds = closingPositions(objectKinds);
    Lesung lesung(text);
    std::optional<Utf8Text> utf8;
    for (qsizetype q = 0; q < text.size(); ++q) {
        std::int32_t end = -1;
        if (arrayKinds[size_t(q)] == opens)
            end = arrayEnds[size_t(q)];
        else if (objectKinds[size_t(q)] == opens)
            end = objectEnds[size_t(q)];
        // A fragment without a text value gives no names: it need not be parsed.
        if (end < 0 || !lesung.fragment(q, end).haeltText)
            continue;
        if (!utf8)
            utf8.emplace(text);
        if (const auto value = utf8->parse(q, end)) {
            QStringList found = strings(*value);
            if (!found.isEmpty())
                return found;
        }
    }
    return std::nullopt;
}

QStringList strings(const QJsonValue& value)
{
    if (value.isString())
        return { value.toString() };
    QStringList out;
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            out += strings(element);
    } else if (value.isObject()) {
        for (const JsonValues::Member& member : JsonValues::membersInCodePointOrder(value.toObject()))
            out += strings(member.second);
    }
    return out;
}

QStringList kommaliste(const QString& text)
{
    QString line;
    for (const QString& candidate : DraftText::lines(text)) {
        if (!Unicode::trimmedWhitespace(candidate).isEmpty()) {
            line = candidate;
            break;
        }
    }
    return DraftText::trimmedBy(line, isLineEdge).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QStringList names(const QString& modelAnswer, int limit)
{
    const QString stripped = strippedCodeFences(modelAnswer);
    std::optional<QStringList> fromJson = jsonStrings(stripped);
    const QStringList candidates = fromJson ? std::move(*fromJson) : kommaliste(stripped);
    QStringList result;
    QSet<QString> seen;
    for (const QString& candidate : candidates) {
        for (const QString& piece : candidate.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString name = Unicode::trimmed(DraftText::trimmedBy(piece, isNameEdge));
            if (name.isEmpty() || holdsForbidden(name))
                continue;
            if (name.size() > maxLength && Unicode::graphemeCount(name) > maxLength)
                continue;
            // Letter case does not make a name new; accents and other marks do.
            const QString key = Unicode::nfc(Unicode::caseFolded(name));
            if (seen.contains(key))
                continue;
            seen.insert(key);
            result.append(name);
            if (result.size() == limit)
                return result;
        }
    }
    return result;
}

} // namespace TagSuggestionRules
