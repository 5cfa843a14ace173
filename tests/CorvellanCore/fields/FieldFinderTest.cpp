/*
 * Feeds short texts to FieldExtractor and checks which sender, euro amount or IBAN comes back,
 * with an empty optional where nothing qualifies. The cases are mostly built in pairs on either
 * side of a limit, so that moving a limit by one breaks a test. Amounts are compared in their
 * displayed form, which follows the default QLocale, so the expectations hold only for the locale
 * set at that moment. The last test takes its numbers and verdicts from a Python script instead of
 * a fixed table.
 */
#include "fields/FieldExtractor.h"

#include "PatternFieldTesting.h"
#include "support/TestEnvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Adds nothing to its base; it gives these tests a suite name of their own while they share the
// setup with the other field tests.
class FieldFinderTest : public FieldTestEnvironment {};

// The list index plus one is the line number the extractor sees; no newline follows the last line.
QString lines(const QStringList& list)
{
    return list.join(QLatin1Char('\n'));
}

TEST_F(FieldFinderTest, SenderAfterAFromLabel)
{
    // The first line would do as a company line, yet the label further down wins.
    EXPECT_EQ(FieldExtractor::sender(QStringLiteral("Muster Bank AG\nBetreff: Ihr Konto\nAbsender: Stadtwerke Nord")),
              QStringLiteral("Stadtwerke Nord"));
    // The name may stand on the line after its label; it is trimmed and ends at the line break, so
    // "weiter" stays out.
    EXPECT_EQ(FieldExtractor::sender(QStringLiteral("Absender:\n  Stadtwerke Nord  \nweiter")), QStringLiteral("Stadtwerke Nord"));
    // The label needs no word boundary.
    EXPECT_EQ(FieldExtractor::sender(QStringLiteral("Ein Angebot von: Müller Bau\n")), QStringLiteral("Müller Bau"));
    // Case and a space before the colon do not matter, and the \r of the line end must not end up
    // in the name.
    EXPECT_EQ(FieldExtractor::sender(QStringLiteral("FROM : ACME Ltd\r\nTo: you")), QStringLiteral("ACME Ltd"));
    // Fewer than three characters after the label is no label.
    EXPECT_EQ(FieldExtractor::sender(QStringLiteral("von: a\nNord Energie GmbH")), QStringLiteral("Nord Energie GmbH"));
}

TEST_F(FieldFinderTest, SenderFromACompanyLineAmongTheFirstFifteen)
{
    // The greeting, the blank lines and "Ihre Abrechnung" are passed over, and the padded company
    // line comes back trimmed.
    const QString company = QStringLiteral("Nord Energie GmbH");
    EXPECT_EQ(FieldExtractor::sender(lines({ QStringLiteral("Sehr geehrte Frau Muster,"), QString(), QStringLiteral("   "),
                                             QStringLiteral("Ihre Abrechnung"), QStringLiteral("  ") + company + QStringLiteral("\t") })),
              company);

    QStringList sixteenth;
    for (int i = 1; i <= 15; ++i)
        sixteenth << QStringLiteral("Zeile %1").arg(i);
    sixteenth << company;
    EXPECT_FALSE(FieldExtractor::sender(lines(sixteenth)));
    sixteenth.removeAt(0);
    EXPECT_EQ(FieldExtractor::sender(lines(sixteenth)), company);

    // "Versicherung " has 13 characters and 47 more make 60, the longest line accepted. The
    // 61-character line before it holds the same company word and is skipped, not cut.
    const QString sixty = QStringLiteral("Versicherung ") + QString(47, QLatin1Char('x'));
    ASSERT_EQ(sixty.size(), 60);
    EXPECT_EQ(FieldExtractor::sender(lines({ sixty + QLatin1Char('y'), sixty })), sixty);
    // Length counts characters: 60 characters with combining accents is still 60.
    const QString accented = QStringLiteral("Bank ") + QString(55, QLatin1Char('e')).replace(QLatin1String("e"), QStringLiteral("e\u0301"));
    // In UTF-16 this line is 5 + 2 * 55 = 115 units long, so a limit on QString::size() would
    // refuse it. The accents come back uncomposed, as they went in.
    EXPECT_EQ(FieldExtractor::sender(accented), accented);

    // A bare legal form is no name; the search goes on to the next line.
    EXPECT_EQ(FieldExtractor::sender(lines({ QStringLiteral("AG"), QStringLiteral("Wien AG") })), QStringLiteral("Wien AG"));
    EXPECT_FALSE(FieldExtractor::sender(QStringLiteral("Agentur\nBankett\nGmbHs")));   // whole words only
    EXPECT_EQ(FieldExtractor::sender(QStringLiteral("Fa. ÖGK Wien\n")), QStringLiteral("Fa. ÖGK Wien"));
    // The closing dot belongs to the name and must survive the trimming.
    EXPECT_EQ(FieldExtractor::sender(QStringLiteral("Musterverein e. V.\n")), QStringLiteral("Musterverein e. V."));
    // A text with CRLF line ends is read line by line as well.
    EXPECT_EQ(FieldExtractor::sender(QStringLiteral("Rechnung\r\nNord Energie GmbH\r\nHamburg")), company);
    // The word "Firma" by itself does not mark a company line.
    EXPECT_FALSE(FieldExtractor::sender(QStringLiteral("Nur ein Brief ohne Firma")));
}

TEST_F(FieldFinderTest, EuroAmounts)
{
    struct Row {
        const char* text;
        const char* amount; // en_US display, nullptr for none
    };
    // An amount near a label wins even over a larger one (1.190 before 5.000); without a label the
    // largest wins. Of several labels the first decides, and "Zwischensumme" counts as one, hence
    // 1.000. Decimals need exactly two digits, so "12,5 €" is read from the 5 on. A comma does not
    // group thousands, so "1,234.56 EUR" starts at 234. Other currencies and non-Latin digits give
    // nothing.
    const Row rows[] = {
        { "Gesamtbetrag: 1.190,00 €\nAnzahlung früher 5.000,00 €", "€1,190.00" },
        { "Position 1.190,00 €\nPosition 5.000,00 €", "€5,000.00" },
        { "Zwischensumme 1.000,00 € … Gesamtbetrag 1.190,00 €", "€1,000.00" },
        { "EUR 5", "€5.00" },
        { "€ 1 234,56", "€1,234.56" },
        { "1\u2009234,56 €", "€1,234.56" },
        { "1.234,56 Euro", "€1,234.56" },
        { "12,5 €", "€5.00" },
        { "1,234.56 EUR", "€234.56" },
        { "Total: eur 99.90", "€99.90" },
        { "Summe 12,00 € und 7,50€", "€12.00" },
        { "Betrag 10 EUR, zu zahlen 20 EUR", "€10.00" },
        { "Kein Geld hier: 12,00 $", nullptr },
        { "١٢ €", nullptr },
    };
    // nullptr becomes nullopt, so a row without an amount expects no result rather than an empty
    // string.
    for (const Row& row : rows)
        EXPECT_EQ(FieldExtractor::amount(QString::fromUtf8(row.text)), row.amount ? std::optional(QString::fromUtf8(row.amount)) : std::nullopt)
            << row.text;

    // The label's candidate must start at most 60 UTF-16 units after the label's end.
    const QString at60 = QStringLiteral("Gesamt") + QString(60, QLatin1Char(' ')) + QStringLiteral("3,00 € und 9,00 €");
    EXPECT_EQ(FieldExtractor::amount(at60), QStringLiteral("€3.00"));
    // One space more and the label no longer reaches it, so the largest amount, 9,00, is taken.
    const QString at61 = QStringLiteral("Gesamt") + QString(61, QLatin1Char(' ')) + QStringLiteral("3,00 € und 9,00 €");
    EXPECT_EQ(FieldExtractor::amount(at61), QStringLiteral("€9.00"));

    // The display follows the default locale and not the way the text writes its numbers. This
    // stands last because the rows above expect en_US.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FieldExtractor::amount(QStringLiteral("Summe 1.234,56 €")), QStringLiteral("1.234,56\u00A0€"));
}

TEST_F(FieldFinderTest, Ibans)
{
    struct Row {
        const char* text;
        const char* iban;
    };
    // Results come in groups of four with a shorter last one ("947"), however the text spaced
    // them. A candidate with wrong check digits does not end the search, as the Austrian number
    // after the German one shows. A 23rd digit spoils a 22-character number instead of being cut
    // off.
    const Row rows[] = {
        { "IBAN: DE89 3704 0044 0532 0130 00, BIC COBADEFFXXX", "DE89 3704 0044 0532 0130 00" },
        { "IBAN DE89370400440532013000", "DE89 3704 0044 0532 0130 00" },
        { "IBAN DE89 3704 0044 0532 0130 01", nullptr },                                   // one digit changed
        { "DE89 3704 0044 0532 0130 01 oder AT61 1904 3002 3457 3201", "AT61 1904 3002 3457 3201" },
        { "iban de89 3704 0044 0532 0130 00", nullptr },                                   // lowercase
        { "DE89 3704 0044\n0532 0130 00", nullptr },                                       // broken over lines
        { "DE89 3704 0044 0532 0130 001", nullptr },                                       // no shorter reading
        { "NO9386011117947", "NO93 8601 1117 947" },                                       // 15 characters
        { "GB82WEST12345698765432", "GB82 WEST 1234 5698 7654 32" },
        { "Konto DE89  3704 0044 0532 0130 00", nullptr },                                 // two spaces
    };
    for (const Row& row : rows)
        EXPECT_EQ(FieldExtractor::iban(QString::fromUtf8(row.text)), row.iban ? std::optional(QString::fromUtf8(row.iban)) : std::nullopt)
            << row.text;
}

// The check digits and the length bounds against python-stdnum's ISO 7064 MOD 97-10, on valid
// numbers of every length the pattern can see and on corrupted copies of them.
TEST_F(FieldFinderTest, IbanCheckMatchesPythonStdnum)
{
    QM_REQUIRE_PYTHON_MODULE("stdnum");
    // The fixed seed repeats the same numbers on each run. Odd k swaps one character behind the
    // check digits for a different one, and validity is computed after the swap, not assumed. Each
    // line holds the number, the verdict on the check digits, and that verdict combined with the
    // length limits of 15 to 34.
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import random\n"
        "from stdnum.iso7064 import mod_97_10\n"
        "rnd = random.Random(14)\n"
        "alphabet = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ'\n"
        "for length in range(12, 37):\n"
        "    for k in range(12):\n"
        "        country = ''.join(rnd.choice('ABCDEFGHIJKLMNOPQRSTUVWXYZ') for _ in range(2))\n"
        "        bban = ''.join(rnd.choice(alphabet if k % 3 else '0123456789') for _ in range(length - 4))\n"
        "        check = mod_97_10.calc_check_digits(bban + country)\n"
        "        iban = country + check + bban\n"
        "        if k % 2:\n"
        "            i = rnd.randrange(4, length)\n"
        "            iban = iban[:i] + rnd.choice(alphabet.replace(iban[i], '')) + iban[i + 1:]\n"
        "        valid = mod_97_10.is_valid(iban[4:] + iban[:4])\n"
        "        print(iban, int(valid), int(valid and 15 <= length <= 34))\n"));
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    int valid = 0, checked = 0;
    for (const QByteArray& line : result.standardOutput.trimmed().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        ASSERT_EQ(parts.size(), 3);
        const QString compact = QString::fromLatin1(parts[0]);
        // The two verdicts differ for lengths 12 to 14, 35 and 36: there the check digits can hold
        // while no IBAN may be found.
        const bool checkDigitsHold = parts[1] == "1";
        const bool expected = parts[2] == "1";
        const auto found = FieldExtractor::iban(QStringLiteral("Bitte auf ") + compact + QStringLiteral(" überweisen."));
        // The pattern sees 12 to 36 characters; whatever it sees must be judged as stdnum does.
        EXPECT_EQ(found.has_value(), expected) << line.constData();
        if (found) {
            EXPECT_EQ(QString(*found).remove(QLatin1Char(' ')), compact);
        }
        // isValidIBAN judges the check digits alone, so a valid 12-character number passes here
        // although iban() must not return it.
        EXPECT_EQ(FieldExtractor::isValidIBAN(compact), checkDigitsHold) << line.constData();
        valid += expected;
        ++checked;
    }
    // Lengths 12 to 36 are 25, with 12 numbers each; a script that printed less would otherwise go
    // unnoticed.
    EXPECT_EQ(checked, 25 * 12);
    // Lengths 15 to 34 with six unchanged numbers each give at least 120 valid ones. Without this
    // check, a run with no valid number would pass while proving little.
    EXPECT_GT(valid, 50);
}

} // namespace
