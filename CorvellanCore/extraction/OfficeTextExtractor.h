#pragma once

#include "extraction/OfficePackage.h"

#include <QByteArray>
#include <QString>

#include <exception>

// A failure of the office reader other than "no readable text" (which is KBStoreError's
// noReadableText): an iWork document without a preview, or a file-system error while the
// preview copy is written.
class OfficeExtractionError : public std::exception {
public:
    enum class Kind { noPreview, fileSystem };

    static OfficeExtractionError noPreview();
    static OfficeExtractionError fileSystem(const QString& message);

    Kind kind() const { return m_kind; }
    // The user-facing description (looked up in the string table for noPreview).
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    OfficeExtractionError(Kind kind, QString message);
    Kind m_kind;
    QString m_message;
    QByteArray m_what;
};

// Plain text from the zipped XML packages of office documents (docx, xlsx, pptx and the
// OpenDocument formats), and the preview PDF embedded in iWork documents. Only the main text
// parts are read: no styles, numbering, headers, footers, notes or comments. Packages are read in
// memory (see OfficePackage); nothing is unpacked and no external program runs.
//
// Every operation is synchronous and stateless: callable from any thread at once.
namespace OfficeTextExtractor {

// The plain text of the office file at `filePath`, the format chosen by its extension (lower-
// cased): "xlsx" spreadsheet, "pptx" presentation, "docx" word processing, anything else an
// OpenDocument package ("content.xml"). Never empty: a file that cannot be read, is not a zip
// archive (password-protected office files are not), exceeds the decompression caps or holds no
// text throws KBStoreError::noReadableText. The file is never changed.
QString extractText(const QString& filePath);

// The same for a package already in memory, with `extension` choosing the format.
QString extractText(const QByteArray& package, const QString& extension,
                    OfficePackage::Limits limits = OfficePackage::Limits());

// The location of a new temporary copy ("iwork-<UUID>.pdf" in the temporary folder) of the
// preview PDF inside an iWork document, which may be a package folder or a single zipped file.
// The caller deletes the copy. Throws OfficeExtractionError::noPreview when there is none,
// KBStoreError::noReadableText when a zipped document cannot be read, and
// OfficeExtractionError::fileSystem when the copy cannot be written.
QString embeddedPreviewPDF(const QString& path);

// The bytes of the preview PDF inside a zipped iWork document held in memory. Throws
// OfficeExtractionError::noPreview when there is none and KBStoreError::noReadableText when the
// bytes are no readable archive.
QByteArray embeddedPreviewPDFData(const QByteArray& zipped);

// Where an iWork document keeps its preview PDF, in the order they are tried (paths inside the
// package folder or the archive).
const QStringList& previewCandidates();

} // namespace OfficeTextExtractor
