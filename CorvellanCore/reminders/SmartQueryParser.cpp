/*
 * Turns the text of a smart folder query into a tree in three steps: the text is cut into
 * user-perceived characters, these are grouped into tokens, and a recursive descent parser builds
 * nodes from the tokens. Operators, tags and quotes are decided while tokenizing, so the parser
 * looks only at token kinds. Malformed input yields a smaller tree or none; nesting beyond the
 * limit is the one condition reported as a problem. The tag lookup at the end runs the same parse
 * and matches the required names against the given tags.
 */
#include "reminders/SmartQueryParser.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

#include <QCollator>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <unicode/uchar.h>

#include <vector>

namespace {

// The text is filled for term, phrase and tag; the other kinds carry an empty string.
struct Token {
    enum class Kind { term, phrase, tag, open, close, andOp, orOp, notOp };
    Kind kind;
    QString text;
};

// One user-perceived character of the query.
struct Grapheme {
    qsizetype start;
    qsizetype length;
};

// The length test counts UTF-16 units, so a parenthesis followed by a combining accent is a longer
// character and does not act as syntax.
bool isChar(QStringView query, const Grapheme& g, char16_t c) { return g.length == 1 && query[g.start] == c; }

// Opening and closing marks are not told apart: any of the four ends a phrase that any other
// began, so German and English styles can be mixed.
bool isQuote(QStringView query, const Grapheme& g)
{
    return isChar(query, g, u'"') || isChar(query, g, u'\u201C') || isChar(query, g, u'\u201D') || isChar(query, g, u'\u201E');
}

// White space by the Unicode property of the character's first code point (line breaks included).
bool isWhiteSpace(QStringView query, const Grapheme& g)
{
    char32_t first = query[g.start].unicode();
    if (QChar::isHighSurrogate(first) && g.length > 1)
        first = QChar::surrogateToUcs4(query[g.start], query[g.start + 1]);
    return u_hasBinaryProperty(UChar32(first), UCHAR_WHITE_SPACE);
}

// The characters - ! # + and * are absent on purpose of the word rule: they matter at the edge of
// a word, and "E-Mail" stays a single term.
bool endsWord(QStringView query, const Grapheme& g)
{
    return isWhiteSpace(query, g) || isChar(query, g, u'(') || isChar(query, g, u')') || isChar(query, g, u'&')
        || isChar(query, g, u'|') || isQuote(query, g);
}

// An unpaired surrogate is returned as its own value instead of being combined, and the size check
// keeps the look-ahead inside the text.
char32_t codePointAt(QStringView query, qsizetype i)
{
    if (query[i].isHighSurrogate() && i + 1 < query.size() && query[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(query[i], query[i + 1]);
    return query[i].unicode();
}

// The characters that end a word and stand on their own in the query's syntax.
bool isSyntax(char32_t c)
{
    switch (c) {
    case U'(': case U')': case U'&': case U'|': case U'"': case U'\u201C': case U'\u201D': case U'\u201E':
        return true;
    default:
        return u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE);
    }
}

// The entries are contiguous, non-empty and cover the whole query, so a range of them maps back to
// one slice of the text.
std::vector<Grapheme> graphemes(const QString& query)
{
    std::vector<Grapheme> result;
    result.reserve(size_t(query.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, query);
    qsizetype start = 0;
    while (start < query.size()) {
        qsizetype end = finder.toNextBoundary();
        // The finder returns -1 when it has no further boundary. Taking the rest of the text as
        // one character then guarantees progress and ends the loop.
        if (end <= start)
            end = query.size();
        // A prepended character (the Arabic number signs U+0600 to U+0605, among others) joins
        // the character after it, also a blank or a parenthesis. Those keep their meaning: the
        // prepended characters stay a character of their own before them.
        qsizetype base = start;
        // Code points above 0xFFFF occupy two UTF-16 units. For U+0600 followed by "(", base ends
        // at start + 1, so the sign and the parenthesis become two entries; before an ordinary
        // letter the cluster stays whole.
        while (base < end && u_getIntPropertyValue(UChar32(codePointAt(query, base)), UCHAR_GRAPHEME_CLUSTER_BREAK) == U_GCB_PREPEND)
            base += codePointAt(query, base) > 0xFFFF ? 2 : 1;
        if (base > start && base < end && isSyntax(codePointAt(query, base))) {
            result.push_back({ start, base - start });
            start = base;
        }
        result.push_back({ start, end - start });
        start = end;
    }
    return result;
}

bool isAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Whether the word, upper-cased by the Unicode default mapping, is one of the operator words.
// ASCII words are compared directly; others go through the full case mapping and canonical
// equivalence ("nıcht" with a dotless i upper-cases to NICHT).
bool isOperatorWord(QStringView word, std::initializer_list<const char*> words)
{
    // Length is compared too, so "ANDERS" is not taken for AND.
    if (isAscii(word)) {
        for (const char* w : words)
            if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
    const QString upper = Unicode::uppercased(word);
    for (const char* w : words)
        if (Unicode::canonicallyEqual(upper, QString::fromLatin1(w)))
            return true;
    return false;
}

// Whether the character lower-cases to the given ASCII character.
bool lowersTo(QStringView character, char16_t ascii)
{
    if (character.size() == 1 && character[0].unicode() < 0x80)
        return QChar::toLower(character[0].unicode()) == ascii;
    return Unicode::lowercased(character) == QStringView(&ascii, 1);
}

// Classifies the characters from..to-1, which must be at least one. The order decides: operator
// words first, then the tag forms, then a plain term. Operators are tested on the untouched word,
// so "+AND" searches for the term AND. When stripping leaves nothing, produced is false and the
// returned token must be ignored.
Token word(QStringView query, const std::vector<Grapheme>& gs, size_t from, size_t to, bool& produced)
{
    produced = true;
    const qsizetype begin = gs[from].start;
    const qsizetype end = gs[to - 1].start + gs[to - 1].length;
    const QStringView text = query.mid(begin, end - begin);
    const size_t count = to - from;
    // Operator words have at most five characters; case mapping does not join characters.
    if (count <= 5) {
        if (isOperatorWord(text, { "AND", "UND" }))
            return { Token::Kind::andOp, {} };
        if (isOperatorWord(text, { "OR", "ODER" }))
            return { Token::Kind::orOp, {} };
        if (isOperatorWord(text, { "NOT", "NICHT" }))
            return { Token::Kind::notOp, {} };
    }
    // A fifth character is required so that the tag name is never empty; "tag:" alone falls
    // through and becomes a term.
    if (count > 4) {
        const char16_t prefix[] = { u't', u'a', u'g', u':' };
        bool tag = true;
        for (size_t i = 0; i < 4 && tag; ++i) {
            const Grapheme& g = gs[from + i];
            tag = lowersTo(query.mid(g.start, g.length), prefix[i]);
        }
        if (tag)
            return { Token::Kind::tag, query.mid(gs[from + 4].start, end - gs[from + 4].start).toString() };
    }
    // A single "#" has no name after it and stays a term as well.
    if (count > 1 && isChar(query, gs[from], u'#'))
        return { Token::Kind::tag, query.mid(gs[from + 1].start, end - gs[from + 1].start).toString() };
    // One leading plus and one trailing asterisk are dropped: "+Rechnung*" gives Rechnung, "++a"
    // gives "+a". The range is checked before each step, so "+" or "*" alone ends empty without
    // being stripped twice.
    size_t first = from, last = to;
    if (first < last && isChar(query, gs[first], u'+'))
        ++first;
    if (first < last && isChar(query, gs[last - 1], u'*'))
        --last;
    if (first >= last) {
        produced = false;
        return { Token::Kind::term, {} };
    }
    return { Token::Kind::term, query.mid(gs[first].start, gs[last - 1].start + gs[last - 1].length - gs[first].start).toString() };
}

// Each pass moves i forward by at least one character. A minus or exclamation mark is an operator
// only where a token begins, because inside a word the last branch has already consumed it.
std::vector<Token> tokenize(const QString& query)
{
    const std::vector<Grapheme> gs = graphemes(query);
    const QStringView q(query);
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < gs.size()) {
        const Grapheme& g = gs[i];
        if (isWhiteSpace(q, g)) {
            ++i;
        } else if (isChar(q, g, u'(')) {
            tokens.push_back({ Token::Kind::open, {} });
            ++i;
        } else if (isChar(q, g, u')')) {
            tokens.push_back({ Token::Kind::close, {} });
            ++i;
        } else if (isChar(q, g, u'-') || isChar(q, g, u'!')) {
            tokens.push_back({ Token::Kind::notOp, {} });
            ++i;
        } else if (isQuote(q, g)) {
            // Operators, parentheses and blanks up to the next quote belong to the phrase. Without
            // a closing quote the phrase runs to the end of the query.
            size_t close = i + 1;
            while (close < gs.size() && !isQuote(q, gs[close]))
                ++close;
            const qsizetype begin = g.start + g.length;
            const qsizetype end = close < gs.size() ? gs[close].start : query.size();
            // Quotes around nothing but white space leave no token, so they do not become an empty
            // operand.
            const QString phrase = Unicode::trimmedWhitespace(q.mid(begin, end - begin));
            if (!phrase.isEmpty())
                tokens.push_back({ Token::Kind::phrase, phrase });
            i = close < gs.size() ? close + 1 : close;
        } else if (isChar(q, g, u'&') || isChar(q, g, u'|')) {
            // A run of the same sign is one operator, so "&&" equals "&"; "&|" gives two tokens
            // because the character changes.
            const char16_t c = q[g.start].unicode();
            while (i < gs.size() && isChar(q, gs[i], c))
                ++i;
            tokens.push_back({ c == u'&' ? Token::Kind::andOp : Token::Kind::orOp, {} });
        } else {
            size_t end = i + 1;
            while (end < gs.size() && !endsWord(q, gs[end]))
                ++end;
            bool produced = false;
            Token t = word(q, gs, i, end, produced);
            if (produced)
                tokens.push_back(std::move(t));
            i = end;
        }
    }
    return tokens;
}

// Recursive descent over the tokens; the position moves past what each level uses.
class Parser {
public:
    // Takes over the tokens and serves one parse: the position only advances and the depth flag is
    // not reset.
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    // Reads AND groups separated by OR. It stops at a closing parenthesis without consuming it,
    // which leaves that token to the group that called it.
    std::optional<SmartQueryNode> parseOr(int depth)
    {
        std::optional<SmartQueryNode> result = parseAnd(depth);
        if (!result)
            return std::nullopt;
        while (!m_tooDeep && peek(Token::Kind::orOp)) {
            ++m_pos;
            std::optional<SmartQueryNode> right = parseAnd(depth);
            // An OR with nothing usable after it keeps what was read before, so "a OR" yields a.
            if (!right)
                break;
            // Further alternatives join the existing node: "a OR b OR c" becomes one node with
            // three children instead of a nested pair.
            if (result->kind == SmartQueryNode::Kind::orNode)
                result->children.append(std::move(*right));
            else
                result = SmartQueryNode::anyOf({ std::move(*result), std::move(*right) });
        }
        // Once the limit is hit the partial tree is discarded, so a caller cannot mistake a
        // fragment for the query.
        return m_tooDeep ? std::nullopt : result;
    }

    bool tooDeep() const { return m_tooDeep; }

private:
    // Collects operands until an OR, a closing parenthesis or the end. AND tokens are merely
    // skipped, which makes "a AND b" and "a b" the same. A single operand is returned without a
    // wrapping node.
    std::optional<SmartQueryNode> parseAnd(int depth)
    {
        QList<SmartQueryNode> operands;
        while (m_pos < m_tokens.size() && !m_tooDeep) {
            const Token::Kind kind = m_tokens[m_pos].kind;
            if (kind == Token::Kind::andOp) {
                ++m_pos;
                continue;
            }
            if (kind == Token::Kind::orOp || kind == Token::Kind::close)
                break;
            std::optional<SmartQueryNode> operand = parseUnary(depth);
            if (!operand)
                break;
            operands.append(std::move(*operand));
        }
        if (m_tooDeep || operands.isEmpty())
            return std::nullopt;
        if (operands.size() == 1)
            return std::move(operands.first());
        return SmartQueryNode::allOf(std::move(operands));
    }

    // Consumes one token before deciding. A negation calls this method again rather than parseAnd,
    // so it covers just the next operand: "NOT a b" is (NOT a) AND b. Moving the text out of the
    // token is possible because no token is visited twice.
    std::optional<SmartQueryNode> parseUnary(int depth)
    {
        if (m_pos >= m_tokens.size())
            return std::nullopt;
        Token& t = m_tokens[m_pos++];
        switch (t.kind) {
        case Token::Kind::term:
            return SmartQueryNode::term(std::move(t.text));
        case Token::Kind::phrase:
            return SmartQueryNode::phrase(std::move(t.text));
        case Token::Kind::tag:
            return SmartQueryNode::tag(std::move(t.text));
        case Token::Kind::notOp: {
            if (!deeper(depth))
                return std::nullopt;
            std::optional<SmartQueryNode> inner = parseUnary(depth + 1);
            if (!inner)
                return std::nullopt;
            return SmartQueryNode::negation(std::move(*inner));
        }
        case Token::Kind::open: {
            if (!deeper(depth))
                return std::nullopt;
            std::optional<SmartQueryNode> group = parseOr(depth + 1);
            // The closing parenthesis is optional here, so a group left open at the end of the
            // query counts as closed.
            if (peek(Token::Kind::close))
                ++m_pos;
            return group;
        }
        case Token::Kind::close:
        case Token::Kind::andOp:
        case Token::Kind::orOp:
            break;
        }
        return std::nullopt;
    }

    // Must be asked before each recursion, since it bounds the stack use. Groups and negations
    // share the count: the 100th level arrives with depth 99 and passes, the next arrives with 100
    // and sets the flag, which then stops every loop on the way out.
    bool deeper(int depth)
    {
        if (depth + 1 > SmartQueryParser::maximumDepth)
            m_tooDeep = true;
        return !m_tooDeep;
    }

    bool peek(Token::Kind kind) const { return m_pos < m_tokens.size() && m_tokens[m_pos].kind == kind; }

    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    bool m_tooDeep = false;
};

} // namespace

// A query without tokens gives neither tree nor problem. Tokens still unread after the outermost
// parseOr, such as those behind an unmatched ")", are ignored.
SmartQueryParser::Result SmartQueryParser::read(const QString& query)
{
    std::vector<Token> tokens = tokenize(query);
    if (tokens.empty())
        return {};
    Parser parser(std::move(tokens));
    std::optional<SmartQueryNode> tree = parser.parseOr(0);
    // Checked before the tree is returned, because a missing tree alone does not tell deep nesting
    // from a query without operands.
    if (parser.tooDeep())
        return { std::nullopt, Problem::tooDeep };
    return { std::move(tree), std::nullopt };
}

std::optional<SmartQueryNode> SmartQueryParser::parse(const QString& query) { return read(query).tree; }

QString SmartQueryParser::message(Problem problem)
{
    switch (problem) {
    case Problem::tooDeep:
        break;
    }
    return MessageFormat::localized("The query is nested too deeply.");
}

QStringList SmartFolderTags::requiredTagIds(const QString& query, const QList<KBTag>& tags)
{
    const std::optional<SmartQueryNode> tree = SmartQueryParser::parse(query);
    if (!tree)
        return {};
    // Built once for all comparisons. The ids follow the order of the required names, not that of
    // the tag list.
    QCollator collator { QLocale() };
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList ids;
    for (const QString& name : tree->requiredTagNames())
        for (const KBTag& tag : tags)
            if (collator.compare(tag.name, name) == 0) {
                ids << tag.id;
                break;
            }
    return ids;
}
