// Keyword tokens of queries, the smart-scope term test and score tables, template field lists.
#include "knowledge/KnowledgeBaseStore.h"

#include <gtest/gtest.h>

namespace {

// Decodes each literal as UTF-8, as the test does with its inputs, so both sides compare as the
// same code points whatever the local encoding.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList result;
    for (const char* item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

} // namespace

// The rows fix these rules together: words come out in lower case, repeats stay in order, and a
// lone letter or digit is dropped ("x1 7 42" loses the 7) while a lone ideograph is kept. A run
// without a separator stays one list entry even when characters inside it are set apart: "abc東京"
// gives the single entry "abc 東 京", not three.
TEST(KeywordTokens, SplitAtWhatIsNeitherLetterMarkNorNumber)
{
    const struct {
        const char* text;
        QStringList tokens;
    } cases[] = {
        { "Hello, World!", list({ "hello", "world" }) },
        { "a b c", {} },
        { "x1 7 42", list({ "x1", "42" }) },
        { "e-mail", list({ "mail" }) },
        { "a+b", {} },
        { "Müller", list({ "müller" }) },
        // A decomposed accent stays inside its word.
        { "Mu\xcc\x88ller's", list({ "mu\xcc\x88ller" }) },
        { "tax tax TAX", list({ "tax", "tax", "tax" }) },
        { "東京", list({ "東 京" }) },
        { "東", list({ "東" }) },
        { "abc東京", list({ "abc 東 京" }) },
        { "  \"quoted\"_under_score  ", list({ "quoted", "under", "score" }) },
        // Devanagari vowel signs and viramas are marks: the words stay whole.
        { "नमस्ते दुनिया", list({ "नमस्ते", "दुनिया" }) },
        // Thai has no word spaces: each character (with its marks) is set apart.
        { "ไม่ทราบ", list({ "ไ ม่ ท ร า บ" }) },
        { "", {} },
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed text names the row
    // that failed.
    for (const auto& c : cases)
        EXPECT_EQ(KnowledgeBaseStore::keywordTokens(QString::fromUtf8(c.text)), c.tokens) << c.text;
}

TEST(ScopeQueries, TermTestIgnoresCaseAndDiacriticsAndScoresCombine)
{
    EXPECT_TRUE(KnowledgeBaseStore::scopeTextContains(QStringLiteral("Herr MÜLLER"), QStringLiteral("muller")));
    // An absent text, a null text and an empty term all count as no match. The last needs a rule
    // of its own, since QString::contains reports true for an empty needle.
    EXPECT_FALSE(KnowledgeBaseStore::scopeTextContains(std::nullopt, QStringLiteral("a")));
    EXPECT_FALSE(KnowledgeBaseStore::scopeTextContains(QString(), QStringLiteral("a")));
    EXPECT_FALSE(KnowledgeBaseStore::scopeTextContains(QStringLiteral("text"), QString()));

    QHash<QString, double> scores { { QStringLiteral("a"), 1.0 }, { QStringLiteral("b"), 0.5 } };
    // Adds in place: b becomes 0.5 + 0.25 = 0.75, c enters with 2.0, a stays. These values are
    // exact in binary, so the maps can be compared with ==.
    KnowledgeBaseStore::addScores(scores, { { QStringLiteral("b"), 0.25 }, { QStringLiteral("c"), 2.0 } });
    EXPECT_EQ(scores, (QHash<QString, double> { { QStringLiteral("a"), 1.0 }, { QStringLiteral("b"), 0.75 }, { QStringLiteral("c"), 2.0 } }));
    // Restricting only removes: a and c go, and z, which has no score, gets no entry.
    EXPECT_EQ(KnowledgeBaseStore::restrictScores(scores, { QStringLiteral("b"), QStringLiteral("z") }),
              (QHash<QString, double> { { QStringLiteral("b"), 0.75 } }));
}

TEST(TemplateFields, StoredFieldsOrOneTextFieldPerName)
{
    // The blank line between the two names yields no field.
    const QString names = QStringLiteral("Amount\n\nDate");
    const QList<KBTemplateField> fromNames { KBTemplateField::named(QStringLiteral("Amount")), KBTemplateField::named(QStringLiteral("Date")) };
    EXPECT_EQ(KnowledgeBaseStore::templateFields(QStringLiteral("[]"), names), fromNames);
    EXPECT_EQ(KnowledgeBaseStore::templateFields(QString(), names), fromNames);
    // An entry with nothing but a name does not count as stored fields: the result also holds
    // Date, which occurs only in the names.
    EXPECT_EQ(KnowledgeBaseStore::templateFields(QStringLiteral("[{\"name\":\"Amount\"}]"), names), fromNames);
    EXPECT_TRUE(KnowledgeBaseStore::templateFields(QStringLiteral("not json"), QString()).isEmpty());
    // Names are taken as they stand.
    EXPECT_EQ(KnowledgeBaseStore::templateFields(QString(), QStringLiteral(" Total ")),
              QList<KBTemplateField>({ KBTemplateField::named(QStringLiteral(" Total ")) }));
    // A complete entry wins over the names, so neither Amount nor Date appears, and a JSON null
    // hint reads as no value.
    const QList<KBTemplateField> stored = KnowledgeBaseStore::templateFields(
        QStringLiteral("[{\"name\":\"Due\",\"type\":\"date\",\"hint\":null,\"question\":\"When?\"}]"), names);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].name, u"Due");
    EXPECT_EQ(stored[0].type, KBFieldType::date);
    EXPECT_FALSE(stored[0].hint.has_value());
    EXPECT_EQ(stored[0].question, QStringLiteral("When?"));
}
