/*
 * Reads a number out of document text and compares it with the expected value under no locale, a
 * decimal comma and a decimal point. The table covers separators, signs, currency marks and digits
 * of other scripts; a second test covers the upper limit of a double. No number is reported as an
 * empty optional, never as 0.
 */
#include "foundation/Zahlenleser.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Zahlenleser, ReadsNumbersAsDocumentsWriteThem)
{
    const QLocale german(QLocale::German, QLocale::Germany);   // decimal ","
    const QLocale english(QLocale::English, QLocale::UnitedStates); // decimal "."
    // The three expectations differ only where the text alone cannot settle whether its separator
    // groups digits or starts the decimals.
    struct Row {
        const char16_t* text;
        std::optional<double> none, comma, point; // no locale, decimal "," locale, decimal "." locale
    };
    const std::optional<double> nothing;
    // One separator with three digits behind it is the unclear case: "1.234" is 1234 without a
    // locale and 1.234 in English. "0,234" and "1234.567" are clear, since no grouping looks like
    // that. With both marks the last one is the decimal, and a repeated mark groups. A minus
    // inside the digits is skipped, so a date reads as one long number.
    const QList<Row> rows {
        { u"", nothing, nothing, nothing },
        { u"  \n ", nothing, nothing, nothing },
        { u"Betrag", nothing, nothing, nothing },
        { u"-", nothing, nothing, nothing },
        { u".", nothing, nothing, nothing },
        { u"€ ,.-", nothing, nothing, nothing },
        { u"12,5", 12.5, 12.5, 12.5 },
        { u"12.5", 12.5, 12.5, 12.5 },
        { u"1.234", 1234, 1234, 1.234 },
        { u"1,234", 1234, 1.234, 1234 },
        { u"0,234", 0.234, 0.234, 0.234 },
        { u"1234.567", 1234.567, 1234.567, 1234.567 },
        { u"1.234,56", 1234.56, 1234.56, 1234.56 },
        { u"1,234.56", 1234.56, 1234.56, 1234.56 },
        { u"12.345.678", 12345678, 12345678, 12345678 },
        { u"1,234,567.8", 1234567.8, 1234567.8, 1234567.8 },
        { u"EUR 1.234,56", 1234.56, 1234.56, 1234.56 },
        { u"1 234,56 €", 1234.56, 1234.56, 1234.56 },
        { u"CHF 1'234.50", 1234.5, 1234.5, 1234.5 },
        { u"$1,234", 1234, 1.234, 1234 },
        { u"(1.234,56)", -1234.56, -1234.56, -1234.56 },
        { u"-12,50", -12.5, -12.5, -12.5 },
        { u"12,50-", -12.5, -12.5, -12.5 },
        { u"–7", -7, -7, -7 },
        { u"\u22127,5", -7.5, -7.5, -7.5 },
        { u"(-5)", -5, -5, -5 },            // parentheses and minus: still one negation
        { u"+5", 5, 5, 5 },
        { u"2025-03-14", 20250314, 20250314, 20250314 },
        { u"5.", 5, 5, 5 },
        { u".5", 5, 5, 5 },
        { u"\u0661\u0662\u066B\u0665\u0666\u0667", 12.567, 12.567, 12.567 }, // Arabic-Indic, Arabic decimal separator
        { u"\u06F1\u06F2\u06F3", 123, 123, 123 },
        { u"\u0967\u0968,\u096B", 12.5, 12.5, 12.5 },
        { u"\uFF11\uFF12\uFF0E\uFF15", 12.5, 12.5, 12.5 },
        { u"\uFF11\uFF0C\uFF12\uFF13\uFF14", 1234, 1.234, 1234 },
        { u"Summe: 99 Stück", 99, 99, 99 },
        { u"5\u066B", 5, 5, 5 },
    };
    for (const Row& row : rows) {
        const QStringView text(row.text);
        // The comparison is exact, without a tolerance, so the reader must return the very double
        // that the literal in the table stands for.
        EXPECT_EQ(Zahlenleser::zahl(text), row.none) << text.toString().toStdString();
        EXPECT_EQ(Zahlenleser::zahl(text, german), row.comma) << text.toString().toStdString() << " (de)";
        EXPECT_EQ(Zahlenleser::zahl(text, english), row.point) << text.toString().toStdString() << " (en)";
    }
    // The Swiss locale writes decimals with a point.
    EXPECT_EQ(Zahlenleser::zahl(u"1.234", QLocale(QLocale::German, QLocale::Switzerland)), 1.234);
}

// A double ends near 1.8e308: 400 nines lie beyond it and give no number instead of infinity,
// while 300 nines, just under 1e300, still fit.
TEST(Zahlenleser, TooLargeIsNoNumber)
{
    const QString huge = QString(400, QLatin1Char('9'));
    EXPECT_FALSE(Zahlenleser::zahl(huge));
    const auto big = Zahlenleser::zahl(QString(300, QLatin1Char('9')));
    // Must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(big);
    EXPECT_TRUE(std::isfinite(*big));
}
