#include "reminders/SmartQueryParser.h"

#include <QLocale>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// A tree as the tables write it: case(children) for the operators, a term as its text, a phrase
// in quotation marks, a tag as tag(name); "nothing" for no tree.
QString describe(const std::optional<SmartQueryNode>& node)
{
    if (!node)
        return QStringLiteral("nothing");
    const auto list = [&](const char* name) {
        QStringList parts;
        for (const SmartQueryNode& child : node->children)
            parts << describe(child);
        return QString::fromLatin1(name) + u'(' + parts.join(QStringLiteral(", ")) + u')';
    };
    switch (node->kind) {
    case SmartQueryNode::Kind::term:
        return node->text;
    case SmartQueryNode::Kind::phrase:
        return u'"' + node->text + u'"';
    case SmartQueryNode::Kind::tag:
        return QStringLiteral("tag(") + node->text + u')';
    case SmartQueryNode::Kind::andNode:
        return list("and");
    case SmartQueryNode::Kind::orNode:
        return list("or");
    case SmartQueryNode::Kind::notNode:
        return list("not");
    }
    return QString();
}

struct Row {
    const char* query;
    const char* tree;
};

void expectTrees(std::initializer_list<Row> rows)
{
    for (const Row& row : rows)
        EXPECT_EQ(describe(SmartQueryParser::parse(QString::fromUtf8(row.query))), QString::fromUtf8(row.tree)) << row.query;
}

} // namespace

TEST(SmartQueryParser, TheLanguagesTable)
{
    expectTrees({
        { "a b c", "and(a, b, c)" },
        { "a AND b", "and(a, b)" },
        { "a && b", "and(a, b)" },
        { "a & b", "and(a, b)" },
        { "a und b", "and(a, b)" },
        { "a b", "and(a, b)" },
        { "a OR b OR c", "or(a, b, c)" },
        { "(a OR b) OR c", "or(a, b, c)" },
        { "a OR (b OR c)", "or(a, or(b, c))" },
        { "a OR b c", "or(a, and(b, c))" },
        { "(a b) c", "and(and(a, b), c)" },
        { "a -b", "and(a, not(b))" },
        { "a !b", "and(a, not(b))" },
        { "a - b", "and(a, not(b))" },
        { "a NOT b", "and(a, not(b))" },
        { "a nicht b", "and(a, not(b))" },
        { "e-mail", "e-mail" },
        { "--a", "not(not(a))" },
        { "tag:x", "tag(x)" },
        { "TAG:x", "tag(x)" },
        { "#x", "tag(x)" },
        { "OR a", "nothing" },
        { "a OR", "a" },
        { "a OR OR b", "a" },
        { "a ) b", "a" },
        { "(a", "a" },
        { "a () b", "a" },
        { ") a", "nothing" },
        { "() a", "nothing" },
        { "NOT", "nothing" },
        { "a NOT", "a" },
        { "a NOT OR b", "a" },
    });
}

TEST(SmartQueryParser, WordsPhrasesAndTags)
{
    expectTrees({
        { "+a*", "a" },
        { "+", "nothing" },
        { "*", "nothing" },
        { "+*", "nothing" },
        { "**", "*" },
        { "+AND", "AND" },                      // the operator test sees the plus sign
        { "\"OR\" a", "and(\"OR\", a)" },       // a quoted operator is a phrase
        { "\u201Ebad  debts\u201C", "\"bad  debts\"" },
        { "\u201Cunclosed (phrase | - OR", "\"unclosed (phrase | - OR\"" },
        { "a \" \t \" b", "and(a, b)" },        // a phrase of blanks is no token
        { "\"\n keeps line breaks\n\"", "\"\n keeps line breaks\n\"" },
        { "tag:", "tag:" },
        { "#", "#" },
        { "tag:\"x y\"", "and(tag:, \"x y\")" },
        { "a\"b c\"d", "and(a, \"b c\", d)" },
        { "Tag:Steuer #Bank-Konto", "and(tag(Steuer), tag(Bank-Konto))" },
        { "ODER a", "nothing" },
        { "a|||b&&&c", "or(a, and(b, c))" },
        { "x\u00A0y\u3000z\r\nw", "and(x, y, z, w)" },   // no-break, ideographic and line-break white space
        { "(\u0301a", "(\u0301a" },             // a parenthesis with a combining mark is no parenthesis
        // An Arabic number sign joins the character after it; a blank, a parenthesis or a quote
        // there still ends the word and keeps its meaning.
        { "x\u0600 y", "and(x\u0600, y)" },
        { "\u0603 \u0661\u0662", "and(\u0603, \u0661\u0662)" },
        { "\u0601\u00A0a\u0602\u3000b", "and(\u0601, a\u0602, b)" },
        { "a \u0605(b | c)", "and(a, \u0605, or(b, c))" },
        { "\u0604\"x y\"", "and(\u0604, \"x y\")" },
        { "#Steuer\u0600 a", "and(tag(Steuer\u0600), a)" },
        { "\u0600\u0661\u0662 \u0600", "and(\u0600\u0661\u0662, \u0600)" },   // before its number it stays in the word
        { "stra\u00DFe und STRASSE", "and(stra\u00DFe, STRASSE)" },
        { "a n\u0131cht b", "and(a, not(b))" },   // a dotless i upper-cases to I
        { "", "nothing" },
        { " \t\n", "nothing" },
    });
    // Texts compare by canonical equivalence, case-sensitively.
    EXPECT_EQ(SmartQueryParser::parse(QStringLiteral("Cafe\u0301")), SmartQueryNode::term(QStringLiteral("Caf\u00E9")));
    EXPECT_FALSE(SmartQueryParser::parse(QStringLiteral("cafe")) == SmartQueryNode::term(QStringLiteral("Cafe")));
}

TEST(SmartQueryParser, RequiredTagsAndPositiveLeaves)
{
    const auto names = [](const char* q) { return SmartQueryParser::parse(QString::fromUtf8(q))->requiredTagNames(); };
    EXPECT_EQ(names("tag:x tag:y (tag:z OR w) -tag:v"), QStringList({ "x", "y" }));
    EXPECT_EQ(names("tag:x OR tag:y"), QStringList());
    EXPECT_EQ(names("tag:x"), QStringList({ "x" }));
    EXPECT_EQ(names("tag:x a tag:x"), QStringList({ "x", "x" }));
    QStringList leaves;
    for (const SmartQueryNode& leaf : SmartQueryParser::parse(QStringLiteral("a -b (c OR -d) \"e f\" #g"))->positiveLeaves())
        leaves << describe(leaf);
    EXPECT_EQ(leaves, QStringList({ "a", "c", "\"e f\"", "tag(g)" }));

    const QLocale previous;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const QList<KBTag> tags { { "1", "Steuer", {} }, { "2", "steuer", {} }, { "3", "Kl\u00E4rung", {} }, { "4", "Bank", {} } };
    const auto ids = [&](const char* q) { return SmartFolderTags::requiredTagIds(QString::fromUtf8(q), tags); };
    EXPECT_EQ(ids("tag:STEUER"), QStringList({ "1" }));           // letter case ignored, the first of two namesakes
    EXPECT_EQ(ids("tag:x tag:bank #Bank"), QStringList({ "4", "4" }));
    EXPECT_EQ(ids("#Klarung"), QStringList());                     // accents count
    EXPECT_EQ(ids("#KL\u00C4RUNG OR #Bank"), QStringList());        // nothing below an or is required
    EXPECT_EQ(ids(""), QStringList());
    QLocale::setDefault(previous);
}

// Nesting beyond 100 groups or negations gives no tree and says why, instead of running out of
// stack; unbalanced input otherwise reads as before.
TEST(SmartQueryParser, DeepNestingIsRefusedAndHugeInputsParse)
{
    const auto nested = [](int depth, const QString& open, const QString& close) {
        return open.repeated(depth) + QStringLiteral("a") + close.repeated(depth);
    };
    EXPECT_EQ(describe(SmartQueryParser::parse(nested(100, "(", ")"))), QStringLiteral("a"));
    EXPECT_EQ(SmartQueryParser::read(nested(101, "(", ")")).problem, SmartQueryParser::Problem::tooDeep);
    EXPECT_EQ(SmartQueryParser::read(nested(100, "-", "")).tree->kind, SmartQueryNode::Kind::notNode);
    EXPECT_EQ(SmartQueryParser::read(nested(50, "-(", ")")).problem, std::nullopt);
    EXPECT_EQ(SmartQueryParser::read(nested(51, "-(", ")")).problem, SmartQueryParser::Problem::tooDeep);
    for (const QString& huge : { QStringLiteral("(").repeated(100000), QStringLiteral("-").repeated(100000),
                                 QStringLiteral("!(").repeated(50000) + QStringLiteral("x") }) {
        const SmartQueryParser::Result r = SmartQueryParser::read(huge);
        EXPECT_EQ(r.tree, std::nullopt);
        EXPECT_EQ(r.problem, SmartQueryParser::Problem::tooDeep);
    }
    EXPECT_EQ(SmartQueryParser::message(SmartQueryParser::Problem::tooDeep), QStringLiteral("The query is nested too deeply."));
    const SmartQueryParser::Result unbalanced = SmartQueryParser::read(QStringLiteral(")))((("));
    EXPECT_EQ(unbalanced.tree, std::nullopt);
    EXPECT_EQ(unbalanced.problem, std::nullopt);
    // A long flat query is no deep one.
    const auto flat = SmartQueryParser::parse(QStringLiteral("a OR ").repeated(40000) + QStringLiteral("b"));
    ASSERT_TRUE(flat.has_value());
    EXPECT_EQ(flat->children.size(), 40001);

    // A megabyte of operators, quotes, white space and letters in random order.
    const QString alphabet = QStringLiteral("()()&|-!\"\u201E\u201C #+*:taANDORx \u0301\n");
    QRandomGenerator random(20250611);
    QString noise;
    noise.reserve(1 << 20);
    while (noise.size() < (1 << 20))
        noise += alphabet[random.bounded(alphabet.size())];
    const SmartQueryParser::Result r = SmartQueryParser::read(noise);
    if (r.tree) {
        // Every leaf the tree holds has text, and every and / or at least two operands.
        std::function<void(const SmartQueryNode&)> check = [&](const SmartQueryNode& n) {
            if (n.kind == SmartQueryNode::Kind::andNode || n.kind == SmartQueryNode::Kind::orNode)
                ASSERT_GE(n.children.size(), 2);
            else if (n.kind == SmartQueryNode::Kind::notNode)
                ASSERT_EQ(n.children.size(), 1);
            else
                ASSERT_FALSE(n.text.isEmpty());
            for (const SmartQueryNode& c : n.children)
                check(c);
        };
        check(*r.tree);
    }
}
