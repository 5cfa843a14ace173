#include "pipeline/ProcessingError.h"

#include "foundation/MessageFormat.h"

ProcessingError::ProcessingError(Kind kind, QString detail) : m_kind(kind), m_detail(std::move(detail))
{
    m_what = description().toUtf8();
}

QString ProcessingError::description() const
{
    switch (m_kind) {
    case Kind::pdfLoadFailed:
        return MessageFormat::localized("The PDF could not be opened.");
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

QString ProcessingError::describe(const std::exception& error)
{
    // Every error type of the system carries its description as what().
    return QString::fromUtf8(error.what());
}
