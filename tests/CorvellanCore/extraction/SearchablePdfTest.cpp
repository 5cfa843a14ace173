/*
 * Runs OCR and PDF writing on scanned pages and judges the output mostly with outside programs
 * such as qpdf, pdftotext, mutool and pdfinfo, so the project's own reader is not the only
 * witness. The helpers wrap those programs and turn their output into words, lines or JSON that
 * the tests compare. Two tests go through OCRService from scan to finished PDF, two hand made-up
 * observations straight to SearchablePdfWriter, and the last two cover the integrity check and the
 * embedded font. The log is shared by the whole process, so tests that compare log lines first
 * deliver pending events and clear it.
 */
#include "extraction/GlyphlessFont.h"
#include "extraction/OCRError.h"
#include "extraction/OCRService.h"
#include "extraction/SearchablePdfWriter.h"

#include "foundation/LogManager.h"
#include "support/TestEnvironment.h"
#include "support/TestPdf.h"

#include "OcrTestPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

struct Word {
    QString text;
    // Since y grows downwards here, yMin is the upper edge of the word and yMax the lower one, the
    // reverse of the boxes handed to the writer.
    double xMin, yMin, xMax, yMax;
};

// Words and their boxes as pdftotext sees them (points, page as displayed, origin top left).
QList<Word> pdftotextWords(const QString& path, int page)
{
    const auto r = TestEnvironment::run("pdftotext", { "-bbox", "-f", QString::number(page), "-l", QString::number(page), path, "-" });
    EXPECT_TRUE(r.ok()) << r.standardError.toStdString();
    QList<Word> words;
    // Compiled once and reused for every call. The four coordinates come first in the markup and
    // the text last, which is why group 5 fills the first field of Word. The text is taken as it
    // stands in the XHTML, so an ampersand would still read as an entity.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.\\-]+)\" yMin=\"([0-9.\\-]+)\" xMax=\"([0-9.\\-]+)\" yMax=\"([0-9.\\-]+)\">([^<]*)</word>"));
    auto it = word.globalMatch(QString::fromUtf8(r.standardOutput));
    while (it.hasNext()) {
        const auto m = it.next();
        words.append({ m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble() });
    }
    return words;
}

// Returns the first exact, case-sensitive match, or nothing. The result is a copy, so callers may
// pass a temporary list and keep the word after the list is gone.
std::optional<Word> findWord(const QList<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return w;
    return std::nullopt;
}

QString pageText(const QString& path, int page)
{
    const auto r = TestEnvironment::run("pdftotext", { "-f", QString::number(page), "-l", QString::number(page), path, "-" });
    // Collapsing white space turns line breaks into single blanks and drops the form feed
    // pdftotext puts after a page, so a page without text compares equal to an empty string.
    return QString::fromUtf8(r.standardOutput).simplified();
}

// Keeps the lines of pdfinfo that must be the same before and after: page count, sizes and
// rotations, title and encryption. Other lines, such as the file size, differ for good reason and
// would spoil a direct comparison.
QStringList pageLines(const QString& pdfinfoOutput)
{
    QStringList lines;
    for (const QString& line : pdfinfoOutput.split('\n'))
        if (line.startsWith("Page") || line.startsWith("Title:") || line.startsWith("Encrypted:"))
            lines << line;
    return lines;
}

QJsonObject qpdfJson(const QString& path, const QString& key)
{
    const auto r = TestEnvironment::run("qpdf", { "--json=2", "--json-key=" + key, path });
    EXPECT_TRUE(r.ok()) << r.standardError.toStdString();
    // Output that is not valid JSON gives an empty object, so the lookups made by callers then
    // find nothing and their size checks fail.
    return QJsonDocument::fromJson(r.standardOutput).object();
}

QStringList ocrLogLines()
{
    // Delivers waiting events first, so entries that reach the log through the event queue are
    // counted. For the same reason tests call this once and ignore the result before they clear
    // the log; otherwise a late entry from earlier work could turn up after the clearing.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QStringList lines;
    for (const LogEntry& e : LogManager::shared().entries())
        if (e.message.startsWith("OCR page") || e.message.startsWith("Integrity check"))
            lines << e.message;
    return lines;
}

// Builds a recognized line by giving each UTF-16 unit the same share of the box width. "Anchor
// words" has 12 units, so in a box from x 0.1 with width 0.4 "Anchor" spans 0.1 to 0.3; "words"
// starts at index 7 and spans about 0.333 to 0.5. The box is in fractions of the displayed page,
// with y measured from the bottom.
TextObservation line(const QString& text, const QRectF& box)
{
    TextObservation o;
    o.boundingBox = box;
    o.topCandidate = RecognizedText { text, 1.0f };
    qsizetype start = 0;
    const QStringList words = text.split(' ');
    const double unit = box.width() / text.size();
    for (const QString& w : words) {
        o.words.append(RecognizedWord { start, w.size(), QRectF(box.x() + start * unit, box.y(), w.size() * unit, box.height()) });
        // The extra one steps over the blank that split() removed, so start stays an index into
        // the full text.
        start += w.size() + 1;
    }
    return o;
}

} // namespace

TEST(SearchablePdf, ScanBecomesSearchableAndKeepsItsStructure)
{
    QM_REQUIRE_PROGRAM("qpdf");
    QM_REQUIRE_PROGRAM("pdftotext");
    QM_REQUIRE_PROGRAM("pdftoppm");
    QM_REQUIRE_PROGRAM("mutool");
    QM_REQUIRE_PROGRAM("pdfinfo");
    if (TextRecognizer::supportedRecognitionLanguages(TextRecognitionLevel::accurate).isEmpty())
        GTEST_SKIP() << "no Tesseract language data";

    const QSizeF portrait(595, 842), landscape(842, 595);
    // Page 2 holds a landscape image on a portrait page turned by 90 degrees, so its text is
    // upright only as displayed. Page 4 is blank and shows what happens when nothing is
    // recognized.
    const QList<TestPdf::ScanPage> pages {
        { TestPdf::textImage(portrait, { { "Invoice number 4711", { 72, 100 }, 24 }, { "Total amount 129.50 EUR", { 72, 160 }, 24 } }),
          portrait, 0 },
        { TestPdf::textImage(landscape, { { "Delivery note Hamburg", { 100, 120 }, 24 } }), portrait, 90 },
        { TestPdf::textImage(portrait, { { "Rechnung Stuttgart Bestellung", { 72, 300 }, 24 } }), portrait, 0 },
        { TestPdf::textImage(portrait, {}), portrait, 0 },
    };
    QTemporaryDir dir;
    // Setting QM_KEEP_TEST_DIRS leaves the files on disk for inspection; the trace below prints
    // the directory when a check fails.
    dir.setAutoRemove(!qEnvironmentVariableIsSet("QM_KEEP_TEST_DIRS"));
    const QString originalPath = dir.filePath("scan.pdf");
    SCOPED_TRACE(dir.path().toStdString());
    const QByteArray original = TestPdf::scanPdf(pages, { true });
    ASSERT_TRUE(TestEnvironment::writeFile(originalPath, original));
    // The input has to pass the same check as the result, or a complaint about the output could
    // stem from the generated scan.
    ASSERT_TRUE(TestEnvironment::run("qpdf", { "--check", originalPath }).ok());

    const auto document = PdfDocument::fromData(original);
    ASSERT_TRUE(document);
    ocrLogLines();
    LogManager::shared().clear();
    const OCRService::SearchablePDF result = OCRService::makeSearchablePDF(*document);

    // Each recognized line ends with a newline, and the blank fourth page adds nothing, not even
    // an empty line.
    EXPECT_EQ(result.text, "Invoice number 4711\nTotal amount 129.50 EUR\nDelivery note Hamburg\nRechnung Stuttgart Bestellung\n");
    const QStringList logLines { "OCR page 1/4: 2 text block(s) recognized.", "OCR page 2/4: 1 text block(s) recognized.",
                                 "OCR page 3/4: 1 text block(s) recognized.", "OCR page 4/4: 0 text block(s) recognized." };
    EXPECT_EQ(ocrLogLines(), logLines);

    // One worker and three (pages taken out of order) give the same bytes, text and log lines.
    for (const int workers : { 1, 3 }) {
        // Without clearing, the lines of the previous run would be counted again.
        LogManager::shared().clear();
        const OCRService::SearchablePDF again = OCRService::makeSearchablePDF(*document, workers);
        EXPECT_TRUE(again.data == result.data) << workers << " workers";
        EXPECT_EQ(again.text, result.text) << workers << " workers";
        EXPECT_EQ(ocrLogLines(), logLines) << workers << " workers";
    }

    const QString outPath = dir.filePath("searchable.pdf");
    ASSERT_TRUE(TestEnvironment::writeFile(outPath, result.data));

    // qpdf finds nothing wrong, page count, sizes and rotations are kept.
    const auto check = TestEnvironment::run("qpdf", { "--check", outPath });
    EXPECT_TRUE(check.ok()) << check.standardOutput.toStdString() << check.standardError.toStdString();
    EXPECT_TRUE(check.standardOutput.contains("No syntax or stream encoding errors found"));
    // pdfinfo lists size and rotation for each page only when given a page range; without one the
    // comparison would miss pages 2 to 4.
    const auto infoBefore = TestEnvironment::run("pdfinfo", { "-f", "1", "-l", "4", originalPath });
    const auto infoAfter = TestEnvironment::run("pdfinfo", { "-f", "1", "-l", "4", outPath });
    EXPECT_EQ(pageLines(QString::fromUtf8(infoAfter.standardOutput)), pageLines(QString::fromUtf8(infoBefore.standardOutput)));
    const QString info = QString::fromUtf8(infoAfter.standardOutput);
    // Comparing the two outputs alone would also succeed if both lacked these lines, so the page
    // count and the turned page are checked by value as well.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages: +4\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page +2 rot: +90\n")));

    // Two independent extractors find the words, page by page.
    EXPECT_EQ(pageText(outPath, 1), u"Invoice number 4711 Total amount 129.50 EUR");
    EXPECT_EQ(pageText(outPath, 2), u"Delivery note Hamburg");
    EXPECT_EQ(pageText(outPath, 3), u"Rechnung Stuttgart Bestellung");
    EXPECT_EQ(pageText(outPath, 4), QString());
    // This run covers the whole document at once, so it proves that the text is present but not on
    // which page; the pdftotext checks above do that.
    const auto mu = TestEnvironment::run("mutool", { "draw", "-q", "-F", "txt", "-o", "-", outPath });
    ASSERT_TRUE(mu.ok()) << mu.standardError.toStdString();
    const QString muText = QString::fromUtf8(mu.standardOutput);
    for (const char* expected : { "Invoice number 4711", "Total amount 129.50 EUR", "Delivery note Hamburg", "Rechnung Stuttgart Bestellung" })
        EXPECT_TRUE(muText.contains(QString::fromUtf8(expected))) << expected << "\n" << muText.toStdString();

    // The words lie where the scan shows them, also on the turned page (displayed coordinates).
    const auto invoice = findWord(pdftotextWords(outPath, 1), "Invoice");
    ASSERT_TRUE(invoice);
    // The text was drawn at x 72, y 100. The left edge may be off by 4 points, while vertically
    // the box only has to overlap the band from 110 to 130, which leaves room for the way
    // recognition fits boxes around letters.
    EXPECT_NEAR(invoice->xMin, 72, 4);
    EXPECT_GT(invoice->yMax, 110);
    EXPECT_LT(invoice->yMin, 130);
    const auto delivery = findWord(pdftotextWords(outPath, 2), "Delivery");
    ASSERT_TRUE(delivery);
    EXPECT_NEAR(delivery->xMin, 100, 4);
    EXPECT_GT(delivery->yMax, 130);
    EXPECT_LT(delivery->yMin, 150);
    // With the left edge at 96 or more, this keeps the word narrower than 134 points, so a box
    // stretched far beyond the word is noticed.
    EXPECT_LT(delivery->xMax, 230);

    // Nothing visible changed.
    for (const QString& path : { originalPath, outPath }) {
        // The output prefix is the PDF path plus "-render", and pdftoppm appends the page number.
        // With fewer than ten pages the number has one digit, which the file names read below rely
        // on.
        const auto r = TestEnvironment::run("pdftoppm", { "-r", "40", "-gray", path, path + "-render" });
        ASSERT_TRUE(r.ok()) << r.standardError.toStdString();
        EXPECT_TRUE(r.standardError.isEmpty()) << r.standardError.toStdString();
    }
    for (int page = 1; page <= 4; ++page) {
        const QByteArray before = TestEnvironment::readFile(originalPath + "-render-" + QString::number(page) + ".pgm");
        const QByteArray after = TestEnvironment::readFile(outPath + "-render-" + QString::number(page) + ".pgm");
        // Two missing or empty files would compare equal, so the first one must have content
        // before the comparison means anything.
        ASSERT_FALSE(before.isEmpty());
        EXPECT_TRUE(before == after) << "page " << page << " renders differently";
    }

    // Outline, annotations, the form field, metadata and the attachment are still there.
    const QJsonArray outlines = qpdfJson(outPath, "outlines").value("outlines").toArray();
    ASSERT_EQ(outlines.size(), 2);
    EXPECT_EQ(outlines[0].toObject().value("title").toString(), u"Chapter One");
    // The second bookmark must still lead to page 4, counted from one, which shows that
    // destinations survive as well as titles.
    EXPECT_EQ(outlines[1].toObject().value("destpageposfrom1").toInt(), 4);
    const auto annots = TestEnvironment::run("mutool", { "show", outPath, "trailer/Root/Pages/Kids/1/Annots" });
    // Counts the indirect references in the annotation array; both must still be there.
    EXPECT_EQ(QString::fromUtf8(annots.standardOutput).count(QRegularExpression("\\b\\d+ 0 R")), 2) << annots.standardOutput.toStdString();
    const QJsonArray fields = qpdfJson(outPath, "acroform").value("acroform").toObject().value("fields").toArray();
    ASSERT_EQ(fields.size(), 1);
    EXPECT_EQ(fields[0].toObject().value("fullname").toString(), u"CustomerName");
    // The "u:" in front is how version 2 of qpdf's JSON marks a Unicode string; it is not part of
    // the field value.
    EXPECT_EQ(fields[0].toObject().value("value").toString(), u"u:Erika Mustermann");
    const auto attachments = TestEnvironment::run("qpdf", { "--list-attachments", outPath });
    EXPECT_TRUE(attachments.standardOutput.contains("notes.txt")) << attachments.standardOutput.toStdString();
    const auto shown = TestEnvironment::run("qpdf", { "--show-attachment=notes.txt", outPath });
    EXPECT_EQ(shown.standardOutput, "attached notes\n");
    EXPECT_TRUE(info.contains(QRegularExpression("Title: +Scanned Letter\n")));
    const auto meta = TestEnvironment::run("pdfinfo", { "-meta", outPath });
    EXPECT_TRUE(meta.standardOutput.contains("<rdf:li xml:lang=\"x-default\">Scanned Letter</rdf:li>"));

    // The text layer costs little beside the scan itself.
    EXPECT_LT(result.data.size() - original.size(), 8000 + 20 * result.text.toUtf8().size());
}

// A scan that none of our code wrote: PIL drew the pages, img2pdf stored them as JPEGs, qpdf
// turned page 2 (tests/fixtures/ocr/make-scan.py).
TEST(SearchablePdf, ScanFromAnotherWriter)
{
    for (const char* program : { "qpdf", "pdftotext", "pdftoppm", "mutool", "pdfinfo" })
        if (!TestEnvironment::hasProgram(QString::fromLatin1(program)))
            GTEST_SKIP() << "the program " << program << " is not installed";
    if (TextRecognizer::supportedRecognitionLanguages(TextRecognitionLevel::accurate).isEmpty())
        GTEST_SKIP() << "no Tesseract language data";
    const QString originalPath = TestEnvironment::fixture("ocr/scan.pdf");
    const QByteArray original = TestEnvironment::readFile(originalPath);
    ASSERT_FALSE(original.isEmpty());
    const auto document = PdfDocument::fromData(original);
    ASSERT_TRUE(document);
    const QList<QStringList> expected { { "Invoice number 4711", "Customer Erika Mustermann", "Total amount 129.50 EUR" },
                                        { "Delivery note Hamburg", "Parcel weight 12 kg" },
                                        { "Rechnung Stuttgart", "Bestellung vom Montag" } };

    // Without a text layer every page is recognized.
    const QList<OCRService::PageText> before = OCRService::pageTexts(*document, { "en-US", "de-DE" }, false);
    ASSERT_EQ(before.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(before[i].source, OCRService::TextSource::vision);
        EXPECT_EQ(before[i].text, expected[i].join('\n')) << i;
    }

    const OCRService::SearchablePDF result = OCRService::makeSearchablePDF(*document);
    EXPECT_EQ(result.text, expected[0].join('\n') + '\n' + expected[1].join('\n') + '\n' + expected[2].join('\n') + '\n');
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("QM_KEEP_TEST_DIRS"));
    const QString outPath = dir.filePath("searchable.pdf");
    ASSERT_TRUE(TestEnvironment::writeFile(outPath, result.data));

    const auto check = TestEnvironment::run("qpdf", { "--check", outPath });
    EXPECT_TRUE(check.ok() && check.standardOutput.contains("No syntax or stream encoding errors found"))
        << check.standardOutput.toStdString() << check.standardError.toStdString();
    const auto infoBefore = TestEnvironment::run("pdfinfo", { "-f", "1", "-l", "3", originalPath });
    const auto infoAfter = TestEnvironment::run("pdfinfo", { "-f", "1", "-l", "3", outPath });
    EXPECT_EQ(pageLines(QString::fromUtf8(infoAfter.standardOutput)), pageLines(QString::fromUtf8(infoBefore.standardOutput)));
    EXPECT_TRUE(QString::fromUtf8(infoAfter.standardOutput).contains(QRegularExpression("Page +2 rot: +90\n")));

    const auto mu = TestEnvironment::run("mutool", { "draw", "-q", "-F", "txt", "-o", "-", outPath });
    ASSERT_TRUE(mu.ok()) << mu.standardError.toStdString();
    for (int i = 0; i < 3; ++i) {
        for (const QString& line : expected[i]) {
            EXPECT_TRUE(pageText(outPath, i + 1).contains(line)) << line.toStdString();
            EXPECT_TRUE(QString::fromUtf8(mu.standardOutput).contains(line)) << line.toStdString();
        }
    }
    // Our own reader now takes every page's text layer.
    const auto searchable = PdfDocument::fromData(result.data);
    ASSERT_TRUE(searchable);
    // English alone is enough this time, even for the German page, because the text comes from the
    // layer and not from recognition, as the source check confirms.
    const QList<OCRService::PageText> after = OCRService::pageTexts(*searchable, { "en-US" }, true);
    ASSERT_EQ(after.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(after[i].source, OCRService::TextSource::pdf);
        // Line breaks need not come back as they were, so both sides are compared with single
        // blanks between the lines.
        EXPECT_EQ(after[i].text.simplified(), expected[i].join(' ')) << i;
    }

    for (const QString& path : { originalPath, outPath }) {
        // The base names give the prefixes "scan" and "searchable" inside the temporary directory,
        // so nothing is written beside the fixture.
        const auto r = TestEnvironment::run("pdftoppm", { "-r", "40", "-gray", path, dir.filePath(QFileInfo(path).baseName()) });
        ASSERT_TRUE(r.ok()) << r.standardError.toStdString();
    }
    for (int page = 1; page <= 3; ++page) {
        const QByteArray a = TestEnvironment::readFile(dir.filePath("scan-" + QString::number(page) + ".pgm"));
        const QByteArray b = TestEnvironment::readFile(dir.filePath("searchable-" + QString::number(page) + ".pgm"));
        ASSERT_FALSE(a.isEmpty());
        EXPECT_TRUE(a == b) << "page " << page << " renders differently";
    }
    EXPECT_LT(result.data.size() - original.size(), 8000 + 20 * result.text.toUtf8().size());
}

TEST(SearchablePdf, EveryScriptStaysSearchable)
{
    QM_REQUIRE_PROGRAM("pdftotext");
    QM_REQUIRE_PROGRAM("pdffonts");
    QM_REQUIRE_PROGRAM("mutool");
    // The page image carries no text and no recognition runs here, so whatever is extracted below
    // must come from addText().
    const QByteArray original = TestPdf::scanPdf({ { TestPdf::textImage(QSizeF(595, 842), {}, 72) } });
    SearchablePdfWriter writer(original);
    // Picked for what can go wrong in encoding: right-to-left scripts, an emoji that needs a
    // surrogate pair, an accent once as a combining mark and once precomposed, and the parentheses
    // and backslash that have a meaning of their own in PDF strings. The trailing carriage return
    // is trimmed before writing and before comparing.
    const QStringList texts { QString::fromUtf8("Grüße aus Köln"), QString::fromUtf8("Ελληνικά κείμενα"),
                              QString::fromUtf8("日本語のテキスト"), QString::fromUtf8("مرحبا"), QString::fromUtf8("שלום"),
                              QString::fromUtf8("Emoji 😀 e\xCC\x81t\xC3\xA9"), QString::fromUtf8("(Klammern) \\ und \r") };
    QList<TextObservation> lines;
    // The lines sit at heights 0.9, 0.8 and so on down to 0.3, each 0.03 high, so no two overlap.
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines.append(line(texts[i].trimmed(), QRectF(0.1, 0.9 - 0.1 * i, 0.6, 0.03)));
    writer.addText(0, QRectF(0, 0, 595, 842), 0, lines);
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("QM_KEEP_TEST_DIRS"));
    const QString path = dir.filePath("scripts.pdf");
    ASSERT_TRUE(TestEnvironment::writeFile(path, writer.finish()));

    // Raw mode keeps the text in content stream order instead of rebuilding the layout.
    const auto text = TestEnvironment::run("pdftotext", { "-raw", path, "-" });
    const QString extracted = QString::fromUtf8(text.standardOutput);
    for (const QString& t : texts)
        EXPECT_TRUE(extracted.contains(t.trimmed())) << t.toStdString() << "\n" << extracted.toStdString();

    const auto mu = TestEnvironment::run("mutool", { "draw", "-q", "-F", "txt", "-o", "-", path });
    EXPECT_TRUE(QString::fromUtf8(mu.standardOutput).contains(QString::fromUtf8("日本語のテキスト")));
    EXPECT_FALSE(mu.standardError.contains("error")) << mu.standardError.toStdString();

    // One embedded font with a Unicode map.
    const auto fonts = TestEnvironment::run("pdffonts", { path });
    // The three flags say that the font is embedded, is not a subset and has a Unicode map.
    // Without the map, extractors could not turn the codes back into characters.
    EXPECT_TRUE(QString::fromUtf8(fonts.standardOutput).contains(QRegularExpression("GlyphLessFont +CID TrueType +Identity-H +yes +no +yes")))
        << fonts.standardOutput.toStdString();
}

TEST(SearchablePdf, TextLandsInUserSpaceForEveryRotationAndContent)
{
    QM_REQUIRE_PROGRAM("pdftotext");
    // A page whose media box does not start at the origin, drawn by content that leaves a stray
    // Q and an unclosed, scaling q behind.
    struct Case {
        int rotate;
        QSizeF displayed;
    };
    // The media box is 500 by 700 points, so the displayed size swaps its sides at 90 and 270
    // degrees.
    for (const Case c : { Case { 0, { 500, 700 } }, Case { 90, { 700, 500 } }, Case { 180, { 500, 700 } }, Case { 270, { 700, 500 } } }) {
        TestPdf::Builder b;
        // Catalog and page tree are reserved first because the dictionaries below refer to the
        // page tree literally as "2 0 R"; reserving anything earlier would break those references.
        const int catalog = b.reserve();
        const int pages = b.reserve();
        // At its end this content leaves a matrix that scales by 3 * 0.5 = 1.5 and shifts by 50
        // points. Text simply appended would inherit it and miss every position checked below.
        const int content = b.addStream("", "Q q 3 0 0 3 50 50 cm 0 0 10 10 re f q 0.5 0 0 0.5 0 0 cm");
        const int page = b.add("<< /Type /Page /Parent 2 0 R /MediaBox [100 200 600 900] /Rotate " + QByteArray::number(c.rotate)
                               + " /Contents " + QByteArray::number(content) + " 0 R >>");
        b.set(pages, "<< /Type /Pages /Kids [" + QByteArray::number(page) + " 0 R] /Count 1 >>");
        b.set(catalog, "<< /Type /Catalog /Pages 2 0 R >>");
        const QByteArray pdf = b.build(catalog);
        const auto doc = PdfDocument::fromData(pdf);
        ASSERT_TRUE(doc);
        EXPECT_EQ(OCRService::displaySize(*doc, 0), c.displayed);

        SearchablePdfWriter writer(pdf);
        // Displayed box: left 10 %, width 40 %, baseline at 80 % of the height, 5 % high.
        // A second line 1.1 points high is too small to draw; one 2 points high is drawn.
        const double tiny = 1.1 / c.displayed.height(), small = 2.0 / c.displayed.height();
        // The first argument is the page index, counted from zero. The boxes refer to the page as
        // displayed, so the same fractions are used for all four rotations and the writer has to
        // map them into the unrotated, shifted media box.
        writer.addText(0, *doc->cropBox(0), doc->rotation(0),
                       { line("Anchor words", QRectF(0.1, 0.8, 0.4, 0.05)), line("Tiny", QRectF(0.1, 0.3, 0.2, tiny)),
                         line("Small", QRectF(0.1, 0.2, 0.2, small)) });
        QTemporaryDir dir;
        const QString path = dir.filePath("page.pdf");
        ASSERT_TRUE(TestEnvironment::writeFile(path, writer.finish()));
        const QList<Word> words = pdftotextWords(path, 1);
        const auto anchor = findWord(words, "Anchor");
        ASSERT_TRUE(anchor) << c.rotate;
        const double W = c.displayed.width(), H = c.displayed.height();
        // The box runs from 0.8 to 0.85 of the height measured from the bottom, while pdftotext
        // measures from the top. Unrotated, with a height of 700, the baseline is therefore
        // expected at 140 and the upper edge at 105.
        EXPECT_NEAR(anchor->xMin, 0.1 * W, 0.5) << c.rotate;
        EXPECT_NEAR(anchor->yMax, 0.2 * H, 0.5) << c.rotate; // the baseline, measured from the top
        EXPECT_NEAR(anchor->yMin, 0.15 * H, 0.5) << c.rotate; // the box's upper edge
        const auto last = findWord(words, "words");
        ASSERT_TRUE(last);
        // The last word has to end where the line box ends, at 0.1 + 0.4 of the width, which shows
        // that the text is stretched to the box and not merely started at the right place.
        EXPECT_NEAR(last->xMax, 0.5 * W, 0.5) << c.rotate;
        EXPECT_FALSE(findWord(words, "Tiny")) << c.rotate;
        EXPECT_TRUE(findWord(words, "Small")) << c.rotate;
    }
}

TEST(SearchablePdf, IntegrityCheck)
{
    // The integrity check is about page count and size, so a tiny white image will do as content.
    QImage blank(10, 10, QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    const auto original = PdfDocument::fromData(TestPdf::scanPdf({ { blank, QSizeF(595, 842), 0 }, { blank, QSizeF(595, 842), 90 } }));
    ASSERT_TRUE(original);
    // Varies only the width of the first page and the number of pages kept; the rest matches the
    // original.
    auto candidate = [&](double width, int pages = 2) {
        QList<TestPdf::ScanPage> list { { blank, QSizeF(width, 842), 0 }, { blank, QSizeF(595, 842), 90 } };
        return TestPdf::scanPdf(list.mid(0, pages));
    };
    ocrLogLines();
    LogManager::shared().clear();
    // A page 0.9 points wider still passes, while 1.5 points is refused below, so small rounding
    // differences in page size do no harm.
    EXPECT_NO_THROW(OCRService::verifyIntegrity(*original, candidate(595.9)));
    // True only when an OCRError is thrown, and that error must also be the integrity one. An
    // exception of another type is not caught here and fails the test.
    auto failsWith = [&](const QByteArray& bytes) {
        try {
            OCRService::verifyIntegrity(*original, bytes);
        } catch (const OCRError& e) {
            EXPECT_EQ(e, OCRError::integrityCheckFailed());
            return true;
        }
        return false;
    };
    EXPECT_TRUE(failsWith(candidate(596.5)));
    // The differing page is named counting from one, and its width of 596.5 is expected to appear
    // as 596.
    EXPECT_EQ(ocrLogLines(), QStringList { QString::fromUtf8("Integrity check: page 1 differs (original 595×842, result 596×842).") });
    LogManager::shared().clear();
    // A missing page and unreadable bytes raise the same error but write no log line, as there is
    // no single differing page to name.
    EXPECT_TRUE(failsWith(candidate(595, 1)));
    EXPECT_TRUE(failsWith(QByteArray("%PDF-1.4 broken")));
    EXPECT_TRUE(ocrLogLines().isEmpty());
    EXPECT_EQ(OCRError::integrityCheckFailed().errorDescription(),
              u"Integrity check failed: the OCR-generated PDF differs from the original in page count or size. The original file is left unchanged.");

    // Bytes qpdf cannot read give no writer; a cancelled call gives no result.
    try {
        SearchablePdfWriter writer(QByteArray("not a pdf at all"));
        ADD_FAILURE() << "no error";
    } catch (const OCRError& e) {
        EXPECT_EQ(e.kind(), OCRError::Kind::pdfContextFailed);
        EXPECT_EQ(e.errorDescription(), u"The PDF context could not be created.");
    }
    CancellationToken cancelled;
    // Cancelled before the call starts, so the outcome does not depend on how fast recognition
    // runs.
    cancelled.cancel();
    EXPECT_THROW(OCRService::makeSearchablePDF(*original, cancelled), CancelledError);
}

TEST(SearchablePdf, GlyphlessFontIsAValidTrueTypeFont)
{
    const QByteArray font = GlyphlessFont::trueType();
    // Twelve bytes is the length of the header at the start of a TrueType file; anything shorter
    // cannot be a font.
    ASSERT_GE(font.size(), 12);
    // The whole font sums to the magic value once the head adjustment is in.
    quint32 sum = 0;
    QByteArray padded = font;
    // The sum is taken over 32-bit words, so the copy is filled up with zeros; otherwise the last
    // read could run past the end of the data.
    while (padded.size() % 4)
        padded.append('\0');
    // The addition is meant to wrap around at 32 bits, which is why the sum is unsigned.
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    EXPECT_EQ(sum, 0xB1B0AFBAu);
    // Returns instead of skipping, so the test still counts as passed on the strength of the
    // checksum when fc-scan is not installed.
    if (!TestEnvironment::hasProgram("fc-scan"))
        return;
    QTemporaryDir dir;
    const QString path = dir.filePath("glyphless.ttf");
    ASSERT_TRUE(TestEnvironment::writeFile(path, font));
    // FreeType (through fontconfig) opens it and finds its name.
    const auto scan = TestEnvironment::run("fc-scan", { "--format=%{family}|%{fontformat}", path });
    EXPECT_EQ(scan.standardOutput, "GlyphLessFont|TrueType");
}
