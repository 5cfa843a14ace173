/*
 * Writes small synthetic models into temporary folders, opens them with WeightStore and checks the
 * decoders built on top. The logits are compared with those of a Python script that reads the same
 * folder, and between thread pools of different sizes, where they must agree to the bit. In these
 * runs a prompt goes through a key-value cache first and single tokens follow on the same cache,
 * so the order of the forward calls decides which position each token gets. The remaining tests
 * damage a shard or contradict the config and expect a RuntimeError with a telling message.
 */
#include "runtime/Gemma4Model.h"
#include "runtime/ModelContainer.h"
#include "runtime/RuntimeError.h"
#include "runtime/SafeTensors.h"
#include "runtime/SyntheticModel.h"
#include "runtime/TextDecoder.h"
#include "runtime/ThreadPool.h"
#include "runtime/WeightStore.h"
#include "support/RuntimeFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace qrt;

namespace {

// Four query heads of 32 make 128, twice the hidden size of 64, so code that derives the head size
// from the hidden size fails here. With a pattern of 2, every second layer attends to the whole
// sequence and the others to a window of 4, which the prompts in this file outgrow.
QJsonObject gemmaConfig()
{
    return QJsonObject {
        { "model_type", "gemma3_text" }, { "architectures", QJsonArray { "Gemma3ForCausalLM" } },
        { "hidden_size", 64 }, { "intermediate_size", 128 }, { "num_hidden_layers", 3 },
        { "num_attention_heads", 4 }, { "num_key_value_heads", 1 }, { "head_dim", 32 },
        { "vocab_size", 256 }, { "rms_norm_eps", 1e-6 }, { "rope_theta", 1000000.0 },
        { "rope_local_base_freq", 10000.0 }, { "sliding_window", 4 }, { "sliding_window_pattern", 2 },
        { "query_pre_attn_scalar", 32 }, { "hidden_activation", "gelu_pytorch_tanh" },
        { "max_position_embeddings", 1024 }, { "eos_token_id", QJsonArray { 1, 106 } },
    };
}

// No head_dim is given, so it has to follow from 64 / 4 = 16. Each of the two key-value heads
// serves two query heads, and the output layer has weights of its own because the embeddings are
// not tied. The end id lies past the vocabulary of 320, so no token picked here can equal it.
QJsonObject qwenConfig()
{
    return QJsonObject {
        { "model_type", "qwen2" }, { "architectures", QJsonArray { "Qwen2ForCausalLM" } },
        { "hidden_size", 64 }, { "intermediate_size", 192 }, { "num_hidden_layers", 2 },
        { "num_attention_heads", 4 }, { "num_key_value_heads", 2 }, { "vocab_size", 320 },
        { "rms_norm_eps", 1e-6 }, { "rope_theta", 1000000.0 }, { "hidden_act", "silu" },
        { "tie_word_embeddings", false }, { "max_position_embeddings", 1024 }, { "eos_token_id", 151645 },
    };
}

struct Case {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // A function instead of an object: the table below then holds only addresses, and the JSON is
    // built when a test runs, not during static initialization.
    QJsonObject (*config)();
    // 0 stands for weights that are not quantized, in which case the group size is 0 too.
    int bits;
    int groupSize;
};

const Case kCases[] = {
    { "gemma3_q4_g64", gemmaConfig, 4, 64 },
    { "gemma3_q8_g32", gemmaConfig, 8, 32 },
    { "qwen2_q4_g32", qwenConfig, 4, 32 },
    { "qwen2_bf16", qwenConfig, 0, 0 },
};

// A synthetic model's options: weights large enough that the layers change the logits.
SyntheticModelOptions modelOptions(int bits, int groupSize, uint64_t seed)
{
    SyntheticModelOptions options;
    options.bits = bits;
    options.groupSize = groupSize;
    options.seed = seed;
    options.weightScale = 0.15f;
    return options;
}

// Runs the script on the folder with the token ids as arguments and takes its standard output as
// raw 32-bit floats, one row of vocab values per token. A run that fails or prints the wrong
// amount is recorded as a test failure, and the caller gets a vector of the right size.
std::vector<float> referenceLogits(const QString& folder, const std::vector<int32_t>& tokens, int vocab)
{
    QStringList args { QStringLiteral(QM_TEST_DIR "/reference_forward.py"), folder };
    for (int32_t t : tokens)
        args << QString::number(t);
    const auto result = TestEnvironment::run(TestEnvironment::pythonProgram(), args, {}, 120000);
    EXPECT_TRUE(result.ok()) << result.standardError.toStdString();
    std::vector<float> out(tokens.size() * size_t(vocab));
    // 18 tokens with a vocabulary of 256 must give 18 * 256 * 4 = 18432 bytes.
    EXPECT_EQ(size_t(result.standardOutput.size()), out.size() * 4);
    // The expectation above does not stop the function, so the copy needs its own check or it
    // would read past a short output.
    if (size_t(result.standardOutput.size()) == out.size() * 4)
        std::memcpy(out.data(), result.standardOutput.constData(), out.size() * 4);
    return out;
}

using RuntimeFixtures::relativeError;

// Of equal values the first wins, so ties go to the lowest id, for the decoder's logits and the
// reference's alike. n must be at least 1, as an empty row has no valid index.
int argmax(const float* x, int n)
{
    return int(std::max_element(x, x + n) - x);
}

// Holds no state; it only carries the case to the test.
class TextDecoderReference : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(TextDecoderReference, LogitsAndGreedyTokensMatchAnIndependentForwardPass)
{
    QM_REQUIRE_PYTHON_MODULE("numpy");
    const Case& c = GetParam();
    QTemporaryDir dir;
    SyntheticModelOptions options = modelOptions(c.bits, c.groupSize, 7);
    // With two shards the store has to gather the tensors from more than one file.
    options.shards = 2;
    writeSyntheticTextModel(dir.path(), c.config(), options);

    auto store = std::make_shared<WeightStore>(dir.path());
    const TextModelConfig config = TextModelConfig::fromJson(readJsonObjectFile(dir.filePath("config.json")));
    ThreadPool pool(4);
    TextDecoder model(store, config, pool);
    const int vocab = model.vocabSize();

    // A prompt processed in chunks of 5 (the sliding window is 4: chunks cross the ring), then
    // greedy decoding one token at a time.
    std::vector<int32_t> tokens { 2, 17, 93, 5, 41, 200, 7, 7, 64, 131, 12, 250 };
    // The 12 prompt tokens run in steps of 5, 5 and 2.
    auto cache = model.makeCache(KVCacheType::F32, 5);
    std::vector<float> prompt(tokens.size() * size_t(vocab));
    // The last argument asks for logits at every position, hence a buffer of tokens times vocab.
    // Calls without it write a single row, that of the last token.
    model.forward(tokens.data(), int64_t(tokens.size()), *cache, prompt.data(), true);
    std::vector<float> decoded;
    std::vector<float> step(static_cast<size_t>(vocab));
    // Row 11, the last of the prompt, predicts the token at position 12.
    int32_t next = argmax(prompt.data() + (tokens.size() - 1) * size_t(vocab), vocab);
    const size_t promptLength = tokens.size();
    // The token is appended before it is run, so row i of decoded belongs to position 12 + i. The
    // choice made in the last pass is never fed, which leaves 18 tokens and 6 decoded rows.
    for (int i = 0; i < 6; ++i) {
        tokens.push_back(next);
        model.forward(&next, 1, *cache, step.data());
        decoded.insert(decoded.end(), step.begin(), step.end());
        next = argmax(step.data(), vocab);
    }

    // The script sees the finished sequence, generated tokens included, so its row t has the same
    // context as the decoder had at position t.
    const std::vector<float> reference = referenceLogits(dir.path(), tokens, vocab);
    ASSERT_EQ(reference.size(), tokens.size() * size_t(vocab));
    for (size_t t = 0; t < tokens.size(); ++t) {
        // Positions 0 to 11 come from the prompt run and later ones from the single steps:
        // position 13 is decoded row 1.
        const float* ours = t < promptLength ? prompt.data() + t * vocab : decoded.data() + (t - promptLength) * vocab;
        const float* ref = reference.data() + t * vocab;
        EXPECT_LT(relativeError(ours, ref, vocab), 1e-3) << "position " << t;
        // Only tokens the loop chose can be compared: t runs from 11 to 16 here, for the tokens at
        // 12 to 17. The last position has no successor.
        if (t + 1 >= promptLength && t + 1 < tokens.size()) {
            EXPECT_EQ(tokens[t + 1], argmax(ref, vocab)) << "greedy token after position " << t;
        }
    }

    // A half-precision cache stays close to the exact one.
    auto halfCache = model.makeCache(KVCacheType::F16, 512);
    std::vector<float> halfLogits(tokens.size() * size_t(vocab));
    // All 18 tokens fit one step of 512, so this run also covers a step much longer than the
    // sliding window. Its tolerance is ten times that of the exact cache.
    model.forward(tokens.data(), int64_t(tokens.size()), *halfCache, halfLogits.data(), true);
    for (size_t t = 0; t < tokens.size(); ++t)
        EXPECT_LT(relativeError(halfLogits.data() + t * vocab, reference.data() + t * vocab, vocab), 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Architectures, TextDecoderReference, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the second shard is damaged while the first stays intact, so the error must point at the
// right file of the two.
TEST(ModelFiles, DamagedHeadersAndMissingShardsGiveClearErrors)
{
    QTemporaryDir dir;
    SyntheticModelOptions options;
    options.shards = 2;
    writeSyntheticTextModel(dir.path(), qwenConfig(), options);
    const QString shard = dir.filePath("model-00002-of-00002.safetensors");
    QByteArray bytes = TestEnvironment::readFile(shard);

    struct Damage {
        const char* what;
        QByteArray bytes;
        const char* expected;
    };
    QByteArray hugeLength = bytes;
    // Byte 6 of the little-endian length adds 0x7f * 2^48, about 3.6e16, far more than the file
    // holds yet still positive as a signed number.
    hugeLength[6] = char(0x7f);
    QByteArray notJson = bytes;
    // Byte 8 is the first of the header, right after the length. The length stays correct, so the
    // parser is what has to object.
    notJson[8] = 'x';
    // The header survives this cut whole; the loss only shows when the offsets of the last data
    // are held against the file's size.
    QByteArray truncated = bytes.left(bytes.size() - 10);
    const Damage damages[] = {
        { "header length past the end", hugeLength, "header length" },
        { "header not JSON", notJson, "not a JSON object" },
        { "data cut short", truncated, "lies outside the file" },
        { "shorter than the length field", bytes.left(5), "shorter than its header" },
    };
    for (const Damage& d : damages) {
        // Each damage is a full copy of the shard with one change, so writing it also undoes the
        // previous one.
        ASSERT_TRUE(TestEnvironment::writeFile(shard, d.bytes));
        try {
            // No tensor is asked for: the damage must come to light while the store is being
            // opened.
            WeightStore store(dir.path());
            ADD_FAILURE() << d.what << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("is damaged"))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String(d.expected))) << d.what << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(shard)) << e.message().toStdString();
        }
    }

    // The index still lists the removed shard, and the message must name both files.
    ASSERT_TRUE(QFile::remove(shard));
    try {
        WeightStore store(dir.path());
        ADD_FAILURE() << "missing shard: no error";
    } catch (const RuntimeError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("model-00002-of-00002.safetensors named in model.safetensors.index.json is missing")))
            << e.message().toStdString();
    }
}

TEST(ModelFiles, UnknownArchitecturesAndMismatchedTensorsAreRefused)
{
    // All other keys stay valid, so the model type is the only ground for refusal.
    QJsonObject config = qwenConfig();
    config.insert("model_type", "mamba");
    try {
        TextModelConfig::fromJson(config);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unsupported model architecture \"mamba\"."));
    }

    // Weights quantized with 4 bits under a config.json that claims 8 bits.
    QTemporaryDir dir;
    writeSyntheticTextModel(dir.path(), qwenConfig(), SyntheticModelOptions {});
    QJsonObject written = readJsonObjectFile(dir.filePath("config.json"));
    // The claim is changed in memory only; the files keep their 4 bits in groups of 64. The store
    // therefore opens outside the try block, and the conflict must be found when the decoder
    // matches the tensors to its config.
    written.insert("quantization", QJsonObject { { "bits", 8 }, { "group_size", 64 } });
    auto store = std::make_shared<WeightStore>(dir.path());
    ThreadPool pool(2);
    try {
        TextDecoder model(store, TextModelConfig::fromJson(written), pool);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("has 4 bits in groups of 64, config.json says 8 bits"))) << e.message().toStdString();
    }
}

// The layer types alternate and the last two layers share keys and values, so both find a source
// of their own type among the first two. The two types also differ in their rotary settings, which
// makes a mix-up change the logits.
QJsonObject gemma4Config()
{
    return QJsonObject {
        { "model_type", "gemma4_text" }, { "hidden_size", 64 }, { "intermediate_size", 96 }, { "num_hidden_layers", 4 },
        { "num_attention_heads", 4 }, { "num_key_value_heads", 1 }, { "head_dim", 16 }, { "global_head_dim", 32 },
        { "vocab_size", 256 }, { "vocab_size_per_layer_input", 256 }, { "hidden_size_per_layer_input", 16 },
        { "num_kv_shared_layers", 2 }, { "sliding_window", 4 }, { "use_double_wide_mlp", true }, { "rms_norm_eps", 1e-6 },
        { "final_logit_softcapping", 30.0 }, { "hidden_activation", "gelu_pytorch_tanh" },
        { "layer_types", QJsonArray { "sliding_attention", "full_attention", "sliding_attention", "full_attention" } },
        { "rope_parameters", QJsonObject { { "full_attention", QJsonObject { { "partial_rotary_factor", 0.25 }, { "rope_theta", 1000000.0 },
                                                                              { "rope_type", "proportional" } } },
                                           { "sliding_attention", QJsonObject { { "rope_theta", 10000.0 }, { "rope_type", "default" } } } } },
    };
}

// Prompt logits are compared by value, the generated tokens by id only.
TEST(Gemma4, LogitsAndGreedyTokensMatchAnIndependentForwardPass)
{
    QM_REQUIRE_PYTHON_MODULE("numpy");
    QTemporaryDir dir;
    SyntheticModelOptions options;
    options.bits = 4;
    options.groupSize = 16;
    options.seed = 3;
    options.weightScale = 0.15f;
    writeSyntheticGemma4Model(dir.path(), gemma4Config(), options);
    auto store = std::make_shared<WeightStore>(dir.path());
    const Gemma4TextConfig config = Gemma4TextConfig::fromJson(readJsonObjectFile(dir.filePath("config.json")));
    EXPECT_EQ(config.kvSource(2), 0); // the last earlier sliding layer
    EXPECT_EQ(config.kvSource(3), 1); // the last earlier full layer
    ThreadPool pool(4);
    Gemma4TextModel model(store, config, pool, Gemma4TextModel::detectPrefix(*store));
    const int vocab = model.vocabSize();

    // Prompt in chunks of 5 through a window of 4, then greedy decoding.
    std::vector<int32_t> tokens { 2, 17, 93, 5, 41, 200, 7, 7, 64, 131, 12, 250 };
    auto cache = model.makeCache(KVCacheType::F32, 5);
    std::vector<float> prompt(tokens.size() * size_t(vocab));
    model.forward(tokens.data(), int64_t(tokens.size()), *cache, prompt.data(), true);
    const size_t promptLength = tokens.size();
    std::vector<float> step(static_cast<size_t>(vocab));
    // The prompt's last row goes into step, so the loop can pick each token, the first included,
    // from the same buffer.
    std::copy(prompt.end() - vocab, prompt.end(), step.begin());
    std::vector<int32_t> greedy;
    for (int i = 0; i < 4; ++i) {
        greedy.push_back(argmax(step.data(), vocab));
        tokens.push_back(greedy.back());
        model.forward(&tokens.back(), 1, *cache, step.data());
    }
    // The last token was run, but nothing was chosen from its logits. Without it 15 tokens remain,
    // and the reference's last row is the one that predicts the fourth greedy token.
    tokens.pop_back();

    const std::vector<float> reference = referenceLogits(dir.path(), tokens, vocab);
    for (size_t t = 0; t < promptLength; ++t)
        EXPECT_LT(relativeError(prompt.data() + t * vocab, reference.data() + t * vocab, size_t(vocab)), 1e-3) << "position " << t;
    // The token chosen in pass i follows from row 11 + i: the first from row 11, the fourth from
    // row 14.
    for (size_t i = 0; i < greedy.size(); ++i)
        EXPECT_EQ(greedy[i], argmax(reference.data() + (promptLength - 1 + i) * vocab, vocab)) << "greedy token " << i;

    // The general loader takes it (with a tokenizer beside it).
    RuntimeFixtures::writeByteLevelTokenizer(dir.path(), { "<eos>" }, "<eos>", "{{ messages[0].content }}");
    EXPECT_EQ(loadLanguageModel(ModelConfiguration::folder(dir.path()), nullptr)->model().typeName(), "gemma4_text");
}

TEST(TextDecoderThreads, PromptLogitsHaveTheSameBitsWhateverTheThreadCount)
{
    // Every kernel of a step gives each output to one task and sums in a fixed order, so the pool
    // size changes nothing, not even the last bit (a prompt of 23 tokens in steps of 9).
    QTemporaryDir dir;
    SyntheticModelOptions options;
    options.seed = 3;
    options.weightScale = 0.15f;
    writeSyntheticTextModel(dir.path(), gemmaConfig(), options);
    auto store = std::make_shared<WeightStore>(dir.path());
    const TextModelConfig config = TextModelConfig::fromJson(readJsonObjectFile(dir.filePath("config.json")));
    std::vector<int32_t> tokens(23);
    // The ids run 5, 42, 79 and so on, stay below the vocabulary of 256 and do not repeat within
    // 23 tokens.
    for (size_t i = 0; i < tokens.size(); ++i)
        tokens[i] = int32_t((i * 37 + 5) % 256);
    std::vector<float> first;
    // Each pool gets a new model and cache, so no state carries over; only the weight store is
    // shared. The run with one thread comes first and sets the bits the others must match.
    for (int threads : { 1, 2, 5 }) {
        ThreadPool pool(threads);
        TextDecoder model(store, config, pool);
        auto cache = model.makeCache(KVCacheType::F16, 9);
        std::vector<float> logits(tokens.size() * size_t(model.vocabSize()));
        model.forward(tokens.data(), int64_t(tokens.size()), *cache, logits.data(), true);
        if (first.empty())
            first = logits;
        else
            EXPECT_EQ(0, std::memcmp(first.data(), logits.data(), logits.size() * sizeof(float))) << threads << " threads";
    }
}

TEST(TextDecoderThreads, DecodingStepsHaveTheSameBitsWhateverTheThreadCount)
{
    // A decoding step runs each query head's attention and the MLP's activation on whichever
    // thread finishes the last rows they wait on; row chunks that split heads differently at
    // every pool size (and key-value heads shared by two query heads, with biases) must still
    // give the bits of one thread, through steps past the sliding window.
    const Case cases[] = { { "gemma3", gemmaConfig, 4, 64 }, { "qwen2", qwenConfig, 4, 32 }, { "qwen2_q8", qwenConfig, 8, 32 } };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        writeSyntheticTextModel(dir.path(), c.config(), modelOptions(c.bits, c.groupSize, 11));
        auto store = std::make_shared<WeightStore>(dir.path());
        const TextModelConfig config = TextModelConfig::fromJson(readJsonObjectFile(dir.filePath("config.json")));
        // All ids are below 256, the smaller of the two vocabularies, so one prompt serves every
        // case.
        const std::vector<int32_t> prompt { 3, 99, 14, 250, 8, 61 };
        std::vector<float> first;
        for (int threads : { 1, 2, 3, 5, 8 }) {
            ThreadPool pool(threads);
            TextDecoder model(store, config, pool);
            const size_t vocab = size_t(model.vocabSize());
            auto cache = model.makeCache(KVCacheType::F16, 8);
            std::vector<float> step(vocab), steps;
            model.forward(prompt.data(), int64_t(prompt.size()), *cache, step.data());
            for (int i = 0; i < 7; ++i) {
                // Adding i feeds varied ids even if the model keeps answering with the same one.
                // The remainder keeps them in range: 254 at i = 3 gives 257 % 256 = 1.
                const int32_t next = int32_t((argmax(step.data(), int(vocab)) + i) % int(vocab));
                model.forward(&next, 1, *cache, step.data());
                steps.insert(steps.end(), step.begin(), step.end());
            }
            // Runs that all produced the same NaN would pass a comparison of bytes, so finite
            // values are required first.
            ASSERT_TRUE(std::all_of(steps.begin(), steps.end(), [](float v) { return std::isfinite(v); })) << c.name;
            if (first.empty())
                first = steps;
            else
                EXPECT_EQ(0, std::memcmp(first.data(), steps.data(), steps.size() * sizeof(float))) << c.name << ", " << threads << " threads";
        }
    }
}
