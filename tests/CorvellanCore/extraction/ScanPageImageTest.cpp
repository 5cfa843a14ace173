#include "extraction/ScanPageImage.h"

#include "extraction/OCRService.h"
#include "platform/PdfDocument.h"
#include "support/TestEnvironment.h"
#include "support/TestPdf.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdio> // jpeglib.h names FILE
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// A page image with text, fine lines and a gradient, so that a pixel grid placed or resampled
// differently shows.
QImage pageImage(const QSize& size, QImage::Format format = QImage::Format_Grayscale8)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(250, 240, 230));
    gradient.setColorAt(1, QColor(120, 160, 200));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::black);
    for (int x = 0; x < size.width(); x += 7)
        painter.drawLine(x, 0, x + size.height() / 3, size.height());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(8, size.height() / 40));
    painter.setFont(font);
    for (int y = font.pixelSize(); y < size.height(); y += font.pixelSize() * 2)
        painter.drawText(5, y, QStringLiteral("Rechnung 4711 für Kunde Hamburg"));
    painter.end();
    return image.convertToFormat(format);
}

QByteArray jpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return bytes;
}

struct Page {
    Page(QByteArray mediaBox, QByteArray cropBox, QList<QByteArray> content, QSize image, QByteArray colorSpace = "/DeviceGray",
         QByteArray imageExtras = {}, QByteArray pageExtras = {})
        : mediaBox(std::move(mediaBox)), cropBox(std::move(cropBox)), content(std::move(content)), image(image),
          colorSpace(std::move(colorSpace)), imageExtras(std::move(imageExtras)), pageExtras(std::move(pageExtras))
    {
    }
    QByteArray mediaBox;
    QByteArray cropBox;        // empty: none
    QList<QByteArray> content; // one stream each
    QSize image;
    QByteArray colorSpace;
    QByteArray imageExtras; // more entries of the image's dictionary
    QByteArray pageExtras;  // more entries of the page's dictionary
};

QByteArray onePagePdf(const Page& page)
{
    TestPdf::Builder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const QImage image = pageImage(page.image, page.colorSpace == "/DeviceGray" ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    const QByteArray colorSpace = page.colorSpace == "/CalRGB" ? "[/CalRGB << /WhitePoint [0.9505 1 1.089] >>]" : page.colorSpace;
    const int xobject = b.addStream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(page.image.width()) + " /Height "
                                        + QByteArray::number(page.image.height()) + " /ColorSpace " + colorSpace
                                        + " /BitsPerComponent 8 /Filter /DCTDecode " + page.imageExtras,
                                    jpeg(image));
    QByteArray contents;
    for (const QByteArray& stream : page.content)
        contents += QByteArray::number(b.addStream("", stream)) + " 0 R ";
    QByteArray dict = "<< /Type /Page /Parent " + QByteArray::number(pages) + " 0 R /MediaBox [" + page.mediaBox + "]";
    if (!page.cropBox.isEmpty())
        dict += " /CropBox [" + page.cropBox + "]";
    dict += " /Contents " + (page.content.size() == 1 ? contents : "[" + contents + "]");
    dict += " /Resources << /XObject << /Im0 " + QByteArray::number(xobject) + " 0 R >> >> " + page.pageExtras + " >>";
    const int pageObject = b.add(dict);
    b.set(pages, "<< /Type /Pages /Kids [" + QByteArray::number(pageObject) + " 0 R] /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>");
    return b.build(catalog);
}

constexpr double kDpi = 300;

// The pixels in which two grey images of one size differ.
int differingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.constScanLine(y)[x] != b.constScanLine(y)[x];
    return differing;
}

// A 16 × 16 grey JPEG at 150 dpi as Python's imaging library writes it, textured finely enough
// (and with tables short enough) that its scan data is longer than everything before it.
QByteArray pillowJpeg()
{
    const auto result = TestEnvironment::runPython(QStringLiteral(R"(
import io, sys
from PIL import Image
image = Image.new('L', (16, 16))
image.putdata([(x * x * 37 + y * 91 + x * y * 53) % 256 for y in range(16) for x in range(16)])
out = io.BytesIO()
image.save(out, 'JPEG', quality=95, optimize=True, dpi=(150, 150))
sys.stdout.buffer.write(out.getvalue())
)"));
    return result.ok() ? result.standardOutput : QByteArray();
}

// A page that shows nothing but one JPEG, at 150 dpi (enlarged twofold at kDpi), with the
// /Length of the image stream and of the content stream as given (empty: the data's own).
struct JpegPage {
    QByteArray jpeg;
    QSize size { 16, 16 };
    QByteArray colorSpace = "/DeviceGray";
    QByteArray imageLength;   // empty: the data's own
    QByteArray contentLength; // empty: the data's own
    bool withInformation = false; // a document information dictionary, the last object
};

QByteArray jpegPage(const JpegPage& p)
{
    const QByteArray width = QByteArray::number(p.size.width() * 72 / 150.0);
    const QByteArray height = QByteArray::number(p.size.height() * 72 / 150.0);
    const QByteArray draw = "q " + width + " 0 0 " + height + " 0 0 cm /Im0 Do Q";
    const auto stream = [](const QByteArray& entries, const QByteArray& data, const QByteArray& length) {
        return "<< " + entries + " /Length " + (length.isEmpty() ? QByteArray::number(data.size()) : length) + " >>\nstream\n" + data
               + "\nendstream";
    };
    TestPdf::Builder b;
    const int catalog = b.reserve();
    const int pages = b.reserve();
    const int xobject = b.add(stream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(p.size.width()) + " /Height "
                                         + QByteArray::number(p.size.height()) + " /ColorSpace " + p.colorSpace
                                         + " /BitsPerComponent 8 /Filter /DCTDecode",
                                     p.jpeg, p.imageLength));
    const int content = b.add(stream({}, draw, p.contentLength));
    const int page = b.add("<< /Type /Page /Parent " + QByteArray::number(pages) + " 0 R /MediaBox [0 0 " + width + " " + height
                           + "] /Contents " + QByteArray::number(content) + " 0 R /Resources << /XObject << /Im0 "
                           + QByteArray::number(xobject) + " 0 R >> >> >>");
    b.set(pages, "<< /Type /Pages /Kids [" + QByteArray::number(page) + " 0 R] /Count 1 >>");
    b.set(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(pages) + " 0 R >>");
    const int information = p.withInformation ? b.add("<< /Title (Scan) /Producer (Scanner) >>") : 0;
    return b.build(catalog, information);
}

// The page as the direct path draws it: null when it leaves the page to the renderer.
QImage directImage(const PdfDocument& document)
{
    const std::optional<QRectF> crop = document.cropBox(0);
    return crop ? ScanPageImage(document.data()).image(0, *crop, document.rotation(0), kDpi) : QImage();
}

} // namespace

// Pages that are one greyscale JPEG come out as exactly the renderer's pixels, whatever the
// numbers of their boxes and matrix and whether the image is enlarged; every other page is left
// to the renderer.
TEST(ScanPageImage, GivesTheRenderersPixelsOrNothing)
{
    const QList<QByteArray> a4 { "q 595 0 0 842 0 0 cm /Im0 Do Q" };
    const QList<QByteArray> img2pdf { "q\n595.2000 0 0 841.9200 0.0000 0.0000 cm\n/Im0 Do\nQ" };
    struct Case {
        const char* name;
        Page page;
        bool taken;
    };
    const QList<Case> cases {
        { "A4 at 300 dpi, a pixel short of the grid", { "0 0 595 842", {}, a4, { 2479, 3508 } }, true },
        { "A4 in reals as img2pdf writes it", { "0 0 595.2000 841.9200", {}, img2pdf, { 2480, 3508 } }, true },
        { "Letter, on whole pixels", { "0 0 612 792", {}, { "612 0 0 792 0 0 cm /Im0 Do" }, { 2550, 3300 } }, true },
        { "150 dpi, enlarged twofold", { "0 0 595.2000 841.9200", {}, img2pdf, { 1240, 1754 } }, true },
        { "image over a crop box inside the media box",
          { "0 0 620 860", "12.5 7.25 607.5 849.25", { "q 595 0 0 842 12.5 7.25 cm /Im0 Do Q" }, { 2479, 3508 } },
          true },
        // 513.36 × 300 / 72 is 2139; read digit by digit as the renderer reads it, it is a little less,
        // and the image keeps its 2139 columns instead of being stretched to 2140.
        { "a real read as the renderer reads it", { "0 0 513.36 720", {}, { "513.36 0 0 720 0 0 cm /Im0 Do" }, { 2139, 3000 } }, true },
        { "content split over two streams", { "0 0 200.5 100.1", {}, { "200.5 0 0 100.1 0 0 cm", "/Im0 Do" }, { 835, 417 } }, true },
        { "small page, image a little off its edges", { "0 0 96 60", {}, { "q 96.1 0 0 59.95 -0.05 0.02 cm /Im0 Do Q" }, { 395, 245 } }, true },

        { "turned page", { "0 0 595 842", {}, a4, { 2479, 3508 }, "/DeviceGray", {}, "/Rotate 90" }, false },
        { "with an annotation",
          { "0 0 96 60", {}, { "96 0 0 60 0 0 cm /Im0 Do" }, { 400, 250 }, "/DeviceGray", {},
            "/Annots [<< /Type /Annot /Subtype /Square /Rect [10 10 50 50] >>]" },
          false },
        { "more content than the image", { "0 0 96 60", {}, { "0 0 10 10 re f q 96 0 0 60 0 0 cm /Im0 Do Q" }, { 400, 250 } }, false },
        { "colour image", { "0 0 595 842", {}, a4, { 2479, 3508 }, "/DeviceRGB" }, true },
        { "calibrated colour", { "0 0 96 60", {}, { "96 0 0 60 0 0 cm /Im0 Do" }, { 400, 250 }, "/CalRGB" }, false },
        { "decode array", { "0 0 96 60", {}, { "96 0 0 60 0 0 cm /Im0 Do" }, { 400, 250 }, "/DeviceGray", "/Decode [1 0]" }, false },
        { "600 dpi, reduced", { "0 0 96 60", {}, { "96 0 0 60 0 0 cm /Im0 Do" }, { 800, 500 } }, false },
        { "enlarged fourfold", { "0 0 96 60", {}, { "96 0 0 60 0 0 cm /Im0 Do" }, { 100, 62 } }, false },
        { "image turned by its matrix", { "0 0 96 60", {}, { "0 60 -96 0 96 0 cm /Im0 Do" }, { 250, 400 } }, false },
        { "last column blended at the crop box's edge", { "0 0 96.2 60", {}, { "96.2 0 0 60 0 0 cm /Im0 Do" }, { 400, 250 } }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = onePagePdf(c.page);
        const auto document = PdfDocument::fromData(bytes);
        ASSERT_TRUE(document);
        const std::optional<QRectF> crop = document->cropBox(0);
        ASSERT_TRUE(crop);
        const ScanPageImage scans(bytes);
        const QImage ours = scans.image(0, *crop, document->rotation(0), kDpi);
        if (!c.taken) {
            EXPECT_TRUE(ours.isNull());
            continue;
        }
        const QImage rendered = document->renderPage(0, kDpi);
        ASSERT_FALSE(rendered.isNull());
        ASSERT_FALSE(ours.isNull());
        EXPECT_EQ(ours.size(), rendered.size());
        EXPECT_EQ(ours.format(), rendered.format());
        EXPECT_EQ(ours.dotsPerMeterX(), rendered.dotsPerMeterX());
        if (ours.size() != rendered.size())
            continue;
        EXPECT_EQ(differingPixels(ours, rendered), 0) << "of " << ours.width() * ours.height() << " pixels";
    }
}

// A scan whose JPEG the decoder finds damaged, or whose image or content stream does not end
// where its /Length says, is left to the renderer, which reads such data its own way (it leaves
// the rows it cannot decode white, and draws nothing of a stream whose length is negative): the
// page the recognizer gets is the renderer's. A healthy JPEG of the same page is still drawn
// directly.
TEST(ScanPageImage, LeavesDamagedJpegsToTheRenderer)
{
    QM_REQUIRE_PYTHON_MODULE("PIL");
    const QByteArray healthy = pillowJpeg();
    ASSERT_TRUE(healthy.startsWith("\xFF\xD8") && healthy.endsWith("\xFF\xD9"));
    const qsizetype sos = healthy.indexOf("\xFF\xDA");
    ASSERT_GT(sos, 0);
    const qsizetype scanData = sos + 2 + (quint8(healthy[sos + 2]) << 8 | quint8(healthy[sos + 3]));
    ASSERT_GT(healthy.size() / 2, scanData) << "the cut at half must fall into the scan data";
    struct Case {
        const char* name;
        QByteArray jpeg;
        QByteArray imageLength;   // empty: the data's own
        QByteArray contentLength; // empty: the data's own
        bool taken;
    };
    const QList<Case> cases {
        { "healthy", healthy, {}, {}, true },
        { "cut at half", healthy.first(healthy.size() / 2), {}, {}, false },
        { "cut right after the scan header", healthy.first(scanData), {}, {}, false },
        { "no end marker", healthy.chopped(2), {}, {}, false },
        { "corrupt scan data", QByteArray(healthy).replace(scanData + 20, 6, "\x12\x34\x56\x78\x9A\xBC"), {}, {}, false },
        { "negative /Length of the image", healthy, "-" + QByteArray::number(healthy.size()), {}, false },
        { "/Length of the image short of its end", healthy, QByteArray::number(healthy.size() - 10), {}, false },
        { "negative /Length of the content", healthy, {}, "-32", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = jpegPage({ c.jpeg, { 16, 16 }, "/DeviceGray", c.imageLength, c.contentLength, false });
        const auto document = PdfDocument::fromData(bytes);
        ASSERT_TRUE(document);
        const std::optional<QRectF> crop = document->cropBox(0);
        ASSERT_TRUE(crop);
        const QImage ours = ScanPageImage(bytes).image(0, *crop, document->rotation(0), kDpi);
        EXPECT_EQ(ours.isNull(), !c.taken);
        const QImage rendered = document->renderPage(0, kDpi);
        ASSERT_EQ(rendered.size(), QSize(32, 32));
        const QImage recognized = OCRService::renderForRecognition(*document, 0);
        ASSERT_EQ(recognized.size(), rendered.size());
        ASSERT_EQ(recognized.format(), rendered.format());
        EXPECT_EQ(differingPixels(recognized, rendered), 0) << "of " << rendered.width() * rendered.height() << " pixels";
    }
}

// Bytes that are no PDF, or a page index the file does not have, give nothing (and no crash).
TEST(ScanPageImage, NothingForBytesItCannotRead)
{
    const QRectF a4(0, 0, 595, 842);
    EXPECT_TRUE(ScanPageImage(QByteArray("not a pdf")).image(0, a4, 0, kDpi).isNull());
    const QByteArray bytes = onePagePdf({ "0 0 595 842", {}, { "595 0 0 842 0 0 cm /Im0 Do" }, { 2479, 3508 } });
    const ScanPageImage scans(bytes);
    EXPECT_TRUE(scans.image(1, a4, 0, kDpi).isNull());
    EXPECT_TRUE(scans.image(-1, a4, 0, kDpi).isNull());
    EXPECT_FALSE(scans.image(0, a4, 0, kDpi).isNull());
    // A crop box that is not the page's (the caller's boxes must be the renderer's).
    EXPECT_TRUE(scans.image(0, QRectF(0, 0, 595, 841), 0, kDpi).isNull());
}

namespace {

// The file encrypted by qpdf with an empty user password (the arguments of its
// --encrypt after the passwords); empty when qpdf fails.
QByteArray encrypted(const QByteArray& pdf, const QStringList& how)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.pdf")), out = dir.filePath(QStringLiteral("out.pdf"));
    if (!dir.isValid() || !TestEnvironment::writeFile(in, pdf))
        return {};
    const auto r = TestEnvironment::run(QStringLiteral("qpdf"), QStringList { QStringLiteral("--allow-weak-crypto"),
                                                                              QStringLiteral("--encrypt"), QString(),
                                                                              QStringLiteral("owner") }
                                                                    + how + QStringList { QStringLiteral("--"), in, out });
    return r.ok() ? TestEnvironment::readFile(out) : QByteArray();
}

} // namespace

// Encrypted scans whose user password is empty are drawn directly, to the renderer's pixels,
// whatever the cipher: an AES stream's /Length counts its initialization vector and padding, which
// its decrypted data lacks.
TEST(ScanPageImage, DrawsEncryptedScansDirectly)
{
    QM_REQUIRE_PROGRAM("qpdf");
    const QByteArray grey = onePagePdf({ "0 0 96 60", {}, { "96 0 0 60 0 0 cm /Im0 Do" }, { 400, 250 } });
    const QByteArray colour = onePagePdf({ "0 0 96 60", {}, { "96 0 0 60 0 0 cm /Im0 Do" }, { 400, 250 }, "/DeviceRGB" });
    struct Case {
        const char* name;
        QStringList how; // empty: not encrypted
    };
    const QList<Case> cases {
        { "not encrypted", {} },
        { "AES-128", { QStringLiteral("128"), QStringLiteral("--use-aes=y") } },
        { "AES-256", { QStringLiteral("256") } },
        { "RC4-128", { QStringLiteral("128"), QStringLiteral("--use-aes=n") } },
        { "RC4-40", { QStringLiteral("40") } },
    };
    for (const Case& c : cases) {
        for (const QByteArray* source : { &grey, &colour }) {
            SCOPED_TRACE(std::string(c.name) + (source == &grey ? ", grey" : ", colour"));
            const QByteArray bytes = c.how.isEmpty() ? *source : encrypted(*source, c.how);
            ASSERT_FALSE(bytes.isEmpty());
            ASSERT_EQ(bytes.contains("/Encrypt"), !c.how.isEmpty());
            const auto document = PdfDocument::fromData(bytes);
            ASSERT_TRUE(document);
            const QImage ours = directImage(*document);
            const QImage rendered = document->renderPage(0, kDpi);
            EXPECT_FALSE(ours.isNull());
            if (ours.isNull())
                continue;
            ASSERT_EQ(ours.size(), rendered.size());
            EXPECT_EQ(differingPixels(ours, rendered), 0) << "of " << ours.width() * ours.height() << " pixels";
        }
    }
}

// An AES stream whose padding is not whole (its last byte no count of padding bytes) is read
// differently by the two readers: the renderer drops the whole last block, qpdf keeps it. The
// page is left to the renderer, which here loses the end of the JPEG.
TEST(ScanPageImage, LeavesAesStreamsWithoutWholePaddingToTheRenderer)
{
    QM_REQUIRE_PROGRAM("qpdf");
    QM_REQUIRE_PYTHON_MODULE("cryptography");
    // A JPEG that fills all but one byte of its last block, so that dropping the block loses the
    // end of its scan data.
    QByteArray image = jpeg(pageImage({ 96, 64 }));
    const int fill = 16 + 15 - int(image.size() % 16);
    image.insert(2, "\xFF\xFE" + QByteArray(1, '\0') + QByteArray(1, char(fill - 2)) + QByteArray(fill - 4, 'x'));
    ASSERT_EQ(image.size() % 16, 15);
    const QByteArray sound = encrypted(jpegPage({ image, { 96, 64 }, "/DeviceGray", {}, {}, false }),
                                       { QStringLiteral("128"), QStringLiteral("--use-aes=y") });
    ASSERT_FALSE(sound.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.pdf"));
    ASSERT_TRUE(TestEnvironment::writeFile(path, sound));
    const auto shown = TestEnvironment::run(QStringLiteral("qpdf"),
                                            { QStringLiteral("--show-encryption-key"), QStringLiteral("--show-encryption"), path });
    const qsizetype at = shown.standardOutput.indexOf("Encryption key = ");
    ASSERT_GE(at, 0);
    const QByteArray key = shown.standardOutput.mid(at + 17, 32);
    // The image's last block encrypted anew with a last byte of 0x20.
    const auto damaged = TestEnvironment::runPython(QStringLiteral(R"(
import hashlib, re, sys
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
pdf = bytearray(sys.stdin.buffer.read())
image = re.search(rb'(\d+) (\d+) obj\s*<<[^>]*?/Subtype\s*/Image', pdf)
length = int(re.search(rb'/Length (\d+)', pdf[image.start():]).group(1))
start = pdf.index(b'stream\n', image.start()) + 7
data = bytes(pdf[start:start + length])
key = hashlib.md5(bytes.fromhex(sys.argv[1]) + int(image.group(1)).to_bytes(3, 'little')
                  + int(image.group(2)).to_bytes(2, 'little') + b'sAlT').digest()
last = bytearray(Cipher(algorithms.AES(key), modes.CBC(data[-32:-16])).decryptor().update(data[-16:]))
last[15] = 0x20
pdf[start + length - 16:start + length] = Cipher(algorithms.AES(key), modes.CBC(data[-32:-16])).encryptor().update(bytes(last))
sys.stdout.buffer.write(pdf)
)"),
                                                    { QString::fromLatin1(key) }, sound);
    ASSERT_TRUE(damaged.ok()) << damaged.standardError.constData();
    ASSERT_EQ(damaged.standardOutput.size(), sound.size());

    const auto soundDocument = PdfDocument::fromData(sound);
    const auto document = PdfDocument::fromData(damaged.standardOutput);
    ASSERT_TRUE(soundDocument && document);
    EXPECT_FALSE(directImage(*soundDocument).isNull());
    const QImage rendered = document->renderPage(0, kDpi);
    ASSERT_EQ(rendered.size(), QSize(192, 128));
    ASSERT_GT(differingPixels(rendered, soundDocument->renderPage(0, kDpi)), 0) << "the renderer loses the JPEG's end";
    EXPECT_TRUE(directImage(*document).isNull());
    const QImage recognized = OCRService::renderForRecognition(*document, 0);
    ASSERT_EQ(recognized.size(), rendered.size());
    EXPECT_EQ(differingPixels(recognized, rendered), 0) << "of " << rendered.width() * rendered.height() << " pixels";
}

namespace {

// One scan of a JPEG: the components it holds (their indices in the frame) and its spectral
// selection (0 to 63 for a sequential scan; 0 to 0, then 1 to 63, for a progressive one).
struct Scan {
    QList<int> components;
    int ss = 0, se = 63;
};

// How libjpeg is to write a JPEG of three components: the colour space its samples are stored
// in, its markers, the components' names and its scans (none: one interleaved scan).
struct ColourJpeg {
    ColourJpeg(J_COLOR_SPACE stored, bool jfif, bool adobe, std::array<int, 3> names = { 1, 2, 3 }, QList<Scan> scans = {})
        : stored(stored), jfif(jfif), adobe(adobe), names(names), scans(std::move(scans))
    {
    }
    J_COLOR_SPACE stored;
    bool jfif;
    bool adobe;
    std::array<int, 3> names;
    QList<Scan> scans;
};

// An RGB image as libjpeg writes it; every component sampled at full size, so that the scans
// change the coding and not the samples.
QByteArray libjpegColour(const QImage& image, const ColourJpeg& shape)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, shape.stored);
    jpeg_set_quality(&info, 90, TRUE);
    info.write_JFIF_header = shape.jfif;
    info.write_Adobe_marker = shape.adobe;
    for (int i = 0; i < 3; ++i) {
        info.comp_info[i].component_id = shape.names[size_t(i)];
        info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    }
    std::vector<jpeg_scan_info> scans;
    for (const Scan& scan : shape.scans) {
        jpeg_scan_info s {};
        s.comps_in_scan = int(scan.components.size());
        for (int i = 0; i < s.comps_in_scan; ++i)
            s.component_index[i] = scan.components[i];
        s.Ss = scan.ss;
        s.Se = scan.se;
        scans.push_back(s);
    }
    if (!scans.empty()) {
        info.scan_info = scans.data();
        info.num_scans = int(scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

} // namespace

// Colour JPEGs are decoded as RGB or YCbCr by the renderer's rule, which is not the decoder's:
// an Adobe marker decides before a JFIF marker, and without either the components named R, G, B
// count only as the first scan holds them. Where that rule reads a component the first scan does
// not hold (R alone), the renderer itself does not come through the file (Debian's crashes), and
// the page is drawn by the components' names, as the same samples in one scan are rendered.
TEST(ScanPageImage, DecodesColourAsTheRendererTakesIt)
{
    const std::array<int, 3> rgbNames { 'R', 'G', 'B' };
    const QList<Scan> separate { { { 0 } }, { { 1 } }, { { 2 } } };
    const QList<Scan> greenFirst { { { 1 } }, { { 0 } }, { { 2 } } };
    const QList<Scan> progressiveGreenFirst { { { 1 }, 0, 0 }, { { 0 }, 0, 0 }, { { 2 }, 0, 0 },
                                              { { 0 }, 1, 63 }, { { 1 }, 1, 63 }, { { 2 }, 1, 63 } };
    const QList<Scan> progressiveTogether { { { 0, 1, 2 }, 0, 0 }, { { 0 }, 1, 63 }, { { 1 }, 1, 63 }, { { 2 }, 1, 63 } };
    struct Case {
        const char* name;
        ColourJpeg shape;
        bool rendererComesThrough = true;
    };
    const QList<Case> cases {
        { "JFIF, YCbCr", { JCS_YCbCr, true, false } },
        { "Adobe transform 0, RGB", { JCS_RGB, false, true, rgbNames } },
        { "Adobe transform 1, YCbCr", { JCS_YCbCr, false, true } },
        { "JFIF and Adobe transform 0, RGB", { JCS_RGB, true, true, rgbNames } },
        { "JFIF and Adobe transform 1, YCbCr", { JCS_YCbCr, true, true } },
        { "no marker, R G B in one scan", { JCS_RGB, false, false, rgbNames } },
        { "no marker, 1 2 3 in one scan", { JCS_YCbCr, false, false } },
        { "no marker, R G B in separate scans, G first", { JCS_RGB, false, false, rgbNames, greenFirst } },
        { "no marker, R G B progressive, G first", { JCS_RGB, false, false, rgbNames, progressiveGreenFirst } },
        { "no marker, R G B progressive, DC together", { JCS_RGB, false, false, rgbNames, progressiveTogether } },
        { "no marker, 1 2 3 in separate scans", { JCS_YCbCr, false, false, { 1, 2, 3 }, separate } },
        { "no marker, R G B in separate scans, R first", { JCS_RGB, false, false, rgbNames, separate }, false },
    };
    const QImage picture = pageImage({ 96, 64 }, QImage::Format_RGB32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = jpegPage({ libjpegColour(picture, c.shape), { 96, 64 }, "/DeviceRGB", {}, {}, false });
        const auto document = PdfDocument::fromData(bytes);
        ASSERT_TRUE(document);
        const QImage ours = directImage(*document);
        ASSERT_FALSE(ours.isNull());
        // The renderer is not given the file it does not come through, but the same samples in one scan.
        ColourJpeg drawable = c.shape;
        if (!c.rendererComesThrough)
            drawable.scans.clear();
        const auto rendered = PdfDocument::fromData(jpegPage({ libjpegColour(picture, drawable), { 96, 64 }, "/DeviceRGB", {}, {}, false }))
                                  ->renderPage(0, kDpi);
        ASSERT_EQ(ours.size(), rendered.size());
        EXPECT_EQ(differingPixels(ours, rendered), 0) << "of " << ours.width() * ours.height() << " pixels";
    }
}

namespace {

// The file with the cross-reference table's entry for an object pointing at another offset.
QByteArray withEntry(QByteArray pdf, int object, qsizetype offset)
{
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    const qsizetype entries = pdf.indexOf('\n', table + 6) + 1;
    pdf.replace(entries + 20 * object, 10, QByteArray::number(offset).rightJustified(10, '0'));
    return pdf;
}

// Where an object's "N 0 obj" starts.
qsizetype objectOffset(const QByteArray& pdf, int object)
{
    return pdf.indexOf("\n" + QByteArray::number(object) + " 0 obj\n") + 1;
}

} // namespace

// A file whose cross-reference table the renderer has to rebuild is left to it: a rebuilt table
// ends each stream at the first line `endstream` after its start, whatever its /Length, so that a
// JPEG holding such a line in a comment draws nothing there, though the JPEG itself decodes. The
// renderer rebuilds the table when it cannot be read or an object it reads (also one beyond the
// page, as the document information) is not where the table says.
TEST(ScanPageImage, LeavesRebuiltFilesToTheRenderer)
{
    QByteArray jpegWithComment = jpeg(pageImage({ 96, 64 }));
    const QByteArray comment = "\nendstream\n";
    jpegWithComment.insert(2, "\xFF\xFE" + QByteArray(1, '\0') + QByteArray(1, char(comment.size() + 2)) + comment);
    const QByteArray healthy = jpegPage({ jpegWithComment, { 96, 64 }, "/DeviceGray", {}, {}, true });
    // Objects: 1 catalog, 2 pages, 3 image, 4 content, 5 page, 6 information.
    const qsizetype startxref = healthy.lastIndexOf("startxref\n") + 10;
    struct Case {
        const char* name;
        QByteArray pdf;
        bool rebuilt;
    };
    const QList<Case> cases {
        { "healthy", healthy, false },
        { "startxref points into the header",
          QByteArray(healthy).replace(startxref, healthy.indexOf('\n', startxref) - startxref, "9"), true },
        { "table entries unreadable", QByteArray(healthy).replace(healthy.lastIndexOf(" 00000 n \n"), 9, " 0000x n "), true },
        { "the image's entry points at the content", withEntry(healthy, 3, objectOffset(healthy, 4)), true },
        { "the information's entry points at the page", withEntry(healthy, 6, objectOffset(healthy, 5)), true },
        { "the information's entry points into the image", withEntry(healthy, 6, objectOffset(healthy, 3) + 40), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = PdfDocument::fromData(c.pdf);
        ASSERT_TRUE(document);
        const QImage rendered = document->renderPage(0, kDpi);
        ASSERT_EQ(rendered.size(), QSize(192, 128));
        QImage white(rendered.size(), rendered.format());
        white.fill(255);
        ASSERT_EQ(differingPixels(rendered, white) == 0, c.rebuilt) << "the renderer draws nothing where it rebuilt the table";
        EXPECT_EQ(directImage(*document).isNull(), c.rebuilt);
        const QImage recognized = OCRService::renderForRecognition(*document, 0);
        ASSERT_EQ(recognized.size(), rendered.size());
        EXPECT_EQ(differingPixels(recognized, rendered), 0) << "of " << rendered.width() * rendered.height() << " pixels";
    }
}
