#pragma once

#include "foundation/CancellationToken.h"
#include "foundation/CoreAnswerSettings.h"
#include "foundation/CoreChatResult.h"
#include "foundation/CoreProcessingSettings.h"
#include "foundation/HookSlot.h"
#include "foundation/KBEmbeddingKind.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

// The table of replaceable hooks through which the core reaches the language model and the host
// application. The core never calls the host directly: the host's bridge fills the slots once at
// start-up; the core calls them through the wrappers below (which add the fallbacks) or reads a
// slot itself where no wrapper exists:
//
//     CoreServices::chatHandler.set([](const auto& system, const auto& user, const auto& image,
//                                      const auto& mime, const auto& onToken, const auto& cancel) {
//         return client.chat(system, user, image, mime, onToken, cancel);
//     });
//     if (const auto supports = CoreServices::modelSupportsImages.get()) canSee = (*supports)();
//
// Every slot may be replaced or emptied at any time from any thread; a call in flight keeps the
// closure it started with. Hooks may be called from any thread at once and must be safe for
// that. The wrappers block: call them from worker threads, never from the GUI thread. Errors a
// hook throws reach the caller unchanged. tests/support/ScriptedModel fills these slots for
// tests. Pass nullptr for "no token callback" where a cancellation token follows ({} would be
// ambiguous between the two chat overloads).
namespace CoreServices {

using TokenCallback = std::function<void(const QString& fragment)>;
using Embedding = QList<float>;

struct ContextWindow {
    int tokens = 0;
    QString source;   // where the figure came from
    bool operator==(const ContextWindow&) const = default;
};

struct TokenCount {
    int count = 0;
    bool estimated = false;   // true when no counter answered and the figure is an estimate
    bool operator==(const TokenCount&) const = default;
};

using ChatHandler = std::function<QString(const std::optional<QString>& system, const QString& user,
                                          const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                          const TokenCallback& onToken, const CancellationToken& cancel)>;
using MultiImageChatHandler = std::function<QString(const std::optional<QString>& system, const QString& user,
                                                    const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                                    const QList<QByteArray>& weitereBilder, const CancellationToken& cancel)>;
using DetailedChatHandler = std::function<CoreChatResult(const std::optional<QString>& system, const QString& user,
                                                         const std::optional<QByteArray>& imageData, const QString& imageMimeType,
                                                         const TokenCallback& onToken, const CancellationToken& cancel)>;
using ModelSupportsImages = std::function<bool()>;
using ModelDisplayName = std::function<QString()>;
// The exact token count, or nothing when the model cannot count.
using TokenCounter = std::function<std::optional<int>(const QString& text, const CancellationToken& cancel)>;
using ImageTextHandler = std::function<std::optional<QString>(const QByteArray& imageData, const CancellationToken& cancel)>;
using ContextWindowProvider = std::function<std::optional<ContextWindow>(const CancellationToken& cancel)>;
// One vector per text, in the order of the texts.
using EmbedHandler = std::function<QList<Embedding>(const QStringList& texts, KBEmbeddingKind kind,
                                                    const std::optional<QString>& instruction, const CancellationToken& cancel)>;
using EmbeddingModelId = std::function<QString()>;
using SettingsProvider = std::function<CoreAnswerSettings()>;
using ProcessingSettingsProvider = std::function<CoreProcessingSettings()>;
using BatchCompleted = std::function<void(int succeeded, int failed)>;
// A user-facing text when the error of a model call means the model refused the image.
using ImageRefusalReason = std::function<std::optional<QString>(const std::exception& error)>;

// The fourteen slots, all empty when the process starts.
inline HookSlot<ChatHandler> chatHandler;
inline HookSlot<MultiImageChatHandler> multiImageChatHandler;
inline HookSlot<ModelSupportsImages> modelSupportsImages;
inline HookSlot<ModelDisplayName> modelDisplayName;
inline HookSlot<DetailedChatHandler> detailedChatHandler;
inline HookSlot<TokenCounter> tokenCounter;
inline HookSlot<ImageTextHandler> imageTextHandler;
inline HookSlot<ContextWindowProvider> contextWindow;
inline HookSlot<EmbedHandler> embedHandler;
inline HookSlot<EmbeddingModelId> embeddingModelId;
inline HookSlot<SettingsProvider> settings;
inline HookSlot<ProcessingSettingsProvider> processingSettingsProvider;
inline HookSlot<BatchCompleted> batchCompleted;
inline HookSlot<ImageRefusalReason> imageRefusalReason;

// Empties every slot.
void resetAll();

// The answer of chatHandler. Throws CoreServiceError::notConfigured("LLM") when it is empty.
QString chat(const std::optional<QString>& system, const QString& user,
             const std::optional<QByteArray>& imageData = std::nullopt,
             const QString& imageMimeType = QStringLiteral("image/jpeg"), const TokenCallback& onToken = TokenCallback(),
             const CancellationToken& cancel = CancellationToken::none());

// With several images: multiImageChatHandler when it is set and weitereBilder is not empty;
// otherwise chatHandler with the first image only (and no token callback).
QString chat(const std::optional<QString>& system, const QString& user, const std::optional<QByteArray>& imageData,
             const QString& imageMimeType, const QList<QByteArray>& weitereBilder,
             const CancellationToken& cancel = CancellationToken::none());

// detailedChatHandler's result; without it chatHandler's answer as a result with only the text.
CoreChatResult chatDetailed(const std::optional<QString>& system, const QString& user,
                            const std::optional<QByteArray>& imageData = std::nullopt,
                            const QString& imageMimeType = QStringLiteral("image/jpeg"),
                            const TokenCallback& onToken = TokenCallback(),
                            const CancellationToken& cancel = CancellationToken::none());

// Text recognised in an image; nothing without a hook.
std::optional<QString> imageText(const QByteArray& imageData, const CancellationToken& cancel = CancellationToken::none());

// The counter's figure, else an estimate: a quarter of the text's length in user-perceived
// characters, at least 1.
TokenCount countTokens(const QString& text, const CancellationToken& cancel = CancellationToken::none());
int estimatedTokens(const QString& text);

// Throws CoreServiceError::notConfigured("Embeddings") when embedHandler is empty.
QList<Embedding> embed(const QStringList& texts, KBEmbeddingKind kind,
                       const std::optional<QString>& instruction = std::nullopt,
                       const CancellationToken& cancel = CancellationToken::none());
// Throws CoreServiceError::notConfigured("Embeddings") when embeddingModelId is empty.
QString currentEmbeddingModelId();

// The host's answer settings, else the system's on-device model without images.
CoreAnswerSettings currentSettings();
// The host's processing settings, else: no sidecar, the naming prompt of the current content
// language (looked up on every call), no image, no refinement, file changes allowed.
CoreProcessingSettings processingSettings();

// Where processingSettings() takes its fallback naming prompt from. The content library, which
// holds the prompts of every language and stands above this folder, registers its lookup here
// when it is part of the program; without it the fallback prompt is empty. Not a host hook:
// resetAll() leaves it alone.
using NamingPromptSource = QString (*)();
void setDefaultNamingPromptSource(NamingPromptSource source);

} // namespace CoreServices
