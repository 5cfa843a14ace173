/*
 * Resolves a model configuration to a folder on disk, builds the model, tokenizer and input
 * processor found there into a ModelContainer, and runs token generation on it. Both loaders share
 * the same path: find or download the folder, read config.json, choose classes by its
 * "model_type", then collect end-of-sequence ids from the JSON files. Those ids are only part of
 * what stops an answer, because the container adds the tokenizer's own when generate() asks for
 * them. generate() pulls tokens one by one and passes them through a StreamingDetokenizer, so the
 * caller receives text that later tokens no longer change. It takes no lock itself, so callers
 * sharing a container should run it inside perform().
 */
#include "runtime/ModelContainer.h"

#include "runtime/ChatTemplate.h"
#include "runtime/Gemma4Model.h"
#include "runtime/HubClient.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextDecoder.h"
#include "runtime/ThreadPool.h"
#include "runtime/TokenIterator.h"
#include "runtime/VisionLanguageModel.h"
#include "runtime/WeightStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <chrono>

namespace qrt {

// Leaves `directory` empty, which is what makes isFolder() false and sends the loaders to the
// downloader.
ModelConfiguration ModelConfiguration::hub(const QString& id, const QString& revision)
{
    ModelConfiguration c;
    c.id = id;
    c.revision = revision;
    return c;
}

// A non-empty path is what marks this as a folder configuration; with an empty one isFolder() is
// false and the loaders would treat it as a hub repository with an empty id.
ModelConfiguration ModelConfiguration::folder(const QString& path)
{
    ModelConfiguration c;
    c.directory = path;
    return c;
}

QString ModelConfiguration::name() const
{
    if (!isFolder())
        return id;
    // cleanPath drops a trailing slash, without which fileName() would be empty:
    // "/models/org/name/" becomes "/models/org/name", and the result is "org/name", the same shape
    // as a hub id.
    const QFileInfo info(QDir::cleanPath(directory));
    return QFileInfo(info.path()).fileName() + QLatin1Char('/') + info.fileName();
}

ModelContainer::ModelContainer(std::unique_ptr<LanguageModel> model, std::shared_ptr<Tokenizer> tokenizer, ModelConfiguration configuration,
                               std::vector<int32_t> eosTokenIds, QString folder, std::shared_ptr<InputProcessor> processor)
    : m_model(std::move(model)), m_tokenizer(std::move(tokenizer)), m_processor(std::move(processor)),
      m_configuration(std::move(configuration)), m_eos(std::move(eosTokenIds)), m_folder(std::move(folder))
{
    // Reads the members rather than the parameters, which the initializer list has already moved
    // from; the tokenizer parameter is null by now.
    if (!m_processor)
        m_processor = std::make_shared<TextInputProcessor>(m_tokenizer, m_configuration.name());
}

QString ModelContainer::typeDescription() const
{
    return m_model->typeName() + QStringLiteral(" / ") + m_tokenizer->kindDescription();
}

// Built anew on each call. The set merges ids that several sources name, and the tests below ask
// whether an id is present, not whether it is non-zero, so token 0 can be a stop token too.
std::set<int32_t> ModelContainer::stopTokenIds() const
{
    std::set<int32_t> ids(m_eos.begin(), m_eos.end());
    if (auto eos = m_tokenizer->eosTokenId())
        ids.insert(*eos);
    // A text counts only if the vocabulary has it as one token; a text without an id of its own is
    // skipped silently and will not end an answer.
    for (const QString& text : m_configuration.extraEOSTokens)
        if (auto id = m_tokenizer->tokenToId(text))
            ids.insert(*id);
    if (auto unk = m_tokenizer->unknownTokenId())
        ids.insert(*unk);
    return ids;
}

QString ModelContainer::applyChatTemplate(const std::vector<PromptMessage>& messages, bool addGenerationPrompt) const
{
    QJsonArray list;
    for (const PromptMessage& m : messages)
        list.append(QJsonObject { { QStringLiteral("role"), m.role }, { QStringLiteral("content"), m.content } });
    return renderChatTemplate(*m_tokenizer, list, addGenerationPrompt, m_configuration.name());
}

std::vector<int32_t> ModelContainer::encodeChat(const std::vector<PromptMessage>& messages) const
{
    // The template already writes the special tokens into its text, so encoding with them enabled
    // could put a second begin token in front of the prompt.
    return m_tokenizer->encode(applyChatTemplate(messages), false);
}

QStringList languageModelFilePatterns()
{
    return { QStringLiteral("*.safetensors"), QStringLiteral("*.json"), QStringLiteral("*.jinja") };
}

namespace {

// The model's folder: the configuration's own, or the downloaded snapshot of its repository.
QString modelFolder(const ModelConfiguration& configuration, ModelDownloader* downloader, const QStringList& patterns,
                    const ProgressHandler& progress, const CancellationToken& cancel)
{
    QString folder = configuration.directory;
    if (!configuration.isFolder()) {
        // Declared outside the inner block so that a client made here outlives the download call
        // that uses it through the raw `downloader` pointer. A caller's own downloader is never
        // owned.
        std::unique_ptr<HubClient> hub;
        if (!downloader) {
            hub = std::make_unique<HubClient>(HubClient::defaultOptions());
            downloader = hub.get();
        }
        folder = downloader->download(configuration.id, configuration.revision, patterns, progress, cancel);
    }
    // Also covers local folders, which skip the download and would otherwise not notice a
    // cancellation before loading starts.
    cancel.throwIfCancelled();
    if (!QDir(folder).exists())
        throw RuntimeError(QStringLiteral("The model folder %1 does not exist.").arg(folder));
    return folder;
}

// The end-of-sequence ids of config.json and generation_config.json.
std::vector<int32_t> endOfSequenceIds(const QDir& dir, const TextModelConfig& config)
{
    // Ids found in both files are kept twice, which is harmless because stopTokenIds() puts them
    // in a set: 2 from config.json and [2, 7] from generation_config.json give {2, 2, 7} here and
    // {2, 7} there.
    std::vector<int32_t> eos(config.eosTokenIds.begin(), config.eosTokenIds.end());
    const QString generationConfig = dir.filePath(QStringLiteral("generation_config.json"));
    if (QFileInfo::exists(generationConfig)) {
        const QJsonValue v = readJsonObjectFile(generationConfig).value(QLatin1String("eos_token_id"));
        if (v.isDouble())
            eos.push_back(v.toInt());
        // The entry may be one number or a list. toArray() yields an empty array for a number or a
        // missing key, so at most one of the two forms adds anything.
        for (const QJsonValue& x : v.toArray())
            eos.push_back(x.toInt());
    }
    return eos;
}

// Gemma 4 names its end tokens at the top of config.json (and in generation_config.json).
std::vector<int32_t> gemma4EndOfSequenceIds(const QDir& dir, const QJsonObject& configJson)
{
    // Carries nothing but the ids, the one field endOfSequenceIds() reads, so that the
    // generation_config.json handling is shared; the other fields stay at their defaults and must
    // not be relied on.
    TextModelConfig eosOnly;
    const QJsonValue eos = configJson.value(QLatin1String("eos_token_id"));
    if (eos.isDouble())
        eosOnly.eosTokenIds.push_back(eos.toInt());
    for (const QJsonValue& v : eos.toArray())
        eosOnly.eosTokenIds.push_back(v.toInt());
    return endOfSequenceIds(dir, eosOnly);
}

} // namespace

std::shared_ptr<ModelContainer> loadLanguageModel(const ModelConfiguration& configuration, ModelDownloader* downloader,
                                                  const ProgressHandler& progress, const CancellationToken& cancel)
{
    const QString folder = modelFolder(configuration, downloader, languageModelFilePatterns(), progress, cancel);
    const QDir dir(folder);
    const QJsonObject configJson = readJsonObjectFile(dir.filePath(QStringLiteral("config.json")));
    const QString type = configJson.value(QLatin1String("model_type")).toString();
    // Has to come before TextModelConfig::fromJson(), since these types are described by a
    // configuration class of their own. A "gemma4" folder is accepted here as well as by
    // loadVisionLanguageModel(), and here it gets the text model alone.
    if (type == QLatin1String("gemma4") || type == QLatin1String("gemma4_text")) {
        const Gemma4TextConfig config = Gemma4TextConfig::fromJson(configJson);
        auto tokenizer = Tokenizer::fromFolder(folder, true);
        auto store = std::make_shared<WeightStore>(folder);
        auto model = std::make_unique<Gemma4TextModel>(store, config, ThreadPool::shared(), Gemma4TextModel::detectPrefix(*store));
        store->adviseWillNeed();
        return std::make_shared<ModelContainer>(std::move(model), std::move(tokenizer), configuration, gemma4EndOfSequenceIds(dir, configJson),
                                                folder);
    }
    // Parsed before the tokenizer and the weights are opened, so an unknown or incomplete
    // architecture fails early.
    const TextModelConfig config = TextModelConfig::fromJson(configJson);
    auto tokenizer = Tokenizer::fromFolder(folder, true);
    auto store = std::make_shared<WeightStore>(folder);
    QString lmHead;
    // Fills `lmHead` as well as returning the prefix, so it must run before the decoder is
    // constructed with both.
    const QString prefix = TextDecoder::detectPrefix(*store, &lmHead);
    auto model = std::make_unique<TextDecoder>(store, config, ThreadPool::shared(), prefix, lmHead);
    store->adviseWillNeed();
    return std::make_shared<ModelContainer>(std::move(model), std::move(tokenizer), configuration, endOfSequenceIds(dir, config), folder);
}

QStringList visionLanguageModelTypes()
{
    return { QStringLiteral("qwen3_vl"), QStringLiteral("gemma4") };
}

std::shared_ptr<ModelContainer> loadVisionLanguageModel(const ModelConfiguration& configuration, ModelDownloader* downloader,
                                                        const ProgressHandler& progress, const CancellationToken& cancel)
{
    const QString folder = modelFolder(configuration, downloader, languageModelFilePatterns(), progress, cancel);
    const QDir dir(folder);
    const QJsonObject configJson = readJsonObjectFile(dir.filePath(QStringLiteral("config.json")));
    const QString type = configJson.value(QLatin1String("model_type")).toString();
    // Everything past the "gemma4" branch below is built as a Qwen3-VL model, so a type added to
    // visionLanguageModelTypes() also needs a branch of its own here.
    if (!visionLanguageModelTypes().contains(type))
        throw RuntimeError(QStringLiteral("Unsupported vision-language model type \"%1\" (the model reads no images here).").arg(type));
    if (!configJson.value(QLatin1String("vision_config")).isObject())
        throw RuntimeError(QStringLiteral("config.json of %1 has no vision_config.").arg(configuration.name()));
    auto tokenizer = Tokenizer::fromFolder(folder, true);
    if (type == QLatin1String("gemma4")) {
        // Shares the tokenizer with the container, so it has to be made before the tokenizer is
        // moved into the container below.
        auto processor = std::make_shared<Gemma4Processor>(tokenizer, folder, configuration.name());
        auto store = std::make_shared<WeightStore>(folder);
        auto model = std::make_unique<Gemma4VLModel>(store, configJson, ThreadPool::shared());
        store->adviseWillNeed();
        return std::make_shared<ModelContainer>(std::move(model), std::move(tokenizer), configuration, gemma4EndOfSequenceIds(dir, configJson),
                                                folder, std::move(processor));
    }
    auto processor = std::make_shared<Qwen3VLProcessor>(tokenizer, folder, configuration.name());
    auto store = std::make_shared<WeightStore>(folder);
    auto model = std::make_unique<Qwen3VLModel>(store, configJson, ThreadPool::shared());
    store->adviseWillNeed();
    // The model was built from the raw JSON; this parse only supplies the end-of-sequence ids.
    const TextModelConfig config = TextModelConfig::fromJson(configJson);
    return std::make_shared<ModelContainer>(std::move(model), std::move(tokenizer), configuration, endOfSequenceIds(dir, config), folder,
                                            std::move(processor));
}

// Decodes the whole list each time, because a character may be spread over several tokens and
// cannot be decoded from the last one alone. If an emoji takes two tokens, the first call sees a
// trailing U+FFFD, returns nothing and leaves `m_emitted` as it was; the second returns the
// complete emoji.
QString StreamingDetokenizer::append(int32_t token)
{
    m_tokens.push_back(token);
    const QString text = m_tokenizer.decode(m_tokens);
    // A trailing replacement character may be the start of a character still being spelled out.
    if (text.endsWith(QChar(0xFFFD)))
        return QString();
    // `m_emitted` counts UTF-16 units of the decoded text, not tokens, so mid() yields just what
    // has not been handed out yet.
    const QString piece = text.mid(m_emitted);
    m_emitted = text.size();
    return piece;
}

// Releases the tail even if it still ends in U+FFFD, since no further token will complete it.
// Calling it again without a new token gives an empty string.
QString StreamingDetokenizer::finish()
{
    const QString text = m_tokenizer.decode(m_tokens);
    const QString piece = text.mid(m_emitted);
    m_emitted = text.size();
    return piece;
}

GenerationOutput generate(ModelContainer& container, const std::vector<int32_t>& prompt, const GenerateParameters& parameters,
                          const std::function<bool(const QString&)>& onText, std::vector<LogitProcessor*> processors,
                          const CancellationToken& cancel, std::optional<std::set<int32_t>> stopTokens)
{
    // A given set replaces the container's instead of extending it; an empty set therefore means
    // that no token ends the answer.
    const std::set<int32_t> stops = stopTokens ? *stopTokens : container.stopTokenIds();
    GenerationOutput out;
    out.promptTokens = int64_t(prompt.size());
    TokenIterator iterator(container.model(), prompt, parameters, std::move(processors), cancel);
    StreamingDetokenizer stream(container.tokenizer());
    std::chrono::steady_clock::time_point afterPrompt;
    bool first = true;
    for (;;) {
        const std::optional<int32_t> token = iterator.next();
        // The clock starts once the first next() has returned, even if it gave no token, so
        // `generationSeconds` leaves out the prompt and whatever else that call did.
        if (first) {
            afterPrompt = std::chrono::steady_clock::now();
            out.promptSeconds = iterator.promptSeconds();
            first = false;
        }
        if (!token) {
            out.stopReason = iterator.cancelled() ? StopReason::Cancelled : StopReason::TokenLimit;
            break;
        }
        // Tested before the token is stored or streamed, which keeps the stop token out of both
        // `tokens` and the text.
        if (stops.count(*token)) {
            out.stopReason = StopReason::EndToken;
            break;
        }
        out.tokens.push_back(*token);
        if (onText) {
            const QString piece = stream.append(*token);
            // While a character is held back, onText is not called and so cannot stop the run.
            // When it returns false, the current token is already in `tokens` and stays part of
            // the answer.
            if (!piece.isEmpty() && !onText(piece)) {
                out.stopReason = StopReason::Stopped;
                break;
            }
        }
    }
    // Text may still be held back after a stop token, the token limit or a cancellation. A caller
    // that returned false gets no further call, and the result of this last one is ignored because
    // generation is already over.
    if (onText && out.stopReason != StopReason::Stopped) {
        const QString rest = stream.finish();
        if (!rest.isEmpty())
            onText(rest);
    }
    out.generationSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - afterPrompt).count();
    out.text = container.tokenizer().decode(out.tokens);
    return out;
}

} // namespace qrt
