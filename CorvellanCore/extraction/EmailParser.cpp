/*
 * Turns the raw bytes of a mail message into subject, addresses, date, body text and attachments.
 * The message is decoded to text and its line ends are unified first, because the later splitting
 * looks for single line feeds. Headers go into a map with lower-case names, and a recursive walk
 * over the parts fills one shared collector with the first plain text, the first HTML text and the
 * attachments. The HTML is converted to text when no plain part was found. Encoded words are
 * decoded late, on the finished header values and attachment names, so that decoded characters
 * cannot disturb the splitting.
 */
#include "extraction/EmailParser.h"

#include "extraction/HtmlEntities.h"
#include "extraction/PlainText.h"
#include "foundation/AsciiDigits.h"
#include "foundation/Text.h"
#include "foundation/Textkodierung.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// Crafted messages can nest multipart bodies without end or hold millions of tiny parts; parts
// deeper or later than these bounds are ignored.
constexpr int maxMultipartDepth = 32;
constexpr int maxParts = 10000;

bool isSpaceOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Gives a view into the caller's string, so that string must outlive the result; where a temporary
// is passed, the view has to be used up within the same expression.
QStringView trimmedSpacesAndTabs(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text[begin]))
        ++begin;
    while (end > begin && isSpaceOrTab(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// ---------------------------------------------------------------------------------------------
// Base64 with the standard alphabet, padding required, nothing else allowed.
// ---------------------------------------------------------------------------------------------

int base64Value(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    // "=" ends here too: it is no digit, and the decoder deals with valid padding before it asks
    // for a value.
    return -1;
}

// Decodes `text`; with `skipWhiteSpace` every white space and line break is left out first.
// ASCII, which base64 bodies are made of, is sorted out without a character-table lookup.
std::optional<QByteArray> decodeBase64Strict(QStringView text, bool skipWhiteSpace)
{
    // Declared outside the branch because `text` is pointed at it below and must stay valid until
    // the decoding is done.
    QString compact;
    if (skipWhiteSpace) {
        compact.resize(text.size());
        QChar* kept = compact.data();
        qsizetype count = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text[i].unicode();
            if (u < 0x80) {
                // Drops blank, tab and the range 0x0A to 0x0D, which includes the line feed and
                // the carriage return. Other control characters are kept and make the decoding
                // fail later.
                if (u != u' ' && u != u'\t' && (u < 0x0A || u > 0x0D))
                    kept[count++] = text[i];
                continue;
            }
            char32_t c = u;
            qsizetype width = 1;
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                width = 2;
            }
            // A surrogate pair is judged as one code point and kept or dropped as a whole, so the
            // compacted text does not gain half a pair.
            if (!Unicode::isWhitespaceOrNewline(c)) {
                for (qsizetype k = 0; k < width; ++k)
                    kept[count++] = text[i + k];
            }
            i += width - 1;
        }
        compact.resize(count);
        text = compact;
    }
    // Input that is empty, or empty after the white space is gone, passes and yields an empty
    // array, not a failure.
    if (text.size() % 4 != 0)
        return std::nullopt;
    QByteArray out(text.size() / 4 * 3, Qt::Uninitialized);
    char* bytes = out.data();
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int values[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char16_t c = text[i + k].unicode();
            // Padding counts only in the third and fourth place of the last group. "QQ==" has the
            // values 16, 16, 0, 0, which form 0x410000; with two padding signs just the first
            // byte, 0x41, is written. "QUI=" gives the two bytes 0x41 and 0x42.
            if (c == u'=' && last && k >= 2) {
                values[k] = 0;
                ++padding;
                continue;
            }
            if (padding > 0)
                return std::nullopt; // data after padding
            values[k] = base64Value(c);
            if (values[k] < 0)
                return std::nullopt;
        }
        const quint32 group = (quint32(values[0]) << 18) | (quint32(values[1]) << 12) | (quint32(values[2]) << 6) | quint32(values[3]);
        bytes[written++] = char((group >> 16) & 0xFF);
        if (padding < 2)
            bytes[written++] = char((group >> 8) & 0xFF);
        if (padding < 1)
            bytes[written++] = char(group & 0xFF);
    }
    // The buffer was sized for three bytes from each group, so one or two uninitialised bytes may
    // remain at its end after padding.
    out.resize(written);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Headers and parts
// ---------------------------------------------------------------------------------------------

using Headers = QHash<QString, QString>;

// Keys are stored in lower case, and lookups must use lower-case names. When a name occurs twice
// the later value replaces the earlier one. A text without a usable header line gives an empty
// map, which parse() takes as "not a mail".
Headers parseHeaderBlock(QStringView text)
{
    Headers headers;
    std::optional<QString> last;
    for (QStringView line : text.split(u'\n')) {
        if (!line.isEmpty() && isSpaceOrTab(line.front())) {
            // A folded line continues the header stored last and is joined to it by one blank:
            // "Subject: a" followed by "  b" becomes "a b". Before the first header there is
            // nothing to continue, and the line is dropped.
            if (last)
                headers[*last] += QLatin1Char(' ') + trimmedSpacesAndTabs(line).toString();
            continue;
        }
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = Unicode::lowercased(trimmedSpacesAndTabs(line.first(colon)));
        headers.insert(name, trimmedSpacesAndTabs(line.mid(colon + 1)).toString());
        last = name;
    }
    return headers;
}

// Splits a part at its first blank line into header block and body.
std::pair<QString, QString> splitHeaderAndBody(const QString& text)
{
    // Finds a blank line just when the line ends are already plain line feeds, so the CRLF
    // replacement has to come before this call.
    const qsizetype blank = text.indexOf(QLatin1String("\n\n"));
    if (blank < 0)
        return { text, QString() };
    return { text.left(blank), text.mid(blank + 2) };
}

struct Collected {
    std::optional<QString> plain;
    std::optional<QString> html;
    QList<EmailParser::Attachment> attachments;
    // Counted down across the whole message, not per multipart body, so nesting does not multiply
    // the number of parts that can be visited.
    int partsLeft = maxParts;
};

// Walks the part tree depth first in document order and adds to `collected`, which all levels
// share. A multipart body is replaced by its parts; any other part ends as body text, as an
// attachment or as nothing.
void collectParts(const Headers& headers, const QString& body, Collected& collected, int depth)
{
    // A part without this header counts as plain text, the default of the MIME standard.
    const EmailParser::HeaderValue type = EmailParser::parseHeaderValue(headers.value(QStringLiteral("content-type"), QStringLiteral("text/plain")));
    const QString mediaType = Unicode::lowercased(type.value);
    const EmailParser::HeaderValue disposition = EmailParser::parseHeaderValue(headers.value(QStringLiteral("content-disposition")));

    const auto boundary = type.params.constFind(QStringLiteral("boundary"));
    // A multipart type that names no boundary cannot be split. It continues below as a single part
    // and, not being text, is kept as an attachment if it has content.
    if (mediaType.startsWith(QLatin1String("multipart/")) && boundary != type.params.constEnd()) {
        if (depth >= maxMultipartDepth)
            return;
        for (QString part : EmailParser::splitMultipart(body, *boundary)) {
            if (collected.partsLeft <= 0)
                return;
            --collected.partsLeft;
            part.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            const auto [headerBlock, partBody] = splitHeaderAndBody(part);
            collectParts(parseHeaderBlock(headerBlock), partBody, collected, depth + 1);
        }
        return;
    }

    // A filename makes a part an attachment even when it is marked inline. The name parameter of
    // the content type does so for types other than text: "text/plain; name=notes.txt" without a
    // disposition is still read as body text.
    const bool isAttachment = Unicode::lowercased(disposition.value) == u"attachment"
        || disposition.params.contains(QStringLiteral("filename"))
        || (!mediaType.startsWith(QLatin1String("text/")) && type.params.contains(QStringLiteral("name")));
    const QString transferEncoding = Unicode::lowercased(trimmedSpacesAndTabs(headers.value(QStringLiteral("content-transfer-encoding"))));

    if (!isAttachment && (mediaType.startsWith(QLatin1String("text/")) || mediaType.isEmpty())) {
        const auto charsetParam = type.params.constFind(QStringLiteral("charset"));
        // Needed by the two branches that produce bytes; without a charset parameter these are
        // read as UTF-8.
        const QString charset = charsetParam != type.params.constEnd() ? Unicode::lowercased(*charsetParam) : QStringLiteral("utf-8");
        QString text;
        if (transferEncoding == u"base64") {
            // Text whose base64 is damaged is shown undecoded instead of being lost; an attachment
            // in the same state is dropped further down.
            const std::optional<QByteArray> bytes = decodeBase64Strict(body, true);
            text = bytes ? Textkodierung::lies(*bytes, charset) : body;
        } else if (transferEncoding == u"quoted-printable") {
            text = Textkodierung::lies(EmailParser::decodeQuotedPrintable(body), charset);
        } else {
            // parse() has already decoded this body together with the whole message, so the text
            // is taken as it stands.
            text = body;
        }
        // The first part of each kind wins, and later ones are ignored. Any text type other than
        // HTML fills the plain slot, so a calendar part without a filename can become the body if
        // it comes first.
        if (mediaType == u"text/html") {
            if (!collected.html)
                collected.html = text;
        } else if (!collected.plain) {
            collected.plain = text;
        }
        return;
    }

    QByteArray bytes;
    if (transferEncoding == u"base64") {
        const std::optional<QByteArray> decoded = decodeBase64Strict(body, true);
        if (!decoded)
            return;
        bytes = *decoded;
    } else if (transferEncoding == u"quoted-printable") {
        bytes = EmailParser::decodeQuotedPrintable(body);
    } else {
        // The body exists here as decoded text, so the attachment's bytes are that text in UTF-8.
        bytes = body.toUtf8();
    }
    // A part without content leaves no entry in the attachment list.
    if (bytes.isEmpty())
        return;
    // The disposition's filename goes before the content type's name; a part with neither is
    // called "attachment".
    const QString name = disposition.params.value(QStringLiteral("filename"),
                                                  type.params.value(QStringLiteral("name"), QStringLiteral("attachment")));
    collected.attachments.append({ EmailParser::decodeEncodedWords(name),
                                   mediaType.isEmpty() ? QStringLiteral("application/octet-stream") : mediaType, bytes });
}

// ---------------------------------------------------------------------------------------------
// HTML to text: each step is one linear pass over the text. A pattern that finds no end at some
// position cannot find one at any later position either, so a pass stops there.
// ---------------------------------------------------------------------------------------------

// A regular-expression word character (letters, marks, digits, connector punctuation, ZWNJ/ZWJ).
bool isWordCharacter(QStringView text, qsizetype at)
{
    // `at` must lie inside the text; both callers check this before they ask.
    char32_t c = text[at].unicode();
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        c = QChar::surrogateToUcs4(text[at], text[at + 1]);
    if (c == 0x200C || c == 0x200D)
        return true;
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Punctuation_Connector:
        return true;
    default:
        return false;
    }
}

// The next "<name" (any case) at or after `from` that is followed by a word boundary.
qsizetype findOpeningTag(const QString& text, QLatin1String name, qsizetype from)
{
    const QString opening = QLatin1Char('<') + name;
    for (qsizetype at = text.indexOf(opening, from, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(opening, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + opening.size();
        // The boundary keeps longer names apart: a search for "head" accepts "<head>" and "<head
        // lang" but passes over "<header", because an "e" follows. The end of the text counts as a
        // boundary as well.
        if (after >= text.size() || !isWordCharacter(text, after))
            return at;
    }
    return -1;
}

// Removes every block from `opening` to the nearest `closing` after it.
QString removingBlocks(const QString& text, const std::function<qsizetype(qsizetype)>& findOpening, qsizetype openingLength,
                       QLatin1String closing, Qt::CaseSensitivity cs)
{
    QString out;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype start = findOpening(pos);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(closing, start + openingLength, cs);
        // An opening without a closing leaves the rest of the text as it is, so an unfinished
        // block does not swallow the remainder of the mail.
        if (end < 0)
            break;
        out += QStringView(text).sliced(pos, start - pos);
        pos = end + closing.size();
    }
    // Each removal moves `pos` past a closing mark, so zero means that nothing was removed and the
    // input can be returned unchanged.
    if (pos == 0)
        return text;
    out += QStringView(text).mid(pos);
    return out;
}

QString removingElement(const QString& text, QLatin1String name, QLatin1String closing)
{
    // The length passed on is that of "<" plus the name, so the search for the closing tag starts
    // behind them.
    return removingBlocks(text, [&](qsizetype from) { return findOpeningTag(text, name, from); }, 1 + name.size(), closing,
                          Qt::CaseInsensitive);
}

// The no-break space belongs to the separator category and counts as space here, while the
// vertical tab does not.
bool isRegexSpace(QChar c)
{
    const char16_t u = c.unicode();
    if (u == u'\t' || u == u'\n' || u == u'\f' || u == u'\r')
        return true;
    const QChar::Category category = c.category();
    return category == QChar::Separator_Space || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// Replaces every match of a pattern by a line feed. `matchAt` gets the position of a candidate
// start and returns the end of the match there, -1 for none here, or -2 when no later
// candidate can match either.
QString replacingByLineFeed(const QString& text, const QString& start, const std::function<qsizetype(qsizetype)>& matchAt)
{
    QString out;
    qsizetype pos = 0;
    for (qsizetype at = text.indexOf(start, 0, Qt::CaseInsensitive); at >= 0;) {
        const qsizetype end = matchAt(at);
        if (end == -2)
            break;
        if (end < 0) {
            // The search goes on one character later without touching `pos`, so the rejected
            // candidate stays in the text and is copied with the next piece.
            at = text.indexOf(start, at + 1, Qt::CaseInsensitive);
            continue;
        }
        out += QStringView(text).sliced(pos, at - pos);
        out += QLatin1Char('\n');
        pos = end;
        at = text.indexOf(start, end, Qt::CaseInsensitive);
    }
    if (pos == 0)
        return text;
    out += QStringView(text).mid(pos);
    return out;
}

// What a tag that the line-break pass left in place stands for in the text: table cells end in a
// blank and block elements in a line break, so that neighbouring cells ("Gr. 43", "129,95 €")
// and blocks do not run together. Opening and closing tags alike; inline tags stand for nothing.
enum class TagBreak { none, blank, line };

// Expects what stands between the angle brackets. The name ends at the first character that is no
// ASCII letter or digit: "/td" and "td class=x" both give "td" and thus a blank. "!DOCTYPE html"
// gives an empty name and no break.
TagBreak breakOfTag(QStringView tag)
{
    qsizetype i = 0;
    if (i < tag.size() && tag[i] == u'/')
        ++i;
    const qsizetype start = i;
    while (i < tag.size() && tag[i].unicode() < 128 && tag[i].isLetterOrNumber())
        ++i;
    const QString name = tag.sliced(start, i - start).toString().toLower();
    if (name == u"td" || name == u"th")
        return TagBreak::blank;
    static const QSet<QString> blocks {
        QStringLiteral("address"), QStringLiteral("article"), QStringLiteral("aside"), QStringLiteral("blockquote"),
        QStringLiteral("caption"), QStringLiteral("dd"), QStringLiteral("div"), QStringLiteral("dl"),
        QStringLiteral("dt"), QStringLiteral("fieldset"), QStringLiteral("figcaption"), QStringLiteral("figure"),
        QStringLiteral("footer"), QStringLiteral("form"), QStringLiteral("h1"), QStringLiteral("h2"),
        QStringLiteral("h3"), QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"),
        QStringLiteral("header"), QStringLiteral("hr"), QStringLiteral("li"), QStringLiteral("main"),
        QStringLiteral("nav"), QStringLiteral("ol"), QStringLiteral("p"), QStringLiteral("pre"),
        QStringLiteral("section"), QStringLiteral("table"), QStringLiteral("tbody"), QStringLiteral("tfoot"),
        QStringLiteral("thead"), QStringLiteral("tr"), QStringLiteral("ul"),
    };
    return blocks.contains(name) ? TagBreak::line : TagBreak::none;
}

// Removes every tag. The break a removed tag stands for is written only in front of the next
// text, and only where that text and what came before do not already part there (the line
// feeds of the line-break pass stay the only ones); at the start and the end it is dropped.
QString removingTags(const QString& text)
{
    QString out;
    out.reserve(text.size());
    TagBreak pending = TagBreak::none;
    auto append = [&](QStringView chunk) {
        // Returning before `pending` is cleared carries the break over adjacent tags. In
        // "a</td><td>b" nothing stands between the two tags, the blank stays pending until "b"
        // arrives, and the result is "a b".
        if (chunk.isEmpty())
            return;
        // At the start of the output a pending break is forgotten rather than written, so a
        // leading block element adds no empty line.
        if (pending != TagBreak::none && !out.isEmpty()) {
            const QChar first = chunk.front();
            const QChar last = out.back();
            if (pending == TagBreak::line && first != u'\n' && last != u'\n')
                out += QLatin1Char('\n');
            else if (pending == TagBreak::blank && !isRegexSpace(first) && !isRegexSpace(last))
                out += QLatin1Char(' ');
        }
        pending = TagBreak::none;
        out += chunk;
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype lt = text.indexOf(QLatin1Char('<'), i);
        if (lt < 0)
            break;
        // "<>" and a "<" at the very end are not tags; the sign is copied as text.
        if (lt + 1 < text.size() && text[lt + 1] != QLatin1Char('>')) {
            const qsizetype gt = text.indexOf(QLatin1Char('>'), lt + 1);
            // Without a further ">" no tag can follow. The rest, including this "<", is appended
            // unchanged after the loop.
            if (gt < 0)
                break;
            append(QStringView(text).sliced(i, lt - i));
            // Of several tags in a row the strongest break remains. The comparison relies on the
            // enumerators being declared in the order none, blank, line.
            pending = std::max(pending, breakOfTag(QStringView(text).sliced(lt + 1, gt - lt - 1)));
            i = gt + 1;
        } else {
            append(QStringView(text).sliced(i, lt + 1 - i));
            i = lt + 1;
        }
    }
    append(QStringView(text).mid(i));
    return out;
}

// Builds the output from the stretches between references: `pos` marks the end of what was already
// taken over, and an invalid candidate is left for the next stretch.
QString replacingDecimalReferences(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    for (qsizetype at = text.indexOf(QLatin1String("&#")); at >= 0; at = text.indexOf(QLatin1String("&#"), at + 1)) {
        if (at < pos)
            continue;
        qsizetype i = at + 2;
        bool asciiOnly = true;
        while (i < text.size()) {
            char32_t c = text[i].unicode();
            qsizetype width = 1;
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                width = 2;
            }
            // Accepts decimal digits of every script, so a reference written with other digits is
            // recognised as one and removed rather than left standing.
            if (QChar::category(c) != QChar::Number_DecimalDigit)
                break;
            if (c > u'9')
                asciiOnly = false;
            i += width;
        }
        // Without at least one digit and a closing semicolon this is ordinary text: "&#;" and
        // "&#65 " stay as written.
        if (i == at + 2 || i >= text.size() || text[i] != QLatin1Char(';'))
            continue;
        out += QStringView(text).sliced(pos, at - pos);
        // Only ASCII digits read as a number; one that does not fit in 32 bits, is beyond
        // Unicode or a surrogate removes the reference.
        QStringView digits = QStringView(text).sliced(at + 2, i - at - 2);
        // Leading zeros must not count towards the length limit below. One digit is kept so that a
        // reference made of zeros alone still has a value.
        while (digits.size() > 1 && digits.front() == u'0')
            digits = digits.mid(1);
        bool fits = false;
        // Ten digits are enough for any 32-bit number and cannot overflow 64 bits. "&#8364;"
        // becomes U+20AC; "&#55296;" is 0xD800, a surrogate, and disappears.
        const quint64 value = asciiOnly && digits.size() <= 10 ? digits.toULongLong(&fits) : 0;
        if (fits && value <= 0xFFFFFFFFull && value < 0x110000 && (value < 0xD800 || value > 0xDFFF)) {
            const char32_t codePoint = char32_t(value);
            out += QString::fromUcs4(&codePoint, 1);
        }
        pos = i + 1;
    }
    if (pos == 0)
        return text;
    out += QStringView(text).mid(pos);
    return out;
}

// Hexadecimal references ("&#x20AC;") under the rules of the decimal ones, and the named
// references of HTML's table ("&euro;", "&copy;"); an unknown name stays as written.
QString replacingRemainingReferences(const QString& text)
{
    QString out;
    qsizetype pos = 0;
    // Continues behind a replaced reference, or one character on when the candidate was left
    // alone. A reference whose semicolon lies outside the window therefore stays in the text.
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0; at = text.indexOf(QLatin1Char('&'), std::max(at + 1, pos))) {
        // A reference is short: its ";" is looked for only that far (a long run of "&" stays linear).
        const QStringView window = QStringView(text).sliced(at + 1).left(HtmlEntities::longestName + 3);
        const qsizetype end = window.indexOf(u';');
        if (end < 0)
            continue;
        const qsizetype semicolon = at + 1 + end;
        const QStringView inner = window.left(end);
        std::optional<QString> replacement;
        if (inner.size() > 2 && inner[0] == u'#' && (inner[1] == u'x' || inner[1] == u'X')) {
            QStringView digits = inner.mid(2);
            const bool hex = std::all_of(digits.begin(), digits.end(), [](QChar c) {
                return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
            });
            if (!hex)
                continue;
            while (digits.size() > 1 && digits.front() == u'0')
                digits = digits.mid(1);
            bool fits = false;
            const quint64 value = digits.size() <= 8 ? digits.toULongLong(&fits, 16) : 0;
            // Set to empty before the range check: a number that is too long or no valid code
            // point then removes the reference, whereas an absent value would keep it as written.
            // "&#x20AC;" gives U+20AC, "&#xD800;" gives nothing.
            replacement = QString();
            if (fits && value < 0x110000 && (value < 0xD800 || value > 0xDFFF)) {
                const char32_t codePoint = char32_t(value);
                replacement = QString::fromUcs4(&codePoint, 1);
            }
        } else {
            replacement = HtmlEntities::named(inner);
        }
        if (!replacement)
            continue;
        out += QStringView(text).sliced(pos, at - pos);
        out += *replacement;
        pos = semicolon + 1;
    }
    if (pos == 0)
        return text;
    out += QStringView(text).mid(pos);
    return out;
}

// A single tab also becomes a blank. Line feeds end a run, so blanks on both sides of a line break
// are reduced separately and the break survives.
QString collapsingSpacesAndTabs(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inRun = false;
    for (const QChar c : text) {
        if (isSpaceOrTab(c)) {
            if (!inRun)
                out += QLatin1Char(' ');
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out;
}

} // namespace

namespace EmailParser {

// Accepts any data that has at least one header line before its first blank line; a message
// without body or parts still gives a result with empty fields.
std::optional<ParsedEmail> parse(QByteArrayView data)
{
    QString text = Textkodierung::lies(data);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const auto [headerBlock, body] = splitHeaderAndBody(text);
    const Headers headers = parseHeaderBlock(headerBlock);
    if (headers.isEmpty())
        return std::nullopt;

    Collected collected;
    // Must come before the body is chosen below, because a plain part may follow the HTML part in
    // the message.
    collectParts(headers, body, collected, 0);

    ParsedEmail mail;
    // Being present is what counts: a plain part with blank text still goes before the HTML.
    if (collected.plain)
        mail.bodyText = Unicode::trimmed(*collected.plain);
    else if (collected.html)
        mail.bodyText = Unicode::trimmed(htmlToText(*collected.html));
    // A missing header yields an empty string. The trimming follows the decoding, so blanks that
    // come out of an encoded word at either end go too; toString() copies the result while the
    // decoded temporary still exists.
    auto decoded = [&](const char* name) {
        return trimmedSpacesAndTabs(decodeEncodedWords(headers.value(QLatin1String(name)))).toString();
    };
    mail.subject = decoded("subject");
    mail.from = decoded("from");
    mail.to = decoded("to");
    // Kept as the header's text; it is neither interpreted as a date nor searched for encoded
    // words.
    mail.date = trimmedSpacesAndTabs(headers.value(QStringLiteral("date"))).toString();
    mail.attachments = std::move(collected.attachments);
    return mail;
}

// Cuts the value at semicolons outside quotation marks, then splits each further piece at its
// first "=". For `text/plain; name="a;b.txt"` the value is "text/plain" and the parameter "name"
// is "a;b.txt".
HeaderValue parseHeaderValue(const QString& value)
{
    QList<QStringView> pieces;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (value[i] == QLatin1Char(';') && !quoted) {
            pieces.append(QStringView(value).sliced(start, i - start));
            start = i + 1;
        }
    }
    // Adds the rest behind the last semicolon, even if empty, so the list has at least one piece
    // and first() below is valid for an empty header too.
    pieces.append(QStringView(value).mid(start));

    HeaderValue result;
    result.value = trimmedSpacesAndTabs(pieces.first()).toString();
    for (qsizetype p = 1; p < pieces.size(); ++p) {
        const qsizetype equals = pieces[p].indexOf(u'=');
        if (equals < 0)
            continue;
        const QString name = Unicode::lowercased(trimmedSpacesAndTabs(pieces[p].first(equals)));
        QStringView parameter = trimmedSpacesAndTabs(pieces[p].mid(equals + 1));
        // The length check keeps a lone quotation mark, which is both start and end, from being
        // cut to a negative length.
        if (parameter.size() >= 2 && parameter.startsWith(u'"') && parameter.endsWith(u'"'))
            parameter = parameter.sliced(1, parameter.size() - 2);
        // Names are stored in lower case while values keep their case, which matters for
        // boundaries, as they are compared exactly. A repeated name takes the later value.
        result.params.insert(name, parameter.toString());
    }
    return result;
}

QStringList splitMultipart(const QString& body, const QString& boundary)
{
    const QString delimiter = QStringLiteral("--") + boundary;
    const QString closing = delimiter + QStringLiteral("--");
    QStringList parts;
    // Absent until the first delimiter line, so text in front of it, often a note for old mail
    // programs, is ignored. The collected lines are views into `body`.
    std::optional<QList<QStringView>> current;
    // Joins the lines with line feeds between them and none at the end, since the break before a
    // delimiter belongs to the delimiter. Two delimiters in direct succession give no part.
    auto finish = [&] {
        if (current && !current->isEmpty()) {
            QString part;
            for (qsizetype i = 0; i < current->size(); ++i) {
                if (i > 0)
                    part += QLatin1Char('\n');
                part += current->at(i);
            }
            parts.append(part);
        }
    };
    for (const QStringView line : QStringView(body).split(u'\n')) {
        // Blanks and tabs around a delimiter are tolerated, but the part's own lines are collected
        // untrimmed.
        const QStringView trimmed = trimmedSpacesAndTabs(line);
        if (trimmed == delimiter) {
            finish();
            current = QList<QStringView>();
            if (trimmed.endsWith(QLatin1String("--")))
                break;
        } else if (trimmed == closing) {
            finish();
            break;
        } else if (current) {
            current->append(line);
        }
    }
    return parts;
}

// Works on bytes, because one character may be spread over several escapes: "=C3=A4" gives the two
// UTF-8 bytes of "ä". The result has to be decoded with the part's charset afterwards. Characters
// that are not escaped pass through as their UTF-8 bytes.
QByteArray decodeQuotedPrintable(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    QByteArray out;
    out.reserve(bytes.size());
    const auto hex = Ascii::hexValue;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const char c = bytes[i];
        // A "=" at the end of a line is a soft break and vanishes together with the line feed.
        // This expects line ends without a carriage return, which parse() provides.
        if (c == '=' && i + 1 < n && bytes[i + 1] == '\n') {
            i += 2;
        } else if (c == '=' && i + 2 < n && hex(bytes[i + 1]) >= 0 && hex(bytes[i + 2]) >= 0) {
            // "=41" gives 4 * 16 + 1 = 65, the letter A. A "=" without two hexadecimal digits
            // behind it falls to the last branch and stays as it is.
            out.append(char(hex(bytes[i + 1]) * 16 + hex(bytes[i + 2])));
            i += 3;
        } else {
            out.append(c);
            ++i;
        }
    }
    return out;
}

namespace {

// The first encoded word "=?charset?B|Q?payload?=" at or after `from`: its start, the end of its
// charset and of its payload; charset and payload hold no "?", so each ends at the next one.
struct EncodedWord {
    qsizetype start = -1;
    qsizetype charsetEnd = -1;
    qsizetype payloadEnd = -1;
};

// For "=?utf-8?Q?Gr=C3=BC=C3=9Fe?=" the start is 0, the charset ends at 7, the payload runs from
// 10 and ends at 25. If nothing is found, the start stays -1.
EncodedWord findEncodedWord(const QString& text, qsizetype from)
{
    for (qsizetype at = text.indexOf(QLatin1String("=?"), from); at >= 0; at = text.indexOf(QLatin1String("=?"), at + 1)) {
        const qsizetype charsetEnd = text.indexOf(QLatin1Char('?'), at + 2);
        // Rejects a missing question mark and an empty charset, and makes sure that the two
        // characters read next exist.
        if (charsetEnd <= at + 2 || charsetEnd + 2 >= text.size())
            continue;
        const QChar encoding = text[charsetEnd + 1].toUpper();
        if ((encoding != QLatin1Char('B') && encoding != QLatin1Char('Q')) || text[charsetEnd + 2] != QLatin1Char('?'))
            continue;
        const qsizetype payloadEnd = text.indexOf(QLatin1Char('?'), charsetEnd + 3);
        // The question mark that ends the payload must be followed directly by "="; otherwise this
        // is no encoded word and the search goes on at the next "=?".
        if (payloadEnd < 0 || payloadEnd + 1 >= text.size() || text[payloadEnd + 1] != QLatin1Char('='))
            continue;
        return { at, charsetEnd, payloadEnd };
    }
    return {};
}

} // namespace

QString decodeEncodedWords(const QString& text)
{
    if (!text.contains(QLatin1String("=?")))
        return text;
    // Up to ten times, the first encoded word of the text as it stands is replaced by its
    // decoded text; decoded text is searched again like the rest. White space between an
    // encoded word and the one decoded just before it goes, as a long subject split into
    // several words must read as one text again.
    QString current = text;
    qsizetype lastEnd = -1; // where the text decoded last ends
    // The limit ends the work even when decoded text keeps bringing up new encoded words. Words
    // left after ten rounds remain in their encoded form.
    for (int round = 0; round < 10; ++round) {
        const EncodedWord word = findEncodedWord(current, 0);
        if (word.start < 0)
            break;
        const QString charset = Unicode::lowercased(QStringView(current).sliced(word.start + 2, word.charsetEnd - word.start - 2));
        const QChar encoding = current[word.charsetEnd + 1].toUpper();
        const QStringView payload = QStringView(current).sliced(word.charsetEnd + 3, word.payloadEnd - word.charsetEnd - 3);
        QString decoded;
        if (encoding == QLatin1Char('B')) {
            // A payload that is not valid base64 leaves `decoded` empty, so the word disappears
            // from the text.
            if (const std::optional<QByteArray> bytes = decodeBase64Strict(payload, false))
                decoded = Textkodierung::lies(*bytes, charset);
        } else {
            QString spaced = payload.toString();
            // Must come before the escapes are decoded: "_" stands for a blank, while a real
            // underscore is written "=5F" and would otherwise be turned into a blank as well.
            spaced.replace(QLatin1Char('_'), QLatin1Char(' '));
            decoded = Textkodierung::lies(decodeQuotedPrintable(spaced), charset);
        }
        qsizetype start = word.start;
        const qsizetype end = word.payloadEnd + 2;
        // A word that starts before `lastEnd` came out of the text decoded last; there is no gap
        // in front of it to remove.
        if (lastEnd >= 0 && start >= lastEnd) {
            const QStringView gap = QStringView(current).sliced(lastEnd, start - lastEnd);
            if (std::all_of(gap.begin(), gap.end(), [](QChar c) {
                    return isSpaceOrTab(c) || c == QLatin1Char('\r') || c == QLatin1Char('\n');
                }))
                start = lastEnd;
        }
        const qsizetype removed = end - start;
        current.replace(start, removed, decoded);
        // Keeps `lastEnd` valid for the changed string. If the replaced stretch touches the old
        // end or lies behind it, the new end is that of the decoded text. If it lies wholly
        // before, the end moves by the change in length: 30 becomes 17 when 14 characters give way
        // to one.
        lastEnd = start <= lastEnd && lastEnd <= end ? start + decoded.size()
                : lastEnd > end                      ? lastEnd - removed + decoded.size()
                                                     : start + decoded.size();
    }
    return current;
}

// The order of the passes matters: first the elements whose content is no text, then the tags that
// mean a line break, then all other tags, and character references after that.
QString htmlToText(const QString& html)
{
    QString text = html;
    // Removing just the tags would leave style rules and script code standing in the mail text, so
    // these elements go together with their content.
    text = removingElement(text, QLatin1String("style"), QLatin1String("</style>"));
    text = removingElement(text, QLatin1String("script"), QLatin1String("</script>"));
    // The lambda searches the same `text` that is being assigned; that works because the
    // assignment happens after the search has finished. The 4 is the length of "<!--".
    text = removingBlocks(text, [&](qsizetype from) { return text.indexOf(QLatin1String("<!--"), from); }, 4,
                          QLatin1String("-->"), Qt::CaseSensitive);
    text = removingElement(text, QLatin1String("head"), QLatin1String("</head>"));

    // <br\s*/?>
    text = replacingByLineFeed(text, QStringLiteral("<br"), [&](qsizetype at) -> qsizetype {
        qsizetype i = at + 3;
        while (i < text.size() && isRegexSpace(text[i]))
            ++i;
        if (i < text.size() && text[i] == QLatin1Char('/'))
            ++i;
        return i < text.size() && text[i] == QLatin1Char('>') ? i + 1 : -1;
    });
    // These closing tags become line feeds here, so removingTags() finds the break already in
    // place and adds no second one for a neighbouring opening tag.
    for (const char* closing : { "</p>", "</div>", "</tr>" })
        text.replace(QLatin1String(closing), QLatin1String("\n"), Qt::CaseInsensitive);
    // </h[1-6]>
    text = replacingByLineFeed(text, QStringLiteral("</h"), [&](qsizetype at) -> qsizetype {
        const qsizetype i = at + 3;
        if (i + 1 < text.size() && text[i] >= QLatin1Char('1') && text[i] <= QLatin1Char('6') && text[i + 1] == QLatin1Char('>'))
            return i + 2;
        return -1;
    });
    // <li\b[^>]*>
    text = replacingByLineFeed(text, QStringLiteral("<li"), [&](qsizetype at) -> qsizetype {
        const qsizetype after = at + 3;
        // Keeps "<link" from being taken for a list item.
        if (after < text.size() && isWordCharacter(text, after))
            return -1;
        const qsizetype gt = text.indexOf(QLatin1Char('>'), after);
        return gt < 0 ? -2 : gt + 1;
    });

    // Has to precede the decoding of references: "&lt;b&gt;" is text that shows "<b>" and would be
    // removed as a tag if it were decoded earlier.
    text = removingTags(text);

    static const std::pair<const char*, const char16_t*> entities[] = {
        { "&nbsp;", u" " }, { "&amp;", u"&" }, { "&lt;", u"<" }, { "&gt;", u">" }, { "&quot;", u"\"" },
        { "&#39;", u"'" }, { "&auml;", u"ä" }, { "&ouml;", u"ö" }, { "&uuml;", u"ü" }, { "&Auml;", u"Ä" },
        { "&Ouml;", u"Ö" }, { "&Uuml;", u"Ü" }, { "&szlig;", u"ß" },
    };
    // The comparison respects letter case, which tells "&auml;" from "&Auml;". References not in
    // this table are left to the two passes that follow.
    for (const auto& [entity, replacement] : entities)
        text.replace(QLatin1String(entity), QString::fromUtf16(replacement));

    text = replacingDecimalReferences(text);
    text = replacingRemainingReferences(text);
    // Runs after the references so that blanks they produced are merged too: "a&#32;&#32;b"
    // becomes "a b".
    text = collapsingSpacesAndTabs(text);
    return PlainText::collapsingBlankLines(text);
}

} // namespace EmailParser
