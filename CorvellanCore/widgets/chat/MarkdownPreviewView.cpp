/*
 * Shows Markdown as HTML in a text browser that never navigates by itself. The constructor has the
 * text turned into a page, adapts that page to the widget's palette with anzeigeSeite and sets it
 * as the document. The browser's own link handling is off, so a click goes only through geklickt,
 * which passes on web addresses and ignores other schemes.
 */
#include "widgets/chat/MarkdownPreviewView.h"

#include "chat/MarkdownHTML.h"
#include "widgets/Seams.h"

#include <QFontDatabase>

namespace {

const QString darkQuery = QStringLiteral("@media (prefers-color-scheme: dark) {\n");

} // namespace

MarkdownPreviewView::MarkdownPreviewView(const QString& markdown, QWidget* parent)
    : QTextBrowser(parent), m_markdown(markdown)
{
    setObjectName(QStringLiteral("markdown-preview"));
    // The browser would otherwise load the clicked address as its own source; anchorClicked is
    // emitted all the same.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    // The page's background is transparent: the surroundings show through.
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::transparent);
    setPalette(p);
    viewport()->setAutoFillBackground(false);
    connect(this, &QTextBrowser::anchorClicked, this, &MarkdownPreviewView::geklickt);
    setHtml(anzeigeSeite(MarkdownHTML::page(markdown), istDunkel(palette())));
}

bool MarkdownPreviewView::istDunkel(const QPalette& palette)
{
    // Lightness runs from 0 to 255, so a window colour of 127 counts as dark and one of 128 as
    // light.
    return palette.color(QPalette::Window).lightness() < 128;
}

QString MarkdownPreviewView::anzeigeSeite(const QString& page, bool dunkel)
{
    const qsizetype start = page.indexOf(darkQuery);
    // The block ends at the first line that holds nothing but a closing brace, so no rule inside
    // it may close with an unindented brace. A page without the block comes back unchanged,
    // without the additions below.
    const qsizetype end = start < 0 ? -1 : page.indexOf(QStringLiteral("\n}\n"), start);
    if (end < 0)
        return page;
    // The newline before the closing brace stays with the rules. With start 100, a 38-character
    // query line and end 200, the rules are the 63 characters from 138 to 200, and the rest of the
    // page resumes at 203.
    const QString rules = page.mid(start + darkQuery.size(), end + 1 - start - darkQuery.size());
    // What a browser draws by itself and the document does not: struck-through text, and code
    // in the system's fixed-width font (the document knows no generic "monospace").
    QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    // A quote or backslash in the family name would end or escape the quoted CSS string it is put
    // into.
    fixed.remove(u'\'').remove(u'"').remove(u'\\');
    const QString additions = QStringLiteral("del { text-decoration: line-through; }\npre, code { font-family: '%1', monospace; }\n").arg(fixed);
    return page.left(start) + (dunkel ? rules : QString()) + additions + page.mid(end + 3);
}

QVariant MarkdownPreviewView::loadResource(int, const QUrl&)
{
    // An invalid variant gives the document no data, whatever type or address it asks for.
    return QVariant();
}

void MarkdownPreviewView::geklickt(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        UrlOpener::shared().open(url);
}
