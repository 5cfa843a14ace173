// Cutting a model's answer into text, table and code blocks.
#include "chat/Antwortblock.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Block = Antwortblock;

Block text(const char* t) { return { Block::Text { QString::fromUtf8(t) } }; }
Block table(const QStringList& head, const QList<QStringList>& rows) { return { Block::Tabelle { head, rows } }; }
// A tag of std::nullopt means that the fence had no tag, which is kept apart from an empty one.
Block code(std::optional<QString> tag, const char* content) { return { Block::Code { std::move(tag), QString::fromUtf8(content) } }; }

// Renders blocks for failure messages, e.g. "text[Lead] table[a|b / 1|2] text[Tail] ". A missing
// code tag prints as "-", so it can be told from an empty tag, which prints as "code()".
std::string describe(const QList<Block>& blocks)
{
    std::string out;
    for (const Block& b : blocks) {
        if (const auto* t = b.text())
            out += "text[" + t->text.toStdString() + "] ";
        else if (const auto* g = b.tabelle()) {
            out += "table[" + g->kopf.join(u'|').toStdString();
            for (const QStringList& r : g->zeilen)
                out += " / " + r.join(u'|').toStdString();
            out += "] ";
        } else if (const auto* c = b.code()) {
            out += "code(" + c->sprache.value_or(QStringLiteral("-")).toStdString() + ")[" + c->inhalt.toStdString() + "] ";
        }
    }
    return out;
}

} // namespace

// The expected blocks fix several whitespace rules. A closed fence loses the line break before its
// closing line, while an open one keeps its last line break. A fence line may be indented, and
// what follows the closing backticks is dropped. Tags are trimmed, and a fourth backtick becomes
// part of the tag.
TEST(Antwortblock, AnswersAreCutIntoTextTablesAndCode)
{
    struct Case {
        const char* answer;
        QList<Block> blocks;
    };
    // The table rows keep their own cell counts, neither padded nor cut to the header. If only one
    // row is left after the separators are dropped, it becomes text with its cells joined by two
    // spaces, so "a" and "b" give "a  b"; if that text is empty, no block appears.
    const QList<Case> cases {
        { "", {} },
        { "\n  \n\t\n", {} },
        { "One.\n\nTwo.", { text("One.\n\nTwo.") } },
        // Fences: an open fence takes the rest; one on the last line is empty code.
        { "Intro\n```python\nx = 1\n  y\n", { text("Intro"), code(QStringLiteral("python"), "x = 1\n  y\n") } },
        { "a\n```", { text("a"), code(std::nullopt, "") } },
        { "``` Swift \nlet a\n```", { code(QStringLiteral("Swift"), "let a") } },
        { "```\n\tcode\n   ```trailing ignored\nafter", { code(std::nullopt, "\tcode"), text("after") } },
        { "```json```\n{}\n```", { code(QStringLiteral("json```"), "{}") } },
        { "````\nx\n````", { code(QStringLiteral("`"), "x") } },
        { "~~~\nx\n~~~", { text("~~~\nx\n~~~") } },
        // Tables: any two adjacent pipe lines; separator lines anywhere are dropped.
        { "| a | b |\n|:--|---|\n| 1 | 2 |", { table({ "a", "b" }, { { "1", "2" } }) } },
        { "| a | b |\n| 1 | 2 |", { table({ "a", "b" }, { { "1", "2" } }) } },
        { "| a | b |\n|---|---|", { text("a  b") } },
        { "|||\n|---|---|", { text("  ") } },
        { "|---|\n|---|", {} },
        { "|:--|--:|\n| |\nafter", { text("after") } },
        { "before\n| lonely |\nafter", { text("before\n| lonely |\nafter") } },
        { "| a || c |\n| - |  | - |", { table({ "a", "", "c" }, { { "-", "", "-" } }) } },
        { "| a\\| b |\n| c | d |", { table({ "a\\", "b" }, { { "c", "d" } }) } },
        { "| h1 | h2 |\n| 1 | 2 | 3 |\n| x |", { table({ "h1", "h2" }, { { "1", "2", "3" }, { "x" } }) } },
        { "Lead\n| a | b |\n| 1 | 2 |\nTail", { text("Lead"), table({ "a", "b" }, { { "1", "2" } }), text("Tail") } },
        { "||\n||", { text("||\n||") } },
        // CR LF: an empty line after every line, so no two pipe lines are adjacent.
        { "a\r\nb\r\n| x |\r\n| y |", { text("a\n\nb\n\n| x |\n\n| y |") } },
        // A pipe with a combining mark on it is another character, not a pipe.
        { "| a |\u0301\n| b |", { text("| a |\u0301\n| b |") } },
    };
    for (const Case& c : cases) {
        const QList<Block> blocks = Block::zerlege(QString::fromUtf8(c.answer));
        // Compares whole lists, so a surplus or missing block fails as well; the message prints
        // both sides.
        EXPECT_EQ(blocks, c.blocks) << c.answer << "\n  got: " << describe(blocks) << "\n want: " << describe(c.blocks);
    }
}

// An id is a kind letter followed by a digest of the content, so different blocks can share one.
// Code that needs unique keys has to add something of its own, such as the position.
TEST(Antwortblock, IdsComeFromTheContentAndMayRepeat)
{
    const QString longText = QString(50, u'x') + QStringLiteral("e\u0301");
    EXPECT_EQ(text("Hello").id(), u"tHello");
    EXPECT_EQ(Block { Block::Text { longText } }.id(), QStringLiteral("t") + QString(40, u'x'));
    // The cut after 40 counts characters as a reader sees them: "e" with its accent is one, which
    // leaves room for 39 "y", although the text part of the id is 41 code units long.
    EXPECT_EQ(Block { Block::Text { QStringLiteral("e\u0301") + QString(45, u'y') } }.id(), QStringLiteral("te\u0301") + QString(39, u'y'));
    // For a table the header cells are joined without a separator and followed by the number of
    // rows: "a", "b" and two rows give "gab2".
    EXPECT_EQ(table({ "a", "b" }, { { "1" }, { "2" } }).id(), u"gab2");
    // Headers "a", "b" and the single header "ab" collide, and the cell contents play no part.
    EXPECT_EQ(table({ "a", "b" }, { { "9" }, { "9" } }).id(), table({ "ab" }, { { "1" }, { "2" } }).id());
    EXPECT_EQ(code(QStringLiteral("sh"), "ls -la").id(), u"csh6");
    // The trailing number is the content's length in visible characters: the accented "e" and the
    // emoji make 2, though they take four code units. Without a tag nothing stands between "c" and
    // the number.
    EXPECT_EQ(code(std::nullopt, "e\u0301\U0001F600").id(), u"c2");
}

// Any answer is cut, in time linear in its length: megabytes of one line, of fences, of table
// rows and of carriage returns, a NUL and lone surrogates.
TEST(Antwortblock, AnyTextIsCut)
{
    // One line, however many pipes it has, has no adjacent second pipe line and therefore stays
    // text.
    const QString pipes(10'000'000, u'|');
    EXPECT_EQ(Block::zerlege(pipes), QList<Block>({ Block { Block::Text { pipes } } }));

    // The fence lines pair up, odd ones opening and even ones closing, so a million lines give
    // half a million empty code blocks.
    const QList<Block> fences = Block::zerlege(QStringLiteral("```\n").repeated(1'000'000));
    ASSERT_EQ(fences.size(), 500'000);
    EXPECT_EQ(fences.back(), code(std::nullopt, ""));

    const QList<Block> rows = Block::zerlege(QStringLiteral("| a |\n").repeated(500'000));
    // These two checks are ASSERTs because front() on an empty list and a null table pointer must
    // not be used below.
    ASSERT_EQ(rows.size(), 1);
    ASSERT_NE(rows.front().tabelle(), nullptr);
    EXPECT_EQ(rows.front().tabelle()->kopf, QStringList({ "a" }));
    // The first of the 500,000 lines is the header, which leaves 499,999 rows.
    EXPECT_EQ(rows.front().tabelle()->zeilen.size(), 499'999);

    EXPECT_EQ(Block::zerlege(QString(1'000'000, u'\r')), QList<Block>());
    // Built from QChars because the text() helper could not carry it: its C string would end at
    // the first NUL, and a lone surrogate has no valid UTF-8 form.
    const QString odd = QString(3, QChar(0)) + QChar(0xD800) + QStringLiteral("x") + QChar(0xDC00);
    EXPECT_EQ(Block::zerlege(odd), QList<Block>({ Block { Block::Text { odd } } }));
}
