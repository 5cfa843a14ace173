// The exports read back by programs none of us wrote: unzip, Python's zipfile, xmllint, openpyxl,
// LibreOffice Calc and Python's csv module, all on one fixture written here.
#include "receipts/BelegExport.h"

#include "BelegTesting.h"
#include "CorvellanCore/fields/CsvPeers.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Has a colon, a slash and an ampersand and is longer than 31 characters. The workbook's title is
// expected with the first two as underscores, the ampersand kept and the rest cut after 31
// characters: "Receipts 2024_ Q1_Q2 & more for".
const QString blattname = QStringLiteral("Receipts 2024: Q1/Q2 & more for the team");

const QList<BelegBlatt::Spalte>& spalten()
{
    // The export puts its own File column in front of these six, so each index in the tests is one
    // higher than the place here: EAN, at index 3 in this list, is column 4 in the tables. The
    // quotes and the comma in two titles make the header line need CSV quoting too.
    static const QList<BelegBlatt::Spalte> columns {
        { "issuer.name", "Issuer", false, false },     { "grossAmount", "Gross \"EUR\"", true, false },
        { "invoiceDate", "Invoice Date", false, true }, { "ean", "EAN", true, false },
        { "note", "Note, free", false, false },        { "phone", "Phone", false, false },
    };
    return columns;
}

QList<BelegBlatt::Zeile> zeilen()
{
    // Row b gives its date day first, and 05.03.2024 must come out as the same day as row a's
    // 2024-03-05. The texts starting with =, @, + or - are expected with a guard in CSV and
    // without one in the workbook. XML 1.0 does not allow U+000B and U+FFFE, so the workbook is
    // expected to drop them while the CSV keeps them. Only row a has an EAN, so that column's
    // total equals its one value.
    return {
        zeile("a", { { "issuer.name", "ACME \"Best\" GmbH" }, { "grossAmount", 123456789012.34 }, { "invoiceDate", "2024-03-05" },
                     { "ean", qint64(4006381333931) }, { "note", "line1\r\nline2" }, { "phone", "+49 30 1234" } }, "a.pdf"),
        zeile("b", { { "issuer.name", "=SUM(A1)" }, { "grossAmount", 1e15 }, { "invoiceDate", "05.03.2024" },
                     { "note", QStringLiteral("v\u000Btab") }, { "phone", "-" } }, "b.pdf"),
        zeile("c", { { "issuer.name", "@x" }, { "grossAmount", "-12.50" }, { "invoiceDate", "2025-01-01" },
                     { "note", QStringLiteral("a\uFFFEb 😀") }, { "phone", "" } }, QStringLiteral("c 😀.pdf")),
    };
}

// A failed write is reported, but the path is returned all the same and the test goes on to its
// reader.
QString schreibe(const QString& name, const QByteArray& bytes)
{
    const QString path = TestEnvironment::root() + u'/' + name;
    EXPECT_TRUE(TestEnvironment::writeFile(path, bytes));
    return path;
}

// The base name matters: soffice names its output after the input, which is why the LibreOffice
// test looks for receipts.csv. If the export gives no bytes, that is reported here and an empty
// file is written for the readers to reject.
QString xlsxDatei()
{
    const auto bytes = BelegExport::xlsx(zeilen(), spalten(), blattname);
    EXPECT_TRUE(bytes);
    return schreibe(QStringLiteral("receipts.xlsx"), bytes.value_or(QByteArray()));
}

} // namespace

TEST(BelegExportPeers, WorkbookPassesUnzipZipfileAndXmllint)
{
    QM_REQUIRE_PROGRAM("unzip");
    QM_REQUIRE_PROGRAM("xmllint");
    const Umgebung umgebung;
    const QString path = xlsxDatei();
    const auto unzip = TestEnvironment::run(QStringLiteral("unzip"), { QStringLiteral("-t"), path });
    EXPECT_TRUE(unzip.ok() && unzip.standardOutput.contains("No errors detected")) << unzip.standardOutput.constData();
    const auto zipfile = TestEnvironment::run(TestEnvironment::pythonProgram(), { "-m", "zipfile", "-t", path });
    EXPECT_TRUE(zipfile.ok()) << zipfile.standardError.constData();
    const QString folder = TestEnvironment::root() + QStringLiteral("/receipts-parts");
    const auto extract = TestEnvironment::run(TestEnvironment::pythonProgram(), { "-m", "zipfile", "-e", path, folder });
    // The loop below reads the extracted files, so a failed extraction ends the test here instead
    // of failing once for each part.
    ASSERT_TRUE(extract.ok()) << extract.standardError.constData();
    const QStringList parts { "[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                              "xl/worksheets/sheet1.xml" };
    for (const QString& part : parts) {
        const auto lint = TestEnvironment::run(QStringLiteral("xmllint"), { QStringLiteral("--noout"), folder + u'/' + part });
        // xmllint can print a warning and still exit with 0, so its error output has to be empty
        // as well.
        EXPECT_TRUE(lint.ok() && lint.standardError.isEmpty()) << part.toStdString() << ": " << lint.standardError.constData();
    }
}

TEST(BelegExportPeers, OpenpyxlReadsValuesTypesStylesWidthsAndTitle)
{
    QM_REQUIRE_PYTHON_MODULE("openpyxl");
    const Umgebung umgebung;
    const QString path = xlsxDatei();
    // Prints each cell as a list that the checks below read by position: 0 coordinate, 1 value, 2
    // data type, 3 is_date, 4 number format, 5 bold. Dates become ISO text because JSON has no
    // type for them. The workbook is loaded with formulas kept as such, so a cell that really held
    // a formula would have the type "f" and not "s".
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import json,sys,datetime,openpyxl\n"
        "wb=openpyxl.load_workbook(sys.argv[1])\n"
        "ws=wb.active\n"
        "def value(c):\n"
        "    v=c.value\n"
        "    if isinstance(v,datetime.datetime): return v.isoformat()\n"
        "    return v\n"
        "rows=[[[c.coordinate,value(c),c.data_type,c.is_date,c.number_format,bool(c.font.b)] for c in r] for r in ws.iter_rows()]\n"
        "print(json.dumps({'title':ws.title,'sheets':wb.sheetnames,'rows':rows,\n"
        "  'widths':{k:v.width for k,v in ws.column_dimensions.items()}}))\n"),
        { path });
    ASSERT_TRUE(result.ok()) << result.standardError.constData();
    const QJsonObject book = QJsonDocument::fromJson(result.standardOutput).object();
    EXPECT_EQ(book.value("title").toString(), QStringLiteral("Receipts 2024_ Q1_Q2 & more for"));
    EXPECT_EQ(book.value("sheets").toArray().size(), 1);
    const QJsonArray rows = book.value("rows").toArray();
    // Rows are read by index from here on, so a wrong count ends the test.
    ASSERT_EQ(rows.size(), 5) << "header, three rows, totals";
    // Both indexes count from 0: row 0 is the header, rows 1 to 3 are a to c, row 4 the totals,
    // and column 0 is File.
    auto cell = [&rows](int row, int column) { return rows[row].toArray()[column].toArray(); };
    // Values as written, with their types.
    struct Case { int row, column; QJsonValue value; const char* type; };
    // An empty cell reads as null with the type "n", as for b's missing EAN. 4006381333931 is far
    // below 2^53, so a double holds it exactly and it can be compared without a tolerance.
    const QList<Case> cases {
        { 0, 2, "Gross \"EUR\"", "s" },
        { 1, 1, "ACME \"Best\" GmbH", "s" },
        { 1, 2, 123456789012.34, "n" },
        { 1, 3, "2024-03-05T00:00:00", "d" },
        { 1, 4, 4006381333931.0, "n" },
        // The XML reader turns CR LF into a line feed, the line break of a spreadsheet cell.
        { 1, 5, "line1\nline2", "s" },
        { 1, 6, "+49 30 1234", "s" },
        { 2, 1, "=SUM(A1)", "s" },
        { 2, 2, 1e15, "n" },
        { 2, 3, "2024-03-05T00:00:00", "d" },
        { 2, 4, QJsonValue::Null, "n" },
        { 2, 5, "vtab", "s" },
        { 2, 6, "-", "s" },
        { 3, 0, QStringLiteral("c 😀.pdf"), "s" },
        { 3, 1, "@x", "s" },
        { 3, 2, -12.5, "n" },
        { 3, 3, "2025-01-01T00:00:00", "d" },
        { 3, 5, QStringLiteral("ab 😀"), "s" },
        { 4, 0, "Totals", "s" },
        { 4, 4, 4006381333931.0, "n" },
    };
    for (const Case& c : cases) {
        const QJsonArray got = cell(c.row, c.column);
        EXPECT_EQ(got[1], c.value) << got[0].toString().toStdString();
        EXPECT_EQ(got[2].toString(), QString::fromLatin1(c.type)) << got[0].toString().toStdString();
    }
    // Row 2 is the telling one for dates: its source was the text 05.03.2024, and it must still be
    // a true date cell. Likewise row 3's amount came from the text "-12.50" and must have the
    // number format.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_TRUE(cell(row, 3)[3].toBool()) << "is_date in row " << row;
        EXPECT_EQ(cell(row, 2)[4].toString(), QStringLiteral("#,##0.00"));
        EXPECT_FALSE(cell(row, 1)[5].toBool()) << "data rows are regular";
    }
    // Seven columns: File and the six of spalten().
    for (int column = 0; column < 7; ++column)
        EXPECT_TRUE(cell(0, column)[5].toBool()) << "header column " << column;
    EXPECT_TRUE(cell(4, 0)[5].toBool() && cell(4, 2)[5].toBool() && cell(4, 4)[5].toBool()) << "totals row";
    EXPECT_EQ(cell(4, 2)[4].toString(), QStringLiteral("#,##0.00"));
    // The whole map is compared, so a missing or additional column width fails as well as a wrong
    // one.
    EXPECT_EQ(book.value("widths").toObject(), (QJsonObject { { "A", 9.7 }, { "B", 19.6 }, { "C", 15.2 }, { "D", 15.2 },
                                                               { "E", 15.2 }, { "F", 14.1 }, { "G", 14.1 } }));
}

TEST(BelegExportPeers, LibreOfficeReadsTheWorkbook)
{
    QM_REQUIRE_PROGRAM("soffice");
    const Umgebung umgebung;
    const QString path = xlsxDatei();
    const QString out = TestEnvironment::root() + QStringLiteral("/calc-xlsx");
    // LibreOffice's own locale decides how it writes dates: pin it for the run.
    const QByteArray savedLcAll = qgetenv("LC_ALL");
    qputenv("LC_ALL", "en_US.UTF-8");
    // The profile folder of its own keeps the run apart from a LibreOffice that is already open
    // and from the user's settings.
    const auto convert = TestEnvironment::run(QStringLiteral("soffice"),
        { QStringLiteral("-env:UserInstallation=file://") + TestEnvironment::root() + QStringLiteral("/calc-profile"),
          "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false", "--outdir", out, path },
        {}, 180000);
    // Restored before the ASSERT below, which leaves the test when it fails and would otherwise
    // keep the pinned locale for the tests that follow. If LC_ALL was unset it is now empty, which
    // the locale lookup treats the same.
    qputenv("LC_ALL", savedLcAll);
    ASSERT_TRUE(convert.ok()) << convert.standardError.constData();
    const auto table = CsvPeers::readWithPython(TestEnvironment::readFile(out + QStringLiteral("/receipts.csv")));
    ASSERT_TRUE(table);
    // Calc writes dates month first under en_US, and its numbers come without the trailing zero of
    // -12.50. The total, held as 1000123456788999.875, is written rounded to 1000123456789000.
    const CsvPeers::Table expected {
        { "File", "Issuer", "Gross \"EUR\"", "Invoice Date", "EAN", "Note, free", "Phone" },
        { "a.pdf", "ACME \"Best\" GmbH", "123456789012.34", "03/05/2024", "4006381333931", "line1\nline2", "+49 30 1234" },
        { "b.pdf", "=SUM(A1)", "1000000000000000", "03/05/2024", "", "vtab", "-" },
        { QStringLiteral("c 😀.pdf"), "@x", "-12.5", "01/01/2025", "", QStringLiteral("ab 😀"), "" },
        { "Totals", "", "1000123456789000", "", "4006381333931", "", "" },
    };
    EXPECT_EQ(*table, expected);
}

TEST(BelegExportPeers, CsvReadByPythonInEnglishAndGerman)
{
    const QStringList kopf { "File", "Issuer", "Gross \"EUR\"", "Invoice Date", "EAN", "Note, free", "Phone" };
    {
        const Umgebung umgebung;
        const auto bytes = BelegExport::inhalt(BelegExport::Form::csv, zeilen(), spalten(), blattname);
        ASSERT_TRUE(bytes && bytes->startsWith("\xEF\xBB\xBF"));
        // The three bytes of the byte order mark are cut off first; left in, they would become
        // part of the first title and "File" would not match.
        const auto table = CsvPeers::readWithPython(bytes->mid(3), BelegExport::trenner(BelegExport::Form::csv));
        ASSERT_TRUE(table);
        // The total's last digits come from rounding. Near 1e15 neighbouring doubles are 0.125
        // apart, so 123456789012.34 + 1e15 ends in 9012.375; less 12.50 that is 8999.875, printed
        // as 8999.88 where exact decimals would give 8999.84. The guard is an apostrophe and goes
        // before texts only: "-" gets one, the number -12.50 does not.
        const CsvPeers::Table expected {
            kopf,
            { "a.pdf", "ACME \"Best\" GmbH", "123456789012.34", "2024-03-05", "4006381333931.00", "line1\r\nline2", "'+49 30 1234" },
            { "b.pdf", "'=SUM(A1)", "1000000000000000.00", "2024-03-05", "", QStringLiteral("v\u000Btab"), "'-" },
            { QStringLiteral("c 😀.pdf"), "'@x", "-12.50", "2025-01-01", "", QStringLiteral("a\uFFFEb 😀"), "" },
            { "Totals", "", "1000123456788999.88", "", "4006381333931.00", "", "" },
        };
        EXPECT_EQ(*table, expected);
    }
    // The block above has ended the first Umgebung, so the two do not overlap. Here the separator
    // is a semicolon and the decimals take a comma, while dates stay in ISO form and "@x" keeps
    // its guard.
    const Umgebung umgebung("Europe/Berlin", QLocale(QLocale::German, QLocale::Germany));
    const auto bytes = BelegExport::inhalt(BelegExport::Form::csv, zeilen(), spalten(), blattname);
    ASSERT_TRUE(bytes);
    const auto table = CsvPeers::readWithPython(bytes->mid(3), u';');
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 5);
    EXPECT_EQ(table->at(0), kopf);
    EXPECT_EQ(table->at(1).mid(2, 3), (QStringList { "123456789012,34", "2024-03-05", "4006381333931,00" }));
    EXPECT_EQ(table->at(3).mid(1, 2), (QStringList { "'@x", "-12,50" }));
    EXPECT_EQ(table->at(4), (QStringList { "Totals", "", "1000123456788999,88", "", "4006381333931,00", "", "" }));
}

TEST(BelegExportPeers, CsvImportedByLibreOfficeKeepsTextsAsText)
{
    QM_REQUIRE_PROGRAM("soffice");
    const Umgebung umgebung;
    const QByteArray csv = BelegExport::csvText(zeilen(), spalten(), u',').toUtf8();
    // Python's reading of the same bytes is the yardstick for what Calc gives back.
    const auto ours = CsvPeers::readWithPython(csv);
    ASSERT_TRUE(ours);
    // Imported with number detection: the guarded cells come back as the texts we wrote, not as
    // results of formulas, and the numbers as numbers.
    const auto back = CsvPeers::roundTripThroughCalc({ csv }, 7, false);
    ASSERT_TRUE(back);
    const CsvPeers::Table& table = back->at(0);
    ASSERT_EQ(table.size(), ours->size());
    for (const auto& [row, column] : { std::pair { 2, 1 }, { 3, 1 }, { 1, 6 }, { 2, 6 }, { 1, 1 } })
        EXPECT_EQ(table[row].value(column), ours->at(row).value(column)) << row << ',' << column;
    // The line break was written as CR LF and comes back as a line feed, so this cell is compared
    // with a fixed text and not with ours.
    EXPECT_EQ(table[1].value(5), QStringLiteral("line1\nline2")) << "one cell with its line break";
    // Amounts are compared as numbers because Calc may write the same value with other digits,
    // such as -12.5 for -12.50.
    for (const auto& [row, column] : { std::pair { 1, 2 }, { 2, 2 }, { 3, 2 } }) {
        bool ok = false;
        EXPECT_EQ(QLocale::c().toDouble(table[row].value(column), &ok), QLocale::c().toDouble(ours->at(row).value(column)))
            << row << ',' << column << ": " << table[row].value(column).toStdString();
        EXPECT_TRUE(ok) << "a number: " << table[row].value(column).toStdString();
    }
}
