/*
 * Pins the text rules of the draft engine: spotting a question in an answer, recognising headings,
 * cutting text into sections, taking a first sentence, deriving a template from a document and
 * filling placeholders with facts. The rules build on each other: a template's structure shows the
 * headings and first sentences that the earlier tests check one by one. Tables hold the expected
 * results, and the last test sends the shared awkward texts through nearly all of these functions.
 */
#include "drafting/DraftEngine.h"
#include "foundation/Text.h"
#include "DraftTesting.h"

#include <gtest/gtest.h>

namespace {

// Stands for no result at all, which the tables keep apart from QString(), a result that is
// present but empty.
const std::optional<QString> none = std::nullopt;

TEST(DraftSections, AskbackQuestion)
{
    struct Case {
        QString answer;
        std::optional<QString> question;
    };
    // The marker is matched in any case and may have up to seven characters before it, which are
    // dropped. Quotes, backticks and blanks are then trimmed from both ends of the rest, so
    // „RUECKFRAGE:  `Which city?`“ gives Which city? without its marks. If nothing is left there
    // is no question. Line breaks inside the question stay.
    const Case cases[] {
        { QStringLiteral("RUECKFRAGE: Who is the recipient?"), QStringLiteral("Who is the recipient?") },
        { QStringLiteral("rueckfrage: Who is the recipient?"), QStringLiteral("Who is the recipient?") },
        { QStringLiteral("\"RUECKFRAGE: Who is the recipient?\""), QStringLiteral("Who is the recipient?") },
        { QStringLiteral("**RUECKFRAGE: Who is the recipient?"), QStringLiteral("Who is the recipient?") },
        { QStringLiteral("\n  „RUECKFRAGE:  `Which city?`“ \n"), QStringLiteral("Which city?") },
        // Only the listed characters are trimmed after the marker: the closing asterisks stay.
        { QStringLiteral("**RUECKFRAGE:** Who?"), QStringLiteral("** Who?") },
        { QStringLiteral("Note: RUECKFRAGE: Which date?"), QStringLiteral("Which date?") },      // 6 characters before
        { QStringLiteral("Frage:\tRUECKFRAGE: Which date?"), QStringLiteral("Which date?") },     // 7 characters before
        { QStringLiteral("Fragen: RUECKFRAGE: Which date?"), none },                              // 8 characters before
        { QStringLiteral("One more thing: RUECKFRAGE: Which date?"), none },
        { QStringLiteral("RUECKFRAGE:"), none },
        { QStringLiteral("RUECKFRAGE: \u201C\u201C"), none },
        { QStringLiteral("RUECKFRAGE: Line one\nline two"), QStringLiteral("Line one\nline two") },
        { QStringLiteral("RÜCKFRAGE: Who?"), none },
        { QStringLiteral("Dear Sir, thank you for your letter."), none },
        { QString(), none },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraftEngine::Askback::question(c.answer), c.question) << c.answer.toStdString();
}

TEST(DraftSections, HeadingText)
{
    struct Case {
        QString line;
        std::optional<QString> heading;
    };
    // Hash marks need no blank after them, but they do need text: "### " is no heading. The
    // double-asterisk form differs: "**   **" is a heading with an empty name, while "****" is
    // none. Further asterisk pairs inside the line, as in "**a** and **b**", make it body text.
    const Case cases[] {
        { QStringLiteral("#Title"), QStringLiteral("Title") },
        { QStringLiteral("###### Title"), QStringLiteral("Title") },
        { QStringLiteral("  ## \u00A0Spaced \t"), QStringLiteral("Spaced") },
        { QStringLiteral("#"), none },
        { QStringLiteral("### "), none },
        { QStringLiteral("**Terms**"), QStringLiteral("Terms") },
        { QStringLiteral("** Terms **"), QStringLiteral("Terms") },
        { QStringLiteral("**a** and **b**"), none },
        { QStringLiteral("****"), none },
        { QStringLiteral("**   **"), QString() },
        { QStringLiteral("*Terms*"), none },
        { QStringLiteral("Body text"), none },
        { QStringLiteral(" \t "), none },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraftEngine::headingText(c.line), c.heading) << c.line.toStdString();
}

// Holds the two parts of a section that can be predicted; the defaulted comparison is what lets
// whole lists of cuts be compared.
struct Cut {
    QString heading;
    QString text;
    bool operator==(const Cut&) const = default;
};

// Leaves out the ids, which are made anew for the sections and so cannot be written into a table.
// The other members are checked in the test below.
QList<Cut> cuts(const QString& markdown)
{
    QList<Cut> out;
    for (const KBDraftSection& s : DraftEngine::sections(markdown, QStringLiteral("D"), {}, DraftOrigin::erzeugt))
        out.append({ s.heading, s.text });
    return out;
}

TEST(DraftSections, SectionsAtHeadings)
{
    const QStringList sources { QStringLiteral("DOC1"), QStringLiteral("DOC2") };
    // Text before the first heading becomes a section with an empty heading, and a heading with no
    // text after it still gives a section. So this input yields three sections, not two.
    const QList<KBDraftSection> cut = DraftEngine::sections(QStringLiteral("Intro\n# A\ntext a\n## B\n"), QStringLiteral("D7"), sources,
                                                            DraftOrigin::vorlage);
    ASSERT_EQ(cut.size(), 3);
    const Cut expected[] { { QString(), QStringLiteral("Intro") }, { QStringLiteral("A"), QStringLiteral("text a") }, { QStringLiteral("B"), QString() } };
    for (qsizetype i = 0; i < cut.size(); ++i) {
        EXPECT_EQ((Cut { cut[i].heading, cut[i].text }), expected[i]);
        EXPECT_EQ(cut[i].order, i);
        EXPECT_EQ(cut[i].draftId, QStringLiteral("D7"));
        EXPECT_EQ(cut[i].sourceIds, sources);
        EXPECT_EQ(cut[i].origin, DraftOrigin::vorlage);
        EXPECT_EQ(cut[i].state, DraftSectionState::fertig);
        // A new section starts with its generated text equal to its current text.
        EXPECT_EQ(cut[i].lastGenerated, cut[i].text);
        // A UUID with hyphens but no braces has 36 characters; with braces it would have 38.
        EXPECT_EQ(cut[i].id.size(), 36);
        EXPECT_EQ(cut[i].id, cut[i].id.toUpper());
    }
    EXPECT_NE(cut[0].id, cut[1].id);

    struct Case {
        QString markdown;
        QList<Cut> sections;
    };
    // Blank input gives no sections. CR, LF and U+2028 each end a line, so the two CR LF pairs
    // between first and second become four line feeds, while blank lines at the edges of a body
    // are dropped. "**   **" between texts starts a new section with an empty heading, but alone
    // it comes back unchanged as the body of a single section. Bare hash lines are no headings and
    // stay in the body.
    const Case cases[] {
        { QString(), {} },
        { QStringLiteral(" \n\t\r\n"), {} },
        { QStringLiteral("**   **"), { { QString(), QStringLiteral("**   **") } } },
        { QStringLiteral("**\n \n**"), { { QString(), QStringLiteral("**\n \n**") } } },
        // A CR LF pair leaves an empty line between; the body keeps inner blank lines.
        { QStringLiteral("# One\r\nfirst\r\n\r\nsecond\r\n# Two\rlast"),
          { { QStringLiteral("One"), QStringLiteral("first\n\n\n\nsecond") }, { QStringLiteral("Two"), QStringLiteral("last") } } },
        { QStringLiteral("# A\n# B\n**C**\nc\u2028d"), { { QStringLiteral("A"), QString() }, { QStringLiteral("B"), QString() },
                                                          { QStringLiteral("C"), QStringLiteral("c\nd") } } },
        { QStringLiteral("text\n**   **\nmore"), { { QString(), QStringLiteral("text") }, { QString(), QStringLiteral("more") } } },
        { QStringLiteral("#\n# \nplain"), { { QString(), QStringLiteral("#\n# \nplain") } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(cuts(c.markdown), c.sections) << c.markdown.toStdString();
}

TEST(DraftSections, FirstSentenceAndTemplateStructure)
{
    // Builds 170 letters, 10 blanks, 19 letters and a full stop, 200 characters in all. A cut at
    // 180 falls right after the blanks, so trimming leaves 170 letters plus the ellipsis.
    const QString twoHundred = QString(199, QLatin1Char('w')).replace(170, 10, QStringLiteral("          ")) + QLatin1Char('.');
    struct Case {
        QString text;
        qsizetype maxLength;
        std::optional<QString> sentence;
    };
    // The first end mark or line break closes the sentence, so "Really?!" gives "Really?". Length
    // counts perceived characters, and the ellipsis comes on top: four accented letters and a full
    // stop are five, so a limit of 4 keeps the letters and adds the ellipsis. At exactly 180
    // nothing is cut. A full stop carrying an accent is a different character and ends nothing.
    const Case cases[] {
        { QStringLiteral("  Dear Sir. We write to you."), 180, QStringLiteral("Dear Sir.") },
        { QStringLiteral("Really?! Yes."), 180, QStringLiteral("Really?") },
        { QStringLiteral("First line\nsecond line."), 180, QStringLiteral("First line") },
        { QStringLiteral("No end at all"), 180, QStringLiteral("No end at all") },
        { twoHundred, 180, QString(170, QLatin1Char('w')) + QChar(0x2026) },   // cut, trailing blanks removed
        { QString(179, QLatin1Char('x')) + QLatin1Char('.'), 180, QString(179, QLatin1Char('x')) + QLatin1Char('.') },
        { QStringLiteral("e\u0301e\u0301e\u0301e\u0301."), 4, QStringLiteral("e\u0301e\u0301e\u0301e\u0301\u2026") },
        { QStringLiteral("Version 2.\u0301x is out. Next."), 180, QStringLiteral("Version 2.\u0301x is out.") },
        { QStringLiteral(" \n "), 180, none },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraftEngine::firstSentence(c.text, c.maxLength), c.sentence) << c.text.toStdString();

    // Headings come out at the second level whatever level they had, each followed by its first
    // sentence if it has a body. The preamble is not written.
    const QString document = QStringLiteral("Preamble\n# One\nFirst line. Second.\n# Two\n");
    EXPECT_EQ(DraftEngine::templateStructure(document, 20, 180), QStringLiteral("## One\nFirst line.\n## Two"));
    EXPECT_EQ(DraftEngine::templateStructure(document, 1, 180), QString()) << "the preamble uses up the one place";
    // The two places go to the preamble and to One, so Two is missing; the sentence is cut after
    // five characters.
    EXPECT_EQ(DraftEngine::templateStructure(document, 2, 5), QStringLiteral("## One\nFirst\u2026"));
    EXPECT_EQ(DraftEngine::templateStructure(QStringLiteral("No headings. At all."), 20, 180), QString());
}

TEST(DraftSections, TemplateFromDocument)
{
    const QString document = QStringLiteral("Dear {{Recipient}},\n## Offer\nWe offer {{Item}} for {{Price}}. Regards.\n## Terms\n{{recipient}} pays.");
    // Placeholders are collected from the whole document, not from the structure: Recipient comes
    // from the preamble, which the structure omits. The later {{recipient}} adds no second field
    // because case is ignored.
    const KBDocTemplate t = DraftEngine::templateFromDocument(document, QStringLiteral("Offer 2024.final.pdf"), QStringLiteral("P"), std::nullopt);
    // Only the last suffix is removed, so ".final" stays.
    EXPECT_EQ(t.name, QStringLiteral("Offer 2024.final"));
    EXPECT_EQ(t.projectId, QStringLiteral("P"));
    EXPECT_EQ(t.id.size(), 36);
    EXPECT_EQ(t.structure, QStringLiteral("## Offer\nWe offer {{Item}} for {{Price}}.\n## Terms\n{{recipient}} pays."));
    EXPECT_EQ(t.fieldNames(), QStringList({ "Recipient", "Item", "Price" }));
    for (const KBTemplateField& f : t.fields)
        EXPECT_EQ(f, KBTemplateField::named(f.name));
    EXPECT_TRUE(t.kind.isEmpty());
    EXPECT_EQ(t.tone, DraftTone::sachlich);
    EXPECT_FALSE(t.citeSources);
    EXPECT_TRUE(t.checklist.isEmpty());
    EXPECT_EQ(t.position, 0);
    // Holds reliably only if both times come from one clock reading; two readings could differ.
    EXPECT_EQ(t.createdAt, t.modifiedAt);

    struct Name {
        QString filename;
        std::optional<QString> given;
        QString name;
    };
    // A leading dot does not start a suffix, so .profile keeps its whole name. A given name is
    // used even if it is empty; the file name steps in only when none is given.
    const Name names[] {
        { QStringLiteral("letter.docx"), std::nullopt, QStringLiteral("letter") },
        { QStringLiteral("README"), std::nullopt, QStringLiteral("README") },
        { QStringLiteral(".profile"), std::nullopt, QStringLiteral(".profile") },
        { QStringLiteral("a.pdf"), QString(), QString() },
        { QStringLiteral("a.pdf"), QStringLiteral("Mine"), QStringLiteral("Mine") },
    };
    for (const Name& c : names)
        EXPECT_EQ(DraftEngine::templateFromDocument(QString(), c.filename, QStringLiteral("P"), c.given).name, c.name) << c.filename.toStdString();
}

// Every fact here has order 0, so the cases vary the sequence of filling through the position in
// the list alone.
KBDraftField fact(const QString& name, const QString& value, bool suggested = false)
{
    return KBDraftField { QStringLiteral("F"), QStringLiteral("D"), 0, name, value, KBFieldType::string, suggested, std::nullopt, std::nullopt };
}

TEST(DraftSections, FilledPlaceholders)
{
    struct Case {
        QString text;
        QList<KBDraftField> fields;
        QString filled;
    };
    // Suggested and blank facts leave their placeholder standing, and used values are trimmed. The
    // match takes the braces and the name with nothing between them, so {{ A }} stays even though
    // placeholders() would list it. Each fact makes one pass in turn: with B before A, the {{B}}
    // brought in by A arrives too late and remains. Folding changes lengths, as the six letters of
    // Straße become seven, so positions in folded text cannot be used on the original directly.
    const Case cases[] {
        { QStringLiteral("Dear {{Name}}"), { fact(QStringLiteral("name"), QStringLiteral(" Anna "))}, QStringLiteral("Dear Anna") },
        { QStringLiteral("Dear {{Name}}"), { fact(QStringLiteral("name"), QStringLiteral("Anna"), true) }, QStringLiteral("Dear {{Name}}") },
        { QStringLiteral("Dear {{Name}}"), { fact(QStringLiteral("name"), QStringLiteral(" \n")) }, QStringLiteral("Dear {{Name}}") },
        { QStringLiteral("{{A}}{{a}}{{ A }}"), { fact(QStringLiteral("A"), QStringLiteral("1")) }, QStringLiteral("11{{ A }}") },
        // One after the other: a value holding a later field's placeholder is filled too.
        { QStringLiteral("{{A}}"), { fact(QStringLiteral("A"), QStringLiteral("<{{B}}>")), fact(QStringLiteral("B"), QStringLiteral("2")) },
          QStringLiteral("<2>") },
        { QStringLiteral("{{B}} {{A}}"), { fact(QStringLiteral("B"), QStringLiteral("2")), fact(QStringLiteral("A"), QStringLiteral("{{B}}")) },
          QStringLiteral("2 {{B}}") },
        // Full case folding: ß matches SS, and the original's offsets are kept around the match.
        { QStringLiteral("An {{STRASSE}}, {{Straße}}."), { fact(QStringLiteral("straße"), QStringLiteral("Hauptweg 1")) },
          QStringLiteral("An Hauptweg 1, Hauptweg 1.") },
        { QStringLiteral("{{Ort}} {{Datum}}"), { fact(QStringLiteral("Datum"), QStringLiteral("1.3.")) }, QStringLiteral("{{Ort}} 1.3.") },
        { QStringLiteral("{{{{X}}}}"), { fact(QStringLiteral("X"), QStringLiteral("x")) }, QStringLiteral("{{x}}") },
        { QString(), { fact(QStringLiteral("X"), QStringLiteral("x")) }, QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraftEngine::filled(c.text, c.fields), c.filled) << c.text.toStdString();
}

TEST(DraftSections, NastyTextsGiveTheEmptyResults)
{
    const QList<KBDraftField> facts { fact(QStringLiteral("Name"), QStringLiteral("Anna")) };
    for (const QString& text : nastyTexts()) {
        // Worked out apart from the engine, this decides the expected result for each text: blank
        // ones give no section and no sentence, the others exactly one section and some sentence.
        const bool blank = Unicode::trimmed(text).isEmpty();
        EXPECT_EQ(DraftEngine::Askback::question(text), std::nullopt);
        EXPECT_EQ(DraftEngine::sections(text, QStringLiteral("D"), {}, DraftOrigin::erzeugt).size(), blank ? 0 : 1);
        EXPECT_EQ(DraftEngine::templateStructure(text, 20, 180), QString());
        EXPECT_EQ(DraftEngine::templateFromDocument(text, QStringLiteral("x.txt"), QStringLiteral("P"), std::nullopt).fields.size(), 0);
        // The one fact is filled and not suggested, so it could be used; the text stays unchanged
        // because it holds no matching placeholder.
        EXPECT_EQ(DraftEngine::filled(text, facts), text);
        const auto sentence = DraftEngine::firstSentence(text, 180);
        EXPECT_EQ(sentence.has_value(), !blank);
        if (sentence) {
            // The limit of 180 plus the ellipsis. Counting must be by grapheme, since a single one
            // can span thousands of code units, as the run of combining accents does.
            EXPECT_LE(Unicode::graphemeCount(*sentence), 181);
        }
    }
}

} // namespace
