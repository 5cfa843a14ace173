/*
 * Checks how tag names are drawn from a language model's free-form answer: code fences go first,
 * then readable JSON fragments are searched for strings, and a plain comma list is the fallback.
 * Tables of answers pin the results of the whole path and of its single steps. Two slow reference
 * searches, which try each opening bracket in turn, are compared with the real search on fixed,
 * deeply nested and seeded random answers. The order of strings inside objects is also checked
 * against a Python run, so that test needs a working interpreter.
 */
#include "drafting/TagSuggestionRules.h"
#include "foundation/CoreJSON.h"
#include "foundation/Text.h"
#include "support/TestEnvironment.h"
#include "DraftTesting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

TEST(TagSuggestionRules, NamesFromEveryShapeOfAnswer)
{
    struct Case {
        QString answer;
        // Caps the number of names; zero or a negative value means no cap, as the two cases of "a,
        // b, c" with 0 and -1 show.
        int limit;
        QStringList names;
    };
    // Exactly 40 characters, the longest name these cases accept. The same text with one "x" more
    // is 41 long and is expected to be dropped whole, not shortened to 40.
    const QString forty(40, QLatin1Char('n'));
    // Several results come from rules that are easy to miss. In the "tags"/"note" answer "x" comes
    // first because the keys are sorted. Repeated names keep their first spelling, and a composed
    // and a decomposed é count as the same name while a plain e does not. A name holding a tab, a
    // backtick or a line break is dropped rather than cleaned. Only the first line that is not
    // blank feeds the comma list, so "Taxes" is lost. A fragment without strings does not end the
    // search: "Later" is still found behind the empty array.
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
    // The closing brace inside the string must not end the fragment, or the text would be cut to
    // one that does not parse.
    EXPECT_EQ(firstJSONFragment(QStringLiteral("Result: {\"a\": \"}\"} end"), u'{'), QStringLiteral("{\"a\": \"}\"}"));
    EXPECT_EQ(firstJSONFragment(QStringLiteral("Result: {\"a\": 1"), u'{'), std::nullopt);
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{oops} {\"a\": 1}"), u'{'), QStringLiteral("{\"a\": 1}"));
    // The next try may start inside the fragment that failed.
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{x {\"a\": [1]} y}"), u'{'), QStringLiteral("{\"a\": [1]}"));
    // The search looks for one kind of bracket only, so asking for an array finds it inside an
    // object.
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{\"a\": [1]}"), u'['), QStringLiteral("[1]"));
    // Fence lines are removed before the search, even one in the middle of an object. That leaves
    // the two halves joined by a single line feed.
    EXPECT_EQ(firstJSONFragment(QStringLiteral("```json\n{\"a\":\n```\n1}"), u'{'), QStringLiteral("{\"a\":\n1}"));
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{\"q\": \"\\\"}\"}"), u'{'), QStringLiteral("{\"q\": \"\\\"}\"}"));
    EXPECT_EQ(firstJSONFragment(QStringLiteral("{\u0301\"a\": 1} {\"b\": 2}"), u'{'), QStringLiteral("{\"b\": 2}")) << "a brace with a mark is none";
    EXPECT_EQ(firstJSONFragment(QStringLiteral("```\n```"), u'{'), std::nullopt);
    EXPECT_EQ(firstJSONFragment(QString(), u'['), std::nullopt);

    using TagSuggestionRules::balancedEnd;
    EXPECT_EQ(balancedEnd(u"{\\}}", 0), 3) << "a backslash outside a string hides the next character";
    EXPECT_EQ(balancedEnd(u"[ ] ]", 0), 2);
    // From index 1 the depth goes 1, 2, 1, then the curly bracket at 4 is ignored and the square
    // one at 5 brings it to 0. Curly and square brackets are thus not checked against each other
    // here; the JSON reader rejects such a fragment later.
    EXPECT_EQ(balancedEnd(u"x[[]{]}]", 1), 5) << "brackets of the other kind do not count";
    // The brackets at 2 and 5 lie inside the string, and the escaped quote at 4 does not close it.
    // The string ends at 6, so the match is at 7.
    EXPECT_EQ(balancedEnd(u"[\"]\\\"]\"]", 0), 7);
    EXPECT_EQ(balancedEnd(u"{{}", 0), std::nullopt);
    // The start index must point at an opening bracket; otherwise there is no end, even if one
    // opens right behind it.
    EXPECT_EQ(balancedEnd(u"a{}", 0), std::nullopt);

    // CR and LF each end a line, so a CRLF leaves an empty line, and U+2028 ends one too. Fence
    // lines vanish with their line break, also when indented or followed by a space.
    EXPECT_EQ(TagSuggestionRules::strippedCodeFences(QStringLiteral("```json\nA\r\nB\n  ``` \n```\n\u2028C")), QStringLiteral("A\n\nB\n\nC"));
    EXPECT_EQ(TagSuggestionRules::strippedCodeFences(QStringLiteral("a\r\nb")), QStringLiteral("a\n\nb"));
    // The outer brackets and the space next to them go, and the empty entry between the two commas
    // is dropped. The space before "Flat" stays at this step, whereas the results of names() carry
    // none.
    EXPECT_EQ(TagSuggestionRules::kommaliste(QStringLiteral(" \t\n [ Rent,, Flat ] \nX")), QStringList({ "Rent", " Flat" }));
    EXPECT_EQ(TagSuggestionRules::kommaliste(QStringLiteral("\n\n")), QStringList());
    // Both fragments parse but hold no text, which is reported as no result instead of an empty
    // list.
    EXPECT_EQ(TagSuggestionRules::jsonStrings(QStringLiteral("{\"n\": 1} [2]")), std::nullopt);
    // Strings are collected at any depth in reading order; numbers, null and booleans are skipped,
    // not turned into text.
    EXPECT_EQ(TagSuggestionRules::jsonStrings(QStringLiteral("[[\"a\"], {\"k\": [\"b\", 3, null, true]}]")), QStringList({ "a", "b" }));
    EXPECT_EQ(TagSuggestionRules::verboten().size(), 9);
}

// The search as the rules state it: from every opening bracket in order, its balanced end, and a
// parse of that fragment by Qt's reader; each try costs up to the whole fragment.
std::optional<QString> fragmentByEveryBracket(const QString& answer, QChar opening)
{
    const QString text = TagSuggestionRules::strippedCodeFences(answer);
    // Moves on by one code unit even after a failed try, so an inner fragment of an unreadable
    // outer one gets its turn.
    for (qsizetype q = 0; q < text.size(); ++q) {
        if (text[q] != opening)
            continue;
        if (const auto end = TagSuggestionRules::balancedEnd(text, q)) {
            // The end is the index of the closing bracket itself, hence the + 1: for "ab{}" q is 2
            // and the end 3, which gives a length of 2.
            const QString candidate = text.mid(q, *end - q + 1);
            if (CoreJSON::parse(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

// Reference for jsonStrings(). It takes both kinds of bracket in text order and expects text whose
// fences are already stripped, unlike fragmentByEveryBracket(), which strips them itself.
std::optional<QStringList> stringsByEveryBracket(const QString& text)
{
    for (qsizetype q = 0; q < text.size(); ++q) {
        if (text[q] != u'[' && text[q] != u'{')
            continue;
        if (const auto end = TagSuggestionRules::balancedEnd(text, q)) {
            if (const auto value = CoreJSON::parse(text.mid(q, *end - q + 1))) {
                const QStringList found = TagSuggestionRules::strings(*value);
                // A readable fragment without any string is passed over, and the search goes on at
                // the next bracket, which may lie inside it.
                if (!found.isEmpty())
                    return found;
            }
        }
    }
    return std::nullopt;
}

void expectSameAsEveryBracket(const QString& answer)
{
    // Only the first 200 code units go into a failure message, since some answers here are several
    // thousand units long.
    const std::string shown = answer.left(200).toStdString();
    EXPECT_EQ(TagSuggestionRules::firstJSONFragment(answer, u'{'), fragmentByEveryBracket(answer, u'{')) << shown;
    EXPECT_EQ(TagSuggestionRules::firstJSONFragment(answer, u'['), fragmentByEveryBracket(answer, u'[')) << shown;
    const QString stripped = TagSuggestionRules::strippedCodeFences(answer);
    EXPECT_EQ(TagSuggestionRules::jsonStrings(stripped), stringsByEveryBracket(stripped)) << shown;
}

// Random JSON with white space of every kind JSON allows, and of kinds it does not.
QString randomJson(QRandomGenerator& random, int depth)
{
    const auto space = [&] {
        static const char16_t* spaces[] = { u"", u"", u" ", u"\n", u"\t", u"\r\n", u"\u00A0", u"\f" };
        // The bound must match the number of entries above. The empty string stands there twice,
        // so a quarter of the draws add no space.
        return QString::fromUtf16(spaces[random.bounded(8)]);
    };
    // Valid and broken scalars are mixed on purpose: a fragment around "01" or "nul" has to be
    // refused by both searches, and the strings with brackets or escaped quotes test where a
    // string ends.
    static const char16_t* scalars[] = { u"1", u"-0.5", u"1e3", u"01", u"1.", u".5", u"-", u"1e999", u"true", u"nul", u"null",
                                         u"false", u"\"a\"", u"\"\"", u"\"}\"", u"\"]\\\"[\"", u"\"\\u00e9\"", u"\"\\u12\"",
                                         u"\"\\x\"", u"\"\\\u00e9\"", u"\"tab\there\"", u"\"\u0301a\"", u"\"\U0001F600\"" };
    // Below 6 gives a scalar, 6 and 7 an array, 8 and 9 an object. At depth 0 the bound is 6, so
    // only scalars are left and the recursion ends.
    const int pick = random.bounded(depth > 0 ? 10 : 6);
    if (pick < 6)
        return QString::fromUtf16(scalars[random.bounded(int(std::size(scalars)))]);
    QString out;
    const bool object = pick >= 8;
    out += object ? u'{' : u'[';
    const int count = random.bounded(4);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += random.bounded(12) == 0 ? QString() : QStringLiteral(",");
        out += space();
        // Keys are numbered k0, k1, k2, so no object repeats one. One colon in twelve is left out
        // to make the object unreadable.
        if (object)
            out += QStringLiteral("\"k%1\"").arg(i) + space() + (random.bounded(12) == 0 ? QString() : QStringLiteral(":")) + space();
        out += randomJson(random, depth - 1) + space();
    }
    if (count > 0 && random.bounded(12) == 0)
        out += u',';
    // One container in ten stays open, which shifts the balance of all brackets around it.
    if (random.bounded(10) != 0)
        out += object ? u'}' : u']';
    return out;
}

// A model's answer around random JSON: prose, fences, several fragments, cut off or not.
QString randomAnswer(QRandomGenerator& random)
{
    static const char16_t* prose[] = { u"", u"Here you go: ", u"```json\n", u"\n```\n", u"Tags: ", u" and ", u"{oops} ",
                                       u"[Rent, Flat] ", u"\\", u"\"", u" {", u"] ", u"\u0301", u"x" };
    QString answer;
    const int parts = 1 + random.bounded(4);
    for (int i = 0; i < parts; ++i) {
        answer += QString::fromUtf16(prose[random.bounded(int(std::size(prose)))]);
        answer += randomJson(random, 1 + random.bounded(4));
    }
    // A quarter of the answers are cut at a random place. The + 1 lets the cut fall anywhere from
    // 0 to the full length and keeps the bound above zero for an empty answer.
    if (random.bounded(4) == 0)
        answer.truncate(random.bounded(int(answer.size()) + 1));
    return answer;
}

// Every fragment start is tried, each with a reading of its own; reading them all at once must
// find what the tries find, on every answer.
TEST(TagSuggestionRules, FragmentSearchAgreesWithTheTryFromEveryBracket)
{
    const QString texts[] {
        QStringLiteral("{\"a\": \"{\"} {\"b\": {\"c\": \"}\\\"\"}} {}"),
        QStringLiteral("\"{\" {\"x\":1} \\{ {\"y\":[{}]}"),
        QStringLiteral("{{{\"a\":1}"),
        QStringLiteral("{\"k\":\"\\\\\"}}{\"z\":2}"),
        QStringLiteral("[\"]\", [\"[\"], \"\\\"[\"] ] ["),
        QStringLiteral("```json\n{\"tags\": [\"Rent\", \"Flat\"]}\n```"),
        QStringLiteral("Sure! Here are the facts: {\"facts\": [{\"key\": \"iban\", \"value\": \"DE89 3704\"}]} Hope that helps."),
        QStringLiteral("First {\"a\": 1} then {\"b\": \"two\"} and [\"three\"]"),
        QStringLiteral("{\"note\": \"a [bracket] and {brace} and \\\"quotes\\\"\", \"n\": [1, 2, {\"m\": []}]}"),
        QStringLiteral("{\"cut\": [\"Rent\", \"Fl"),
        QStringLiteral("{\"a\": {\"b\": [1, 2, 3]}, \"c\": \"\\u00e9\\n\\t\\\\\"}"),
        QStringLiteral("{\"bad escape\": \"\\u12\"} {\"good\": \"\\u00e9\"}"),
        QStringLiteral("{\"lenient escape\": \"\\x\"} {\"tab\": \"a\tb\"}"),
        QStringLiteral("{\"num\": 01} {\"num\": 1.} {\"num\": .5} {\"num\": 1e999} {\"num\": -}"),
        QStringLiteral("[1,] [1 2] {\"a\" 1} {\"a\":} {,} [,1] [] {}"),
        QStringLiteral("{\"a\":1}\u0301 {\u0301\"b\": 2} [\u0301\"c\"] {\"d\": \"\u0301\"}"),
        QStringLiteral("{\"nul\": nul} {\"nul\": null} [true, false, nulll]"),
        QStringLiteral("{\"a\": \"x\"\u00A0} {\"b\"\f: 1} {\"c\": [\"y\"]}"),
        QStringLiteral("[\"\\ud800\"] {\"lone\": \"\xD800\"}"),
        QStringLiteral("{\"k\": \"v\"}}}} ]]] {\"k\": \"w\"}"),
    };
    for (const QString& text : texts)
        expectSameAsEveryBracket(text);

    // Nesting around Qt's limit of 1024 open arrays and objects: the first fragment within it.
    for (const int depth : { 1023, 1024, 1025, 1300 }) {
        expectSameAsEveryBracket(QString(depth, u'[') + QStringLiteral("\"core\"") + QString(depth, u']'));
        expectSameAsEveryBracket(QStringLiteral("{\"a\":").repeated(depth) + QStringLiteral("\"core\"") + QString(depth, u'}'));
        // Each repetition opens two levels, so half the depth is used: 1025 gives 512 repetitions
        // and 1024 levels, while 1300 gives 1300 levels.
        expectSameAsEveryBracket(QStringLiteral("[{\"a\":").repeated(depth / 2) + QStringLiteral("1") + QStringLiteral("}]").repeated(depth / 2));
    }
    const QString deep = QString(1300, u'[') + QString(1300, u']');
    // The first 276 brackets open fragments of more than 1024 levels. The 277th is the first with
    // exactly 1024, and its matching end closes the result.
    EXPECT_EQ(TagSuggestionRules::firstJSONFragment(deep, u'['), QString(1024, u'[') + QString(1024, u']'));

    // The fixed seed gives the same 10,000 answers on each run, so a failure can be repeated.
    QRandomGenerator random(47);
    for (int i = 0; i < 10000; ++i)
        expectSameAsEveryBracket(randomAnswer(random));

    // Thousands of unmatched openings before a valid object.
    const QString unmatched = QString(20000, QLatin1Char('{')) + QStringLiteral("{\"tag\": \"Last\"}");
    // The 20,000 outer braces never close, so only the object behind them is a candidate.
    EXPECT_EQ(TagSuggestionRules::names(unmatched, 5), QStringList({ "Last" }));
}

// An answer of 240 KB of nested brackets, as a model stuck in a loop writes it: every bracket
// opens a fragment deeper than the reader takes. One pass finds the innermost readable one.
TEST(TagSuggestionRules, DeeplyNestedAnswersAreReadInOnePass)
{
    const QString arrays = QStringLiteral("Facts: ") + QString(120000, u'[') + QStringLiteral("\"x\"") + QString(120000, u']');
    EXPECT_EQ(TagSuggestionRules::firstJSONFragment(arrays, u'['), QString(1024, u'[') + QStringLiteral("\"x\"") + QString(1024, u']'));
    EXPECT_EQ(TagSuggestionRules::names(arrays, 5), QStringList({ "x" }));
    const QString objects = QStringLiteral("{\"f\":").repeated(40000) + QStringLiteral("{}") + QString(40000, u'}');
    // The innermost empty object is itself one of the 1024 levels. That leaves 1023 openings of
    // five characters, the two of the empty object and 1023 closing braces: 6,140 in all.
    EXPECT_EQ(TagSuggestionRules::firstJSONFragment(objects, u'{')->size(), 1023 * 5 + 2 + 1023);
    EXPECT_EQ(TagSuggestionRules::names(objects, 5), QStringList()) << "no text value, and the line holds braces";
}

// The texts of an object come in the order of its keys by code point, as Python's sorted()
// orders them: UTF-16 order would put U+FF21 after U+1D400, and UTF-8 would take an unpaired
// surrogate for "?". Every member counts, also those Qt's lookup by key cannot find again in a
// parsed object (a key of "！" beside "😀", of "Ã" and sixteen more characters).
TEST(TagSuggestionRules, StringsInKeyOrderAsPythonSortsThem)
{
    // In the first case é holds a number and adds nothing, while the decomposed form is a separate
    // key and sorts by its plain e, between "Z" and the fullwidth letter. Lone surrogates sort by
    // their own value, so U+D800 comes before U+DFFF, U+E000 and U+10000.
    const struct {
        QString json;
        QStringList strings;
    } cases[] = {
        { QStringLiteral("{\"\uFF21\": \"fullwidth\", \"\U0001D400\": [\"math\", {\"b\": \"inner b\", \"a\": \"inner a\"}], \"Z\": \"zed\", "
                         "\"\u00E9\": 7, \"e\\u0301\": \"decomposed\", \"\U0001F600\": \"smile\", \"\": \"empty\"}"),
          { "empty", "zed", "decomposed", "fullwidth", "math", "inner a", "inner b", "smile" } },
        { QStringLiteral("{\"\uFF01\":\"Rent\",\"\\ud83d\\ude00\":\"Flat\"}"), { "Rent", "Flat" } },
        { QStringLiteral("{\"\\uff01\":\"Rent\",\"\U0001F600\":\"Flat\"}"), { "Rent", "Flat" } },
        { QStringLiteral("{\"u\":\"U\",\"\\ud800\":\"S\"}"), { "U", "S" } },
        { QStringLiteral("{\"\\udfff\":\"Low\",\"\\ud800\":\"High\",\"\uE000\":\"Private\",\"\U00010000\":\"Astral\"}"),
          { "High", "Low", "Private", "Astral" } },
        { QStringLiteral("{\"\u00C30123456789abcdefg\":{\"x\":\"Deep\"},\"b\":\"Plain\"}"), { "Plain", "Deep" } },
    };
    for (const auto& c : cases) {
        const auto value = CoreJSON::parse(c.json);
        ASSERT_TRUE(value.has_value()) << c.json.toStdString();
        const QStringList ours = TagSuggestionRules::strings(*value);
        EXPECT_EQ(ours, c.strings) << c.json.toStdString();
        // Works with the same expected list because these strings are all short, distinct and free
        // of commas, and no case has more than the limit of 10.
        EXPECT_EQ(TagSuggestionRules::names(c.json, 10), c.strings) << c.json.toStdString();
        // The script walks the value as strings() does, with sorted() for the keys. Input is
        // decoded as UTF-8 explicitly, and json.dumps writes non-ASCII characters as escapes, so
        // the result does not depend on the interpreter's console encoding.
        const auto py = TestEnvironment::runPython(QStringLiteral(
            "import json, sys\n"
            "def strings(v):\n"
            "    if isinstance(v, str): return [v]\n"
            "    if isinstance(v, list): return [s for e in v for s in strings(e)]\n"
            "    if isinstance(v, dict): return [s for k in sorted(v) for s in strings(v[k])]\n"
            "    return []\n"
            "sys.stdout.write(json.dumps(strings(json.loads(sys.stdin.buffer.read().decode('utf-8')))))\n"),
            {}, c.json.toUtf8());
        // Stops here on a failed run, since its output could not be read as an array; the
        // interpreter's error text is shown instead.
        ASSERT_TRUE(py.ok()) << py.standardError.constData();
        QStringList theirs;
        for (const QJsonValue& s : QJsonDocument::fromJson(py.standardOutput).array())
            theirs.append(s.toString());
        EXPECT_EQ(ours, theirs) << c.json.toStdString();
    }
}

// These texts yield no JSON, but names() may still take entries from the comma list. For that
// reason only the cap of 3 and the length in visible characters are checked, not the names
// themselves.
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
