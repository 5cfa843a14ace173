/*
 * Pins down how rows and columns become the basis for grouping and totalling receipts.
 * BelegDatenbasis::aus turns the columns into dimensions and number columns and marks the rare
 * ones; a dimension then gives each row a group key, an aggregate reduces a column's numbers to
 * one value, and zahlText and sortiert prepare values and keys for display. Most tests are tables
 * of cases whose name is printed on failure. Tests that depend on time zone or locale hold an
 * Umgebung while they run.
 */
#include "receipts/BelegDatenbasis.h"

#include "BelegTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Builds anzahl rows of which the first gefuellt hold schluessel. zeilenMit(3, 1, "issuer") gives
// d0 with issuer "v0", while d1 and d2 hold only "_type".
QList<BelegBlatt::Zeile> zeilenMit(int anzahl, int gefuellt, const QString& schluessel)
{
    QList<BelegBlatt::Zeile> out;
    for (int i = 0; i < anzahl; ++i) {
        BelegBlatt::Werte w { { "_type", "Invoice" } };
        // The key is left out of the other rows, not set to an empty text, because a key with an
        // empty value still counts as filled.
        if (i < gefuellt)
            w.insert(schluessel, QStringLiteral("v%1").arg(i));
        out.append(zeile(QStringLiteral("d%1").arg(i), w));
    }
    return out;
}

// Without k the dimension groups by the value's text; with k it groups by the date read from the
// value, at that granularity.
BelegDimension dimension(const char* spalte, std::optional<BelegKoernung> k = std::nullopt)
{
    return { QString::fromUtf8(spalte), QStringLiteral("T"), k, true };
}

} // namespace

TEST(BelegDatenbasis, RareColumnsAreThoseFilledInFewerThanAQuarterOfTheRows)
{
    const BelegBlatt::Spalte issuer { "issuer", "Issuer", false, false };
    struct Case {
        const char* name;
        int zeilen, gefuellt;
        // Column ids that are never marked rare, however few rows hold them; this wins even when
        // there are no rows at all.
        QSet<QString> immerHaeufig;
        bool selten;
    };
    // The limit is a quarter of the row count, and reaching it is enough: with 100 rows, 25 filled
    // is frequent and 24 is rare. With no rows 0 < 0 would not hold, so the empty basis is a case
    // of its own.
    const Case cases[] {
        { "no rows: every ordinary column is rare", 0, 0, {}, true },
        { "3 rows, filled in 1 (1 >= 0.75)", 3, 1, {}, false },
        { "3 rows, filled in none", 3, 0, {}, true },
        { "100 rows, filled in 25", 100, 25, {}, false },
        { "100 rows, filled in 24", 100, 24, {}, true },
        { "never filled but always frequent", 100, 0, { "issuer" }, false },
        { "no rows, always frequent", 0, 0, { "issuer" }, false },
    };
    for (const Case& c : cases) {
        const auto basis = BelegDatenbasis::aus(zeilenMit(c.zeilen, c.gefuellt, QStringLiteral("issuer")), { issuer }, c.immerHaeufig);
        EXPECT_EQ(basis.selten.contains(QStringLiteral("issuer")), c.selten) << c.name;
        // ASSERT, not EXPECT: the next line reads element 0, which must exist.
        ASSERT_EQ(basis.dimensionen.size(), 1) << c.name;
        EXPECT_EQ(basis.dimensionen[0].haeufig, !c.selten) << c.name;
        EXPECT_EQ(basis.zeilen.size(), c.zeilen) << c.name;
    }
    // Columns whose ids begin with "_" never count as rare, even when no row holds them.
    const auto leer = BelegDatenbasis::aus({}, { { "_date", "Date", false, true }, { "_details", "Details", false, false } });
    EXPECT_TRUE(leer.selten.isEmpty());
    for (const BelegDimension& d : leer.dimensionen)
        EXPECT_TRUE(d.haeufig) << d.id().toStdString();
    // Presence of the key counts, whatever the value.
    const auto leereWerte = BelegDatenbasis::aus({ zeile("a", { { "note", "" } }), zeile("b", {}), zeile("c", {}), zeile("d", {}) },
                                                  { { "note", "Note", false, false } });
    // One row of four holds the key, and 1 >= 4 / 4 makes it frequent. If the empty text did not
    // count, 0 of 4 would make it rare.
    EXPECT_FALSE(leereWerte.selten.contains(QStringLiteral("note")));
}

TEST(BelegDatenbasis, DimensionsAndNumberColumnsFollowTheColumnKinds)
{
    // One column of each kind. In each entry the first flag marks a number and the second a date,
    // so "stamp" is both.
    const QList<BelegBlatt::Spalte> spalten {
        { "invoiceDate", "Invoice Date", false, true },
        { "issuer.name", "Issuer", false, false },
        { "grossAmount", "Gross", true, false },
        { "stamp", "Stamp", true, true },
    };
    const auto basis = BelegDatenbasis::aus({ zeile("a", { { "invoiceDate", "2024-03-07" }, { "issuer.name", "A" }, { "grossAmount", 1 } }) },
                                            spalten);
    QStringList ids, titel;
    for (const BelegDimension& d : basis.dimensionen) {
        ids << d.id();
        titel << d.titel();
    }
    // Dimensions keep the column order, and a date column gives four in the order day, month,
    // quarter, year. Indices 0 to 3 are therefore invoiceDate, 4 is issuer.name and 5 to 8 are
    // stamp; the checks below rely on these positions. A plain number column such as grossAmount
    // gives none.
    EXPECT_EQ(ids, (QStringList { "invoiceDate›tag", "invoiceDate›monat", "invoiceDate›quartal", "invoiceDate›jahr", "issuer.name",
                                  "stamp›tag", "stamp›monat", "stamp›quartal", "stamp›jahr" }));
    EXPECT_EQ(titel[1], QStringLiteral("Invoice Date › Month"));
    EXPECT_EQ(titel[4], QStringLiteral("Issuer"));
    EXPECT_TRUE(basis.dimensionen[0].zeitlich());
    EXPECT_FALSE(basis.dimensionen[4].zeitlich());
    // The numeric columns, unchanged and in order; "stamp" is both a date and a number column.
    EXPECT_EQ(basis.zahlenSpalten, (QList<BelegBlatt::Spalte> { spalten[2], spalten[3] }));
    // stamp is held by no row of one: rare, and so are its four dimensions.
    EXPECT_TRUE(basis.selten.contains(QStringLiteral("stamp")));
    EXPECT_FALSE(basis.dimensionen[5].haeufig);
    EXPECT_TRUE(basis.dimensionen[0].haeufig);
}

TEST(BelegDatenbasis, RawValuesOfGranularitiesAndAggregatesReadBackExactly)
{
    QStringList roh;
    // The order of alle() matters as well as its content: the list collected here is compared in
    // sequence, and the group key test relies on day, month, quarter, year.
    for (BelegKoernung k : BelegKoernung::alle()) {
        roh << k.rohwert();
        EXPECT_EQ(BelegKoernung::aus(k.rohwert()), k);
    }
    EXPECT_EQ(roh, (QStringList { "tag", "monat", "quartal", "jahr" }));
    roh.clear();
    QStringList titel;
    for (BelegAggregat a : BelegAggregat::alle()) {
        roh << a.id();
        titel << a.titel();
        EXPECT_EQ(BelegAggregat::aus(a.rohwert()), a);
    }
    EXPECT_EQ(roh, (QStringList { "summe", "durchschnitt", "median", "minimum", "maximum", "anzahl" }));
    EXPECT_EQ(titel, (QStringList { "Sum", "Average", "Median", "Minimum", "Maximum", "Count" }));
    // Reading back is exact: different case, a leading space, an empty text or a displayed title
    // gives no value instead of a near match.
    for (const char* fremd : { "Monat", "month", "", " tag", "Summe", "count" }) {
        EXPECT_FALSE(BelegKoernung::aus(QString::fromUtf8(fremd))) << fremd;
        EXPECT_FALSE(BelegAggregat::aus(QString::fromUtf8(fremd))) << fremd;
    }
    EXPECT_EQ(BelegDimension::ohneDatum(), QStringLiteral("no date"));
    EXPECT_EQ(BelegDimension::ohneAngabe(), QStringLiteral("not stated"));
}

TEST(BelegDatenbasis, GroupKeysOfARow)
{
    // The last check depends on the time zone in force: 02:30 on 31 March 2024 is missing only
    // where the clocks jump over it.
    const Umgebung umgebung;
    const QString ohneDatum = BelegDimension::ohneDatum(), ohneAngabe = BelegDimension::ohneAngabe();
    struct Case {
        const char* name;
        QJsonValue wert;  // undefined: the row has no value
        QStringList datum;  // day, month, quarter, year
        QString text;
    };
    const QJsonValue fehlt(QJsonValue::Undefined);
    // The same value is read in two ways. As a date, "30.11.2024" gives the day 2024-11-30 and, as
    // month 11, the quarter Q4; a number never counts as a date. As text, it keeps its own
    // spelling, with spaces and tabs at the ends removed but a line break kept. A text with
    // nothing left becomes the "not stated" key.
    const Case cases[] {
        { "7 March 2024", "2024-03-07", { "2024-03-07", "2024-03", "2024 Q1", "2024" }, "2024-03-07" },
        { "30 November 2024", "30.11.2024", { "2024-11-30", "2024-11", "2024 Q4", "2024" }, "30.11.2024" },
        { "with a time, late in the day", "2024-06-30T23:30:00", { "2024-06-30", "2024-06", "2024 Q2", "2024" }, "2024-06-30T23:30:00" },
        { "spaces around the date", " \t2024-10-01 ", { "2024-10-01", "2024-10", "2024 Q4", "2024" }, "2024-10-01" },
        { "a number is no date", 20241130, { ohneDatum, ohneDatum, ohneDatum, ohneDatum }, "20241130" },
        { "a text that is no date", "soon", { ohneDatum, ohneDatum, ohneDatum, ohneDatum }, "soon" },
        { "no value", fehlt, { ohneDatum, ohneDatum, ohneDatum, ohneDatum }, ohneAngabe },
        { "only spaces", QStringLiteral(" \t\u00A0\u2003"), { ohneDatum, ohneDatum, ohneDatum, ohneDatum }, ohneAngabe },
        { "empty", "", { ohneDatum, ohneDatum, ohneDatum, ohneDatum }, ohneAngabe },
        { "trailing line break stays", "ACME\n", { ohneDatum, ohneDatum, ohneDatum, ohneDatum }, "ACME\n" },
        { "decimal number", 12.5, { ohneDatum, ohneDatum, ohneDatum, ohneDatum }, "12.5" },
        { "Boolean", true, { ohneDatum, ohneDatum, ohneDatum, ohneDatum }, "1" },
    };
    for (const Case& c : cases) {
        BelegBlatt::Werte w { { "other", "x" } };
        // An undefined wert stands for a row without the key, so nothing is inserted; "other"
        // still keeps the row from being empty.
        if (!c.wert.isUndefined())
            w.insert(QStringLiteral("v"), c.wert);
        QStringList datum;
        for (BelegKoernung k : BelegKoernung::alle())
            datum << dimension("v", k).schluessel(w);
        EXPECT_EQ(datum, c.datum) << c.name;
        EXPECT_EQ(dimension("v").schluessel(w), c.text) << c.name;
    }
    // A time inside a clock change's gap reads as no date.
    EXPECT_EQ(dimension("v", BelegKoernung::monat).schluessel({ { "v", "2024-03-31T02:30:00" } }), ohneDatum);
}

TEST(BelegDatenbasis, Aggregates)
{
    using A = BelegAggregat;
    // zeilen is separate from the numbers because rows without a readable number still count. For
    // { 5, -5, 2, 2 } out of 7 rows the average is 4 / 4 = 1, not 4 / 7, while anzahl is 7. An
    // even count takes the mean of the two middle values: 1, 2, 3, 4 gives 2.5. Without numbers
    // only anzahl has a value.
    struct Case {
        QList<double> zahlen;
        qint64 zeilen;
        std::optional<double> summe, durchschnitt, median, minimum, maximum, anzahl;
    };
    const Case cases[] {
        { { 3, 1, 2 }, 3, 6, 2, 2, 1, 3, 3 },
        { { 4, 1, 3, 2 }, 4, 10, 2.5, 2.5, 1, 4, 4 },
        { { -1.5 }, 1, -1.5, -1.5, -1.5, -1.5, -1.5, 1 },
        { { 5, -5, 2, 2 }, 7, 4, 1, 2, -5, 5, 7 },
        { {}, 5, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 5 },
        { {}, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0 },
    };
    for (const Case& c : cases) {
        // These cases have no name, so a failure shows the list of numbers instead.
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>(c.zahlen.begin(), c.zahlen.end())));
        // Exact comparison works here because the inputs and results are all exactly representable
        // as doubles.
        EXPECT_EQ(A(A::summe).wert(c.zahlen, c.zeilen), c.summe);
        EXPECT_EQ(A(A::durchschnitt).wert(c.zahlen, c.zeilen), c.durchschnitt);
        EXPECT_EQ(A(A::median).wert(c.zahlen, c.zeilen), c.median);
        EXPECT_EQ(A(A::minimum).wert(c.zahlen, c.zeilen), c.minimum);
        EXPECT_EQ(A(A::maximum).wert(c.zahlen, c.zeilen), c.maximum);
        EXPECT_EQ(A(A::anzahl).wert(c.zahlen, c.zeilen), c.anzahl);
    }
    // The sum adds in list order from 0: 1e16 + 1 + 1 loses both ones, unlike 1 + 1 + 1e16.
    EXPECT_EQ(A(A::summe).wert({ 1e16, 1, 1 }, 3), 1e16);
    // Doubles near 1e16 lie 2 apart, so 1e16 + 1 rounds back to 1e16, whereas adding the 2 already
    // summed is exact.
    EXPECT_EQ(A(A::summe).wert({ 1, 1, 1e16 }, 3), 1e16 + 2);
    // The median's input stays as it was.
    const QList<double> ungeordnet { 3, 1, 2 };
    // The result is dropped on purpose; finding the middle needs an order, and only the effect on
    // the caller's list matters here.
    A(A::median).wert(ungeordnet, 3);
    EXPECT_EQ(ungeordnet, (QList<double> { 3, 1, 2 }));
}

TEST(BelegDatenbasis, NumbersOfAColumnAreReadFromTheRowsThatHoldOne)
{
    // Numeric texts such as "2.25" count as numbers; other text, a date, a Boolean and a missing
    // key are skipped. The results keep the row order.
    const QList<BelegBlatt::Werte> zeilen {
        { { "a", 1.5 } }, { { "a", "2.25" } }, { { "a", "n/a" } }, { { "b", 7 } }, { { "a", "2024-03-05" } }, { { "a", true } }, { { "a", "-3" } },
    };
    EXPECT_EQ(BelegDatenbasis::zahlen(zeilen, QStringLiteral("a")), (QList<double> { 1.5, 2.25, -3 }));
    EXPECT_EQ(BelegDatenbasis::zahlen(zeilen, QStringLiteral("b")), (QList<double> { 7 }));
    // vorgabeWertSpalte() gives an empty id when there is no number column, and that id yields no
    // numbers here.
    EXPECT_TRUE(BelegDatenbasis::zahlen(zeilen, QString()).isEmpty());
}

TEST(BelegDatenbasis, NumberTexts)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::optional<double> wert;
        // Whole numbers are written without grouping, so they look the same in both locales; the
        // others get two decimals and the locale's separators.
        bool ganz;
        const char* en;
        const char* de;
    };
    // 0.125 and 0.375 are exact in binary and so true ties, which go to 0.12 and 0.38. 9.3e18 and
    // -1e20 lie outside the range of a 64-bit signed integer, yet every digit must still appear.
    const Case cases[] {
        { std::nullopt, false, "–", "–" },
        { std::nullopt, true, "–", "–" },
        { 1234.5, false, "1,234.50", "1.234,50" },
        { -1234567.891, false, "-1,234,567.89", "-1.234.567,89" },
        { 0.125, false, "0.12", "0,12" },    // a tie goes to the even digit
        { 0.375, false, "0.38", "0,38" },
        { -0.125, false, "-0.12", "-0,12" },
        { 0, false, "0.00", "0,00" },
        { 2.5, true, "3", "3" },             // halves away from zero
        { -2.5, true, "-3", "-3" },
        { -0.4, true, "0", "0" },            // never "-0"
        { 1234567, true, "1234567", "1234567" },
        { 9.3e18, true, "9300000000000000000", "9300000000000000000" },
        { -1e20, true, "-100000000000000000000", "-100000000000000000000" },
        { inf, true, "∞", "∞" },
        { -inf, true, "-∞", "-∞" },
        { nan, true, "–", "–" },
    };
    for (const Case& c : cases) {
        const std::string name = c.wert ? std::to_string(*c.wert) + (c.ganz ? " whole" : "") : "none";
        {
            // Each Umgebung has its own block, so the English one is gone before the German one is
            // set up.
            const Umgebung en("UTC", QLocale(QLocale::English, QLocale::UnitedStates));
            EXPECT_EQ(zahlText(c.wert, c.ganz), QString::fromUtf8(c.en)) << name;
        }
        {
            const Umgebung de("UTC", QLocale(QLocale::German, QLocale::Germany));
            EXPECT_EQ(zahlText(c.wert, c.ganz), QString::fromUtf8(c.de)) << name;
        }
    }
}

TEST(BelegDatenbasis, OrderOfGroupKeys)
{
    const QString ohne = BelegDimension::ohneDatum();
    // "N" has a total that is not a number, and "Z" in the cases below has none, so that both
    // kinds of odd total are covered.
    const QHash<QString, double> summen { { "A", 5 }, { "B", 7 }, { "C", 5 }, { "D", -1 }, { "N", std::nan("") } };
    auto summe = [&](const QString& k) { return summen.value(k, 0.0); };
    struct Case {
        const char* name;
        QStringList keys;
        // true sorts by the key's text, with the "no date" key last; false sorts by total, largest
        // first, and then the text plays no part.
        bool zeitlich;
        QStringList erwartet;
    };
    // By text alone "no date" would come before "no date · x", being its prefix; the second case
    // shows that the exact placeholder is moved to the end. For totals, A and C tie at 5 and keep
    // their input order, and Z counts as 0 between A (5) and D (-1). Not-a-number needs a place of
    // its own because it compares false with everything.
    const Case cases[] {
        { "chronological, no date last", { ohne, "2024-02", "2023-12" }, true, { "2023-12", "2024-02", ohne } },
        { "a key that only contains the placeholder is text", { ohne + " · x", "2024", ohne }, true, { "2024", ohne + " · x", ohne } },
        { "by totals, stable", { "A", "B", "C" }, false, { "B", "A", "C" } },
        { "a key without a total counts as 0", { "Z", "A", "D" }, false, { "A", "Z", "D" } },
        { "not-a-number last", { "N", "D", "A" }, false, { "A", "D", "N" } },
        // Code points, not UTF-16 units: U+FF21 comes before U+1F600, which UTF-16 puts first.
        { "code points", { QStringLiteral("\U0001F600"), QStringLiteral("\uFF21"), "b", "B" }, true,
          { "B", "b", QStringLiteral("\uFF21"), QStringLiteral("\U0001F600") } },
        // Canonically normalised: "é" decomposed sorts as the composed U+00E9, after "f".
        { "normalised", { QStringLiteral("e\u0301"), "f", "e" }, true, { "e", "f", QStringLiteral("e\u0301") } },
        { "empty", {}, true, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(sortiert(c.keys, c.zeitlich, summe), c.erwartet) << c.name;
}

TEST(BelegDatenbasis, PresetDimensionAndValueColumn)
{
    const BelegBlatt::Spalte typ { "_type", "Type", false, false }, datum { "_date", "Date", false, true },
        rechnung { "invoiceDate", "Invoice Date", false, true }, bestellt { "orderDate", "Order Date", false, true },
        issuer { "issuer", "Issuer", false, false }, selten { "note", "Note", false, false };
    const BelegBlatt::Spalte brutto { "grossAmount", "Gross", true, false }, netto { "netAmount", "Net", true, false },
        tip { "tip", "Tip", true, false };
    // Every row holds issuer, net and gross; note and tip are held by none, so they are rare.
    const QList<BelegBlatt::Zeile> zeilen { zeile("a", { { "issuer", "A" }, { "netAmount", 1 }, { "grossAmount", 2 } }) };
    struct Case {
        const char* name;
        QList<BelegBlatt::Spalte> spalten;
        QString dimension;  // empty: none
        QString wert;
    };
    // A date column by month wins even if it is rare and listed later: orderDate is held by no
    // row, yet it beats the frequent issuer. Between "_date" and invoiceDate the earlier column is
    // taken. Without a date the first frequent dimension is used, and if all are rare, the first
    // one. For the value column, grossAmount beats an earlier netAmount, a frequent netAmount
    // beats the rare tip, and tip is taken when it is the only number column.
    const Case cases[] {
        { "the document's date comes first", { datum, rechnung, brutto }, "_date›monat", "grossAmount" },
        { "the invoice date comes first", { rechnung, datum, netto, brutto }, "invoiceDate›monat", "grossAmount" },
        { "another date by month", { issuer, bestellt, netto }, "orderDate›monat", "netAmount" },
        { "the first frequent dimension", { selten, issuer, tip, netto }, "issuer", "netAmount" },
        { "all rare: the first", { selten, tip }, "note", "tip" },
        { "pseudo columns are never rare", { selten, typ }, "_type", "" },
        { "no dimension, no number", { brutto }, "", "grossAmount" },
    };
    for (const Case& c : cases) {
        const auto basis = BelegDatenbasis::aus(zeilen, c.spalten);
        const auto d = basis.vorgabeDimension();
        // A missing dimension is compared as a null QString, which equals the empty text used in
        // the table.
        EXPECT_EQ(d ? d->id() : QString(), c.dimension) << c.name;
        EXPECT_EQ(basis.vorgabeWertSpalte(), c.wert) << c.name;
    }
}
