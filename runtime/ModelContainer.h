#pragma once

#include "foundation/CancellationToken.h"
#include "runtime/GenerateParameters.h"
#include "runtime/LanguageModel.h"
#include "runtime/ModelConfig.h"
#include "runtime/MultimodalInput.h"
#include "runtime/Tokenizer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace qrt {

class LogitProcessor;
class TokenIterator;

// Which model to load: a model-hub repository at a revision, or a folder on disk.
struct ModelConfiguration {
    QString id;                       // "owner/name" (hub)
    QString revision = QStringLiteral("main");
    QString directory;                // a local folder instead of the hub
    QStringList extraEOSTokens;       // texts whose tokens also end an answer
    QString defaultPrompt;

    static ModelConfiguration hub(const QString& id, const QString& revision = QStringLiteral("main"));
    static ModelConfiguration folder(const QString& path);
    bool isFolder() const { return !directory.isEmpty(); }
    // The repository identifier, or for a folder "<parent folder>/<folder>".
    QString name() const;
};

// Progress of a model download: bytes on disk of the files requested and their total (0 while
// unknown), and the files done.
struct DownloadProgress {
    int64_t completedBytes = 0;
    int64_t totalBytes = 0;
    int completedFiles = 0;
    int totalFiles = 0;
    double fraction() const { return totalBytes > 0 ? double(completedBytes) / double(totalBytes) : 0.0; }
};
using ProgressHandler = std::function<void(const DownloadProgress&)>;

// Brings a repository's files (those matching the patterns) to disk and names the folder that
// holds them. The model-hub client is one; tests may use others.
class ModelDownloader {
public:
    virtual ~ModelDownloader() = default;
    virtual QString download(const QString& repositoryId, const QString& revision, const QStringList& patterns,
                             const ProgressHandler& progress, const CancellationToken& cancel) = 0;
};

// One message of a prompt as the chat template reads it.
struct PromptMessage {
    QString role;     // "system", "user", "assistant"
    QString content;
};

// A loaded model with its tokenizer, input processor and configuration. The model serves one
// caller at a time: perform() runs a function with exclusive access (other callers wait).
class ModelContainer {
public:
    // Without a processor, text models get a TextInputProcessor.
    ModelContainer(std::unique_ptr<LanguageModel> model, std::shared_ptr<Tokenizer> tokenizer, ModelConfiguration configuration,
                   std::vector<int32_t> eosTokenIds, QString folder, std::shared_ptr<InputProcessor> processor = nullptr);

    template <typename Fn>
    auto perform(Fn&& fn)
    {
        std::lock_guard lock(m_mutex);
        return fn(*this);
    }

    LanguageModel& model() { return *m_model; }
    const Tokenizer& tokenizer() const { return *m_tokenizer; }
    std::shared_ptr<const Tokenizer> sharedTokenizer() const { return m_tokenizer; }
    const ModelConfiguration& configuration() const { return m_configuration; }
    const InputProcessor& processor() const { return *m_processor; }
    QString folder() const { return m_folder; }
    // "<architecture> / <tokenizer kind>", for log lines.
    QString typeDescription() const;

    // The end-of-sequence ids of config.json and generation_config.json.
    const std::vector<int32_t>& eosTokenIds() const { return m_eos; }
    // Every token that ends an answer: the ids above, the tokenizer's end token, the tokens of
    // the configuration's extra end texts, and the unknown token.
    std::set<int32_t> stopTokenIds() const;

    // The chat template applied to messages (throws RuntimeError when the tokenizer has none).
    QString applyChatTemplate(const std::vector<PromptMessage>& messages, bool addGenerationPrompt = true) const;
    // The tokens of a chat prompt, without the special tokens a plain encoding adds.
    std::vector<int32_t> encodeChat(const std::vector<PromptMessage>& messages) const;
    // Tokens of a plain text with the special tokens a plain encoding adds.
    int countTokens(const QString& text) const { return int(m_tokenizer->encode(text, true).size()); }

private:
    std::mutex m_mutex;
    std::unique_ptr<LanguageModel> m_model;
    std::shared_ptr<Tokenizer> m_tokenizer;
    std::shared_ptr<InputProcessor> m_processor;
    ModelConfiguration m_configuration;
    std::vector<int32_t> m_eos;
    QString m_folder;
};

// The files a text model needs from its repository.
QStringList languageModelFilePatterns();

// Loads a text model: from the configuration's folder, or through the downloader for a hub
// repository (a HubClient with the application's hub settings when none is given). Throws
// RuntimeError (missing file, damaged header, unknown architecture) or CancelledError.
std::shared_ptr<ModelContainer> loadLanguageModel(const ModelConfiguration& configuration, ModelDownloader* downloader,
                                                  const ProgressHandler& progress = {}, const CancellationToken& cancel = CancellationToken::none());

// Loads a model that reads images (the architectures of visionLanguageModelTypes()), with its
// image processor: fails with RuntimeError for a text-only architecture, a model without its
// processor files, or what loadLanguageModel() fails for.
std::shared_ptr<ModelContainer> loadVisionLanguageModel(const ModelConfiguration& configuration, ModelDownloader* downloader,
                                                        const ProgressHandler& progress = {},
                                                        const CancellationToken& cancel = CancellationToken::none());
QStringList visionLanguageModelTypes();

enum class StopReason { EndToken, TokenLimit, Cancelled, Stopped };

struct GenerationOutput {
    std::vector<int32_t> tokens;   // the answer, without the stop token
    QString text;                  // decoded with special tokens kept
    StopReason stopReason = StopReason::TokenLimit;
    int64_t promptTokens = 0;
    double promptSeconds = 0;
    double generationSeconds = 0;
};

// Turns a growing token list into text pieces: a piece is released once the text decoded so far
// no longer ends in an incomplete character.
class StreamingDetokenizer {
public:
    explicit StreamingDetokenizer(const Tokenizer& tokenizer) : m_tokenizer(tokenizer) {}
    // Appends a token; returns the newly stable text (maybe empty).
    QString append(int32_t token);
    // The text still held back.
    QString finish();

private:
    const Tokenizer& m_tokenizer;
    std::vector<int32_t> m_tokens;
    qsizetype m_emitted = 0;
};

// Generates an answer for prompt tokens: stops at a stop token (the container's unless given),
// at maxTokens, when cancelled, or when onText returns false. onText receives the answer in
// pieces as it grows; their concatenation is the answer text.
GenerationOutput generate(ModelContainer& container, const std::vector<int32_t>& prompt, const GenerateParameters& parameters,
                          const std::function<bool(const QString&)>& onText = {}, std::vector<LogitProcessor*> processors = {},
                          const CancellationToken& cancel = CancellationToken::none(), std::optional<std::set<int32_t>> stopTokens = std::nullopt);

} // namespace qrt
