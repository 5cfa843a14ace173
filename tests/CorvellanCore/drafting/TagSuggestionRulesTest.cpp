#include "drafting/TagSuggestionRules.h"
#include "foundation/CoreJSON.h"
#include "foundation/Text.h"
#include "support/TestEnvironment.h"
#include "DraftTesting.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

TEST(TagSuggestionRules, NamesFromEveryShapeOfAnswer)
{
    struct Case {
        QString answer;
        int limit;
        QStringList names;
    };
    const QString forty(40, QLatin1Char('n'));
    const Case cases[] {
        { QStringLiteral("```json\n[\"Invoices\", \"Taxes 2024\"]\n```"), 10, { "Invoices", "Taxes 2024" } },
        { QStringLiteral("Here you go: {\"tags\": [\"Rent\", \"Flat\"], \"note\": \"x\"}"), 10, { "x", "Rent", "Flat" } },
        { QStringLiteral("{\"count\": 3}"), 10, {} },
        { QStringLiteral("[Rent, Flat]"), 10, { "Rent", "Flat" } },
        { QStringLiteral("Rent, rent, RENT, Miete"), 10, { "Rent", "Miete" } },
        { QStringLiteral("Caf\u00E9, cafe\u0301, Cafe"), 10, { "Caf\u00E9", "Cafe" } },
        { forty + QStringLiteral(", ") + forty + QStringLiteral("x, ok"), 10, { forty, "ok" } },
        { QStringLiteral("[\"a\\tb\", \"c`d\", \"e\\nf\", \"g\\r\\nh\", \"ok\"]"), 10, { "ok" } },
        { QStringLiteral("[\"\u201ESteuer\u201C\", \" 'Miete' \", \"\u00AB Strom \u00BB\", \"\\u00A0\\\"Gas\\\"\"]"), 10, { "Steuer", "Miete", "Strom" } },
        { QStringLiteral("[\"red, blue\", \"blue\"]"), 10, { "red", "blue" } },
        { QStringLiteral("a, b, c"), 2, { "a", "b" } },
        { QStringLiteral("a, b, c"), 0, { "a", "b", "c" } },
        { QStringLiteral("a, b, c"), -1, { "a", "b", "c" } },
        { QStringLiteral("\n  \nRent, Flat\nTaxes"), 10, { "Rent", "Flat" } },
        { QStringLiteral("{\"a\": []} then [\"Later\"]"), 10, { "Later" } },
        { QStringLiteral("{oops} {\"tag\": \"Valid\"}"), 10, { "Valid" } },
        { QStringLiteral("   "), 10, {} },
        { QString(), 10, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagSuggestionRules::names(c.answer, c.limit), c.names) << c.answer.toStdString();
}

TEST(TagSuggestionRules, FragmentsFencesAndBalancedEnds)
{
    using TagSuggestionRules::firstJSONFragment;
    EXPECT_EQ(firstJSONFragment(QStringLiteral("Result: {\"a\": \"}\"} end"), u'{'), QStringLiteral("{\"a\": \"}\"}"));
    EXPECT_EQ(firstJSONFragment(QStringLiteral("Result: {\"a\": 1"), u'{'), std::nullopt);
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{oops} {\"a\": 1}"), u'{'), QStringLiteral("{\"a\": 1}"));
    // The next try may start inside the fragment that failed.
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{x {\"a\": [1]} y}"), u'{'), QStringLiteral("{\"a\": [1]}"));
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{\"a\": [1]}"), u'['), QStringLiteral("[1]"));
    EXPECT_EQ(firstJSONFragment(QStringLiteral("```json\n{\"a\":\n```\n1}"), u'{'), QStringLiteral("{\"a\":\n1}"));
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{\"q\": \"\\\"}\"}"), u'{'), QStringLiteral("{\"q\": \"\\\"}\"}"));
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{\u0301\"a\": 1} {\"b\": 2}"), u'{'), QStringLiteral("{\"b\": 2}")) << "a brace with a mark is none";
    EXPECT_EQ(firstJSONFragment(QStringLiteral("```\n```"), u'{'), std::nullopt);
    EXPECT_EQ(firstJSONFragment(QString(), u'['), std::nullopt);

    using TagSuggestionRules::balancedEnd;
    EXPECT_EQ(balancedEnd(u"{\\}}", 0), 3) << "a backslash outside a string hides the next character";
    EXPECT_EQ(balancedEnd(u"[ ] ]", 0), 2);
    EXPECT_EQ(balancedEnd(u"x[[]{]}]", 1), 5) << "brackets of the other kind do not count";
    EXPECT_EQ(balancedEnd(u"[\"]\\\"]\"]", 0), 7);
    EXPECT_EQ(balancedEnd(u"{{}", 0), std::nullopt);
    EXPECT_EQ(balancedEnd(u"a{}", 0), std::nullopt);

    EXPECT_EQ(TagSuggestionRules::strippedCodeFences(QStringLiteral("```json\nA\r\nB\n  ``` \n```\n\u2028C")), QStringLiteral("A\n\nB\n\nC"));
    EXPECT_EQ(TagSuggestionRules::strippedCodeFences(QStringLiteral("a\r\nb")), QStringLiteral("a\n\nb"));
    EXPECT_EQ(TagSuggestionRules::kommaliste(QStringLiteral(" \t\n [ Rent,, Flat ] \nX")), QStringList({ "Rent", " Flat" }));
    EXPECT_EQ(TagSuggestionRules::kommaliste(QStringLiteral("\n\n")), QStringList());
    EXPECT_EQ(TagSuggestionRules::jsonStrings(QStringLiteral("{\"n\": 1} [2]")), std::nullopt);
    EXPECT_EQ(TagSuggestionRules::jsonStrings(QStringLiteral("[[\"a\"], {\"k\": [\"b\", 3, null, true]}]")), QStringList({ "a", "b" }));
    EXPECT_EQ(TagSuggestionRules::verboten().size(), 9);
}

// Every fragment start is tried: one walk per opening bracket must not cost the whole text each.
TEST(TagSuggestionRules, FragmentSearchAgreesWithTheWalkFromEveryBracket)
{
    // The walk from each bracket by balancedEnd, tried in order, against the all-at-once search.
    const QString texts[] {
        QStringLiteral("{\"a\": \"{\"} {\"b\": {\"c\": \"}\\\"\"}} {}"),
        QStringLiteral("\"{\" {\"x\":1} \\{ {\"y\":[{}]}"),
        QStringLiteral("{{{\"a\":1}"),
        QStringLiteral("{\"k\":\"\\\\\"}}{\"z\":2}"),
        QStringLiteral("[\"]\", [\"[\"], \"\\\"[\"] ] ["),
    };
    for (const QString& text : texts) {
        for (const QChar opening : { QChar(u'{'), QChar(u'[') }) {
            std::optional<QString> expected;
            for (qsizetype q = 0; q < text.size() && !expected; ++q) {
                if (text[q] != opening)
                    continue;
                if (const auto end = TagSuggestionRules::balancedEnd(text, q)) {
                    const QString candidate = text.mid(q, *end - q + 1);
                    if (CoreJSON::parse(candidate))
                        expected = candidate;
                }
            }
            EXPECT_EQ(TagSuggestionRules::firstJSONFragment(text, opening), expected) << text.toStdString() << " " << QString(opening).toStdString();
        }
    }
    // Thousands of unmatched openings before a valid object.
    const QString unmatched = QString(20000, QLatin1Char('{')) + QStringLiteral("{\"tag\": \"Last\"}");
    EXPECT_EQ(TagSuggestionRules::names(unmatched, 5), QStringList({ "Last" }));
}

// The texts of an object come in the order of its keys by code point, as Python's sorted()
// orders them; UTF-16 order would put U+FF21 after U+1D400.
TEST(TagSuggestionRules, StringsInKeyOrderAsPythonSortsThem)
{
    const QString json = QStringLiteral(
        "{\"\uFF21\": \"fullwidth\", \"\U0001D400\": [\"math\", {\"b\": \"inner b\", \"a\": \"inner a\"}], \"Z\": \"zed\", "
        "\"\u00E9\": 7, \"e\\u0301\": \"decomposed\", \"\U0001F600\": \"smile\", \"\": \"empty\"}");
    const auto value = CoreJSON::parse(json);
    ASSERT_TRUE(value.has_value());
    const QStringList ours = TagSuggestionRules::strings(*value);
    const auto py = TestEnvironment::runPython(QStringLiteral(
        "import json, sys\n"
        "def strings(v):\n"
        "    if isinstance(v, str): return [v]\n"
        "    if isinstance(v, list): return [s for e in v for s in strings(e)]\n"
        "    if isinstance(v, dict): return [s for k in sorted(v) for s in strings(v[k])]\n"
        "    return []\n"
        "sys.stdout.buffer.write(json.dumps(strings(json.loads(sys.stdin.buffer.read().decode('utf-8'))), ensure_ascii=False).encode('utf-8'))\n"),
        {}, json.toUtf8());
    ASSERT_TRUE(py.ok()) << py.standardError.constData();
    QStringList theirs;
    for (const QJsonValue& s : QJsonDocument::fromJson(py.standardOutput).array())
        theirs.append(s.toString());
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(ours, QStringList({ "empty", "zed", "decomposed", "fullwidth", "math", "inner a", "inner b", "smile" }));
}

TEST(TagSuggestionRules, NastyTextsHoldNoFragments)
{
    for (const QString& text : nastyTexts()) {
        EXPECT_EQ(TagSuggestionRules::firstJSONFragment(text, u'{'), std::nullopt) << text.size();
        EXPECT_EQ(TagSuggestionRules::firstJSONFragment(text, u'['), std::nullopt) << text.size();
        EXPECT_EQ(TagSuggestionRules::jsonStrings(TagSuggestionRules::strippedCodeFences(text)), std::nullopt) << text.size();
        const QStringList names = TagSuggestionRules::names(text, 3);
        EXPECT_LE(names.size(), 3);
        for (const QString& name : names)
            EXPECT_LE(Unicode::graphemeCount(name), TagSuggestionRules::maxLength);
    }
}

} // namespace
