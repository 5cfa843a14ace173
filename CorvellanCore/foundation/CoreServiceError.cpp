/*
 * Builds the error text once at construction, after kind and payload are set, so that what() can
 * return a pointer that lives as long as the object.
 */
#include "foundation/CoreServiceError.h"

CoreServiceError::CoreServiceError(Kind kind, QString payload)
    : m_kind(kind), m_payload(std::move(payload))
{
    m_what = description().toUtf8();
}

QString CoreServiceError::description() const
{
    switch (m_kind) {
    case Kind::notConfigured: return m_payload + QStringLiteral(" is not configured in the core.");
    case Kind::invalidJSON: return QStringLiteral("The model's answer was not valid JSON.");
    }
    return QString();
}
