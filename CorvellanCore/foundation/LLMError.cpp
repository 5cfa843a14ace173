/*
 * Builds the errors of language model requests and words them for the user. Each factory fixes a
 * kind and stores its one detail, be it a server reply, a model name or a provider name, in the
 * same text field, so that field can only be read together with the kind. The constructor renders
 * the message once through errorDescription() and keeps the bytes.
 */
#include "foundation/LLMError.h"

#include "foundation/MessageFormat.h"
#include "foundation/Text.h"

LLMError::LLMError(Kind kind, QString text, int statusCode, SystemModelAvailability availability)
    : m_kind(kind), m_text(std::move(text)), m_statusCode(statusCode), m_availability(availability)
{
    // These bytes stay as they were at construction, while errorDescription() builds its text anew
    // on each call.
    m_what = errorDescription().toUtf8();
}

LLMError LLMError::httpError(int statusCode, const QString& responseText) { return LLMError(Kind::httpError, responseText, statusCode); }
LLMError LLMError::invalidJSON(const QString& answer) { return LLMError(Kind::invalidJSON, answer); }
LLMError LLMError::appleIntelligenceUnavailable(SystemModelAvailability availability)
{
    return LLMError(Kind::appleIntelligenceUnavailable, QString(), 0, availability);
}
LLMError LLMError::modelCannotSeeImages(const QString& modelName) { return LLMError(Kind::modelCannotSeeImages, modelName); }
LLMError LLMError::badExtraParameters(const QString& problem) { return LLMError(Kind::badExtraParameters, problem); }
LLMError LLMError::invalidURL() { return LLMError(Kind::invalidURL); }
LLMError LLMError::missingAPIKey(const std::optional<QString>& providerName)
{
    // No provider and an empty provider name become the same state here, and both later get the
    // OpenRouter message.
    return LLMError(Kind::missingAPIKey, providerName.value_or(QString()));
}
LLMError LLMError::unauthorized() { return LLMError(Kind::unauthorized); }
LLMError LLMError::emptyResponse() { return LLMError(Kind::emptyResponse); }

QString LLMError::errorDescription() const
{
    using MessageFormat::localized;
    using MessageFormat::localizedFormat;
    switch (m_kind) {
    case Kind::httpError:
        return localizedFormat("Server error (HTTP %1$d): %2$@", m_statusCode, m_text);
    case Kind::invalidJSON:
        // Only the message is shortened: for an answer of 5000 characters it shows the first 200,
        // while m_text keeps them all. Counting graphemes avoids cutting a combined character in
        // half.
        return localizedFormat("The LLM response could not be read as JSON: %@", Unicode::graphemePrefix(m_text, 200));
    case Kind::appleIntelligenceUnavailable:
        // The system's on-device model: named as this system names it, not as a Mac feature.
        switch (m_availability) {
        case SystemModelAvailability::deviceNotEligible:
            return localized("The system model (on-device) is not supported on this computer.");
        case SystemModelAvailability::appleIntelligenceNotEnabled:
            return localized("The system model (on-device) is not enabled. Please enable it in the system settings.");
        case SystemModelAvailability::modelNotReady:
            return localized("The system model (on-device) is still preparing. Please try again shortly.");
        // An error raised with this value still needs a text, so it shares the general one.
        case SystemModelAvailability::available:
        case SystemModelAvailability::otherReason:
            return localized("The system model (on-device) is currently unavailable.");
        }
        // Reached only when the availability holds none of the listed values; the result is then
        // the empty text below.
        break;
    case Kind::modelCannotSeeImages:
        return localizedFormat("The selected model (%@) cannot see images. The picture was not analyzed – choose a model with image support in Settings.", m_text);
    case Kind::badExtraParameters:
        return localizedFormat("The extra parameters in Settings can't be used: %@", m_text);
    case Kind::invalidURL:
        return localized("The configured server URL is invalid. Please check Settings.");
    case Kind::missingAPIKey:
        if (m_text.isEmpty())
            return localized("No OpenRouter API key set. Please check Settings.");
        return localizedFormat("No %@ API key set. Please check Settings.", m_text);
    case Kind::unauthorized:
        return localized("Invalid API key (HTTP 401).");
    case Kind::emptyResponse:
        return localized("Received an empty or unexpected response from the LLM.");
    }
    return QString();
}
