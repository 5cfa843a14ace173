#include "extraction/OCRService.h"

#include "extraction/Lesesprachen.h"
#include "extraction/OCRError.h"
#include "extraction/ScanPageImage.h"
#include "extraction/SearchablePdfWriter.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "foundation/Text.h"
#include "platform/BarcodeReader.h"
#include "platform/ImageSource.h"

#include <QFile>
#include <QScopeGuard>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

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

// A page that is one greyscale JPEG, rendered straight from it to the renderer's own pixels
// (ScanPageImage); null for any other page.
QImage scanImage(const PdfDocument& document, const ScanPageImage& scans, int index)
{
    const std::optional<QRectF> crop = document.cropBox(index);
    if (!crop)
        return QImage();
    return scans.image(index, *crop, document.rotation(index), 72.0 * renderScale);
}

// The page for recognition: straight from its JPEG where it is one, else rendered.
QImage pageForRecognition(const PdfDocument& document, const ScanPageImage& scans, int index)
{
    QImage image = scanImage(document, scans, index);
    if (image.isNull())
        image = document.renderPage(index, 72.0 * renderScale);
    return image;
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
    return recognizeTextString(imageData, QByteArray(), languages, fast, cancel);
}

QString recognizeTextString(const QByteArray& imageData, const QByteArray& formatHint, const QStringList& languages,
                            bool fast, const CancellationToken& cancel)
{
    const QImage image = ImageSource::firstImage(imageData, formatHint);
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
    const ScanPageImage scans(document.data());
    return pageForRecognition(document, scans, index);
}

QList<PageText> pageTexts(const PdfDocument& document, const QStringList& languages, bool fast,
                          const CancellationToken& cancel)
{
    QList<PageText> pages;
    const ScanPageImage scans(document.data());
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
        const QImage bitmap = pageForRecognition(document, scans, i);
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
    const ScanPageImage scans(document.data());
    const int count = document.pageCount();
    for (int i = 0; i < count; ++i) {
        if (cancel.isCancelled())
            break;
        const QImage bitmap = pageForRecognition(document, scans, i);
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

int searchablePdfWorkers(const PdfDocument& document, int pages)
{
    // A worker holds one page rendered at 300 dpi and a recognizer's working set (the language
    // models and its page analysis, a few hundred megabytes for several languages); the workers
    // together take at most half the memory available now.
    constexpr qint64 recognizerBytes = qint64(300) << 20;
    qint64 pageBytes = 0;
    for (int i = 0; i < pages; ++i) {
        const QSizeF size = displaySize(document, i);
        const double pixels = std::min(PdfDocument::maximumPixels, size.width() * renderScale * size.height() * renderScale);
        pageBytes = std::max(pageBytes, qint64(pixels * 4));
    }
    int workers = std::max(1, std::min(QThread::idealThreadCount(), pages));
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : meminfo.readAll().split('\n')) {
            if (!line.startsWith("MemAvailable:"))
                continue;
            bool ok = false;
            const qint64 kib = line.mid(13).trimmed().split(' ').value(0).toLongLong(&ok);
            if (ok)
                workers = std::min<qint64>(workers, std::max<qint64>(1, kib * 1024 / 2 / (pageBytes + recognizerBytes)));
        }
    }
    return workers;
}

SearchablePDF makeSearchablePDF(const PdfDocument& document, const CancellationToken& cancel)
{
    return makeSearchablePDF(document, 0, cancel);
}

QStringList searchableLanguages()
{
    return Lesesprachen::sprachen(Lesesprachen::bevorzugt(), Lesesprachen::unterstuetztGenau());
}

SearchablePDF makeSearchablePDF(const PdfDocument& document, int workers, const CancellationToken& cancel)
{
    return makeSearchablePDF(document, searchableLanguages(), workers, cancel);
}

SearchablePDF makeSearchablePDF(const PdfDocument& document, const QStringList& languages, int workers,
                                const CancellationToken& cancel)
{
    SearchablePdfWriter writer(document.data());
    const int count = document.pageCount();
    if (workers <= 0)
        workers = searchablePdfWorkers(document, count);
    workers = std::max(1, std::min(workers, count));

    // Each page's outcome: recognized (its lines), skipped (no page or no bitmap), or an error.
    struct Page {
        bool done = false;
        bool recognized = false;
        QList<TextObservation> lines;
        std::exception_ptr error;
    };
    std::vector<Page> results(size_t(std::max(count, 0)));
    std::mutex mutex;
    std::condition_variable changed;
    int next = 0, active = workers;
    // Stops the workers once a page failed, the caller cancelled, or the caller stopped waiting.
    CancellationToken stop;
    const CancellationToken::Registration forward = cancel.onCancel([stop] { stop.cancel(); });
    const ScanPageImage scans(document.data());
    const auto work = [&] {
        // Pages that must be rendered are rendered by a copy of the document of this worker's
        // own: one document renders one page at a time.
        std::unique_ptr<PdfDocument> own;
        const auto bitmapOf = [&](int i) {
            QImage image = scanImage(document, scans, i);
            if (!image.isNull())
                return image;
            if (workers > 1 && !own)
                own = PdfDocument::fromData(document.data());
            return (own ? *own : document).renderPage(i, 72.0 * renderScale);
        };
        for (;;) {
            int i;
            {
                std::lock_guard lock(mutex);
                if (next >= count || stop.isCancelled())
                    break;
                i = next++;
            }
            Page page;
            try {
                if (document.hasPage(i)) {
                    const QImage bitmap = bitmapOf(i);
                    if (!bitmap.isNull()) {
                        page.lines = recognizeText(bitmap, languages, false, stop);
                        page.recognized = true;
                    }
                }
            } catch (...) {
                page.error = std::current_exception();
                stop.cancel();
            }
            page.done = true;
            std::lock_guard lock(mutex);
            results[size_t(i)] = std::move(page);
            changed.notify_all();
        }
        std::lock_guard lock(mutex);
        --active;
        changed.notify_all();
    };
    std::vector<std::thread> threads;
    const auto joinAll = [&] {
        stop.cancel();
        for (std::thread& t : threads)
            if (t.joinable())
                t.join();
    };
    const auto joinOnExit = qScopeGuard(joinAll);
    // One worker runs on the calling thread before the pages are written; more run beside it
    // while it writes the pages in order.
    if (workers == 1)
        work();
    else
        for (int w = 0; w < workers; ++w)
            threads.emplace_back(work);

    // The pages in page order as they are ready: their log lines, text and text layer. A page
    // that failed or was never taken ends the loop.
    QString text;
    bool complete = true;
    for (int i = 0; i < count && complete; ++i) {
        Page page;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return results[size_t(i)].done || active == 0; });
            if (!results[size_t(i)].done || results[size_t(i)].error) {
                complete = false;
                break;
            }
            page = std::move(results[size_t(i)]);
        }
        if (!page.recognized)
            continue;
        LogManager::shared().log(MessageFormat::localizedFormat("OCR page %1$d/%2$d: %3$d text block(s) recognized.", i + 1,
                                                                count, int(page.lines.size())),
                                 LogLevel::info);
        for (const TextObservation& line : page.lines) {
            if (!line.topCandidate)
                continue;
            text += line.topCandidate->string;
            text += QLatin1Char('\n');
        }
        const std::optional<QRectF> crop = document.cropBox(i);
        if (crop)
            writer.addText(i, *crop, document.rotation(i), page.lines);
    }
    if (!complete) {
        // The first page's own failure, not the cancellation it caused on the other workers.
        joinAll();
        cancel.throwIfCancelled();
        std::exception_ptr first;
        for (const Page& page : results) {
            if (!page.error)
                continue;
            try {
                std::rethrow_exception(page.error);
            } catch (const CancelledError&) {
                if (!first)
                    first = page.error;
                continue;
            } catch (...) {
                throw;
            }
        }
        if (first)
            std::rethrow_exception(first);
        throw CancelledError();
    }
    cancel.throwIfCancelled();
    SearchablePDF result { writer.finish(), text };
    verifyIntegrity(document, result.data);
    return result;
}

} // namespace OCRService
