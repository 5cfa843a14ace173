// The local model runtime on synthetic 4-bit models of the exact shapes of Gemma 3 1B and
// Qwen 2.5 7B (random weights): decode and prompt tokens per second, with the memory-bandwidth
// bound beside them (weight bytes read per token divided by the measured copy bandwidth).
// The model folders are written once to $TMPDIR/quillmark-bench-models and reused.
#include "runtime/Kernels.h"
#include "runtime/ModelConfig.h"
#include "runtime/SyntheticModel.h"
#include "runtime/TextDecoder.h"
#include "runtime/ThreadPool.h"
#include "runtime/WeightStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QJsonObject gemma3_1b()
{
    return QJsonObject { { "model_type", "gemma3_text" }, { "hidden_size", 1152 }, { "intermediate_size", 6912 }, { "num_hidden_layers", 26 },
                         { "num_attention_heads", 4 }, { "num_key_value_heads", 1 }, { "head_dim", 256 }, { "vocab_size", 262144 },
                         { "rms_norm_eps", 1e-6 }, { "rope_theta", 1000000.0 }, { "rope_local_base_freq", 10000.0 }, { "sliding_window", 512 },
                         { "sliding_window_pattern", 6 }, { "query_pre_attn_scalar", 256 }, { "max_position_embeddings", 32768 } };
}

QJsonObject qwen25_7b()
{
    return QJsonObject { { "model_type", "qwen2" }, { "hidden_size", 3584 }, { "intermediate_size", 18944 }, { "num_hidden_layers", 28 },
                         { "num_attention_heads", 28 }, { "num_key_value_heads", 4 }, { "vocab_size", 152064 }, { "rms_norm_eps", 1e-6 },
                         { "rope_theta", 1000000.0 }, { "tie_word_embeddings", false }, { "max_position_embeddings", 32768 } };
}

struct Loaded {
    std::shared_ptr<WeightStore> store;
    std::unique_ptr<TextDecoder> model;
};

Loaded& model(const char* name)
{
    static std::map<std::string, Loaded> models;
    auto it = models.find(name);
    if (it != models.end())
        return it->second;
    const QString folder = QDir::temp().filePath(QStringLiteral("quillmark-bench-models/") + QLatin1String(name));
    const QJsonObject config = std::string(name) == "gemma-3-1b" ? gemma3_1b() : qwen25_7b();
    if (!QFileInfo::exists(folder + "/config.json")) {
        SyntheticModelOptions options;
        options.shards = 4;
        writeSyntheticTextModel(folder, config, options);
    }
    Loaded l;
    l.store = std::make_shared<WeightStore>(folder);
    l.model = std::make_unique<TextDecoder>(l.store, TextModelConfig::fromJson(readJsonObjectFile(folder + "/config.json")), ThreadPool::shared());
    // Read every page once so the first measurement does not pay for the disk.
    std::vector<int32_t> warm(8, 1);
    auto cache = l.model->makeCache(KVCacheType::F16, 512);
    std::vector<float> logits(static_cast<size_t>(l.model->vocabSize()));
    l.model->forward(warm.data(), int64_t(warm.size()), *cache, logits.data());
    return models.emplace(name, std::move(l)).first->second;
}

// Bytes per second of a multithreaded copy of 1 GiB.
double copyBandwidth()
{
    static double measured = 0;
    if (measured > 0)
        return measured;
    const size_t bytes = size_t(1) << 30;
    std::vector<char> a(bytes, 1), b(bytes, 0);
    ThreadPool& pool = ThreadPool::shared();
    const int64_t parts = pool.threadCount() * 4;
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        const auto t0 = std::chrono::steady_clock::now();
        pool.parallelFor(parts, [&](int64_t i, int) {
            const size_t chunk = bytes / size_t(parts);
            std::memcpy(b.data() + size_t(i) * chunk, a.data() + size_t(i) * chunk, chunk);
        });
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        best = std::max(best, double(bytes) / s);
    }
    return measured = best;
}

void decode(benchmark::State& state, const char* name)
{
    Loaded& l = model(name);
    std::vector<float> logits(static_cast<size_t>(l.model->vocabSize()));
    std::vector<int32_t> prompt(64);
    for (size_t i = 0; i < prompt.size(); ++i)
        prompt[i] = int32_t(100 + i * 7);
    int64_t tokens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = l.model->makeCache(KVCacheType::F16, 512);
        l.model->forward(prompt.data(), int64_t(prompt.size()), *cache, logits.data());
        state.ResumeTiming();
        for (int i = 0; i < 32; ++i) {
            const int32_t next = int32_t(std::max_element(logits.begin(), logits.end()) - logits.begin());
            l.model->forward(&next, 1, *cache, logits.data());
        }
        tokens += 32;
    }
    const double bytes = double(l.model->weightBytesPerToken());
    const double bound = copyBandwidth() / bytes;
    state.counters["tok/s"] = benchmark::Counter(double(tokens), benchmark::Counter::kIsRate);
    state.counters["bound_tok/s"] = bound;
    state.counters["weights_MB/token"] = bytes / 1e6;
    state.counters["copy_GB/s"] = copyBandwidth() / 1e9;
    state.SetLabel(Kernels::targetName());
}

void prompt(benchmark::State& state, const char* name)
{
    Loaded& l = model(name);
    std::vector<float> logits(static_cast<size_t>(l.model->vocabSize()));
    const int64_t n = state.range(0);
    std::vector<int32_t> tokens(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i)
        tokens[size_t(i)] = int32_t(1000 + i * 13 % 5000);
    int64_t processed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto cache = l.model->makeCache(KVCacheType::F16, 512);
        state.ResumeTiming();
        l.model->forward(tokens.data(), n, *cache, logits.data());
        processed += n;
    }
    state.counters["tok/s"] = benchmark::Counter(double(processed), benchmark::Counter::kIsRate);
    state.SetLabel(Kernels::targetName());
}

// One matrix-vector product with the output layer (the largest matrix), in GB/s of weights.
void outputLayer(benchmark::State& state, const char* name)
{
    Loaded& l = model(name);
    const TextModelConfig& c = l.model->config();
    const QString head = c.tieWordEmbeddings ? QStringLiteral("model.embed_tokens") : QStringLiteral("lm_head");
    const MatrixRef m = l.store->matrix(head, c.vocabSize, c.hiddenSize, c.quantization);
    std::vector<float> x(static_cast<size_t>(c.hiddenSize), 0.01f), y(static_cast<size_t>(c.vocabSize));
    const int64_t rows = state.range(0);
    for (auto _ : state) {
        std::vector<float> in(static_cast<size_t>(rows * c.hiddenSize), 0.01f), out(static_cast<size_t>(rows * c.vocabSize));
        Kernels::multiply(m, in.data(), rows, out.data(), ThreadPool::shared());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["weights_GB/s"] = benchmark::Counter(double(m.byteSize()) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["GFLOP/s"] = benchmark::Counter(2.0 * double(m.rows * m.cols) * double(rows) * double(state.iterations()) / 1e9, benchmark::Counter::kIsRate);
    state.SetLabel(Kernels::targetName());
}

} // namespace

BENCHMARK_CAPTURE(outputLayer, gemma_3_1b, "gemma-3-1b")->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, gemma_3_1b, "gemma-3-1b")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(prompt, gemma_3_1b, "gemma-3-1b")->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(decode, qwen_2_5_7b, "qwen-2.5-7b")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(prompt, qwen_2_5_7b, "qwen-2.5-7b")->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
