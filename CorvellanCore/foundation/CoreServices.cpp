/*
 * Forwards calls to the hooks the host has installed and decides what happens when one is absent.
 * Chat and embedding calls throw notConfigured, while token counts, image text and both kinds of
 * settings fall back to a local answer. Each wrapper fetches a slot once, then tests and calls
 * that same handler, so a slot emptied in between cannot leave it with nothing to call. Apart from
 * the slots, the only changeable state is the fallback prompt source.
 */
#include "foundation/CoreServices.h"

#include "foundation/CoreServiceError.h"
#include "foundation/Text.h"

#include <algorithm>
#include <atomic>

namespace CoreServices {
namespace {

const QString llm = QStringLiteral("LLM");
const QString embeddings = QStringLiteral("Embeddings");

// The local static is ready at first use, so a source can be registered even during the static
// initialisation of another translation unit.
std::atomic<NamingPromptSource>& namingPromptSource()
{
    static std::atomic<NamingPromptSource> source { nullptr };
    return source;
}

} // namespace

// The slots are emptied one after another, not in a single step, so a call running meanwhile may
// find some set and others empty. A new slot has to be added here by hand.
void resetAll()
{
    chatHandler.reset();
    multiImageChatHandler.reset();
    modelSupportsImages.reset();
    modelDisplayName.reset();
    detailedChatHandler.reset();
    tokenCounter.reset();
    imageTextHandler.reset();
    contextWindow.reset();
    embedHandler.reset();
    embeddingModelId.reset();
    settings.reset();
    processingSettingsProvider.reset();
    batchCompleted.reset();
    imageRefusalReason.reset();
}

QString chat(const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& imageData,
             const QString& imageMimeType, const TokenCallback& onToken, const CancellationToken& cancel)
{
    const auto handler = chatHandler.get();
    if (!handler)
        throw CoreServiceError::notConfigured(llm);
    return (*handler)(system, user, imageData, imageMimeType, onToken, cancel);
}

QString chat(const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& imageData,
             const QString& imageMimeType, const QList<QByteArray>& weitereBilder, const CancellationToken& cancel)
{
    if (!weitereBilder.isEmpty()) {
        if (const auto multi = multiImageChatHandler.get())
            return (*multi)(system, user, imageData, imageMimeType, weitereBilder, cancel);
    }
    const auto handler = chatHandler.get();
    if (!handler)
        throw CoreServiceError::notConfigured(llm);
    return (*handler)(system, user, imageData, imageMimeType, TokenCallback(), cancel);
}

CoreChatResult chatDetailed(const std::optional<QString>& system, const QString& user,
                            const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                            const TokenCallback& onToken, const CancellationToken& cancel)
{
    // chatHandler stands in only for an empty slot: an exception from the detailed hook goes to
    // the caller without a second attempt.
    if (const auto detailed = detailedChatHandler.get())
        return (*detailed)(system, user, imageData, imageMimeType, onToken, cancel);
    const auto handler = chatHandler.get();
    if (!handler)
        throw CoreServiceError::notConfigured(llm);
    CoreChatResult result;
    result.text = (*handler)(system, user, imageData, imageMimeType, onToken, cancel);
    return result;
}

std::optional<QString> imageText(const QByteArray& imageData, const CancellationToken& cancel)
{
    if (const auto handler = imageTextHandler.get())
        return (*handler)(imageData, cancel);
    return std::nullopt;
}

int estimatedTokens(const QString& text)
{
    // Integer division rounds down: 10 characters give 2, while 3 give 0, which the lower bound
    // lifts to 1, as it does for an empty text.
    return int(std::max<qsizetype>(1, Unicode::graphemeCount(text) / 4));
}

TokenCount countTokens(const QString& text, const CancellationToken& cancel)
{
    // A counter that is set but returns nothing also leads to the estimate. A count of 0 is passed
    // on as exact, because only the presence of a value is tested.
    if (const auto counter = tokenCounter.get()) {
        if (const std::optional<int> count = (*counter)(text, cancel))
            return { *count, false };
    }
    return { estimatedTokens(text), true };
}

QList<Embedding> embed(const QStringList& texts, KBEmbeddingKind kind, const std::optional<QString>& instruction,
                       const CancellationToken& cancel)
{
    const auto handler = embedHandler.get();
    if (!handler)
        throw CoreServiceError::notConfigured(embeddings);
    return (*handler)(texts, kind, instruction, cancel);
}

QString currentEmbeddingModelId()
{
    const auto provider = embeddingModelId.get();
    if (!provider)
        throw CoreServiceError::notConfigured(embeddings);
    return (*provider)();
}

CoreAnswerSettings currentSettings()
{
    if (const auto provider = settings.get())
        return (*provider)();
    return CoreAnswerSettings { CoreLLMProvider::appleIntelligence, false, false };
}

CoreProcessingSettings processingSettings()
{
    if (const auto provider = processingSettingsProvider.get())
        return (*provider)();
    // Loaded once, so the pointer tested is the pointer called even if another thread registers a
    // different source in between.
    const NamingPromptSource source = namingPromptSource().load();
    return CoreProcessingSettings { SidecarFormat::none, source ? source() : QString(), false, false, true };
}

void setDefaultNamingPromptSource(NamingPromptSource source)
{
    namingPromptSource().store(source);
}

} // namespace CoreServices
