/*
 * Checks the steps that turn a raw model answer into a finished result: replacing bare values,
 * cutting the JSON object out of the answer, adding computed statement and row checks, and
 * comparing values with the page text. The functions are called directly, without a model. Most
 * tests walk a table of inputs and exact outcomes and stream the input into the failure message.
 * The computing and reconciling functions change the object they are given, so a fresh one is
 * parsed for each case. Whole objects are compared as compact text, which is stable because
 * QJsonObject keeps its keys sorted.
 */
#include "fields/DocumentExtractor.h"

#include "FieldsTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

using namespace DocumentExtractor;
using FieldsTest::compact;
using FieldsTest::object;

// A bare value after a key becomes null unless it reads as a JSON number, true, false or null.
// Elements of a list stay as they are, so the x in [1, x] survives while the y under "in" does
// not.
TEST(AnswerRepair, BareValuesTable)
{
    struct Case { const char* answer; const char* repaired; };
    // The spelling is strict: True, NaN, +5 and .5 are no JSON values and turn into null. A comma
    // ends a bare value, so 1.234,56 is left alone, because the part before the comma is the valid
    // number 1.234. Commas inside quoted strings and escaped quotes inside keys must not confuse
    // the scan.
    const Case cases[] = {
        { R"({"datum": 12.03.2024, "betrag": 12.5})", R"({"datum": null, "betrag": 12.5})" },
        { R"({"name": Hans})", R"({"name": null})" },
        { R"({"a": true, "b": false, "c": null, "d": -1.5e3})", R"({"a": true, "b": false, "c": null, "d": -1.5e3})" },
        { R"({"a": "quoted, with comma", "b": 7 })", R"({"a": "quoted, with comma", "b": 7 })" },
        { R"({"a": True})", R"({"a": null})" },
        { R"({"a": 1.234,56})", R"({"a": 1.234,56})" },
        { R"({"a": NaN, "b": +5, "c": .5})", R"({"a": null, "b": null, "c": null})" },
        { R"({"k\"q": bare })", R"({"k\"q": null })" },
        { R"({"list": [1, x], "o": {"in": y}})", R"({"list": [1, x], "o": {"in": null}})" },
        { "no json at all", "no json at all" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(repariereNackteWerte(QString::fromUtf8(c.answer)), QString::fromUtf8(c.repaired)) << c.answer;
}

TEST(AnswerRepair, ReadingTheAnswer)
{
    const QString warning = QStringLiteral("The model returned unreadable values in number fields – they were set to null.");
    struct Case { const char* answer; std::optional<const char*> object; bool warns; };
    // The object may sit in a code fence or between sentences. The brace inside the string "x}"
    // must not end it early. An answer that breaks off or holds just an array gives no object, and
    // also no warning, since nothing was set to null.
    const Case cases[] = {
        { "Here you go:\n```json\n{\"a\": 1, \"b\": \"x}\"}\n```\nThanks", R"({"a":1,"b":"x}"})", false },
        { R"(Sure: {"datum": 12.03.2024, "n": 2} done)", R"({"datum":null,"n":2})", true },
        { R"({"x": 1, "y": {"z": 2)", std::nullopt, false },   // cut off: no object
        { "[1, 2]", std::nullopt, false },
        { "", std::nullopt, false },
        { "{\"a\": Hans}", R"({"a":null})", true },
    };
    for (const Case& c : cases) {
        // The mark is taken anew for each case, so a warning logged by an earlier case is not
        // counted again below.
        const qsizetype mark = FieldsTest::logMark();
        const auto result = jsonObject(QString::fromUtf8(c.answer));
        if (c.object) {
            // An ASSERT, because the next line dereferences the result; a failure here ends the
            // test and the remaining cases do not run.
            ASSERT_TRUE(result) << c.answer;
            EXPECT_EQ(compact(*result), QString::fromUtf8(*c.object)) << c.answer;
        } else {
            EXPECT_FALSE(result) << c.answer;
        }
        EXPECT_EQ(FieldsTest::logSince(mark).count(warning), c.warns ? 1 : 0) << c.answer;
    }
}

TEST(ComputedFields, BankStatementTable)
{
    // An empty optional means that the key must be absent, which is a different outcome from a
    // balancesMatch that is present and false.
    struct Case { const char* in; std::optional<double> difference; std::optional<bool> match; };
    // The difference is closing minus opening, rounded to two places with halves away from zero:
    // 150.125 - 100 = 50.125 gives 50.13, and 49.875 - 100 gives -50.13. These halves are exact in
    // binary, so the rounding itself is tested. The balances match when opening plus credits minus
    // debits gives closing: 1000 + 200 - 150 = 1050, while 1050.02 is already too far off. Amounts
    // may also be German-style strings. One statement key is enough for a false match, even if no
    // difference can be computed.
    const Case cases[] = {
        { R"({"openingBalance": 100, "closingBalance": 150.125})", 50.13, false },
        { R"({"openingBalance": 100, "closingBalance": 49.875})", -50.13, false },
        { R"({"totalDebits": 5})", std::nullopt, false },
        { R"({"openingBalance": 1000, "totalCredits": 200, "totalDebits": 150, "closingBalance": 1050})", 50.0, true },
        { R"({"openingBalance": 1000, "totalCredits": 200, "totalDebits": 150, "closingBalance": 1050.02})", 50.02, false },
        { R"({"openingBalance": "1.000,00", "totalCredits": "200,00", "totalDebits": "150", "closingBalance": "1.050,00"})", 50.0, true },
        { R"({"openingBalance": null, "closingBalance": "n/a"})", std::nullopt, false },
        { R"({"other": 1})", std::nullopt, std::nullopt },
    };
    for (const Case& c : cases) {
        QJsonObject o = object(c.in);
        appendComputedStatementFieldsIfApplicable(o);
        if (c.difference) {
            ASSERT_TRUE(o.contains("difference")) << c.in;
            EXPECT_DOUBLE_EQ(o.value("difference").toDouble(), *c.difference) << c.in;
        } else {
            EXPECT_FALSE(o.contains("difference")) << c.in;
        }
        if (c.match) {
            // The type is checked first because toBool() returns false for a missing or
            // non-Boolean value, which would pass for an expected false.
            ASSERT_TRUE(o.value("balancesMatch").isBool()) << c.in;
            EXPECT_EQ(o.value("balancesMatch").toBool(), *c.match) << c.in;
        } else {
            EXPECT_FALSE(o.contains("balancesMatch")) << c.in;
        }
    }
}

TEST(ComputedFields, QuantityRowsTable)
{
    struct Case { const char* row; const char* after; };
    // The rule is total = ok + nok. If exactly one of the three is null, it is computed from the
    // others and named in computedField, for example 10.5 - 7.25 = 3.25 or 0.125 + 0.5 = 0.625,
    // rounded to 0.63. Such a row is still flagged with checkFailed, as is one with too few
    // numbers to test. Keys match in any case and keep their spelling, and a row without quantity
    // columns stays untouched.
    const Case cases[] = {
        { R"({"total": 10, "ok": 7, "nok": 3})", R"({"nok":3,"ok":7,"total":10})" },
        { R"({"total": 10, "ok": 7, "nok": 2})", R"({"checkFailed":true,"nok":2,"ok":7,"total":10})" },
        { R"({"total": 10, "nok": 3, "ok": null})", R"({"checkFailed":true,"computedField":"ok","nok":3,"ok":7,"total":10})" },
        { R"({"total": "10,5", "ok": 7.25, "nok": null})", R"({"checkFailed":true,"computedField":"nok","nok":3.25,"ok":7.25,"total":"10,5"})" },
        { R"({"Total": null, "OK": 0.125, "NOK": 0.5})", R"({"NOK":0.5,"OK":0.125,"Total":0.63,"checkFailed":true,"computedField":"Total"})" },
        { R"({"total": null, "ok": null, "nok": 1})", R"({"checkFailed":true,"nok":1,"ok":null,"total":null})" },
        { R"({"ok": 5})", R"({"checkFailed":true,"ok":5})" },
        { R"({"article": "A-1", "price": 3})", R"({"article":"A-1","price":3})" },
    };
    for (const Case& c : cases) {
        QJsonObject o { { "rows", QJsonArray { object(c.row) } } };
        appendComputedRowChecksIfApplicable(o);
        // Capitals sort before small letters in the compact text, which is why NOK, OK and Total
        // come ahead of checkFailed in the expected string.
        EXPECT_EQ(compact(o.value("rows").toArray().at(0).toObject()), QString::fromUtf8(c.after)) << c.row;
    }
}

TEST(ComputedFields, RowCountersOverAllTables)
{
    QJsonObject o = object(R"({
        "rows": [{"total": 10, "ok": 7, "nok": 3}, {"total": 5, "ok": 1, "nok": 1}, {"description": "x"}],
        "items": [{"total": 12.5, "price": 2}, {"total": 3}],
        "notes": ["a", {"total": 1}],
        "empty": []})");
    appendComputedRowChecksIfApplicable(o);
    // The three rows to check are 5 against 1 + 1 in "rows" and both "items", which have a total
    // but no parts. The row 10 = 7 + 3 passes, and the one with just a description does not count.
    EXPECT_EQ(o.value("rowsMatch"), QJsonValue(false));
    EXPECT_EQ(o.value("rowsToCheck"), QJsonValue(3));
    EXPECT_EQ(o.value("notes").toArray().at(1).toObject().contains("checkFailed"), false) << "a mixed list is no table";

    QJsonObject clean = object(R"({"rows": [{"total": 10, "ok": 10, "nok": 0}]})");
    appendComputedRowChecksIfApplicable(clean);
    EXPECT_EQ(clean.value("rowsMatch"), QJsonValue(true));
    EXPECT_EQ(clean.value("rowsToCheck"), QJsonValue(0));

    // Without any quantity column both counters stay away, so a reader can tell "nothing to check"
    // from "checked and fine", which gives true and 0 above.
    QJsonObject none = object(R"({"rows": [{"article": 1}], "sender": "x"})");
    appendComputedRowChecksIfApplicable(none);
    EXPECT_FALSE(none.contains("rowsMatch"));
    EXPECT_FALSE(none.contains("rowsToCheck"));
}

TEST(OcrReconciliation, WrittenFormsOfNumbers)
{
    struct Case { double number; const char* own; QStringList present; QStringList absent; };
    // The present lists are samples, not the full output; further forms are allowed unless they
    // are listed as absent. Decimals may be padded with zeros but never cut or rounded in these
    // cases: 1234.5 yields 1234,5000 but not 1234, and 0.125 does not yield 0,13. The sign belongs
    // to the number, so 12.5 is no form of -12.5.
    const QList<Case> cases {
        { 1234.5, "1234.5", { "1234.5", "1.234,5", "1.234,50", "1,234.5", "1234,5", "1 234,50", "1'234.50", "1234,5000" }, { "1234", "1.234", "1235" } },
        { 1234, "1234", { "1234", "1.234", "1,234", "1 234", "1'234", "1.234,00", "1234.0" }, {} },
        { -12.5, "-12.5", { "-12.5", "-12,50" }, { "12.5" } },
        { 1234567.891, "1234567.891", { "1.234.567,891", "1,234,567.891", "1 234 567,8910" }, { "1234567,89" } },
        { 0.125, "0.125", { "0.125", "0,125", "0,1250" }, { "0,13" } },
        { 1e21, "1e+21", { "1e+21" }, {} },
    };
    for (const Case& c : cases) {
        const QStringList forms = schreibweisen(c.number, QString::fromLatin1(c.own));
        const QSet<QString> set(forms.begin(), forms.end());
        EXPECT_EQ(set.size(), forms.size()) << "no repeats";
        for (const QString& p : c.present)
            EXPECT_TRUE(set.contains(p)) << c.own << " should include " << qPrintable(p);
        for (const QString& a : c.absent)
            EXPECT_FALSE(set.contains(a)) << c.own << " should not include " << qPrintable(a);
    }
}

TEST(OcrReconciliation, WrittenFormsOfDates)
{
    // The whole list is compared, order included. With slashes both day-first and month-first
    // forms are produced, as the page does not tell which is meant.
    EXPECT_EQ(schreibweisen(QStringLiteral("2024-03-05")),
              (QStringList { "2024-03-05", "05.03.2024", "5.3.2024", "05.03.24", "5.3.24", "05. 03. 2024", "5. 3. 2024",
                             "05/03/2024", "03/05/2024", "5/3/2024", "3/5/2024" }));
    // Text that is not a complete ISO date comes back as its own single form.
    EXPECT_EQ(schreibweisen(QStringLiteral("2024-3")), QStringList { "2024-3" });
    EXPECT_EQ(schreibweisen(QStringLiteral("2024-0x-05")), QStringList { "2024-0x-05" });
    // Dates need two-digit months and days and must not be part of a longer run of characters.
    EXPECT_EQ(isoDaten(QStringLiteral("from 2024-03-05 to 2024-04-01, not 12024-03-05x or 2024-3-5")),
              (QStringList { "2024-03-05", "2024-04-01" }));
    // Tests whether the characters of the second text occur in the first in the same order, gaps
    // allowed and case ignored. inv2024417 fits by skipping one 0; inv2024471 fails because no 1
    // follows the final 7. An empty text always fits.
    EXPECT_TRUE(enthaeltTeilfolge(QStringLiteral("INV20240417"), QStringLiteral("inv2024417")));
    EXPECT_FALSE(enthaeltTeilfolge(QStringLiteral("INV20240417"), QStringLiteral("inv2024471")));
    EXPECT_TRUE(enthaeltTeilfolge(QStringLiteral("abc"), QString()));
}

TEST(OcrReconciliation, ValuesAgainstThePageTable)
{
    const QString page = QStringLiteral(
        "Rechnung INV20240417 vom 5.3.2024\nKunde KD-99812, Betrag 1.234,50 EUR\nAuftrag ORD7731A und ORD7731B\n"
        "Menge gesamt 250, Ausschuss 13");
    // An empty string stands for a report that must not be in the object at all.
    struct Case { const char* in; const char* corrected; const char* notFound; };
    const Case cases[] = {
        // Numbers in any written form; one or two digits and Booleans always pass.
        { R"({"total": 1234.5, "n": 12, "paid": true, "missing": 999})", "", R"(["missing: 999"])" },
        // A code with a lost digit is put right from the one page word it fits.
        { R"({"invoice": "INV2024417"})", R"([{"field":"invoice","now":"INV20240417","was":"INV2024417"}])", "" },
        // A piece of a page word occurs in the text and passes unchanged.
        { R"({"invoice": "INV2024", "customer": "kd-99812"})", "", "" },
        // A value that fits one page word is put right; one that fits two different words is listed.
        { R"({"order": "ORD731A", "order2": "ORD731"})", R"([{"field":"order","now":"ORD7731A","was":"ORD731A"}])", R"(["order2: ORD731"])" },
        // Dates: every ISO date of the text must be on the page in one of its forms.
        { R"({"date": "2024-03-05", "period": "2024-03-05 to 2024-04-01"})", "", R"(["period: 2024-03-05 to 2024-04-01"])" },
        // Rows are named by list, index and column; a computed quantity not on the page is listed.
        { R"({"rows": [{"total": 250, "nok": 13, "ok": 237}]})", "", R"(["rows[0].ok: 237"])" },
        // Texts shorter than 4, longer than 40 or with fewer than 3 digits are not tested.
        { R"({"a": "X12", "b": "no digits here", "c": "A1B2"})", "", "" },
    };
    for (const Case& c : cases) {
        QJsonObject o = object(c.in);
        reconcileWithOCR(o, page);
        // The key is looked up first because an empty array would print as [] and must not pass
        // for a missing report.
        EXPECT_EQ(o.contains("correctedFromOCR") ? QString::fromUtf8(QJsonDocument(o.value("correctedFromOCR").toArray()).toJson(QJsonDocument::Compact)) : QString(),
                  QString::fromUtf8(c.corrected)) << c.in;
        EXPECT_EQ(o.contains("notInOCR") ? QString::fromUtf8(QJsonDocument(o.value("notInOCR").toArray()).toJson(QJsonDocument::Compact)) : QString(),
                  QString::fromUtf8(c.notFound)) << c.in;
    }
    // The table compares the two reports; this shows that the value in the field itself is
    // replaced too.
    QJsonObject corrected = object(R"({"invoice": "INV2024417"})");
    reconcileWithOCR(corrected, page);
    EXPECT_EQ(corrected.value("invoice"), QJsonValue("INV20240417"));
}

TEST(OcrReconciliation, ShortOrWordlessReferenceSwitchesTheCheckOff)
{
    // Ten characters are too few, and blanks around them do not help; the third text is longer but
    // has no word. Both values are long enough to be tested, so the missing reports show that the
    // comparison did not run.
    for (const char* reference : { "1234567890", "  1234567890 \n", "-- ++ .. !! ?? ,, ;;", "" }) {
        QJsonObject o = object(R"({"missing": 98765, "code": "ABC12345"})");
        reconcileWithOCR(o, QString::fromUtf8(reference));
        EXPECT_FALSE(o.contains("notInOCR")) << reference;
        EXPECT_FALSE(o.contains("correctedFromOCR")) << reference;
    }
}
