// Fuzzes the Markdown page: whatever the text, the body is made only of the converter's own
// elements, well nested, with links to http and https addresses only; every "<" and ">" of the
// text itself is escaped.
#include "chat/MarkdownHTML.h"

#include "ChatTextInput.h"

#include <QList>
#include <QSet>
#include <QStringView>

namespace {

void checkBody(const QString& html)
{
    static const QSet<QString> containers { "p", "h1", "h2", "h3", "h4", "h5", "h6", "blockquote", "ul", "ol", "li", "table", "tr",
                                            "th", "td", "pre", "code", "em", "strong", "del", "a" };
    QList<QString> open;
    qsizetype at = 0;
    while ((at = html.indexOf(u'<', at)) >= 0) {
        const qsizetype end = html.indexOf(u'>', at);
        if (end < 0)
            __builtin_trap();
        if (html.indexOf(u'<', at + 1) >= 0 && html.indexOf(u'<', at + 1) < end)
            __builtin_trap();
        const QStringView tag = QStringView(html).mid(at + 1, end - at - 1);
        at = end + 1;
        if (tag == u"br" || tag == u"hr")
            continue;
        if (tag.startsWith(u'/')) {
            if (open.isEmpty() || open.back() != tag.mid(1))
                __builtin_trap();
            open.removeLast();
            continue;
        }
        if (tag.startsWith(u"a ")) {
            if (!tag.startsWith(u"a href=\"http://") && !tag.startsWith(u"a href=\"https://"))
                __builtin_trap();
            if (!tag.endsWith(u'"') || tag.mid(8, tag.size() - 9).contains(u'"'))
                __builtin_trap();
            open.append(QStringLiteral("a"));
            continue;
        }
        if (!containers.contains(tag.toString()))
            __builtin_trap();
        open.append(tag.toString());
    }
    if (!open.isEmpty())
        __builtin_trap();
    // A ">" outside a tag would be text of the input that escaped escaping.
    qsizetype gts = 0, lts = 0;
    for (QChar c : html) {
        gts += c == u'>';
        lts += c == u'<';
    }
    if (gts != lts)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ChatTextInput::forEachForm(data, size, [](const QString& markdown) {
        const QString body = MarkdownHTML::body(markdown);
        checkBody(body);
        if (!MarkdownHTML::page(markdown).endsWith(body + QStringLiteral("</body></html>")))
            __builtin_trap();
    });
    return 0;
}
