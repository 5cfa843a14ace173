#include "drafting/TagSuggestionRules.h"

#include "drafting/DraftText.h"
#include "foundation/JsonValues.h"
#include "foundation/Text.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(bytes.constData() + start, end - start), &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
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
    std::optional<Utf8Text> utf8;
    for (qsizetype q = 0; q < stripped.size(); ++q) {
        if (kind[size_t(q)] != opens || ends[size_t(q)] < 0)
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
    std::optional<Utf8Text> utf8;
    for (qsizetype q = 0; q < text.size(); ++q) {
        std::int32_t end = -1;
        if (arrayKinds[size_t(q)] == opens)
            end = arrayEnds[size_t(q)];
        else if (objectKinds[size_t(q)] == opens)
            end = objectEnds[size_t(q)];
        if (end < 0)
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
        const QJsonObject object = value.toObject();
        for (const QString& key : JsonValues::keysInCodePointOrder(object))
            out += strings(object.value(key));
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
