/*
 * Writes PDF files as numbered objects and draws the page images that go into them. Builder
 * collects object bodies by number, and build() joins them and records their byte offsets for the
 * cross-reference table. scanPdf() first reserves the catalog and page tree, adds an image, a
 * content stream and a page per input page, and fills in the reserved objects at the end, when
 * their references are known. textImage() supplies suitable pictures, but scanPdf() takes other
 * images as well.
 */
#include "support/TestPdf.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QTransform>

namespace TestPdf {

// Numbers start at 1, since 0 is never a usable object in PDF. Reserving before setting lets
// objects refer to each other, as a page and its parent do; an object never set is written with an
// empty body.
int Builder::reserve()
{
    m_objects.append(QByteArray());
    return int(m_objects.size());
}

void Builder::set(int number, const QByteArray& body)
{
    // The number must come from reserve() or add(); anything else indexes outside the list.
    m_objects[number - 1] = body;
}

int Builder::add(const QByteArray& body)
{
    const int n = reserve();
    set(n, body);
    return n;
}

void Builder::setStream(int number, const QByteArray& dictionaryEntries, const QByteArray& data)
{
    set(number, "<< " + dictionaryEntries + " /Length " + QByteArray::number(data.size()) + " >>\nstream\n" + data
                    + "\nendstream");
}

int Builder::addStream(const QByteArray& dictionaryEntries, const QByteArray& data)
{
    const int n = reserve();
    setStream(n, dictionaryEntries, data);
    return n;
}

QByteArray Builder::build(int root, int info) const
{
    QByteArray out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < m_objects.size(); ++i) {
        // The offset is taken just before the object is written. The header above is 9 + 6 = 15
        // bytes, so object 1 starts at 15 and its entry reads "0000000015 00000 n ".
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + m_objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // Entry 0 heads the free list, so the count is one more than the objects: three objects give
    // "0 4" and /Size 4. Entries must be exactly 20 bytes, which is why there is a space before
    // the line break.
    out += "xref\n0 " + QByteArray::number(m_objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(m_objects.size() + 1) + " /Root " + QByteArray::number(root) + " 0 R";
    if (info)
        out += " /Info " + QByteArray::number(info) + " 0 R";
    out += " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

QImage textImage(const QSizeF& displayedPoints, const QList<TextLine>& lines, int dpi)
{
    // A point is 1/72 inch. At 300 dpi the factor is about 4.17, so a page of 595 × 842 points
    // becomes 2479 × 3508 pixels, fractions cut off.
    const double scale = dpi / 72.0;
    QImage image(int(displayedPoints.width() * scale), int(displayedPoints.height() * scale), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    for (const TextLine& line : lines) {
        QFont font(QStringLiteral("DejaVu Sans"));
        // A pixel size does not depend on the image's resolution setting; 24 points at 300 dpi
        // give 100 pixels.
        font.setPixelSize(int(line.pointSize * scale));
        painter.setFont(font);
        const QPointF topLeft = line.position * scale;
        painter.drawText(QRectF(topLeft, QSizeF(image.width() - topLeft.x(), font.pixelSize() * 1.5)),
                         Qt::AlignLeft | Qt::AlignTop, line.text);
    }
    return image;
}

QByteArray scanPdf(const QList<ScanPage>& pages, const ScanOptions& options)
{
    Builder b;
    const int catalog = b.reserve();
    const int pagesNode = b.reserve();
    QList<int> pageNumbers;
    QList<QByteArray> pageDicts;
    for (const ScanPage& page : pages) {
        QImage stored = page.image;
        // Viewers turn the page clockwise by /Rotate, so the picture is turned the other way
        // first. With 90, an image of 842 × 595 is stored as 595 × 842 and fits the upright media
        // box.
        if (page.rotate % 360)
            stored = stored.transformed(QTransform().rotate(-page.rotate));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // The JPEG bytes go into the file as they are, so the pixel format has to agree with
        // /DeviceGray and 8 bits below.
        stored.convertToFormat(QImage::Format_Grayscale8).save(&buffer, "JPEG", 80);
        const int image = b.addStream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(stored.width()) + " /Height "
                                          + QByteArray::number(stored.height())
                                          + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /DCTDecode",
                                      jpeg);
        const QByteArray w = QByteArray::number(page.mediaBox.width());
        const QByteArray h = QByteArray::number(page.mediaBox.height());
        // An image fills a unit square in PDF, so this matrix stretches it over the media box,
        // whatever its pixel size.
        const int content = b.addStream("", "q " + w + " 0 0 " + h + " 0 0 cm /Im0 Do Q");
        // The dictionary stays open, without its ">>", so that rotation and annotations can still
        // be appended; the loop near the end closes it.
        QByteArray dict = "<< /Type /Page /Parent " + QByteArray::number(pagesNode) + " 0 R /MediaBox [0 0 " + w + " " + h
                          + "] /Contents " + QByteArray::number(content) + " 0 R /Resources << /XObject << /Im0 "
                          + QByteArray::number(image) + " 0 R >> >>";
        if (page.rotate)
            dict += " /Rotate " + QByteArray::number(page.rotate);
        pageNumbers.append(b.reserve());
        pageDicts.append(dict);
    }

    QByteArray catalogExtras;
    int info = 0;
    if (options.withStructure && !pageNumbers.isEmpty()) {
        const QByteArray first = QByteArray::number(pageNumbers.first()) + " 0 R";
        const QByteArray last = QByteArray::number(pageNumbers.last()) + " 0 R";
        // The outline and its two items point at each other, so all three numbers are needed
        // before a body is written. With a single page both items lead to it.
        const int outlines = b.reserve();
        const int itemA = b.reserve();
        const int itemB = b.reserve();
        b.set(outlines, "<< /Type /Outlines /First " + QByteArray::number(itemA) + " 0 R /Last " + QByteArray::number(itemB)
                            + " 0 R /Count 2 >>");
        b.set(itemA, "<< /Title (Chapter One) /Parent " + QByteArray::number(outlines) + " 0 R /Next "
                         + QByteArray::number(itemB) + " 0 R /Dest [" + first + " /Fit] >>");
        b.set(itemB, "<< /Title (Chapter Two) /Parent " + QByteArray::number(outlines) + " 0 R /Prev "
                         + QByteArray::number(itemA) + " 0 R /Dest [" + last + " /Fit] >>");
        const int link = b.add("<< /Type /Annot /Subtype /Link /Rect [50 50 200 80] /Border [0 0 0]"
                               " /A << /S /URI /URI (https://example.org/scan) >> >>");
        // One object serves as form field and page annotation, so it is listed both in /Annots and
        // in the form's /Fields.
        const int field = b.add("<< /Type /Annot /Subtype /Widget /FT /Tx /T (CustomerName) /V (Erika Mustermann)"
                                " /Rect [300 50 550 80] /P " + first + " /F 2 /DA (/Helv 10 Tf 0 g) >>"); // hidden
        pageDicts.first() += " /Annots [" + QByteArray::number(link) + " 0 R " + QByteArray::number(field) + " 0 R]";
        catalogExtras += " /Outlines " + QByteArray::number(outlines) + " 0 R /PageMode /UseOutlines";
        catalogExtras += " /AcroForm << /Fields [" + QByteArray::number(field) + " 0 R] /DA (/Helv 10 Tf 0 g)"
                         " /DR << /Font << /Helv << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> >>";
        const QByteArray xmp = "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
                               "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                               "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Scanned Letter</rdf:li></rdf:Alt></dc:title>"
                               "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
        const int metadata = b.addStream("/Type /Metadata /Subtype /XML", xmp);
        catalogExtras += " /Metadata " + QByteArray::number(metadata) + " 0 R";
        const int embedded = b.addStream("/Type /EmbeddedFile", "attached notes\n");
        // The attachment is found in steps: the catalog's name tree leads to this file
        // specification, which leads to the embedded stream.
        const int spec = b.add("<< /Type /Filespec /F (notes.txt) /UF (notes.txt) /EF << /F " + QByteArray::number(embedded)
                               + " 0 R >> >>");
        catalogExtras += " /Names << /EmbeddedFiles << /Names [(notes.txt) " + QByteArray::number(spec) + " 0 R] >> >>";
        info = b.add("<< /Title (Scanned Letter) /Author (Quillmark Tests) >>");
    }
    QByteArray kids;
    for (qsizetype i = 0; i < pageNumbers.size(); ++i) {
        b.set(pageNumbers[i], pageDicts[i] + " >>");
        kids += QByteArray::number(pageNumbers[i]) + " 0 R ";
    }
    b.set(pagesNode, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageNumbers.size()) + " >>");
    // Written last because catalogExtras is complete only now. Without the structure, info is
    // still 0 and build() leaves out /Info.
    b.set(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(pagesNode) + " 0 R" + catalogExtras + " >>");
    return b.build(catalog, info);
}

} // namespace TestPdf
