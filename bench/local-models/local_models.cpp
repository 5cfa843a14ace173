// The local model client on synthetic 4-bit models (random weights, a byte-level tokenizer):
// - the first token of an answer to a 1,500-token prompt on the exact shape of Gemma 3 1B, the
//   model already loaded (the client's own first-token time: prompt, JSON guard, first step);
// - loading a mapped model of about 0.7 GB (Gemma 3 1B) against one of about 4 GB (Gemma 7B with 22
//   layers): the weights are mapped, not read, so both take about the same time;
// - the JSON guard per step at a 262,144-entry vocabulary while it suppresses the end tokens
//   (masking, the arg-max and the incremental scan of an answer growing to 900 tokens), to be
//   set beside the decode time per token of bench_runtime.
// Rates come from wall time. With QM_LLAMA_BENCH=<llama-bench> and QM_LLAMA_GGUF=<a GGUF of the
// Gemma 3 1B shape>, llama.cpp's figure for the same prompt stands beside the first token.
// The folders are written once to $TMPDIR/quillmark-bench-models and reused.
#include "../LlamaPeer.h"
#include "Quillmark/JSONStopGuard.h"
#include "Quillmark/MLXClient.h"
#include "foundation/UserDefaults.h"
#include "runtime/Kernels.h"
#include "runtime/ModelContainer.h"
#include "runtime/SyntheticModel.h"
#include "runtime/ThreadPool.h"
#include "runtime/TokenIterator.h"
#include "support/RuntimeFixtures.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

QJsonObject gemmaShape(int hidden, int intermediate, int layers, int heads, int kvHeads)
{
    return QJsonObject { { "model_type", "gemma3_text" }, { "hidden_size", hidden }, { "intermediate_size", intermediate },
                         { "num_hidden_layers", layers }, { "num_attention_heads", heads }, { "num_key_value_heads", kvHeads },
                         { "head_dim", 256 }, { "vocab_size", 262144 }, { "rms_norm_eps", 1e-6 }, { "rope_theta", 1000000.0 },
                         { "rope_local_base_freq", 10000.0 }, { "sliding_window", 512 }, { "sliding_window_pattern", 6 },
                         { "query_pre_attn_scalar", 256 }, { "max_position_embeddings", 32768 } };
}

QString folder(const char* name, const QJsonObject& config)
{
    const QString path = QDir::temp().filePath(QStringLiteral("quillmark-bench-models/local-") + QLatin1String(name));
    if (!QFileInfo::exists(path + "/tokenizer.json")) {
        qrt::SyntheticModelOptions options;
        options.shards = 4;
        qrt::writeSyntheticTextModel(path, config, options);
        RuntimeFixtures::writeByteLevelTokenizer(path, { "<eos>", "<bos>", "<start_of_turn>", "<end_of_turn>", "<start_of_image>" }, "<end_of_turn>",
                                                 "{% for m in messages %}<start_of_turn>{{ m.role }}\n{{ m.content }}<end_of_turn>\n{% endfor %}"
                                                 "{% if add_generation_prompt %}<start_of_turn>model\n{% endif %}");
    }
    return path;
}

QString gemma1b() { return folder("gemma-3-1b", gemmaShape(1152, 6912, 26, 4, 1)); }
QString gemma7b() { return folder("gemma-7b", gemmaShape(3072, 24576, 22, 16, 16)); }

// Ends every answer after its first token.
class FirstTokenOnly : public MLXClient::TokenSource {
public:
    FirstTokenOnly(qrt::ModelContainer& c, const qrt::LMInput& input, const qrt::GenerateParameters& p, qrt::LogitProcessor* guard, const CancellationToken& stop)
        : m_iterator(c.model(), input, p, { guard }, stop)
    {
    }
    std::optional<int32_t> next() override
    {
        if (m_done)
            return std::nullopt;
        m_done = true;
        return m_iterator.next();
    }

private:
    qrt::TokenIterator m_iterator;
    bool m_done = false;
};

void BM_FirstTokenGemma3_1B_Prompt1500(benchmark::State& state)
{
    const QString path = gemma1b();
    UserDefaults::standard().setString("mlxLocalModelBookmark", path);
    AppSettings settings;
    settings.provider = LLMProvider::localMLX;
    settings.mlxModelSource = MLXModelSource::local;
    AppSettings::Override scope(settings);
    MLXClient client;
    client.setTokenSourceFactory([](qrt::ModelContainer& c, const qrt::LMInput& input, const qrt::GenerateParameters& p, qrt::LogitProcessor* guard,
                                    const CancellationToken& stop) { return std::make_unique<FirstTokenOnly>(c, input, p, guard, stop); });
    std::mt19937 rng(3);
    QString prompt;
    while (prompt.size() < 1450)
        prompt += QChar(char16_t('a' + rng() % 26)) + QString(rng() % 5 == 0 ? " " : "");
    client.chatDetailed(std::nullopt, "warm", std::nullopt, "", {}, std::nullopt, {}, CancellationToken()); // load once
    // The machine's load beside the times: on a shared machine the prompt competes for the
    // processors, and runs compare only under the same load.
    double load[1] = { 0 };
    getloadavg(load, 1);
    double totalMs = 0, bestMs = 0, tokens = 0;
    int runs = 0;
    for (auto _ : state) {
        const CoreChatResult r = client.chatDetailed(QString("Answer with JSON."), prompt, std::nullopt, "", {}, std::nullopt, {}, CancellationToken());
        const double ms = r.firstTokenMs.value_or(0);
        totalMs += ms;
        bestMs = runs++ ? std::min(bestMs, ms) : ms;
        tokens = r.tokensIn.value_or(0);
    }
    const double meanMs = totalMs / std::max(1, runs);
    state.counters["prompt_tokens"] = tokens;
    state.counters["first_token_ms"] = meanMs;
    state.counters["best_first_token_ms"] = bestMs;
    state.counters["prompt_tok/s"] = meanMs > 0 ? tokens * 1000.0 / meanMs : 0;
    state.counters["threads"] = qrt::ThreadPool::shared().threadCount();
    state.counters["load_avg"] = load[0];
    // The peer's first token: its prompt rate for the same number of tokens, on the same
    // processors and threads, measured right after ours (QM_LLAMA_BENCH, QM_LLAMA_GGUF).
    if (const auto peer = LlamaPeer::tokensPerSecond(QStringLiteral("gemma-3-1b"), qrt::ThreadPool::shared().threadCount(), int(tokens), 0)) {
        state.counters["llama_prompt_tok/s"] = *peer;
        state.counters["llama_first_token_ms"] = tokens * 1000.0 / *peer;
        state.counters["ours_over_llama"] = meanMs > 0 ? tokens * 1000.0 / meanMs / *peer : 0;
    }
    state.SetLabel(qrt::Kernels::targetName());
}
BENCHMARK(BM_FirstTokenGemma3_1B_Prompt1500)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_MappedLoad(benchmark::State& state)
{
    const QString path = state.range(0) == 0 ? gemma1b() : gemma7b();
    for (auto _ : state) {
        auto container = qrt::loadLanguageModel(qrt::ModelConfiguration::folder(path), nullptr);
        benchmark::DoNotOptimize(container);
    }
    state.SetLabel(state.range(0) == 0 ? "0.7 GB" : "4 GB");
}
BENCHMARK(BM_MappedLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_JsonGuardPerStep262k(benchmark::State& state)
{
    auto tokenizer = qrt::Tokenizer::fromFolder(gemma1b());
    constexpr int vocab = 262144;
    std::vector<float> base(vocab);
    std::mt19937 rng(5);
    std::normal_distribution<float> noise;
    for (float& v : base)
        v = noise(rng);
    const std::vector<int32_t> answer = tokenizer->encode(QString("{\"date\": \"2024-05-01\", \"type\": \"Rechnung\", \"details\": \"")
                                                              + QString("Stadtwerke M\u00fcnchen Strom ").repeated(40),
                                                          false);
    std::vector<float> logits(vocab);
    for (auto _ : state) {
        JSONStopGuard guard({ 256, 259 }, { 260 }, tokenizer);
        for (int i = 0; i < 900; ++i) {
            std::copy(base.begin(), base.end(), logits.begin());
            guard.process(logits.data(), vocab);
            guard.record(answer[size_t(i) % answer.size()]);
        }
    }
    state.counters["seconds_per_step"] = benchmark::Counter(900.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_JsonGuardPerStep262k)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestEnvironment::isolate();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
