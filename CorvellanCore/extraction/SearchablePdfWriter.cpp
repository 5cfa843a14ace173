#include "extraction/SearchablePdfWriter.h"

#include "extraction/GlyphlessFont.h"
#include "extraction/OCRError.h"
#include "foundation/Text.h"

// qpdf 11 uses std::shared_ptr throughout; PointerHolder stays out.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Appends a number with at most `decimals` decimals, without trailing zeros.
void appendNumber(std::string& out, double value, int decimals)
{
    if (!std::isfinite(value))
        value = 0;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string_view text(buffer, size_t(result.ptr - buffer));
    if (text.find('.') != std::string_view::npos) {
        while (text.back() == '0')
            text.remove_suffix(1);
        if (text.back() == '.')
            text.remove_suffix(1);
    }
    if (text == "-0")
        text = "0";
    out.append(text);
    out.push_back(' ');
}

void appendHex(std::string& out, quint16 value)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(digits[(value >> shift) & 0xF]);
}

// Counts how deep the page's own content leaves and dips into the graphics-state stack, so that
// the text layer can be drawn in the page's default state whatever the content does.
class StackDepth : public QPDFObjectHandle::ParserCallbacks {
public:
    void handleObject(QPDFObjectHandle object) override
    {
        if (!object.isOperator())
            return;
        const std::string op = object.getOperatorValue();
        if (op == "q") {
            ++depth;
        } else if (op == "Q") {
            --depth;
            lowest = std::min(lowest, depth);
        }
    }
    void handleEOF() override {}

    int depth = 0;
    int lowest = 0;
};

// The affine map from the displayed page (normalized, origin lower left) into user space:
// X = a·s + c·t + e, Y = b·s + d·t + f.
struct DisplayMap {
    double a, b, c, d, e, f;

    static DisplayMap forPage(const QRectF& box, int rotation)
    {
        const double x0 = box.x(), y0 = box.y(), w = box.width(), h = box.height();
        switch (((rotation % 360) + 360) % 360) {
        case 90: return { 0, h, -w, 0, x0 + w, y0 };
        case 180: return { -w, 0, 0, -h, x0 + w, y0 + h };
        case 270: return { 0, -h, w, 0, x0, y0 + h };
        default: return { w, 0, 0, h, x0, y0 };
        }
    }
    double x(double s, double t) const { return a * s + c * t + e; }
    double y(double s, double t) const { return b * s + d * t + f; }
    double heightScale() const { return std::hypot(c, d); }
};

bool isRightToLeft(const QString& word)
{
    for (char32_t c : Unicode::codePoints(word)) {
        const UCharDirection direction = u_charDirection(UChar32(c));
        if (direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC)
            return true;
    }
    return false;
}

// PDF text runs left to right on the page; extractors turn right-to-left words back from that
// visual order by reversing their characters. So such a word is written reversed.
QString visualOrder(const QString& word)
{
    if (!isRightToLeft(word))
        return word;
    QList<char32_t> points = Unicode::codePoints(word);
    std::reverse(points.begin(), points.end());
    QString reversed;
    for (char32_t c : points)
        reversed += Unicode::fromCodePoint(c);
    return reversed;
}

} // namespace

struct SearchablePdfWriter::State {
    QByteArray original;
    QPDF pdf;
    std::vector<QPDFPageObjectHelper> pages;
    QPDFObjectHandle font;       // the Type0 font, made on first use
    QPDFObjectHandle toUnicode;  // filled in finish()
    QPDFObjectHandle cidToGid;   // filled in finish()
    std::map<char32_t, quint16> codes;

    quint16 codeFor(char32_t c)
    {
        auto it = codes.find(c);
        if (it != codes.end())
            return it->second;
        // Codes run from 1; a text with more distinct characters than codes reuses the last.
        const quint16 code = quint16(std::min<size_t>(codes.size() + 1, 0xFFFF));
        codes.emplace(c, code);
        return code;
    }

    void appendString(std::string& out, const QString& text)
    {
        out.push_back('(');
        for (char32_t c : Unicode::codePoints(text)) {
            const quint16 code = codeFor(c);
            for (unsigned char byte : { static_cast<unsigned char>(code >> 8), static_cast<unsigned char>(code & 0xFF) }) {
                switch (byte) {
                case '(': out.append("\\("); break;
                case ')': out.append("\\)"); break;
                case '\\': out.append("\\\\"); break;
                case '\r': out.append("\\r"); break;
                case '\n': out.append("\\n"); break;
                default: out.push_back(char(byte));
                }
            }
        }
        out.append(")Tj\n");
    }

    // The ascent is 1 / 0.85 of the font size, so that a selection covers the recognized line's
    // box (font size 0.85 of its height, baseline on its lower edge); readers take a descent of
    // 0 as missing, hence the smallest one.
    QPDFObjectHandle fontObject()
    {
        if (font.isInitialized())
            return font;
        QPDFObjectHandle fontFile = pdf.newStream(GlyphlessFont::trueType().toStdString());
        fontFile.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(GlyphlessFont::trueType().size()));
        QPDFObjectHandle descriptor = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /FontDescriptor /FontName /GlyphLessFont /Flags 5 /FontBBox [0 0 500 1000] /ItalicAngle 0"
            " /Ascent 1176 /Descent -1 /CapHeight 1000 /StemV 80 >>"));
        descriptor.replaceKey("/FontFile2", fontFile);
        cidToGid = pdf.newStream();
        toUnicode = pdf.newStream();
        QPDFObjectHandle cidFont = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /GlyphLessFont"
            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /DW 500 >>"));
        cidFont.replaceKey("/FontDescriptor", descriptor);
        cidFont.replaceKey("/CIDToGIDMap", cidToGid);
        font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /Type0 /BaseFont /GlyphLessFont /Encoding /Identity-H >>"));
        font.replaceKey("/DescendantFonts", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle> { cidFont }));
        font.replaceKey("/ToUnicode", toUnicode);
        return font;
    }

    // The name under which the page's resources hold our font (added when missing).
    std::string fontName(QPDFPageObjectHelper& page)
    {
        QPDFObjectHandle resources = page.getAttribute("/Resources", true);
        if (!resources.isDictionary()) {
            resources = QPDFObjectHandle::newDictionary();
            page.getObjectHandle().replaceKey("/Resources", resources);
        }
        QPDFObjectHandle fonts = resources.getKey("/Font");
        if (!fonts.isDictionary()) {
            fonts = QPDFObjectHandle::newDictionary();
        } else {
            fonts = fonts.shallowCopy();
        }
        resources.replaceKey("/Font", fonts);
        QPDFObjectHandle ours = fontObject();
        for (int n = 0;; ++n) {
            const std::string name = "/QmOcr" + (n ? std::to_string(n) : std::string());
            if (!fonts.hasKey(name)) {
                fonts.replaceKey(name, ours);
                return name;
            }
            if (fonts.getKey(name).getObjGen() == ours.getObjGen())
                return name;
        }
    }
};

SearchablePdfWriter::SearchablePdfWriter(const QByteArray& original)
    : d(std::make_unique<State>())
{
    d->original = original;
    try {
        d->pdf.setSuppressWarnings(true);
        d->pdf.processMemoryFile("original.pdf", d->original.constData(), size_t(d->original.size()));
        d->pages = QPDFPageDocumentHelper(d->pdf).getAllPages();
    } catch (const std::exception&) {
        throw OCRError::pdfContextFailed();
    }
}

SearchablePdfWriter::~SearchablePdfWriter() = default;

int SearchablePdfWriter::pageCount() const
{
    return int(d->pages.size());
}

void SearchablePdfWriter::addText(int index, const QRectF& cropBox, int rotation, const QList<TextObservation>& lines)
{
    if (index < 0 || index >= int(d->pages.size()))
        return;
    const DisplayMap map = DisplayMap::forPage(cropBox, rotation);
    // Lengths of the displayed page's width and height in user space, and unit vectors along
    // the baseline and upwards.
    const double width = std::hypot(map.a, map.b);
    const double height = map.heightScale();
    if (!(width > 0) || !(height > 0))
        return;
    const double alongX = map.a / width, alongY = map.b / width;
    const double upX = map.c / height, upY = map.d / height;

    // Each line gets a text matrix whose unit is the font size, turned with the page; each word
    // moves along the baseline (Td) and is stretched to its box (Tz, which stays in force until
    // changed, also across lines).
    std::string text;
    double scaling = 100;
    for (const TextObservation& line : lines) {
        if (!line.topCandidate || line.topCandidate->string.isEmpty())
            continue;
        const double fontSize = fontSizeRatio * line.boundingBox.height() * height;
        if (!(fontSize > smallestFontSize))
            continue;
        const QString& string = line.topCandidate->string;
        QList<RecognizedWord> words = line.words;
        if (words.isEmpty())
            words.append(RecognizedWord { 0, string.size(), line.boundingBox });
        const double baseline = line.boundingBox.y();
        bool lineOpen = false;
        double lineStart = 0;
        for (qsizetype i = 0; i < words.size(); ++i) {
            const RecognizedWord& word = words[i];
            const bool last = i + 1 == words.size();
            QString shown = visualOrder(string.mid(word.start, word.length));
            const double start = word.boundingBox.x();
            double end = word.boundingBox.x() + word.boundingBox.width();
            if (!last && words[i + 1].boundingBox.x() > start) {
                // The space after a word spans the gap to the next one.
                shown += QLatin1Char(' ');
                end = words[i + 1].boundingBox.x();
            }
            const qsizetype glyphs = Unicode::codePoints(shown).size();
            const double naturalWidth = double(glyphs) * GlyphlessFont::advance / GlyphlessFont::unitsPerEm * fontSize;
            const double span = (end - start) * width;
            if (glyphs == 0 || !(naturalWidth > 0) || !(span > 0))
                continue;
            if (!lineOpen) {
                appendNumber(text, alongX * fontSize, 3);
                appendNumber(text, alongY * fontSize, 3);
                appendNumber(text, upX * fontSize, 3);
                appendNumber(text, upY * fontSize, 3);
                appendNumber(text, map.x(start, baseline), 2);
                appendNumber(text, map.y(start, baseline), 2);
                text.append("Tm ");
                lineOpen = true;
                lineStart = start;
            } else {
                appendNumber(text, (start - lineStart) * width / fontSize, 3);
                text.append("0 Td ");
                lineStart = start;
            }
            const double stretch = 100.0 * span / naturalWidth;
            if (std::abs(stretch - scaling) >= 0.05) {
                appendNumber(text, stretch, 1);
                text.append("Tz ");
                scaling = std::round(stretch * 10) / 10;
            }
            d->appendString(text, shown);
        }
    }
    if (text.empty())
        return;

    QPDFPageObjectHelper& page = d->pages[size_t(index)];
    StackDepth depth;
    try {
        page.parseContents(&depth);
    } catch (const std::exception&) {
        depth = StackDepth();
    }
    // qpdf throws its own exceptions for objects a damaged file gives it (a page attribute that
    // is a reserved object, a contents array of the wrong kind): they leave as the writer's error.
    try {
        const std::string name = d->fontName(page);
        const int opening = 1 - depth.lowest;
        const int closing = opening + depth.depth;
        std::string before;
        for (int i = 0; i < opening; ++i)
            before.append("q\n");
        std::string after;
        for (int i = 0; i < closing; ++i)
            after.append("Q\n");
        after.append("BT\n3 Tr\n" + name + " 1 Tf\n");
        after.append(text);
        after.append("ET\n");
        page.addPageContents(d->pdf.newStream(before), true);
        page.addPageContents(d->pdf.newStream(after), false);
    } catch (const std::exception&) {
        throw OCRError::pdfContextFailed();
    }
}

QByteArray SearchablePdfWriter::finish()
{
    try {
        if (d->font.isInitialized()) {
            quint16 highest = 0;
            for (const auto& [c, code] : d->codes)
                highest = std::max(highest, code);
            std::string map(size_t(highest + 1) * 2, '\0');
            for (size_t i = 1; i <= highest; ++i)
                map[i * 2 + 1] = 1; // every code shows glyph 1
            d->cidToGid.replaceStreamData(map, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());

            std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                               "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                               "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                               "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
            std::vector<std::pair<quint16, char32_t>> entries;
            for (const auto& [c, code] : d->codes)
                entries.emplace_back(code, c);
            std::sort(entries.begin(), entries.end());
            for (size_t i = 0; i < entries.size(); i += 100) {
                const size_t n = std::min<size_t>(100, entries.size() - i);
                cmap += std::to_string(n) + " beginbfchar\n";
                for (size_t k = i; k < i + n; ++k) {
                    cmap += '<';
                    appendHex(cmap, entries[k].first);
                    cmap += "> <";
                    for (QChar unit : Unicode::fromCodePoint(entries[k].second))
                        appendHex(cmap, unit.unicode());
                    cmap += ">\n";
                }
                cmap += "endbfchar\n";
            }
            cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
            d->toUnicode.replaceStreamData(cmap, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        }
        // The text layer is small; the best compression is cheap for it (original streams are
        // copied as they are). The level is process-wide in qpdf, so it is set once.
        static std::once_flag compression;
        std::call_once(compression, [] { Pl_Flate::setCompressionLevel(9); });
        QPDFWriter writer(d->pdf);
        writer.setOutputMemory();
        // Streams of the original are copied as they are; only our new ones are compressed.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(true);
        writer.setObjectStreamMode(qpdf_o_preserve);
        // The file's /ID is derived from its contents, not from the clock, so the same scan and
        // text give the same bytes (however many workers recognized its pages). An encrypted
        // original keeps its encryption, whose /ID comes first.
        if (!d->pdf.isEncrypted())
            writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const OCRError&) {
        throw;
    } catch (const std::exception&) {
        throw OCRError::pdfContextFailed();
    }
}
