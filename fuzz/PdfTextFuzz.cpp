// Fuzzes the PDF reader through the library entry points the extraction calls: opening from
// bytes, the page count, each page's text layer, boxes and rotation, and rendering (at a low
// resolution, so that a run stays quick).
#include "platform/PdfDocument.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::unique_ptr<PdfDocument> document = PdfDocument::fromData(bytes);
    if (!document)
        return 0;
    const int pages = std::min(document->pageCount(), 4);
    for (int i = 0; i < pages; ++i) {
        (void)document->pageText(i);
        (void)document->mediaBox(i);
        (void)document->cropBox(i);
        const int rotation = document->rotation(i);
        if (rotation % 90 != 0 || rotation < 0 || rotation >= 360)
            __builtin_trap();
        const QImage image = document->renderPage(i, 8.0);
        if (!image.isNull() && double(image.width()) * image.height() > PdfDocument::maximumPixels * 1.01)
            __builtin_trap();
    }
    return 0;
}
