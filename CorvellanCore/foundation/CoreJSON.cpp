#include "foundation/CoreJSON.h"

#include "foundation/CoreLog.h"
#include "foundation/JsonValues.h"
#include "foundation/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unicode/uchar.h>

#include <vector>

namespace CoreJSON {
namespace {

// White space as regular expressions read "\s": the Unicode White_Space property (line breaks
// included).
bool isRegexSpace(QChar c)
{
    return u_hasBinaryProperty(UChar32(c.unicode()), UCHAR_WHITE_SPACE);
}

// What "." leaves out: the line terminators.
bool isLineTerminator(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Removes a dangling key or last string element after a comma at the end of the text, as the
// pattern ,\s*"(?:[^"\\]|\\.)*"\s*:?\s*$ would: the leftmost comma from which a comma, white
// space, one string (backslash escapes allowed), white space, an optional colon and white space
// reach the end. Done by hand in linear time instead of by backtracking over the whole answer.
void dropDanglingString(QString& text)
{
    const qsizetype n = text.size();
    qsizetype end = n;
    while (end > 0 && isRegexSpace(text[end - 1]))
        --end;
    if (end > 0 && text[end - 1] == QLatin1Char(':'))
        --end;
    while (end > 0 && isRegexSpace(text[end - 1]))
        --end;
    if (end == 0 || text[end - 1] != QLatin1Char('"'))
        return;
    const qsizetype close = end - 1;
    // canReachClose[x]: text[x, close) is a run of string characters and escape pairs.
    std::vector<char> canReachClose(size_t(close) + 2, 0);
    canReachClose[size_t(close)] = 1;
    for (qsizetype x = close - 1; x >= 0; --x) {
        const QChar c = text[x];
        bool ok = false;
        if (c != QLatin1Char('"') && c != QLatin1Char('\\'))
            ok = canReachClose[size_t(x + 1)];
        else if (c == QLatin1Char('\\') && x + 1 < close && !isLineTerminator(text[x + 1]))
            ok = canReachClose[size_t(x + 2)];
        canReachClose[size_t(x)] = ok;
    }
    for (qsizetype open = 0; open < close; ++open) {
        if (text[open] != QLatin1Char('"') || !canReachClose[size_t(open + 1)])
            continue;
        qsizetype comma = open - 1;
        while (comma >= 0 && isRegexSpace(text[comma]))
            --comma;
        if (comma >= 0 && text[comma] == QLatin1Char(',')) {
            text.truncate(comma);
            return;
        }
    }
}

// Removes trailing commas and white space.
void dropTrailingCommas(QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == QLatin1Char(',') || isRegexSpace(text[end - 1])))
        --end;
    text.truncate(end);
}

// The index of the first cluster that is exactly "{", or -1. A cluster is a structural character
// only when it is exactly that one character: a brace with a combining mark is not a brace.
qsizetype firstOpeningBrace(QStringView text, const QList<qsizetype>& bounds)
{
    for (qsizetype i = 0; i + 1 < bounds.size(); ++i) {
        if (bounds[i + 1] - bounds[i] == 1 && text[bounds[i]] == QLatin1Char('{'))
            return i;
    }
    return -1;
}

// How a walk over the clusters ended.
struct WalkEnd {
    bool inString = false;
    bool escape = false;   // a backslash inside a string waited for its character
};

// Walks the clusters from index `first` on, keeping track of strings and their escapes, and
// hands every cluster outside a string to `outside` as its character (0 for a cluster of more
// than one code unit) with the offset where it ends; `outside` returns false to stop.
template <typename Outside>
WalkEnd walkOutsideStrings(QStringView text, const QList<qsizetype>& bounds, qsizetype first, Outside&& outside)
{
    WalkEnd state;
    for (qsizetype i = first; i + 1 < bounds.size(); ++i) {
        const qsizetype from = bounds[i];
        const qsizetype to = bounds[i + 1];
        const char16_t c = to - from == 1 ? text[from].unicode() : 0;
        if (state.inString) {
            if (state.escape)
                state.escape = false;
            else if (c == u'\\')
                state.escape = true;
            else if (c == u'"')
                state.inString = false;
        } else if (c == u'"') {
            state.inString = true;
        } else if (!outside(c, to)) {
            break;
        }
    }
    return state;
}

} // namespace

std::optional<QString> firstBalancedJSONObject(QStringView text)
{
    const QList<qsizetype> bounds = Unicode::graphemeBoundaries(text);
    const qsizetype first = firstOpeningBrace(text, bounds);
    if (first < 0)
        return std::nullopt;
    qsizetype depth = 0;
    std::optional<qsizetype> end;
    walkOutsideStrings(text, bounds, first, [&](char16_t c, qsizetype clusterEnd) {
        if (c == u'{')
            ++depth;
        else if (c == u'}' && --depth == 0)
            end = clusterEnd;
        return !end;
    });
    if (!end)
        return std::nullopt;
    return text.mid(bounds[first], *end - bounds[first]).toString();
}

std::optional<QString> repairTruncatedJSON(QStringView text)
{
    const QList<qsizetype> bounds = Unicode::graphemeBoundaries(text);
    const qsizetype first = firstOpeningBrace(text, bounds);
    if (first < 0)
        return std::nullopt;
    std::vector<char16_t> closers;
    const WalkEnd walk = walkOutsideStrings(text, bounds, first, [&](char16_t c, qsizetype) {
        if (c == u'{')
            closers.push_back(u'}');
        else if (c == u'[')
            closers.push_back(u']');
        else if ((c == u'}' || c == u']') && !closers.empty() && closers.back() == c)
            closers.pop_back();
        return true;
    });
    const bool inString = walk.inString;
    const bool escape = walk.escape;
    if (closers.empty() && !inString)
        return std::nullopt;

    QString repaired = text.mid(bounds[first]).toString();
    if (inString) {
        // The lone backslash of an escape that was cut off is the last cluster.
        if (escape)
            repaired.truncate(bounds[bounds.size() - 2] - bounds[first]);
        repaired.append(QLatin1Char('"'));
    }
    dropDanglingString(repaired);
    dropTrailingCommas(repaired);
    for (auto it = closers.rbegin(); it != closers.rend(); ++it)
        repaired.append(QChar(*it));
    return repaired;
}

std::optional<QJsonValue> parse(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    QJsonParseError error;
    const QJsonDocument document = JsonValues::read(utf8, &error);
    if (error.error == QJsonParseError::NoError) {
        if (document.isObject())
            return QJsonValue(document.object());
        return QJsonValue(document.array());
    }
    // A single value at the top (a string, a number): read it as the one element of an array.
    const QString trimmed = Unicode::trimmed(text);
    if (trimmed.startsWith(QLatin1Char('{')) || trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const QJsonDocument wrapped = JsonValues::read("[" + utf8 + "]", &error);
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return std::nullopt;
    return wrapped.array().first();
}

void extractJSONValue(const QString& answer, const std::function<bool(const QJsonValue&)>& accept)
{
    const QString candidate = firstBalancedJSONObject(answer).value_or(Unicode::trimmed(answer));
    if (const std::optional<QJsonValue> value = parse(candidate); value && accept(*value))
        return;
    if (const std::optional<QString> repaired = repairTruncatedJSON(answer)) {
        if (const std::optional<QJsonValue> value = parse(*repaired); value && accept(*value)) {
            CoreLog::write(QStringLiteral("LLM JSON"),
                           QStringLiteral("response was cut off mid-JSON – missing closing characters repaired"));
            return;
        }
    }
    throw CoreServiceError::invalidJSON(answer);
}

} // namespace CoreJSON
