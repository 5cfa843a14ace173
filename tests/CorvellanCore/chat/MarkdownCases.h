#pragma once

#include <QList>
#include <utility>

// Markdown and the body the page holds for it, one rule or edge per line; the peer tests parse
// every one of these pages as well.
inline const QList<std::pair<const char*, const char*>>& markdownCases()
{
    static const QList<std::pair<const char*, const char*>> cases {
        { "", "" },
        { "a\nb", "<p>a<br>b</p>\n" },
        { "a\n\nb", "<p>a</p>\n<p>b</p>\n" },
        { "  x  \n\ty", "<p>x<br>y</p>\n" },
        { "a\r\nb", "<p>a</p>\n<p>b</p>\n" },
        { "a\u2028b\u0085c", "<p>a<br>b<br>c</p>\n" },
        // Headings.
        { "# Title", "<h1>Title</h1>\n" },
        { "#Title", "<p>#Title</p>\n" },
        { "## A ##", "<h2>A ##</h2>\n" },
        { "###### six", "<h6>six</h6>\n" },
        { "####### seven", "<p>####### seven</p>\n" },
        { "#", "<p>#</p>\n" },
        { "text\n# Head\nmore", "<p>text</p>\n<h1>Head</h1>\n<p>more</p>\n" },
        // Rules.
        { "---", "<hr>\n" },
        { "***\n___", "<hr>\n<hr>\n" },
        { "----", "<p>----</p>\n" },
        { "- - -", "<ul><li>- -</li></ul>\n" },
        // Lists: flat, one element for neighbouring items of either kind, counted from 1.
        { "1. a\n- b\n3. c", "<ol><li>a</li><li>b</li><li>c</li></ol>\n" },
        { "5. x", "<ol><li>x</li></ol>\n" },
        { "- w\n  - x\n+ y\n* z", "<ul><li>w</li><li>x</li><li>y</li><li>z</li></ul>\n" },
        { "12. x", "<ol><li>x</li></ol>\n" },
        { "\u00BD. half", "<ol><li>half</li></ol>\n" },
        { "\u0663. three", "<ol><li>three</li></ol>\n" },
        { "1.5 kg", "<p>1.5 kg</p>\n" },
        { "1.", "<p>1.</p>\n" },
        { "a. x", "<p>a. x</p>\n" },
        { "1) x", "<p>1) x</p>\n" },
        { "-x", "<p>-x</p>\n" },
        { "-  two spaces", "<ul><li> two spaces</li></ul>\n" },
        // Quotes, not nested.
        { "> q\n>\n> r", "<blockquote>q<br><br>r</blockquote>\n" },
        { ">> x", "<p>&gt;&gt; x</p>\n" },
        { "> a > b\n> > c", "<blockquote>a &gt; b<br>&gt; c</blockquote>\n" },
        { ">x", "<p>&gt;x</p>\n" },
        // Tables: a separator line is needed; rows keep their own cells.
        { "| a | b |\n|:--|--:|\n| 1 | 2 |", "<table><tr><th>a</th><th>b</th></tr><tr><td>1</td><td>2</td></tr></table>\n" },
        { "| a |\n| b |", "<p>| a |<br>| b |</p>\n" },
        { "| a |\n|||", "<table><tr><th>a</th></tr></table>\n" },
        { "| a | b |\n| - | - |\n| 1 |\n| 1 | 2 | 3 |\nafter",
          "<table><tr><th>a</th><th>b</th></tr><tr><td>1</td></tr><tr><td>1</td><td>2</td><td>3</td></tr></table>\n<p>after</p>\n" },
        { "||a||\n|--|", "<table><tr><th>a</th></tr></table>\n" },
        { "| x\\| y |\n|---|", "<table><tr><th>x\\</th><th>y</th></tr></table>\n" },
        { "| a |\n| -\t- |", "<p>| a |<br>| -\t- |</p>\n" },
        { "| **b** | `c` |\n|-|-|", "<table><tr><th><strong>b</strong></th><th><code>c</code></th></tr></table>\n" },
        // Fences: raw lines, escaped, to the closing fence or the end.
        { "```json\n  <x>\n\tb & c", "<pre><code>  &lt;x&gt;\n\tb &amp; c</code></pre>\n" },
        { "para\n```\n**not bold**\n   ```\nafter", "<p>para</p>\n<pre><code>**not bold**</code></pre>\n<p>after</p>\n" },
        { "```", "<pre><code></code></pre>\n" },
        // Inline rules.
        { "a < b & c", "<p>a &lt; b &amp; c</p>\n" },
        { "<script>alert(1)</script>", "<p>&lt;script&gt;alert(1)&lt;/script&gt;</p>\n" },
        { "say \"hi\"", "<p>say \"hi\"</p>\n" },
        { "[x](ftp://h/f)", "<p>[x](ftp://h/f)</p>\n" },
        { "[x](https://h/f)", "<p><a href=\"https://h/f\">x</a></p>\n" },
        { "[x](http://h)", "<p><a href=\"http://h\">x</a></p>\n" },
        { "[a](javascript:alert(1))", "<p>[a](javascript:alert(1))</p>\n" },
        { "[a](file:///etc/passwd)", "<p>[a](file:///etc/passwd)</p>\n" },
        { "[a](HTTPS://x)", "<p>[a](HTTPS://x)</p>\n" },
        { "[a](http://x y)", "<p>[a](http://x y)</p>\n" },
        { "[a](https://)", "<p>[a](https://)</p>\n" },
        { "[](https://x)", "<p>[](https://x)</p>\n" },
        { "[a [b](https://x) c]", "<p><a href=\"https://x\">a [b</a> c]</p>\n" },
        { "[a](https://x) and [b](https://y)", "<p><a href=\"https://x\">a</a> and <a href=\"https://y\">b</a></p>\n" },
        { "[a](https://x)[b c](https://y)", "<p><a href=\"https://x\">a</a><a href=\"https://y\">b c</a></p>\n" },
        { "[x](https://a?b=1&c=2)", "<p><a href=\"https://a?b=1&amp;c=2\">x</a></p>\n" },
        { "![logo](logo.png)", "<p><em>logo</em></p>\n" },
        { "![](x)", "<p><em></em></p>\n" },
        { "![a]()", "<p>![a]()</p>\n" },
        { "![a](https://x/y.png)", "<p><em>a</em></p>\n" },
        { "snake_case_name", "<p>snake_case_name</p>\n" },
        { "2*3*4", "<p>2*3*4</p>\n" },
        { "**b** *i* ~~s~~", "<p><strong>b</strong> <em>i</em> <del>s</del></p>\n" },
        { "`**x**`", "<p><code><strong>x</strong></code></p>\n" },
        { "a `b` c `d", "<p>a <code>b</code> c `d</p>\n" },
        { "***", "<hr>\n" },
        { "*a*b*", "<p>*a*b*</p>\n" },
        { "__u__", "<p>__u__</p>\n" },
        { "**[l](https://x)**", "<p><strong><a href=\"https://x\">l</a></strong></p>\n" },
        { "[**b** *i*](https://x)", "<p><a href=\"https://x\"><strong>b</strong> <em>i</em></a></p>\n" },
        // A double quote, "*" and "~" of a target are written as references: the attribute
        // cannot be ended and no formatting reaches inside it.
        { "[q](https://a\"b)", "<p><a href=\"https://a&quot;b\">q</a></p>\n" },
        { "[t](https://x/~~a~~)", "<p><a href=\"https://x/&#126;&#126;a&#126;&#126;\">t</a></p>\n" },
        { "*[t](https://x/*y*)*", "<p><em><a href=\"https://x/&#42;y&#42;\">t</a></em></p>\n" },
        // Elements whose matches cross are closed and opened again where they cross; an end tag
        // whose start went with an image's address is left out, an element left open is closed.
        { "`*.deb` and `foo*`", "<p><code><em>.deb</em></code><em> and <code>foo</code></em></p>\n" },
        { "**a [b** c](https://x)", "<p><strong>a <a href=\"https://x\">b</a></strong><a href=\"https://x\"> c</a></p>\n" },
        { "![a](`b)c`", "<p><em>a</em>c</p>\n" },
        { "`x![a](y`)", "<p><code>x<em>a</em></code></p>\n" },
        { "~~a `b~~ c`", "<p><del>a <code>b</code></del><code> c</code></p>\n" },
    };
    return cases;
}
