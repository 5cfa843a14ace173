#pragma once

#include "extraction/BarcodeHit.h"
#include "foundation/CancellationToken.h"
#include "platform/PdfDocument.h"
#include "platform/TextRecognizer.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Reads text out of images and PDF pages, takes a PDF page's own text layer where it has one,
// finds barcodes, and turns scans into searchable PDFs. Every operation runs synchronously on the
// calling thread and may take long: call them off the GUI thread. They are safe to call from
// several threads at once. Failures of the recognizer reach the caller as TextRecognitionError,
// a cancelled token as CancelledError.
namespace OCRService {

enum class TextSource { pdf, vision };
QString rawValue(TextSource source); // "pdf", "vision"
std::optional<TextSource> textSourceFromRawValue(QStringView raw);

struct PageText {
    QString text;
    TextSource source = TextSource::pdf;
    bool operator==(const PageText&) const = default;
};

// Pages are rendered for recognition at 300 dots per inch.
inline constexpr double renderScale = 300.0 / 72.0;

// The recognizer's lines of one image, in its order.
QList<TextObservation> recognizeText(const QImage& image, const QStringList& languages, bool fast,
                                     const CancellationToken& cancel = CancellationToken::none());

// The recognized lines of the first image of an image file, joined by "\n". Throws
// OCRError::imageLoadFailed when the bytes or the file are not a readable image.
QString recognizeTextString(const QByteArray& imageData, const QStringList& languages, bool fast,
                            const CancellationToken& cancel = CancellationToken::none());
// The same with a format to try first (the file's extension: see ImageSource::firstImage).
QString recognizeTextString(const QByteArray& imageData, const QByteArray& formatHint, const QStringList& languages,
                            bool fast, const CancellationToken& cancel = CancellationToken::none());
QString recognizeTextStringFile(const QString& path, const QStringList& languages, bool fast,
                                const CancellationToken& cancel = CancellationToken::none());

// The text of every page: the trimmed text layer where it has any, else the recognized text.
QList<PageText> pageTexts(const PdfDocument& document, const QStringList& languages, bool fast,
                          const CancellationToken& cancel = CancellationToken::none());

// A page's size as displayed, in points: the media box, width and height exchanged for a
// rotation of 90 or 270 degrees (any multiple, also negative).
QSizeF displaySize(const QSizeF& mediaBox, int rotation);
QSizeF displaySize(const PdfDocument& document, int index);

// The page rendered for recognition (300 dpi, capped); null when it cannot be rendered. A page
// that is one greyscale JPEG is rendered straight from it, to the same pixels (ScanPageImage).
QImage renderForRecognition(const PdfDocument& document, int index);

// Barcodes of every page (page numbers from 1), of the first image of an image file (page 1),
// and of one image as (symbology, text) pairs. Failures give no barcodes.
QList<BarcodeHit> detectBarcodes(const PdfDocument& document, const CancellationToken& cancel = CancellationToken::none());
QList<BarcodeHit> detectBarcodes(const QByteArray& imageData);
QList<std::pair<QString, QString>> detectBarcodes(const QImage& image);

struct SearchablePDF {
    QByteArray data;
    QString text; // every recognized line followed by "\n", pages one after another
};

// A searchable copy of a scanned PDF: every page recognized at the accurate level with the
// default languages, its text written invisibly onto the original page. The result is checked
// against the original (page count, page sizes within 1 point) before it is returned. Throws
// OCRError::pdfContextFailed, OCRError::integrityCheckFailed, the recognizer's errors, and
// CancelledError. Pages are recognized in parallel, one recognizer per worker: `workers` of them,
// or with 0 as many as the processors, the pages and the available memory allow. They are
// written in page order, so the result is the same for every number of workers.
SearchablePDF makeSearchablePDF(const PdfDocument& document, const CancellationToken& cancel = CancellationToken::none());
SearchablePDF makeSearchablePDF(const PdfDocument& document, int workers, const CancellationToken& cancel = CancellationToken::none());
// The same with the languages given (searchableLanguages() by default).
SearchablePDF makeSearchablePDF(const PdfDocument& document, const QStringList& languages, int workers,
                                const CancellationToken& cancel = CancellationToken::none());
// The languages a searchable copy is recognized in: the user's preferred ones mapped onto the
// accurate level's list.
QStringList searchableLanguages();
// The workers makeSearchablePDF uses by default for a document of `pages` pages.
int searchablePdfWorkers(const PdfDocument& document, int pages);

// Throws OCRError::integrityCheckFailed unless the candidate opens and has the original's page
// count and page sizes (rotation-aware, within 1 point each way).
void verifyIntegrity(const PdfDocument& original, const QByteArray& candidate);

} // namespace OCRService
