#include "receipts/BelegWerte.h"

#include "BelegTesting.h"
#include "foundation/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Belegfelder;

namespace {

QStringList ids(const QList<BelegBlatt::Spalte>& spalten)
{
    QStringList out;
    for (const auto& s : spalten)
        out.append(s.id);
    return out;
}

BelegBlatt::Spalte finde(const QList<BelegBlatt::Spalte>& spalten, const QString& id)
{
    for (const auto& s : spalten)
        if (s.id == id)
            return s;
    return { "(missing)", "", false, false };
}

// Rows with one value each under the key.
QList<BelegBlatt::Werte> spalte(const QString& key, const QList<QJsonValue>& values)
{
    QList<BelegBlatt::Werte> rows;
    for (const QJsonValue& v : values)
        rows.append({ { key, v } });
    return rows;
}

} // namespace

TEST(BelegWerte, ColumnsWithoutRowsAreTheThreePseudoColumns)
{
    const Umgebung umgebung;
    const QList<BelegBlatt::Spalte> expected {
        { "_type", "Type", false, false }, { "_date", "Date", false, true }, { "_details", "Details", false, false },
    };
    EXPECT_EQ(spalten({}), expected);
    // Keys beginning with "_" and blank texts make no column; the pseudo columns stay untyped.
    EXPECT_EQ(spalten({ { { "_type", 3 }, { "_file", "x" }, { "blank", " \t " } }, { { "blank", "" } } }), expected);
}

TEST(BelegWerte, ColumnTypesFollowTheShareOfNumbersAndDates)
{
    const Umgebung umgebung;
    struct Case { const char* name; QList<QJsonValue> values; bool numerisch; bool istDatum; };
    const QList<QJsonValue> acht { 1, "2", "3,5", 4.5, "-5", "+6", "1.234,56", "7", "x", "y" };
    const QList<QJsonValue> sieben { 1, "2", "3,5", 4.5, "-5", "+6", "7", "x", "y", "z" };
    const QList<Case> cases {
        { "8 numbers of 10", acht, true, false },
        { "7 numbers of 10", sieben, false, false },
        { "4 of 5, blanks not counted", { 1, 2, 3, 4, "n/a", "", "  " }, true, false },
        { "3 of 4", { 1, 2, 3, "n/a" }, false, false },
        { "Booleans are no numbers", { true, false, 1, 2 }, false, false },
        { "dates", { "2024-03-05", "05.03.2024", "2024-12-31", "31.01.2025", "later" }, false, true },
        { "dates with a time", { "2024-03-05T14:30:00", "2024-03-06T09:00:00" }, false, false },
        { "a date with a space is 11 characters", { " 2024-03-05", "2024-03-06 " }, false, false },
    };
    for (const Case& c : cases) {
        const auto columns = spalten(spalte(QStringLiteral("f"), c.values));
        ASSERT_EQ(columns.size(), 4) << c.name;
        EXPECT_EQ(columns[3].numerisch, c.numerisch) << c.name;
        EXPECT_EQ(columns[3].istDatum, c.istDatum) << c.name;
    }
}

TEST(BelegWerte, ColumnsAreOrderedByRankThenLikeFileNames)
{
    const Umgebung umgebung;
    const QStringList keys { "emails", "zeta", "item10", "grossAmount", "Beta", "alpha", "item9", "invoiceDate", "ab", "Ab", "urls" };
    QStringList reversed = keys;
    std::reverse(reversed.begin(), reversed.end());
    for (const QStringList& order : { keys, reversed }) {
        BelegBlatt::Werte row;
        QList<BelegBlatt::Werte> rows;
        for (const QString& key : order)
            rows.append({ { key, "v" } });
        EXPECT_EQ(ids(spalten(rows)), (QStringList { "_type", "_date", "_details", "invoiceDate", "grossAmount", "Ab", "ab", "alpha",
                                                    "Beta", "item9", "item10", "zeta", "emails", "urls" }));
    }
}

TEST(BelegWerte, ColumnTitlesAreTheUsersWhereSet)
{
    const Umgebung umgebung;
    setEigeneTitel({ { "grossAmount", "Total" }, { "_date", "Datum" }, { "custom_key", "" } });
    const auto columns = spalten({ { { "grossAmount", 1 }, { "custom_key", "x" }, { "lineTotal", "y" } } });
    EXPECT_EQ(finde(columns, "grossAmount").titel, QStringLiteral("Total"));
    EXPECT_EQ(finde(columns, "_date").titel, QStringLiteral("Datum"));
    EXPECT_EQ(finde(columns, "custom_key").titel, QStringLiteral("Custom key"));
    EXPECT_EQ(finde(columns, "lineTotal").titel, QStringLiteral("Line Total"));
    UserDefaults::standard().remove(eigeneTitelSchluessel);
}

TEST(BelegWerte, FileNamesAreReadBackIntoDateTypeAndDetails)
{
    const Umgebung umgebung;
    struct Case { QString name; std::optional<Dateiname> result; };
    const QList<Case> cases {
        { "2024-03-05 - Invoice - ACME.pdf", Dateiname { "2024-03-05", "Invoice", "ACME" } },
        { "05.03.2024 - Invoice.pdf", Dateiname { "2024-03-05", "Invoice", std::nullopt } },
        { "2024-03-05 - Invoice - A - B.pdf", Dateiname { "2024-03-05", "Invoice", "A - B" } },
        { "2024-03-05 -  \t - .pdf", Dateiname { "2024-03-05", std::nullopt, "" } },
        { "2024-03-05 - Invoice - ACME v1.2.pdf", Dateiname { "2024-03-05", "Invoice", "ACME v1.2" } },
        { "2024-03-05 - Scan", Dateiname { "2024-03-05", "Scan", std::nullopt } },
        { "Invoice 2024.pdf", std::nullopt },
        { "2024-03-05.pdf", std::nullopt },
        { "5.3.2024 - Invoice.pdf", std::nullopt },
        { "2024-03-05-Invoice.pdf", std::nullopt },
        // A name that starts with its only "." has no extension to cut.
        { ".2024-03-05 - x", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ausDateiname(c.name), c.result) << c.name.toStdString();
}

TEST(BelegWerte, EditsAreWrittenBackIntoTheRecord)
{
    const Umgebung umgebung;
    const QString start = QStringLiteral(R"({"grossAmount": 10, "issuer": {"name": "A"}, "items": [{"x": 1}], "tags": ["a", "b"],)"
                                         R"( "list": [1, 2], "positions": {"1": "one", "2": "two"}, "note": "text"})");
    struct Case { const char* name; QString wert; QString schluessel; bool changed; QString fields; };
    const QList<Case> cases {
        { "a plain number", " 12.50 ", "grossAmount", true, R"({"grossAmount":12.5})" },
        { "a local number stays text", "1.234,56", "grossAmount", true, R"({"grossAmount":"1.234,56"})" },
        { "an empty value removes the field", "  ", "grossAmount", true, "{}" },
        { "a new nested member", "ACME", "issuer.city", true, R"({"issuer":{"city":"ACME","name":"A"}})" },
        { "a missing object is made", "B", "recipient.name", true, R"({"recipient":{"name":"B"}})" },
        { "empty components drop out", "B", ".recipient..name.", true, R"({"recipient":{"name":"B"}})" },
        { "a list holding objects is a count", "5", "items", false, "" },
        { "a list of texts is replaced", "c", "tags", true, R"({"tags":"c"})" },
        { "a position in a list", "9", "list.2", true, R"({"list":[1,9]})" },
        { "past the end of a list", "x", "list.4", true, R"({"list":[1,2,null,"x"]})" },
        { "an emptied position keeps its place", "", "list.1", true, R"({"list":[null,2]})" },
        { "a missing list is made", "x", "new.2", true, R"({"new":[null,"x"]})" },
        // Numeric names inside an object are names: both members stay.
        { "a numeric member name", "uno", "positions.1", true, R"({"positions":{"1":"uno","2":"two"}})" },
        { "a numeric top-level name", "x", "7", true, R"({"7":"x"})" },
        { "position 0", "x", "list.0", false, "" },
        { "a negative position", "x", "list.-1", false, "" },
        { "a position past 10,000", "x", "new.99999999999", false, "" },
        { "a position past 64 bits", "x", "new.999999999999999999999999", false, "" },
        { "position 10,000", "x", "far.10000", true, "" },
        { "a position below a text", "x", "note.1", false, "" },
        { "a text is replaced by an object", "x", "note.sub", true, R"({"note":{"sub":"x"}})" },
        { "the same value again", "10", "grossAmount", false, "" },
        { "the empty key", "x", "..", false, "" },
    };
    for (const Case& c : cases) {
        Belegdatensatz satz;
        satz.felderJSON = start;
        const QJsonObject before = QJsonDocument::fromJson(start.toUtf8()).object();
        EXPECT_EQ(wertSetzen(c.wert, c.schluessel, satz), c.changed) << c.name;
        if (!c.changed) {
            EXPECT_EQ(satz.felderJSON, start) << c.name;
            continue;
        }
        const QJsonObject after = QJsonDocument::fromJson(satz.felderJSON.toUtf8()).object();
        if (c.fields.isEmpty()) {
            EXPECT_EQ(after.value("far").toArray().size(), 10000) << c.name;
            continue;
        }
        // Only the edited member differs from what was there.
        const QJsonObject changed = QJsonDocument::fromJson(c.fields.toUtf8()).object();
        QJsonObject expected = before;
        for (const QString& k : before.keys())
            if (!after.contains(k))
                expected.remove(k);
        for (auto it = changed.begin(); it != changed.end(); ++it)
            expected.insert(it.key(), it.value());
        EXPECT_EQ(after, expected) << c.name << ": " << satz.felderJSON.toStdString();
    }
}

// Fields as the writer writes them, with keys that Qt's lookup cannot find again once the text
// is parsed ("Ã" and sixteen more characters, and others of raw UTF-8): the edit reaches the
// member itself, which stays one member.
TEST(BelegWerte, EditsReachMembersThatQtsLookupMisses)
{
    const Umgebung umgebung;
    const QString k = QStringLiteral("Ã0123456789abcdefg");
    struct Case { QString start; QString wert; QString schluessel; bool changed; QString fields; };
    const QList<Case> cases {
        { R"({"Ã0123456789abcdefg":"A","b":"B"})", "Z", k, true, R"({"b":"B","Ã0123456789abcdefg":"Z"})" },
        { R"({"Ã0123456789abcdefg":"A","b":"B"})", "", k, true, R"({"b":"B"})" },
        { R"({"Ã0123456789abcdefg":"A"})", "A", k, false, "" },
        { R"({"Ã0123456789abcdefg":[1,2]})", "9", k + ".2", true, R"({"Ã0123456789abcdefg":[1,9]})" },
        { R"({"Ã0123456789abcdefg":[{"x":1}]})", "5", k, false, "" },
        { R"({"issuer":{"g1caacfÃ！2e𝐀b0h6":"A","name":"N"}})", "Z", "issuer.g1caacfÃ！2e𝐀b0h6", true,
          R"({"issuer":{"g1caacfÃ！2e𝐀b0h6":"Z","name":"N"}})" },
        { R"({"Ã7b0a1ac！d68€ädff9":{"a":1}})", "2", "Ã7b0a1ac！d68€ädff9.b", true, R"({"Ã7b0a1ac！d68€ädff9":{"a":1,"b":2}})" },
    };
    for (const Case& c : cases) {
        Belegdatensatz satz;
        satz.felderJSON = c.start;
        EXPECT_EQ(wertSetzen(c.wert, c.schluessel, satz), c.changed) << c.start.toStdString() << " " << c.schluessel.toStdString();
        EXPECT_EQ(satz.felderJSON, c.changed ? c.fields : c.start) << c.schluessel.toStdString();
    }
}

TEST(BelegWerte, DecimalFormsBecomeNumbersCodesStayText)
{
    const Umgebung umgebung;
    struct Case { const char* text; QJsonValue stored; };
    const QList<Case> cases {
        { "12.50", 12.5 }, { "-3", -3 }, { "0", 0 }, { "0.05", 0.05 }, { "123456789012.34", 123456789012.34 },
        { "999999999999999", 999999999999999.0 }, { "0.000000000000001", 1e-15 },
        // Every decimal form strtod reads whole: a sign, a point at either end, an exponent.
        { "+3", 3 }, { ".5", 0.5 }, { "5.", 5 }, { "-.5", -0.5 }, { "+0.25", 0.25 }, { "1e3", 1000 }, { "1e5", 1e5 },
        { "12E34", 12e34 }, { "-2.5E-1", -0.25 }, { "1.5e+2", 150 }, { ".5e1", 5 }, { "5.e-1", 0.5 }, { "0e7", 0 },
        { "0.5", 0.5 }, { "1e-300", 1e-300 }, { "1.7976931348623e308", 1.7976931348623e308 },
        // Text, as typed: codes with leading zeros, more digits than a double holds, values past
        // its range, and what strtod reads that no receipt means as a number.
        { "007", "007" }, { "007123", "007123" }, { "-007", "-007" }, { "00.5", "00.5" }, { "05.", "05." },
        { "4006381333931234", "4006381333931234" }, { "1.0000000000000001", "1.0000000000000001" },
        { "1e400", "1e400" }, { "1e-400", "1e-400" }, { "4.9e-324", "4.9e-324" },
        { "0x1A", "0x1A" }, { "0X1p3", "0X1p3" }, { "inf", "inf" }, { "-Infinity", "-Infinity" }, { "nan", "nan" },
        { "NAN(1)", "NAN(1)" },
        // Not read whole.
        { ".", "." }, { "+", "+" }, { "-", "-" }, { "e5", "e5" }, { ".e5", ".e5" }, { "1e", "1e" }, { "1e+", "1e+" },
        { "1.2.3", "1.2.3" }, { "++1", "++1" }, { "1,5", "1,5" }, { "1 000", "1 000" }, { "١٢", "١٢" }, { "12 €", "12 €" },
    };
    for (const Case& c : cases) {
        Belegdatensatz satz;
        satz.felderJSON = QStringLiteral("{}");
        ASSERT_TRUE(wertSetzen(QString::fromUtf8(c.text), QStringLiteral("v"), satz)) << c.text;
        const QJsonValue stored = QJsonDocument::fromJson(satz.felderJSON.toUtf8()).object().value("v");
        EXPECT_EQ(stored, c.stored) << c.text << " -> " << satz.felderJSON.toStdString();
    }
}

TEST(BelegWerte, PseudoKeysEditTheRecordItself)
{
    const Umgebung umgebung;
    Belegdatensatz satz;
    satz.felderJSON = QStringLiteral("not json");
    EXPECT_TRUE(wertSetzen(QStringLiteral(" 05.03.2024\n"), QStringLiteral("_date"), satz));
    EXPECT_EQ(satz.datum, QStringLiteral("2024-03-05"));
    EXPECT_TRUE(wertSetzen(QStringLiteral("März 2024"), QStringLiteral("_date"), satz));
    EXPECT_EQ(satz.datum, QStringLiteral("März 2024"));
    EXPECT_FALSE(wertSetzen(QStringLiteral("März 2024"), QStringLiteral("_date"), satz));
    EXPECT_TRUE(wertSetzen(QString(), QStringLiteral("_date"), satz));
    EXPECT_FALSE(satz.datum);
    EXPECT_TRUE(wertSetzen(QStringLiteral(" Invoice "), QStringLiteral("_type"), satz));
    EXPECT_EQ(satz.dokumenttyp, QStringLiteral("Invoice"));
    EXPECT_TRUE(wertSetzen(QStringLiteral("ACME"), QStringLiteral("_details"), satz));
    EXPECT_TRUE(wertSetzen(QStringLiteral("\t"), QStringLiteral("_details"), satz));
    EXPECT_FALSE(satz.details);
    EXPECT_EQ(satz.felderJSON, QStringLiteral("not json")) << "the fields are not touched";
    // Fields that are no object are read as none: the edit starts a new object.
    EXPECT_TRUE(wertSetzen(QStringLiteral("1"), QStringLiteral("a/b"), satz));
    EXPECT_EQ(satz.felderJSON, QStringLiteral(R"({"a\/b":1})"));
}

TEST(BelegWerte, TheDateCheckAgreesWithTheDateReading)
{
    const Umgebung umgebung("America/Sao_Paulo");
    // 2018-11-04 had no midnight in São Paulo: the clocks went from 00:00 to 01:00.
    for (const char* text : { "2018-11-04", "04.11.2018", "2018-11-04T00:30:00", "2018-11-04T01:30:00", " 2024-03-05\t",
                              "2024-02-30", "2024-03-05T24:00:00", "2024-3-05", "5 March 2024", "", "2024-03-05\n" }) {
        const QString t = QString::fromUtf8(text);
        EXPECT_EQ(istDatum(t), datum(t).has_value()) << text;
    }
    EXPECT_EQ(datum(QStringLiteral("2018-11-04")), lokal(2018, 11, 4, 1)) << "the day starts when its first hour does";
}
