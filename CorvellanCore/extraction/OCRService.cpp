#include "extraction/OCRService.h"

#include "extraction/Lesesprachen.h"
#include "extraction/OCRError.h"
#include "extraction/SearchablePdfWriter.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "platform/BarcodeReader.h"
#include "platform/ImageSource.h"

#include <cmath>

namespace OCRService {

namespace {

QString joinedLines(const QList<TextObservation>& observations)
{
    QStringList lines;
    for (const TextObservation& o : observations)
        if (o.topCandidate)
            lines.append(o.topCandidate->string);
    return lines.join(QLatin1Char('\n'));
}

int normalizedRotation(int rotation)
{
    int r = rotation % 360;
    if (r < 0)
        r += 360;
    return r;
}

} // namespace

QString rawValue(TextSource source)
{
    return source == TextSource::pdf ? QStringLiteral("pdf") : QStringLiteral("vision");
}

std::optional<TextSource> textSourceFromRawValue(QStringView raw)
{
    if (raw == u"pdf")
        return TextSource::pdf;
    if (raw == u"vision")
        return TextSource::vision;
    return std::nullopt;
}

QList<TextObservation> recognizeText(const QImage& image, const QStringList& languages, bool fast,
                                     const CancellationToken& cancel)
{
    TextRecognitionRequest request;
    Lesesprachen::richteEin(request, languages, fast);
    return TextRecognizer::perform(request, image, cancel);
}

QString recognizeTextString(const QByteArray& imageData, const QStringList& languages, bool fast,
                            const CancellationToken& cancel)
{
    const QImage image = ImageSource::firstImage(imageData);
    if (image.isNull())
        throw OCRError::imageLoadFailed();
    return joinedLines(recognizeText(image, languages, fast, cancel));
}

QString recognizeTextStringFile(const QString& path, const QStringList& languages, bool fast,
                                const CancellationToken& cancel)
{
    const QImage image = ImageSource::firstImageFile(path);
    if (image.isNull())
        throw OCRError::imageLoadFailed();
    return joinedLines(recognizeText(image, languages, fast, cancel));
}

QSizeF displaySize(const QSizeF& mediaBox, int rotation)
{
    const int r = normalizedRotation(rotation);
    if (r == 90 || r == 270)
        return QSizeF(mediaBox.height(), mediaBox.width());
    return mediaBox;
}

QSizeF displaySize(const PdfDocument& document, int index)
{
    const std::optional<QRectF> box = document.mediaBox(index);
    if (!box)
        return QSizeF();
    return displaySize(box->size(), document.rotation(index));
}

QImage renderForRecognition(const PdfDocument& document, int index)
{
    return document.renderPage(index, 72.0 * renderScale);
}

QList<PageText> pageTexts(const PdfDocument& document, const QStringList& languages, bool fast,
                          const CancellationToken& cancel)
{
    QList<PageText> pages;
    const int count = document.pageCount();
    for (int i = 0; i < count; ++i) {
        cancel.throwIfCancelled();
        if (!document.hasPage(i)) {
            pages.append({ QString(), TextSource::pdf });
            continue;
        }
        const QString layer = Unicode::trimmed(document.pageText(i));
        if (!layer.isEmpty()) {
            pages.append({ layer, TextSource::pdf });
            continue;
        }
        const QImage bitmap = renderForRecognition(document, i);
        if (bitmap.isNull()) {
            pages.append({ QString(), TextSource::vision });
            continue;
        }
        pages.append({ joinedLines(recognizeText(bitmap, languages, fast, cancel)), TextSource::vision });
    }
    return pages;
}

QList<std::pair<QString, QString>> detectBarcodes(const QImage& image)
{
    QList<std::pair<QString, QString>> pairs;
    for (const BarcodeObservation& o : BarcodeReader::detect(image))
        if (o.payloadString && !o.payloadString->isEmpty())
            pairs.append({ QString(o.symbology).remove(QStringLiteral("VNBarcodeSymbology")), *o.payloadString });
    return pairs;
}

QList<BarcodeHit> detectBarcodes(const QByteArray& imageData)
{
    QList<BarcodeHit> hits;
    const QImage image = ImageSource::firstImage(imageData);
    if (image.isNull())
        return hits;
    for (const auto& [symbology, text] : detectBarcodes(image))
        hits.append(BarcodeHit { 1, symbology, text });
    return hits;
}

QList<BarcodeHit> detectBarcodes(const PdfDocument& document, const CancellationToken& cancel)
{
    QList<BarcodeHit> hits;
    const int count = document.pageCount();
    for (int i = 0; i < count; ++i) {
        if (cancel.isCancelled())
            break;
        const QImage bitmap = renderForRecognition(document, i);
        if (bitmap.isNull())
            continue;
        for (const auto& [symbology, text] : detectBarcodes(bitmap))
            hits.append(BarcodeHit { i + 1, symbology, text });
    }
    return hits;
}

void verifyIntegrity(const PdfDocument& original, const QByteArray& candidate)
{
    const std::unique_ptr<PdfDocument> result = PdfDocument::fromData(candidate);
    if (!result || result->pageCount() != original.pageCount())
        throw OCRError::integrityCheckFailed();
    for (int i = 0; i < original.pageCount(); ++i) {
        if (!original.hasPage(i) || !result->hasPage(i))
            throw OCRError::integrityCheckFailed();
        const QSizeF a = displaySize(original, i);
        const QSizeF b = displaySize(*result, i);
        if (std::abs(a.width() - b.width()) <= 1.0 && std::abs(a.height() - b.height()) <= 1.0)
            continue;
        LogManager::shared().log(
            MessageFormat::localizedFormat("Integrity check: page %1$d differs (original %2$d×%3$d, result %4$d×%5$d).",
                                           i + 1, qint64(a.width()), qint64(a.height()), qint64(b.width()),
                                           qint64(b.height())),
            LogLevel::error);
        throw OCRError::integrityCheckFailed();
    }
}

SearchablePDF makeSearchablePDF(const PdfDocument& document, const CancellationToken& cancel)
{
    SearchablePdfWriter writer(document.data());
    const int count = document.pageCount();
    QString text;
    for (int i = 0; i < count; ++i) {
        cancel.throwIfCancelled();
        if (!document.hasPage(i))
            continue;
        const QImage bitmap = renderForRecognition(document, i);
        if (bitmap.isNull())
            continue;
        const QList<TextObservation> lines
            = recognizeText(bitmap, Lesesprachen::sprachen(Lesesprachen::bevorzugt(), Lesesprachen::unterstuetztGenau()),
                            false, cancel);
        LogManager::shared().log(MessageFormat::localizedFormat("OCR page %1$d/%2$d: %3$d text block(s) recognized.", i + 1,
                                                                count, int(lines.size())),
                                 LogLevel::info);
        for (const TextObservation& line : lines) {
            if (!line.topCandidate)
                continue;
            text += line.topCandidate->string;
            text += QLatin1Char('\n');
        }
        const std::optional<QRectF> crop = document.cropBox(i);
        if (crop)
            writer.addText(i, *crop, document.rotation(i), lines);
    }
    SearchablePDF result { writer.finish(), text };
    verifyIntegrity(document, result.data);
    return result;
}

} // namespace OCRService
