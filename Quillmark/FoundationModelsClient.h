#pragma once

#include "foundation/CancellationToken.h"
#include "foundation/CoreChatResult.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Answers chat requests with the system's on-device model (SystemModel): text in, text out, one
// piece, a fresh session per request, token counts where the platform can count. Stateless;
// blocking; any thread.
class FoundationModelsClient {
public:
    static FoundationModelsClient& shared();

    // Throws LLMError::appleIntelligenceUnavailable when the model cannot be used (always on
    // Linux); the model's own errors pass through unchanged. An image is dropped with a warning.
    CoreChatResult chatDetailed(const std::optional<QString>& system, const QString& user,
                                const std::optional<QByteArray>& imageData,
                                const CancellationToken& cancel = CancellationToken::none());
    std::optional<int> countTokens(const QString& text);
    // Counts system and user text joined by a line break and logs the figure.
    std::optional<int> logTokenCount(const std::optional<QString>& system, const QString& user);
};
