// The Markdown page: its head and style sheet, and the body of every block and inline rule.
#include "chat/MarkdownHTML.h"

#include "MarkdownCases.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(MarkdownHTML, EveryRuleGivesItsExactHTML)
{
    // EXPECT_EQ lets the loop go on after a wrong case, so one run shows all the rules that fail,
    // each with its Markdown source.
    for (const auto& [markdown, html] : markdownCases())
        EXPECT_EQ(MarkdownHTML::body(QString::fromUtf8(markdown)), QString::fromUtf8(html)) << markdown;
}

TEST(MarkdownHTML, ThePageIsTheFixedHeadWithItsPolicyAndEighteenStyleLinesThenTheBody)
{
    const QStringList style {
        "body { font: 13px -apple-system, sans-serif; margin: 14px; color: #1d1d1f; background: transparent; }",
        "h1 { font-size: 1.5em; } h2 { font-size: 1.3em; } h3 { font-size: 1.15em; }",
        "h1, h2 { border-bottom: 1px solid #d2d2d7; padding-bottom: 3px; }",
        "code { font-family: ui-monospace, monospace; font-size: 0.92em; background: rgba(125,125,125,0.14); border-radius: 3px; padding: 1px 4px; }",
        "pre { background: rgba(125,125,125,0.14); border-radius: 6px; padding: 9px; overflow-x: auto; }",
        "pre code { background: none; padding: 0; }",
        "blockquote { border-left: 3px solid #d2d2d7; margin-left: 0; padding-left: 10px; color: #6e6e73; }",
        "table { border-collapse: collapse; margin: 8px 0; }",
        "th, td { border: 1px solid #d2d2d7; padding: 4px 9px; text-align: left; }",
        "th { background: rgba(125,125,125,0.10); }",
        "a { color: #0071e3; }",
        "hr { border: none; border-top: 1px solid #d2d2d7; }",
        "@media (prefers-color-scheme: dark) {",
        "  body { color: #f5f5f7; }",
        "  h1, h2, th, td, blockquote, hr { border-color: #48484a; }",
        "  blockquote { color: #98989d; }",
        "  a { color: #4da3ff; }",
        "}",
    };
    // Guards the list above: with a comma left out, C++ would join two neighbouring literals into
    // one entry and the count would be 17.
    ASSERT_EQ(style.size(), 18);
    // The policy forbids the page to load anything, images and scripts included; 'unsafe-inline'
    // for styles is what lets the style element below take effect.
    const QString head = QStringLiteral("<!doctype html><html><head><meta charset=\"utf-8\">\n"
                                        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'\">\n"
                                        "<style>\n")
        + style.join(u'\n') + QStringLiteral("\n</style></head><body>");
    // Empty input adds nothing between the body tags, not even a newline; a block brings its own
    // newline, as the heading below shows.
    EXPECT_EQ(MarkdownHTML::page(QString()), head + QStringLiteral("</body></html>"));
    EXPECT_EQ(MarkdownHTML::page(QStringLiteral("# T")), head + QStringLiteral("<h1>T</h1>\n</body></html>"));
}

// Any text converts: long lines of the characters the inline rules look for (a conversion that
// grew with the square of a line would not end within the test's time), a NUL, lone surrogates,
// carriage returns only.
TEST(MarkdownHTML, AnyTextConverts)
{
    const auto paragraph = [](const QString& text) { return QStringLiteral("<p>") + text + QStringLiteral("</p>\n"); };
    const QList<QString> unchanged {
        QString(2'000'000, u'['),
        QStringLiteral("![").repeated(1'000'000),
        QStringLiteral("[a](http://").repeated(200'000),
        QStringLiteral("[a](http://x [").repeated(200'000) + QStringLiteral("](http://y)"),
        QStringLiteral("*a").repeated(1'000'000),
        QString(3, QChar(0)) + QChar(0xD800) + QStringLiteral("x") + QChar(0xDC00),
    };
    for (const QString& text : unchanged)
        EXPECT_EQ(MarkdownHTML::body(text), paragraph(text)) << text.left(20).toStdString();
    // 700,000 backticks pair up into 350,000 code spans, each around "*~"; the "*~" between two
    // spans stays outside.
    EXPECT_EQ(MarkdownHTML::body(QStringLiteral("`*~").repeated(700'000)).count(QStringLiteral("<code>")), 350'000);
    // The row of dashes sets the number of columns: one column there leaves one empty header cell
    // of the two million pipes.
    EXPECT_EQ(MarkdownHTML::body(QString(2'000'000, u'|') + QStringLiteral("\n|---|")), QStringLiteral("<table><tr><th></th></tr></table>\n"));
    EXPECT_EQ(MarkdownHTML::body(QString(100'000, u'\r')), u"");
    // The space ends the attempt at a link from the first bracket, which stays text; the search
    // must then still find the complete link that begins inside it.
    EXPECT_EQ(MarkdownHTML::body(QStringLiteral("[a](http://x [b c](http://y)")),
              u"<p>[a](http://x <a href=\"http://y\">b c</a></p>\n");
}
