#include "Quillmark/FoundationModelsClient.h"

#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "platform/SystemModel.h"

FoundationModelsClient& FoundationModelsClient::shared()
{
    static FoundationModelsClient client;
    return client;
}

CoreChatResult FoundationModelsClient::chatDetailed(const std::optional<QString>& system, const QString& user,
                                                    const std::optional<QByteArray>& imageData, const CancellationToken& cancel)
{
    const std::shared_ptr<SystemModel> model = SystemModel::shared();
    const SystemModelAvailability availability = model->availability();
    if (availability != SystemModelAvailability::available)
        throw LLMError::appleIntelligenceUnavailable(availability);
    if (imageData) {
        LogManager::shared().log(
            MessageFormat::localized("The system model (on-device) is text-only – image ignored, OCR text still used."),
            LogLevel::warning);
    }
    CoreChatResult result;
    result.tokensIn = logTokenCount(system, user);
    result.text = model->respond(system, user, cancel);
    result.tokensOut = countTokens(result.text);
    result.provider = QStringLiteral("appleIntelligence");
    result.model = QStringLiteral("Apple Intelligence");
    return result;
}

std::optional<int> FoundationModelsClient::countTokens(const QString& text)
{
    return SystemModel::shared()->tokenCount(text);
}

std::optional<int> FoundationModelsClient::logTokenCount(const std::optional<QString>& system, const QString& user)
{
    const QString prompt = system ? *system + QLatin1Char('\n') + user : user;
    const std::optional<int> count = countTokens(prompt);
    if (count)
        LogManager::shared().log(MessageFormat::localizedFormat("System model (on-device) prompt: %d tokens.", *count),
                                 LogLevel::info);
    return count;
}
