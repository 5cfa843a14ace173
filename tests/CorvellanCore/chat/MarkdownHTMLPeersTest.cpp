// The Markdown pages read by independent programs: every page of the rule table, of the Markdown
// files on the machine and of the fuzz seeds parses in html5lib's strict mode and holds only the
// converter's own elements and http(s) links; documents written in the part of Markdown that
// cmark-gfm reads alike give its block structure.
#include "chat/MarkdownHTML.h"

#include "MarkdownCases.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <random>

#include <gtest/gtest.h>

namespace {

// Parses every *.html file of the folder strictly; prints one line per file that fails.
const char* const strictCheck = R"py(
import html5lib, os, sys
allowed = {"html", "head", "body", "meta", "style", "p", "br", "h1", "h2", "h3", "h4", "h5", "h6", "hr", "blockquote",
           "ul", "ol", "li", "table", "tbody", "tr", "th", "td", "pre", "code", "em", "strong", "del", "a"}
attributes = {"meta": {"charset", "http-equiv", "content"}, "a": {"href"}}
folder = sys.argv[1]
checked = 0
for name in sorted(os.listdir(folder)):
    if not name.endswith(".html"):
        continue
    checked += 1
    data = open(os.path.join(folder, name), encoding="utf-8", errors="surrogatepass").read()
    try:
        tree = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False).parse(data)
    except Exception as e:
        print("%s: not strict HTML: %s" % (name, e))
        continue
    for el in tree.iter():
        if el.tag not in allowed:
            print("%s: element %s" % (name, el.tag))
        for key, value in el.attrib.items():
            if key not in attributes.get(el.tag, set()):
                print("%s: attribute %s on %s" % (name, key, el.tag))
            if el.tag == "a" and not (value.startswith("http://") or value.startswith("https://")):
                print("%s: link to %s" % (name, value))
print("checked", checked)
)py";

// The block skeleton of ours and of cmark-gfm for every *.md of the folder (ours beside it as
// .html): the top-level blocks with their texts, list items and table cells.
const char* const skeletonCheck = R"py(
import html5lib, os, subprocess, sys
folder = sys.argv[1]
def text(el):
    return "".join(el.itertext())
def skeleton(html):
    body = html5lib.parse(html, namespaceHTMLElements=False).find("body")
    out = []
    for el in body:
        if el.tag in ("ul", "ol"):
            out.append((el.tag, [text(li).strip() for li in el.findall("li")]))
        elif el.tag == "table":
            out.append(("table", [[text(c).strip() for c in tr if c.tag in ("th", "td")] for tr in el.iter("tr")]))
        elif el.tag == "pre":
            out.append(("pre", text(el).rstrip("\n")))
        else:
            out.append((el.tag, text(el).strip()))
    return out
compared = 0
for name in sorted(os.listdir(folder)):
    if not name.endswith(".md"):
        continue
    compared += 1
    md = os.path.join(folder, name)
    theirs = subprocess.run(["cmark-gfm", "-e", "table", "-e", "strikethrough", md], capture_output=True, check=True).stdout.decode()
    ours = open(md[:-3] + ".html", encoding="utf-8").read()
    if skeleton(ours) != skeleton(theirs):
        print("%s differs:\n  ours   %r\n  theirs %r" % (name, skeleton(ours), skeleton(theirs)))
print("compared", compared)
)py";

// The return type is void because ASSERT_TRUE returns from the function it stands in. A failed
// write marks the test as failed but ends only this helper, so the caller goes on with the next
// page.
void write(const QString& path, const QString& text) { ASSERT_TRUE(TestEnvironment::writeFile(path, text.toUtf8())); }

// A document of the blocks both converters define alike, each block after a blank line (two
// lists are never neighbours: CommonMark joins them into one loose list).
QString generatedDocument(std::mt19937& random)
{
    // The words hold letters only, so no phrase can be read by accident as a list marker, a table
    // row, emphasis or a link.
    static const QStringList words { "Rechnung", "alpha", "beta", "Miete", "gamma", "delta", "Frist", "Vertrag", "omega", "zeta" };
    // Both ends are included. The standard fixes the numbers mt19937 yields but not how
    // uniform_int_distribution maps them, so one seed gives the same documents only with the same
    // standard library.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // One to four words, repeats allowed and never none, so headings, list items and table cells
    // always have a text to compare.
    const auto phrase = [&] {
        QStringList out;
        for (int n = pick(1, 4); n > 0; --n)
            out << words[pick(0, int(words.size()) - 1)];
        return out.join(u' ');
    };
    QStringList blocks;
    // -1 is no kind, so the first block may be a list.
    int previous = -1;
    for (int b = pick(1, 6); b > 0; --b) {
        int kind = pick(0, 4);
        // Draws again until the kind is no list: after a list, draws of 1, 1 and 3 give a table.
        // Other kinds may follow themselves, since the blank line between blocks keeps them apart.
        while (kind == 1 && previous == 1)
            kind = pick(0, 4);
        previous = kind;
        switch (kind) {
        case 0:
            // One to six signs, as seven would make a paragraph: a 3 with the phrase "alpha beta"
            // gives "### alpha beta".
            blocks << QString(pick(1, 6), u'#') + u' ' + phrase();
            break;
        case 1: {
            // The items are joined by a single newline and so form one tight list; a blank line
            // between two of them would make it loose.
            QStringList items;
            for (int n = pick(1, 4); n > 0; --n)
                items << QStringLiteral("- ") + phrase();
            blocks << items.join(u'\n');
            break;
        }
        case 2: {
            // The language after the fence is there half the time. The skeleton reads only the
            // text of a pre element, so how a converter marks the language is not compared.
            QStringList lines { QStringLiteral("```") + (pick(0, 1) ? QStringLiteral("json") : QString()) };
            // The fence itself is not indented, so the zero to four leading spaces belong to the
            // code and must survive; the skeleton strips only newlines at the end. Left unescaped,
            // " <a & b>" would parse as a tag and drop out of the text.
            for (int n = pick(1, 3); n > 0; --n)
                lines << QString(pick(0, 4), u' ') + phrase() + (pick(0, 1) ? QStringLiteral(" <a & b>") : QString());
            lines << QStringLiteral("```");
            blocks << lines.join(u'\n');
            break;
        }
        case 3: {
            // Drawn once for the whole table: the header and the dashes below it need the same
            // number of cells to count as a table in GFM.
            const int columns = pick(1, 4);
            // The cell function is called anew for each column, so phrase gives different texts
            // within a row; two columns may give "| alpha | Miete beta |".
            const auto row = [&](const std::function<QString()>& cell) {
                QStringList cells;
                for (int c = 0; c < columns; ++c)
                    cells << cell();
                return QStringLiteral("| ") + cells.join(QStringLiteral(" | ")) + QStringLiteral(" |");
            };
            QStringList lines { row(phrase), row([] { return QStringLiteral("---"); }) };
            // No body rows is a valid draw and leaves a table of its header alone.
            for (int n = pick(0, 3); n > 0; --n)
                lines << row(phrase);
            blocks << lines.join(u'\n');
            break;
        }
        default:
            blocks << phrase();
        }
    }
    return blocks.join(QStringLiteral("\n\n")) + u'\n';
}

} // namespace

TEST(MarkdownHTML, PagesParseStrictlyAndHoldOnlyTheirOwnElementsAndWebLinks)
{
    QM_REQUIRE_PYTHON_MODULE("html5lib");
    QTemporaryDir folder;
    int count = 0;
    // The number is raised before it is used, so the first page is 0001.html, and count ends as
    // the number of pages written, which the script has to report.
    const auto add = [&](const QString& markdown) { write(folder.filePath(QStringLiteral("%1.html").arg(++count, 4, 10, QLatin1Char('0'))), MarkdownHTML::page(markdown)); };
    for (const auto& [markdown, html] : markdownCases())
        add(QString::fromUtf8(markdown));
    // Markdown files of the machine's packages and of this tree, and the fuzz seeds.
    QStringList files;
    // Only files named exactly README.md are taken here, at any depth. If the folder does not
    // exist, the iterator yields nothing and the loop is passed over.
    for (QDirIterator it(QStringLiteral("/usr/share/doc"), { QStringLiteral("README.md") }, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    const QDir source(TestEnvironment::sourceDir());
    files << source.filePath(QStringLiteral("README.md")) << source.filePath(QStringLiteral("fuzz/corpus/README.md"));
    // No name filter and no subfolders: each file directly in the seed folder is read as Markdown,
    // whatever its ending.
    for (QDirIterator it(source.filePath(QStringLiteral("fuzz/corpus/markdown_html")), QDir::Files); it.hasNext();)
        files << it.next();
    // Bytes that are not valid UTF-8 become replacement characters in fromUtf8, so binary seeds
    // give a page too. These pages come after those of the table: with 60 cases, 0061.html is the
    // first entry of files.
    for (const QString& file : files)
        add(QString::fromUtf8(TestEnvironment::readFile(file)));
    // The two README files of the tree are always added, so the doc folder and the seeds must
    // bring at least two more: with 60 cases, count has to be 64 or higher.
    ASSERT_GT(count, int(markdownCases().size()) + 3);

    const auto result = TestEnvironment::runPython(QString::fromLatin1(strictCheck), { folder.path() });
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    // The whole output is compared, so one printed complaint fails the test, and so does a page
    // the script did not see.
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), QStringLiteral("checked %1\n").arg(count)) << result.standardOutput.constData() << "inputs: " << files.join(u' ').toStdString();
}

TEST(MarkdownHTML, DocumentsBothConvertersReadAlikeGiveCmarkGfmsBlocks)
{
    QM_REQUIRE_PROGRAM("cmark-gfm");
    QM_REQUIRE_PYTHON_MODULE("html5lib");
    QTemporaryDir folder;
    // The fixed seed makes a difference found in one run show up again in the next.
    std::mt19937 random(20240301);
    const int documents = 300;
    for (int i = 0; i < documents; ++i) {
        const QString markdown = generatedDocument(random);
        const QString base = folder.filePath(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
        write(base + QStringLiteral(".md"), markdown);
        // The page must lie beside its source under the same base name, because the script finds
        // it by replacing the last three characters, ".md", with ".html".
        write(base + QStringLiteral(".html"), MarkdownHTML::page(markdown));
    }
    const auto result = TestEnvironment::runPython(QString::fromLatin1(skeletonCheck), { folder.path() }, {}, 120000);
    // A cmark-gfm that exits with an error raises in the script (check=True), which then ends
    // before it prints its count.
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    EXPECT_EQ(QString::fromUtf8(result.standardOutput), QStringLiteral("compared %1\n").arg(documents)) << result.standardOutput.constData();
}
