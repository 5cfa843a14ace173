/*
 * Passes a PDF held in memory through qpdf and returns the rewritten bytes, with any exception
 * derived from std::exception turned into an empty result.
 */
#include "content/demo/PdfWithoutInfo.h"

// qpdf 11 uses std::shared_ptr throughout; PointerHolder stays out.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

namespace DemoContent {

std::optional<QByteArray> withoutInfo(const QByteArray& drawn)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("letter.pdf", drawn.constData(), size_t(drawn.size()));
        // Dropping the trailer's reference is enough: the writer copies only objects reachable
        // from the trailer.
        pdf.getTrailer().removeKey("/Info");
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // Must precede write(); qpdf's default identifier also depends on the time.
        writer.setDeterministicID(true);
        writer.write();
        std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace DemoContent
