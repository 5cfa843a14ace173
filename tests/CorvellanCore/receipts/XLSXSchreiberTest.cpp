/*
 * Checks the XLSX writer down to the exact text of its parts, and its helpers for escaping, cell
 * references, date serials and sheet names one by one. Most tests call daten through blatt, which
 * unpacks the archive with OfficePackage and returns the sheet's XML; datenTeil narrows that to
 * the rows. daten gives no bytes when a sheet exceeds the format's limits. Date cells depend on
 * the time zone in force, both when the moment is built and when it is written.
 */
#include "receipts/XLSXSchreiber.h"

#include "BelegTesting.h"
#include "extraction/OfficePackage.h"

#include <gtest/gtest.h>

using XLSXSchreiber::Spalte;
using XLSXSchreiber::Zelle;

namespace {

// The parts of a workbook as libzip reads them back, by name.
QMap<QString, QString> teile(const QByteArray& workbook)
{
    OfficePackage package(workbook, OfficePackage::Limits {});
    // A map sorts by name, so the order of the parts in the archive is lost here and has to be
    // checked on the raw bytes.
    QMap<QString, QString> out;
    for (const char* name : { "[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                              "xl/styles.xml", "xl/worksheets/sheet1.xml" }) {
        // A part that cannot be read is simply left out; comparing the keys then shows which one
        // is missing.
        if (const auto bytes = package.read(QString::fromLatin1(name)))
            out.insert(QString::fromLatin1(name), QString::fromUtf8(*bytes));
    }
    return out;
}

QString blatt(const QList<Spalte>& spalten, const QList<QList<Zelle>>& zeilen,
              const std::optional<QList<Zelle>>& summen = std::nullopt)
{
    const auto bytes = XLSXSchreiber::daten(QStringLiteral("S"), spalten, zeilen, summen);
    // The marker contains no XML, so an expectation on the sheet fails with a text that names the
    // cause, and no empty optional is dereferenced.
    if (!bytes)
        return QStringLiteral("(no workbook)");
    return teile(*bytes).value(QStringLiteral("xl/worksheets/sheet1.xml"));
}

// Line 3 of the sheet, from </cols> on: the header and data rows.
QString datenTeil(const QString& sheet)
{
    // Without a "</cols>" indexOf gives -1, and mid(-1) returns the whole text, so the "(no
    // workbook)" marker still shows up in the failure.
    return sheet.mid(sheet.indexOf(QLatin1String("</cols>")));
}

const char* const kopf = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

} // namespace

TEST(XLSXSchreiber, TheSixPartsAreTheFixedTextsInTheirOrder)
{
    const Umgebung umgebung;
    // The third column brings its own width of 9.0, which must be written as it is instead of an
    // estimate.
    const QList<Spalte> spalten { { "Name" }, { "Amount" }, { "Day", 9.0 } };
    // The rows cover a full one, one shorter than the columns, an empty one, and one with a gap
    // and a cell too many. The last cell has no column and must vanish.
    const QList<QList<Zelle>> zeilen {
        { Zelle::Text(" Lee & Co "), Zelle::Zahl(1234.5), Zelle::Datum(lokal(2025, 1, 1, 12)) },
        { Zelle::Text("x") },
        {},
        { Zelle::Text("a"), Zelle::Leer(), Zelle::Zahl(1), Zelle::Text("past the last column") },
    };
    const auto bytes = XLSXSchreiber::daten(QStringLiteral("Belege & Co"), spalten, zeilen,
                                            QList<Zelle> { Zelle::Text("Totals"), Zelle::Zahl(1235.5), Zelle::Leer() });
    // The bytes are dereferenced from here on, so a missing workbook has to end the test.
    ASSERT_TRUE(bytes);
    const QMap<QString, QString> parts = teile(*bytes);
    const QString main = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    const QString rel = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
    const QString pkg = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
    // One list entry is one line of the part; in the sheet everything from <cols> on is a single
    // line. The s numbers count the cellXfs from 0: plain, bold for header and totals text, date,
    // amount, bold amount. Column A is 13.0 wide because " Lee & Co " has 10 characters: 10 * 1.1
    // + 2. The empty cell in row 5 leaves out B5, but C5 keeps its reference, and noon on 1
    // January 2025 is written without its time as 45658.
    const QMap<QString, QStringList> expected {
        { "[Content_Types].xml", {
            kopf,
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">",
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>",
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>",
            "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>",
            "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>",
            "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>",
            "</Types>" } },
        { "_rels/.rels", {
            kopf,
            "<Relationships xmlns=\"" + pkg + "\">",
            "<Relationship Id=\"rId1\" Type=\"" + rel + "/officeDocument\" Target=\"xl/workbook.xml\"/>",
            "</Relationships>" } },
        { "xl/workbook.xml", {
            kopf,
            "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel + "\">",
            "<sheets><sheet name=\"Belege &amp; Co\" sheetId=\"1\" r:id=\"rId1\"/></sheets>",
            "</workbook>" } },
        { "xl/_rels/workbook.xml.rels", {
            kopf,
            "<Relationships xmlns=\"" + pkg + "\">",
            "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>",
            "<Relationship Id=\"rId2\" Type=\"" + rel + "/styles\" Target=\"styles.xml\"/>",
            "</Relationships>" } },
        { "xl/styles.xml", {
            kopf,
            "<styleSheet xmlns=\"" + main + "\">",
            "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"#,##0.00\"/></numFmts>",
            "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>",
            "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>",
            "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>",
            "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>",
            "<cellXfs count=\"5\">",
            "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>",
            "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/>",
            "<xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>",
            "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>",
            "<xf numFmtId=\"164\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\" applyFont=\"1\"/>",
            "</cellXfs>",
            "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>",
            "</styleSheet>" } },
        { "xl/worksheets/sheet1.xml", {
            kopf,
            "<worksheet xmlns=\"" + main + "\">",
            "<cols><col min=\"1\" max=\"1\" width=\"13.0\" customWidth=\"1\"/><col min=\"2\" max=\"2\" width=\"15.2\" customWidth=\"1\"/>"
            "<col min=\"3\" max=\"3\" width=\"9.0\" customWidth=\"1\"/></cols><sheetData>"
            "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\" s=\"1\"><is><t>Name</t></is></c><c r=\"B1\" t=\"inlineStr\" s=\"1\"><is><t>Amount</t></is></c>"
            "<c r=\"C1\" t=\"inlineStr\" s=\"1\"><is><t>Day</t></is></c></row>"
            "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\" s=\"0\"><is><t xml:space=\"preserve\"> Lee &amp; Co </t></is></c>"
            "<c r=\"B2\" s=\"3\"><v>1234.5</v></c><c r=\"C2\" s=\"2\"><v>45658.000000</v></c></row>"
            "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\" s=\"0\"><is><t xml:space=\"preserve\">x</t></is></c></row>"
            "<row r=\"4\"></row>"
            "<row r=\"5\"><c r=\"A5\" t=\"inlineStr\" s=\"0\"><is><t xml:space=\"preserve\">a</t></is></c><c r=\"C5\" s=\"3\"><v>1</v></c></row>"
            "<row r=\"6\"><c r=\"A6\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">Totals</t></is></c><c r=\"B6\" s=\"4\"><v>1235.5</v></c></row>"
            "</sheetData></worksheet>" } },
    };
    ASSERT_EQ(parts.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QStringList lines = parts.value(it.key()).split(u'\n');
        // The loop below indexes both lists by the same number, so differing lengths must end the
        // test first.
        ASSERT_EQ(lines.size(), it->size()) << it.key().toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], it->at(i)) << it.key().toStdString() << " line " << i + 1;
    }
    // The parts follow one another in the archive in the order of the package.
    QStringList order;
    // Walks the ZIP local file headers, which start with PK\x03\x04 and have 30 fixed bytes. It
    // ends at the central directory, whose signature is another, and the size check keeps the
    // reads inside the array.
    for (qsizetype at = 0; at + 30 <= bytes->size() && bytes->mid(at, 4) == "PK\x03\x04";) {
        // Reads n bytes at offset o of the current header as a little-endian number. The length of
        // "[Content_Types].xml" is stored as 13 00 in hex: the loop takes 00 first, then 13, and
        // gives 19.
        auto le = [&](qsizetype o, int n) {
            quint32 v = 0;
            // The cast to quint8 matters where char is signed: a byte from 0x80 up would otherwise
            // be extended to a negative number and set all the higher bits.
            for (int i = n - 1; i >= 0; --i)
                v = v << 8 | quint8(bytes->at(at + o + i));
            return qsizetype(v);
        };
        // The name follows the fixed bytes directly; its length stands at offset 26.
        order.append(QString::fromUtf8(bytes->mid(at + 30, le(26, 2))));
        // The next header lies past the name, the extra field (length at 28) and the compressed
        // data (size at 18). This relies on the writer putting the size into the local header and
        // not into a descriptor after the data.
        at += 30 + le(26, 2) + le(28, 2) + le(18, 4);
    }
    EXPECT_EQ(order, (QStringList { "[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                    "xl/styles.xml", "xl/worksheets/sheet1.xml" }));
}

TEST(XLSXSchreiber, EscapingKeepsWhatXmlHoldsAndDropsTheRest)
{
    struct Case { QString text; QString xml; };
    // XML 1.0 allows only tab, line feed and carriage return below U+0020, and neither U+FFFE nor
    // U+FFFF. Surrogates stay only as a pair: split by an x, both halves go and "x" remains, while
    // the whole emoji passes. QStringLiteral is needed for the text with U+0000, since a plain
    // literal would end there.
    const QList<Case> cases {
        { "<&\"", "&lt;&amp;&quot;" },
        { "a>b 'c'", "a&gt;b 'c'" },
        { "tab\tline\ncr\r", "tab\tline\ncr\r" },
        { QStringLiteral("v\u000Bt\u0000x\u001F"), "vtx" },
        { QStringLiteral("a\uFFFEb\uFFFFc\uFFFDd"), QStringLiteral("abc\uFFFDd") },
        { QString(QChar(0xD83D)) + u'x' + QChar(0xDE00), "x" },
        { QStringLiteral("😀 ä € \u0085"), QStringLiteral("😀 ä € \u0085") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(XLSXSchreiber::xml(c.text), c.xml) << c.text.toStdString();
}

TEST(XLSXSchreiber, ReferencesCountColumnsInBijectiveBase26)
{
    struct Case { qsizetype spalte; qint64 zeile; const char* ref; };
    // Columns count from 0, rows from 1. There is no letter for zero, so Z is followed by AA and
    // not BA: the 26 single letters take 0 to 25, the 676 pairs 26 to 701, and AAA starts at 702.
    // XFD1048576 is the last cell a sheet can have.
    const Case cases[] = {
        { 0, 1, "A1" }, { 25, 1, "Z1" }, { 26, 5, "AA5" }, { 51, 2, "AZ2" }, { 52, 2, "BA2" },
        { 701, 9, "ZZ9" }, { 702, 1, "AAA1" }, { 16383, 1048576, "XFD1048576" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(XLSXSchreiber::ref(c.spalte, c.zeile), QString::fromLatin1(c.ref)) << c.spalte;
}

TEST(XLSXSchreiber, DateSerialIsTheLocalCalendarDay)
{
    struct Case { const char* zone; Date moment; double serial; };
    const Umgebung umgebung;
    // The times near midnight tell the local day from the UTC day: 23:30 in New York is already 2
    // January in UTC and midnight in Berlin still 31 December, yet both must give 45658. Day 0 is
    // 30 December 1899, which makes 1 March 1900 day 61.
    const QList<std::tuple<const char*, int, int, int, int, int, double>> cases {
        { "Europe/Berlin", 2025, 1, 1, 0, 0, 45658 },
        { "Europe/Berlin", 2025, 1, 1, 23, 30, 45658 },
        { "America/New_York", 2025, 1, 1, 23, 30, 45658 },
        { "Pacific/Kiritimati", 2024, 12, 31, 23, 30, 45657 },
        { "UTC", 1899, 12, 30, 12, 0, 0 },
        { "UTC", 1900, 3, 1, 0, 0, 61 },
        // The day of the change to summer time starts at midnight all the same.
        { "America/Sao_Paulo", 2018, 11, 4, 1, 0, 43408 },
    };
    for (const auto& [zone, y, m, d, h, mi, serial] : cases) {
        // The zone has to be set before lokal builds the moment, because both lokal and serientag
        // work in the zone in force.
        Umgebung::zeitzone(zone);
        EXPECT_EQ(XLSXSchreiber::serientag(lokal(y, m, d, h, mi)), serial) << zone << ' ' << y << '-' << m << '-' << d;
    }
    // One moment, two zones: 23:30 in Berlin is already the next day in Tokyo.
    Umgebung::zeitzone("Europe/Berlin");
    // In UTC this is 22:30, and in Tokyo 07:30 on 2 January, hence 45659 below. The serial depends
    // on the zone at the time of writing, not on the one in which the moment was made.
    const Date moment = lokal(2025, 1, 1, 23, 30);
    Umgebung::zeitzone("Asia/Tokyo");
    EXPECT_EQ(XLSXSchreiber::serientag(moment), 45659);
}

TEST(XLSXSchreiber, NumbersKeepFifteenDigitsAndNonFiniteOnesStayEmpty)
{
    struct Case { double value; const char* text; };
    // Fifteen significant digits hide the rounding error of 0.1 + 0.2, which is
    // 0.30000000000000004 in full. 1e15 would need sixteen digits and changes to the exponent
    // form, while the thirteen digits of 4006381333931 are written out.
    const Case cases[] = {
        { 0.1 + 0.2, "0.3" }, { 1234.5, "1234.5" }, { 1e15, "1e+15" }, { 123456789012.34, "123456789012.34" },
        { 4006381333931, "4006381333931" }, { -0.5, "-0.5" }, { 1e-7, "1e-07" }, { 12, "12" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(datenTeil(blatt({ { "n" } }, { { Zelle::Zahl(c.value) } })),
                  QStringLiteral("</cols><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\" s=\"1\"><is><t>n</t></is></c></row>"
                                 "<row r=\"2\"><c r=\"A2\" s=\"3\"><v>%1</v></c></row></sheetData></worksheet>").arg(c.text))
            << c.text;
    }
    // Infinity and NaN have no number text a cell could hold. The cell is left out, but its row
    // stays, so the numbering of the following rows does not move.
    for (double bad : { std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN() }) {
        // The same value goes into a data row and into the totals row, since both must drop it.
        const QString sheet = blatt({ { "n" } }, { { Zelle::Zahl(bad) } }, QList<Zelle> { Zelle::Zahl(bad) });
        EXPECT_TRUE(sheet.contains(QLatin1String("<row r=\"2\"></row><row r=\"3\"></row>"))) << sheet.toStdString();
        EXPECT_FALSE(sheet.contains(QLatin1String("inf")) || sheet.contains(QLatin1String("nan")));
    }
}

TEST(XLSXSchreiber, WidthsAreEstimatedFromTitleAndFirstRows)
{
    const Umgebung umgebung;
    QList<QList<Zelle>> zeilen;
    // Only row 8 (k = 7) has the long text of 90 characters, so the width of "Notes" shows that
    // the longest cell counts and not the first one.
    for (int k = 0; k < 300; ++k)
        zeilen.append({ Zelle::Zahl(k), Zelle::Datum(lokal(2025, 1, 1)), Zelle::Text(QString(k == 7 ? 90 : 5, u'x')), Zelle::Text("ab"),
                        Zelle::Leer() });
    // Row 301 lies past the rows looked at: its long text changes no width.
    zeilen.append({ Zelle::Leer(), Zelle::Leer(), Zelle::Leer(), Zelle::Text(QString(50, u'y')), Zelle::Text(QString(50, u'y')) });
    // The widths follow from length * 1.1 + 2: the date gives 11 * 1.1 + 2 = 14.1, the capped text
    // 60 * 1.1 + 2 = 68.0, the title of 70 letters 79.0, and the emoji title with 8 characters
    // 10.8. Had row 301 counted, the last column would be 50 * 1.1 + 2 = 57.0.
    const QList<Spalte> spalten { { "Net" }, { "Date" }, { "Notes" }, { QString(70, u't') }, { QStringLiteral("👩‍👩‍👧 family") } };
    const QString sheet = blatt(spalten, zeilen);
    // A number with a short title 12 * 1.1 + 2, a date 11, a text capped at 60 characters, a title
    // not capped, a title counted in characters (the family emoji is one).
    const QStringList widths { "15.2", "14.1", "68.0", "79.0", "10.8" };
    // QString::arg replaces every occurrence of the lowest marker at once, so the first arg fills
    // both min and max.
    for (qsizetype i = 0; i < widths.size(); ++i)
        EXPECT_TRUE(sheet.contains(QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"%2\" customWidth=\"1\"/>").arg(i + 1).arg(widths[i])))
            << widths[i].toStdString();
}

TEST(XLSXSchreiber, RowsAndTotalsRowAtTheEdges)
{
    const Umgebung umgebung;
    // No columns: empty cols element, a header row without cells; cells of a row have nowhere to go.
    EXPECT_EQ(datenTeil(blatt({}, { { Zelle::Text("lost") } })),
              QStringLiteral("</cols><sheetData><row r=\"1\"></row><row r=\"2\"></row></sheetData></worksheet>"));
    // The line break before <cols> shows that the element opens a line of its own even when it is
    // empty.
    EXPECT_TRUE(blatt({}, {}).contains(QLatin1String("\n<cols></cols><sheetData>")));
    // A totals row without data rows is row 2; without one the last row is the last data row.
    EXPECT_EQ(datenTeil(blatt({ { "a" } }, {}, QList<Zelle> { Zelle::Text("Totals") })),
              QStringLiteral("</cols><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\" s=\"1\"><is><t>a</t></is></c></row>"
                             "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\" s=\"1\"><is><t xml:space=\"preserve\">Totals</t></is></c></row>"
                             "</sheetData></worksheet>"));
    // Two empty data rows are still written as rows 2 and 3; empty rows are not skipped.
    EXPECT_TRUE(blatt({ { "a" } }, { {}, {} }).endsWith(QLatin1String("<row r=\"3\"></row></sheetData></worksheet>")));
    // A date in the totals row keeps the regular date style.
    EXPECT_TRUE(blatt({ { "a" } }, {}, QList<Zelle> { Zelle::Datum(lokal(2025, 1, 1)) })
                    .contains(QLatin1String("<c r=\"A2\" s=\"2\"><v>45658.000000</v></c>")));
}

TEST(XLSXSchreiber, SheetNamesAreMadeAcceptable)
{
    struct Case { QString name; QString written; };
    const QList<Case> cases {
        { QString(40, u'n'), QString(31, u'n') },
        { "Q1: in/out [draft]?*\\", "Q1_ in_out _draft____" },
        { "'quoted'", "quoted" },
        { "it's", "it's" },
        { "", "Sheet1" },
        { "'''", "Sheet1" },
        { QStringLiteral("a\tb\nc\u0001d\uFFFE"), "abcd" },
        // A character of two UTF-16 units that would end past unit 31 goes whole.
        { QString(30, u'a') + QStringLiteral("😀b"), QString(30, u'a') },
        { QString(30, u'a') + QStringLiteral("'x"), QString(30, u'a') },
        { "A & B", "A & B" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(XLSXSchreiber::blattname(c.name), c.written) << c.name.toStdString();
    // blattname leaves & and < alone; they are escaped only when the name is written into the
    // workbook part. Escaping earlier would count "&amp;" as five characters towards the limit.
    const auto bytes = XLSXSchreiber::daten(QStringLiteral("A & B <1>"), {}, QList<QList<Zelle>> {}, std::nullopt);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(teile(*bytes).value("xl/workbook.xml").contains(QLatin1String("<sheet name=\"A &amp; B &lt;1&gt;\"")));
}

TEST(XLSXSchreiber, TextsPastTheCellLimitAreCutAtACharacterBoundary)
{
    const Umgebung umgebung;
    // 32,766 letters and an "e" with a combining accent: the accented letter would end at unit 32,768.
    const QString lang = QString(32766, u'a') + QStringLiteral("e\u0301 tail");
    // The same text serves as title and as cell, because both are subject to the limit.
    const QString sheet = blatt({ { lang } }, { { Zelle::Text(lang) } });
    // A cut at exactly 32,767 units would keep the "e" and lose its accent, which changes the
    // letter. So the whole letter goes and 32,766 units remain.
    const QString cut = QString(32766, u'a');
    // The closing tag right after the letters proves that nothing of the accented letter or the
    // tail is left.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<t>") + cut + QStringLiteral("</t>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<t xml:space=\"preserve\">") + cut + QStringLiteral("</t>")));
    // A text of exactly the permitted length stays whole, so the limit itself still counts as
    // allowed.
    const QString genau = QString(XLSXSchreiber::maxTextlaenge, u'b');
    EXPECT_TRUE(blatt({ { "t" } }, { { Zelle::Text(genau) } }).contains(genau + QStringLiteral("</t>")));
}

TEST(XLSXSchreiber, RefusesSheetsPastTheFormatsLimits)
{
    const Umgebung umgebung;
    const QList<Zelle> leer;
    // Hands out the same empty row for every index, so a million rows need no memory of their own.
    // The written return type keeps this a reference; deduced, it would be a copy of the list at
    // each call.
    const auto quelle = [&leer](qsizetype) -> const QList<Zelle>& { return leer; };
    // Exactly maxSpalten columns still pass and one more is refused. No data rows are needed,
    // because the header alone reaches the limit.
    EXPECT_TRUE(XLSXSchreiber::daten("s", QList<Spalte>(XLSXSchreiber::maxSpalten, Spalte("c")), 0, quelle, std::nullopt));
    EXPECT_FALSE(XLSXSchreiber::daten("s", QList<Spalte>(XLSXSchreiber::maxSpalten + 1, Spalte("c")), 0, quelle, std::nullopt));
    // The header row counts: 1,048,575 data rows fill the sheet, a totals row would not fit.
    const qsizetype voll = qsizetype(XLSXSchreiber::maxZeilen - 1);
    const auto bytes = XLSXSchreiber::daten("s", { { "c" } }, voll, quelle, std::nullopt);
    ASSERT_TRUE(bytes);
    // The header is row 1, so 1,048,575 data rows end at row 1048576, the last one the format has.
    EXPECT_TRUE(bytes->contains("<row r=\"1048576\"></row></sheetData>"));
    // The same number of data rows that just passed is refused as soon as a totals row would
    // become row 1048577.
    EXPECT_FALSE(XLSXSchreiber::daten("s", { { "c" } }, voll, quelle, QList<Zelle> { Zelle::Text("Totals") }));
    EXPECT_FALSE(XLSXSchreiber::daten("s", { { "c" } }, voll + 1, quelle, std::nullopt));
}
