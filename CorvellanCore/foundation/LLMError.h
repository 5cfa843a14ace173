#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

// Whether the system's on-device language model can be used, and why not. On Linux there is
// no such model: its client always reports deviceNotEligible.
enum class SystemModelAvailability { available, deviceNotEligible, appleIntelligenceNotEnabled, modelNotReady, otherReason };

// The errors of model calls. Each has a user-facing message from the string table (the English
// text is the key), formatted with its payload.
class LLMError : public std::exception {
public:
    enum class Kind {
        httpError,
        invalidJSON,
        appleIntelligenceUnavailable,
        modelCannotSeeImages,
        badExtraParameters,
        invalidURL,
        missingAPIKey,
        unauthorized,
        emptyResponse,
    };

    static LLMError httpError(int statusCode, const QString& responseText);
    static LLMError invalidJSON(const QString& answer);
    static LLMError appleIntelligenceUnavailable(SystemModelAvailability availability);
    static LLMError modelCannotSeeImages(const QString& modelName);
    static LLMError badExtraParameters(const QString& problem);
    static LLMError invalidURL();
    // The message names the provider whose key is missing; without one it names OpenRouter.
    static LLMError missingAPIKey(const std::optional<QString>& providerName = std::nullopt);
    static LLMError unauthorized();
    static LLMError emptyResponse();

    Kind kind() const { return m_kind; }
    int statusCode() const { return m_statusCode; }
    // The carried text: the response text, the answer, the model's name, the problem, or the
    // provider's name.
    const QString& text() const { return m_text; }
    SystemModelAvailability availability() const { return m_availability; }

    // The user-facing message, in the current interface language.
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.constData(); }

    bool operator==(const LLMError& other) const
    {
        return m_kind == other.m_kind && m_statusCode == other.m_statusCode && m_text == other.m_text
            && m_availability == other.m_availability;
    }

private:
    LLMError(Kind kind, QString text = QString(), int statusCode = 0,
             SystemModelAvailability availability = SystemModelAvailability::available);
    Kind m_kind;
    QString m_text;
    int m_statusCode;
    SystemModelAvailability m_availability;
    QByteArray m_what;
};
