/*
 * Pins the rules for a draft's facts: which placeholders a text holds, which type a field name
 * suggests, how fields are made from names or template fields, and how filled fields become a
 * prompt block with a token estimate. Most tests walk a table of inputs and expected results, so a
 * rule is changed by changing its rows. The last test runs the shared awkward texts through the
 * placeholder search.
 */
#include "drafting/DraftFacts.h"
#include "DraftTesting.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The id is built from the order, so facts given equal orders also share an id. The initializer is
// positional and follows the member order of KBDraftField.
KBDraftField fact(qint64 order, const QString& name, const QString& value, bool suggested = false)
{
    return KBDraftField { QStringLiteral("F%1").arg(order), QStringLiteral("D"), order, name, value, KBFieldType::string, suggested,
                          std::nullopt, std::nullopt };
}

TEST(DraftFacts, PlaceholdersDistinctIgnoringCaseInFirstSpelling)
{
    // Sixty characters is the longest name accepted. One more and the placeholder is skipped
    // altogether, not shortened.
    const QString sixty(60, QLatin1Char('n'));
    struct Case {
        QString text;
        QStringList names;
    };
    // Spaces and tabs around a name are trimmed but line breaks stay, so "{{\nName}}" keeps its
    // newline. A brace inside a name rules it out, while a third brace around the outside does no
    // harm. Names count as the same under full case folding and across composed and decomposed
    // accents: STRASSE repeats Straße, and the decomposed éte repeats Éte.
    const Case cases[] {
        { QStringLiteral("Dear {{Name}}, {{ name }} and {{NAME}} on {{Date}}."), { "Name", "Date" } },
        { QStringLiteral("{{") + sixty + QStringLiteral("}}"), { sixty } },
        { QStringLiteral("{{") + sixty + QStringLiteral("x}}"), {} },
        { QStringLiteral("{{a{b}} {{}} {{   }} {{\t}}"), {} },
        { QStringLiteral("{{\nName}} {{ \tCity\t }}"), { "\nName", "City" } },
        { QStringLiteral("{{Straße}} {{STRASSE}} {{Éte}} {{e\u0301te}}"), { "Straße", "Éte" } },
        { QStringLiteral("{{{Name}}} {{Two\nlines}}"), { "Name", "Two\nlines" } },
        { QString(), {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraftFacts::placeholders(c.text), c.names) << c.text.toStdString();
}

TEST(DraftFacts, GuessedTypeByKeywordSteps)
{
    struct Case {
        const char* name;
        KBFieldType type;
    };
    // Keywords are found inside longer words and in any case, as in Rechnungsdatum or DEADLINE. A
    // name that meets none of them, the empty one included, falls back to string.
    const Case cases[] {
        { "Rechnungsdatum", KBFieldType::date },
        { "Kündigungsfrist", KBFieldType::date },
        { "DEADLINE", KBFieldType::date },
        { "Honorar", KBFieldType::currency },
        { "Gesamtbetrag", KBFieldType::currency },
        { "Vergütung", KBFieldType::currency },
        { "Preis pro Termin", KBFieldType::date },   // the date step comes first
        { "Project start", KBFieldType::date },      // the localized words of dates
        { "Offer valid until", KBFieldType::date },
        { "E-Mail", KBFieldType::email },
        { "Telefonnummer", KBFieldType::phone },
        { "Phone number", KBFieldType::phone },      // phone before number
        { "Webseite", KBFieldType::url },
        { "Anzahl", KBFieldType::number },
        { "Quantity", KBFieldType::number },
        { "Absender", KBFieldType::string },
        { "", KBFieldType::string },
    };
    // The names are narrow literals with umlauts, so they have to be decoded as UTF-8 before the
    // lookup.
    for (const Case& c : cases)
        EXPECT_EQ(DraftFacts::guessedType(QString::fromUtf8(c.name)), c.type) << c.name;
}

TEST(DraftFacts, FieldsFromNamesAndTemplateFields)
{
    // The last argument is the first order to hand out: starting at 5, the three fields get 5, 6
    // and 7.
    const QList<KBDraftField> named = DraftFacts::fields(QStringList { "Recipient", "Due date", "Amount" }, QStringLiteral("D"), 5);
    ASSERT_EQ(named.size(), 3);
    QSet<QString> ids;
    // Ids are upper-case hex groups without braces; the default text form of QUuid, braced and
    // lower-case, would not match.
    const QRegularExpression uuid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    for (qsizetype i = 0; i < named.size(); ++i) {
        EXPECT_EQ(named[i].order, 5 + i);
        EXPECT_EQ(named[i].draftId, QStringLiteral("D"));
        EXPECT_TRUE(named[i].value.isEmpty());
        EXPECT_FALSE(named[i].suggested || named[i].sourceDocId || named[i].hint);
        EXPECT_TRUE(uuid.match(named[i].id).hasMatch()) << named[i].id.toStdString();
        ids.insert(named[i].id);
    }
    // The set merges duplicates, so three entries prove that the three ids differ.
    EXPECT_EQ(ids.size(), 3);
    EXPECT_EQ(named[1].type, KBFieldType::date);
    EXPECT_EQ(named[2].type, KBFieldType::currency);
    EXPECT_TRUE(DraftFacts::fields(QStringList(), QStringLiteral("D"), 0).isEmpty());

    struct Case {
        KBTemplateField field;
        QString value;
        bool suggested;
        KBFieldType type;
    };
    // The fifth member becomes a trimmed, suggested value only if the fourth is missing or blank:
    // with "Where?" in the fourth, "Berlin" is not used. A blank fifth member gives no suggestion
    // either. The type string is open to a guess from the name, so Frist becomes date, while
    // another type is kept, so Telefon stays date.
    const Case cases[] {
        { { QStringLiteral("City"), KBFieldType::string, std::nullopt, QStringLiteral("Where?"), QStringLiteral("Berlin") }, QString(), false, KBFieldType::string },
        { { QStringLiteral("City"), KBFieldType::string, std::nullopt, QStringLiteral(" \n"), QStringLiteral("  Berlin  ") }, QStringLiteral("Berlin"), true, KBFieldType::string },
        { { QStringLiteral("City"), KBFieldType::location, QStringLiteral("hint"), std::nullopt, std::nullopt }, QString(), false, KBFieldType::location },
        { { QStringLiteral("City"), KBFieldType::string, std::nullopt, std::nullopt, QStringLiteral(" \t") }, QString(), false, KBFieldType::string },
        { { QStringLiteral("Frist"), KBFieldType::string, std::nullopt, std::nullopt, std::nullopt }, QString(), false, KBFieldType::date },
        { { QStringLiteral("Telefon"), KBFieldType::date, std::nullopt, std::nullopt, std::nullopt }, QString(), false, KBFieldType::date },
    };
    QList<KBTemplateField> templateFields;
    for (const Case& c : cases)
        templateFields.append(c.field);
    const QList<KBDraftField> made = DraftFacts::fields(templateFields, QStringLiteral("D"), 0);
    // Stops the test on a wrong count, since the loop uses one index for both the result and the
    // table.
    ASSERT_EQ(made.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < made.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(made[i].order, i);
        EXPECT_EQ(made[i].name, c.field.name);
        EXPECT_EQ(made[i].value, c.value) << i;
        EXPECT_EQ(made[i].suggested, c.suggested) << i;
        EXPECT_EQ(made[i].type, c.type) << i;
        EXPECT_EQ(made[i].hint, c.field.hint) << i;
        EXPECT_FALSE(made[i].sourceDocId.has_value());
    }
}

TEST(DraftFacts, PromptBlockAndTokenEstimate)
{
    struct Case {
        QList<KBDraftField> fields;
        QString block;
        int tokens;
    };
    // The block lists fields by order with trimmed values and leaves out suggested and blank ones.
    // The estimates fit one token per four characters of the block, rounded up: 14 characters give
    // 4, 29 give 8, 13 give 4. The flag row has 4 perceived characters and gives 1; its 8 UTF-16
    // units would have given 2.
    const Case cases[] {
        { { fact(2, QStringLiteral("C"), QStringLiteral("3")), fact(0, QStringLiteral("A"), QStringLiteral(" 1\n")),
            fact(1, QStringLiteral("B"), QStringLiteral("2")), fact(3, QStringLiteral("Hidden"), QStringLiteral("x"), true),
            fact(4, QStringLiteral("Blank"), QStringLiteral(" \n ")) },
          QStringLiteral("A: 1\nB: 2\nC: 3"), 4 },
        // Equal orders keep their given order; the name is written as it is.
        { { fact(1, QStringLiteral(" Second "), QStringLiteral("b")), fact(1, QStringLiteral("Third"), QStringLiteral("c")),
            fact(0, QStringLiteral("First"), QStringLiteral("a")) },
          QStringLiteral("First: a\n Second : b\nThird: c"), 8 },
        { { fact(0, QStringLiteral("Name"), QStringLiteral("Anna")) }, QStringLiteral("Name: Anna"), 3 },   // 10 characters
        { { fact(0, QStringLiteral("Names"), QStringLiteral("Anna")) }, QStringLiteral("Names: Anna"), 3 },  // 11 characters
        { { fact(0, QStringLiteral("Namen"), QStringLiteral("Anna Z")) }, QStringLiteral("Namen: Anna Z"), 4 },
        // Characters are user-perceived: a flag and an accent count one each.
        { { fact(0, QStringLiteral("\U0001F1E9\U0001F1EA"), QStringLiteral("e\u0301")) }, QStringLiteral("\U0001F1E9\U0001F1EA: e\u0301"), 1 },
        { {}, QString(), 0 },
        { { fact(0, QStringLiteral("X"), QString()) }, QString(), 0 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DraftFacts::promptBlock(c.fields), c.block);
        EXPECT_EQ(DraftFacts::estimatedTokens(c.fields), c.tokens) << c.block.toStdString();
    }
    EXPECT_EQ(DraftFacts::tokenLimit, 800);
}

TEST(DraftFacts, NastyTextsHoldNoPlaceholders)
{
    // The failure message gives only the length, as some of these texts run to 200000 characters.
    for (const QString& text : nastyTexts())
        EXPECT_TRUE(DraftFacts::placeholders(text).isEmpty()) << text.size();
}

} // namespace
