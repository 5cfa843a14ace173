#include "pipeline/ProcessingError.h"

#include "foundation/CancellationToken.h"
#include "foundation/CoreServiceError.h"
#include "foundation/LLMError.h"
#include "foundation/MessageFormat.h"
#include "platform/HttpClient.h"

ProcessingError::ProcessingError(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail))
{
    m_what = description().toUtf8();
}

QString ProcessingError::description() const
{
    switch (m_kind) {
    case Kind::pdfLoadFailed:
        return MessageFormat::localized("The PDF could not be opened.");
    case Kind::pdfEmpty:
        return MessageFormat::localized("The PDF file is empty.");
    case Kind::pdfDamaged:
        return MessageFormat::localized("The PDF is damaged and could not be opened.");
    case Kind::pdfPasswordProtected:
        return MessageFormat::localized("The PDF is password-protected and could not be opened.");
    case Kind::unusableAnswer:
        return MessageFormat::localized("The model's answer gave no date, type or details – the file keeps its name.");
    case Kind::answerWithoutFilename:
        return MessageFormat::localized("The model's answer has no \"filename\".");
    case Kind::noTextFound:
        return MessageFormat::localized("No text could be extracted.");
    case Kind::notRegularFile:
        return MessageFormat::localized("This is not a regular file.");
    case Kind::fileChanged:
        return MessageFormat::localized("The file was changed while it was being read – the newer file is kept.");
    case Kind::fileSystem:
        return m_detail;
    }
    return {};
}

ProcessingError ProcessingError::ofPdf(PdfDocument::OpenError error)
{
    switch (error) {
    case PdfDocument::OpenError::empty:
        return ProcessingError(Kind::pdfEmpty);
    case PdfDocument::OpenError::damaged:
        return ProcessingError(Kind::pdfDamaged);
    case PdfDocument::OpenError::passwordProtected:
        return ProcessingError(Kind::pdfPasswordProtected);
    case PdfDocument::OpenError::unreadable:
        break;
    }
    return ProcessingError(Kind::pdfLoadFailed);
}

QString ProcessingError::describe(const std::exception& error)
{
    // Cancelled work says only "cancelled", in English: the user stopped it.
    if (dynamic_cast<const CancelledError*>(&error))
        return MessageFormat::localized("Processing stopped by user.");
    // The core's own words for an answer without JSON are English where they are made; the
    // pipeline's line gives them in the interface language.
    if (const auto* core = dynamic_cast<const CoreServiceError*>(&error); core && core->kind() == CoreServiceError::Kind::invalidJSON)
        return MessageFormat::localized("The model's answer was not valid JSON.");
    // Every other error type of the system carries its description as what().
    return QString::fromUtf8(error.what());
}

bool ProcessingError::isPassing(const std::exception& error)
{
    if (const auto* transport = dynamic_cast<const HttpError*>(&error)) {
        switch (transport->kind()) {
        case HttpError::Kind::cannotConnect:
        case HttpError::Kind::timedOut:
        case HttpError::Kind::networkError:
            return true;
        default:
            return false;
        }
    }
    if (const auto* model = dynamic_cast<const LLMError*>(&error)) {
        if (model->kind() != LLMError::Kind::httpError)
            return false;
        const int status = model->statusCode();
        return status == 408 || status == 429 || (status >= 500 && status <= 599);
    }
    return false;
}
