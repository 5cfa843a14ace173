/*
 * Parses a Jinja-style template into a tree once and renders that tree against a JSON object, with
 * values that behave like Python's. The constructor has splitTemplate cut the source into text,
 * output and statement segments, and TreeParser turns these into nodes, using one ExprParser per
 * tag to lex and parse what the tag holds. Rendering walks the nodes with an Interpreter, which
 * evaluates expressions to Value and appends text to an output string. The tree is only read while
 * rendering; variables live in an Interpreter made for that one call. Syntax errors therefore come
 * out of the constructor and evaluation errors out of render, both as RuntimeError.
 */
#include "runtime/ChatTemplate.h"

#include "runtime/RuntimeError.h"

#include <QDateTime>
#include <QJsonArray>
#include <QScopeGuard>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace qrt {

namespace {

// ------------------------------------------------------------------------------------------
// Values

struct Value;
using ListPtr = std::shared_ptr<std::vector<Value>>;
struct DictData;
using DictPtr = std::shared_ptr<DictData>;
struct Interpreter;
using Args = std::vector<Value>;
using Kwargs = std::vector<std::pair<QString, Value>>;
using Function = std::function<Value(Interpreter&, const Args&, const Kwargs&)>;

// A dynamically typed template value. Only the field that belongs to kind has a meaning; the
// others keep their defaults. The factory functions set kind and its field together, so code that
// sees List, Dict or Callable may dereference the pointer without a null check. A default-made
// Value is Undefined, which also stands for a name, key or argument that was not found.
struct Value {
    enum class Kind { Undefined, None, Bool, Int, Float, String, List, Dict, Callable };
    Kind kind = Kind::Undefined;
    bool b = false;
    int64_t i = 0;
    double f = 0;
    QString s;
    // Copying a Value copies this pointer and not the elements, so two variables can name the same
    // list, as in Python. An append through one of them shows through the other. The same holds
    // for dict.
    ListPtr list;
    DictPtr dict;
    std::shared_ptr<Function> fn;

    static Value none() { Value v; v.kind = Kind::None; return v; }
    static Value boolean(bool x) { Value v; v.kind = Kind::Bool; v.b = x; return v; }
    static Value integer(int64_t x) { Value v; v.kind = Kind::Int; v.i = x; return v; }
    static Value real(double x) { Value v; v.kind = Kind::Float; v.f = x; return v; }
    static Value string(QString x) { Value v; v.kind = Kind::String; v.s = std::move(x); return v; }
    static Value makeList(std::vector<Value> items = {}) { Value v; v.kind = Kind::List; v.list = std::make_shared<std::vector<Value>>(std::move(items)); return v; }
    // Defined after DictData, because make_shared needs the complete type and only a forward
    // declaration is visible here.
    static Value makeDict();
    static Value callable(Function f) { Value v; v.kind = Kind::Callable; v.fn = std::make_shared<Function>(std::move(f)); return v; }

    bool isUndefined() const { return kind == Kind::Undefined; }
    // Bool counts as a number, as in Python, so true + 1 is 2 and true == 1 holds.
    bool isNumber() const { return kind == Kind::Int || kind == Kind::Float || kind == Kind::Bool; }
    // Call this only when isNumber() holds. For the other kinds it falls through to the untouched
    // i and gives 0.
    double number() const { return kind == Kind::Float ? f : kind == Kind::Bool ? double(b) : double(i); }
    bool truthy() const;
};

// Keeps entries in insertion order, which is the order seen by loops, items() and tojson. Lookup
// is a linear scan. isNamespace marks dicts made by namespace(), the only ones a dotted set
// statement may write to.
struct DictData {
    std::vector<std::pair<QString, Value>> items;
    bool isNamespace = false;
    // The pointer leads into items, so it holds only until the next set(), which may reallocate
    // the vector.
    const Value* find(const QString& k) const
    {
        for (const auto& [key, v] : items)
            if (key == k)
                return &v;
        return nullptr;
    }
    // Keeps keys unique: an existing key gets the new value at its old position, a new key goes to
    // the end. Setting a, b and then a again leaves the order a, b.
    void set(const QString& k, Value v)
    {
        for (auto& [key, old] : items)
            if (key == k) {
                old = std::move(v);
                return;
            }
        items.push_back({ k, std::move(v) });
    }
};

Value Value::makeDict()
{
    Value v;
    v.kind = Kind::Dict;
    v.dict = std::make_shared<DictData>();
    return v;
}

// Python's truth rules: Undefined, None, zero and empty strings, lists and dicts are false. The
// string "0" is true because it is not empty, while the number 0 is false.
bool Value::truthy() const
{
    switch (kind) {
    case Kind::Undefined:
    case Kind::None: return false;
    case Kind::Bool: return b;
    case Kind::Int: return i != 0;
    case Kind::Float: return f != 0;
    case Kind::String: return !s.isEmpty();
    case Kind::List: return !list->empty();
    case Kind::Dict: return !dict->items.empty();
    case Kind::Callable: return true;
    }
    return false;
}

// The common exit for template errors. It does not return, so callers need no value after it, and
// functions may end with it in place of a return.
[[noreturn]] void fail(const QString& message)
{
    throw RuntimeError(QStringLiteral("Chat template: %1").arg(message));
}

QString typeName(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Undefined: return QStringLiteral("undefined");
    case Value::Kind::None: return QStringLiteral("none");
    case Value::Kind::Bool: return QStringLiteral("bool");
    case Value::Kind::Int: return QStringLiteral("int");
    case Value::Kind::Float: return QStringLiteral("float");
    case Value::Kind::String: return QStringLiteral("string");
    case Value::Kind::List: return QStringLiteral("list");
    case Value::Kind::Dict: return QStringLiteral("dict");
    case Value::Kind::Callable: return QStringLiteral("function");
    }
    return {};
}

// Writes a float as Python's str() does: whole values keep a ".0", others use the shortest digits
// that read back to the same double. So 3.0 gives "3.0" and 0.1 gives "0.1".
QString floatText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("nan");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    // The bound of 1e16 is where Python switches to an exponent, and it also keeps the cast to
    // int64_t in range. Larger whole values go to to_chars, so 1e16 becomes "1e+16".
    if (d == std::floor(d) && std::fabs(d) < 1e16)
        return QString::number(int64_t(d)) + QStringLiteral(".0");
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

QString pyRepr(const Value& v);

// str() of a value, as output and the ~ operator write it.
QString str(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::Undefined: return QString();
    case Value::Kind::None: return QStringLiteral("None");
    case Value::Kind::Bool: return v.b ? QStringLiteral("True") : QStringLiteral("False");
    case Value::Kind::Int: return QString::number(v.i);
    case Value::Kind::Float: return floatText(v.f);
    case Value::Kind::String: return v.s;
    // Lists and dicts go through pyRepr, so strings inside them are quoted while a bare string is
    // not: 'a' prints a, but ['a'] prints ['a'].
    default: return pyRepr(v);
    }
}

QString pyRepr(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::String: {
        // Picks quotes as Python does: single ones, unless the text holds a single quote and no
        // double quote. So it's becomes "it's" without escapes; text holding both kinds keeps
        // single quotes outside and escapes the inner ones.
        const bool dq = v.s.contains(QLatin1Char('\'')) && !v.s.contains(QLatin1Char('"'));
        const QChar q = dq ? QLatin1Char('"') : QLatin1Char('\'');
        QString out(q);
        for (QChar c : v.s) {
            if (c == QLatin1Char('\\')) out += QStringLiteral("\\\\");
            else if (c == q) out += QStringLiteral("\\") + c;
            else if (c == QLatin1Char('\n')) out += QStringLiteral("\\n");
            else if (c == QLatin1Char('\r')) out += QStringLiteral("\\r");
            else if (c == QLatin1Char('\t')) out += QStringLiteral("\\t");
            else out += c;
        }
        return out + q;
    }
    case Value::Kind::List: {
        QStringList parts;
        for (const Value& x : *v.list)
            parts << pyRepr(x);
        return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
    }
    case Value::Kind::Dict: {
        QStringList parts;
        for (const auto& [k, x] : v.dict->items)
            parts << pyRepr(Value::string(k)) + QStringLiteral(": ") + pyRepr(x);
        return QStringLiteral("{") + parts.join(QStringLiteral(", ")) + QStringLiteral("}");
    }
    case Value::Kind::Undefined: return QStringLiteral("Undefined");
    default: return str(v);
    }
}

QString jsonString(const QString& s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('"')) out += QStringLiteral("\\\"");
        else if (c == QLatin1Char('\\')) out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n')) out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r')) out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t')) out += QStringLiteral("\\t");
        else if (u == 8) out += QStringLiteral("\\b");
        else if (u == 12) out += QStringLiteral("\\f");
        else if (u < 0x20) out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        else out += c;
    }
    return out + QLatin1Char('"');
}

// json.dumps(v, ensure_ascii=False, indent=indent)
QString toJson(const Value& v, int indent, int depth)
{
    // A negative indent means everything on one line, so nl and close stay empty. Otherwise items
    // sit one level deeper than the closing bracket: with indent 2 at depth 0, nl is a line break
    // plus 2 spaces and close a bare line break, so [1, 2] spreads over four lines.
    const QString nl = indent >= 0 ? QStringLiteral("\n") + QString(indent * (depth + 1), QLatin1Char(' ')) : QString();
    const QString close = indent >= 0 ? QStringLiteral("\n") + QString(indent * depth, QLatin1Char(' ')) : QString();
    // With an indent, the line break in nl follows the comma, so a space here would leave trailing
    // blanks on the lines.
    const QString sep = indent >= 0 ? QStringLiteral(",") : QStringLiteral(", ");
    switch (v.kind) {
    case Value::Kind::Undefined:
    case Value::Kind::None: return QStringLiteral("null");
    case Value::Kind::Bool: return v.b ? QStringLiteral("true") : QStringLiteral("false");
    case Value::Kind::Int: return QString::number(v.i);
    case Value::Kind::Float: return std::isnan(v.f) ? QStringLiteral("NaN") : std::isinf(v.f) ? (v.f > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity")) : floatText(v.f);
    case Value::Kind::String: return jsonString(v.s);
    case Value::Kind::List: {
        // Empty containers return early; otherwise nl and close would put line breaks between the
        // brackets.
        if (v.list->empty())
            return QStringLiteral("[]");
        QStringList parts;
        for (const Value& x : *v.list)
            parts << toJson(x, indent, depth + 1);
        return QStringLiteral("[") + nl + parts.join(sep + nl) + close + QStringLiteral("]");
    }
    case Value::Kind::Dict: {
        if (v.dict->items.empty())
            return QStringLiteral("{}");
        QStringList parts;
        for (const auto& [k, x] : v.dict->items)
            parts << jsonString(k) + QStringLiteral(": ") + toJson(x, indent, depth + 1);
        return QStringLiteral("{") + nl + parts.join(sep + nl) + close + QStringLiteral("}");
    }
    case Value::Kind::Callable: fail(QStringLiteral("a function cannot be written as JSON"));
    }
    return {};
}

// Python's ==: numbers compare by value across Int, Float and Bool, so 1 == 1.0 == true. Otherwise
// values of different kinds are unequal and raise no error. Lists compare item by item, functions
// by identity.
bool equal(const Value& a, const Value& b)
{
    if (a.isNumber() && b.isNumber())
        return a.number() == b.number();
    if (a.kind != b.kind)
        return (a.isUndefined() && b.isUndefined());
    switch (a.kind) {
    case Value::Kind::Undefined:
    case Value::Kind::None: return true;
    case Value::Kind::String: return a.s == b.s;
    case Value::Kind::List:
        if (a.list->size() != b.list->size())
            return false;
        for (size_t i = 0; i < a.list->size(); ++i)
            if (!equal((*a.list)[i], (*b.list)[i]))
                return false;
        return true;
    case Value::Kind::Dict:
        // Order does not matter for dicts. With equal sizes and unique keys, finding each key of a
        // in b is enough; b cannot hold an extra one.
        if (a.dict->items.size() != b.dict->items.size())
            return false;
        for (const auto& [k, x] : a.dict->items) {
            const Value* y = b.dict->find(k);
            if (!y || !equal(x, *y))
                return false;
        }
        return true;
    default: return a.fn == b.fn;
    }
}

// Converts context data, recursing into arrays and objects. The result shares nothing with the
// JSON, so a template that appends to a list changes only its own copy.
Value fromJson(const QJsonValue& j)
{
    switch (j.type()) {
    case QJsonValue::Null: return Value::none();
    case QJsonValue::Bool: return Value::boolean(j.toBool());
    case QJsonValue::Double: {
        const double d = j.toDouble();
        // QJsonValue hands every number out as a double, so whole ones are turned back into Int;
        // otherwise 5 would print as "5.0". The limit lies below 2^53, where doubles still hold
        // each integer exactly. The price is that a JSON 3.0 also becomes the integer 3.
        if (d == std::floor(d) && std::fabs(d) < 9e15)
            return Value::integer(int64_t(d));
        return Value::real(d);
    }
    case QJsonValue::String: return Value::string(j.toString());
    case QJsonValue::Array: {
        std::vector<Value> items;
        for (const QJsonValue& x : j.toArray())
            items.push_back(fromJson(x));
        return Value::makeList(std::move(items));
    }
    case QJsonValue::Object: {
        Value d = Value::makeDict();
        const QJsonObject o = j.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            d.dict->set(it.key(), fromJson(it.value()));
        return d;
    }
    default: return Value();
    }
}

// ------------------------------------------------------------------------------------------
// Lexing

struct Token {
    // The type decides which field counts: i for Int, f for Float, and text for the rest. The text
    // of a String token has its quotes removed and its escapes resolved.
    enum class Type { Name, String, Int, Float, Op, End } type;
    QString text;
    int64_t i = 0;
    double f = 0;
};

// A piece of the template: literal text, or what stood between the delimiters of an output or
// statement tag. Comment tags leave no segment. line is where the text or tag begins and is used
// in error messages.
struct Segment {
    enum class Type { Text, Output, Statement } type;
    QString text;
    int line;
};

// Each round takes the text up to the next opening delimiter and then the tag itself, applying
// whitespace control to the text on both sides. Text that ends up empty is dropped.
std::vector<Segment> splitTemplate(const QString& src)
{
    std::vector<Segment> out;
    qsizetype pos = 0;
    int line = 1;
    // These two flags carry a tag's effect over to the text that follows it. They are set at the
    // end of a round, and used and cleared early in the next one.
    bool trimNextNewline = false;
    bool stripNextWhitespace = false;
    auto countLines = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            if (src.at(k) == QLatin1Char('\n'))
                ++line;
    };
    while (pos <= src.size()) {
        qsizetype open = -1;
        for (qsizetype k = pos; k + 1 < src.size(); ++k) {
            if (src.at(k) == QLatin1Char('{') && (src.at(k + 1) == QLatin1Char('{') || src.at(k + 1) == QLatin1Char('%') || src.at(k + 1) == QLatin1Char('#'))) {
                open = k;
                break;
            }
        }
        QString text = src.mid(pos, (open < 0 ? src.size() : open) - pos);
        // Remembered before countLines moves on, so the text segment gets the line it starts on
        // and the tag after it gets its own.
        const int textLine = line;
        countLines(pos, open < 0 ? src.size() : open);
        // A minus sign before the closing delimiter removes all whitespace up to the next visible
        // character, line breaks included. Without it, a block or comment tag swallows just the
        // one line break directly after it.
        if (stripNextWhitespace) {
            qsizetype k = 0;
            while (k < text.size() && text.at(k).isSpace())
                ++k;
            text.remove(0, k);
        } else if (trimNextNewline && text.startsWith(QLatin1Char('\n'))) {
            text.remove(0, 1);
        }
        trimNextNewline = stripNextWhitespace = false;
        if (open < 0) {
            if (!text.isEmpty())
                out.push_back({ Segment::Type::Text, text, textLine });
            break;
        }
        const QChar kind = src.at(open + 1);
        qsizetype inner = open + 2;
        QChar modifier;
        // Steps over the sign as well, so that it does not become part of the expression. A minus
        // strips the text before the tag, and a plus keeps the indentation a block tag would lose.
        if (inner < src.size() && (src.at(inner) == QLatin1Char('-') || src.at(inner) == QLatin1Char('+')))
            modifier = src.at(inner++);
        // True for statement and comment tags alike. Output tags leave the whitespace around them
        // alone unless a minus sign asks otherwise.
        const bool block = kind != QLatin1Char('{');
        if (modifier == QLatin1Char('-')) {
            qsizetype e = text.size();
            while (e > 0 && text.at(e - 1).isSpace())
                --e;
            text.truncate(e);
        } else if (block && modifier != QLatin1Char('+')) {
            // A block tag that starts its line (only spaces and tabs before it in the source)
            // loses those spaces and tabs.
            qsizetype k = open;
            // Looks back in src and not in text, because text may already have lost its first line
            // break. For a line break, two spaces and then a tag, following another block tag,
            // text is down to the two spaces, yet src still shows that the tag starts its line.
            while (k > 0 && (src.at(k - 1) == QLatin1Char(' ') || src.at(k - 1) == QLatin1Char('\t')))
                --k;
            // The min matters because text can be shorter than the run of blanks counted in src.
            // When another tag stands earlier on the line, the scan stops at its brace and the
            // blanks stay.
            if (k == 0 || src.at(k - 1) == QLatin1Char('\n'))
                text.chop(std::min(open - k, text.size()));
        }
        if (!text.isEmpty())
            out.push_back({ Segment::Type::Text, text, textLine });
        const QString closer = kind == QLatin1Char('{') ? QStringLiteral("}}") : kind == QLatin1Char('%') ? QStringLiteral("%}") : QStringLiteral("#}");
        qsizetype close = -1;
        if (kind == QLatin1Char('#')) {
            // In a comment, quotes and brackets mean nothing, so the first closer ends it.
            close = src.indexOf(closer, inner);
        } else {
            // Skip string literals and bracketed parts that might hold the closer ({{ {'a': {}} }}).
            QChar quote;
            // The closer counts only at depth 0. In the example above, the two inner braces raise
            // depth to 2, the first pair of closing braces only brings it back to 0, and the pair
            // after the space ends the tag.
            int depth = 0;
            for (qsizetype k = inner; k + 1 < src.size(); ++k) {
                const QChar c = src.at(k);
                if (!quote.isNull()) {
                    // An escaped character is skipped, so a quote written as \' does not end the
                    // string.
                    if (c == QLatin1Char('\\'))
                        ++k;
                    else if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                    quote = c;
                } else if (depth == 0 && c == closer.at(0) && src.at(k + 1) == closer.at(1)) {
                    close = k;
                    break;
                } else if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
                    ++depth;
                } else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && depth > 0) {
                    --depth;
                }
            }
        }
        if (close < 0)
            fail(QStringLiteral("line %1: a tag is not closed").arg(line));
        qsizetype contentEnd = close;
        bool stripAfter = false;
        // Comparing with inner keeps one sign from being used twice: in {%-%} the minus was
        // already taken as the opening modifier, so contentEnd equals inner and nothing is
        // stripped after the tag.
        if (contentEnd > inner && (src.at(contentEnd - 1) == QLatin1Char('-') || src.at(contentEnd - 1) == QLatin1Char('+'))) {
            stripAfter = src.at(contentEnd - 1) == QLatin1Char('-');
            --contentEnd;
        }
        const QString content = src.mid(inner, contentEnd - inner);
        if (kind == QLatin1Char('{'))
            out.push_back({ Segment::Type::Output, content, line });
        else if (kind == QLatin1Char('%'))
            out.push_back({ Segment::Type::Statement, content.trimmed(), line });
        // Counted only after the segment is pushed, so a tag that spans several lines is reported
        // at its first line.
        countLines(open, close + 2);
        pos = close + 2;
        stripNextWhitespace = stripAfter;
        trimNextNewline = block && !stripAfter;
        if (pos >= src.size())
            break;
    }
    return out;
}

// Turns the content of one tag into tokens. An End token is appended at the end, and ExprParser
// relies on it being there.
std::vector<Token> lex(const QString& s, int line)
{
    std::vector<Token> out;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype j = i;
            while (j < s.size() && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_')))
                ++j;
            out.push_back({ Token::Type::Name, s.mid(i, j - i) });
            i = j;
            continue;
        }
        // A sign is not part of a number but a token of its own. Underscores may group the digits
        // of the whole part, so 1_000 reads as 1000.
        if (c.isDigit()) {
            qsizetype j = i;
            bool isFloat = false;
            while (j < s.size() && (s.at(j).isDigit() || s.at(j) == QLatin1Char('_')))
                ++j;
            // The dot belongs to the number only when a digit follows. This leaves the dot in
            // something like 0.name to be read as attribute access.
            if (j + 1 < s.size() && s.at(j) == QLatin1Char('.') && s.at(j + 1).isDigit()) {
                isFloat = true;
                ++j;
                while (j < s.size() && s.at(j).isDigit())
                    ++j;
            }
            // Looks ahead with k before accepting an exponent. 1e5 is a float, but in 3else no
            // digit follows the e, so the number ends at 3 and else becomes a name.
            if (j < s.size() && (s.at(j) == QLatin1Char('e') || s.at(j) == QLatin1Char('E'))) {
                qsizetype k = j + 1;
                if (k < s.size() && (s.at(k) == QLatin1Char('+') || s.at(k) == QLatin1Char('-')))
                    ++k;
                if (k < s.size() && s.at(k).isDigit()) {
                    isFloat = true;
                    j = k;
                    while (j < s.size() && s.at(j).isDigit())
                        ++j;
                }
            }
            const QString text = s.mid(i, j - i).remove(QLatin1Char('_'));
            Token t { isFloat ? Token::Type::Float : Token::Type::Int, text };
            bool ok = true;
            // Floats are read with the C locale, so the decimal point is a dot whatever the system
            // language. Only integers can fail here, when they pass 64 bits.
            if (isFloat)
                t.f = QLocale::c().toDouble(text);
            else
                t.i = text.toLongLong(&ok);
            if (!ok)
                fail(QStringLiteral("line %1: the number %2 does not fit in 64 bits").arg(line).arg(text));
            out.push_back(t);
            i = j;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString value;
            qsizetype j = i + 1;
            for (; j < s.size() && s.at(j) != c; ++j) {
                QChar x = s.at(j);
                // Escapes are resolved here, so later stages see the real characters.
                if (x == QLatin1Char('\\') && j + 1 < s.size()) {
                    const QChar e = s.at(++j);
                    switch (e.unicode()) {
                    case 'n': value += QLatin1Char('\n'); break;
                    case 't': value += QLatin1Char('\t'); break;
                    case 'r': value += QLatin1Char('\r'); break;
                    case '\\': value += QLatin1Char('\\'); break;
                    case '\'': value += QLatin1Char('\''); break;
                    case '"': value += QLatin1Char('"'); break;
                    case 'u':
                        if (j + 4 < s.size()) {
                            value += QChar(s.mid(j + 1, 4).toUShort(nullptr, 16));
                            j += 4;
                        }
                        break;
                    // An unknown escape keeps its backslash, as in Python: '\d' stays two
                    // characters.
                    default: value += QLatin1Char('\\'); value += e; break;
                    }
                } else {
                    value += x;
                }
            }
            if (j >= s.size())
                fail(QStringLiteral("line %1: a string is not closed").arg(line));
            out.push_back({ Token::Type::String, value });
            i = j + 1;
            continue;
        }
        // The first match wins, so two-character operators must stand before their one-character
        // prefixes. With "/" ahead of "//", a floor division would be read as two divisions.
        static const char* const ops[] = { "==", "!=", "<=", ">=", "//", "**", "<", ">", "+", "-", "*", "/", "%", "~", "(", ")",
                                           "[", "]", "{", "}", ",", ".", ":", "|", "=" };
        bool matched = false;
        for (const char* op : ops) {
            const QLatin1String o(op);
            if (QStringView(s).mid(i).startsWith(o)) {
                out.push_back({ Token::Type::Op, QString(o) });
                i += o.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            fail(QStringLiteral("line %1: unexpected character '%2'").arg(line).arg(c));
    }
    out.push_back({ Token::Type::End, QString() });
    return out;
}

// ------------------------------------------------------------------------------------------
// Syntax tree

struct Expr;
using ExprPtr = std::shared_ptr<Expr>;
// One expression node for all types, with literal, name and negated used where the type calls for
// them. Nodes are shared by pointer and no longer change once parsed.
struct Expr {
    enum class Type { Literal, Name, Attr, Index, Slice, Call, Filter, Test, Binary, Unary, Cond, List, Dict, Tuple } type;
    Value literal;
    QString name;   // name, attribute, filter, test or operator
    // The layout depends on the type. Call holds the callee and then the arguments; Filter and
    // Test hold the value and then the arguments; Cond holds condition, value, other value; Dict
    // alternates keys and values; Slice holds the object and three bounds, null where the template
    // leaves one out.
    std::vector<ExprPtr> kids;
    std::vector<std::pair<QString, ExprPtr>> kwargs;
    bool negated = false;
    int depth = 1; // of the tree below and including this node
};

// Templates are read and rendered recursively: how deep expressions, blocks and macro calls may
// nest. Model makers' templates stay far below; a template from a file beyond it is refused
// instead of running the stack out (and a macro calling itself ends with an error, as in Jinja).
constexpr int kMaxNesting = 200;

} // namespace

// One statement or piece of text. The fields are shared between types, and only those the type
// needs are filled.
struct ChatTemplate::Node {
    enum class Type { Sequence, Text, Output, If, For, Set, SetBlock, Macro, Break, Continue } type = Type::Sequence;
    QString text;
    ExprPtr expr;
    // For, SetBlock and Macro also keep their single body here, as branches[0] with a null
    // condition.
    std::vector<std::pair<ExprPtr, std::shared_ptr<Node>>> branches; // if: (condition, body)
    std::shared_ptr<Node> elseBody;
    std::vector<std::shared_ptr<Node>> children;
    // A dotted set target is kept as one string such as "ns.count", and render tells it from a
    // plain name by the dot.
    QStringList targets;         // for loop variables; set target (name or ns.attr); macro name
    ExprPtr filter;              // for ... if filter
    std::vector<std::pair<QString, ExprPtr>> params; // macro parameters and defaults
    int line = 0;
};

namespace {

using Node = ChatTemplate::Node;
using NodePtr = std::shared_ptr<Node>;

// Recursive descent parser for the content of one tag. p is the next unread token, and each parse
// function leaves it on the first token it does not use. Each precedence level has its own
// function that calls the next tighter one, from parseConditional down to parsePrimary, so adding
// an operator means choosing the level it belongs to.
struct ExprParser {
    std::vector<Token> t;
    size_t p = 0;
    int line;

    ExprParser(const QString& s, int l) : t(lex(s, l)), line(l) {}

    // Looking past the end gives the last token, which is End, so lookahead needs no bounds check.
    const Token& peek(size_t k = 0) const { return t[std::min(p + k, t.size() - 1)]; }
    bool isOp(const char* op, size_t k = 0) const { return peek(k).type == Token::Type::Op && peek(k).text == QLatin1String(op); }
    bool isName(const char* n, size_t k = 0) const { return peek(k).type == Token::Type::Name && peek(k).text == QLatin1String(n); }
    bool atEnd() const { return peek().type == Token::Type::End; }
    [[noreturn]] void error(const QString& what) const
    {
        fail(QStringLiteral("line %1: %2 (at \"%3\")").arg(line).arg(what, peek().text));
    }
    void expectOp(const char* op)
    {
        if (!isOp(op))
            error(QStringLiteral("expected '%1'").arg(QLatin1String(op)));
        ++p;
    }
    QString expectName()
    {
        if (peek().type != Token::Type::Name)
            error(QStringLiteral("expected a name"));
        return t[p++].text;
    }

    // Builds a node and sets its depth from the kids. A kid or keyword argument added later is not
    // seen here, so the code that adds it has to call deepen itself, as parseCallArgs does. Null
    // kids, such as omitted slice bounds, are allowed.
    ExprPtr make(Expr::Type type, std::vector<ExprPtr> kids = {}, QString name = {}) const
    {
        auto e = std::make_shared<Expr>();
        e->type = type;
        e->kids = std::move(kids);
        e->name = std::move(name);
        for (const ExprPtr& kid : e->kids)
            if (kid)
                deepen(*e, *kid);
        return e;
    }
    // A child added to a node: the node's depth follows, within kMaxNesting (a chain such as
    // "1 + 1 + 1 …" is parsed in a loop but evaluated recursively).
    void deepen(Expr& parent, const Expr& kid) const
    {
        parent.depth = std::max(parent.depth, kid.depth + 1);
        if (parent.depth > kMaxNesting)
            error(QStringLiteral("the expression nests more than %1 levels deep").arg(kMaxNesting));
    }
    // Counts the recursion of the parser itself (parentheses, "not not …", "- - …").
    struct Nesting {
        Nesting(const ExprParser& parser) : level(parser.nesting)
        {
            if (++level > kMaxNesting)
                parser.error(QStringLiteral("the expression nests more than %1 levels deep").arg(kMaxNesting));
        }
        ~Nesting() { --level; }
        int& level;
    };
    // Mutable because Nesting takes a const parser. The count belongs to this parser, so each tag
    // starts from zero.
    mutable int nesting = 0;

    ExprPtr parseExpression()
    {
        const Nesting guard(*this);
        return parseConditional();
    }

    // The value comes before its condition in the source, but the condition goes first in the
    // node. An else part is parsed as a conditional of its own, so a if x else b if y else c tests
    // x first and then y.
    ExprPtr parseConditional()
    {
        ExprPtr e = parseOr();
        while (isName("if")) {
            ++p;
            ExprPtr cond = parseOr();
            ExprPtr other;
            if (isName("else")) {
                ++p;
                other = parseConditional();
            } else {
                // A literal without a value is Undefined, so 'a' if x prints nothing when x is
                // false.
                other = make(Expr::Type::Literal);
            }
            e = make(Expr::Type::Cond, { cond, e, other });
        }
        return e;
    }
    // Builds chains from the left: a or b or c becomes (a or b) or c. The operands are
    // and-expressions, so a or b and c is a or (b and c).
    ExprPtr parseOr()
    {
        ExprPtr e = parseAnd();
        while (isName("or")) {
            ++p;
            e = make(Expr::Type::Binary, { e, parseAnd() }, QStringLiteral("or"));
        }
        return e;
    }
    ExprPtr parseAnd()
    {
        ExprPtr e = parseNot();
        while (isName("and")) {
            ++p;
            e = make(Expr::Type::Binary, { e, parseNot() }, QStringLiteral("and"));
        }
        return e;
    }
    // Binds looser than comparisons, so not a == b negates the whole comparison. Repeated nots
    // recurse, and the guard counts them.
    ExprPtr parseNot()
    {
        if (isName("not")) {
            ++p;
            const Nesting guard(*this);
            return make(Expr::Type::Unary, { parseNot() }, QStringLiteral("not"));
        }
        return parseCompare();
    }
    ExprPtr parseCompare()
    {
        ExprPtr e = parseMath1();
        for (;;) {
            static const char* const cmp[] = { "==", "!=", "<=", ">=", "<", ">" };
            bool done = true;
            for (const char* op : cmp)
                if (isOp(op)) {
                    ++p;
                    e = make(Expr::Type::Binary, { e, parseMath1() }, QLatin1String(op));
                    done = false;
                    break;
                }
            if (!done)
                continue;
            if (isName("in")) {
                ++p;
                e = make(Expr::Type::Binary, { e, parseMath1() }, QStringLiteral("in"));
            } else if (isName("not") && isName("in", 1)) {
                // A not in this position is taken only together with a following in; both tokens
                // are consumed and become one operator.
                p += 2;
                e = make(Expr::Type::Binary, { e, parseMath1() }, QStringLiteral("not in"));
            } else {
                break;
            }
        }
        return e;
    }
    ExprPtr parseMath1()
    {
        ExprPtr e = parseConcat();
        while (isOp("+") || isOp("-")) {
            const QString op = t[p++].text;
            e = make(Expr::Type::Binary, { e, parseConcat() }, op);
        }
        return e;
    }
    // Concatenation binds tighter than + and - but looser than multiplication, so 'a' ~ 2 * 3
    // gives 'a6'.
    ExprPtr parseConcat()
    {
        ExprPtr e = parseMath2();
        while (isOp("~")) {
            ++p;
            e = make(Expr::Type::Binary, { e, parseMath2() }, QStringLiteral("~"));
        }
        return e;
    }
    ExprPtr parseMath2()
    {
        ExprPtr e = parsePow();
        while (isOp("*") || isOp("/") || isOp("//") || isOp("%")) {
            const QString op = t[p++].text;
            e = make(Expr::Type::Binary, { e, parsePow() }, op);
        }
        return e;
    }
    // Chained powers group from the left, as in Jinja and unlike Python: 2 ** 3 ** 2 is 8 ** 2,
    // which is 64.
    ExprPtr parsePow()
    {
        ExprPtr e = parseUnary();
        while (isOp("**")) {
            ++p;
            e = make(Expr::Type::Binary, { e, parseUnary() }, QStringLiteral("**"));
        }
        return e;
    }
    ExprPtr parseUnary()
    {
        // A sign binds tighter than filters and tests: -3|abs is (-3)|abs.
        if (isOp("-")) {
            ++p;
            return parseFilters(make(Expr::Type::Unary, { parseSigned() }, QStringLiteral("-")));
        }
        if (isOp("+")) {
            ++p;
            return parseFilters(parseSigned());
        }
        return parseFilters(parsePostfix(parsePrimary()));
    }
    // Reads an operand after a sign without its filters. parseUnary applies those to the signed
    // result, which is why this function must not call parseFilters itself.
    ExprPtr parseSigned()
    {
        if (isOp("-")) {
            ++p;
            const Nesting guard(*this);
            return make(Expr::Type::Unary, { parseSigned() }, QStringLiteral("-"));
        }
        if (isOp("+")) {
            ++p;
            const Nesting guard(*this);
            return parseSigned();
        }
        return parsePostfix(parsePrimary());
    }
    // Adds the arguments to a Call, Filter or Test node whose kids[0] is already set, so
    // positional arguments start at kids[1]. A trailing comma is accepted.
    void parseCallArgs(const ExprPtr& call)
    {
        expectOp("(");
        while (!isOp(")")) {
            // A name followed by = starts a keyword argument. Since == is a token of its own, f(a
            // == b) is still read as one positional argument.
            if (peek().type == Token::Type::Name && isOp("=", 1)) {
                const QString key = t[p].text;
                p += 2;
                call->kwargs.push_back({ key, parseExpression() });
                deepen(*call, *call->kwargs.back().second);
            } else {
                call->kids.push_back(parseExpression());
                deepen(*call, *call->kids.back());
            }
            if (!isOp(","))
                break;
            ++p;
        }
        expectOp(")");
    }
    // Each round wraps what was parsed so far, so a.b[0](x) becomes a call of an index into an
    // attribute of a.
    ExprPtr parsePostfix(ExprPtr e)
    {
        for (;;) {
            if (isOp(".")) {
                ++p;
                e = make(Expr::Type::Attr, { e }, expectName());
            } else if (isOp("[")) {
                ++p;
                ExprPtr parts[3];
                bool slice = false;
                // Reads up to three parts separated by colons and leaves omitted ones null. For
                // [1:], the first round reads 1 and the colon, and the second sees the bracket and
                // stops with slice set. For [::2], two rounds take only colons and the third reads
                // 2.
                for (int k = 0; k < 3; ++k) {
                    if (!isOp(":") && !isOp("]"))
                        parts[k] = parseExpression();
                    if (isOp(":") && k < 2) {
                        ++p;
                        slice = true;
                    } else {
                        break;
                    }
                }
                expectOp("]");
                e = slice ? make(Expr::Type::Slice, { e, parts[0], parts[1], parts[2] }) : make(Expr::Type::Index, { e, parts[0] });
            } else if (isOp("(")) {
                ExprPtr call = make(Expr::Type::Call, { e });
                parseCallArgs(call);
                e = call;
            } else {
                return e;
            }
        }
    }
    // Handles filters and tests in one loop, so they can be chained in either order, each one
    // applied to the result before it.
    ExprPtr parseFilters(ExprPtr e)
    {
        for (;;) {
            if (isOp("|")) {
                ++p;
                ExprPtr f = make(Expr::Type::Filter, { e }, expectName());
                if (isOp("("))
                    parseCallArgs(f);
                e = f;
            } else if (isName("is")) {
                ++p;
                // The name is filled in further down, because a not may stand between is and the
                // test's name.
                ExprPtr test = make(Expr::Type::Test, { e });
                if (isName("not")) {
                    ++p;
                    test->negated = true;
                }
                test->name = expectName();
                if (isOp("("))
                    parseCallArgs(test);
                else if (peek().type == Token::Type::String || peek().type == Token::Type::Int || peek().type == Token::Type::Float
                         || (peek().type == Token::Type::Name && !isName("and") && !isName("or") && !isName("else") && !isName("if"))) {
                    // A test may take one argument without parentheses, as in x is divisibleby 3.
                    // Only a primary is read, so operators after it stay outside. The names and,
                    // or, else and if are excluded above; otherwise x is defined and y would take
                    // and as the argument.
                    test->kids.push_back(parsePrimary());
                    deepen(*test, *test->kids.back());
                }
                e = test;
            } else {
                return e;
            }
        }
    }
    ExprPtr parsePrimary()
    {
        // A copy, because p moves on before the token's content is used.
        const Token tok = peek();
        switch (tok.type) {
        case Token::Type::String: {
            ++p;
            QString s = tok.text;
            while (peek().type == Token::Type::String) // adjacent literals join
                s += t[p++].text;
            auto e = make(Expr::Type::Literal);
            e->literal = Value::string(s);
            return e;
        }
        case Token::Type::Int: {
            ++p;
            auto e = make(Expr::Type::Literal);
            e->literal = Value::integer(tok.i);
            return e;
        }
        case Token::Type::Float: {
            ++p;
            auto e = make(Expr::Type::Literal);
            e->literal = Value::real(tok.f);
            return e;
        }
        case Token::Type::Name: {
            ++p;
            // The constants are accepted in both Jinja's lower-case and Python's capitalized
            // spelling. Any other name becomes a variable lookup at render time.
            auto e = make(Expr::Type::Literal);
            if (tok.text == QLatin1String("true") || tok.text == QLatin1String("True"))
                e->literal = Value::boolean(true);
            else if (tok.text == QLatin1String("false") || tok.text == QLatin1String("False"))
                e->literal = Value::boolean(false);
            else if (tok.text == QLatin1String("none") || tok.text == QLatin1String("None"))
                e->literal = Value::none();
            else
                return make(Expr::Type::Name, {}, tok.text);
            return e;
        }
        case Token::Type::Op:
            if (tok.text == QLatin1String("(")) {
                ++p;
                if (isOp(")")) {
                    ++p;
                    return make(Expr::Type::Tuple);
                }
                ExprPtr first = parseExpression();
                // The comma makes the tuple, not the parentheses: (1) is the number 1, (1,) is a
                // tuple with one item, and () above is an empty one.
                if (isOp(",")) {
                    std::vector<ExprPtr> items { first };
                    while (isOp(",")) {
                        ++p;
                        if (isOp(")"))
                            break;
                        items.push_back(parseExpression());
                    }
                    expectOp(")");
                    return make(Expr::Type::Tuple, items);
                }
                expectOp(")");
                return first;
            }
            if (tok.text == QLatin1String("[")) {
                ++p;
                std::vector<ExprPtr> items;
                while (!isOp("]")) {
                    items.push_back(parseExpression());
                    if (!isOp(","))
                        break;
                    ++p;
                }
                expectOp("]");
                return make(Expr::Type::List, items);
            }
            if (tok.text == QLatin1String("{")) {
                ++p;
                std::vector<ExprPtr> items;
                // Keys and values are stored alternately, so items has an even size and eval can
                // walk it in steps of two.
                while (!isOp("}")) {
                    items.push_back(parseExpression());
                    expectOp(":");
                    items.push_back(parseExpression());
                    if (!isOp(","))
                        break;
                    ++p;
                }
                expectOp("}");
                return make(Expr::Type::Dict, items);
            }
            break;
        case Token::Type::End: break;
        }
        error(QStringLiteral("unexpected token"));
    }
};

// Parses the segments into a tree; stops at one of `enders` (returned in *ender).
struct TreeParser {
    // Only a reference, so the segments must outlive the parser. The nodes copy the text they need
    // and do not depend on the segments afterwards.
    const std::vector<Segment>& segs;
    size_t i = 0;
    int depth = 0;

    // Reads segments up to a statement whose keyword is in enders, consumes it and reports which
    // one it was. With an empty enders list it reads to the end of the template. The last entry of
    // enders must be the closing keyword, because the error for an unfinished block names it.
    NodePtr parseBody(const QStringList& enders, QString* ender, ExprParser** enderArgs, std::unique_ptr<ExprParser>& holder)
    {
        // Counts open bodies, with the template's own body as level 1. Nested blocks recurse
        // through parseStatement back to here, so this one counter covers them all.
        if (++depth > kMaxNesting)
            fail(QStringLiteral("line %1: blocks nest more than %2 levels deep").arg(i < segs.size() ? segs[i].line : 0).arg(kMaxNesting));
        const auto leave = qScopeGuard([this] { --depth; });
        auto seq = std::make_shared<Node>();
        while (i < segs.size()) {
            const Segment& s = segs[i];
            if (s.type == Segment::Type::Text) {
                auto n = std::make_shared<Node>();
                n->type = Node::Type::Text;
                n->text = s.text;
                seq->children.push_back(n);
                ++i;
                continue;
            }
            if (s.type == Segment::Type::Output) {
                ExprParser ep(s.text, s.line);
                auto n = std::make_shared<Node>();
                n->type = Node::Type::Output;
                n->expr = ep.parseExpression();
                // Leftover tokens mean something like {{ a b }}, which would otherwise print a and
                // silently drop the rest.
                if (!ep.atEnd())
                    ep.error(QStringLiteral("unexpected text after the expression"));
                seq->children.push_back(n);
                ++i;
                continue;
            }
            // The parser lives in a holder owned by the caller, so *enderArgs stays valid after
            // this function returns. It ends when the same holder gets its next parser.
            holder = std::make_unique<ExprParser>(s.text, s.line);
            ExprParser& ep = *holder;
            const QString keyword = ep.expectName();
            // Checked before parseStatement, which knows no closing keywords. A stray endif
            // outside any if thus ends up there as an unknown statement.
            if (enders.contains(keyword)) {
                *ender = keyword;
                *enderArgs = &ep;
                ++i;
                return seq;
            }
            ++i;
            seq->children.push_back(parseStatement(keyword, ep, s.line));
        }
        if (!enders.isEmpty())
            fail(QStringLiteral("the template ends inside a block (missing %1)").arg(enders.last()));
        return seq;
    }

    // Builds the node for one statement whose keyword has been read; ep stands right after it. For
    // block statements it calls parseBody, which moves i past the closing tag.
    NodePtr parseStatement(const QString& keyword, ExprParser& ep, int line)
    {
        auto n = std::make_shared<Node>();
        n->line = line;
        // Keeps the parser of the tag that ends a nested body. It is separate from the caller's
        // holder, which owns ep.
        std::unique_ptr<ExprParser> holder;
        QString ender;
        ExprParser* enderArgs = nullptr;
        if (keyword == QLatin1String("if")) {
            n->type = Node::Type::If;
            ExprPtr cond = ep.parseExpression();
            for (;;) {
                NodePtr body = parseBody({ QStringLiteral("elif"), QStringLiteral("else"), QStringLiteral("endif") }, &ender, &enderArgs, holder);
                n->branches.push_back({ cond, body });
                if (ender == QLatin1String("elif")) {
                    // The condition has to be read before the loop goes round, because the next
                    // parseBody call replaces the parser that enderArgs points to.
                    cond = enderArgs->parseExpression();
                    continue;
                }
                // Only endif is accepted after else, so a later elif is reported as an unknown
                // statement.
                if (ender == QLatin1String("else"))
                    n->elseBody = parseBody({ QStringLiteral("endif") }, &ender, &enderArgs, holder);
                break;
            }
            return n;
        }
        if (keyword == QLatin1String("for")) {
            n->type = Node::Type::For;
            n->targets << ep.expectName();
            while (ep.isOp(",")) {
                ++ep.p;
                n->targets << ep.expectName();
            }
            if (!ep.isName("in"))
                ep.error(QStringLiteral("expected 'in'"));
            ++ep.p;
            // parseOr and not parseExpression, which would read the if of for x in items if x.ok
            // as an inline conditional and swallow the filter.
            n->expr = ep.parseOr();
            if (ep.isName("if")) {
                ++ep.p;
                n->filter = ep.parseOr();
            }
            if (ep.isName("recursive"))
                ep.error(QStringLiteral("recursive loops are not supported"));
            // The else body belongs to the loop itself and is rendered when there are no items to
            // loop over.
            NodePtr body = parseBody({ QStringLiteral("else"), QStringLiteral("endfor") }, &ender, &enderArgs, holder);
            n->branches.push_back({ nullptr, body });
            if (ender == QLatin1String("else"))
                n->elseBody = parseBody({ QStringLiteral("endfor") }, &ender, &enderArgs, holder);
            return n;
        }
        if (keyword == QLatin1String("set")) {
            QString target = ep.expectName();
            if (ep.isOp(".")) {
                ++ep.p;
                target += QLatin1Char('.') + ep.expectName();
            }
            n->targets << target;
            while (ep.isOp(",")) {
                ++ep.p;
                n->targets << ep.expectName();
            }
            if (ep.isOp("=")) {
                ++ep.p;
                n->type = Node::Type::Set;
                n->expr = ep.parseExpression();
                // With several targets the values may be written without parentheses: set a, b =
                // 1, 2 wraps 1 and 2 in a tuple, which render then unpacks.
                if (n->targets.size() > 1 && ep.isOp(",")) {
                    std::vector<ExprPtr> items { n->expr };
                    while (ep.isOp(",")) {
                        ++ep.p;
                        items.push_back(ep.parseExpression());
                    }
                    n->expr = ep.make(Expr::Type::Tuple, items);
                }
            } else {
                // No = after the target means the block form, which captures everything up to
                // endset as the value.
                n->type = Node::Type::SetBlock;
                if (ep.isOp("|"))
                    ep.error(QStringLiteral("filtered set blocks are not supported"));
                n->branches.push_back({ nullptr, parseBody({ QStringLiteral("endset") }, &ender, &enderArgs, holder) });
            }
            return n;
        }
        if (keyword == QLatin1String("macro")) {
            n->type = Node::Type::Macro;
            n->targets << ep.expectName();
            ep.expectOp("(");
            while (!ep.isOp(")")) {
                const QString param = ep.expectName();
                ExprPtr def;
                if (ep.isOp("=")) {
                    ++ep.p;
                    def = ep.parseExpression();
                }
                // A null def marks a parameter without a default; it is Undefined when the caller
                // leaves it out.
                n->params.push_back({ param, def });
                if (!ep.isOp(","))
                    break;
                ++ep.p;
            }
            ep.expectOp(")");
            n->branches.push_back({ nullptr, parseBody({ QStringLiteral("endmacro") }, &ender, &enderArgs, holder) });
            return n;
        }
        if (keyword == QLatin1String("break") || keyword == QLatin1String("continue")) {
            n->type = keyword == QLatin1String("break") ? Node::Type::Break : Node::Type::Continue;
            return n;
        }
        if (keyword == QLatin1String("generation")) {
            // Marks the assistant's part for training tools; renders its body unchanged.
            return parseBody({ QStringLiteral("endgeneration") }, &ender, &enderArgs, holder);
        }
        fail(QStringLiteral("line %1: unknown statement \"%2\"").arg(line).arg(keyword));
    }
};

// ------------------------------------------------------------------------------------------
// Evaluation

struct BreakSignal {};
// Like BreakSignal, thrown from inside a loop body to leave any ifs and sequences in between. The
// nearest enclosing For in render catches it.
struct ContinueSignal {};

// The state of one rendering. scopes is a stack with the innermost scope last, pushed by loops and
// replaced as a whole during a macro call. It is empty at the top level of the template, where
// assignments go to globals.
struct Interpreter {
    std::vector<std::map<QString, Value>> scopes;
    std::map<QString, Value> globals;
    int macroDepth = 0; // macros being rendered, one inside the other

    // Searches from the innermost scope outwards and then the globals. An unknown name gives
    // Undefined and no error, so templates can test it with is defined.
    Value lookup(const QString& name) const
    {
        for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
            auto f = it->find(name);
            if (f != it->end())
                return f->second;
        }
        auto g = globals.find(name);
        return g == globals.end() ? Value() : g->second;
    }
    // Writes to the innermost scope only and does not look for the name further out. A set inside
    // a loop therefore hides an outer variable until the loop ends and does not change it, which
    // is why templates use a namespace for counters.
    void assign(const QString& name, Value v)
    {
        if (scopes.empty())
            globals[name] = std::move(v);
        else
            scopes.back()[name] = std::move(v);
    }

    Value eval(const ExprPtr& e);
    Value call(const Expr& e);
    Value method(const Value& obj, const QString& name, const Args& args, const Kwargs& kwargs);
    Value filter(const QString& name, const Value& v, const Args& args, const Kwargs& kwargs);
    bool test(const QString& name, const Value& v, const Args& args);
    void render(const NodePtr& n, QString& out);
};

// Finds dict entries only. Built-in methods such as items are resolved in Interpreter::call, and
// anything not found gives Undefined.
Value attribute(const Value& obj, const QString& name)
{
    if (obj.kind == Value::Kind::Dict) {
        if (const Value* v = obj.dict->find(name))
            return *v;
    }
    return Value();
}

// Floats are cut toward zero, so 2.9 gives 2 and -2.9 gives -2; a Bool gives 0 or 1. Other kinds
// are an error, strings of digits included.
int64_t toInt(const Value& v)
{
    if (v.kind == Value::Kind::Int)
        return v.i;
    if (v.isNumber()) {
        // Compared before it is converted: a float outside the integer's range (or NaN) has no
        // integer, and converting it would be undefined.
        const double d = v.number();
        // Written as a negated range test because each comparison with NaN is false: the test
        // fails for NaN, and the negation sends it to the error.
        if (!(d > -9223372036854775808.0 && d < 9223372036854775808.0))
            fail(QStringLiteral("%1 has no 64-bit integer").arg(floatText(d)));
        return int64_t(d);
    }
    fail(QStringLiteral("expected a number, got %1").arg(typeName(v)));
}

// Looks up by position in lists and strings and by key in dicts. Negative positions count from the
// end, so -1 with 3 items becomes 2. Anything out of range, or a key of an unfitting kind, gives
// Undefined and no error.
Value index(const Value& obj, const Value& key)
{
    if (obj.kind == Value::Kind::List || obj.kind == Value::Kind::String) {
        if (!key.isNumber())
            return Value();
        const int64_t n = obj.kind == Value::Kind::List ? int64_t(obj.list->size()) : obj.s.size();
        int64_t k = toInt(key);
        if (k < 0)
            k += n;
        if (k < 0 || k >= n)
            return Value();
        return obj.kind == Value::Kind::List ? (*obj.list)[size_t(k)] : Value::string(QString(obj.s.at(k)));
    }
    if (obj.kind == Value::Kind::Dict && key.kind == Value::Kind::String)
        return attribute(obj, key.s);
    return Value();
}

// Returns the items as a new vector, so a loop keeps its items even if its body appends to the
// list. Dicts give their keys and strings their characters. Undefined and None give nothing, so a
// loop over an absent variable simply has no rounds.
std::vector<Value> iterate(const Value& v)
{
    switch (v.kind) {
    case Value::Kind::List: return *v.list;
    case Value::Kind::Dict: {
        std::vector<Value> keys;
        for (const auto& [k, x] : v.dict->items)
            keys.push_back(Value::string(k));
        return keys;
    }
    case Value::Kind::String: {
        std::vector<Value> chars;
        for (QChar c : v.s)
            chars.push_back(Value::string(QString(c)));
        return chars;
    }
    case Value::Kind::Undefined:
    case Value::Kind::None: return {};
    default: fail(QStringLiteral("a %1 cannot be iterated").arg(typeName(v)));
    }
}

// The one ordering that the comparison operators, the sort filter and the lt, gt, le and ge tests
// build on. Kinds that cannot be ordered against each other, such as a string and a number, are an
// error.
bool lessThan(const Value& a, const Value& b)
{
    if (a.isNumber() && b.isNumber())
        return a.number() < b.number();
    if (a.kind == Value::Kind::String && b.kind == Value::Kind::String)
        return a.s < b.s;
    fail(QStringLiteral("a %1 and a %2 cannot be compared").arg(typeName(a), typeName(b)));
}

// chars is a set of characters and not a prefix, as in Python: stripping "xy" from "yxhix" leaves
// "hi". If it is not a string, whitespace is stripped. Checking b < e keeps the two ends from
// crossing when everything is stripped.
QString pyStrip(const QString& s, const Value& chars, bool left, bool right)
{
    qsizetype b = 0, e = s.size();
    auto strip = [&](QChar c) { return chars.kind == Value::Kind::String ? chars.s.contains(c) : c.isSpace(); };
    if (left)
        while (b < e && strip(s.at(b)))
            ++b;
    if (right)
        while (e > b && strip(s.at(e - 1)))
            --e;
    return s.mid(b, e - b);
}

// The pointer leads into kw and is valid only as long as kw is.
const Value* kwarg(const Kwargs& kw, const char* name)
{
    for (const auto& [k, v] : kw)
        if (k == QLatin1String(name))
            return &v;
    return nullptr;
}

// Fetches a parameter by position first and by name second. Undefined means it was not given, and
// callers use that to pick their default.
Value arg(const Args& args, const Kwargs& kw, size_t i, const char* name)
{
    if (i < args.size())
        return args[i];
    if (const Value* v = kwarg(kw, name))
        return *v;
    return Value();
}

// The built-in methods of strings, dicts and lists, chosen by the kind of obj and then by name. A
// name that fits no branch reaches the error at the end.
Value Interpreter::method(const Value& obj, const QString& name, const Args& args, const Kwargs& kw)
{
    if (obj.kind == Value::Kind::String) {
        const QString& s = obj.s;
        if (name == QLatin1String("startswith") || name == QLatin1String("endswith")) {
            const Value a = arg(args, kw, 0, "prefix");
            // Python accepts a tuple of options here. Tuples evaluate to lists in this
            // interpreter, so a list is treated that way and one match is enough.
            std::vector<Value> options = a.kind == Value::Kind::List ? *a.list : std::vector<Value> { a };
            for (const Value& o : options)
                if (o.kind == Value::Kind::String && (name == QLatin1String("startswith") ? s.startsWith(o.s) : s.endsWith(o.s)))
                    return Value::boolean(true);
            return Value::boolean(false);
        }
        if (name == QLatin1String("strip")) return Value::string(pyStrip(s, arg(args, kw, 0, "chars"), true, true));
        if (name == QLatin1String("lstrip")) return Value::string(pyStrip(s, arg(args, kw, 0, "chars"), true, false));
        if (name == QLatin1String("rstrip")) return Value::string(pyStrip(s, arg(args, kw, 0, "chars"), false, true));
        if (name == QLatin1String("upper")) return Value::string(s.toUpper());
        if (name == QLatin1String("lower")) return Value::string(s.toLower());
        if (name == QLatin1String("title")) return filter(QStringLiteral("title"), obj, {}, {});
        if (name == QLatin1String("capitalize")) return filter(QStringLiteral("capitalize"), obj, {}, {});
        if (name == QLatin1String("split")) {
            const Value sep = arg(args, kw, 0, "sep");
            const Value maxValue = arg(args, kw, 1, "maxsplit");
            int64_t maxsplit = maxValue.isNumber() ? toInt(maxValue) : -1;
            std::vector<Value> parts;
            // Without a separator, runs of whitespace split the text and empty parts are dropped,
            // so ' a  b ' gives two words. With a separator, empty parts are kept.
            if (sep.kind != Value::Kind::String) {
                const QStringList words = s.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                for (const QString& w : words)
                    parts.push_back(Value::string(w));
                return Value::makeList(parts);
            }
            // An empty separator would match at the same place again without moving forward.
            if (sep.s.isEmpty())
                fail(QStringLiteral("empty separator"));
            qsizetype from = 0;
            // maxsplit counts down to 0, and the default of -1 does not stop the loop.
            // 'a,b,c'.split(',', 1) takes 'a', reaches 0, and the rest 'b,c' is added whole after
            // the loop. That last part is added even if empty, so splitting '' gives one empty
            // string.
            while (maxsplit != 0) {
                const qsizetype at = s.indexOf(sep.s, from);
                if (at < 0)
                    break;
                parts.push_back(Value::string(s.mid(from, at - from)));
                from = at + sep.s.size();
                --maxsplit;
            }
            parts.push_back(Value::string(s.mid(from)));
            return Value::makeList(parts);
        }
        if (name == QLatin1String("replace")) {
            const Value a = arg(args, kw, 0, "old"), b = arg(args, kw, 1, "new");
            return Value::string(QString(s).replace(a.s, b.s));
        }
        if (name == QLatin1String("find")) return Value::integer(s.indexOf(arg(args, kw, 0, "sub").s));
        if (name == QLatin1String("count")) return Value::integer(s.count(arg(args, kw, 0, "sub").s));
        if (name == QLatin1String("join")) {
            QStringList parts;
            for (const Value& v : iterate(arg(args, kw, 0, "iterable")))
                parts << str(v);
            return Value::string(parts.join(s));
        }
        if (name == QLatin1String("format")) {
            QString out = s;
            for (const Value& a : args) {
                const qsizetype at = out.indexOf(QStringLiteral("{}"));
                if (at < 0)
                    break;
                out.replace(at, 2, str(a));
            }
            return Value::string(out);
        }
        if (name == QLatin1String("isdigit")) return Value::boolean(!s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }));
        if (name == QLatin1String("isspace")) return Value::boolean(!s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isSpace(); }));
    }
    if (obj.kind == Value::Kind::Dict) {
        if (name == QLatin1String("items")) {
            std::vector<Value> out;
            for (const auto& [k, v] : obj.dict->items)
                out.push_back(Value::makeList({ Value::string(k), v }));
            return Value::makeList(out);
        }
        if (name == QLatin1String("keys")) return Value::makeList(iterate(obj));
        if (name == QLatin1String("values")) {
            std::vector<Value> out;
            for (const auto& [k, v] : obj.dict->items)
                out.push_back(v);
            return Value::makeList(out);
        }
        if (name == QLatin1String("get")) {
            const Value k = arg(args, kw, 0, "key");
            // A key that exists returns its value even if that is None; the default serves only
            // absent keys. Without a default the result is None, as in Python, and not Undefined.
            const Value* v = k.kind == Value::Kind::String ? obj.dict->find(k.s) : nullptr;
            if (v)
                return *v;
            const Value d = arg(args, kw, 1, "default");
            return d.isUndefined() ? Value::none() : d;
        }
    }
    if (obj.kind == Value::Kind::List) {
        if (name == QLatin1String("append")) {
            // obj is const, but its list is reached through the shared pointer, so the append is
            // seen by each variable that holds this list. The None returned is printed if the call
            // stands in an output tag.
            obj.list->push_back(arg(args, kw, 0, "object"));
            return Value::none();
        }
        if (name == QLatin1String("index")) {
            for (size_t k = 0; k < obj.list->size(); ++k)
                if (equal((*obj.list)[k], arg(args, kw, 0, "value")))
                    return Value::integer(int64_t(k));
            fail(QStringLiteral("value not in list"));
        }
    }
    fail(QStringLiteral("a %1 has no method \"%2\"").arg(typeName(obj), name));
}

// Applies one filter to v. args holds only what stands in the parentheses, so position 0 is the
// first argument after the filtered value. Filters work on what iterate or str returns, which are
// new objects, so the input list keeps its items and order.
Value Interpreter::filter(const QString& name, const Value& v, const Args& args, const Kwargs& kw)
{
    if (name == QLatin1String("trim"))
        return Value::string(pyStrip(str(v), arg(args, kw, 0, "chars"), true, true));
    if (name == QLatin1String("length") || name == QLatin1String("count")) {
        if (v.kind == Value::Kind::String)
            return Value::integer(v.s.size());
        return Value::integer(int64_t(iterate(v).size()));
    }
    if (name == QLatin1String("tojson")) {
        const Value indent = arg(args, kw, 0, "indent");
        // Without a numeric indent, -1 asks toJson for the one-line form.
        return Value::string(toJson(v, indent.isNumber() ? int(toInt(indent)) : -1, 0));
    }
    if (name == QLatin1String("string")) return Value::string(str(v));
    if (name == QLatin1String("upper")) return Value::string(str(v).toUpper());
    if (name == QLatin1String("lower")) return Value::string(str(v).toLower());
    if (name == QLatin1String("capitalize")) {
        const QString s = str(v);
        return Value::string(s.left(1).toUpper() + s.mid(1).toLower());
    }
    if (name == QLatin1String("title")) {
        QString s = str(v).toLower();
        bool start = true;
        for (QChar& c : s) {
            if (start && c.isLetter())
                c = c.toUpper();
            // A letter starts a word when the character before it is neither letter nor digit:
            // "well-known 3d" becomes "Well-Known 3d".
            start = !c.isLetterOrNumber();
        }
        return Value::string(s);
    }
    if (name == QLatin1String("default") || name == QLatin1String("d")) {
        // Normally only Undefined is replaced. With the second argument true, every false value
        // is: ''|default('x') stays empty, ''|default('x', true) gives x.
        const bool boolean = arg(args, kw, 1, "boolean").truthy();
        if (v.isUndefined() || (boolean && !v.truthy()))
            return arg(args, kw, 0, "default_value").isUndefined() ? Value::string(QString()) : arg(args, kw, 0, "default_value");
        return v;
    }
    if (name == QLatin1String("join")) {
        const Value sep = arg(args, kw, 0, "d");
        const Value attr = arg(args, kw, 1, "attribute");
        QStringList parts;
        // Items need not be strings; each is written as output would write it, so [1, none] joined
        // with a comma gives 1,None.
        for (const Value& x : iterate(v))
            parts << str(attr.kind == Value::Kind::String ? attribute(x, attr.s) : x);
        return Value::string(parts.join(sep.kind == Value::Kind::String ? sep.s : QString()));
    }
    if (name == QLatin1String("list")) return Value::makeList(iterate(v));
    if (name == QLatin1String("first")) {
        const auto items = iterate(v);
        return items.empty() ? Value() : items.front();
    }
    if (name == QLatin1String("last")) {
        const auto items = iterate(v);
        return items.empty() ? Value() : items.back();
    }
    if (name == QLatin1String("reverse")) {
        if (v.kind == Value::Kind::String) {
            QString s = v.s;
            std::reverse(s.begin(), s.end());
            return Value::string(s);
        }
        auto items = iterate(v);
        std::reverse(items.begin(), items.end());
        return Value::makeList(items);
    }
    if (name == QLatin1String("items")) return method(v, QStringLiteral("items"), {}, {});
    if (name == QLatin1String("dictsort")) {
        auto items = method(v, QStringLiteral("items"), {}, {});
        // Each item is a [key, value] list, so position 0 is the key. Case is ignored, and the
        // stable sort leaves keys that differ only in case in their dict order.
        std::stable_sort(items.list->begin(), items.list->end(), [](const Value& a, const Value& b) {
            return (*a.list)[0].s.toLower() < (*b.list)[0].s.toLower();
        });
        return items;
    }
    if (name == QLatin1String("selectattr") || name == QLatin1String("rejectattr")) {
        const bool select = name == QLatin1String("selectattr");
        const QString attr = str(arg(args, kw, 0, "attribute"));
        const Value testName = arg(args, kw, 1, "test");
        // Everything after the attribute and the test's name goes to the test, so
        // selectattr('role', 'equalto', 'user') passes 'user'. The size check avoids moving
        // begin() past the end.
        Args testArgs(args.size() > 2 ? args.begin() + 2 : args.end(), args.end());
        std::vector<Value> out;
        for (const Value& x : iterate(v)) {
            const Value a = attribute(x, attr);
            // Without a test the attribute's own truth decides, and an absent attribute is
            // Undefined and so false. Comparing ok with select lets one loop serve both filters.
            const bool ok = testName.isUndefined() ? a.truthy() : test(testName.s, a, testArgs);
            if (ok == select)
                out.push_back(x);
        }
        return Value::makeList(out);
    }
    if (name == QLatin1String("select") || name == QLatin1String("reject")) {
        const bool select = name == QLatin1String("select");
        const Value testName = arg(args, kw, 0, "test");
        Args testArgs(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
        std::vector<Value> out;
        for (const Value& x : iterate(v))
            if ((testName.isUndefined() ? x.truthy() : test(testName.s, x, testArgs)) == select)
                out.push_back(x);
        return Value::makeList(out);
    }
    if (name == QLatin1String("map")) {
        std::vector<Value> out;
        // Two forms: with the attribute keyword it picks that entry from each item, using default
        // where the entry is absent; otherwise the first argument names a filter to run on each
        // item.
        if (const Value* attr = kwarg(kw, "attribute")) {
            const Value* def = kwarg(kw, "default");
            for (const Value& x : iterate(v)) {
                Value a = attribute(x, str(*attr));
                out.push_back(a.isUndefined() && def ? *def : a);
            }
        } else {
            const QString f = str(arg(args, kw, 0, "filter"));
            Args rest(args.size() > 1 ? args.begin() + 1 : args.end(), args.end());
            for (const Value& x : iterate(v))
                out.push_back(filter(f, x, rest, {}));
        }
        return Value::makeList(out);
    }
    if (name == QLatin1String("replace")) return Value::string(str(v).replace(str(arg(args, kw, 0, "old")), str(arg(args, kw, 1, "new"))));
    if (name == QLatin1String("int")) {
        if (v.isNumber())
            return Value::integer(toInt(v));
        bool ok = false;
        const int64_t n = str(v).trimmed().toLongLong(&ok);
        return Value::integer(ok ? n : 0);
    }
    if (name == QLatin1String("float")) return Value::real(v.isNumber() ? v.number() : QLocale::c().toDouble(str(v).trimmed()));
    if (name == QLatin1String("abs")) {
        // The lowest 64-bit integer has no positive counterpart, because the range ends one short
        // of it.
        if (v.kind == Value::Kind::Int && v.i == std::numeric_limits<int64_t>::min())
            fail(QStringLiteral("the integer result of 'abs' does not fit in 64 bits"));
        return v.kind == Value::Kind::Int ? Value::integer(std::llabs(v.i)) : Value::real(std::fabs(v.number()));
    }
    if (name == QLatin1String("round")) {
        const int64_t precision = arg(args, kw, 0, "precision").isNumber() ? toInt(arg(args, kw, 0, "precision")) : 0;
        // Shifts the wanted digits in front of the point, rounds and shifts back: 3.14159 with
        // precision 2 becomes 314.159, then 314, then 3.14. The result is a float even for
        // integers, so 3 prints as 3.0.
        const double m = std::pow(10.0, double(precision));
        return Value::real(std::round(v.number() * m) / m);
    }
    if (name == QLatin1String("safe") || name == QLatin1String("e") || name == QLatin1String("escape"))
        return name == QLatin1String("safe") ? v : Value::string(str(v).toHtmlEscaped());
    if (name == QLatin1String("unique")) {
        std::vector<Value> out;
        // Compares with everything kept so far, so the first of equal items stays and the order is
        // kept. Because of equal, 1 and 1.0 count as duplicates.
        for (const Value& x : iterate(v))
            if (std::none_of(out.begin(), out.end(), [&](const Value& y) { return equal(x, y); }))
                out.push_back(x);
        return Value::makeList(out);
    }
    if (name == QLatin1String("sort")) {
        auto items = iterate(v);
        const Value attr = arg(args, kw, 2, "attribute");
        const bool reverse = arg(args, kw, 0, "reverse").truthy();
        std::stable_sort(items.begin(), items.end(), [&](const Value& a, const Value& b) {
            const Value x = attr.kind == Value::Kind::String ? attribute(a, attr.s) : a;
            const Value y = attr.kind == Value::Kind::String ? attribute(b, attr.s) : b;
            // Swapping the operands, in place of reversing the finished list, leaves items that
            // compare equal in their original order in both directions.
            return reverse ? lessThan(y, x) : lessThan(x, y);
        });
        return Value::makeList(items);
    }
    if (name == QLatin1String("sum")) {
        // Integers add up as integers (checked), anything else as doubles.
        double total = 0;
        int64_t whole = 0;
        // Both totals run side by side until an item that is not an Int turns this off for good;
        // from then on only the double counts. [1, 2] gives 3, [1, 2.5] gives 3.5, and an empty
        // list gives the integer 0.
        bool allInt = true;
        for (const Value& x : iterate(v)) {
            total += x.number();
            allInt = allInt && x.kind == Value::Kind::Int;
            if (allInt && __builtin_add_overflow(whole, x.i, &whole))
                fail(QStringLiteral("the integer result of 'sum' does not fit in 64 bits"));
        }
        return allInt ? Value::integer(whole) : Value::real(total);
    }
    if (name == QLatin1String("indent")) {
        const int64_t width = arg(args, kw, 0, "width").isNumber() ? toInt(arg(args, kw, 0, "width")) : 4;
        const bool first = arg(args, kw, 1, "first").truthy();
        const bool blank = arg(args, kw, 2, "blank").truthy();
        const QString pad(width, QLatin1Char(' '));
        QStringList lines = str(v).split(QLatin1Char('\n'));
        // The first line and empty lines are left alone unless asked for. With width 2, the lines
        // a, empty and b become a, empty and b with two spaces in front.
        for (qsizetype k = 0; k < lines.size(); ++k)
            if ((k > 0 || first) && (blank || !lines[k].isEmpty()))
                lines[k] = pad + lines[k];
        return Value::string(lines.join(QLatin1Char('\n')));
    }
    fail(QStringLiteral("unknown filter \"%1\"").arg(name));
}

// Evaluates a test such as x is defined without the negation, which eval applies. Most tests look
// only at the kind; those that compare take their operand from args.
bool Interpreter::test(const QString& name, const Value& v, const Args& args)
{
    const Value a = args.empty() ? Value() : args[0];
    if (name == QLatin1String("defined")) return !v.isUndefined();
    if (name == QLatin1String("undefined")) return v.isUndefined();
    // None and Undefined are kept apart: a context entry that is null passes none and also
    // defined.
    if (name == QLatin1String("none")) return v.kind == Value::Kind::None;
    if (name == QLatin1String("string")) return v.kind == Value::Kind::String;
    // Unlike isNumber(), this leaves Bool out, so true is not a number here.
    if (name == QLatin1String("number")) return v.kind == Value::Kind::Int || v.kind == Value::Kind::Float;
    if (name == QLatin1String("integer")) return v.kind == Value::Kind::Int;
    if (name == QLatin1String("float")) return v.kind == Value::Kind::Float;
    if (name == QLatin1String("boolean")) return v.kind == Value::Kind::Bool;
    if (name == QLatin1String("true")) return v.kind == Value::Kind::Bool && v.b;
    if (name == QLatin1String("false")) return v.kind == Value::Kind::Bool && !v.b;
    if (name == QLatin1String("mapping")) return v.kind == Value::Kind::Dict;
    if (name == QLatin1String("iterable")) return v.kind == Value::Kind::List || v.kind == Value::Kind::Dict || v.kind == Value::Kind::String;
    if (name == QLatin1String("sequence")) return v.kind == Value::Kind::List || v.kind == Value::Kind::String || v.kind == Value::Kind::Dict;
    if (name == QLatin1String("callable")) return v.kind == Value::Kind::Callable;
    if (name == QLatin1String("even")) return toInt(v) % 2 == 0;
    if (name == QLatin1String("odd")) return toInt(v) % 2 != 0;
    if (name == QLatin1String("divisibleby")) return toInt(a) != 0 && toInt(v) % toInt(a) == 0;
    if (name == QLatin1String("eq") || name == QLatin1String("equalto") || name == QLatin1String("sameas")) return equal(v, a);
    if (name == QLatin1String("ne")) return !equal(v, a);
    if (name == QLatin1String("lt") || name == QLatin1String("lessthan")) return lessThan(v, a);
    if (name == QLatin1String("gt") || name == QLatin1String("greaterthan")) return lessThan(a, v);
    // Not greater and not less are built from the same lessThan with swapped operands, so only one
    // ordering has to be kept right.
    if (name == QLatin1String("le")) return !lessThan(a, v);
    if (name == QLatin1String("ge")) return !lessThan(v, a);
    if (name == QLatin1String("in")) {
        // The loop compares whole items, which for a string are single characters. The line after
        // it adds the substring match, so 'bc' is in 'abc'.
        for (const Value& x : iterate(a))
            if (equal(x, v))
                return true;
        return a.kind == Value::Kind::String && v.kind == Value::Kind::String && a.s.contains(v.s);
    }
    if (name == QLatin1String("lower")) return str(v) == str(v).toLower();
    if (name == QLatin1String("upper")) return str(v) == str(v).toUpper();
    fail(QStringLiteral("unknown test \"%1\"").arg(name));
}

// Handles string and list forms first, then integers, then floats. By the time the number code
// runs, both operands are known to be numbers.
Value arithmetic(const QString& op, const Value& a, const Value& b)
{
    if (op == QLatin1String("+")) {
        if (a.kind == Value::Kind::String && b.kind == Value::Kind::String)
            return Value::string(a.s + b.s);
        if (a.kind == Value::Kind::List && b.kind == Value::Kind::List) {
            // Copied first, because a shares its list with other variables and a + b must not
            // change a.
            std::vector<Value> items = *a.list;
            items.insert(items.end(), b.list->begin(), b.list->end());
            return Value::makeList(items);
        }
    }
    // A negative count gives an empty string, as in Python.
    if (op == QLatin1String("*") && a.kind == Value::Kind::String && b.kind == Value::Kind::Int)
        return Value::string(a.s.repeated(std::max<int64_t>(0, b.i)));
    if (op == QLatin1String("%") && a.kind == Value::Kind::String) {
        // printf-style formatting with %s and %d.
        std::vector<Value> values = b.kind == Value::Kind::List ? *b.list : std::vector<Value> { b };
        QString out;
        size_t next = 0;
        // '%s has %d' with ['Ann', 3] gives Ann has 3. Each directive takes the next value, while
        // a doubled percent sign prints one and takes none. A percent sign at the very end has no
        // directive after it and is copied as it is.
        for (qsizetype k = 0; k < a.s.size(); ++k) {
            if (a.s.at(k) == QLatin1Char('%') && k + 1 < a.s.size()) {
                const QChar f = a.s.at(++k);
                if (f == QLatin1Char('%'))
                    out += QLatin1Char('%');
                else if (next < values.size())
                    out += f == QLatin1Char('d') ? QString::number(toInt(values[next++])) : str(values[next++]);
            } else {
                out += a.s.at(k);
            }
        }
        return Value::string(out);
    }
    if (!a.isNumber() || !b.isNumber())
        fail(QStringLiteral("cannot apply '%1' to a %2 and a %3").arg(op, typeName(a), typeName(b)));
    // Bool counts as an integer here. One Float operand is enough to move the whole operation to
    // doubles.
    const bool ints = a.kind != Value::Kind::Float && b.kind != Value::Kind::Float;
    const double x = a.number(), y = b.number();
    // Integers are computed as integers (not through doubles, which lose digits above 2^53 and
    // whose conversion back is undefined beyond 64 bits); a result beyond 64 bits, where Python
    // would go on, is an error.
    if (ints && op != QLatin1String("/")) {
        const int64_t l = a.kind == Value::Kind::Bool ? int64_t(a.b) : a.i, r = b.kind == Value::Kind::Bool ? int64_t(b.b) : b.i;
        if ((op == QLatin1String("//") || op == QLatin1String("%")) && r == 0)
            fail(QStringLiteral("division by zero"));
        int64_t result = 0;
        bool overflow = false;
        if (op == QLatin1String("+")) {
            overflow = __builtin_add_overflow(l, r, &result);
        } else if (op == QLatin1String("-")) {
            overflow = __builtin_sub_overflow(l, r, &result);
        } else if (op == QLatin1String("*")) {
            overflow = __builtin_mul_overflow(l, r, &result);
        } else if (op == QLatin1String("//")) {
            // The lowest integer divided by -1 is the one quotient that does not fit, and the C++
            // division would be undefined, so it is ruled out before dividing.
            overflow = l == std::numeric_limits<int64_t>::min() && r == -1;
            if (!overflow) {
                // C++ cuts toward zero, so a quotient with a remainder and differing signs is one
                // too high: -7 // 2 gives -3 here and then -4.
                result = l / r;
                if (l % r != 0 && ((l < 0) != (r < 0)))
                    --result; // floor, as Python divides
            }
        } else if (op == QLatin1String("%")) {
            // The result takes the sign of the divisor, as in Python: -7 % 2 is -1 in C++ and
            // becomes 1. Anything modulo -1 is 0; writing that directly avoids the undefined
            // remainder of the lowest integer.
            result = r == -1 ? 0 : l % r;
            if (result != 0 && ((result < 0) != (r < 0)))
                result += r;
        } else if (op == QLatin1String("**") && r >= 0) {
            result = 1;
            int64_t base = l;
            // Squares base once per bit of the exponent and multiplies it into result for each set
            // bit. For 3 ** 5: result is 3 and base 9, then base 81, then result 243.
            for (int64_t e = r; e > 0 && !overflow; e >>= 1) {
                if (e & 1)
                    overflow = __builtin_mul_overflow(result, base, &result);
                // After the last bit base is not needed again. Squaring it anyway could report an
                // overflow although the result itself fits.
                if (e > 1 && !overflow)
                    overflow = __builtin_mul_overflow(base, base, &base);
            }
        } else if (op != QLatin1String("**")) {
            fail(QStringLiteral("unknown operator '%1'").arg(op));
        }
        if (overflow)
            fail(QStringLiteral("the integer result of '%1' does not fit in 64 bits").arg(op));
        // A negative exponent has no integer result, so it falls through to std::pow below: 2 **
        // -1 is 0.5.
        if (op != QLatin1String("**") || r >= 0)
            return Value::integer(result);
    }
    if (op == QLatin1String("+")) return Value::real(x + y);
    if (op == QLatin1String("-")) return Value::real(x - y);
    if (op == QLatin1String("*")) return Value::real(x * y);
    if (op == QLatin1String("/")) {
        if (y == 0)
            fail(QStringLiteral("division by zero"));
        return Value::real(x / y);
    }
    if (op == QLatin1String("//")) {
        if (y == 0)
            fail(QStringLiteral("division by zero"));
        return Value::real(std::floor(x / y));
    }
    if (op == QLatin1String("%")) {
        if (y == 0)
            fail(QStringLiteral("division by zero"));
        // Uses the floored quotient so that floats follow the same sign rule as integers: -7.5 % 2
        // is -7.5 + 8, which is 0.5.
        return Value::real(x - y * std::floor(x / y));
    }
    if (op == QLatin1String("**")) return Value::real(std::pow(x, y));
    fail(QStringLiteral("unknown operator '%1'").arg(op));
}

// Evaluates an expression by recursing through its kids. The depth limit kept by the parser bounds
// this recursion. A null expression, such as an omitted slice bound, gives Undefined.
Value Interpreter::eval(const ExprPtr& e)
{
    if (!e)
        return Value();
    switch (e->type) {
    case Expr::Type::Literal: return e->literal;
    case Expr::Type::Name: return lookup(e->name);
    case Expr::Type::Attr: {
        const Value obj = eval(e->kids[0]);
        return attribute(obj, e->name);
    }
    case Expr::Type::Index: return index(eval(e->kids[0]), eval(e->kids[1]));
    case Expr::Type::Slice: {
        const Value obj = eval(e->kids[0]);
        // Anything but a string is sliced through iterate, so a dict gives a list of its keys and
        // None an empty list.
        const int64_t n = obj.kind == Value::Kind::String ? obj.s.size() : int64_t(iterate(obj).size());
        const Value sv = eval(e->kids[3]);
        const int64_t step = sv.isNumber() ? toInt(sv) : 1;
        if (step == 0)
            fail(QStringLiteral("slice step cannot be zero"));
        // Turns one bound into a position. An omitted bound takes the default as it stands; a
        // given negative one counts from the end first.
        auto bound = [&](const ExprPtr& x, int64_t def) {
            const Value v = eval(x);
            if (!v.isNumber())
                return def;
            int64_t k = toInt(v);
            if (k < 0)
                k += n;
            // Going backwards, the position before the first item is -1 and the highest start is n
            // - 1, hence the other range. 'abcd'[10:0:-1] starts at 3, stops before index 0 and
            // gives dcb. Clamping keeps the loops below within the items.
            return step > 0 ? std::clamp<int64_t>(k, 0, n) : std::clamp<int64_t>(k, -1, n - 1);
        };
        // For 'abcd'[::-1] the defaults are start 3 and stop -1, so 3, 2, 1, 0 are visited and the
        // result is dcba. The default -1 must not pass through the negative adjustment, or it
        // would become 3 and nothing would be visited.
        const int64_t start = bound(e->kids[1], step > 0 ? 0 : n - 1);
        const int64_t stop = bound(e->kids[2], step > 0 ? n : -1);
        if (obj.kind == Value::Kind::String) {
            QString out;
            for (int64_t k = start; step > 0 ? k < stop : k > stop; k += step)
                out += obj.s.at(k);
            return Value::string(out);
        }
        const auto items = iterate(obj);
        std::vector<Value> out;
        for (int64_t k = start; step > 0 ? k < stop : k > stop; k += step)
            out.push_back(items[size_t(k)]);
        return Value::makeList(out);
    }
    case Expr::Type::Call: return call(*e);
    case Expr::Type::Filter: {
        Args args;
        // kids[0] is the value being filtered, so the arguments begin at 1.
        for (size_t k = 1; k < e->kids.size(); ++k)
            args.push_back(eval(e->kids[k]));
        Kwargs kw;
        for (const auto& [name, x] : e->kwargs)
            kw.push_back({ name, eval(x) });
        return filter(e->name, eval(e->kids[0]), args, kw);
    }
    case Expr::Type::Test: {
        Args args;
        for (size_t k = 1; k < e->kids.size(); ++k)
            args.push_back(eval(e->kids[k]));
        // Comparing with negated flips the result for is not and leaves it alone otherwise.
        return Value::boolean(test(e->name, eval(e->kids[0]), args) != e->negated);
    }
    case Expr::Type::Unary: {
        const Value v = eval(e->kids[0]);
        if (e->name == QLatin1String("not"))
            return Value::boolean(!v.truthy());
        if (v.kind == Value::Kind::Int) {
            if (v.i == std::numeric_limits<int64_t>::min())
                fail(QStringLiteral("the integer result of '-' does not fit in 64 bits"));
            return Value::integer(-v.i);
        }
        return Value::real(-v.number());
    }
    case Expr::Type::Binary: {
        const QString& op = e->name;
        if (op == QLatin1String("and")) {
            // and and or return one of their operands and not a Bool, as in Python, and evaluate
            // the right side only when needed. So name or 'none' gives the name itself if it is
            // not empty.
            const Value a = eval(e->kids[0]);
            return a.truthy() ? eval(e->kids[1]) : a;
        }
        if (op == QLatin1String("or")) {
            const Value a = eval(e->kids[0]);
            return a.truthy() ? a : eval(e->kids[1]);
        }
        const Value a = eval(e->kids[0]), b = eval(e->kids[1]);
        if (op == QLatin1String("==")) return Value::boolean(equal(a, b));
        if (op == QLatin1String("!=")) return Value::boolean(!equal(a, b));
        if (op == QLatin1String("<")) return Value::boolean(lessThan(a, b));
        if (op == QLatin1String(">")) return Value::boolean(lessThan(b, a));
        if (op == QLatin1String("<=")) return Value::boolean(!lessThan(b, a));
        if (op == QLatin1String(">=")) return Value::boolean(!lessThan(a, b));
        if (op == QLatin1String("~")) return Value::string(str(a) + str(b));
        if (op == QLatin1String("in") || op == QLatin1String("not in")) {
            // in means substring for strings, key for dicts and an equal item for the rest. The
            // comparison below then serves both in and not in.
            bool found = false;
            if (b.kind == Value::Kind::String)
                found = a.kind == Value::Kind::String && b.s.contains(a.s);
            else if (b.kind == Value::Kind::Dict)
                found = a.kind == Value::Kind::String && b.dict->find(a.s);
            else
                for (const Value& x : iterate(b))
                    found = found || equal(x, a);
            return Value::boolean(found == (op == QLatin1String("in")));
        }
        return arithmetic(op, a, b);
    }
    // Only the chosen side is evaluated, so the other may hold something that would fail.
    case Expr::Type::Cond: return eval(e->kids[0]).truthy() ? eval(e->kids[1]) : eval(e->kids[2]);
    case Expr::Type::List:
    case Expr::Type::Tuple: {
        std::vector<Value> items;
        for (const auto& k : e->kids)
            items.push_back(eval(k));
        return Value::makeList(items);
    }
    case Expr::Type::Dict: {
        Value d = Value::makeDict();
        // Keys are turned into text, since DictData has string keys only. If a key is repeated,
        // the later value wins.
        for (size_t k = 0; k + 1 < e->kids.size(); k += 2)
            d.dict->set(str(eval(e->kids[k])), eval(e->kids[k + 1]));
        return d;
    }
    }
    return Value();
}

// Evaluates the arguments first and then finds out what is being called: a function stored in a
// dict, a built-in method, or a function value such as a macro.
Value Interpreter::call(const Expr& e)
{
    Args args;
    for (size_t k = 1; k < e.kids.size(); ++k)
        args.push_back(eval(e.kids[k]));
    Kwargs kw;
    for (const auto& [name, x] : e.kwargs)
        kw.push_back({ name, eval(x) });
    const ExprPtr& callee = e.kids[0];
    if (callee->type == Expr::Type::Attr) {
        const Value obj = eval(callee->kids[0]);
        // A function stored under the name goes first. An entry that is not callable does not get
        // in the way, so message.items() still works on a dict that has data under the key
        // "items".
        const Value member = attribute(obj, callee->name);
        if (member.kind == Value::Kind::Callable)
            return (*member.fn)(*this, args, kw);
        return method(obj, callee->name, args, kw);
    }
    const Value f = eval(callee);
    if (f.kind != Value::Kind::Callable)
        fail(QStringLiteral("\"%1\" is not a function").arg(callee->type == Expr::Type::Name ? callee->name : typeName(f)));
    return (*f.fn)(*this, args, kw);
}

// Appends the output of a node to out. Variables set on the way stay in the current scope, since
// only loops and macro calls bring a scope of their own; a set inside an if is still visible after
// endif.
void Interpreter::render(const NodePtr& n, QString& out)
{
    switch (n->type) {
    case Node::Type::Sequence:
        for (const auto& c : n->children)
            render(c, out);
        return;
    case Node::Type::Text: out += n->text; return;
    case Node::Type::Output: out += str(eval(n->expr)); return;
    case Node::Type::If:
        // Conditions are evaluated in order and only until one holds, so an elif may rely on the
        // earlier ones being false.
        for (const auto& [cond, body] : n->branches)
            if (eval(cond).truthy()) {
                render(body, out);
                return;
            }
        if (n->elseBody)
            render(n->elseBody, out);
        return;
    case Node::Type::For: {
        const Value seq = eval(n->expr);
        std::vector<Value> items = seq.kind == Value::Kind::Dict && n->targets.size() == 1 ? iterate(seq) : iterate(seq);
        // The filter runs over all items before the loop begins, so the loop variables count only
        // what was kept: with 5 items of which 3 pass, loop.length is 3. It has a scope of its
        // own, because it needs the loop targets but must not leave them behind.
        if (n->filter) {
            std::vector<Value> kept;
            scopes.emplace_back();
            for (const Value& item : items) {
                if (n->targets.size() == 1)
                    scopes.back()[n->targets[0]] = item;
                else
                    for (qsizetype k = 0; k < n->targets.size(); ++k)
                        scopes.back()[n->targets[k]] = index(item, Value::integer(k));
                if (eval(n->filter).truthy())
                    kept.push_back(item);
            }
            scopes.pop_back();
            items = std::move(kept);
        }
        // Also reached when the filter has rejected every item, so else covers that case as well.
        if (items.empty()) {
            if (n->elseBody)
                render(n->elseBody, out);
            return;
        }
        scopes.emplace_back();
        const int64_t count = int64_t(items.size());
        for (int64_t k = 0; k < count; ++k) {
            const Value& item = items[size_t(k)];
            if (n->targets.size() == 1) {
                scopes.back()[n->targets[0]] = item;
            } else {
                // With several targets the item is taken apart by position, as in for key, value
                // in d.items(). A position the item does not have leaves its name Undefined.
                for (qsizetype t = 0; t < n->targets.size(); ++t)
                    scopes.back()[n->targets[t]] = index(item, Value::integer(t));
            }
            // Made anew in each round, so a loop object that the body has stored elsewhere keeps
            // its numbers. With 3 items, the first round has index 1, index0 0, revindex 3 and
            // revindex0 2.
            Value loop = Value::makeDict();
            loop.dict->set(QStringLiteral("index"), Value::integer(k + 1));
            loop.dict->set(QStringLiteral("index0"), Value::integer(k));
            loop.dict->set(QStringLiteral("revindex"), Value::integer(count - k));
            loop.dict->set(QStringLiteral("revindex0"), Value::integer(count - k - 1));
            loop.dict->set(QStringLiteral("first"), Value::boolean(k == 0));
            loop.dict->set(QStringLiteral("last"), Value::boolean(k == count - 1));
            loop.dict->set(QStringLiteral("length"), Value::integer(count));
            loop.dict->set(QStringLiteral("previtem"), k > 0 ? items[size_t(k - 1)] : Value());
            loop.dict->set(QStringLiteral("nextitem"), k + 1 < count ? items[size_t(k + 1)] : Value());
            scopes.back()[QStringLiteral("loop")] = loop;
            // The signals are caught around a single round. What the body wrote before the break
            // or continue stays in the output, and after either one the scope is still removed
            // below.
            try {
                render(n->branches[0].second, out);
            } catch (const BreakSignal&) {
                break;
            } catch (const ContinueSignal&) {
                continue;
            }
        }
        scopes.pop_back();
        return;
    }
    case Node::Type::Set: {
        const Value v = eval(n->expr);
        if (n->targets.size() == 1 && n->targets[0].contains(QLatin1Char('.'))) {
            const QString object = n->targets[0].section(QLatin1Char('.'), 0, 0);
            const QString attr = n->targets[0].section(QLatin1Char('.'), 1);
            const Value ns = lookup(object);
            // Only namespaces can be written through a dotted name; a dict from the context cannot
            // be changed this way. Since ns shares its dict with the variable, the change is seen
            // outside loops too.
            if (ns.kind != Value::Kind::Dict || !ns.dict->isNamespace)
                fail(QStringLiteral("line %1: \"%2\" is not a namespace").arg(n->line).arg(object));
            ns.dict->set(attr, v);
        } else if (n->targets.size() == 1) {
            assign(n->targets[0], v);
        } else {
            const auto items = iterate(v);
            // The number of values must match exactly here, as in Python, and is checked before
            // anything is assigned.
            if (items.size() != size_t(n->targets.size()))
                fail(QStringLiteral("line %1: cannot unpack %2 values into %3").arg(n->line).arg(items.size()).arg(n->targets.size()));
            for (qsizetype k = 0; k < n->targets.size(); ++k)
                assign(n->targets[k], items[size_t(k)]);
        }
        return;
    }
    case Node::Type::SetBlock: {
        // Rendered into a string of its own, so the body adds nothing to the output at this place.
        QString body;
        render(n->branches[0].second, body);
        assign(n->targets[0], Value::string(body));
        return;
    }
    case Node::Type::Macro: {
        // The lambda captures this shared pointer by value, so the macro's node lives as long as
        // the function value does. Rendering the statement only defines the macro; the body runs
        // when it is called.
        NodePtr macro = n;
        assign(n->targets[0], Value::callable([macro](Interpreter& in, const Args& args, const Kwargs& kw) {
            std::map<QString, Value> scope;
            for (size_t k = 0; k < macro->params.size(); ++k) {
                const auto& [param, def] = macro->params[k];
                Value v = k < args.size() ? args[k] : Value();
                if (const Value* given = kwarg(kw, param.toLatin1().constData()))
                    v = *given;
                else if (k >= args.size() && def)
                    v = in.eval(def);
                scope[param] = v;
            }
            // Checked before the scopes are replaced, so nothing has to be put back when this
            // fails.
            if (in.macroDepth >= kMaxNesting)
                fail(QStringLiteral("line %1: macros call each other more than %2 levels deep").arg(macro->line).arg(kMaxNesting));
            // The body sees its parameters and the globals but not the loop variables or other
            // local names of the caller. Macros defined at the top level are globals, so they can
            // call each other and themselves.
            auto saved = std::move(in.scopes);
            in.scopes.clear();
            in.scopes.push_back(std::move(scope));
            QString out;
            ++in.macroDepth;
            try {
                in.render(macro->branches[0].second, out);
            } catch (...) {
                // Runs for errors and for loop signals alike. A loop in the caller may catch a
                // signal and go on, and it then needs its own scopes and the right depth again.
                --in.macroDepth;
                in.scopes = std::move(saved);
                throw;
            }
            --in.macroDepth;
            in.scopes = std::move(saved);
            return Value::string(out);
        }));
        return;
    }
    case Node::Type::Break: throw BreakSignal {};
    case Node::Type::Continue: throw ContinueSignal {};
    }
}

} // namespace

ChatTemplate::ChatTemplate(const QString& source)
{
    // As in Jinja, one line break at the very end of the template is not part of the output.
    QString text = source;
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    // Needed only while parsing, as the tree keeps its own copies. It must be declared before the
    // parser, which refers to it.
    const std::vector<Segment> segments = splitTemplate(text);
    TreeParser parser { segments };
    QString ender;
    ExprParser* enderArgs = nullptr;
    std::unique_ptr<ExprParser> holder;
    // With no enders the whole template is read, and the three variables for the closing tag are
    // not used afterwards.
    m_root = parser.parseBody({}, &ender, &enderArgs, holder);
}

ChatTemplate::~ChatTemplate() = default;
// Moving hands over the parsed tree and leaves the source without one. The source may then be
// assigned to or destroyed, but not rendered.
ChatTemplate::ChatTemplate(ChatTemplate&&) noexcept = default;
ChatTemplate& ChatTemplate::operator=(ChatTemplate&&) noexcept = default;

// Renders with a fresh Interpreter, so nothing a template sets carries over to the next call.
QString ChatTemplate::render(const QJsonObject& context) const
{
    Interpreter in;
    // Each top-level key of the context becomes a global variable. The built-in functions are
    // stored after it, so they replace context entries of the same name.
    for (auto it = context.begin(); it != context.end(); ++it)
        in.globals[it.key()] = fromJson(it.value());
    // Lets a template reject its input with a message of its own. The return type is spelled out
    // because the body only throws; without it the lambda would return void and not fit Function.
    in.globals[QStringLiteral("raise_exception")] = Value::callable([](Interpreter&, const Args& args, const Kwargs&) -> Value {
        throw RuntimeError(QStringLiteral("Chat template error: %1").arg(args.empty() ? QString() : str(args[0])));
    });
    // Makes the one kind of dict that a dotted set may change, so templates can carry a value out
    // of a loop. A dict passed in is copied entry by entry and stays as it was; keyword arguments
    // come second and replace equal keys.
    in.globals[QStringLiteral("namespace")] = Value::callable([](Interpreter&, const Args& args, const Kwargs& kw) {
        Value ns = Value::makeDict();
        ns.dict->isNamespace = true;
        if (!args.empty() && args[0].kind == Value::Kind::Dict)
            for (const auto& [k, v] : args[0].dict->items)
                ns.dict->set(k, v);
        for (const auto& [k, v] : kw)
            ns.dict->set(k, v);
        return ns;
    });
    in.globals[QStringLiteral("range")] = Value::callable([](Interpreter&, const Args& args, const Kwargs&) {
        // Follows Python's three forms: range(3) gives 0, 1, 2; range(1, 3) gives 1, 2; range(5,
        // 0, -2) gives 5, 3, 1. stop itself is left out, and a step pointing away from it gives an
        // empty list.
        int64_t start = 0, stop = 0, step = 1;
        if (args.size() == 1) {
            stop = toInt(args[0]);
        } else if (args.size() >= 2) {
            start = toInt(args[0]);
            stop = toInt(args[1]);
            if (args.size() > 2)
                step = toInt(args[2]);
        }
        if (step == 0)
            fail(QStringLiteral("range step cannot be zero"));
        // The numbers are produced at once as a real list, so a large range takes memory for each
        // of them.
        std::vector<Value> out;
        for (int64_t k = start; step > 0 ? k < stop : k > stop; k += step)
            out.push_back(Value::integer(k));
        return Value::makeList(out);
    });
    in.globals[QStringLiteral("dict")] = Value::callable([](Interpreter&, const Args&, const Kwargs& kw) {
        Value d = Value::makeDict();
        for (const auto& [k, v] : kw)
            d.dict->set(k, v);
        return d;
    });
    in.globals[QStringLiteral("strftime_now")] = Value::callable([](Interpreter&, const Args& args, const Kwargs&) {
        // The strftime codes these templates use, for the current local date.
        const QDateTime now = QDateTime::currentDateTime();
        // The codes are replaced one after another in the text, and anything not in the list below
        // is left as written. The time is read once, so all fields belong to the same moment.
        // Month names come from the C locale and are English on every system.
        QString f = args.empty() ? QString() : str(args[0]);
        const QLocale c = QLocale::c();
        f.replace(QStringLiteral("%d"), now.toString(QStringLiteral("dd")));
        f.replace(QStringLiteral("%m"), now.toString(QStringLiteral("MM")));
        f.replace(QStringLiteral("%Y"), now.toString(QStringLiteral("yyyy")));
        f.replace(QStringLiteral("%B"), c.monthName(now.date().month()));
        f.replace(QStringLiteral("%b"), c.monthName(now.date().month(), QLocale::ShortFormat));
        f.replace(QStringLiteral("%H"), now.toString(QStringLiteral("HH")));
        f.replace(QStringLiteral("%M"), now.toString(QStringLiteral("mm")));
        return Value::string(f);
    });
    QString out;
    // Inside a loop the signals are caught by the For node. One that arrives here had no loop
    // around it and is turned into an ordinary template error, so callers see only RuntimeError.
    try {
        in.render(m_root, out);
    } catch (const BreakSignal&) {
        fail(QStringLiteral("break outside a loop"));
    } catch (const ContinueSignal&) {
        fail(QStringLiteral("continue outside a loop"));
    }
    return out;
}

} // namespace qrt
