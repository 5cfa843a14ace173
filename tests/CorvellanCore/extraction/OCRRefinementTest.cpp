#include "extraction/OCRRefinement.h"

#include "OcrTestPrinters.h"

#include <gtest/gtest.h>

using namespace OCRRefinement;

TEST(OCRRefinement, RetentionTable)
{
    struct Case {
        const char16_t* original;
        const char16_t* refined;
        double retention;
    };
    const Case cases[] = {
        // Capitalisation, punctuation and spacing do not count.
        { u"Rechnung Nr. 4711, Betrag: 12,50 EUR", u"RECHNUNG nr 4711 betrag 1250eur", 1.0 },
        // Words divided at a line end join, whichever line break follows the hyphen.
        { u"Liefer-\nschein", u"Lieferschein", 1.0 },
        { u"Liefer-\r\nschein", u"Lieferschein", 1.0 },
        { u"Liefer- \nschein", u"Lieferschein", 1.0 },
        // Each occurrence matches once (multiset): aaaa has aaa twice, aaa only once.
        { u"aaaa", u"aaa", 0.5 },
        // One or two characters are their own trigram.
        { u"A1", u"a1", 1.0 },
        { u"A1", u"b2", 0.0 },
        // Nothing alphanumeric: only an empty refined text keeps everything.
        { u"--- ...", u"x", 0.0 },
        { u"--- ...", u"", 1.0 },
        // Letters and digits of other scripts and marks count.
        { u"Ελλάδα ٣٤٥", u"ελλάδα ٣٤٥", 1.0 },
        { u"abcdef", u"abcxyz", 0.25 },
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(retention(QString::fromUtf16(c.original), QString::fromUtf16(c.refined)), c.retention)
            << QString::fromUtf16(c.original).toStdString() << " / " << QString::fromUtf16(c.refined).toStdString();
    }
    // Repeating a word in the refined text does not raise the retention.
    EXPECT_DOUBLE_EQ(retention(QStringLiteral("abc abc"), QStringLiteral("abc")), 0.25);
}

TEST(OCRRefinement, TrigramsAndNormalizationByCharacter)
{
    EXPECT_EQ(dreiergruppen(QStringLiteral("Abcd!")), (QStringList { "abc", "bcd" }));
    EXPECT_EQ(dreiergruppen(QStringLiteral("..")), QStringList());
    // A letter with a combining mark is one character of the trigram.
    EXPECT_EQ(dreiergruppen(QString::fromUtf8("e\xCC\x81tat")), (QStringList { QString::fromUtf8("e\xCC\x81ta"), "tat" }));
    EXPECT_EQ(normalisiert(QStringLiteral("Groß-\nSTADT 12!")), QString::fromUtf8("großstadt12"));
}

TEST(OCRRefinement, NumbersAndInventedNumbers)
{
    EXPECT_EQ(zahlen(QStringLiteral("Summe 1.234,56 am 12/2024 um 09:30, Nr 7-8-9.")),
              (QStringList { "1.234,56", "12/2024", "09:30", "7-8-9" }));
    // Digits of other scripts count as digits but the number pattern is ASCII only.
    EXPECT_EQ(nurZiffern(QString::fromUtf8("a1٣b۴")), QString::fromUtf8("1٣۴"));
    EXPECT_EQ(zahlen(QString::fromUtf8("٣٤٥")), QStringList());

    const QString refined = QStringLiteral("Total 1.234,56 and again 1.234,56, item 7, code 07");
    EXPECT_EQ(inventedNumbers(QStringLiteral("Total 1 234 56"), refined), QStringList { "07" });
    EXPECT_EQ(inventedNumbers(QStringLiteral("Total 07"), refined), QStringList { "1.234,56" });
    EXPECT_EQ(inventedNumbers(QStringLiteral("1234560"), QStringLiteral("12 7")), QStringList());
}

TEST(OCRRefinement, JudgingOutcomes)
{
    const QString original = QStringLiteral("Rechnunq Nr 4711 vom 3. Mai, Betraq 99,00 EUR");

    const Result empty = judge(original, QStringLiteral(" \n\t "), minimumSimilarity);
    EXPECT_EQ(empty, (Result { Outcome::empty, original, 0.0, {} }));

    const Result accepted = judge(original, QStringLiteral("  Rechnung Nr 4711 vom 3. Mai, Betrag 99,00 EUR\n"), minimumSimilarity);
    EXPECT_EQ(accepted.outcome, Outcome::accepted);
    EXPECT_EQ(accepted.text, QStringLiteral("Rechnung Nr 4711 vom 3. Mai, Betrag 99,00 EUR"));
    EXPECT_GT(accepted.retention, 0.8);
    EXPECT_TRUE(accepted.inventedNumbers.isEmpty());

    // A rewrite keeps too little; invented numbers are reported either way.
    const Result rejected = judge(original, QStringLiteral("Invoice 5822 dated May"), minimumSimilarity);
    EXPECT_EQ(rejected.outcome, Outcome::rejectedTooDifferent);
    EXPECT_EQ(rejected.text, original);
    EXPECT_EQ(rejected.inventedNumbers, QStringList { "5822" });

    // The threshold itself is accepted, just below it is not (abcdef vs abcxyz keeps 0.25).
    EXPECT_EQ(judge(QStringLiteral("abcdef"), QStringLiteral("abcxyz"), 0.25).outcome, Outcome::accepted);
    EXPECT_EQ(judge(QStringLiteral("abcdef"), QStringLiteral("abcxyz"), 0.2500001).outcome, Outcome::rejectedTooDifferent);
    // Nothing alphanumeric in the original: rejected at the pipeline's threshold.
    EXPECT_EQ(judge(QStringLiteral("..."), QStringLiteral("text"), minimumSimilarity).outcome, Outcome::rejectedTooDifferent);

    for (Outcome o : { Outcome::accepted, Outcome::rejectedTooDifferent, Outcome::empty })
        EXPECT_EQ(outcomeFromRawValue(rawValue(o)), o);
    EXPECT_EQ(rawValue(Outcome::rejectedTooDifferent), u"rejectedTooDifferent");
    EXPECT_FALSE(outcomeFromRawValue(u"Accepted").has_value());
}
