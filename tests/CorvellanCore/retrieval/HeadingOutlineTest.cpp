/*
 * Checks how TextChunker recognises headings and cuts a text into sections, from single lines up
 * to whole documents. Line tests call the recogniser directly with a flag for legal context, while
 * document tests go through one helper that runs the cutter and another that reduces its sections
 * to their paths. The cutter answers with an optional, which is empty when a text has too few
 * headings: two are not enough in these tests, three are. Expected titles, paths and offsets are
 * written out by hand, so a change to a limit, a separator or a nesting rule shows up here.
 */
#include "retrieval/TextChunker.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using TextChunker::Heading;
using TextChunker::Section;

namespace {

QString u8(const char* text) { return QString::fromUtf8(text); }

// Empty when the text does not yield enough headings for an outline, so a caller has to tell that
// apart from a list of sections.
std::optional<QList<Section>> outline(const QString& text) { return TextChunker::sections(TextChunker::Characters(text)); }

QStringList paths(const QList<Section>& sections)
{
    // A preamble has no heading and shows up as an empty string, which keeps positions in this
    // list equal to positions in the section list.
    QStringList out;
    for (const Section& s : sections)
        out.append(s.path);
    return out;
}

} // namespace

// The hash count or the number of decimal parts sets the level, so "1.2.3 Terms" gives 3, but
// hashes win over a number behind them: "## 2.1 Scope" is level 2 and keeps "2.1" in its title.
// Seven hashes, a closing full stop, colon or semicolon, or a capital line as short as "ABC" make
// a line body text. In statute headings runs of spaces shrink to one and a dash between number and
// title is dropped.
TEST(HeadingOutline, RecognisesHeadingLinesOfManyStyles)
{
    // An empty expected value means the line is body text. The last member of the expected heading
    // is true just for the statute and contract rows, subsections included.
    struct Case {
        const char* line;
        bool legalContext;
        std::optional<Heading> expected;
    } cases[] = {
        // Markdown, decimal, Roman and capital-letter headings.
        { "## 2.1 Scope", false, Heading { 2, u8("2.1 Scope"), false } },
        { "# Einleitung", false, Heading { 1, u8("Einleitung"), false } },
        { "   ###   Spaced   ", false, Heading { 3, u8("Spaced"), false } },
        { "####### seven", false, std::nullopt },
        { "1. Introduction", false, Heading { 1, u8("1. Introduction"), false } },
        { "1.2 Scope", false, Heading { 2, u8("1.2 Scope"), false } },
        { "1.2.3 Terms", false, Heading { 3, u8("1.2.3 Terms"), false } },
        { "1.2 Scope.", false, std::nullopt },
        { "1.2 Scope:", false, std::nullopt },
        { "IV. Haftung", false, Heading { 1, u8("IV. Haftung"), false } },
        { "IV. haftung", false, std::nullopt },
        { "TERMS AND CONDITIONS", false, Heading { 1, u8("TERMS AND CONDITIONS"), false } },
        { "ÜBERSICHT", false, Heading { 1, u8("ÜBERSICHT"), false } },
        { "RATE 50%", false, std::nullopt },
        { "ABC", false, std::nullopt },
        { "TERMS AND CONDITIONS;", false, std::nullopt },
        // Statutes and contracts.
        { "§ 5a Kündigung", false, Heading { 1, u8("§ 5a Kündigung"), true } },
        { "§    5a   Kündigung", false, Heading { 1, u8("§ 5a Kündigung"), true } },
        { "§ 5abc Kündigung", false, std::nullopt },
        { "Art. 3 Gleichheit", false, Heading { 1, u8("Art. 3 Gleichheit"), true } },
        { "Artikel 12", false, Heading { 1, u8("Artikel 12"), true } },
        { "Article 12 – Term", false, Heading { 1, u8("Article 12 Term"), true } },
        { "ARTICLE IV", false, Heading { 1, u8("ARTICLE IV"), true } },
        { "Articles of association", false, std::nullopt },
        { "Sección 4: Pagos", false, Heading { 1, u8("Sección 4 Pagos"), true } },
        { "Chapitre II (suite)", false, Heading { 1, u8("Chapitre II (suite)"), true } },
        { "第十二条 合同的解除", false, Heading { 1, u8("第十二条 合同的解除"), true } },
        { "第3章", false, Heading { 1, u8("第3章"), true } },
        { "제5조(목적)", false, Heading { 1, u8("제5조 (목적)"), true } },
        { "المادة الأولى: التعريفات", false, Heading { 1, u8("المادة الأولى : التعريفات"), true } },
        { "المادة 5", false, Heading { 1, u8("المادة 5"), true } },
        { "มาตรา 12 คำนิยาม", false, Heading { 1, u8("มาตรา 12 คำนิยาม"), true } },
        { "धारा 4 - परिभाषाएँ", false, Heading { 1, u8("धारा 4 परिभाषाएँ"), true } },
        // Subsections count only inside a legal text.
        { "(2) Der Vertrag endet.", false, std::nullopt },
        { "(2) Der Vertrag endet.", true, Heading { 2, u8("(2)"), true } },
        { "Abs. 3 gilt entsprechend", true, Heading { 2, u8("Abs. 3"), true } },
        // Short lines of scripts without letter case are body text, not capital-letter headings.
        { "यह एक साधारण वाक्य है", false, std::nullopt },
        { "这是一个普通的句子", false, std::nullopt },
        { "هذه جملة عادية", false, std::nullopt },
        { "นี่คือประโยคธรรมดา", false, std::nullopt },
        { "   ", false, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextChunker::heading(u8(c.line), c.legalContext), c.expected) << c.line;

    // A long sentence after "Section 3" is running text; after a dash it stays a heading.
    const QString sentence = u8("Section 3 ") + QString(u8("the parties agree to everything written in this clause ")).repeated(2);
    // Guards the test's own input: 10 characters plus twice 55 make 120, so the sentence really is
    // too long to pass as a title.
    ASSERT_GT(sentence.size(), 80);
    EXPECT_EQ(TextChunker::heading(sentence, false), std::nullopt);
    // mid(10) removes "Section 3 " so that the dash can stand between the number and the same long
    // sentence. The title then holds the label alone, without the sentence.
    EXPECT_EQ(TextChunker::heading(u8("Section 3 – ") + sentence.mid(10), false)->title, u8("Section 3"));
    // A capital line longer than 80 characters is not a heading.
    EXPECT_EQ(TextChunker::heading(QString(90, QLatin1Char('A')), false), std::nullopt);
}

TEST(HeadingOutline, ClipsTitlesAndPaths)
{
    const QString longTitle = QString(u8("Wort ")).repeated(30);   // 150 characters
    // The cut falls after 100 characters, here right behind a space. That space is trimmed before
    // the ellipsis is added, so the result has 99 + 1 = 100 characters.
    EXPECT_EQ(TextChunker::clipped(longTitle), QString(u8("Wort ")).repeated(20).trimmed() + u8("…"));
    EXPECT_EQ(TextChunker::clipped(u8("\t kurz \t")), u8("kurz"));

    QList<Heading> stack { { 1, u8("A"), false }, { 2, u8("B"), false }, { 3, u8("C"), false }, { 4, u8("D"), false } };
    // Just the innermost three headings make up a path; the outermost, "A", falls away.
    EXPECT_EQ(TextChunker::path(stack), u8("B › C › D"));
    const QList<Heading> wide { { 1, QString(50, QLatin1Char('x')), false }, { 2, QString(50, QLatin1Char('y')), false },
                                { 3, QString(50, QLatin1Char('z')), false } };
    // Three titles of 50 and two separators of 3 make 156 characters, more than a path may have.
    const QString clippedPath = TextChunker::path(wide);
    EXPECT_EQ(clippedPath.size(), 120);
    // Paths lose their beginning, unlike titles, which lose their end: the innermost heading says
    // most about a section. The ellipsis counts towards the 120.
    EXPECT_TRUE(clippedPath.startsWith(u8("…")));
    EXPECT_TRUE(clippedPath.endsWith(QString(50, QLatin1Char('z'))));
}

TEST(HeadingOutline, BuildsSectionsWithPathsAndPreamble)
{
    const QString text = u8("Vorwort ohne Überschrift\n"
                            "# A\n"
                            "text a\n"
                            "## B\n"
                            "### C\n"
                            "#### D\n"
                            "text d\n"
                            "## E\n"
                            "text e");
    const auto sections = outline(text);
    ASSERT_TRUE(sections);
    // "D" has three ancestors, so "A" drops out of its path. "E" is level 2 again and closes "B",
    // "C" and "D", which leaves "A" as its parent.
    EXPECT_EQ(paths(*sections), (QStringList { QString(), u8("A"), u8("A › B"), u8("A › B › C"), u8("B › C › D"), u8("A › E") }));
    // The preamble has level 0 and no titles. Its end, 25, counts UTF-16 units with the line feed:
    // 24 for the words, where "Ü" is one unit although it takes two bytes in UTF-8.
    EXPECT_EQ(sections->at(0), (Section { 0, QString(), QString(), 0, 25, false }));
    EXPECT_EQ(sections->at(5).parentPath, u8("A"));
    EXPECT_EQ(sections->at(5).level, 2);
    // Sections tile the text: each ends where the next begins, the last at the end.
    for (qsizetype i = 0; i + 1 < sections->size(); ++i)
        EXPECT_EQ(sections->at(i).end, sections->at(i + 1).start);
    // Together with the loop above this proves that no text is lost or doubled between sections.
    EXPECT_EQ(sections->last().end, text.size());

    // A text that starts with a heading has no preamble; two headings are no outline.
    EXPECT_EQ(outline(u8("# A\n# B\n# C"))->first().level, 1);
    EXPECT_FALSE(outline(u8("# A\ntext\n# B\ntext")));
}

TEST(HeadingOutline, NumberedListsAreNotHeadingsButTheirLastItemIs)
{
    // The blank line between items 2 and 3 does not end the list. Items 1 and 2 are each followed
    // by another item and count as list entries; item 3 is followed by text and becomes a heading.
    const QString text = u8("# Einkauf\n"
                            "1. Milk\n"
                            "2. Eggs\n"
                            "\n"
                            "3. Bread\n"
                            "Danach kommt Text.\n"
                            "# Ende\n");
    const auto sections = outline(text);
    ASSERT_TRUE(sections);
    // "3. Bread" is level 1 like "# Einkauf", so it replaces that heading in the path instead of
    // nesting below it.
    EXPECT_EQ(paths(*sections), (QStringList { u8("Einkauf"), u8("3. Bread"), u8("Ende") }));
    EXPECT_FALSE(sections->at(0).isNumbered);
    EXPECT_TRUE(sections->at(1).isNumbered);
    // Numbered headings of different levels, or with text between them, stay headings.
    EXPECT_EQ(outline(u8("1. Intro\ntext\n2. Scope\ntext\n2.1 Terms\ntext"))->size(), 3);
}

TEST(HeadingOutline, SubsectionsNeedALegalHeadingBefore)
{
    const QString legal = u8("§ 1 Zweck\n(1) Erster Satz.\n(2) Zweiter Satz.\n§ 2 Dauer\n");
    // A subsection's title is its marker alone; the sentence behind it stays body text. "§ 2" is
    // level 1 and closes "(2)".
    EXPECT_EQ(paths(*outline(legal)), (QStringList { u8("§ 1 Zweck"), u8("§ 1 Zweck › (1)"), u8("§ 1 Zweck › (2)"), u8("§ 2 Dauer") }));
    // Before the first legal heading "(1)" is ordinary text.
    const QString plain = u8("(1) Erster Satz.\n# A\n# B\n# C\n");
    // The "(1)" line lands in the preamble, hence the empty first path; the three Markdown
    // headings alone carry the outline.
    EXPECT_EQ(paths(*outline(plain)), (QStringList { QString(), u8("A"), u8("B"), u8("C") }));
}

TEST(HeadingOutline, TenThousandHeadingsAndAHugeLineStayBounded)
{
    QString text;
    // All headings share level 1, so each closes the one before and no path grows with the number
    // of headings.
    for (int i = 0; i < 10000; ++i)
        text += QStringLiteral("# Heading %1\nbody line %1\n").arg(i);
    const auto many = outline(text);
    ASSERT_TRUE(many);
    EXPECT_EQ(many->size(), 10000);
    EXPECT_EQ(many->last().path, u8("Heading 9999"));

    // A 5 MB line without line feeds, one starting like a heading and lone surrogates inside.
    QString huge = u8("# ") + QString(5 * 1024 * 1024, QLatin1Char('x'));
    // Both halves stand alone, far apart, so neither forms a valid character with its neighbour;
    // the cutter has to get past them.
    huge[1000] = QChar(0xD800);
    huge[2000] = QChar(0xDC00);
    // The whole text is one heading line, too few for an outline, yet the line itself is still
    // recognised below.
    EXPECT_FALSE(outline(huge));
    const auto h = TextChunker::heading(huge, false);
    ASSERT_TRUE(h);
    // 100 characters and the ellipsis: no space falls at the cut here, so nothing is trimmed.
    EXPECT_EQ(h->title.size(), 101);
}
