/*
 * Tests token sampling on small hand-made logits, and the whole path from model folder to
 * generated text on a tiny synthetic model. makeModel writes config, weights and tokenizer into a
 * temporary folder, loadLanguageModel turns that folder into a container, and generate runs on it.
 * The expected tokens are not stored: greedyByHand computes them from the same loaded model.
 * Tokenizer, model config and tests must agree on the token ids, with 0 to 255 for the bytes and
 * 256 to 259 for the special tokens.
 */
#include "runtime/GenerateParameters.h"
#include "runtime/ModelContainer.h"
#include "runtime/RuntimeError.h"
#include "runtime/SyntheticModel.h"
#include "runtime/TokenIterator.h"
#include "support/RuntimeFixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace qrt;

namespace {

// A byte-level tokenizer over the model's 256 byte tokens plus four special tokens, with a
// ChatML template.
void writeTokenizer(const QString& folder)
{
    // The special tokens take the ids after the bytes in the order listed: <eos> is 256, <bos>
    // 257, <|im_start|> 258 and <|im_end|> 259. Reordering them breaks the ids used in the configs
    // and the expectations below.
    RuntimeFixtures::writeByteLevelTokenizer(folder, { "<eos>", "<bos>", "<|im_start|>", "<|im_end|>" }, "<|im_end|>",
                                             "{% for m in messages %}<|im_start|>{{ m.role }}\n{{ m.content }}<|im_end|>\n{% endfor %}"
                                             "{% if add_generation_prompt %}<|im_start|>assistant\n{% endif %}",
                                             QJsonObject { { "bos_token", QJsonValue() } });
    // Names two end tokens where the model's own config names only 259, so a test can tell that
    // this file is read for the stop tokens.
    TestEnvironment::writeFile(folder + "/generation_config.json", R"({"eos_token_id": [256, 259]})");
}

// The last two path parts matter, because a test expects the configuration to be named
// "Models/tiny-qwen". The files live only as long as the caller's QTemporaryDir.
QString makeModel(const QTemporaryDir& dir)
{
    const QString folder = dir.filePath("Models/tiny-qwen");
    // The sizes depend on each other: 64 hidden units over 4 heads give 16 per head, 2 key/value
    // heads serve two query heads each, and the vocabulary of 260 is 256 bytes plus 4 special
    // tokens.
    const QJsonObject config { { "model_type", "qwen2" }, { "hidden_size", 64 }, { "intermediate_size", 128 }, { "num_hidden_layers", 2 },
                               { "num_attention_heads", 4 }, { "num_key_value_heads", 2 }, { "vocab_size", 260 },
                               { "rms_norm_eps", 1e-6 }, { "rope_theta", 10000.0 }, { "tie_word_embeddings", true }, { "eos_token_id", 259 } };
    SyntheticModelOptions options;
    options.weightScale = 0.3f;
    options.seed = 11;
    writeSyntheticTextModel(folder, config, options);
    writeTokenizer(folder);
    return folder;
}

// The reference for generate at temperature 0: one forward pass over the whole prompt, then the
// most likely token is fed back count times. It knows no stop tokens and returns exactly count
// tokens.
std::vector<int32_t> greedyByHand(LanguageModel& model, std::vector<int32_t> tokens, int count)
{
    // A cache of its own keeps this run from sharing state with the generate calls it is compared
    // to.
    auto cache = model.makeCache(KVCacheType::F16, 512);
    // Room for one row of vocabSize values, even when a whole prompt goes through forward.
    std::vector<float> logits(size_t(model.vocabSize()));
    model.forward(tokens.data(), int64_t(tokens.size()), *cache, logits.data());
    std::vector<int32_t> out;
    for (int i = 0; i < count; ++i) {
        // On equal logits max_element returns the first, so the lowest token id wins.
        const int32_t next = int32_t(std::max_element(logits.begin(), logits.end()) - logits.begin());
        out.push_back(next);
        model.forward(&next, 1, *cache, logits.data());
    }
    return out;
}

// Forbids one token and records the calls it gets. It is handed to generate by pointer, so it must
// outlive that call.
struct MaskToken : LogitProcessor {
    int32_t masked;
    std::vector<int32_t> seen;
    int prompts = 0;
    explicit MaskToken(int32_t t) : masked(t) {}
    void prompt(const std::vector<int32_t>&) override { ++prompts; }
    // Changes the logits in place. With minus infinity the token loses to any finite logit,
    // whatever its score was. The index is not checked, so masked must be a valid token id.
    void process(float* logits, int) override { logits[masked] = -INFINITY; }
    void didSample(int32_t token) override { seen.push_back(token); }
};

} // namespace

TEST(Sampler, FiltersAndTemperatureShapeTheDraws)
{
    const std::vector<float> base { 2.0f, 1.0f, 0.5f, 0.0f, -1.0f, 3.0f };
    // Each call builds a new Sampler from the parameters, so two calls with the same seed start
    // from the same state; the last check of this test relies on that.
    auto draw = [&](GenerateParameters p, int times) {
        Sampler s(p);
        std::map<int, int> counts;
        for (int i = 0; i < times; ++i) {
            // A fresh copy for each draw, since sample gets a mutable pointer and may change the
            // values.
            std::vector<float> l = base;
            ++counts[s.sample(l.data(), int(l.size()))];
        }
        return counts;
    };
    GenerateParameters greedy;
    greedy.temperature = 0;
    EXPECT_EQ(draw(greedy, 5), (std::map<int, int> { { 5, 5 } }));

    // The high temperature flattens the distribution so that the four lower tokens would together
    // take about 56% of the draws. Without the filter, 300 draws would almost surely show one of
    // them.
    GenerateParameters topK;
    topK.temperature = 5.0f;
    topK.topK = 2;
    topK.seed = 3;
    for (const auto& [token, n] : draw(topK, 300))
        EXPECT_TRUE(token == 5 || token == 0) << token;

    // The third-best logit, 1.0, has e^-2 = 0.14 of the top probability and falls below the
    // threshold.
    GenerateParameters minP;
    minP.temperature = 1.0f;
    minP.minP = 0.3f; // keeps tokens with at least 0.3 x the top probability: 3.0 and 2.0 (e^-1 = 0.37)
    minP.seed = 4;
    for (const auto& [token, n] : draw(minP, 300))
        EXPECT_TRUE(token == 5 || token == 0) << token;

    GenerateParameters topP;
    topP.temperature = 1.0f;
    topP.topP = 0.5f; // the top token alone holds more than half of the mass
    topP.seed = 5;
    EXPECT_EQ(draw(topP, 50), (std::map<int, int> { { 5, 50 } }));

    // With no filter set, all six tokens must turn up. The rarest has a probability of about 1.1%,
    // so 4000 draws should show it roughly 44 times.
    GenerateParameters open;
    open.temperature = 1.0f;
    open.seed = 9;
    const auto counts = draw(open, 4000);
    EXPECT_EQ(counts.size(), 6u);
    // Token 5 has probability e^3 / sum = 0.63.
    EXPECT_NEAR(counts.at(5) / 4000.0, 0.630, 0.03);
    EXPECT_EQ(draw(open, 100), draw(open, 100)) << "a seed repeats the draws";
}

TEST(Sampler, PenaltiesActOnTheRecentContext)
{
    struct Case {
        const char* what;
        GenerateParameters p;
        std::vector<float> expected;
    };
    // Token 0 lies outside the window of three and keeps 4.0. A positive logit is divided and a
    // negative one multiplied, so both go down: 2.0 / 2 = 1.0 and -2.0 * 2 = -4.0. Token 1 occurs
    // twice in the window but is penalised once.
    GenerateParameters repetition;
    repetition.repetitionPenalty = 2.0f;
    repetition.repetitionContextSize = 3;
    // Subtracted once for each token present, however often it occurs: token 1 goes from 2.0 to
    // 1.5. Token 0 is affected too, so the default window covers all five entries.
    GenerateParameters presence;
    presence.presencePenalty = 0.5f;
    // Subtracted once per occurrence: token 1 occurs three times, so 2.0 - 3 * 0.25 = 1.25.
    GenerateParameters frequency;
    frequency.frequencyPenalty = 0.25f;
    const std::vector<int32_t> context { 0, 1, 1, 2, 1 }; // the last three: 1, 2, 1
    const Case cases[] = {
        { "repetition", repetition, { 4.0f, 1.0f, -4.0f, 1.0f } },
        { "presence", presence, { 3.5f, 1.5f, -2.5f, 1.0f } },
        { "frequency", frequency, { 3.75f, 1.25f, -2.25f, 1.0f } },
    };
    for (const Case& c : cases) {
        std::vector<float> logits { 4.0f, 2.0f, -2.0f, 1.0f };
        applyPenalties(c.p, context, logits.data(), 4);
        // Exact comparison works because all these values are exact in binary floating point.
        EXPECT_EQ(logits, c.expected) << c.what;
    }
}

TEST(Generation, GreedyStreamingStopsCancellationAndCounting)
{
    QTemporaryDir dir;
    const QString folder = makeModel(dir);
    // A model in a local folder loads without a downloader.
    const auto container = loadLanguageModel(ModelConfiguration::folder(folder), nullptr);
    EXPECT_EQ(container->configuration().name(), QStringLiteral("Models/tiny-qwen"));
    EXPECT_EQ(container->typeDescription(), QStringLiteral("qwen2 / BPE byte-level"));
    EXPECT_EQ(container->stopTokenIds(), (std::set<int32_t> { 256, 259 }));

    const std::vector<PromptMessage> chat { { "system", "Name it." }, { "user", "Rechnung März" } };
    EXPECT_EQ(container->applyChatTemplate(chat), QStringLiteral("<|im_start|>system\nName it.<|im_end|>\n<|im_start|>user\nRechnung März<|im_end|>\n<|im_start|>assistant\n"));
    const std::vector<int32_t> prompt = container->encodeChat(chat);
    // The template's <|im_start|> must be encoded as the single token 258, not as the bytes of its
    // text.
    EXPECT_EQ(prompt.front(), 258);
    EXPECT_EQ(container->countTokens(QStringLiteral("März")), 5); // byte-level without merges: M, the two bytes of ä, r, z
    const std::vector<int32_t> expected = greedyByHand(container->model(), prompt, 12);

    GenerateParameters greedy;
    greedy.temperature = 0;
    greedy.maxTokens = 12;
    greedy.prefillStepSize = 7; // the prompt goes in several steps
    QString streamed;
    // The explicit empty stop set keeps tokens 256 and 259 from ending the run. greedyByHand does
    // not stop at them, so an early end would break the comparison.
    const GenerationOutput out = generate(*container, prompt, greedy, [&](const QString& piece) {
        streamed += piece;
        return true;
    }, {}, CancellationToken::none(), std::set<int32_t> {});
    // The hand run took the prompt in one pass, so equality also shows that feeding it in steps of
    // 7 does not change the result.
    EXPECT_EQ(out.tokens, expected);
    EXPECT_EQ(out.stopReason, StopReason::TokenLimit);
    EXPECT_EQ(out.promptTokens, int64_t(prompt.size()));
    // The pieces passed to the callback must add up to the full text, with nothing lost or
    // repeated.
    EXPECT_EQ(streamed, out.text);
    EXPECT_EQ(out.text, container->tokenizer().decode(expected));

    // The first greedy token as a stop token ends the answer before it starts.
    const GenerationOutput stopped = generate(*container, prompt, greedy, {}, {}, CancellationToken::none(), std::set<int32_t> { expected[0] });
    // The stop token itself is left out of the output, so the list is empty although one token was
    // sampled.
    EXPECT_TRUE(stopped.tokens.empty());
    EXPECT_EQ(stopped.stopReason, StopReason::EndToken);

    // Cancelling while streaming ends the generation at the next token.
    CancellationToken cancel;
    int pieces = 0;
    // The callback keeps returning true, so the end must come from the cancellation token and not
    // from the callback's answer.
    const GenerationOutput cancelled = generate(*container, prompt, greedy, [&](const QString&) {
        if (++pieces == 3)
            cancel.cancel();
        return true;
    }, {}, cancel, std::set<int32_t> {});
    EXPECT_EQ(cancelled.stopReason, StopReason::Cancelled);
    EXPECT_LT(cancelled.tokens.size(), expected.size());

    // A logit processor sees the prompt once and every sampled token, and its mask holds.
    MaskToken mask(expected[0]);
    const GenerationOutput masked = generate(*container, prompt, greedy, {}, { &mask }, CancellationToken::none(), std::set<int32_t> {});
    // One call even though the prompt is processed in several steps.
    EXPECT_EQ(mask.prompts, 1);
    EXPECT_EQ(mask.seen, masked.tokens);
    // The masked token is the one greedy sampling would pick first, so the mask has to change the
    // very first choice.
    EXPECT_EQ(std::count(masked.tokens.begin(), masked.tokens.end(), expected[0]), 0);
}

TEST(Generation, HubModelsLoadThroughTheDownloader)
{
    QTemporaryDir dir;
    const QString folder = makeModel(dir);
    try {
        // A hub model cannot be fetched without a downloader; the error has to name the
        // repository.
        loadLanguageModel(ModelConfiguration::hub("mlx-community/tiny"), nullptr);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_TRUE(e.message().contains("mlx-community/tiny"));
    }
    // Replaces the network: it returns a prepared folder and records the requested patterns. The
    // revision check covers the default, as the caller names none.
    struct FolderDownloader : ModelDownloader {
        QString folder;
        QStringList patterns;
        QString download(const QString& id, const QString& revision, const QStringList& p, const ProgressHandler&, const CancellationToken&) override
        {
            EXPECT_EQ(id, QStringLiteral("mlx-community/tiny"));
            EXPECT_EQ(revision, QStringLiteral("main"));
            patterns = p;
            return folder;
        }
    } downloader;
    downloader.folder = folder;
    const auto container = loadLanguageModel(ModelConfiguration::hub("mlx-community/tiny"), &downloader);
    // The name stays the repository id, not the folder the files were loaded from.
    EXPECT_EQ(container->configuration().name(), QStringLiteral("mlx-community/tiny"));
    EXPECT_TRUE(downloader.patterns.contains("*.safetensors"));
    EXPECT_TRUE(downloader.patterns.contains("*.json"));

    // A folder without weights fails with the folder's name.
    QDir(folder).remove("model.safetensors");
    // Config and tokenizer are still there, so the error must come from the missing weights. This
    // has to follow the hub load above, which uses the same folder.
    try {
        loadLanguageModel(ModelConfiguration::folder(folder), nullptr);
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_TRUE(e.message().contains("holds no weights")) << e.message().toStdString();
    }
}
