#include "extraction/ScanPageImage.h"

#include "platform/PdfDocument.h"

// qpdf 11 uses std::shared_ptr throughout; PointerHolder stays out.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <cstdio> // jpeglib.h names FILE
#include <jpeglib.h>

// The arithmetic below repeats the renderer's operation by operation in double precision;
// contracting a multiplication and an addition into one rounding would change the pixels.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

namespace {

// Content streams longer than this are more than one image drawn (the qualifying content is
// some 40 bytes).
constexpr long long kLongestContent = 1024;

// A number of the file as the renderer reads it: integers exactly, reals by adding each
// fractional digit times a running power of ten (which is not always the nearest double to the
// written number, so the usual conversion would place some edges a pixel apart).
std::optional<double> rendererNumber(QPDFObjectHandle object)
{
    if (object.isInteger()) {
        const long long value = object.getIntValue();
        if (value < INT_MIN || value > INT_MAX)
            return std::nullopt;
        return double(value);
    }
    if (!object.isReal())
        return std::nullopt;
    const std::string text = object.getRealValue();
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long whole = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        whole = whole * 10 + (text[i] - '0');
        if (whole > INT_MAX)
            return std::nullopt;
    }
    double value = double(whole);
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            value = value + scale * (text[i] - '0');
            scale *= 0.1;
        }
    }
    if (i != text.size())
        return std::nullopt;
    return negative ? -value : value;
}

// The image a qualifying content draws: its name and the operands of its `cm`.
struct Placement {
    std::string name;
    double matrix[6] = {};
};

// Accepts exactly: [q] a b c d e f cm /Name Do [Q], with q and Q both present or both absent.
class PlacementParser : public QPDFObjectHandle::ParserCallbacks {
public:
    void handleObject(QPDFObjectHandle object) override
    {
        if (failed)
            return;
        if (!object.isOperator()) {
            operands.push_back(object);
            return;
        }
        const std::string op = object.getOperatorValue();
        if (op == "q" && step == 0 && operands.empty()) {
            saved = true;
            step = 1;
        } else if (op == "cm" && step <= 1 && operands.size() == 6) {
            for (size_t i = 0; i < 6; ++i) {
                const std::optional<double> value = rendererNumber(operands[i]);
                if (!value) {
                    fail();
                    return;
                }
                placement.matrix[i] = *value;
            }
            step = 2;
        } else if (op == "Do" && step == 2 && operands.size() == 1 && operands[0].isName()) {
            placement.name = operands[0].getName();
            step = 3;
        } else if (op == "Q" && step == 3 && saved && operands.empty()) {
            step = 4;
        } else {
            fail();
        }
        operands.clear();
    }
    void handleEOF() override {}

    std::optional<Placement> result() const
    {
        if (failed || !operands.empty() || step != (saved ? 4 : 3))
            return std::nullopt;
        return placement;
    }

private:
    void fail()
    {
        failed = true;
        terminateParsing();
    }

    std::vector<QPDFObjectHandle> operands;
    Placement placement;
    int step = 0;
    bool saved = false;
    bool failed = false;
};

bool isName(QPDFObjectHandle object, const char* name)
{
    return object.isName() && object.getName() == name;
}

// Whether a key is absent (or null, which PDF treats as absent).
bool absent(QPDFObjectHandle dictionary, const char* key)
{
    return !dictionary.hasKey(key) || dictionary.getKey(key).isNull();
}

// The numbers of a box array as the renderer reads them; nothing unless it has four.
std::optional<std::vector<double>> boxNumbers(QPDFObjectHandle box)
{
    if (!box.isArray() || box.getArrayNItems() != 4)
        return std::nullopt;
    std::vector<double> numbers;
    for (QPDFObjectHandle item : box.getArrayAsVector()) {
        const std::optional<double> value = rendererNumber(item);
        if (!value)
            return std::nullopt;
        numbers.push_back(*value);
    }
    return numbers;
}

// The far edge of the renderer's box: the one of the file's numbers that lies `size` from
// `near`, computed as the renderer computed the size.
std::optional<double> farEdge(const std::vector<double>& candidates, double near, double size)
{
    for (double candidate : candidates)
        if (candidate - near == size)
            return candidate;
    return std::nullopt;
}

// How the file's encryption changes the length of a stream's data: AES puts a 16-byte
// initialization vector before it and pads it to whole blocks of 16 with 1 to 16 bytes; RC4 and
// no encryption keep it.
enum class StreamCipher { keepsLength, aes };

// The length a stream's data takes in the file, from the length of its decrypted data.
unsigned long long lengthInFile(unsigned long long decrypted, StreamCipher cipher)
{
    return cipher == StreamCipher::aes ? 16 + (decrypted / 16 + 1) * 16 : decrypted;
}

// A stream's data when its /Length is a non-negative integer, at most `longest`, at whose end
// the data ends in the file, before decryption (the reader found `endstream` there, and an AES
// stream's padding is whole); nothing otherwise. The renderer reads a stream by its /Length and
// draws nothing of one whose length is negative, where qpdf looks for the `endstream` instead:
// the two read such a stream differently.
std::shared_ptr<Buffer> dataOfLength(QPDFObjectHandle stream, long long longest, StreamCipher cipher)
{
    QPDFObjectHandle declared = stream.getDict().getKey("/Length");
    if (!declared.isInteger() || declared.getIntValue() < 0 || declared.getIntValue() > longest)
        return nullptr;
    std::shared_ptr<Buffer> data = stream.getRawStreamData();
    if (!data || lengthInFile(data->getSize(), cipher) != static_cast<unsigned long long>(declared.getIntValue()))
        return nullptr;
    return data;
}

// What a JPEG's frame header declares: coding (the n of SOFn), sample precision, size and
// number of components.
struct JpegFrame {
    int coding = 0;
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
};

// Reads the frame header (the first SOFn marker) of a JPEG; nothing when the bytes are no JPEG
// or end before it.
std::optional<JpegFrame> jpegFrame(const QByteArray& data)
{
    const auto byte = [&](qsizetype i) { return int(quint8(data[i])); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return std::nullopt;
    qsizetype i = 2;
    while (i + 4 <= data.size()) {
        if (byte(i) != 0xFF)
            return std::nullopt;
        const int marker = byte(i + 1);
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) // end of image or start of scan before a frame
            return std::nullopt;
        const qsizetype length = (byte(i + 2) << 8) | byte(i + 3);
        if (length < 2 || i + 2 + length > data.size())
            return std::nullopt;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 8)
                return std::nullopt;
            return JpegFrame { marker - 0xC0, byte(i + 4), (byte(i + 7) << 8) | byte(i + 8), (byte(i + 5) << 8) | byte(i + 6),
                               byte(i + 9) };
        }
        i += 2 + length;
    }
    return std::nullopt;
}

// How the renderer puts the image on its bitmap: the bitmap's size, the image's size and where
// its enlarged copy starts (the copy's size is scaledWidth × scaledHeight).
struct Layout {
    int width = 0, height = 0;             // the bitmap
    int imageWidth = 0, imageHeight = 0;   // the JPEG
    int x0 = 0, y0 = 0;                    // the enlarged copy's upper left corner on the bitmap
    int scaledWidth = 0, scaledHeight = 0; // the enlarged copy
};

// A page that qualifies: its JPEG, whether it is in colour, and its layout.
struct Plan {
    QByteArray jpeg;
    bool rgb = false;
    Layout layout;
};

// A colour image's grey as the renderer takes it for a grey bitmap: each sample as a 16.16
// fixed-point fraction of 255, 0.3 R + 0.59 G + 0.11 B rounded down after adding a half,
// brought back to a byte.
class RendererGrey {
public:
    RendererGrey()
    {
        for (int i = 0; i < 256; ++i) {
            const int fixed = int(i / 255.0 * 65536); // the renderer's dblToCol
            red[i] = 0.3 * fixed;
            green[i] = 0.59 * fixed;
            blue[i] = 0.11 * fixed;
        }
    }
    // One row of RGB samples, three bytes a pixel.
    void row(const uchar* rgb, uchar* out, int width) const
    {
        for (int x = 0; x < width; ++x, rgb += 3) {
            int g = int(red[rgb[0]] + green[rgb[1]] + blue[rgb[2]] + 0.5);
            g = std::clamp(g, 0, 65536);
            out[x] = uchar(((g << 8) - g + 0x8000) >> 16); // the renderer's colToByte
        }
    }

private:
    double red[256], green[256], blue[256];
};

// The decoder's state for one JPEG; a fatal error or any warning jumps back out of it.
struct JpegDecoder {
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    std::jmp_buf failed;
};

void jpegFailed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegDecoder*>(info->client_data)->failed, 1);
}

// A warning (level -1) is data the decoder found damaged: premature end, corrupt entropy data,
// extraneous bytes before a marker, and the like. Its trace messages (level 0 and up) are not.
void jpegMessage(j_common_ptr info, int level)
{
    if (level < 0)
        jpegFailed(info);
}

void jpegQuiet(j_common_ptr) {}

// Whether the renderer takes a JPEG of three components for YCbCr (true) or RGB (false). Its rule
// is not the decoder's own: an Adobe marker's transform decides even beside a JFIF marker (where
// the decoder takes YCbCr), and without either marker the components count as named R, G, B only
// when the first scan holds them in that order (the decoder looks at the frame's components).
// Nothing where the renderer's rule reads a component past those of the first scan (a scan of R
// alone, say): the renderer does not come through that file, and the decoder's rule stays.
std::optional<bool> rendererTakesYCbCr(const jpeg_decompress_struct& info)
{
    if (info.saw_Adobe_marker)
        return info.Adobe_transform != 0;
    if (info.saw_JFIF_marker)
        return true;
    const int rgb[3] = { 'R', 'G', 'B' };
    for (int i = 0; i < 3; ++i) {
        if (i >= info.comps_in_scan)
            return std::nullopt;
        if (info.cur_comp_info[i]->component_id != rgb[i])
            return true;
    }
    return false;
}

// The rows of the JPEG into `grey`, which has its size; colour taken to grey as the renderer does.
// Leaves by a jump on a fatal error or a warning.
void decodeRows(JpegDecoder& decoder, const QByteArray& jpeg, QImage& grey, std::vector<uchar>& rgbRow)
{
    jpeg_decompress_struct& info = decoder.info;
    const auto fail = [&] { jpegFailed(reinterpret_cast<j_common_ptr>(&info)); };
    jpeg_create_decompress(&info);
    // The whole JPEG is in memory; a request for more data than it holds is a warning (the
    // memory source's "premature end"), so a JPEG cut short or without its end marker fails.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    const int components = rgbRow.empty() ? 1 : 3;
    if (components == 3 && info.num_components == 3)
        if (const std::optional<bool> ycbcr = rendererTakesYCbCr(info))
            info.jpeg_color_space = *ycbcr ? JCS_YCbCr : JCS_RGB;
    jpeg_start_decompress(&info);
    if (int(info.output_width) != grey.width() || int(info.output_height) != grey.height()
        || info.output_components != components)
        fail();
    const RendererGrey toGrey;
    while (info.output_scanline < info.output_height) {
        uchar* line = grey.scanLine(int(info.output_scanline));
        JSAMPROW row = components == 1 ? line : rgbRow.data();
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            fail();
        if (components == 3)
            toGrey.row(rgbRow.data(), line, grey.width());
    }
    // Reads on to the end marker, so that a JPEG without one ends in the memory source's warning.
    jpeg_finish_decompress(&info);
}

// The samples of a grey or colour JPEG of the given size, in grey, as the renderer's decoder gives
// them (the same library at its default settings, as the renderer leaves them, but for a colour
// JPEG's transform, which the renderer chooses by its own rule; a JPEG's own orientation tag does
// not turn it in a PDF). Null when the decoder fails or warns of damage: the
// renderer reads damaged data its own way (where the data ends early, it stops and leaves the
// rows it has not decoded white, while the decoder here would fill them in as grey).
QImage decodeJpeg(const QByteArray& jpeg, bool rgb, int width, int height)
{
    QImage grey(width, height, QImage::Format_Grayscale8);
    if (grey.isNull())
        return QImage();
    std::vector<uchar> rgbRow(rgb ? size_t(width) * 3 : 0);
    JpegDecoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = jpegFailed;
    decoder.errors.emit_message = jpegMessage;
    decoder.errors.output_message = jpegQuiet;
    decoder.info.client_data = &decoder;
    volatile bool decoded = false;
    if (setjmp(decoder.failed) == 0) {
        decodeRows(decoder, jpeg, grey, rgbRow);
        decoded = true;
    }
    jpeg_destroy_decompress(&decoder.info);
    return decoded ? grey : QImage();
}

// The enlarged copy of an image as the renderer makes it (bilinear: each row stretched to the new
// width, then rows blended by the fraction of the source row each output row falls on, both
// stepping by accumulated source steps and truncating), written at (x0, y0) onto a bitmap filled
// with white, which keeps the part of the copy that falls on it.
QImage enlarge(const QImage& source, const Layout& l)
{
    QImage out(l.width, l.height, QImage::Format_Grayscale8);
    if (out.isNull())
        return QImage();
    out.fill(255);
    const int srcWidth = source.width(), srcHeight = source.height();
    const int scaledWidth = l.scaledWidth, scaledHeight = l.scaledHeight;

    // Each output column's source pixel and fraction: the same for every row.
    std::vector<int> column(static_cast<size_t>(scaledWidth));
    std::vector<double> fraction(static_cast<size_t>(scaledWidth));
    {
        const double xStep = double(srcWidth) / scaledWidth;
        double xSrc = 0.0;
        for (int x = 0; x < scaledWidth; ++x) {
            double whole;
            fraction[size_t(x)] = std::modf(xSrc, &whole);
            column[size_t(x)] = int(whole);
            xSrc += xStep;
        }
    }
    // Only the columns that fall on the bitmap are needed.
    const int firstX = std::max(0, -l.x0), endX = std::min(scaledWidth, l.width - l.x0);
    std::vector<uchar> padded(static_cast<size_t>(srcWidth) + 1);
    const auto stretch = [&](int row, std::vector<uchar>& line) {
        std::memcpy(padded.data(), source.constScanLine(row), size_t(srcWidth));
        padded[size_t(srcWidth)] = padded[size_t(srcWidth - 1)];
        for (int x = firstX; x < endX; ++x) {
            const int p = column[size_t(x)];
            const double f = fraction[size_t(x)];
            line[size_t(x)] = uchar(padded[size_t(p)] * (1.0 - f) + padded[size_t(p) + 1] * f);
        }
    };
    std::vector<uchar> upper(static_cast<size_t>(scaledWidth)), lower(static_cast<size_t>(scaledWidth));
    stretch(0, lower);
    const double yStep = double(srcHeight) / scaledHeight;
    double ySrc = 0.0;
    int currentRow = -1;
    for (int y = 0; y < scaledHeight; ++y) {
        double whole;
        const double f = std::modf(ySrc, &whole);
        if (int(whole) > currentRow) {
            ++currentRow;
            // The last source row is blended with itself.
            upper.swap(lower);
            if (currentRow < srcHeight - 1)
                stretch(currentRow + 1, lower);
            else
                lower = upper;
        }
        ySrc += yStep;
        const int outY = l.y0 + y;
        if (outY < 0 || outY >= l.height)
            continue;
        uchar* line = out.scanLine(outY) + l.x0;
        for (int x = firstX; x < endX; ++x)
            line[x] = uchar(unsigned(upper[size_t(x)] * (1.0 - f) + lower[size_t(x)] * f));
    }
    return out;
}

} // namespace

struct ScanPageImage::State {
    const QByteArray& bytes;
    std::mutex mutex;
    bool opened = false;
    bool readable = false;
    StreamCipher cipher = StreamCipher::keepsLength;
    QPDF pdf;
    std::vector<QPDFPageObjectHelper> pages;

    explicit State(const QByteArray& data)
        : bytes(data)
    {
    }

    // The page's JPEG and how the renderer lays it out, when the page qualifies; called with the
    // mutex held.
    std::optional<Plan> plan(int index, const QRectF& cropBox, double dpi)
    {
        if (!opened) {
            opened = true;
            try {
                // The file is read as it is written or not at all: a cross-reference table that
                // cannot be read, an object that is not where the table says, a stream that does
                // not end where its /Length says, each makes qpdf fail (it rebuilds and recovers
                // nothing) or warn. The renderer rebuilds such a file its own way, and a rebuilt
                // table ends each stream at the first line `endstream` after its start, whatever
                // its /Length: so a file that reads with any warning is left to the renderer.
                pdf.setSuppressWarnings(true);
                pdf.setAttemptRecovery(false);
                pdf.processMemoryFile("scan.pdf", bytes.constData(), size_t(bytes.size()));
                pages = QPDFPageDocumentHelper(pdf).getAllPages();
                // Every object of the table, since the renderer reads more than the page's own
                // (the document information, for one) and rebuilds the table for any of them.
                pdf.getAllObjects();
                int r = 0, p = 0, v = 0;
                QPDF::encryption_method_e streams = QPDF::e_none, strings = QPDF::e_none, files = QPDF::e_none;
                if (pdf.isEncrypted(r, p, v, streams, strings, files) && (streams == QPDF::e_aes || streams == QPDF::e_aesv3))
                    cipher = StreamCipher::aes;
                readable = !pdf.anyWarnings();
            } catch (const std::exception&) {
                readable = false;
            }
        }
        if (!readable || index < 0 || index >= int(pages.size()))
            return std::nullopt;
        QPDFPageObjectHelper& page = pages[size_t(index)];
        QPDFObjectHandle pageObject = page.getObjectHandle();
        QPDFObjectHandle annotations = pageObject.getKey("/Annots");
        if (annotations.isArray() ? annotations.getArrayNItems() > 0 : !annotations.isNull())
            return std::nullopt;
        if (!absent(pageObject, "/UserUnit"))
            return std::nullopt;

        // The box's edges as the renderer has them: its lower left corner and size are the
        // renderer's own (cropBox); the far edges are the file's numbers that give that size.
        std::vector<double> xs, ys;
        for (const char* key : { "/MediaBox", "/CropBox" }) {
            const std::optional<std::vector<double>> box = boxNumbers(page.getAttribute(key, false));
            if (!box)
                continue;
            xs.insert(xs.end(), { (*box)[0], (*box)[2] });
            ys.insert(ys.end(), { (*box)[1], (*box)[3] });
        }
        const double px1 = cropBox.x(), py1 = cropBox.y();
        const std::optional<double> px2 = farEdge(xs, px1, cropBox.width());
        const std::optional<double> py2 = farEdge(ys, py1, cropBox.height());
        if (!px2 || !py2)
            return std::nullopt;

        // The content: a stream or an array of them, all short.
        QPDFObjectHandle contents = pageObject.getKey("/Contents");
        std::vector<QPDFObjectHandle> streams;
        if (contents.isStream())
            streams.push_back(contents);
        else if (contents.isArray())
            streams = contents.getArrayAsVector();
        long long length = 0;
        for (QPDFObjectHandle& stream : streams) {
            const std::shared_ptr<Buffer> data =
                stream.isStream() ? dataOfLength(stream, kLongestContent - length, cipher) : nullptr;
            if (!data)
                return std::nullopt;
            length += static_cast<long long>(lengthInFile(data->getSize(), cipher));
        }
        if (streams.empty())
            return std::nullopt;
        PlacementParser parser;
        QPDFObjectHandle::parseContentStream(contents, &parser);
        const std::optional<Placement> placement = parser.result();
        if (!placement)
            return std::nullopt;
        const double* m = placement->matrix;
        if (m[1] != 0 || m[2] != 0 || !(m[0] > 0) || !(m[3] > 0))
            return std::nullopt;

        QPDFObjectHandle resources = page.getAttribute("/Resources", false);
        if (!resources.isDictionary())
            return std::nullopt;
        QPDFObjectHandle xobjects = resources.getKey("/XObject");
        if (!xobjects.isDictionary())
            return std::nullopt;
        QPDFObjectHandle image = xobjects.getKey(placement->name);
        if (!image.isStream())
            return std::nullopt;
        QPDFObjectHandle dict = image.getDict();
        if (!isName(dict.getKey("/Subtype"), "/Image"))
            return std::nullopt;
        QPDFObjectHandle filter = dict.getKey("/Filter");
        if (filter.isArray() && filter.getArrayNItems() == 1)
            filter = filter.getArrayItem(0);
        if (!isName(filter, "/DCTDecode"))
            return std::nullopt;
        for (const char* key : { "/DecodeParms", "/Decode", "/SMask", "/Mask", "/OC", "/SMaskInData" })
            if (!absent(dict, key))
                return std::nullopt;
        QPDFObjectHandle imageMask = dict.getKey("/ImageMask");
        if (imageMask.isBool() ? imageMask.getBoolValue() : !imageMask.isNull())
            return std::nullopt;
        QPDFObjectHandle bits = dict.getKey("/BitsPerComponent");
        QPDFObjectHandle space = dict.getKey("/ColorSpace");
        const bool rgb = isName(space, "/DeviceRGB");
        if (!bits.isInteger() || bits.getIntValue() != 8 || !(rgb || isName(space, "/DeviceGray")))
            return std::nullopt;
        QPDFObjectHandle width = dict.getKey("/Width"), height = dict.getKey("/Height");
        if (!width.isInteger() || !height.isInteger() || width.getIntValue() < 1 || height.getIntValue() < 1
            || width.getIntValue() > INT_MAX / 4 || height.getIntValue() > INT_MAX / 4)
            return std::nullopt;

        // The renderer's page matrix (upright page, y downwards) times the content's `cm`, and
        // the image's matrix and pixel grid from it, each as the renderer computes them.
        const double kx = dpi / 72.0, ky = dpi / 72.0;
        const double ctm4 = -kx * px1, ctm5 = ky * *py2;
        const double a = m[0] * kx + m[1] * 0.0;
        const double d = m[2] * 0.0 + m[3] * -ky;
        const double e = m[4] * kx + m[5] * 0.0 + ctm4;
        const double f = m[4] * 0.0 + m[5] * -ky + ctm5;
        const double mat[4] = { a, -d, 0.0 + e, d + f };
        Layout l;
        const double pageWidth = kx * (*px2 - px1), pageHeight = ky * (*py2 - py1);
        if (!(pageWidth > 0 && pageHeight > 0 && pageWidth < 1e6 && pageHeight < 1e6))
            return std::nullopt;
        l.width = int(pageWidth + 0.5);
        l.height = int(pageHeight + 0.5);
        if (l.width < 1 || l.height < 1)
            return std::nullopt;
        l.imageWidth = int(width.getIntValue());
        l.imageHeight = int(height.getIntValue());
        if (!(std::abs(mat[0]) < 1e7 && std::abs(mat[1]) < 1e7 && std::abs(mat[2]) < 1e7 && std::abs(mat[3]) < 1e7))
            return std::nullopt;
        l.x0 = int(std::floor(mat[2]));
        l.y0 = int(std::floor(mat[3]));
        int x1 = int(std::floor(mat[0] + mat[2])) + 1;
        int y1 = int(std::floor(mat[1] + mat[3])) + 1;
        if (l.x0 == x1)
            ++x1;
        if (l.y0 == y1)
            ++y1;
        l.scaledWidth = x1 - l.x0;
        l.scaledHeight = y1 - l.y0;
        // The bilinear case: the image at its own size or enlarged less than fourfold.
        if (l.scaledWidth < l.imageWidth || l.scaledHeight < l.imageHeight || l.scaledWidth / l.imageWidth >= 4
            || l.scaledHeight / l.imageHeight >= 4)
            return std::nullopt;
        // The renderer clips to the bitmap less a thousandth of a pixel and to the crop box; the
        // bitmap's last column and row take the copy unblended only when the crop box ends
        // beyond that, and the copy must cover the bitmap's first column and row.
        const double clipRight = *px2 * kx + py1 * 0.0 + ctm4;
        const double clipBottom = *px2 * 0.0 + py1 * -ky + ctm5;
        if (!(clipRight >= l.width - 0.001 && clipBottom >= l.height - 0.001))
            return std::nullopt;
        if (l.x0 > 0 || l.y0 > 0)
            return std::nullopt;

        const std::shared_ptr<Buffer> data = dataOfLength(image, LLONG_MAX, cipher);
        if (!data)
            return std::nullopt;
        QByteArray jpeg(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
        // The JPEG itself must hold what the dictionary says: one component (grey) or three
        // (colour) of 8-bit samples of that size, in a frame the decoder reads (baseline,
        // extended or progressive Huffman).
        const std::optional<JpegFrame> frame = jpegFrame(jpeg);
        if (!frame || frame->precision != 8 || frame->width != l.imageWidth || frame->height != l.imageHeight
            || frame->components != (rgb ? 3 : 1) || frame->coding > 2)
            return std::nullopt;
        return Plan { std::move(jpeg), rgb, l };
    }
};

ScanPageImage::ScanPageImage(const QByteArray& pdf)
    : d(std::make_unique<State>(pdf))
{
}

ScanPageImage::~ScanPageImage() = default;

QImage ScanPageImage::image(int index, const QRectF& cropBox, int rotation, double dpi) const
{
    if (!(dpi > 0) || !(cropBox.width() > 0) || !(cropBox.height() > 0) || rotation % 360 != 0)
        return QImage();
    // A page the renderer draws at a lower resolution than asked (PdfDocument::renderPage).
    const double width = cropBox.width() * dpi / 72.0, height = cropBox.height() * dpi / 72.0;
    if (!(width * height <= PdfDocument::maximumPixels && std::max(width, height) <= PdfDocument::maximumSide))
        return QImage();
    std::optional<Plan> plan;
    {
        std::lock_guard lock(d->mutex);
        try {
            plan = d->plan(index, cropBox, dpi);
        } catch (const std::exception&) {
            // qpdf's objects of a damaged file: the page is rendered instead.
            plan.reset();
        }
    }
    if (!plan)
        return QImage();

    const QImage decoded = decodeJpeg(plan->jpeg, plan->rgb, plan->layout.imageWidth, plan->layout.imageHeight);
    QImage image = decoded.isNull() ? QImage() : enlarge(decoded, plan->layout);
    if (image.isNull())
        return QImage();
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}
