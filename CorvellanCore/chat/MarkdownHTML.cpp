#include "chat/MarkdownHTML.h"

#include "foundation/IcuRegex.h"
#include "foundation/Text.h"

#include <QStringList>

#include <unicode/uchar.h>

#include <optional>

namespace MarkdownHTML {

namespace {

enum class ListKind { ordered, unordered };

const QString fence = QStringLiteral("```");

// ICU's \s: tab, line feed, form feed, carriage return and the separators of category Z.
bool isRegexSpace(QChar c)
{
    if (c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r')
        return true;
    const int8_t type = u_charType(UChar32(c.unicode()));
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

// A link target inside the attribute: a double quote as its reference, so that it cannot end the
// attribute, and "*" and "~" as theirs, so that the emphasis and strike-through steps that follow
// find nothing inside an address (a browser reads the same address from either form).
QString hrefValue(QStringView target)
{
    QString out;
    out.reserve(target.size());
    for (QChar c : target) {
        if (c == u'"')
            out += QStringLiteral("&quot;");
        else if (c == u'*')
            out += QStringLiteral("&#42;");
        else if (c == u'~')
            out += QStringLiteral("&#126;");
        else
            out += c;
    }
    return out;
}

// Images, "![alt](address)": the alternative text in italics, the address dropped. The same
// matches as the pattern !\[([^\]]*)\]\(([^)]+)\) taken left to right, found in one pass: every
// start between an opening and the first "]" after it shares that "]" and so its outcome.
QString images(const QString& text)
{
    if (!text.contains(QStringLiteral("![")))
        return text;
    QString out;
    qsizetype copied = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(QStringLiteral("!["), from);
        if (start < 0)
            break;
        const qsizetype close = text.indexOf(u']', start + 2);
        if (close < 0)
            break;
        if (close + 1 < text.size() && text[close + 1] == u'(') {
            const qsizetype end = text.indexOf(u')', close + 2);
            if (end < 0)
                break;
            if (end > close + 2) {
                out += QStringView(text).mid(copied, start - copied);
                out += QStringLiteral("<em>");
                out += QStringView(text).mid(start + 2, close - start - 2);
                out += QStringLiteral("</em>");
                copied = from = end + 1;
                continue;
            }
        }
        from = close + 1;
    }
    out += QStringView(text).mid(copied);
    return out;
}

// Links, "[text](http://…)" and https: the same matches as \[([^\]]+)\]\((https?://[^)\s]+)\)
// taken left to right, found in one pass as images() finds its own.
QString links(const QString& text)
{
    if (!text.contains(QStringLiteral("](http")))
        return text;
    QString out;
    qsizetype copied = 0;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(u'[', from);
        if (start < 0)
            break;
        const qsizetype close = text.indexOf(u']', start + 1);
        if (close < 0)
            break;
        const QStringView tail = QStringView(text).mid(close + 1);
        qsizetype scheme = 0;
        if (tail.startsWith(u"(https://"))
            scheme = 9;
        else if (tail.startsWith(u"(http://"))
            scheme = 8;
        if (close > start + 1 && scheme > 0) {
            const qsizetype targetStart = close + 1 + 1;
            qsizetype end = close + 1 + scheme;
            while (end < text.size() && text[end] != u')' && !isRegexSpace(text[end]))
                ++end;
            if (end > close + 1 + scheme && end < text.size() && text[end] == u')') {
                out += QStringView(text).mid(copied, start - copied);
                out += QStringLiteral("<a href=\"") + hrefValue(QStringView(text).mid(targetStart, end - targetStart)) + QStringLiteral("\">");
                out += QStringView(text).mid(start + 1, close - start - 1);
                out += QStringLiteral("</a>");
                copied = from = end + 1;
                continue;
            }
            // A target that ran into the end of the text or a white space: every later start
            // whose "]" comes before that point has a target running into the same, so the next
            // start that can match is one whose "]" lies beyond it.
            if (end == text.size())
                break;
            if (text[end] != u')') {
                from = text.lastIndexOf(u']', end - 1) + 1;
                continue;
            }
        }
        from = close + 1;
    }
    out += QStringView(text).mid(copied);
    return out;
}

struct InlineRule {
    QChar needs;   // a text without this character cannot match
    IcuRegex pattern;
    QString replacement;
};

const InlineRule& codeSpans()
{
    static const InlineRule rule { u'`', IcuRegex(u"`([^`]+)`"), QStringLiteral("<code>$1</code>") };
    return rule;
}

const QList<InlineRule>& emphasisRules()
{
    static const QList<InlineRule> rules {
        { u'*', IcuRegex(u"\\*\\*([^*]+)\\*\\*"), QStringLiteral("<strong>$1</strong>") },
        { u'*', IcuRegex(u"(?<![*\\w])\\*([^*]+)\\*(?![*\\w])"), QStringLiteral("<em>$1</em>") },
        { u'~', IcuRegex(u"~~([^~]+)~~"), QStringLiteral("<del>$1</del>") },
    };
    return rules;
}

QString apply(const InlineRule& rule, const QString& text)
{
    // A pattern that did not compile passes the text on unchanged.
    if (!rule.pattern.isValid() || !text.contains(rule.needs))
        return text;
    return rule.pattern.replaceAll(text, rule.replacement);
}

// The steps of the inline rules match on the text, not on the elements earlier steps made, so an
// element can begin inside another and end outside it ("`*.deb` or `a*`" gives emphasis from
// inside one code span into the next). Such crossings are mended as a browser reads them: at an
// end tag the elements opened after its own are closed with it and opened again after it. An
// end tag whose element was never opened (its start went with an image's dropped address) is
// left out, and elements still open at the end are closed. Well-nested text stays as it is.
QString wellNested(const QString& html)
{
    if (!html.contains(u'<'))
        return html;
    struct Open {
        QStringView name;
        QStringView tag;
        bool written;
    };
    QList<Open> open;
    QString out;
    out.reserve(html.size() + 16);
    const auto close = [&](const Open& element) {
        if (!element.written)
            return;
        out += QStringLiteral("</");
        out += element.name;
        out += u'>';
    };
    const auto writePending = [&] {
        for (Open& element : open) {
            if (!element.written) {
                out += element.tag;
                element.written = true;
            }
        }
    };
    const QStringView all(html);
    qsizetype at = 0;
    while (at < all.size()) {
        const qsizetype lt = all.indexOf(u'<', at);
        const qsizetype textEnd = lt < 0 ? all.size() : lt;
        if (textEnd > at) {
            writePending();
            out += all.mid(at, textEnd - at);
        }
        if (lt < 0)
            break;
        // Every "<" left after escaping begins a tag of the inline steps, none of which holds a ">".
        const qsizetype gt = all.indexOf(u'>', lt);
        if (gt < 0) {
            writePending();
            out += all.mid(lt);
            break;
        }
        const QStringView tag = all.mid(lt, gt - lt + 1);
        at = gt + 1;
        if (tag.startsWith(u"</")) {
            const QStringView name = tag.mid(2, tag.size() - 3);
            qsizetype own = open.size() - 1;
            while (own >= 0 && open[own].name != name)
                --own;
            if (own < 0)
                continue;
            const QList<Open> inner = open.mid(own + 1);
            for (qsizetype k = open.size() - 1; k >= own; --k)
                close(open[k]);
            open.resize(own);
            for (Open element : inner) {
                element.written = false;
                open.append(element);
            }
        } else {
            writePending();
            qsizetype nameEnd = 1;
            while (nameEnd < tag.size() && tag[nameEnd] != u' ' && tag[nameEnd] != u'>')
                ++nameEnd;
            out += tag;
            open.append({ tag.mid(1, nameEnd - 1), tag, true });
        }
    }
    for (qsizetype k = open.size() - 1; k >= 0; --k)
        close(open[k]);
    return out;
}

QString inlineHTML(QStringView text)
{
    QString html = apply(codeSpans(), Unicode::escapedMarkup(text));
    html = links(images(html));
    for (const InlineRule& rule : emphasisRules())
        html = apply(rule, html);
    return wellNested(html);
}

std::optional<int> headingLevel(QStringView line)
{
    qsizetype hashes = 0;
    while (hashes < line.size() && line[hashes] == u'#')
        ++hashes;
    if (hashes < 1 || hashes > 6 || hashes >= line.size() || line[hashes] != u' ')
        return std::nullopt;
    return int(hashes);
}

bool isNumeric(QStringView text)
{
    for (const char32_t c : Unicode::codePoints(text))
        if (u_getIntPropertyValue(UChar32(c), UCHAR_NUMERIC_TYPE) == U_NT_NONE)
            return false;
    return true;
}

std::optional<ListKind> isListItem(QStringView line)
{
    if (line.startsWith(u"- ") || line.startsWith(u"* ") || line.startsWith(u"+ "))
        return ListKind::unordered;
    const qsizetype dot = line.indexOf(u'.');
    if (dot <= 0 || !isNumeric(line.left(dot)) || !line.mid(dot + 1).startsWith(u' '))
        return std::nullopt;
    return ListKind::ordered;
}

QString itemText(QStringView line, ListKind kind)
{
    if (kind == ListKind::unordered)
        return line.mid(2).toString();
    return line.mid(line.indexOf(u'.') + 2).toString();
}

QStringList tableCells(QStringView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && line[begin] == u'|')
        ++begin;
    while (end > begin && line[end - 1] == u'|')
        --end;
    QStringList cells;
    for (const QStringView cell : line.mid(begin, end - begin).split(u'|'))
        cells.append(Unicode::trimmedWhitespace(cell));
    return cells;
}

bool isSeparator(QStringView trimmed)
{
    for (QChar c : trimmed)
        if (c != u' ' && c != u'|' && c != u'-' && c != u':')
            return false;
    return true;
}

bool isQuoteLine(QStringView trimmed) { return trimmed == u">" || Unicode::startsWithCharacters(trimmed, u"> "); }

QString row(const QStringList& cells, const char* tag)
{
    const QString open = QStringLiteral("<%1>").arg(QLatin1String(tag));
    const QString close = QStringLiteral("</%1>").arg(QLatin1String(tag));
    QString out = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        out += open + inlineHTML(cell) + close;
    return out + QStringLiteral("</tr>");
}

} // namespace

QString body(const QString& markdown)
{
    const QStringList lines = Unicode::lines(markdown);
    QString out;
    out.reserve(markdown.size() + markdown.size() / 4);
    QStringList paragraph;
    const auto flushParagraph = [&] {
        if (paragraph.isEmpty())
            return;
        out += QStringLiteral("<p>");
        for (qsizetype k = 0; k < paragraph.size(); ++k) {
            if (k > 0)
                out += QStringLiteral("<br>");
            out += inlineHTML(paragraph[k]);
        }
        out += QStringLiteral("</p>\n");
        paragraph.clear();
    };
    const auto trimmedAt = [&](qsizetype k) { return Unicode::trimmedWhitespace(lines[k]); };

    qsizetype i = 0;
    while (i < lines.size()) {
        const QString line = trimmedAt(i);
        if (Unicode::startsWithCharacters(line, fence)) {
            flushParagraph();
            QStringList code;
            ++i;
            while (i < lines.size() && !Unicode::startsWithCharacters(trimmedAt(i), fence))
                code.append(Unicode::escapedMarkup(lines[i++]));
            ++i;   // the closing fence
            out += QStringLiteral("<pre><code>") + code.join(QLatin1Char('\n')) + QStringLiteral("</code></pre>\n");
            continue;
        }
        if (line.isEmpty()) {
            flushParagraph();
            ++i;
            continue;
        }
        if (line == u"---" || line == u"***" || line == u"___") {
            flushParagraph();
            out += QStringLiteral("<hr>\n");
            ++i;
            continue;
        }
        if (const auto level = headingLevel(line)) {
            flushParagraph();
            const QString n = QString::number(*level);
            out += QStringLiteral("<h") + n + QLatin1Char('>') + inlineHTML(Unicode::trimmedWhitespace(QStringView(line).mid(*level)))
                + QStringLiteral("</h") + n + QStringLiteral(">\n");
            ++i;
            continue;
        }
        if (isQuoteLine(line)) {
            flushParagraph();
            QStringList quote;
            while (i < lines.size()) {
                const QString q = trimmedAt(i);
                if (!isQuoteLine(q))
                    break;
                quote.append(inlineHTML(QStringView(q).mid(q == u">" ? 1 : 2)));
                ++i;
            }
            out += QStringLiteral("<blockquote>") + quote.join(QStringLiteral("<br>")) + QStringLiteral("</blockquote>\n");
            continue;
        }
        if (const auto kind = isListItem(line)) {
            flushParagraph();
            const QString element = *kind == ListKind::ordered ? QStringLiteral("ol") : QStringLiteral("ul");
            out += QLatin1Char('<') + element + QLatin1Char('>');
            while (i < lines.size()) {
                const QString item = trimmedAt(i);
                const auto itemKind = isListItem(item);
                if (!itemKind)
                    break;
                out += QStringLiteral("<li>") + inlineHTML(itemText(item, *itemKind)) + QStringLiteral("</li>");
                ++i;
            }
            out += QStringLiteral("</") + element + QStringLiteral(">\n");
            continue;
        }
        if (line.startsWith(u'|') && i + 1 < lines.size()) {
            const QString next = trimmedAt(i + 1);
            if (next.startsWith(u'|') && isSeparator(next)) {
                flushParagraph();
                out += QStringLiteral("<table>") + row(tableCells(line), "th");
                i += 2;
                while (i < lines.size()) {
                    const QString r = trimmedAt(i);
                    if (!r.startsWith(u'|'))
                        break;
                    out += row(tableCells(r), "td");
                    ++i;
                }
                out += QStringLiteral("</table>\n");
                continue;
            }
        }
        paragraph.append(line);
        ++i;
    }
    flushParagraph();
    return out;
}

QString page(const QString& markdown)
{
    static const QString head = QStringLiteral(
        "<!doctype html><html><head><meta charset=\"utf-8\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
        "<style>\n"
        "body { font: 13px -apple-system, sans-serif; margin: 14px; color: #1d1d1f; background: transparent; }\n"
        "h1 { font-size: 1.5em; } h2 { font-size: 1.3em; } h3 { font-size: 1.15em; }\n"
        "h1, h2 { border-bottom: 1px solid #d2d2d7; padding-bottom: 3px; }\n"
        "code { font-family: ui-monospace, monospace; font-size: 0.92em; background: rgba(125,125,125,0.14); border-radius: 3px; padding: 1px 4px; }\n"
        "pre { background: rgba(125,125,125,0.14); border-radius: 6px; padding: 9px; overflow-x: auto; }\n"
        "pre code { background: none; padding: 0; }\n"
        "blockquote { border-left: 3px solid #d2d2d7; margin-left: 0; padding-left: 10px; color: #6e6e73; }\n"
        "table { border-collapse: collapse; margin: 8px 0; }\n"
        "th, td { border: 1px solid #d2d2d7; padding: 4px 9px; text-align: left; }\n"
        "th { background: rgba(125,125,125,0.10); }\n"
        "a { color: #0071e3; }\n"
        "hr { border: none; border-top: 1px solid #d2d2d7; }\n"
        "@media (prefers-color-scheme: dark) {\n"
        "  body { color: #f5f5f7; }\n"
        "  h1, h2, th, td, blockquote, hr { border-color: #48484a; }\n"
        "  blockquote { color: #98989d; }\n"
        "  a { color: #4da3ff; }\n"
        "}\n"
        "</style></head><body>");
    return head + body(markdown) + QStringLiteral("</body></html>");
}

} // namespace MarkdownHTML
