#include "drafting/DraftEngine.h"
#include "NastyTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using DraftEngine::FactOccurrence;
using DraftEngine::TextRange;

void expectOccurrences(const QString& value, const QString& text, const QList<std::pair<TextRange, QString>>& expected)
{
    const QList<FactOccurrence> found = DraftEngine::occurrences(value, text);
    ASSERT_EQ(found.size(), expected.size()) << value.toStdString() << " in " << text.toStdString();
    for (qsizetype i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].range, expected[i].first) << value.toStdString() << " #" << i;
        EXPECT_EQ(found[i].sentence, expected[i].second) << value.toStdString() << " #" << i;
        EXPECT_EQ(found[i].sentence, text.mid(found[i].sentenceRange.location, found[i].sentenceRange.length));
    }
}

TEST(FactSuggestions, OccurrencesAreWholeWordsInUtf16Ranges)
{
    expectOccurrences(QStringLiteral("12"), QStringLiteral("Invoice 12 of 2012. Paid."), { { { 8, 2 }, QStringLiteral("Invoice 12 of 2012.") } });
    expectOccurrences(QStringLiteral("1"), QStringLiteral("1 and 1"), {});
    expectOccurrences(QStringLiteral(" \n"), QStringLiteral("anything"), {});
    expectOccurrences(QStringLiteral("ab"), QString(), {});
    expectOccurrences(QStringLiteral(" anna meier\n"), QStringLiteral("To Anna Meier. From ANNA MEIER!\nAnna Meiers."),
                      { { { 3, 10 }, QStringLiteral("To Anna Meier.") }, { { 20, 10 }, QStringLiteral("From ANNA MEIER!") } });
    // Case folding changes lengths: the ranges stay those of the original text.
    expectOccurrences(QStringLiteral("STRASSE"), QStringLiteral("Die Straße 12.\nStrasse"),
                      { { { 4, 6 }, QStringLiteral("Die Straße 12.") }, { { 15, 7 }, QStringLiteral("Strasse") } });
    expectOccurrences(QStringLiteral("straße"), QStringLiteral("In der STRASSE."), { { { 7, 7 }, QStringLiteral("In der STRASSE.") } });
    expectOccurrences(QStringLiteral("\u0130stanbul"), QStringLiteral("Nach \u0130STANBUL und i\u0307stanbul."),
                      { { { 5, 8 }, QStringLiteral("Nach \u0130STANBUL und i\u0307stanbul.") },
                        { { 18, 9 }, QStringLiteral("Nach \u0130STANBUL und i\u0307stanbul.") } });
    // A letter, a mark or a digit beside the match makes it part of a longer word; punctuation does not.
    expectOccurrences(QStringLiteral("cafe"), QStringLiteral("cafe\u0301, (cafe), xcafe, cafe2, \U0001D400cafe"),
                      { { { 8, 4 }, QStringLiteral("cafe\u0301, (cafe), xcafe, cafe2, \U0001D400cafe") } });
    // Ranges count UTF-16 code units: a character beyond U+FFFF takes two.
    expectOccurrences(QStringLiteral("Ort"), QStringLiteral("\U0001F600 Ort"), { { { 3, 3 }, QStringLiteral("\U0001F600 Ort") } });
    // The next search starts right after a match, skipped or not.
    expectOccurrences(QStringLiteral("aa"), QStringLiteral("aaa aa"), { { { 4, 2 }, QStringLiteral("aaa aa") } });
}

TEST(FactSuggestions, SentenceRangeBudgetAndStringValues)
{
    const QString text = QStringLiteral("First line\n  Second line without end");
    const qsizetype second = text.indexOf(QStringLiteral("line without"));
    EXPECT_EQ(DraftEngine::sentenceRange({ second, 4 }, text), (TextRange { 13, 23 }));
    EXPECT_EQ(text.mid(13), QStringLiteral("Second line without end"));
    EXPECT_EQ(DraftEngine::sentenceRange({ 0, 5 }, text), (TextRange { 0, 11 })) << "the line feed belongs to the sentence";
    EXPECT_EQ(DraftEngine::sentenceRange({ 4, 2 }, u"Hi! Yo? No."), (TextRange { 4, 3 }));
    EXPECT_EQ(DraftEngine::sentenceRange({ 0, 0 }, u""), (TextRange { 0, 0 }));

    struct Budget {
        int window;
        int budget;
    };
    for (const Budget& b : { Budget { 8192, 5068 }, Budget { 3500, 376 }, Budget { 2000, 0 }, Budget { 3124, 0 }, Budget { 0, 0 } })
        EXPECT_EQ(DraftEngine::excerptBudget(b.window), b.budget) << b.window;

    const QJsonArray values = QJsonDocument::fromJson(R"(["Anna", 42, 3.5, true, false, null, [], {}, -0.25, 1e21, ""])").array();
    const std::optional<QString> expected[] { QStringLiteral("Anna"), QStringLiteral("42"), QStringLiteral("3.5"), QStringLiteral("1"),
                                              QStringLiteral("0"), std::nullopt, std::nullopt, std::nullopt, QStringLiteral("-0.25"),
                                              QStringLiteral("1e+21"), QString() };
    ASSERT_EQ(values.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_EQ(DraftEngine::stringValue(values[i]), expected[i]) << i;
}

TEST(FactSuggestions, NastyTextsHoldNoOccurrences)
{
    for (const QString& text : nastyTexts()) {
        EXPECT_TRUE(DraftEngine::occurrences(QStringLiteral("Anna"), text).isEmpty()) << text.size();
        EXPECT_TRUE(DraftEngine::occurrences(text, QStringLiteral("Anna")).isEmpty()) << text.size();
    }
}

} // namespace
