// Fuzzes the searchable-PDF path through the PDF libraries' entry points it calls: the input is
// opened as the original, every page (up to four) is rendered straight from its JPEG where it is
// one (and must then give Poppler's own pixels) and gets a line of recognized text in its boxes
// as Poppler reads them, and the written file is opened again as the integrity check does. On a
// damaged file qpdf and Poppler may count different pages; the integrity check refuses such a
// result, so a difference here is no fault.
#include "extraction/OCRError.h"
#include "extraction/ScanPageImage.h"
#include "extraction/SearchablePdfWriter.h"
#include "platform/PdfDocument.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

QList<TextObservation> oneLine()
{
    TextObservation line;
    line.boundingBox = QRectF(0.1, 0.1, 0.6, 0.05);
    line.topCandidate = RecognizedText { QStringLiteral("Rechnung 4711 – 東京 ✓"), 0.9f };
    line.words = { RecognizedWord { 0, 8, QRectF(0.1, 0.1, 0.2, 0.05) }, RecognizedWord { 9, 4, QRectF(0.32, 0.1, 0.1, 0.05) } };
    return { line };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::unique_ptr<PdfDocument> document = PdfDocument::fromData(bytes);
    if (document) {
        // The seed scan's resolution: its pages are enlarged by a pixel, and stay small.
        constexpr double dpi = 150;
        const ScanPageImage scans(bytes);
        for (int i = 0; i < std::min(document->pageCount(), 4); ++i) {
            const std::optional<QRectF> crop = document->cropBox(i);
            if (!crop)
                continue;
            const QImage ours = scans.image(i, *crop, document->rotation(i), dpi);
            if (!ours.isNull() && ours != document->renderPage(i, dpi))
                std::abort();
        }
    }
    try {
        SearchablePdfWriter writer(bytes);
        const int pages = std::min(writer.pageCount(), 4);
        for (int i = 0; i < pages; ++i) {
            const QRectF box = document && document->hasPage(i) ? document->cropBox(i).value_or(QRectF(0, 0, 612, 792)) : QRectF(0, 0, 612, 792);
            writer.addText(i, box, document ? document->rotation(i) : 0, oneLine());
        }
        const QByteArray written = writer.finish();
        if (const std::unique_ptr<PdfDocument> reread = PdfDocument::fromData(written))
            for (int i = 0; i < std::min(reread->pageCount(), 4); ++i)
                (void)reread->pageText(i);
    } catch (const OCRError&) {
    }
    return 0;
}
