/*
 * Turns a store failure's kind and carried text into one user-facing sentence, which the
 * constructor also keeps as UTF-8 bytes.
 */
#include "foundation/KBStoreError.h"

#include "foundation/MessageFormat.h"

KBStoreError::KBStoreError(Kind kind, QString text)
    : m_kind(kind), m_text(std::move(text))
{
    // Must follow the member initializers, because errorDescription() reads both m_kind and
    // m_text.
    m_what = errorDescription().toUtf8();
}

QString KBStoreError::errorDescription() const
{
    switch (m_kind) {
    case Kind::openFailed: return QStringLiteral("Could not open document store: ") + m_text;
    case Kind::sqlError: return QStringLiteral("Document store error: ") + m_text;
    case Kind::rowNotFound: return QStringLiteral("Nothing was saved: ") + m_text + QStringLiteral(" no longer exists in the document store.");
    case Kind::noReadableText: return MessageFormat::localized("No readable text found in the document.");
    }
    return QString();
}
