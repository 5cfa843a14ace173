/*
 * Pins down the exact output of the receipt export, from single cells up to whole files. A row's
 * value first becomes a typed cell, numeric columns are summed over all rows, and the CSV text and
 * the workbook are built from both, with a File column in front and a totals row at the end.
 * Separator, decimal sign and grouping follow the locale, so each test sets up an Umgebung before
 * it calls the export. The last two tests compare the export with itself: a large sheet with its
 * slices, and each row with the same row exported alone.
 */
#include "receipts/BelegExport.h"

#include "BelegTesting.h"
#include "extraction/OfficePackage.h"

#include <gtest/gtest.h>

#include <limits>

using XLSXSchreiber::Zelle;

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// The first flag after the title makes a column numeric, which is what lets it have a sum. It does
// not force its cells to be numbers: a date in the tax column is still a date cell.
const BelegBlatt::Spalte betrag { "grossAmount", "Amount", true, false };
const BelegBlatt::Spalte steuer { "vatAmount", "Tax", true, false };
const BelegBlatt::Spalte aussteller { "issuer.name", "Issuer", false, false };

// A workbook without this part gives an empty string, so the checks on the returned text fail
// instead of reading a missing value.
QString blatt(const QByteArray& workbook)
{
    OfficePackage package(workbook, OfficePackage::Limits {});
    return QString::fromUtf8(package.read(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()));
}

} // namespace

TEST(BelegExport, CellsAreDatesThenNumbersThenTexts)
{
    const Umgebung umgebung;
    // The values are chosen to sit between two kinds: "12,50" is a number or a text depending on
    // its column, "05.03.2024" is a date even in a numeric column, and the same date with a space
    // after it is a text that keeps the space.
    const BelegBlatt::Zeile row = zeile("d", { { "_file", "other.pdf" }, { "grossAmount", "12,50" }, { "issuer.name", 12.0 },
                                              { "vatAmount", "05.03.2024" }, { "flag", true }, { "long", "05.03.2024 " },
                                              { "note", "1.5" } }, "doc.pdf");
    struct Case { BelegBlatt::Spalte spalte; Zelle zelle; };
    // A number in a column that is not numeric becomes text without decimals, 12.0 giving "12". A
    // true in a numeric column is no number and gives the text "1". The row's own _file text wins
    // over the file name doc.pdf.
    const QList<Case> cases {
        { { "_file", "File", false, false }, Zelle::Text("other.pdf") },
        { betrag, Zelle::Zahl(12.5) },
        { { "grossAmount", "Amount", false, false }, Zelle::Text("12,50") },
        { aussteller, Zelle::Text("12") },
        { steuer, Zelle::Datum(lokal(2024, 3, 5)) },
        { { "flag", "Flag", true, false }, Zelle::Text("1") },
        { { "long", "Long", false, false }, Zelle::Text("05.03.2024 ") },
        { { "note", "Note", true, false }, Zelle::Zahl(1.5) },
        { { "missing", "Missing", true, false }, Zelle::Leer() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(BelegExport::zelle(row, c.spalte), c.zelle) << c.spalte.id.toStdString();
    EXPECT_EQ(BelegExport::zelle(zeile("d", {}, "doc.pdf"), { "_file", "File", false, false }), Zelle::Text("doc.pdf"));
    // A _file value that is a number and not a text does not replace the file name.
    EXPECT_EQ(BelegExport::zelle(zeile("d", { { "_file", 3 } }, "doc.pdf"), { "_file", "File", false, false }), Zelle::Text("doc.pdf"));
}

TEST(BelegExport, SumsAndTheTotalsText)
{
    // Only cells that read as numbers count: Amount is 1000 + 234.50 = 1234.5, with row c's date
    // left out, and Tax is 234, with "n/a" left out. The issuer "5" would read as a number, but
    // its column is not numeric.
    const QList<BelegBlatt::Zeile> rows {
        zeile("a", { { "grossAmount", 1000 }, { "vatAmount", "234" }, { "issuer.name", "5" } }),
        zeile("b", { { "grossAmount", "234,50" }, { "vatAmount", "n/a" } }),
        zeile("c", { { "grossAmount", "2024-03-05" } }),
    };
    const BelegBlatt::Spalte leer { "netAmount", "Net", true, false };
    {
        const Umgebung umgebung;
        EXPECT_EQ(BelegExport::summe(rows, betrag), 1234.5);
        EXPECT_FALSE(BelegExport::summe(rows, aussteller)) << "not numeric";
        // A column without a single number has no sum at all, which differs from a sum of 0.
        EXPECT_FALSE(BelegExport::summe(rows, leer)) << "no number";
        // Parts come in the order of the columns given, and a column without a sum is left out
        // together with its separator.
        EXPECT_EQ(BelegExport::summenText(rows, { aussteller, betrag, leer, steuer }), QStringLiteral("Amount 1,234.50 \u00B7 Tax 234.00"));
        EXPECT_EQ(BelegExport::summenText(rows, { aussteller, leer }), QString());
    }
    {
        const Umgebung umgebung("Europe/Berlin", german);
        EXPECT_EQ(BelegExport::summenText(rows, { betrag, steuer }), QStringLiteral("Amount 1.234,50 \u00B7 Tax 234,00"));
    }
    // A sum past the range of a double is no sum.
    const Umgebung umgebung;
    // Each amount fits a double, whose largest value is about 1.8e308, but their sum does not.
    const QList<BelegBlatt::Zeile> riesig { zeile("a", { { "grossAmount", 1e308 } }), zeile("b", { { "grossAmount", 1e308 } }) };
    EXPECT_FALSE(BelegExport::summe(riesig, betrag));
    EXPECT_EQ(BelegExport::summenText(riesig, { betrag }), QString());
}

TEST(BelegExport, CsvInAnEnglishLocale)
{
    const Umgebung umgebung;
    const QList<BelegBlatt::Zeile> rows {
        zeile("a", { { "grossAmount", 1234.5 }, { "issuer.name", "ACME, Inc." }, { "vatAmount", "05.03.2024" } }, "a.pdf"),
        zeile("b", { { "grossAmount", "-12.50" }, { "issuer.name", "=SUM(A1)" } }, "b.pdf"),
        zeile("c", { { "_file", "@renamed" }, { "issuer.name", "Say \"hi\"\nbye" }, { "grossAmount", -3 } }, "c.pdf"),
    };
    // Amount totals 1234.50 - 12.50 - 3.00 = 1219.00. Tax holds only a date, written in ISO form,
    // so its totals field stays empty. Texts from the file column are guarded like any other:
    // "@renamed" gets its apostrophe.
    const QString csv = BelegExport::csvText(rows, { aussteller, betrag, steuer }, u',');
    EXPECT_EQ(csv, QStringLiteral("File,Issuer,Amount,Tax\r\n"
                                  "a.pdf,\"ACME, Inc.\",1234.50,2024-03-05\r\n"
                                  "b.pdf,'=SUM(A1),-12.50,\r\n"
                                  "'@renamed,\"Say \"\"hi\"\"\nbye\",-3.00,\r\n"
                                  "Totals,,1219.00,\r\n"));
    // Without rows there is the header line and no totals line.
    EXPECT_EQ(BelegExport::csvText({}, { aussteller, betrag }, u','), QStringLiteral("File,Issuer,Amount\r\n"));
    // A column that has numbers but no sum leaves no totals line.
    EXPECT_EQ(BelegExport::csvText({ zeile("a", { { "grossAmount", "x" } }, "a.pdf") }, { betrag }, u','),
              QStringLiteral("File,Amount\r\na.pdf,x\r\n"));
}

TEST(BelegExport, CsvInACommaLocale)
{
    const Umgebung umgebung("Europe/Berlin", german);
    // "1.000,00" reads as one thousand and "+3" as 3, written without its plus sign. The totals
    // are 1234,50 + 1000,00 = 2234,50 and -12,50 + 3,00 = -9,50.
    const QList<BelegBlatt::Zeile> rows {
        zeile("a", { { "grossAmount", 1234.5 }, { "vatAmount", "-12,50" } }, "a.pdf"),
        zeile("b", { { "grossAmount", "1.000,00" }, { "vatAmount", "+3" } }, "b.pdf"),
    };
    const QList<BelegBlatt::Spalte> spalten { { "grossAmount", "Amount; gross", true, false }, { "vatAmount", "Tax \"VAT\"", true, false } };
    // With the comma as separator every number is quoted, the totals line included; numbers keep
    // their minus sign without a guard.
    EXPECT_EQ(BelegExport::csvText(rows, spalten, u','),
              QStringLiteral("File,Amount; gross,\"Tax \"\"VAT\"\"\"\r\n"
                             "a.pdf,\"1234,50\",\"-12,50\"\r\n"
                             "b.pdf,\"1000,00\",\"3,00\"\r\n"
                             "Totals,\"2234,50\",\"-9,50\"\r\n"));
    // With the semicolon the quoting changes sides: the numbers go bare, and the title that
    // contains a semicolon is quoted. The title with quotes needs quoting under either separator.
    EXPECT_EQ(BelegExport::csvText(rows, spalten, u';'),
              QStringLiteral("File;\"Amount; gross\";\"Tax \"\"VAT\"\"\"\r\n"
                             "a.pdf;1234,50;-12,50\r\n"
                             "b.pdf;1000,00;3,00\r\n"
                             "Totals;2234,50;-9,50\r\n"));
    // A non-finite sum is an empty field, never "inf".
    const QList<BelegBlatt::Zeile> riesig { zeile("a", { { "grossAmount", 1e308 } }, "a"), zeile("b", { { "grossAmount", 1e308 } }, "b") };
    const QString csv = BelegExport::csvText(riesig, { betrag }, u';');
    EXPECT_FALSE(csv.contains(QLatin1String("inf"))) << csv.toStdString();
    EXPECT_FALSE(csv.contains(QLatin1String("Totals")));
}

TEST(BelegExport, FormsSeparatorsAndBytes)
{
    const QList<BelegBlatt::Zeile> rows { zeile("a", { { "issuer.name", "\tTab\tstart" }, { "grossAmount", 2.5 } }, "a.pdf") };
    {
        const Umgebung umgebung;
        EXPECT_EQ(BelegExport::trenner(BelegExport::Form::csv), u',');
        EXPECT_EQ(BelegExport::trenner(BelegExport::Form::zwischenablage), u'\t');
        EXPECT_EQ(BelegExport::dateiendung(BelegExport::Form::csv), QStringLiteral(".csv"));
        EXPECT_EQ(BelegExport::dateiendung(BelegExport::Form::excel), QStringLiteral(".xlsx"));
        EXPECT_EQ(BelegExport::dateiendung(BelegExport::Form::zwischenablage), QString());
        const auto file = BelegExport::inhalt(BelegExport::Form::csv, rows, { aussteller, betrag }, "S");
        ASSERT_TRUE(file);
        // The mark is a literal of its own because a hex escape takes in every hex digit after it:
        // joined to "File", the F would become part of the last byte. The tab is no separator
        // here, so the cell is guarded but not quoted.
        EXPECT_EQ(*file, QByteArray("\xEF\xBB\xBF" "File,Issuer,Amount\r\na.pdf,'\tTab\tstart,2.50\r\nTotals,,2.50\r\n"));
        // The clipboard's text has no mark, and a cell starting with a tab is guarded and quoted.
        const auto clip = BelegExport::inhalt(BelegExport::Form::zwischenablage, rows, { aussteller, betrag }, "S");
        ASSERT_TRUE(clip);
        EXPECT_EQ(*clip, QByteArray("File\tIssuer\tAmount\r\na.pdf\t\"'\tTab\tstart\"\t2.50\r\nTotals\t\t2.50\r\n"));
        const auto workbook = BelegExport::inhalt(BelegExport::Form::excel, rows, { aussteller, betrag }, "S");
        ASSERT_TRUE(workbook);
        // The signature that starts a ZIP file's first entry, which a workbook has to begin with.
        EXPECT_TRUE(workbook->startsWith("PK\x03\x04"));
    }
    const Umgebung umgebung("Europe/Berlin", german);
    // The comma is the decimal sign in this locale, so CSV moves to the semicolon; the clipboard
    // keeps its tab.
    EXPECT_EQ(BelegExport::trenner(BelegExport::Form::csv), u';');
    EXPECT_EQ(BelegExport::trenner(BelegExport::Form::zwischenablage), u'\t');
}

TEST(BelegExport, WorkbookHasTheFileColumnAndATotalsRowOnlyWithASum)
{
    const Umgebung umgebung;
    const QList<BelegBlatt::Zeile> rows {
        zeile("a", { { "grossAmount", "05.03.2024" }, { "issuer.name", "=SUM(A1)" } }, "a.pdf"),
        zeile("b", { { "grossAmount", 7 } }, "b.pdf"),
    };
    // Forty characters, to be cut to the 31 that Excel allows for a sheet name.
    const auto bytes = BelegExport::xlsx(rows, { aussteller, betrag }, QString(40, u's'));
    ASSERT_TRUE(bytes);
    // Row 1 is the header, rows 2 and 3 are the receipts and row 4 the totals. 45356 is the day
    // count for 2024-03-05: 45292 for 1 January 2024 plus 31 + 29 + 4 days. Since a's amount is
    // this date, the total is b's 7 alone, and the issuer has no cell in row 4.
    const QString sheet = blatt(*bytes);
    // In the workbook a formula-like text needs no guard: inline strings are never run.
    EXPECT_TRUE(sheet.contains(QLatin1String(
        "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\" s=\"0\"><is><t xml:space=\"preserve\">a.pdf</t></is></c>"
        "<c r=\"B2\" t=\"inlineStr\" s=\"0\"><is><t xml:space=\"preserve\">=SUM(A1)</t></is></c><c r=\"C2\" s=\"2\"><v>45356.000000</v></c></row>")))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QLatin1String(
        "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">Totals</t></is></c><c r=\"C4\" s=\"4\"><v>7</v></c></row>")));
    EXPECT_TRUE(sheet.contains(QLatin1String("<t>File</t>")));
    OfficePackage package(*bytes, OfficePackage::Limits {});
    EXPECT_TRUE(QString::fromUtf8(*package.read("xl/workbook.xml")).contains(QStringLiteral("name=\"%1\"").arg(QString(31, u's'))));

    // Without rows the sheet closes right after the header row, so neither a receipt nor a totals
    // row follows.
    const auto ohne = BelegExport::xlsx({}, { aussteller, betrag }, QStringLiteral("S"));
    ASSERT_TRUE(ohne);
    EXPECT_TRUE(blatt(*ohne).endsWith(QLatin1String("</is></c></row></sheetData></worksheet>")));
    EXPECT_FALSE(blatt(*ohne).contains(QLatin1String("<row r=\"2\"")));
}

TEST(BelegExport, LargeSheetsGiveTheTextOfSmallOnes)
{
    const Umgebung umgebung("Europe/Berlin", german);
    // Large enough to be written in parts. The amounts make the sum depend on the order of the
    // additions: in row order the small ones vanish next to the first, which the last takes away
    // again (0.00); sums of parts added afterwards would keep the small ones of the middle parts.
    QList<BelegBlatt::Zeile> rows;
    for (int i = 0; i < 45000; ++i) {
        // Near 1e17 neighbouring doubles are 16 apart, so adding 1.25 leaves the sum as it was.
        // The 15000 amounts of the middle slice added on their own would come to 18750.
        const double amount = i == 0 ? 1e17 : i == 44999 ? -1e17 : 1.25;
        // Every seventh issuer starts with = so that guarded cells occur throughout the sheet. The
        // day runs from 01 to 28 and each date is valid. No cell contains a line break, which the
        // split into lines below depends on.
        rows.append(zeile(QString::number(i), { { "grossAmount", amount }, { "issuer.name", i % 7 ? QStringLiteral("ACME %1").arg(i) : "=x" },
                                                { "vatAmount", QStringLiteral("%1.03.2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')) } },
                          QStringLiteral("f%1.pdf").arg(i)));
    }
    const QList<BelegBlatt::Spalte> spalten { aussteller, betrag, steuer };
    const QString whole = BelegExport::csvText(rows, spalten, u';');
    QString expected;
    // Three slices of 15000 rows, each exported with a header and totals of its own; the first
    // header is kept, and the rows are joined in their order.
    for (qsizetype von = 0; von < rows.size(); von += 15000) {
        const QString part = BelegExport::csvText(rows.mid(von, 15000), spalten, u';');
        QStringList lines = part.split(QStringLiteral("\r\n"));
        if (von == 0)
            expected += lines.first() + QStringLiteral("\r\n");
        lines.removeFirst();   // header
        lines.removeLast();    // after the last line end
        lines.removeLast();    // totals
        expected += lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    const auto summe = BelegExport::summe(rows, betrag);
    ASSERT_TRUE(summe);
    EXPECT_EQ(*summe, 0.0);
    // QString::number() writes a point whatever the locale, so the comma is put in by hand. With a
    // sum of 0 the line is "Totals;;0,00;", its tax field empty because that column holds dates.
    expected += QStringLiteral("Totals;;%1;\r\n").arg(QString::number(*summe, 'f', 2).replace(u'.', u','));
    EXPECT_EQ(whole.size(), expected.size());
    // Compared as a plain condition so that a failure prints the last 200 characters and not two
    // texts of 45000 lines.
    EXPECT_TRUE(whole == expected) << whole.right(200).toStdString() << "\nexpected\n" << expected.right(200).toStdString();
}

TEST(BelegExport, RowsReadAlikeWhetherTheirKeysAreSharedOrEachTheirOwn)
{
    // The index gives all its rows the same key texts; rows made one by one have keys of their
    // own, more than an export remembers by place. Each line is the line of its row alone,
    // also under a column given twice and a file column of the row's own.
    const Umgebung umgebung("Europe/Berlin", english);
    // Copies of one QString share its characters, so the odd rows below all point to the same key
    // texts, while each fromLatin1() call in the even rows makes a new one.
    const QString gemeinsamBetrag = QStringLiteral("grossAmount"), gemeinsamName = QStringLiteral("issuer.name");
    QList<BelegBlatt::Zeile> rows;
    for (int i = 0; i < 400; ++i) {
        BelegBlatt::Werte werte;
        // Odd rows hold amounts as numbers, even rows as texts with a key that no other row has.
        // Even rows lack the issuer when i divides by 3 and rename their file when it divides by
        // 5. Row 10 gives: renamed 10.pdf,"Own, 10",10.00,,"Own, 10".
        if (i % 2) {
            werte.insert(gemeinsamBetrag, 1.5 * i);
            werte.insert(gemeinsamName, QStringLiteral("Shared %1").arg(i));
        } else {
            werte.insert(QString::fromLatin1("grossAmount"), QStringLiteral("%1.00").arg(i));
            if (i % 3)
                werte.insert(QString::fromLatin1("issuer.name"), QStringLiteral("Own, %1").arg(i));
            werte.insert(QStringLiteral("unused.%1").arg(i), i);
            if (i % 5 == 0)
                werte.insert(QString::fromLatin1("_file"), QStringLiteral("renamed %1.pdf").arg(i));
        }
        if (i % 7 == 0)
            werte.insert(QString::fromLatin1("vatAmount"), QStringLiteral("%1.03.2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
        rows.append(zeile(QString::number(i), werte, QStringLiteral("f%1.pdf").arg(i)));
    }
    const QList<BelegBlatt::Spalte> spalten { aussteller, betrag, steuer, aussteller };
    QStringList lines = BelegExport::csvText(rows, spalten, u',').split(QStringLiteral("\r\n"));
    // Three more than the rows: the header, the totals and the empty piece after the last line
    // end. The loop indexes by this count, so a mismatch ends the test.
    ASSERT_EQ(lines.size(), rows.size() + 3);
    EXPECT_EQ(lines.first(), QStringLiteral("File,Issuer,Amount,Tax,Issuer"));
    for (qsizetype k = 0; k < rows.size(); ++k) {
        // A row exported alone has the header at 0 and its own line at 1; in the whole text the
        // same row k stands at k + 1.
        const QStringList alone = BelegExport::csvText({ rows[k] }, spalten, u',').split(QStringLiteral("\r\n"));
        ASSERT_GE(alone.size(), 3);
        EXPECT_EQ(lines[k + 1], alone[1]) << k;
    }
}
