/*
 * Checks how a BelegBlatt row finds its date and when two columns count as the same. The date
 * cases feed small value tables through zeile() and compare datum() with an expected local date or
 * none. The column test goes through ==, qHash and a QSet, which have to agree with each other.
 */
#include "receipts/BelegBlatt.h"

#include "BelegTesting.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(BelegBlatt, RowDateComesFromTheInvoiceDateThenTheRecordsDate)
{
    const Umgebung umgebung;
    struct Case { const char* name; BelegBlatt::Werte werte; std::optional<Date> datum; };
    // An unusable value does not end the search: "soon" under invoiceDate leads on to "_date",
    // whose text may be ISO or day.month.year.
    const QList<Case> cases {
        { "invoice date wins", { { "invoiceDate", "2024-03-05" }, { "_date", "2024-01-01" } }, lokal(2024, 3, 5) },
        { "with its time", { { "invoiceDate", "2024-03-05T14:30:00" } }, lokal(2024, 3, 5, 14, 30) },
        { "unreadable invoice date", { { "invoiceDate", "soon" }, { "_date", "05.03.2024" } }, lokal(2024, 3, 5) },
        { "nothing readable", { { "invoiceDate", "soon" }, { "_date", "later" } }, std::nullopt },
        { "number is not read", { { "invoiceDate", 20240305 } }, std::nullopt },
        { "number, then the date", { { "invoiceDate", 20240305 }, { "_date", "2024-01-01" } }, lokal(2024, 1, 1) },
        { "date as a number", { { "_date", 20240101 } }, std::nullopt },
        { "no other key", { { "paymentDueDate", "2024-03-05" }, { "orderDate", "2024-03-05" } }, std::nullopt },
        { "no values", {}, std::nullopt },
    };
    for (const Case& c : cases) {
        const BelegBlatt::Zeile row = zeile(QStringLiteral("d"), c.werte);
        EXPECT_EQ(row.datum(), c.datum) << c.name;
    }
    // A row of a document without record is a plain row with nothing in it.
    const BelegBlatt::Zeile leer(QStringLiteral("d"), dokument(QStringLiteral("d")));
    EXPECT_FALSE(leer.satz || leer.fehler || leer.datum());
    EXPECT_TRUE(leer.werte.isEmpty());
}

TEST(BelegBlatt, ColumnsAreEqualOnlyWhenAllFourFieldsAre)
{
    const BelegBlatt::Spalte a { "invoiceDate", "Invoice Date", false, false };
    BelegBlatt::Spalte b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.istDatum = true;
    EXPECT_NE(a, b);
    // Five entries, four distinct: b differs from a in istDatum, the next two in the title and in
    // the first flag, and the last repeats a.
    const QSet<BelegBlatt::Spalte> set { a, b, { "invoiceDate", "Rechnungsdatum", false, false }, { "invoiceDate", "Invoice Date", true, false }, a };
    EXPECT_EQ(set.size(), 4);
}
