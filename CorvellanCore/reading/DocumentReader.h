#pragma once

#include "extraction/BarcodeHit.h"
#include "foundation/CancellationToken.h"
#include "platform/PdfDocument.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A document handed to a reader: an open descriptor, read from its start (pread, so its offset is
// never moved and it is never closed by the reader), or bytes already in memory.
class ReaderInput {
public:
    static ReaderInput descriptor(int fd);
    static ReaderInput data(QByteArray bytes);

    // -1 for bytes.
    int fd() const { return m_fd; }
    // Nothing for a descriptor.
    const QByteArray* bytes() const { return m_fd < 0 ? &m_bytes : nullptr; }

    // The whole content; nothing when the descriptor cannot be read (the reason in *error).
    std::optional<QByteArray> readAll(int* error = nullptr) const;

private:
    ReaderInput() = default;
    int m_fd = -1;
    QByteArray m_bytes;
};

// Everything the pipeline reads out of a user's file through libraries we did not write: the PDF
// text layer and page rendering, the direct scan path, text recognition and the searchable copy,
// image decoding and metadata, barcodes, office, mail, RTF, HTML and plain text. It decides
// nothing: what a text means, whether a scan is replaced, how a file is named stays with the
// caller.
//
// Two implementations: InProcessDocumentReader calls the core's readers on the calling thread
// (for hosts that embed the core), ProcessDocumentReader hands each call to a confined reader
// process, so that a reader that crashes, hangs or runs out of memory fails that one call
// (ReaderError) instead of the host. Each operation blocks; the errors are the core readers' own
// (OCRError, TextRecognitionError, KBStoreError, OfficeExtractionError) and CancelledError.
class DocumentReader {
public:
    virtual ~DocumentReader() = default;

    // A PDF's text layer: every page's text joined by line breaks (pages without text give empty
    // lines), or why the PDF could not be opened.
    struct PdfText {
        std::optional<PdfDocument::OpenError> openError;
        int pageCount = 0;
        QString text;
        bool operator==(const PdfText&) const = default;
    };
    virtual PdfText pdfText(const ReaderInput& input, const CancellationToken& cancel) = 0;

    // The searchable copy of a scanned PDF (OCRService::makeSearchablePDF with the given
    // languages; `workers` 0 chooses as many as the machine allows).
    struct Searchable {
        QByteArray data;
        QString text;
    };
    virtual Searchable searchablePdf(const ReaderInput& input, const QStringList& languages, int workers,
                                     const CancellationToken& cancel) = 0;

    // Barcodes of every page of a PDF (none when it cannot be opened).
    virtual QList<BarcodeHit> pdfBarcodes(const ReaderInput& input, const CancellationToken& cancel) = 0;

    // The text layer of the preview PDF inside a zipped iWork document. Throws
    // OfficeExtractionError::noPreview and KBStoreError::noReadableText.
    virtual PdfText iworkPreviewText(const ReaderInput& input, const CancellationToken& cancel) = 0;

    // The text of an office package, its format chosen by `extension` (OfficeTextExtractor).
    // Throws KBStoreError::noReadableText.
    virtual QString officeText(const ReaderInput& input, const QString& extension, const CancellationToken& cancel) = 0;

    // The plain text of RTF; nothing when the bytes are no RTF.
    virtual std::optional<QString> rtfText(const ReaderInput& input, const CancellationToken& cancel) = 0;
    // The text of an HTML page in any common encoding.
    virtual QString htmlText(const ReaderInput& input, const CancellationToken& cancel) = 0;
    // A plain text file in any common encoding.
    virtual QString plainText(const ReaderInput& input, const CancellationToken& cancel) = 0;

    // The headers and the body text of an e-mail; nothing when the bytes are no message.
    struct EmailText {
        QString from;
        QString subject;
        QString date;
        QString body;
        bool operator==(const EmailText&) const = default;
    };
    virtual std::optional<EmailText> emailText(const ReaderInput& input, const CancellationToken& cancel) = 0;

    // The recognized lines of an image file's first image, joined by line breaks. `formatHint` is
    // the file's extension, which Qt's image readers consult for formats without a signature.
    // Throws OCRError::imageLoadFailed and the recognizer's errors.
    virtual QString imageText(const ReaderInput& input, const QString& formatHint, const QStringList& languages,
                              bool fast, const CancellationToken& cancel) = 0;
    // The image as a JPEG for a model (FileProcessor::downscaledJPEG); nothing when unreadable.
    virtual std::optional<QByteArray> imageJPEG(const ReaderInput& input, const QString& formatHint, double maxDimension,
                                                const CancellationToken& cancel) = 0;
    // Barcodes of an image file's first image (page 1).
    virtual QList<BarcodeHit> imageBarcodes(const ReaderInput& input, const CancellationToken& cancel) = 0;
    // The image's metadata for its sidecar (ImageMetadataReader::read).
    virtual QJsonObject imageMetadata(const ReaderInput& input, const CancellationToken& cancel) = 0;

    // The text of an image for field extraction: its table as rows when it is a form of two rows
    // or more, else its recognized lines; nothing when the image cannot be read.
    virtual std::optional<QString> fieldImageText(const ReaderInput& input, const QStringList& languages,
                                                  const CancellationToken& cancel) = 0;
};

// The core's readers, called on the calling thread.
class InProcessDocumentReader final : public DocumentReader {
public:
    // One stateless instance serves every caller.
    static InProcessDocumentReader& instance();

    PdfText pdfText(const ReaderInput& input, const CancellationToken& cancel) override;
    Searchable searchablePdf(const ReaderInput& input, const QStringList& languages, int workers,
                             const CancellationToken& cancel) override;
    QList<BarcodeHit> pdfBarcodes(const ReaderInput& input, const CancellationToken& cancel) override;
    PdfText iworkPreviewText(const ReaderInput& input, const CancellationToken& cancel) override;
    QString officeText(const ReaderInput& input, const QString& extension, const CancellationToken& cancel) override;
    std::optional<QString> rtfText(const ReaderInput& input, const CancellationToken& cancel) override;
    QString htmlText(const ReaderInput& input, const CancellationToken& cancel) override;
    QString plainText(const ReaderInput& input, const CancellationToken& cancel) override;
    std::optional<EmailText> emailText(const ReaderInput& input, const CancellationToken& cancel) override;
    QString imageText(const ReaderInput& input, const QString& formatHint, const QStringList& languages, bool fast,
                      const CancellationToken& cancel) override;
    std::optional<QByteArray> imageJPEG(const ReaderInput& input, const QString& formatHint, double maxDimension,
                                        const CancellationToken& cancel) override;
    QList<BarcodeHit> imageBarcodes(const ReaderInput& input, const CancellationToken& cancel) override;
    QJsonObject imageMetadata(const ReaderInput& input, const CancellationToken& cancel) override;
    std::optional<QString> fieldImageText(const ReaderInput& input, const QStringList& languages,
                                          const CancellationToken& cancel) override;

    // A PDF's text layer, every page joined by line breaks.
    static QString textLayer(const PdfDocument& document);
    // A JPEG (quality 70) of the first image, turned as displayed and scaled to at most
    // maxDimension pixels on the longer edge, transparency shown white; nothing when unreadable.
    static std::optional<QByteArray> downscaledJPEG(const QByteArray& imageFile, double maxDimension,
                                                    const QByteArray& formatHint = QByteArray());
};
