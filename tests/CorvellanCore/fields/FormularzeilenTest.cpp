/*
 * Follows extracted form data from the JSON answer to the exported table: ausAuslesung splits an
 * answer into head fields and rows, spalten puts the column names in order, and csv writes the
 * rows of several documents under one header. The tests take these steps in that order. The CSV
 * text is first compared literally, then read back by Python and, where installed, LibreOffice
 * Calc, so that quoting is also judged by other programs.
 */
#include "fields/Formularzeilen.h"

#include "CsvPeers.h"
#include "FieldsTestSupport.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Formularzeilen;

namespace {

// By default a row has passed its check and has no computed column.
KBDocumentRow row(QMap<QString, QString> values, bool failed = false, std::optional<QString> computed = std::nullopt)
{
    return KBDocumentRow { std::move(values), failed, std::move(computed) };
}

// Noon exists on every calendar day, while midnight can be skipped by a clock change in some
// zones.
Date localDay(int y, int m, int d)
{
    return Date::fromQDateTime(QDateTime(QDate(y, m, d), QTime(12, 0)));
}

} // namespace

TEST(FormRows, HeadFieldsAndTheLongestTable)
{
    // Plain values of the head become text, and null an empty string. The nested object, rowsMatch
    // and notInOCR do not show up among the head fields.
    const Auslesung a = ausAuslesung(FieldsTest::object(R"({
        "sender": "ACME", "total": 12.5, "paid": true, "count": 3, "none": null, "rowsMatch": true,
        "notInOCR": ["x: 1"], "meta": {"a": 1},
        "items": [{"name": "Bolt", "qty": 2, "checkFailed": true, "computedField": "qty"},
                  {"name": "Nut", "checkFailed": "true", "computedField": 5, "rowsToCheck": 1}]})"));
    EXPECT_EQ(a.kopf, (QMap<QString, QString> { { "sender", "ACME" }, { "total", "12.5" }, { "paid", "true" }, { "count", "3" }, { "none", "" } }));
    ASSERT_EQ(a.zeilen.size(), 2);
    EXPECT_EQ(a.zeilen[0], row({ { "name", "Bolt" }, { "qty", "2" } }, true, QStringLiteral("qty")));
    // checkFailed and computedField count only with the right JSON type: the text "true" sets no
    // flag and the number 5 names no column, yet both are kept out of the values. Inside a row,
    // rowsToCheck is an ordinary column.
    EXPECT_EQ(a.zeilen[1], row({ { "name", "Nut" }, { "rowsToCheck", "1" } }, false, std::nullopt));

    struct Case { const char* answer; qsizetype rows; const char* firstValue; };
    // On equal length the first key in sorted order wins, here "a" although "b" is written first.
    // An array counts as a table only if its elements are objects, so three strings lose to one
    // object and a mixed array gives no rows. As a list of objects, even notInOCR can be the
    // longest table.
    const Case cases[] = {
        { R"({"b": [{"v": "b1"}, {"v": "b2"}], "a": [{"v": "a1"}, {"v": "a2"}]})", 2, "a1" },
        { R"({"a": ["s1", "s2", "s3"], "b": [{"v": "b1"}]})", 1, "b1" },
        { R"({"a": [{"v": 1}, 2, 3], "b": []})", 0, "" },
        { R"({"only": "head"})", 0, "" },
        { R"({"notInOCR": [{"v": "tech"}, {"v": "x"}], "rows": [{"v": "r"}]})", 2, "tech" },
    };
    for (const Case& c : cases) {
        const Auslesung r = ausAuslesung(FieldsTest::object(c.answer));
        EXPECT_EQ(r.zeilen.size(), c.rows) << c.answer;
        if (!r.zeilen.isEmpty()) {
            EXPECT_EQ(r.zeilen[0].values.value("v"), QString::fromUtf8(c.firstValue)) << c.answer;
        }
    }
}

TEST(FormRows, ColumnOrder)
{
    // The map sorts its keys, so the order written here is lost and the result comes from ranking
    // the names: Artikel, menge, Preis, Bemerkung is not alphabetical.
    EXPECT_EQ(spalten({ row({ { "Bemerkung", "" }, { "Preis", "" }, { "menge", "" }, { "Artikel", "" } }) }),
              (QStringList { "Artikel", "menge", "Preis", "Bemerkung" }));
    // Columns are collected over the rows. Names differing only in case stay apart, and unranked
    // ones sort by character code, capitals first.
    EXPECT_EQ(spalten({ row({ { "x", "1" } }), row({ { "X", "2" }, { "b", "" } }) }), (QStringList { "X", "b", "x" }));
    EXPECT_EQ(spalten({ row({ { "nok", "" }, { "ok", "" }, { "total", "" }, { "zeta", "" }, { "alpha", "" } }) }),
              (QStringList { "total", "ok", "nok", "alpha", "zeta" }));
    EXPECT_TRUE(spalten({}).isEmpty());
}

TEST(FormRows, CsvTableOfSeveralDocuments)
{
    // The document without rows leaves no line, and numbering starts again at 1 for the next one.
    // A failed row names its computed column if it has one and says "check" otherwise. "=1+1" gets
    // an apostrophe so that a spreadsheet takes it as text, not as a formula.
    const QList<Dokument> docs {
        { "a.pdf", localDay(2024, 3, 5), QStringLiteral("Invoice"),
          { row({ { "total", "10" }, { "ok", "7" } }), row({ { "total", "5" } }, true, QStringLiteral("total")) } },
        { "empty.pdf", localDay(2024, 3, 6), std::nullopt, {} },
        { "b; c.pdf", localDay(2024, 12, 31), std::nullopt, { row({ { "note", "=1+1" } }, true) } },
    };
    EXPECT_EQ(csv(docs, QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("Document,Date,Type,#,total,ok,note,Check\r\n"
                             "a.pdf,2024-03-05,Invoice,1,10,7,,OK\r\n"
                             "a.pdf,2024-03-05,Invoice,2,5,,,total computed\r\n"
                             "b; c.pdf,2024-12-31,,1,,,'=1+1,check\r\n"));
    // German separates with semicolons, so the file name containing one must now be quoted; with
    // commas above it was not. Section 3 is the fourth line, after the header and two rows of
    // a.pdf.
    EXPECT_EQ(csv(docs, QLocale(QLocale::German, QLocale::Germany)).section(QStringLiteral("\r\n"), 3, 3),
              QStringLiteral("\"b; c.pdf\";2024-12-31;;1;;;'=1+1;check"));
    // A separator passed in overrules the one of the locale.
    EXPECT_EQ(csv(docs, QLocale(QLocale::German, QLocale::Germany), QChar(u'\t')).section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("Document\tDate\tType\t#\ttotal\tok\tnote\tCheck"));
    EXPECT_EQ(csv({}, QLocale::c()), QStringLiteral("Document,Date,Type,#,Check\r\n"));
}

TEST(FormRows, CsvTableReadBackByPythonAndCalc)
{
    QM_REQUIRE_PROGRAM("python3");
    // The cells hold what could break the format: quotes, the separator itself, a line break and a
    // decimal comma.
    const QList<Dokument> docs {
        { "Rechnung \"März\".pdf", localDay(2024, 3, 5), QStringLiteral("Rechnung"),
          { row({ { "Artikel", "A-1;2" }, { "Bemerkung", "zwei\nZeilen" }, { "menge", "1,5" } }),
            row({ { "Artikel", "@SUM(1;2)" }, { "menge", "-3" } }, true) } },
    };
    const QString text = csv(docs, QLocale(QLocale::German, QLocale::Germany));
    const auto table = CsvPeers::readWithPython(text.toUtf8(), u';');
    ASSERT_TRUE(table);
    // "@SUM" is defused with an apostrophe, while "-3" also starts with a formula sign but stays
    // as it is, being a number.
    const CsvPeers::Table expected {
        { "Document", "Date", "Type", "#", "Artikel", "menge", "Bemerkung", "Check" },
        { "Rechnung \"März\".pdf", "2024-03-05", "Rechnung", "1", "A-1;2", "1,5", "zwei\nZeilen", "OK" },
        { "Rechnung \"März\".pdf", "2024-03-05", "Rechnung", "2", "'@SUM(1;2)", "-3", "", "check" },
    };
    EXPECT_EQ(*table, expected);
    // Skipping only here lets the Python half run and fail on its own where Calc is not installed.
    if (!TestEnvironment::hasProgram(QStringLiteral("soffice")))
        GTEST_SKIP() << "LibreOffice is not installed";
    const auto calc = CsvPeers::roundTripThroughCalc({ text.toUtf8() }, 8, true, u';');
    ASSERT_TRUE(calc);
    EXPECT_EQ(calc->at(0), expected);
}
