#include "reading/DocumentReader.h"

#include "extraction/EmailParser.h"
#include "extraction/Formularraster.h"
#include "extraction/ImageMetadataReader.h"
#include "extraction/OCRError.h"
#include "extraction/OCRService.h"
#include "extraction/OfficeTextExtractor.h"
#include "extraction/RtfText.h"
#include "foundation/KBStoreError.h"
#include "foundation/Textkodierung.h"
#include "platform/ImageSource.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

ReaderInput ReaderInput::descriptor(int fd)
{
    ReaderInput input;
    input.m_fd = fd;
    return input;
}

ReaderInput ReaderInput::data(QByteArray bytes)
{
    ReaderInput input;
    input.m_bytes = std::move(bytes);
    return input;
}

std::optional<QByteArray> ReaderInput::readAll(int* error) const
{
    if (m_fd < 0)
        return m_bytes;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    QByteArray bytes;
    if (S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(qsizetype(st.st_size));
    char chunk[1 << 16];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(m_fd, chunk, sizeof chunk, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (error)
                *error = errno;
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(chunk, n);
        offset += n;
    }
    return bytes;
}

InProcessDocumentReader& InProcessDocumentReader::instance()
{
    static InProcessDocumentReader reader;
    return reader;
}

namespace {

QByteArray contentOf(const ReaderInput& input)
{
    int error = 0;
    std::optional<QByteArray> bytes = input.readAll(&error);
    return bytes ? std::move(*bytes) : QByteArray();
}

DocumentReader::PdfText textOf(const QByteArray& bytes, bool readable)
{
    DocumentReader::PdfText result;
    if (!readable) {
        result.openError = PdfDocument::OpenError::unreadable;
        return result;
    }
    PdfDocument::OpenError error = PdfDocument::OpenError::unreadable;
    const std::unique_ptr<PdfDocument> document = PdfDocument::fromData(bytes, &error);
    if (!document) {
        result.openError = error;
        return result;
    }
    result.pageCount = document->pageCount();
    result.text = InProcessDocumentReader::textLayer(*document);
    return result;
}

} // namespace

QString InProcessDocumentReader::textLayer(const PdfDocument& document)
{
    QStringList pages;
    for (int i = 0; i < document.pageCount(); ++i)
        pages.append(document.pageText(i));
    return pages.join(QLatin1Char('\n'));
}

DocumentReader::PdfText InProcessDocumentReader::pdfText(const ReaderInput& input, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    const std::optional<QByteArray> bytes = input.readAll();
    return textOf(bytes.value_or(QByteArray()), bytes.has_value());
}

DocumentReader::Searchable InProcessDocumentReader::searchablePdf(const ReaderInput& input, const QStringList& languages,
                                                                  int workers, const CancellationToken& cancel)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::fromData(contentOf(input));
    if (!document)
        throw OCRError::pdfContextFailed();
    OCRService::SearchablePDF made = OCRService::makeSearchablePDF(*document, languages, workers, cancel);
    return { std::move(made.data), std::move(made.text) };
}

QList<BarcodeHit> InProcessDocumentReader::pdfBarcodes(const ReaderInput& input, const CancellationToken& cancel)
{
    const std::unique_ptr<PdfDocument> document = PdfDocument::fromData(contentOf(input));
    if (!document)
        return {};
    return OCRService::detectBarcodes(*document, cancel);
}

DocumentReader::PdfText InProcessDocumentReader::iworkPreviewText(const ReaderInput& input, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    const std::optional<QByteArray> bytes = input.readAll();
    if (!bytes)
        throw KBStoreError::noReadableText();
    return textOf(OfficeTextExtractor::embeddedPreviewPDFData(*bytes), true);
}

QString InProcessDocumentReader::officeText(const ReaderInput& input, const QString& extension, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    const std::optional<QByteArray> bytes = input.readAll();
    if (!bytes)
        throw KBStoreError::noReadableText();
    return OfficeTextExtractor::extractText(*bytes, extension);
}

std::optional<QString> InProcessDocumentReader::rtfText(const ReaderInput& input, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    return RtfText::plainText(contentOf(input));
}

QString InProcessDocumentReader::htmlText(const ReaderInput& input, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    return EmailParser::htmlToText(Textkodierung::lies(contentOf(input)));
}

QString InProcessDocumentReader::plainText(const ReaderInput& input, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    return Textkodierung::lies(contentOf(input));
}

std::optional<DocumentReader::EmailText> InProcessDocumentReader::emailText(const ReaderInput& input, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    const std::optional<EmailParser::ParsedEmail> mail = EmailParser::parse(contentOf(input));
    if (!mail)
        return std::nullopt;
    return EmailText { mail->from, mail->subject, mail->date, mail->bodyText };
}

QString InProcessDocumentReader::imageText(const ReaderInput& input, const QString& formatHint, const QStringList& languages,
                                           bool fast, const CancellationToken& cancel)
{
    return OCRService::recognizeTextString(contentOf(input), formatHint.toLatin1(), languages, fast, cancel);
}

std::optional<QByteArray> InProcessDocumentReader::downscaledJPEG(const QByteArray& imageFile, double maxDimension,
                                                                  const QByteArray& formatHint)
{
    QImage image = ImageSource::firstImage(imageFile, formatHint);
    if (image.isNull())
        return std::nullopt;
    const int limit = int(maxDimension);
    if (image.width() > limit || image.height() > limit)
        image = image.scaled(limit, limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.hasAlphaChannel()) {
        // JPEG has no transparency: what was transparent shows white, as on a page.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, image);
        image = flat;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", 70))
        return std::nullopt;
    return jpeg;
}

std::optional<QByteArray> InProcessDocumentReader::imageJPEG(const ReaderInput& input, const QString& formatHint,
                                                             double maxDimension, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    const std::optional<QByteArray> bytes = input.readAll();
    if (!bytes)
        return std::nullopt;
    return downscaledJPEG(*bytes, maxDimension, formatHint.toLatin1());
}

QList<BarcodeHit> InProcessDocumentReader::imageBarcodes(const ReaderInput& input, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    return OCRService::detectBarcodes(contentOf(input));
}

QJsonObject InProcessDocumentReader::imageMetadata(const ReaderInput& input, const CancellationToken& cancel)
{
    cancel.throwIfCancelled();
    return QJsonObject::fromVariantMap(ImageMetadataReader::read(contentOf(input)));
}

std::optional<QString> InProcessDocumentReader::fieldImageText(const ReaderInput& input, const QStringList& languages,
                                                               const CancellationToken& cancel)
{
    const QByteArray bytes = contentOf(input);
    const QList<QList<Formularraster::Zelle>> rows = Formularraster::zeilen(bytes, languages, cancel);
    if (rows.size() >= 2)
        return Formularraster::alsText(rows, false);
    try {
        return OCRService::recognizeTextString(bytes, languages, false, cancel);
    } catch (const CancelledError&) {
        throw;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
