/*
 * Gives each kind of OCR failure its localized message and stores that text as UTF-8 when the
 * error is created.
 */
#include "extraction/OCRError.h"

#include "foundation/MessageFormat.h"

OCRError::OCRError(Kind kind)
    : m_kind(kind)
{
    // Needs m_kind to be set, since errorDescription() switches on it.
    m_what = errorDescription().toUtf8();
}

QString OCRError::errorDescription() const
{
    switch (m_kind) {
    case Kind::imageLoadFailed: return MessageFormat::localized("The image could not be loaded.");
    case Kind::pdfContextFailed: return MessageFormat::localized("The PDF context could not be created.");
    case Kind::integrityCheckFailed:
        return MessageFormat::localized("Integrity check failed: the OCR-generated PDF differs from the original in page "
                                        "count or size. The original file is left unchanged.");
    }
    return QString();
}
