#include "Quillmark/CoreBridge.h"

#include "Quillmark/AppSettings.h"
#include "Quillmark/ContextLengthService.h"
#include "Quillmark/DebugLog.h"
#include "Quillmark/FoundationModelsClient.h"
#include "Quillmark/LLMClient.h"
#include "Quillmark/LocalModelRoute.h"
#include "Quillmark/MLXClient.h"
#include "extraction/Lesesprachen.h"
#include "foundation/CoreLog.h"
#include "foundation/CoreServices.h"
#include "foundation/Drosselschutz.h"
#include "foundation/LLMError.h"
#include "foundation/LogManager.h"
#include "foundation/MessageFormat.h"
#include "pipeline/FileProcessor.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <mutex>

namespace {

std::mutex noticeMutex;
CoreBridge::BatchNotice& batchNotice()
{
    static CoreBridge::BatchNotice notice;
    return notice;
}

enum class Route { plain, detailed, multiImage };

// The steps every chat hook shares: snapshot, guard, description, refusal, route, answer.
CoreChatResult answer(Route route, const std::optional<QString>& system, const QString& user,
                      const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                      const QList<QByteArray>& weitereBilder, const CoreServices::TokenCallback& onToken,
                      const CancellationToken& cancel)
{
    return Drosselschutz::waehrend(QStringLiteral("language model"), [&] {
        const AppSettings settings = AppSettings::current();
        DebugLog::write(QStringLiteral("REQUEST"),
                        DebugLog::requestDescription(settings, system, user, imageData, imageMimeType));

        // Any image, also a further one, needs a model that sees images: none is sent elsewhere
        // or dropped while the answer counts as a success.
        const bool hasImage = imageData.has_value() || !weitereBilder.isEmpty();
        if (hasImage && !settings.modelSupportsImages()) {
            const LLMError refusal = LLMError::modelCannotSeeImages(settings.displayModelName());
            LogManager::shared().log(refusal.errorDescription(), LogLevel::error);
            DebugLog::write(QStringLiteral("ERROR"), DebugLog::errorDescription(refusal));
            throw refusal;
        }

        const CoreServices::TokenCallback tokens = route == Route::multiImage ? CoreServices::TokenCallback() : onToken;
        CoreChatResult result;
        try {
            switch (settings.provider) {
            case LLMProvider::appleIntelligence:
                result = FoundationModelsClient::shared().chatDetailed(system, user, imageData, cancel);
                break;
            case LLMProvider::localMLX:
                result = LocalModelRoute::client()->chatDetailed(system, user, imageData, imageMimeType, weitereBilder, tokens, cancel);
                break;
            default:
                result = LLMClient::shared().chatViaHTTPDetailed(settings, system, user, imageData, imageMimeType, weitereBilder,
                                                                 tokens, cancel);
                break;
            }
        } catch (const std::exception& error) {
            DebugLog::write(QStringLiteral("ERROR"), DebugLog::errorDescription(error));
            throw;
        }
        DebugLog::write(QStringLiteral("RESPONSE"), result.text);
        if (route != Route::detailed) {
            if (LLMClient::TokenZaehler* zaehler = LLMClient::tokenZaehler())
                zaehler->zaehle(result);
        }
        return result;
    });
}

// Runs the work on the application's thread when there is an application; at once otherwise.
void onApplicationThread(std::function<void()> work)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
    else
        work();
}

} // namespace

namespace CoreBridge {

void setBatchNotice(BatchNotice notice)
{
    std::lock_guard lock(noticeMutex);
    batchNotice() = std::move(notice);
}

void installLogSink()
{
    // The debug log queues and writes on its own thread, so the sink hands over at once.
    CoreLog::setSink([](const QString& category, const QString& message) { DebugLog::write(category, message); });
}

void install()
{
    LocalModelRoute::install(MLXClient::shared());
    installLogSink();

    CoreServices::chatHandler.set([](const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& image,
                                     const QString& mime, const CoreServices::TokenCallback& onToken, const CancellationToken& cancel) {
        return answer(Route::plain, system, user, image, mime, {}, onToken, cancel).text;
    });
    CoreServices::detailedChatHandler.set([](const std::optional<QString>& system, const QString& user,
                                             const std::optional<QByteArray>& image, const QString& mime,
                                             const CoreServices::TokenCallback& onToken, const CancellationToken& cancel) {
        return answer(Route::detailed, system, user, image, mime, {}, onToken, cancel);
    });
    CoreServices::multiImageChatHandler.set([](const std::optional<QString>& system, const QString& user,
                                               const std::optional<QByteArray>& image, const QString& mime,
                                               const QList<QByteArray>& weitereBilder, const CancellationToken& cancel) {
        return answer(Route::multiImage, system, user, image, mime, weitereBilder, CoreServices::TokenCallback(), cancel).text;
    });
    CoreServices::modelSupportsImages.set([] { return AppSettings::current().modelSupportsImages(); });
    CoreServices::modelDisplayName.set([] { return AppSettings::current().displayModelName(); });
    CoreServices::tokenCounter.set([](const QString& text, const CancellationToken& cancel) {
        return LLMClient::shared().countTokens(text, cancel);
    });
    CoreServices::imageTextHandler.set([](const QByteArray& image, const CancellationToken& cancel) -> std::optional<QString> {
        // Read by the pipeline's reader: in the application, the confined reader process.
        return FileProcessor::shared().reader()->fieldImageText(ReaderInput::data(image), Lesesprachen::vorgabe(), cancel);
    });
    CoreServices::contextWindow.set([](const CancellationToken& cancel) -> std::optional<CoreServices::ContextWindow> {
        const ContextLengthService::Window window = ContextLengthService::window(AppSettings::current(), cancel);
        return CoreServices::ContextWindow { window.tokens, window.source };
    });
    CoreServices::processingSettingsProvider.set([] {
        const AppSettings settings = AppSettings::current();
        CoreProcessingSettings processing;
        processing.sidecarFormat = settings.sidecarFormat;
        processing.pdfPromptTemplate = settings.pdfPromptTemplate;
        processing.mayAttachImage = settings.sendImageToLLM && settings.modelSupportsImages();
        processing.canRefineOCR = settings.refineOCRWithModel && settings.modelSupportsImages();
        processing.allowsFileChanges = true;
        return processing;
    });
    CoreServices::batchCompleted.set([](int processed, int failed) {
        onApplicationThread([processed, failed] {
            BatchNotice notice;
            {
                std::lock_guard lock(noticeMutex);
                notice = batchNotice();
            }
            if (notice)
                notice(processed, failed);
        });
    });
    CoreServices::imageRefusalReason.set([](const std::exception& error) -> std::optional<QString> {
        const std::optional<QString> message = LocalModelRoute::client()->imageRefusalMessage(error);
        if (!message)
            return std::nullopt;
        if (message->isEmpty())
            return MessageFormat::localized("The model did not take the image.");
        return message;
    });
    CoreServices::settings.set([] {
        const AppSettings settings = AppSettings::current();
        CoreAnswerSettings answer;
        answer.provider = toCoreProvider(settings.provider);
        answer.localModelIsVision = settings.mlxModelIsVision;
        answer.sendImagesToRemoteModel = settings.sendImageToLLM;
        return answer;
    });
}

} // namespace CoreBridge
