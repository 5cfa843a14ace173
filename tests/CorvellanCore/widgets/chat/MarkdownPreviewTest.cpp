// The Markdown preview: it loads nothing, hands web links to the browser and ignores others,
// never navigates, and shows the page in the light or dark colours of the palette.
#include "widgets/chat/MarkdownPreviewView.h"

#include "chat/MarkdownHTML.h"
#include "support/RecordingUrlOpener.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <gtest/gtest.h>

namespace {

// Records what the document asks to load, and what the view answers.
class RecordingPreview : public MarkdownPreviewView {
public:
    using MarkdownPreviewView::MarkdownPreviewView;
    QList<QUrl> requested;
    // One entry per recorded request, in the same order as the list above. A virtual call made
    // while the base constructor runs does not reach this override, so what is recorded comes from
    // the finished view.
    QList<QVariant> answers;
    // Asks the view directly. The qualified call goes past the override below, so nothing is added
    // to the two lists.
    QVariant answer(int type, const QUrl& name) { return MarkdownPreviewView::loadResource(type, name); }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        requested << name;
        answers << MarkdownPreviewView::loadResource(type, name);
        return answers.back();
    }
};

// The middle of the first character of the link with that target, in viewport coordinates.
std::optional<QPoint> linkPoint(QTextBrowser& view, const QString& href)
{
    // A fragment is a run of text in one character format, so a link's text is found by walking
    // the fragments of each block. The first match wins.
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor() && fragment.charFormat().anchorHref() == href) {
                QTextCursor cursor(view.document());
                // One position past the fragment's start is the right edge of its first character;
                // the 2 px taken off below move the point back onto that character.
                cursor.setPosition(fragment.position() + 1);
                return view.cursorRect(cursor).center() - QPoint(2, 0);
            }
        }
    }
    // Callers must check for this before they dereference the point.
    return std::nullopt;
}

} // namespace

// The link is clicked with the mouse for the real path through the view; the other addresses go
// straight into the signal, which needs no visible link for each.
TEST(MarkdownPreview, LoadsNothingAndHandsOnlyWebLinksToTheBrowser)
{
    // Stands before the view so that the click further down is recorded here.
    ScopedUrlOpener urls;
    const QString markdown = QStringLiteral("# Links\n\n![logo](https://example.org/logo.png)\n\n[Open](https://example.org/a?b=1&c=2) and [file](file:///etc/passwd)");
    RecordingPreview view(markdown);
    view.resize(500, 300);
    view.show();
    // The click position comes from the laid-out text, so the window has to be up before linkPoint
    // is asked.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.markdown(), markdown);
    // This loop also passes when the document asked for nothing; the two direct questions after it
    // check the answer in either case.
    for (const QVariant& answer : view.answers)
        EXPECT_FALSE(answer.isValid());
    EXPECT_FALSE(view.answer(QTextDocument::ImageResource, QUrl(QStringLiteral("https://example.org/logo.png"))).isValid());
    EXPECT_FALSE(view.answer(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("style.css"))).isValid());

    const QString before = view.toHtml();
    const auto point = linkPoint(view, QStringLiteral("https://example.org/a?b=1&c=2"));
    ASSERT_TRUE(point);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, *point);
    // The whole list is compared: one click gives exactly one address, with both query parameters
    // intact.
    ASSERT_EQ(urls.opener->opened, QList<QUrl>({ QUrl(QStringLiteral("https://example.org/a?b=1&c=2")) }));
    EXPECT_TRUE(view.source().isEmpty());
    EXPECT_EQ(view.toHtml(), before);

    // Other schemes, however they arrive, open nothing.
    for (const char* other : { "file:///etc/passwd", "javascript:alert(1)", "quillmark:sidecar", "ftp://example.org/x", "relative/path" })
        emit view.anchorClicked(QUrl(QString::fromLatin1(other)));
    // QUrl lowers the scheme while parsing, so the upper-case form counts as a web link. It is the
    // second entry after the click, which also proves that the five before it added none.
    emit view.anchorClicked(QUrl(QStringLiteral("HTTP://example.org/upper")));
    EXPECT_EQ(urls.opener->opened.size(), 2);
    EXPECT_EQ(view.toHtml(), before);
}

TEST(MarkdownPreview, ThePaletteChoosesTheLightOrTheDarkColoursOfThePage)
{
    const QString page = MarkdownHTML::page(QStringLiteral("Text"));
    const QString light = MarkdownPreviewView::anzeigeSeite(page, false);
    const QString dark = MarkdownPreviewView::anzeigeSeite(page, true);
    EXPECT_FALSE(light.contains(u"@media") || light.contains(u"#f5f5f7"));
    // The two rules are neighbours in the light page, so the dark block between them has gone
    // without a trace.
    EXPECT_TRUE(light.contains(QStringLiteral("hr { border: none; border-top: 1px solid #d2d2d7; }\ndel { text-decoration: line-through; }\n")));
    EXPECT_FALSE(dark.contains(u"@media"));
    // In the dark page the block's rules stay, without their wrapper and behind the light rules;
    // with equal selectors the later rule wins.
    EXPECT_TRUE(dark.contains(QStringLiteral("hr { border: none; border-top: 1px solid #d2d2d7; }\n  body { color: #f5f5f7; }\n")));
    EXPECT_TRUE(dark.contains(QStringLiteral("  a { color: #4da3ff; }\ndel { text-decoration: line-through; }\n")));
    EXPECT_TRUE(dark.endsWith(QStringLiteral(", monospace; }\n</style></head><body><p>Text</p>\n</body></html>")));

    QPalette bright;
    // The two palettes are given different Window colours and nothing else, so the verdict has to
    // follow from that role.
    bright.setColor(QPalette::Window, Qt::white);
    QPalette night;
    night.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
    EXPECT_FALSE(MarkdownPreviewView::istDunkel(bright));
    EXPECT_TRUE(MarkdownPreviewView::istDunkel(night));
    const auto textColour = [](const MarkdownPreviewView& view) {
        return view.document()->begin().begin().fragment().charFormat().foreground().color();
    };
    // The application palette is shared by the whole process, so it is put back before the checks.
    // Each view is built while its own palette is set, as a new widget takes its colours from
    // there.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(bright);
    const MarkdownPreviewView lightView(QStringLiteral("Text"));
    QApplication::setPalette(night);
    const MarkdownPreviewView darkView(QStringLiteral("Text"));
    QApplication::setPalette(before);
    EXPECT_EQ(textColour(lightView), QColor(0x1d, 0x1d, 0x1f));
    EXPECT_EQ(textColour(darkView), QColor(0xf5, 0xf5, 0xf7));
}
