#include "extraction/OCRError.h"
#include "extraction/OCRService.h"

#include "foundation/LogManager.h"
#include "support/TestEnvironment.h"
#include "support/TestPdf.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>

#include "OcrTestPrinters.h"

#include <gtest/gtest.h>

using namespace OCRService;

namespace {

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool hasLanguageData()
{
    return !TextRecognizer::supportedRecognitionLanguages(TextRecognitionLevel::accurate).isEmpty();
}

#define QM_REQUIRE_LANGUAGE_DATA()                                                                  \
    do {                                                                                            \
        if (!hasLanguageData())                                                                     \
            GTEST_SKIP() << "no Tesseract language data";                                           \
    } while (0)

// A PDF page with a real text layer, written by hand.
QByteArray textPdf(const QList<QByteArray>& pageTexts)
{
    TestPdf::Builder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int font = b.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    QByteArray kids;
    for (const QByteArray& text : pageTexts) {
        const int content = b.addStream("", "BT /F1 18 Tf 72 700 Td (" + text + ") Tj ET");
        kids += QByteArray::number(b.add("<< /Type /Page /Parent " + QByteArray::number(pages) + " 0 R /MediaBox [0 0 595 842]"
                                         " /Resources << /Font << /F1 " + QByteArray::number(font) + " 0 R >> >> /Contents "
                                         + QByteArray::number(content) + " 0 R >>"))
            + " 0 R ";
    }
    b.set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageTexts.size()) + " >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>");
    return b.build(catalog);
}

QImage qrImage(const QString& text, int scale = 8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("qr.png");
    const auto r = TestEnvironment::run("qrencode", { "-s", QString::number(scale), "-m", "4", "-o", path, text });
    EXPECT_TRUE(r.ok()) << r.standardError.toStdString();
    return QImage(path);
}

QStringList zbar(const QString& path)
{
    const auto r = TestEnvironment::run("zbarimg", { "--quiet", path });
    return QString::fromUtf8(r.standardOutput).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(OCRService, DisplaySizeTable)
{
    const QSizeF a4(595, 842);
    const std::pair<int, QSizeF> cases[] = {
        { 0, a4 }, { 90, QSizeF(842, 595) }, { 180, a4 }, { 270, QSizeF(842, 595) },
        { -90, QSizeF(842, 595) }, { 450, QSizeF(842, 595) }, { 360, a4 }, { -180, a4 },
    };
    for (const auto& [rotation, size] : cases)
        EXPECT_EQ(displaySize(a4, rotation), size) << rotation;

    // Rotations as files store them, read through the PDF layer.
    for (int rotate : { 0, 90, 180, 270, -90, 450 }) {
        QImage page(10, 10, QImage::Format_Grayscale8);
        page.fill(Qt::white);
        TestPdf::ScanPage scan { page, QSizeF(595, 842), 0 };
        QByteArray pdf = TestPdf::scanPdf({ scan });
        pdf.replace("/MediaBox [0 0 595 842]", "/MediaBox [0 0 595 842] /Rotate " + QByteArray::number(rotate));
        // The cross-reference offsets shift; Poppler reconstructs them.
        const auto doc = PdfDocument::fromData(pdf);
        ASSERT_TRUE(doc);
        EXPECT_EQ(displaySize(*doc, 0), displaySize(a4, rotate)) << rotate;
        // The page renders at 300 dpi as displayed: 2479.17 x 3508.33 points turned.
        const QImage bitmap = renderForRecognition(*doc, 0);
        const QSizeF expected = displaySize(a4, rotate) * renderScale;
        EXPECT_NEAR(bitmap.width(), expected.width(), 1.0) << rotate;
        EXPECT_NEAR(bitmap.height(), expected.height(), 1.0) << rotate;
    }
}

TEST(OCRService, RenderingIsCappedForHugePages)
{
    QImage page(10, 10, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    // 14400 points square (the largest page PDF allows) would be 3.6 gigapixels at 300 dpi.
    const QByteArray pdf = TestPdf::scanPdf({ TestPdf::ScanPage { page, QSizeF(14400, 14400), 0 } });
    const auto doc = PdfDocument::fromData(pdf);
    ASSERT_TRUE(doc);
    double dpi = 0;
    const QImage bitmap = doc->renderPage(0, 300, &dpi);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_LE(double(bitmap.width()) * bitmap.height(), PdfDocument::maximumPixels * 1.001);
    EXPECT_GT(double(bitmap.width()) * bitmap.height(), PdfDocument::maximumPixels * 0.99);
    EXPECT_NEAR(dpi, 300 * std::sqrt(100e6 / (200.0 * 200 * 300 * 300)), 0.01);
}

TEST(OCRService, ALongThinPageIsCappedByItsLongerSide)
{
    QImage page(10, 10, QImage::Format_Grayscale8);
    page.fill(Qt::white);
    // A hundred thousand points by two: a small area, but more than 400,000 pixels wide at 300 dpi.
    const QByteArray pdf = TestPdf::scanPdf({ TestPdf::ScanPage { page, QSizeF(100000, 2), 0 } });
    const auto doc = PdfDocument::fromData(pdf);
    ASSERT_TRUE(doc);
    double dpi = 0;
    const QImage bitmap = doc->renderPage(0, 300, &dpi);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_LE(bitmap.width(), PdfDocument::maximumSide + 1);
    EXPECT_GE(bitmap.width(), PdfDocument::maximumSide - 1);
    EXPECT_NEAR(dpi, 300 * PdfDocument::maximumSide / (100000.0 * 300 / 72), 1e-6);
}

TEST(OCRService, RecognizesTextOfImages)
{
    QM_REQUIRE_LANGUAGE_DATA();
    const QImage image = TestPdf::textImage(QSizeF(400, 200), { { "Invoice 4711", { 20, 30 }, 22 }, { "Hamburg harbour", { 20, 110 }, 22 } }, 200);
    const QString text = recognizeTextString(png(image), { "en-US" }, false);
    EXPECT_EQ(text, QStringLiteral("Invoice 4711\nHamburg harbour"));
    // The fast level reads it too.
    EXPECT_EQ(recognizeTextString(png(image), { "en-US" }, true), text);

    const QList<TextObservation> lines = recognizeText(image, { "en-US" }, false);
    ASSERT_EQ(lines.size(), 2);
    // Boxes are normalized with the origin at the lower left: the first line is the upper one.
    const QRectF first = lines[0].boundingBox;
    EXPECT_NEAR(first.x(), 20.0 / 400, 0.02);
    EXPECT_GT(first.y(), lines[1].boundingBox.y());
    EXPECT_NEAR(first.y() + first.height(), 1.0 - 30.0 / 200, 0.05);
    ASSERT_TRUE(lines[0].topCandidate);
    EXPECT_GT(lines[0].topCandidate->confidence, 0.5f);
    ASSERT_EQ(lines[0].words.size(), 2);
    EXPECT_EQ(lines[0].topCandidate->string.mid(lines[0].words[1].start, lines[0].words[1].length), u"4711");

    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(recognizeTextString(png(blank), {}, false), QString());

    try {
        recognizeTextString(QByteArray("definitely not an image"), {}, false);
        ADD_FAILURE() << "no error";
    } catch (const OCRError& e) {
        EXPECT_EQ(e.kind(), OCRError::Kind::imageLoadFailed);
        EXPECT_EQ(e.errorDescription(), u"The image could not be loaded.");
    }
    EXPECT_THROW(recognizeTextStringFile("/nonexistent.png", {}, false), OCRError);
}

TEST(OCRService, PageTextsTakeTheTextLayerOrRecognize)
{
    QM_REQUIRE_LANGUAGE_DATA();
    const auto withText = PdfDocument::fromData(textPdf({ "  Delivery note 17  ", "x", "   " }));
    ASSERT_TRUE(withText);
    const QList<PageText> pages = pageTexts(*withText, { "en-US" }, true);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages[0], (PageText { "Delivery note 17", TextSource::pdf }));
    EXPECT_EQ(pages[1], (PageText { "x", TextSource::pdf }));
    // A layer of spaces is no text: the (empty) page is recognized.
    EXPECT_EQ(pages[2], (PageText { "", TextSource::vision }));

    const QImage scan = TestPdf::textImage(QSizeF(595, 842), { { "Quittung Nummer 815", { 60, 80 }, 24 } });
    const auto scanned = PdfDocument::fromData(TestPdf::scanPdf({ { scan } }));
    ASSERT_TRUE(scanned);
    const QList<PageText> scannedPages = pageTexts(*scanned, { "de-DE" }, false);
    ASSERT_EQ(scannedPages.size(), 1);
    EXPECT_EQ(scannedPages[0], (PageText { "Quittung Nummer 815", TextSource::vision }));

    // Cancelled work stops with CancelledError.
    CancellationToken token;
    token.cancel();
    EXPECT_THROW(pageTexts(*scanned, {}, false, token), CancelledError);

    EXPECT_EQ(rawValue(TextSource::vision), u"vision");
    EXPECT_EQ(textSourceFromRawValue(u"pdf"), TextSource::pdf);
    EXPECT_FALSE(PdfDocument::fromData("not a pdf"));
}

TEST(OCRService, BarcodesMadeByQrencodeAndZint)
{
    QM_REQUIRE_PROGRAM("qrencode");
    QM_REQUIRE_PROGRAM("zint");
    QM_REQUIRE_PROGRAM("zbarimg");
    QTemporaryDir dir;

    // Two identical QR codes and an EAN-13 on one image.
    const QString payload = QString::fromUtf8("BCD\n002\n1\nSCT\nCOBADEFFXXX\nMüller GmbH\nDE89370400440532013000\nEUR12.30");
    const QImage qr = qrImage(payload);
    ASSERT_FALSE(qr.isNull());
    const QString eanPath = dir.filePath("ean.png");
    const auto z = TestEnvironment::run("zint", { "-b", "13", "--scale=3", "-d", "400638133393", "-o", eanPath });
    ASSERT_TRUE(z.ok()) << z.standardError.toStdString();
    const QImage ean(eanPath);
    ASSERT_FALSE(ean.isNull());

    QImage sheet(qr.width() * 2 + ean.width() + 120, std::max(qr.height(), ean.height()) + 40, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter p(&sheet);
        p.drawImage(20, 20, qr);
        p.drawImage(40 + qr.width(), 20, qr);
        p.drawImage(80 + 2 * qr.width(), 20, ean);
    }
    const QString sheetPath = dir.filePath("sheet.png");
    ASSERT_TRUE(sheet.save(sheetPath));

    // The independent reader sees the same codes.
    QStringList expected = zbar(sheetPath);
    ASSERT_FALSE(expected.isEmpty());

    const QList<BarcodeHit> hits = detectBarcodes(TestEnvironment::readFile(sheetPath));
    QStringList found;
    for (const BarcodeHit& hit : hits) {
        EXPECT_EQ(hit.page, 1);
        found << hit.symbology + ":" + hit.text;
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (QStringList { "EAN13:4006381333931", "QR:" + payload, "QR:" + payload }));
    EXPECT_TRUE(expected.join('\n').contains("EAN-13:4006381333931"));
    EXPECT_TRUE(expected.join('\n').contains("QR-Code:BCD"));

    EXPECT_TRUE(detectBarcodes(QByteArray("no image")).isEmpty());
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(detectBarcodes(blank).isEmpty());
}

TEST(OCRService, BarcodesOfPdfPagesCarryTheirPageNumbers)
{
    QM_REQUIRE_PROGRAM("qrencode");
    QImage empty = TestPdf::textImage(QSizeF(595, 842), {});
    QImage withCode = empty.convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&withCode);
        p.drawImage(300, 300, qrImage(QStringLiteral("https://example.org/invoice/4711"), 16));
    }
    const auto doc = PdfDocument::fromData(TestPdf::scanPdf({ { empty }, { withCode }, { empty } }));
    ASSERT_TRUE(doc);
    EXPECT_EQ(detectBarcodes(*doc), (QList<BarcodeHit> { { 2, "QR", "https://example.org/invoice/4711" } }));

    const auto none = PdfDocument::fromData(textPdf({}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(detectBarcodes(*none).isEmpty());
    EXPECT_TRUE(pageTexts(*none, {}, false).isEmpty());
}
